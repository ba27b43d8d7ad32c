/*
 * Error for a failed pairing: keeps the bare message, while the base error gets it prefixed with
 * the class name.
 */
#pragma once

#include "core/errors.h"

class PairingException : public CorvaneError {
public:
    explicit PairingException(QString message)
        : CorvaneError(QStringLiteral("PairingException: %1").arg(message)),
          m_message(std::move(message)) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};
