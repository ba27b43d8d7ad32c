/*
 * Talks to the data API over one HttpClient. Each call builds its URL with _url from m_baseUrl, a
 * path whose segments _segment percent-encodes, and an optional query. _send then adds the JSON
 * content type and, while a key is held, a bearer token. _handleResponse accepts any 2xx and reads
 * a JSON error field; _sendExpecting accepts one exact status and keeps the raw body. Both throw
 * ApiException, and the model types decode the rest. init must run before any request, because it
 * sets the base URL, timeout and key.
 */
#include "services/api_service.h"

#include "core/env_file.h"
#include "core/json_reader.h"
#include "core/json_writer.h"
#include "core/logging.h"
#include "core/platform/preferences.h"
#include "core/platform/secure_store.h"
#include "services/api_exception.h"

#include <QUrlQuery>

namespace {

// Used only in debug lines, where an unset value shows as null.
QString orNull(const std::optional<QString>& value) {
    return value ? *value : QStringLiteral("null");
}

// Logs under the lcApi category without quoting the text.
void debugLine(const QString& text) {
    qCDebug(lcApi).noquote() << QStringLiteral("🔍 [API-DEBUG] ") + text;
}

// An absent key gives HttpClient::defaultTimeoutMs. Otherwise the trimmed text must parse as a
// positive integer: " 5000 " gives 5000, while "0", "-5" or "5s" throw EnvFileException naming the
// key and the raw text.
int timeoutFrom(const EnvFile& env) {
    const auto text = env.value(QString::fromLatin1(ApiService::timeoutKey));
    if (!text) {
        return HttpClient::defaultTimeoutMs;
    }
    bool ok = false;
    const int timeout = text->trimmed().toInt(&ok);
    if (!ok || timeout <= 0) {
        throw EnvFileException(
            QStringLiteral("%1 must be a positive number of milliseconds, not \"%2\"")
                .arg(QLatin1String(ApiService::timeoutKey), *text));
    }
    return timeout;
}

// The body decoded as UTF-8, used as the error message when the status is not the expected one.
QString rawBody(const HttpResponse& response) {
    return QString::fromUtf8(response.body);
}

// The text under `key` of a creation's answer.
QString createdKey(const HttpResponse& response, const char* operation, const char* key) {
    const QJsonObject body = JsonReader::parseObject(response.body, operation);
    return JsonReader(body, operation).text(key);
}

// A one-key object. The key is "name" for signatories and site locations, and "type" for machine
// types.
QByteArray nameBody(const char* key, const QString& name) {
    return JsonWriter().add(key, name).toText();
}

// The type-and-id body shared by purge and restore.
QByteArray binBody(const QString& type, const QString& id) {
    return JsonWriter().add("type", type).add("id", id).toText();
}

} // namespace

