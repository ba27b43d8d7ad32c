/*
 * Turns a Qt network error code and its detail into a TransportException whose kind and text carry
 * the phrases that the connection-error rules look for. mappingFor picks a kind and a phrase for
 * each code. fromReply then formats "SocketException: phrase (detail)" for the socket kind, or
 * "HttpException: phrase (detail)" for any other kind. timeout follows the same path using
 * TimeoutError.
 */
#include "core/network/transport_error.h"

namespace {

struct Mapping {
    TransportException::Kind kind;
    const char* phrase;
};

Mapping mappingFor(QNetworkReply::NetworkError code, const QString& detail) {
    using Kind = TransportException::Kind;
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
        return {Kind::socket, "Connection refused"};
    case QNetworkReply::HostNotFoundError:
        return {Kind::socket, "Failed host lookup"};
    case QNetworkReply::RemoteHostClosedError:
        // A closed connection counts as a protocol failure, so isConnectionError accepts it while
        // _detectErrorType classes it serverUnavailable.
        return {Kind::protocol, "Connection closed before full header was received"};
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return {Kind::socket, "Connection timed out"};
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return {Kind::socket, "Network is unreachable"};
    case QNetworkReply::UnknownNetworkError:
        // Qt folds unreachable networks and hosts into this code; its text tells which.
        if (detail.contains(QLatin1String("unreachable"), Qt::CaseInsensitive)) {
            return {Kind::socket, detail.contains(QLatin1String("host"), Qt::CaseInsensitive)
                                      ? "No route to host"
                                      : "Network is unreachable"};
        }
        return {Kind::socket, "SocketException"};
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return {Kind::protocol, "Invalid HTTP response"};
    default:
        // Unlisted codes get kind other, which isConnectionError does not accept by kind alone.
        return {Kind::other, "Transport failure"};
    }
}

} // namespace

TransportException::TransportException(Kind kind, QNetworkReply::NetworkError code,
                                       const QString& detail)
    : CorvaneError(detail), m_kind(kind), m_code(code) {}

TransportException TransportException::fromReply(QNetworkReply::NetworkError code,
                                                 const QString& detail) {
    const Mapping mapping = mappingFor(code, detail);
    const QString text = mapping.kind == Kind::socket ? QStringLiteral("SocketException: %1 (%2)")
                                                      : QStringLiteral("HttpException: %1 (%2)");
    return TransportException(mapping.kind, code,
                              text.arg(QString::fromLatin1(mapping.phrase), detail));
}

TransportException TransportException::timeout(const QString& url) {
    return fromReply(QNetworkReply::TimeoutError, QStringLiteral("no answer from %1").arg(url));
}
