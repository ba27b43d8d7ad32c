/*
 * Formats and reads the server's UTC ISO 8601 timestamps with milliseconds.
 */
#include "timestamps.h"

namespace timestamps {

// Converting with toUTC before formatting gives every text the same offset, which lets them sort
// as text.
QString format(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString now() {
    return format(QDateTime::currentDateTimeUtc());
}

QString fromNow(qint64 seconds) {
    return format(QDateTime::currentDateTimeUtc().addSecs(seconds));
}

// Millisecond form first, then plain ISO, so text without fractions still parses; anything else
// gives nullopt.
std::optional<QDateTime> parse(const QString& text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid()) {
        time = QDateTime::fromString(text, Qt::ISODate);
    }
    if (!time.isValid()) {
        return std::nullopt;
    }
    return time;
}

} // namespace timestamps
