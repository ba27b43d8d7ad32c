#pragma once

#include <QString>

class Database;

enum class Among { AllRows, ActiveRows };

// `base`, or base + separator + 2, 3, ... : the first value that no row of `table` (or no
// active row) holds in `column`. Identifiers stay unique across the bin; machine serials only
// among active machines, where a taken serial becomes a duplicate "{serial}:2".
QString uniqueValue(Database& db, const QString& table, const QString& column, const QString& base,
                    const QString& separator, Among among = Among::AllRows);
