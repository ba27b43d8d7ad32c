#pragma once

#include <QString>
#include <stdexcept>

// A request the server refuses: the router answers it with `status` and {"error": message}.
class RequestError : public std::runtime_error {
public:
    RequestError(int status, const QString& message)
        : std::runtime_error(message.toStdString()), m_status(status), m_message(message) {}

    int status() const { return m_status; }
    const QString& message() const { return m_message; }

    static RequestError badRequest(const QString& message) { return {400, message}; }
    static RequestError notFound(const QString& message) { return {404, message}; }
    static RequestError conflict(const QString& message) { return {409, message}; }

private:
    int m_status;
    QString m_message;
};
