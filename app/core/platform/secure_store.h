#pragma once

#include "core/errors.h"

#include <QCoroTask>
#include <QString>
#include <optional>

// Raised by the system keychain itself (locked, no backend, access denied).
class SecureStoreException : public CorvaneError {
public:
    explicit SecureStoreException(QString message)
        : CorvaneError(QStringLiteral("SecureStoreException: %1").arg(message)) {}
};

// The system keychain: secrets never go anywhere else.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    // Empty optional when there is no entry under that name.
    virtual QCoro::Task<std::optional<QString>> read(QString name) = 0;
    virtual QCoro::Task<> write(QString name, QString value) = 0;
    // Removing a missing entry is not an error.
    virtual QCoro::Task<> remove(QString name) = 0;
};
