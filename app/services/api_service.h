#pragma once

#include "core/network/http_client.h"
#include "models/bin_item.h"
#include "models/client.h"
#include "models/employee_report_settings.h"
#include "models/enums_data.h"
#include "models/machine.h"
#include "models/signatory.h"
#include "models/site_location.h"
#include "models/sync_status_device.h"
#include "models/technician.h"
#include "models/visit.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <optional>

class EnvFile;
class Preferences;
class SecureStore;

// The application's single client of the data API: one operation per endpoint.
// Failures: ApiException for a refused status, FormatException for a body of the wrong
// shape, TransportException when the server could not be reached or did not answer in time.
class ApiService : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    static constexpr const char* defaultBaseUrl = "http://localhost:8081/api";
    static constexpr const char* apiKeyEntry = "api_key";
    // Optional env file key: transfer timeout of every request in milliseconds (default 30000).
    static constexpr const char* timeoutKey = "API_TIMEOUT_MS";

    ApiService(Preferences& preferences, SecureStore& secureStore, QObject* parent = nullptr);

    // Reads the base URL and the timeout, and loads the stored key, moving a legacy
    // preferences key into the secure store.
    QCoro::Task<ApiService*> init(const EnvFile& env);
    QCoro::Task<> setApiKey(QString key);
    QCoro::Task<> clearApiKey();
    bool hasApiKey() const { return m_apiKey.has_value() && !m_apiKey->isEmpty(); }

    const QString& baseUrl() const { return m_baseUrl; }
    int timeoutMs() const { return m_http.timeoutMs(); }

    // "Content-Type", plus "Authorization" whenever a key is set, even an empty one.
    Headers _headers() const;
    // The body of a decoded operation as an object; a refused status raises ApiException
    // with the server's "error" field.
    QJsonObject _handleResponse(const HttpResponse& response) const;

    QCoro::Task<QList<Client>> getClients();
    QCoro::Task<Client> createClient(ClientCreate client);
    QCoro::Task<> updateClient(QString customerId, ClientUpdate client);
    QCoro::Task<> deleteClient(QString customerId);

    QCoro::Task<QList<Signatory>> getSignatories();
    QCoro::Task<Signatory> createSignatory(SignatoryCreate signatory);
    QCoro::Task<> updateSignatory(QString slug, QString name);
    QCoro::Task<> deleteSignatory(QString slug);

    QCoro::Task<QList<SiteLocation>> getSiteLocations();
    QCoro::Task<SiteLocation> createSiteLocation(SiteLocationCreate location);
    QCoro::Task<> updateSiteLocation(QString slug, QString name);
    QCoro::Task<> deleteSiteLocation(QString slug);

    QCoro::Task<EnumsData> getEnums();

    QCoro::Task<QList<Machine>> getMachines();
    QCoro::Task<Machine> createMachine(MachineCreate machine);
    QCoro::Task<> updateMachine(QString serialNumber, MachineUpdate machine);
    QCoro::Task<> deleteMachine(QString serialNumber);

    QCoro::Task<VisitsListResponse> getVisits(VisitsFilter filter);
    // The PDF report of a visit.
    QCoro::Task<QByteArray> downloadVisitReport(QString id);

    // Untyped: the company screen reads "name", "email" and "logo".
    QCoro::Task<QJsonObject> getCompanySettings();
    // "logo" is sent only when given.
    QCoro::Task<> updateCompanySettings(QString name, QString email, std::optional<QString> logo);

    QCoro::Task<QList<EmployeeReportSettings>> getEmployeeReportSettings();
    QCoro::Task<> upsertEmployeeReportSettings(QString employeeId, bool sendReportToClient);
    QCoro::Task<QList<Technician>> getTechnicians();

    QCoro::Task<> createMachineType(QString name);
    // `typeName` is the type's current name.
    QCoro::Task<> updateMachineType(QString typeName, QString newName);
    QCoro::Task<> deleteMachineType(QString typeName);

    QCoro::Task<QList<SyncStatusDevice>> getSyncStatus();
    QCoro::Task<QList<BinItem>> getBinItems(QString type);
    // A 409 (some device has not synchronised) raises ApiException(409, the server's message).
    QCoro::Task<> purgeBinItem(QString type, QString id);
    QCoro::Task<> restoreBinItem(QString type, QString id);

protected:
    const std::optional<QString>& apiKey() const { return m_apiKey; }

private:
    using Query = QList<QPair<QString, QString>>;

    // baseUrl followed by `path`; inserted values must already be segments.
    QUrl _url(const QString& path, const Query& query = {}) const;
    // `value` percent-encoded so that it stays one path segment.
    static QString _segment(const QString& value);
    QCoro::Task<HttpResponse> _send(QByteArray method, QUrl url,
                                    std::optional<QByteArray> body = std::nullopt);
    // GET of a decoded operation.
    QCoro::Task<QJsonObject> _getDecoded(QString path);
    // Sends and accepts only `status`; any other raises ApiException(status, raw body).
    QCoro::Task<HttpResponse> _sendExpecting(QByteArray method, QUrl url,
                                             std::optional<QByteArray> body, int status);

    Preferences& m_preferences;
    SecureStore& m_secureStore;
    HttpClient m_http;
    QString m_baseUrl = QString::fromLatin1(defaultBaseUrl);
    std::optional<QString> m_apiKey;
};
