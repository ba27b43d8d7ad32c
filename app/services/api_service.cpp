#include "services/api_service.h"

#include "core/env_file.h"
#include "core/platform/preferences.h"
#include "core/platform/secure_store.h"

ApiService::ApiService(Preferences& preferences, SecureStore& secureStore, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_secureStore(secureStore) {}

QCoro::Task<ApiService*> ApiService::init(const EnvFile& env) {
    m_baseUrl = env.valueOr(QStringLiteral("VELTRIX_API_URL"), QString::fromLatin1(defaultBaseUrl));
    const QString entry = QString::fromLatin1(apiKeyEntry);
    m_apiKey = co_await m_secureStore.read(entry);
    if (!m_apiKey) {
        // Earlier releases kept the key among the preferences.
        if (auto legacy = m_preferences.getString(entry)) {
            co_await m_secureStore.write(entry, *legacy);
            m_preferences.remove(entry);
            m_apiKey = legacy;
        }
    }
    co_return this;
}

QCoro::Task<> ApiService::setApiKey(QString key) {
    // Kept in memory only once stored, so a failed write is not taken for a pairing.
    const QString entry = QString::fromLatin1(apiKeyEntry);
    co_await m_secureStore.write(entry, key);
    m_apiKey = key;
}

QCoro::Task<> ApiService::clearApiKey() {
    m_apiKey.reset();
    const QString entry = QString::fromLatin1(apiKeyEntry);
    m_preferences.remove(entry);
    co_await m_secureStore.remove(entry);
}
