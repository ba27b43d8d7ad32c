#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Every timestamp the server stores or sends is UTC ISO 8601 with milliseconds, so that
// texts compare in time order and a sync a moment after a deletion still counts as after.
namespace timestamps {

QString format(const QDateTime& time);
QString now();
// Now plus (or minus) a number of seconds.
QString fromNow(qint64 seconds);
std::optional<QDateTime> parse(const QString& text);

} // namespace timestamps
