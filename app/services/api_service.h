#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

class EnvFile;
class Preferences;
class SecureStore;

// The application's single client of the data API. Holds the base URL and the API key.
class ApiService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* defaultBaseUrl = "http://localhost:8081/api";
    static constexpr const char* apiKeyEntry = "api_key";

    ApiService(Preferences& preferences, SecureStore& secureStore, QObject* parent = nullptr);

    // Reads the base URL and loads the stored key, moving a legacy preferences key
    // into the secure store.
    QCoro::Task<ApiService*> init(const EnvFile& env);
    QCoro::Task<> setApiKey(QString key);
    QCoro::Task<> clearApiKey();
    bool hasApiKey() const { return m_apiKey.has_value() && !m_apiKey->isEmpty(); }

    const QString& baseUrl() const { return m_baseUrl; }

protected:
    const std::optional<QString>& apiKey() const { return m_apiKey; }

private:
    Preferences& m_preferences;
    SecureStore& m_secureStore;
    QString m_baseUrl = QString::fromLatin1(defaultBaseUrl);
    std::optional<QString> m_apiKey;
};
