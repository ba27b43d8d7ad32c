/*
 * A response as handlers return it: the status defaults to 200, then come an optional content
 * type, the body, and extra headers that the frontend writes before its own type and length.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class QJsonArray;
class QJsonObject;
class QString;

struct HttpResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static HttpResponse json(const QJsonObject& object, int status = 200);
    static HttpResponse json(const QJsonArray& array, int status = 200);
    static HttpResponse error(int status, const QString& message);
    static HttpResponse noContent();
};
