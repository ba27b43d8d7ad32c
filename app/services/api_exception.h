#pragma once

#include "core/errors.h"

// The data API answered with a status the operation does not accept.
class ApiException : public CorvaneError {
public:
    ApiException(int statusCode, QString error)
        : CorvaneError(
              QStringLiteral("ApiException: %1 - %2").arg(QString::number(statusCode), error)),
          m_statusCode(statusCode), m_error(std::move(error)) {}

    int statusCode() const { return m_statusCode; }
    // The server's "error" field, or the raw body.
    const QString& error() const { return m_error; }

private:
    int m_statusCode;
    QString m_error;
};
