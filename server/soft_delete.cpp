/*
 * Implements the bin helpers. requireActive probes for an active row; remove runs that probe and
 * stamps deleted_at in one transaction. Table and column are spliced into the SQL text, and only
 * `value` is bound.
 */
#include "soft_delete.h"

#include "database.h"
#include "request_error.h"
#include "timestamps.h"

namespace soft_delete {

void requireActive(Database& db, const QString& table, const QString& column, const QString& value,
                   const QString& label) {
    if (!db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND deleted_at IS NULL")
                       .arg(table, column),
                   {value})) {
        throw RequestError::notFound(QStringLiteral("No %1 %2").arg(label, value));
    }
}

void remove(Database& db, const QString& table, const QString& column, const QString& value,
            const QString& label) {
    db.transaction([&] {
        requireActive(db, table, column, value, label);
        // Repeating `deleted_at IS NULL` limits the stamp to the active row, so rows binned
        // earlier with the same value keep their original deletion time.
        db.exec(QStringLiteral("UPDATE %1 SET deleted_at = ? WHERE %2 = ? AND deleted_at IS NULL")
                    .arg(table, column),
                {timestamps::now(), value});
    });
}

} // namespace soft_delete
