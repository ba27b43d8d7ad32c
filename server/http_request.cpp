/*
 * Converts a QHttpServerRequest into the server's own HttpRequest. The path is kept
 * percent-encoded, and decoded segments are derived from it; params is not filled here.
 */
#include "http_request.h"

#include <QHttpServerRequest>
#include <QUrl>

namespace {

QString methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options:
        return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch:
        return QStringLiteral("PATCH");
    default:
        // Any other method becomes "UNKNOWN" instead of failing the conversion.
        return QStringLiteral("UNKNOWN");
    }
}

} // namespace

HttpRequest HttpRequest::from(const QHttpServerRequest& request) {
    HttpRequest result;
    result.method = methodName(request.method());
    result.path = request.url().path(QUrl::FullyEncoded);
    result.segments = splitPath(result.path);
    result.query = QUrlQuery(request.url());
    result.body = request.body();
    result.authorization = request.value("Authorization");
    return result;
}

QStringList HttpRequest::splitPath(const QString& encodedPath) {
    // Splitting happens on the encoded text before decoding, so "/a%2Fb/c" gives ["a/b", "c"].
    // Only the leading empty piece is dropped, so "/a/" still yields ["a", ""].
    QStringList segments = encodedPath.split(QLatin1Char('/'));
    if (!segments.isEmpty() && segments.first().isEmpty()) {
        segments.removeFirst();
    }
    for (QString& segment : segments) {
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    }
    return segments;
}

QString HttpRequest::queryValue(const QString& key) const {
    // An absent key gives an empty text, the same as a key with an empty value; use hasQuery to
    // tell them apart.
    return query.queryItemValue(key, QUrl::FullyDecoded);
}
