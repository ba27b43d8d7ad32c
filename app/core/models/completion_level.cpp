/*
 * Maps completion levels to badge colours and builds badge rows from lists of gaps.
 */
#include "core/models/completion_level.h"

#include <QStringList>

LevelColors levelColors(CompletionLevel level) {
    switch (level) {
    case CompletionLevel::critical:
        return {QColor(0xFF, 0xCD, 0xD2), QColor(0xD3, 0x2F, 0x2F)};
    case CompletionLevel::friction:
        return {QColor(0xFF, 0xE0, 0xB2), QColor(0xEF, 0x6C, 0x00)};
    case CompletionLevel::comfort:
        break;
    }
    // comfort, and any value outside the enum, falls through to the grey pair.
    return {QColor(0xE0, 0xE0, 0xE0), QColor(0x61, 0x61, 0x61)};
}

void appendBadge(BadgeRow& row, CompletionLevel level, const QStringList& entries) {
    if (!entries.isEmpty()) {
        row.append(BadgeData{level, int(entries.size()), entries.join(QStringLiteral(", "))});
    }
}