ApiService::ApiService(Preferences& preferences, SecureStore& secureStore, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_secureStore(secureStore) {}

// Order matters. The base URL comes from VELTRIX_API_URL or defaultBaseUrl, an invalid timeout
// throws before the key is touched, and the key is read from the secure store before the
// preferences are consulted.
QCoro::Task<ApiService*> ApiService::init(const EnvFile& env) {
    m_baseUrl = env.valueOr(QStringLiteral("VELTRIX_API_URL"), QString::fromLatin1(defaultBaseUrl));
    m_http.setTimeoutMs(timeoutFrom(env));
    const QString entry = QString::fromLatin1(apiKeyEntry);
    m_apiKey = co_await m_secureStore.read(entry);
    if (!m_apiKey) {
        // Earlier releases kept the key among the preferences.
        if (auto legacy = m_preferences.getString(entry)) {
            // The key is written to the store before it is removed from the preferences, so a
            // failed write leaves the old copy in place for the next start.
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

// Both copies are removed, so init cannot bring a key back from the preferences. The in-memory key
// goes first, so requests stop carrying it even if the store removal fails.
QCoro::Task<> ApiService::clearApiKey() {
    m_apiKey.reset();
    const QString entry = QString::fromLatin1(apiKeyEntry);
    m_preferences.remove(entry);
    co_await m_secureStore.remove(entry);
}

// Every request gets Content-Type application/json, GET and DELETE included. Authorization is
// added only while a key is held, as Bearer followed by its UTF-8 bytes.
ApiService::Headers ApiService::_headers() const {
    Headers headers{{"Content-Type", "application/json"}};
    if (m_apiKey) {
        headers.append({"Authorization", "Bearer " + m_apiKey->toUtf8()});
    }
    return headers;
}

// A 2xx with an empty body, such as a 204, gives an empty object. Otherwise the message starts as
// the raw body. If the body is a JSON object, a missing or null "error" turns the message into
// "Unknown error", a string replaces it, and any other type keeps the raw body. So a 404 with
// {"error":"no such client"} throws ApiException(404, "no such client").
QJsonObject ApiService::_handleResponse(const HttpResponse& response) const {
    if (response.status >= 200 && response.status <= 299) {
        if (response.body.isEmpty()) {
            return {};
        }
        return JsonReader::parseObject(response.body, "response");
    }
    QString message = rawBody(response);
    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    if (document.isObject()) {
        const QJsonValue error = document.object().value(QLatin1String("error"));
        if (error.isUndefined() || error.isNull()) {
            message = QStringLiteral("Unknown error");
        } else if (error.isString()) {
            message = error.toString();
        }
    }
    throw ApiException(response.status, message);
}

// The path is appended to the base URL unchanged, and callers pass paths starting with "/". For
// example, a query value "a+b&c" is sent as a%2Bb%26c.
QUrl ApiService::_url(const QString& path, const Query& query) const {
    // Parsed in tolerant mode, which keeps the percent-encoding of the segments as sent.
    QUrl url(m_baseUrl + path);
    if (!query.isEmpty()) {
        QUrlQuery urlQuery;
        for (const auto& [key, value] : query) {
            // Encoded here so that "+" and "&" reach the server as themselves.
            urlQuery.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)),
                                  QString::fromLatin1(QUrl::toPercentEncoding(value)));
        }
        url.setQuery(urlQuery);
    }
    return url;
}

// Percent-encodes one path segment, slashes included, so "AB/12 x" becomes AB%2F12%20x and stays
// one segment.
QString ApiService::_segment(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The headers are built for each request, so a key set or cleared after init applies to the next
// call.
QCoro::Task<HttpResponse> ApiService::_send(QByteArray method, QUrl url,
                                            std::optional<QByteArray> body) {
    // A named request: GCC 12 destroys a braced temporary passed to a coroutine twice.
    HttpRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.headers = _headers();
    request.body = std::move(body);
    co_return co_await m_http.send(std::move(request));
}

// A GET without a query, accepting any 2xx and decoding it through _handleResponse.
QCoro::Task<QJsonObject> ApiService::_getDecoded(QString path) {
    const HttpResponse response = co_await _send("GET", _url(path));
    co_return _handleResponse(response);
}

// Only the exact status passes, so a 200 where 201 is expected also throws. The message is the raw
// body, not the JSON error field.
QCoro::Task<HttpResponse> ApiService::_sendExpecting(QByteArray method, QUrl url,
                                                     std::optional<QByteArray> body, int status) {
    HttpResponse response = co_await _send(method, url, body);
    if (response.status != status) {
        throw ApiException(response.status, rawBody(response));
    }
    co_return response;
}

// The clients come from the "clients" array of the export object.
QCoro::Task<QList<Client>> ApiService::getClients() {
    const QJsonObject body = co_await _getDecoded(QStringLiteral("/clients/export"));
    co_return JsonReader(body, "clients export").listOr<Client>("clients");
}

// Only customer_id is taken from the 201 answer. The other fields are those of the request, so any
// values the server sets for them are not seen here.
QCoro::Task<Client> ApiService::createClient(ClientCreate client) {
    const HttpResponse response = co_await _sendExpecting(
        "POST", _url(QStringLiteral("/admin/clients")), client.writer().toText(), 201);
    co_return Client{
        .customerId = createdKey(response, "createClient", "customer_id"),
        .name = client.name,
        .email = client.email,
        .address = client.address,
        .phoneNumber = client.phoneNumber,
        .latitude = client.latitude,
        .longitude = client.longitude,
        .deletedAt = std::nullopt,
    };
}

// The customer id is encoded as one path segment; a 200 is required and the answer body is not
// read.
QCoro::Task<> ApiService::updateClient(QString customerId, ClientUpdate client) {
    co_await _sendExpecting("PUT", _url(QStringLiteral("/admin/clients/") + _segment(customerId)),
                            client.writer().toText(), 200);
}

// Each DELETE call sends no body and requires a 204.
QCoro::Task<> ApiService::deleteClient(QString customerId) {
    co_await _sendExpecting(
        "DELETE", _url(QStringLiteral("/admin/clients/") + _segment(customerId)), {}, 204);
}

QCoro::Task<QList<Signatory>> ApiService::getSignatories() {
    const QJsonObject body = co_await _getDecoded(QStringLiteral("/signatories/export"));
    co_return JsonReader(body, "signatories export").listOr<Signatory>("signatories");
}

// The slug is read from the server's answer, while customer and name echo the request.
QCoro::Task<Signatory> ApiService::createSignatory(SignatoryCreate signatory) {
    const HttpResponse response = co_await _sendExpecting(
        "POST", _url(QStringLiteral("/admin/signatories")), signatory.writer().toText(), 201);
    co_return Signatory{
        .slug = createdKey(response, "createSignatory", "slug"),
        .customerId = signatory.customerId,
        .name = signatory.name,
        .deletedAt = std::nullopt,
    };
}

// Renames only; the body is the single name key.
QCoro::Task<> ApiService::updateSignatory(QString slug, QString name) {
    co_await _sendExpecting("PUT", _url(QStringLiteral("/admin/signatories/") + _segment(slug)),
                            nameBody("name", name), 200);
}

QCoro::Task<> ApiService::deleteSignatory(QString slug) {
    co_await _sendExpecting("DELETE", _url(QStringLiteral("/admin/signatories/") + _segment(slug)),
                            {}, 204);
}

// Reads the same enums export as getEnums and returns its site_locations unfiltered, deleted
// entries included.
QCoro::Task<QList<SiteLocation>> ApiService::getSiteLocations() {
    const QJsonObject body = co_await _getDecoded(QStringLiteral("/enums/export"));
    co_return JsonReader(body, "enums export").listOr<SiteLocation>("site_locations");
}

// customerId echoes the request as given. An empty text, though left out of the body, still comes
// back as an empty text rather than none.
QCoro::Task<SiteLocation> ApiService::createSiteLocation(SiteLocationCreate location) {
    const HttpResponse response = co_await _sendExpecting(
        "POST", _url(QStringLiteral("/admin/site-locations")), location.writer().toText(), 201);
    co_return SiteLocation{
        .slug = createdKey(response, "createSiteLocation", "slug"),
        .name = location.name,
        .customerId = location.customerId,
        .deletedAt = std::nullopt,
    };
}

QCoro::Task<> ApiService::updateSiteLocation(QString slug, QString name) {
    co_await _sendExpecting("PUT", _url(QStringLiteral("/admin/site-locations/") + _segment(slug)),
                            nameBody("name", name), 200);
}

QCoro::Task<> ApiService::deleteSiteLocation(QString slug) {
    co_await _sendExpecting(
        "DELETE", _url(QStringLiteral("/admin/site-locations/") + _segment(slug)), {}, 204);
}

QCoro::Task<EnumsData> ApiService::getEnums() {
    const QJsonObject body = co_await _getDecoded(QStringLiteral("/enums/export"));
    EnumsData enums = EnumsData::fromJson(body);
    // Logs at most the first three machine types, then their count; a list of two logs two.
    for (qsizetype i = 0; i < qMin<qsizetype>(3, enums.machineTypes.size()); ++i) {
        const MachineType& type = enums.machineTypes.at(i);
        debugLine(QStringLiteral("MachineType[%1]: id=%2, name=%3")
                      .arg(QString::number(i), type.machineTypeId, type.name));
    }
    debugLine(QStringLiteral("Total machine types: %1").arg(enums.machineTypes.size()));
    co_return enums;
}

QCoro::Task<QList<Machine>> ApiService::getMachines() {
    const QJsonObject body = co_await _getDecoded(QStringLiteral("/machines/export"));
    // The raw array is read apart from the decoding only to log up to three entries as compact
    // JSON; an absent key gives an empty array.
    const QJsonArray raw = body.value(QLatin1String("machines")).toArray();
    for (qsizetype i = 0; i < qMin<qsizetype>(3, raw.size()); ++i) {
        debugLine(QStringLiteral("Raw machine[%1]: %2")
                      .arg(QString::number(i), QString::fromUtf8(compactJson(raw.at(i)))));
    }
    QList<Machine> machines = JsonReader(body, "machines export").listOr<Machine>("machines");
    for (qsizetype i = 0; i < qMin<qsizetype>(3, machines.size()); ++i) {
        const Machine& machine = machines.at(i);
        debugLine(QStringLiteral("Parsed machine[%1]: sn=%2, typeId=%3, typeName=%4")
                      .arg(QString::number(i), machine.serialNumber, orNull(machine.machineTypeId),
                           orNull(machine.machineTypeName)));
    }
    // Counts machines with a non-empty type name; 5 machines of which 2 have one log "2/5".
    const auto withName = std::count_if(machines.cbegin(), machines.cend(), [](const Machine& m) {
        return m.machineTypeName && !m.machineTypeName->isEmpty();
    });
    debugLine(QStringLiteral("Machines with typeName: %1/%2").arg(withName).arg(machines.size()));
    co_return machines;
}

QCoro::Task<Machine> ApiService::createMachine(MachineCreate machine) {
    const HttpResponse response = co_await _sendExpecting(
        "POST", _url(QStringLiteral("/admin/machines")), machine.writer().toText(), 201);
    // Every other field stays none.
    Machine created;
    // The serial comes from the answer because MachineCreate may leave it out for the server to
    // assign; the rest echoes the request.
    created.serialNumber = createdKey(response, "createMachine", "serial_number");
    created.customerId = machine.customerId;
    created.machineTypeId = machine.machineTypeId;
    created.siteLocation = machine.siteLocation;
    co_return created;
}

// The path uses the current serial, while the body may carry its own serial_number.
QCoro::Task<> ApiService::updateMachine(QString serialNumber, MachineUpdate machine) {
    co_await _sendExpecting("PUT",
                            _url(QStringLiteral("/admin/machines/") + _segment(serialNumber)),
                            machine.writer().toText(), 200);
}

QCoro::Task<> ApiService::deleteMachine(QString serialNumber) {
    co_await _sendExpecting(
        "DELETE", _url(QStringLiteral("/admin/machines/") + _segment(serialNumber)), {}, 204);
}

// The filter becomes the query; only a 200 is accepted, and its body is decoded as one object.
QCoro::Task<VisitsListResponse> ApiService::getVisits(VisitsFilter filter) {
    const HttpResponse response = co_await _sendExpecting(
        "GET", _url(QStringLiteral("/visits"), filter.toQueryParams()), {}, 200);
    co_return VisitsListResponse::fromJson(JsonReader::parseObject(response.body, "getVisits"));
}

// The id is encoded into /visits/<id>/report, and the 200 body is returned as raw bytes,
// undecoded.
QCoro::Task<QByteArray> ApiService::downloadVisitReport(QString id) {
    const HttpResponse response = co_await _sendExpecting(
        "GET", _url(QStringLiteral("/visits/%1/report").arg(_segment(id))), {}, 200);
    co_return response.body;
}

// Returns the parsed object as it is, with no model.
QCoro::Task<QJsonObject> ApiService::getCompanySettings() {
    const HttpResponse response =
        co_await _sendExpecting("GET", _url(QStringLiteral("/admin/company")), {}, 200);
    co_return JsonReader::parseObject(response.body, "getCompanySettings");
}

QCoro::Task<> ApiService::updateCompanySettings(QString name, QString email,
                                                std::optional<QString> logo) {
    // Name and email are always sent; the logo only when set.
    const QByteArray body =
        JsonWriter().add("name", name).add("email", email).addWhenSet("logo", logo).toText();
    co_await _sendExpecting("PUT", _url(QStringLiteral("/admin/company")), body, 200);
}

// The settings come from the "settings" array of the answer.
QCoro::Task<QList<EmployeeReportSettings>> ApiService::getEmployeeReportSettings() {
    const QJsonObject body =
        co_await _getDecoded(QStringLiteral("/admin/employee-report-settings"));
    co_return JsonReader(body, "employee report settings")
        .listOr<EmployeeReportSettings>("settings");
}

QCoro::Task<> ApiService::upsertEmployeeReportSettings(QString employeeId,
                                                       bool sendReportToClient) {
    // The employee is named in the path; the body carries only the flag.
    const QByteArray body = JsonWriter().add("send_report_to_client", sendReportToClient).toText();
    co_await _sendExpecting(
        "PUT", _url(QStringLiteral("/admin/employee-report-settings/") + _segment(employeeId)),
        body, 200);
}

QCoro::Task<QList<Technician>> ApiService::getTechnicians() {
    const HttpResponse response =
        co_await _sendExpecting("GET", _url(QStringLiteral("/admin/technicians")), {}, 200);
    // The answer is a top-level JSON array, parsed with parseArrayOrNull and decoded item by item.
    co_return JsonReader::readList<Technician>(
        JsonReader::parseArrayOrNull(response.body, "getTechnicians"), "getTechnicians", nullptr);
}

// The body key is "type", not "name", and the 201 answer is not read.
QCoro::Task<> ApiService::createMachineType(QString name) {
    co_await _sendExpecting("POST", _url(QStringLiteral("/admin/machine-types")),
                            nameBody("type", name), 201);
}

// The type is named by its current name in the path; the new name goes in the body.
QCoro::Task<> ApiService::updateMachineType(QString typeName, QString newName) {
    co_await _sendExpecting("PUT",
                            _url(QStringLiteral("/admin/machine-types/") + _segment(typeName)),
                            nameBody("type", newName), 200);
}

QCoro::Task<> ApiService::deleteMachineType(QString typeName) {
    co_await _sendExpecting(
        "DELETE", _url(QStringLiteral("/admin/machine-types/") + _segment(typeName)), {}, 204);
}

QCoro::Task<QList<SyncStatusDevice>> ApiService::getSyncStatus() {
    const HttpResponse response =
        co_await _sendExpecting("GET", _url(QStringLiteral("/admin/sync-status")), {}, 200);
    // Decoded like getTechnicians, from a top-level array.
    co_return JsonReader::readList<SyncStatusDevice>(
        JsonReader::parseArrayOrNull(response.body, "getSyncStatus"), "getSyncStatus", nullptr);
}

QCoro::Task<QList<BinItem>> ApiService::getBinItems(QString type) {
    // The type goes in the query, where _url percent-encodes it.
    const Query query{qMakePair(QStringLiteral("type"), type)};
    const HttpResponse response =
        co_await _sendExpecting("GET", _url(QStringLiteral("/admin/bin"), query), {}, 200);
    co_return JsonReader::readList<BinItem>(
        JsonReader::parseArrayOrNull(response.body, "getBinItems"), "getBinItems", nullptr);
}

QCoro::Task<> ApiService::purgeBinItem(QString type, QString id) {
    // Sent through _send rather than _sendExpecting so that a 409 can be read for its JSON error.
    const HttpResponse response =
        co_await _send("POST", _url(QStringLiteral("/admin/bin/purge")), binBody(type, id));
    if (response.status == 409) {
        // The server refuses while some technician device has not synchronised.
        const QJsonObject body = JsonReader::parseObject(response.body, "purgeBinItem");
        const auto message = JsonReader(body, "purgeBinItem").optionalText("error");
        // Without an "error" text, the fixed fallback message is used.
        throw ApiException(409, message.value_or(QStringLiteral("Not all devices synced")));
    }
    // Any status other than 200 throws with the raw body.
    if (response.status != 200) {
        throw ApiException(response.status, rawBody(response));
    }
}

// Needs a 200 like purge, but with no special handling of 409.
QCoro::Task<> ApiService::restoreBinItem(QString type, QString id) {
    co_await _sendExpecting("POST", _url(QStringLiteral("/admin/bin/restore")), binBody(type, id),
                            200);
}
