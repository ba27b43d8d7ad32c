#pragma once

#include <QString>

class Database;

// Rows are never removed by a deletion: `deleted_at` puts them in the bin. These helpers
// address the active row of a table by a column that is unique among active rows.
namespace soft_delete {

// Throws a 404 naming `label` when no active row has `value` in `column`.
void requireActive(Database& db, const QString& table, const QString& column, const QString& value,
                   const QString& label);
// Marks the active row deleted now; throws a 404 like requireActive.
void remove(Database& db, const QString& table, const QString& column, const QString& value,
            const QString& label);

} // namespace soft_delete
