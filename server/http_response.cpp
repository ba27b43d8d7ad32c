/*
 * Builds HttpResponse values: compact JSON bodies typed application/json, errors shaped as
 * {"error": message}, and a bare 204.
 */
#include "http_response.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace {

HttpResponse jsonResponse(const QJsonDocument& document, int status) {
    HttpResponse response;
    response.status = status;
    response.contentType = "application/json";
    response.body = document.toJson(QJsonDocument::Compact);
    return response;
}

} // namespace

HttpResponse HttpResponse::json(const QJsonObject& object, int status) {
    return jsonResponse(QJsonDocument(object), status);
}

HttpResponse HttpResponse::json(const QJsonArray& array, int status) {
    return jsonResponse(QJsonDocument(array), status);
}

HttpResponse HttpResponse::error(int status, const QString& message) {
    return json(QJsonObject{{QStringLiteral("error"), message}}, status);
}

HttpResponse HttpResponse::noContent() {
    // Without a content type or body, the frontend's writer sends just the status, headers and a
    // zero length.
    HttpResponse response;
    response.status = 204;
    return response;
}
