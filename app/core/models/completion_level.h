#pragma once

#include <QColor>
#include <QList>
#include <QString>

// How serious a data-quality gap is; also the order of the badges in a row.
enum class CompletionLevel { critical, friction, comfort };

struct LevelColors {
    QColor background;
    QColor text;
};

LevelColors levelColors(CompletionLevel level);

// One badge of a row: the number of gaps of a level and what they are.
struct BadgeData {
    CompletionLevel level;
    int count = 0;
    QString tooltip;

    bool operator==(const BadgeData&) const = default;
};

// The badges of one record, in level order; empty when the record is complete.
using BadgeRow = QList<BadgeData>;

// Adds a badge for `entries` (count and tooltip "a, b") unless there are none.
void appendBadge(BadgeRow& row, CompletionLevel level, const QStringList& entries);
