#pragma once

#include <QString>
#include <exception>

// Base of every failure the application raises; `text()` is the text form shown
// after "Error: " and inspected by the connection-error rules.
class CorvaneError : public std::exception {
public:
    explicit CorvaneError(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}

    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// A body that does not have the shape a reader expects.
class FormatException : public CorvaneError {
public:
    explicit FormatException(const QString& message)
        : CorvaneError(QStringLiteral("FormatException: %1").arg(message)) {}
};

// Text form of any caught exception, for messages and logs.
inline QString errorText(const std::exception& e) {
    if (auto* error = dynamic_cast<const CorvaneError*>(&e)) {
        return error->text();
    }
    return QString::fromUtf8(e.what());
}
