#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

class QHttpServerRequest;

// What a handler sees of a request. Path segments are split before percent-decoding, so an
// identifier holding "/" (sent as %2F) stays one segment.
struct HttpRequest {
    QString method;
    QString path; // as received, still percent-encoded
    QStringList segments;
    QUrlQuery query;
    QByteArray body;
    QByteArray authorization;
    QStringList params; // the placeholders matched by the router, decoded

    static HttpRequest from(const QHttpServerRequest& request);
    static QStringList splitPath(const QString& encodedPath);

    const QString& param(int index) const { return params.at(index); }
    bool hasQuery(const QString& key) const { return query.hasQueryItem(key); }
    QString queryValue(const QString& key) const;
};
