#pragma once

#include "core/errors.h"

#include <QNetworkReply>

// The server could not be reached or did not answer in HTTP: a socket failure (refused,
// reset, unreachable, name not resolved, timed out) or a broken HTTP exchange. The text
// form carries the phrase the connection-error rules look for.
class TransportException : public CorvaneError {
public:
    enum class Kind { socket, protocol, other };

    TransportException(Kind kind, QNetworkReply::NetworkError code, const QString& detail);

    // Maps Qt's error of a reply that carries no HTTP status.
    static TransportException fromReply(QNetworkReply::NetworkError code, const QString& detail);
    static TransportException timeout(const QString& url);

    Kind kind() const { return m_kind; }
    QNetworkReply::NetworkError code() const { return m_code; }

private:
    Kind m_kind;
    QNetworkReply::NetworkError m_code;
};
