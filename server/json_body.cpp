/*
 * Parses a request body into a JSON object and reads typed fields from it. Every parse failure,
 * missing field or wrong type becomes a 400 RequestError that names the problem. Required
 * accessors treat null like absence, and optional ones return none for both. The Name and NonEmpty
 * variants add trimming on top of the text accessors.
 */
#include "json_body.h"

#include "request_error.h"

#include <QJsonDocument>
#include <QJsonParseError>

JsonBody JsonBody::parse(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        throw RequestError::badRequest(
            QStringLiteral("Malformed JSON body: %1").arg(error.errorString()));
    }
    // A top-level array or scalar parses but is refused here, so every accessor can assume an
    // object.
    if (!document.isObject()) {
        throw RequestError::badRequest(QStringLiteral("The body must be a JSON object"));
    }
    return JsonBody(document.object());
}

bool JsonBody::has(const QString& key) const {
    return m_object.contains(key);
}

QString JsonBody::requiredText(const QString& key) const {
    const QJsonValue value = m_object.value(key);
    // Null is reported as missing rather than as a wrong type, so {"name": null} and {} get the
    // same message.
    if (value.isUndefined() || value.isNull()) {
        throw RequestError::badRequest(QStringLiteral("Missing required field: %1").arg(key));
    }
    if (!value.isString()) {
        throw RequestError::badRequest(QStringLiteral("Field %1 must be a text").arg(key));
    }
    return value.toString();
}

QString JsonBody::requiredName(const QString& key) const {
    // Text made only of spaces passes requiredText but is refused here after trimming.
    const QString text = requiredText(key).trimmed();
    if (text.isEmpty()) {
        throw RequestError::badRequest(QStringLiteral("Field %1 must not be empty").arg(key));
    }
    return text;
}

std::optional<QString> JsonBody::optionalText(const QString& key) const {
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    if (!value.isString()) {
        throw RequestError::badRequest(QStringLiteral("Field %1 must be a text").arg(key));
    }
    return value.toString();
}

std::optional<QString> JsonBody::optionalNonEmpty(const QString& key) const {
    const std::optional<QString> text = optionalText(key);
    // A non-text value still throws through optionalText. Otherwise "  x " comes back as "x", and
    // "   " comes back as none.
    if (!text || text->trimmed().isEmpty()) {
        return std::nullopt;
    }
    return text->trimmed();
}

std::optional<double> JsonBody::optionalNumber(const QString& key) const {
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    // JSON has a single number type, so integers arrive as doubles; numeric text such as "3" is
    // refused.
    if (!value.isDouble()) {
        throw RequestError::badRequest(QStringLiteral("Field %1 must be a number").arg(key));
    }
    return value.toDouble();
}

bool JsonBody::requiredBool(const QString& key) const {
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined() || value.isNull()) {
        throw RequestError::badRequest(QStringLiteral("Missing required field: %1").arg(key));
    }
    // Only JSON true or false is accepted; 0, 1 and "true" are refused.
    if (!value.isBool()) {
        throw RequestError::badRequest(QStringLiteral("Field %1 must be true or false").arg(key));
    }
    return value.toBool();
}
