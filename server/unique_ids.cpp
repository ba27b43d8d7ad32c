/*
 * Builds one existence probe for `column` of `table`, limited to active rows when asked, and lets
 * identifiers::firstFree test the base and its numbered variants against it.
 */
#include "unique_ids.h"

#include "database.h"
#include "identifiers.h"

QString uniqueValue(Database& db, const QString& table, const QString& column, const QString& base,
                    const QString& separator, Among among) {
    const QString sql =
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?%3")
            .arg(table, column,
                 among == Among::ActiveRows ? QStringLiteral(" AND deleted_at IS NULL")
                                            : QString());
    return identifiers::firstFree(
        base, separator, [&](const QString& candidate) { return db.exists(sql, {candidate}); });
}
