#pragma once

#include "core/platform/secure_store.h"

// The system keychain through QtKeychain; never falls back to an insecure file.
class KeychainSecureStore : public SecureStore {
public:
    explicit KeychainSecureStore(QString service = QStringLiteral("Corvane"));

    QCoro::Task<std::optional<QString>> read(QString name) override;
    QCoro::Task<> write(QString name, QString value) override;
    QCoro::Task<> remove(QString name) override;

private:
    QString m_service;
};
