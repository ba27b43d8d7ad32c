/*
 * Drives ApiService against a StubServer on the loopback interface and checks both what goes over
 * the wire and how answers become results or errors. init gives each test function, and each data
 * row, a fresh fake platform and stub. start() builds the service with a base URL that points at
 * the stub, and cleanup destroys the service, the stub and the platform in that order. The
 * operations table pairs a name with the route the stub must answer and a coroutine that boils the
 * result down to a short string, so each data row compares a single string whether the call
 * succeeded or failed.
 */
#include "core/connection_error.h"
#include "core/env_file.h"
#include "core/network/transport_error.h"
#include "services/api_exception.h"
#include "services/api_service.h"

#include "await.h"
#include "fakes.h"
#include "log_capture.h"
#include "stub_server.h"

#include <QTest>
#include <functional>

namespace {

// Boils a list result down to its size, e.g. three clients become "3 items", so list operations of
// any element type fit the same string-returning table.
template <typename T> QCoro::Task<QString> count(QCoro::Task<QList<T>> task) {
    const QList<T> items = co_await std::move(task);
    co_return QStringLiteral("%1 items").arg(items.size());
}

// For operations without a value: a finished task gives "done", and an exception raised by the
// awaited task propagates out of co_await to the caller.
QCoro::Task<QString> done(QCoro::Task<> task) {
    co_await std::move(task);
    co_return QStringLiteral("done");
}

// An operation with the route the stub answers for it and a summary of its result.
struct Operation {
    // The method and raw path the stub is scripted on. They must match what the service sends, or
    // the stub answers 404 instead of the row's status.
    QByteArray method;
    QByteArray path;
    // Runs the call and returns the summary that answers() compares.
    std::function<QCoro::Task<QString>(ApiService&)> run;
};

// A function-local static built once, so the lambdas live for the whole run. getSiteLocations and
// getEnums share one route because both read the enums export.
const QHash<QString, Operation>& operations() {
    static const QHash<QString, Operation> table = {
        {"getClients",
         {"GET", "/api/clients/export", [](ApiService& api) { return count(api.getClients()); }}},
        {"getSignatories",
         {"GET", "/api/signatories/export",
          [](ApiService& api) { return count(api.getSignatories()); }}},
        {"getSiteLocations",
         {"GET", "/api/enums/export",
          [](ApiService& api) { return count(api.getSiteLocations()); }}},
        {"getMachines",
         {"GET", "/api/machines/export", [](ApiService& api) { return count(api.getMachines()); }}},
        {"getEmployeeReportSettings",
         {"GET", "/api/admin/employee-report-settings",
          [](ApiService& api) { return count(api.getEmployeeReportSettings()); }}},
        {"getEnums",
         {"GET", "/api/enums/export",
          [](ApiService& api) -> QCoro::Task<QString> {
              // Counts both lists of the enums export, e.g. four machine types and no locations
              // give "4 types, 0 locations".
              const EnumsData enums = co_await api.getEnums();
              co_return QStringLiteral("%1 types, %2 locations")
                  .arg(enums.machineTypes.size())
                  .arg(enums.siteLocations.size());
          }}},
        {"getTechnicians",
         {"GET", "/api/admin/technicians",
          [](ApiService& api) { return count(api.getTechnicians()); }}},
        {"getSyncStatus",
         {"GET", "/api/admin/sync-status",
          [](ApiService& api) { return count(api.getSyncStatus()); }}},
        {"getVisits",
         {"GET", "/api/visits",
          [](ApiService& api) -> QCoro::Task<QString> {
              // limit makes the call carry a query. The stub matches on the path alone, so the
              // row's scripted answer still applies.
              VisitsFilter filter;
              filter.limit = 20;
              const VisitsListResponse page = co_await api.getVisits(filter);
              // Uses the page size and the server's total, e.g. an empty page with total 57 gives
              // "0 of 57".
              co_return QStringLiteral("%1 of %2").arg(page.visits.size()).arg(page.total);
          }}},
        {"getCompanySettings",
         {"GET", "/api/admin/company",
          [](ApiService& api) -> QCoro::Task<QString> {
              // The settings come back as an untyped object, so only the name member is read and
              // other members, such as a null logo, are ignored.
              const QJsonObject company = co_await api.getCompanySettings();
              co_return company.value("name").toString();
          }}},
        {"createClient",
         {"POST", "/api/admin/clients",
          [](ApiService& api) -> QCoro::Task<QString> {
              ClientCreate payload;
              payload.name = "Café";
              // The summary is the identifier taken from the server's answer, so a 201 body
              // without it must fail decoding.
              const Client client = co_await api.createClient(payload);
              co_return client.customerId;
          }}},
        {"updateMachine",
         {"PUT", "/api/admin/machines/SN1",
          [](ApiService& api) { return done(api.updateMachine("SN1", MachineUpdate{})); }}},
        {"deleteClient",
         {"DELETE", "/api/admin/clients/C1",
          [](ApiService& api) { return done(api.deleteClient("C1")); }}},
        {"createMachineType",
         {"POST", "/api/admin/machine-types",
          [](ApiService& api) { return done(api.createMachineType("Espresso")); }}},
        {"purgeBinItem",
         {"POST", "/api/admin/bin/purge",
          [](ApiService& api) { return done(api.purgeBinItem("client", "C1")); }}},
    };
    return table;
}

} // namespace

class TestApiService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void headers_data();
    void headers();
    void valuesStayOneSegment_data();
    void valuesStayOneSegment();
    void requestBodies_data();
    void requestBodies();
    void createdRecordsTakeTheServersIdentifier();
    void visitsQuery();
    void debugLines();
    void keyNeverLogged();
    void timeoutIsATransportFailure();
    void badTimeoutIsNamed_data();
    void badTimeoutIsNamed();

private:
    // A service pointed at the stub, with `key` in the secure store when given.
    void start(std::optional<QString> key = std::nullopt, const QString& extraEnv = {});

    // Kept in unique_ptrs so that init can create fresh objects for every row and cleanup can drop
    // them in a chosen order.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<StubServer> m_server;
    std::unique_ptr<ApiService> m_api;
};

void TestApiService::init() {
    m_platform = std::make_unique<FakePlatform>();
    m_server = std::make_unique<StubServer>();
    // listen binds a free local port. The test stops at once if that fails.
    QVERIFY(m_server->listen());
}

void TestApiService::cleanup() {
    // The service goes first, because it holds references to the platform's preferences and secure
    // store.
    m_api.reset();
    m_server.reset();
    m_platform.reset();
}

void TestApiService::start(std::optional<QString> key, const QString& extraEnv) {
    if (key) {
        // The key is stored before the service exists, so init finds it there.
        m_platform->secureStore->entries.insert(QStringLiteral("api_key"), *key);
    }
    m_api = std::make_unique<ApiService>(*m_platform->preferences, *m_platform->secureStore);
    // The base URL ends in /api, so operation paths are sent below it. extraEnv adds further
    // variables after a newline, e.g. API_TIMEOUT_MS=200.
    const auto env = EnvFile::fromText(
        QStringLiteral("VELTRIX_API_URL=%1/api\n%2").arg(m_server->baseUrl(), extraEnv));
    const auto started = await(m_api->init(env));
    // If init fails, its error text becomes the failure message. value_or keeps this from
    // dereferencing an empty optional.
    QVERIFY2(started.ok(), qPrintable(started.error.value_or(QString())));
}

void TestApiService::answers_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // The summary of the result, or the text form of the error ("*" ends a prefix).
    QTest::addColumn<QString>("expected");

    // Decoded operations.
    QTest::newRow("empty body") << "getClients" << 200 << QByteArray() << "0 items";
    // An object without the list member decodes like an empty body, to an empty list.
    QTest::newRow("body without the list") << "getClients" << 200 << QByteArray("{}") << "0 items";
    QTest::newRow("null list") << "getSignatories" << 200 << QByteArray(R"({"signatories":null})")
                               << "0 items";
    QTest::newRow("empty enums export")
        << "getEnums" << 200 << QByteArray() << "0 types, 0 locations";
    QTest::newRow("site locations of the enums export")
        << "getSiteLocations" << 200
        << QByteArray(
               R"({"site_locations":[{"slug":"a","name":"A"},{"slug":"b","name":"B","customer_id":"C1"}]})")
        << "2 items";
    // Errors are compared in their text form, "Type: status - message", where the message comes
    // from the error member of a JSON body.
    QTest::newRow("404 with error text")
        << "getMachines" << 404 << QByteArray(R"({"error":"Machines not found"})")
        << "ApiException: 404 - Machines not found";
    QTest::newRow("404 with empty object")
        << "getMachines" << 404 << QByteArray("{}") << "ApiException: 404 - Unknown error";
    QTest::newRow("404 with null error") << "getMachines" << 404 << QByteArray(R"({"error":null})")
                                         << "ApiException: 404 - Unknown error";
    // When the body is not JSON, or its error member is not text, the raw body stands in as the
    // message. An object whose error is missing or null gives "Unknown error" instead.
    QTest::newRow("404 not JSON") << "getMachines" << 404 << QByteArray("<h1>Not here</h1>")
                                  << "ApiException: 404 - <h1>Not here</h1>";
    QTest::newRow("404 error not text") << "getMachines" << 404 << QByteArray(R"({"error":7})")
                                        << R"(ApiException: 404 - {"error":7})";
    QTest::newRow("404 array body")
        << "getEmployeeReportSettings" << 404 << QByteArray("[1]") << "ApiException: 404 - [1]";
    // A 2xx answer that is not an object is a decoding failure, not an ApiException. A trailing
    // "*" means only the prefix of the text is compared.
    QTest::newRow("success that is not an object")
        << "getMachines" << 200 << QByteArray("[]") << "FormatException: *";
    // Decoding is all or nothing: one element of the wrong type fails the whole list, and the
    // message names the type and the field.
    QTest::newRow("one bad machine fails the list")
        << "getMachines" << 200
        << QByteArray(R"({"machines":[{"serial_number":"A"},{"serial_number":5}]})")
        << R"(FormatException: Machine: "serial_number" must be text, found a number)";

    // Operations that accept one exact status.
    QTest::newRow("404 keeps the raw body")
        << "updateMachine" << 404 << QByteArray(R"({"error":"Machine not found"})")
        << R"(ApiException: 404 - {"error":"Machine not found"})";
    // These operations accept exactly one status. Any other status, even a 2xx, is an ApiException
    // whose message is the raw body, with no error member extracted.
    QTest::newRow("200 instead of 204")
        << "deleteClient" << 200 << QByteArray("deleted") << "ApiException: 200 - deleted";
    QTest::newRow("204 as expected") << "deleteClient" << 204 << QByteArray() << "done";
    QTest::newRow("200 instead of 201")
        << "createMachineType" << 200 << QByteArray("{}") << "ApiException: 200 - {}";
    QTest::newRow("creation without the new identifier")
        << "createClient" << 201 << QByteArray("{}") << "FormatException: *";
    // A null body decodes to an empty list of technicians, while an object in place of a list is a
    // FormatException.
    QTest::newRow("technicians null") << "getTechnicians" << 200 << QByteArray("null") << "0 items";
    QTest::newRow("technicians not a list")
        << "getTechnicians" << 200 << QByteArray(R"({"name":"Léa"})") << "FormatException: *";
    QTest::newRow("sync status")
        << "getSyncStatus" << 200
        << QByteArray(R"([{"employee_id":"e1","name":"Léa","last_synced_at":"d"}])") << "1 items";
    // Unlike the list exports, a visits page needs a body, so an empty one is a FormatException.
    QTest::newRow("visits page with empty body")
        << "getVisits" << 200 << QByteArray() << "FormatException: *";
    QTest::newRow("visits page") << "getVisits" << 200 << QByteArray(R"({"visits":[],"total":57})")
                                 << "0 of 57";
    QTest::newRow("company settings untyped")
        << "getCompanySettings" << 200 << QByteArray(R"({"name":"Cafés Roux","logo":null})")
        << "Cafés Roux";

    // The purge and its 409.
    QTest::newRow("409 with empty object") << "purgeBinItem" << 409 << QByteArray("{}")
                                           << "ApiException: 409 - Not all devices synced";
    // The purge decodes a 409 on its own terms. The error text becomes the message and an object
    // without it gets a fixed text, but a non-JSON body or an error that is not text is a
    // FormatException rather than the raw body.
    QTest::newRow("409 with error text")
        << "purgeBinItem" << 409 << QByteArray(R"({"error":"Tablet of Léa not synced"})")
        << "ApiException: 409 - Tablet of Léa not synced";
    QTest::newRow("409 not JSON") << "purgeBinItem" << 409 << QByteArray("busy")
                                  << "FormatException: *";
    QTest::newRow("409 error not text")
        << "purgeBinItem" << 409 << QByteArray(R"({"error":[]})") << "FormatException: *";
    // Any other failing status of the purge keeps the raw body as the message.
    QTest::newRow("purge 500") << "purgeBinItem" << 500 << QByteArray(R"({"error":"boom"})")
                               << R"(ApiException: 500 - {"error":"boom"})";
    // A purge succeeds on 200 even when the body is empty.
    QTest::newRow("purge done") << "purgeBinItem" << 200 << QByteArray() << "done";
}

void TestApiService::answers() {
    QFETCH(QString, operation);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    // A key is stored so that requests carry authorization, though only the handling of the answer
    // is checked here.
    start(QStringLiteral("key"));
    // Every row must name an entry of the table. An unknown name would give a default Operation
    // with an empty run.
    const Operation& op = operations().value(operation);
    m_server->respond(op.method, op.path, status, body);

    const auto outcome = await(op.run(*m_api));
    // ok() decides which optional holds the text, so success and failure are compared against the
    // same expected column.
    const QString actual = outcome.ok() ? *outcome.value : *outcome.error;
    if (expected.endsWith(u'*')) {
        // A trailing "*" turns the check into a prefix match, e.g. "FormatException: *" accepts
        // any FormatException text.
        QVERIFY2(actual.startsWith(expected.chopped(1)), qPrintable(actual));
    } else {
        QCOMPARE(actual, expected);
    }
    // Exactly one recorded request shows that the call reached the network once, with no retry.
    QCOMPARE(m_server->requests().size(), 1);
}

void TestApiService::headers_data() {
    QTest::addColumn<QVariant>("key"); // invalid: none stored
    QTest::addColumn<QVariant>("authorization");
    QTest::newRow("no key") << QVariant() << QVariant();
    QTest::newRow("key") << QVariant("sk-7f3a") << QVariant("Bearer sk-7f3a");
}

void TestApiService::headers() {
    QFETCH(QVariant, key);
    QFETCH(QVariant, authorization);
    // An invalid key column means start() stores no key, so no Authorization header may be sent.
    start(key.isValid() ? std::optional(key.toString()) : std::nullopt);
    m_server->respond("GET", "/api/clients/export", 200, "{}");
    m_server->respond("DELETE", "/api/admin/clients/C1", 204);
    QVERIFY(await(m_api->getClients()).ok());
    QVERIFY(await(m_api->deleteClient("C1")).ok());
    for (const RecordedRequest& request : m_server->requests()) {
        // Both the GET and the body-less DELETE must carry the JSON content type. The bearer
        // header is checked on each recorded request.
        QCOMPARE(request.header("Content-Type"), std::optional<QByteArray>("application/json"));
        const auto sent = request.header("Authorization");
        QCOMPARE(sent.has_value(), authorization.isValid());
        if (sent) {
            QCOMPARE(*sent, authorization.toByteArray());
        }
    }
}

void TestApiService::valuesStayOneSegment_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("path");

    // Each value must reach the server as one percent-encoded path segment. Slash, colon, space,
    // question mark and hash are escaped, while letters, digits, hyphen and underscore pass
    // through unchanged.
    QTest::newRow("slug with space, slash and colon")
        << "updateSiteLocation"
        << "site:a/b c" << QByteArray("/api/admin/site-locations/site%3Aa%2Fb%20c");
    QTest::newRow("type name with slash")
        << "deleteMachineType"
        << "Super/Auto 2" << QByteArray("/api/admin/machine-types/Super%2FAuto%202");
    QTest::newRow("temporary serial")
        << "updateMachine"
        << "TMP:20260302:ab12" << QByteArray("/api/admin/machines/TMP%3A20260302%3Aab12");
    QTest::newRow("plain identifier unchanged")
        << "deleteClient"
        << "C-001_x" << QByteArray("/api/admin/clients/C-001_x");
    QTest::newRow("report of an odd id") << "downloadVisitReport"
                                         << "v/1?#" << QByteArray("/api/visits/v%2F1%3F%23/report");
}

void TestApiService::valuesStayOneSegment() {
    QFETCH(QString, operation);
    QFETCH(QString, value);
    QFETCH(QByteArray, path);
    // No answers are scripted, so every call meets the stub's 404. Only the recorded path matters
    // here, and the failed outcome is ignored.
    start();
    // The lambdas capture value by reference, which stays valid because they are called before
    // this function returns.
    const QHash<QString, std::function<QCoro::Task<>(ApiService&)>> calls = {
        {"updateSiteLocation",
         [&](ApiService& api) { return api.updateSiteLocation(value, "Hall"); }},
        {"deleteMachineType", [&](ApiService& api) { return api.deleteMachineType(value); }},
        {"updateMachine", [&](ApiService& api) { return api.updateMachine(value, {}); }},
        {"deleteClient", [&](ApiService& api) { return api.deleteClient(value); }},
        {"downloadVisitReport",
         [&](ApiService& api) -> QCoro::Task<> { co_await api.downloadVisitReport(value); }},
    };
    await(calls.value(operation)(*m_api));
    QCOMPARE(m_server->requests().size(), 1);
    const QByteArray sent = m_server->requests().first().path;
    QCOMPARE(sent, path);
    // An escaped question mark or hash must not start a query, so the query stays empty.
    QVERIFY(m_server->requests().first().query.isEmpty());
}

void TestApiService::requestBodies_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body");

    // Bodies are compared byte for byte, so member order, absent versus null members and number
    // formatting all count. The logo member appears only when a logo is given.
    QTest::newRow("company without logo")
        << "companyWithoutLogo" << QByteArray("PUT") << QByteArray("/api/admin/company")
        << QByteArray(R"({"name":"Cafés Roux","email":"contact@roux.fr"})");
    QTest::newRow("company with logo")
        << "companyWithLogo" << QByteArray("PUT") << QByteArray("/api/admin/company")
        << QByteArray(R"({"name":"Cafés Roux","email":"contact@roux.fr","logo":"iVBOR"})");
    // Empty or absent optional fields are left out of a creation body, and the latitude 45.0 is
    // written as 45.
    QTest::newRow("client creation in order")
        << "createClient" << QByteArray("POST") << QByteArray("/api/admin/clients")
        << QByteArray(R"({"name":"Café","email":"a@b.fr","latitude":45})");
    // An update differs: the empty email is sent as an empty string, and the absent address and
    // phone number are sent as null.
    QTest::newRow("client update")
        << "updateClient" << QByteArray("PUT") << QByteArray("/api/admin/clients/C1")
        << QByteArray(R"({"name":"Café","email":"","address":null,"phone_number":null})");
    // The absent and empty members of MachineCreate are left out, which leaves only the customer
    // and the site location.
    QTest::newRow("machine creation")
        << "createMachine" << QByteArray("POST") << QByteArray("/api/admin/machines")
        << QByteArray(R"({"customer_id":"C1","site_location":"hall"})");
    QTest::newRow("signatory rename")
        << "updateSignatory" << QByteArray("PUT") << QByteArray("/api/admin/signatories/s1")
        << QByteArray(R"({"name":"Léa Roux"})");
    QTest::newRow("machine type rename") << "updateMachineType" << QByteArray("PUT")
                                         << QByteArray("/api/admin/machine-types/Espresso")
                                         << QByteArray(R"({"type":"Espresso Pro"})");
    QTest::newRow("report setting") << "upsertEmployeeReportSettings" << QByteArray("PUT")
                                    << QByteArray("/api/admin/employee-report-settings/e1")
                                    << QByteArray(R"({"send_report_to_client":false})");
    QTest::newRow("restore") << "restoreBinItem" << QByteArray("POST")
                             << QByteArray("/api/admin/bin/restore")
                             << QByteArray(R"({"type":"client","id":"C1"})");
}

void TestApiService::requestBodies() {
    QFETCH(QString, operation);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);
    // No answers are scripted, so each call meets a 404. Only the request is inspected.
    start();
    const QHash<QString, std::function<QCoro::Task<>(ApiService&)>> calls = {
        {"companyWithoutLogo",
         [](ApiService& api) {
             return api.updateCompanySettings("Cafés Roux", "contact@roux.fr", std::nullopt);
         }},
        {"companyWithLogo",
         [](ApiService& api) {
             return api.updateCompanySettings("Cafés Roux", "contact@roux.fr", "iVBOR");
         }},
        {"createClient",
         [](ApiService& api) -> QCoro::Task<> {
             const ClientCreate payload{"Café", "a@b.fr", "", std::nullopt, 45.0, {}};
             co_await api.createClient(payload);
         }},
        {"updateClient",
         [](ApiService& api) {
             return api.updateClient("C1", ClientUpdate{"Café", "", {}, {}, {}, {}});
         }},
        {"createMachine",
         [](ApiService& api) -> QCoro::Task<> {
             const MachineCreate payload{std::nullopt, "C1", "", "hall"};
             co_await api.createMachine(payload);
         }},
        {"updateSignatory", [](ApiService& api) { return api.updateSignatory("s1", "Léa Roux"); }},
        {"updateMachineType",
         [](ApiService& api) { return api.updateMachineType("Espresso", "Espresso Pro"); }},
        {"upsertEmployeeReportSettings",
         [](ApiService& api) { return api.upsertEmployeeReportSettings("e1", false); }},
        {"restoreBinItem", [](ApiService& api) { return api.restoreBinItem("client", "C1"); }},
    };
    await(calls.value(operation)(*m_api));
    QCOMPARE(m_server->requests().size(), 1);
    const RecordedRequest& request = m_server->requests().first();
    QCOMPARE(request.method, method);
    QCOMPARE(request.path, path);
    QCOMPARE(request.body, body);
}

void TestApiService::createdRecordsTakeTheServersIdentifier() {
    start();
    // Each creation is answered 201 with nothing but the new identifier. The returned record must
    // join that identifier to the fields that were sent.
    m_server->respond("POST", "/api/admin/clients", 201, R"({"customer_id":"C-0042"})");
    m_server->respond("POST", "/api/admin/machines", 201, R"({"serial_number":"SN-9"})");
    m_server->respond("POST", "/api/admin/signatories", 201, R"({"slug":"lea-roux"})");
    m_server->respond("POST", "/api/admin/site-locations", 201, R"({"slug":"hall-2"})");

    const auto client =
        await(m_api->createClient(ClientCreate{"Café", "a@b.fr", "1 rue", "0102", 45.5, 4.25}));
    QVERIFY(client.ok());
    // The phone number and longitude can only come from the request, since the answer lacks them.
    // Fields neither side supplied, such as the deletion time, stay empty.
    QCOMPARE(client.value->customerId, QStringLiteral("C-0042"));
    QCOMPARE(client.value->phoneNumber, std::optional<QString>("0102"));
    QCOMPARE(client.value->longitude, std::optional(4.25));
    QVERIFY(!client.value->deletedAt);

    const auto machine = await(m_api->createMachine(MachineCreate{"TMP:1", "C1", "t1", "hall"}));
    QVERIFY(machine.ok());
    QCOMPARE(machine.value->serialNumber, QStringLiteral("SN-9"));
    QCOMPARE(machine.value->machineTypeId, std::optional<QString>("t1"));
    // The type id comes from the request. The type name is not part of a creation, so it stays
    // empty.
    QVERIFY(!machine.value->machineTypeName);

    const auto signatory = await(m_api->createSignatory(SignatoryCreate{"C1", "Léa Roux"}));
    QCOMPARE(signatory.value->slug, QStringLiteral("lea-roux"));
    // The customer id of the signatory likewise comes from the payload, not from the answer.
    QCOMPARE(signatory.value->customerId, QStringLiteral("C1"));

    const auto location =
        await(m_api->createSiteLocation(SiteLocationCreate{"Hall", std::nullopt}));
    QCOMPARE(location.value->slug, QStringLiteral("hall-2"));
    QVERIFY(!location.value->customerId);
}

void TestApiService::visitsQuery() {
    start();
    m_server->respond("GET", "/api/visits", 200, R"({"visits":[],"total":0})");
    m_server->respond("GET", "/api/admin/bin", 200, "[]");
    VisitsFilter filter;
    // An empty customer id is dropped from the query. The remaining items follow a fixed order:
    // from_date, technician, limit, offset.
    filter.customerId = "";
    // Plus, space, ampersand and equals must all be percent-encoded, so that queryValue decodes
    // the value back intact.
    filter.technician = "A+B & C=D";
    filter.fromDate = "2026-03-01";
    filter.limit = 20;
    filter.offset = 40;
    QVERIFY(await(m_api->getVisits(filter)).ok());
    // The space in the bin type is sent as %20, not as +.
    QVERIFY(await(m_api->getBinItems("site location")).ok());

    const RecordedRequest visits = m_server->requests().at(0);
    QCOMPARE(visits.query,
             QByteArray("from_date=2026-03-01&technician=A%2BB%20%26%20C%3DD&limit=20&offset=40"));
    QCOMPARE(visits.queryValue("technician"), std::optional<QString>("A+B & C=D"));
    QCOMPARE(m_server->requests().at(1).query, QByteArray("type=site%20location"));
}

void TestApiService::debugLines() {
    start();
    // Four types and four machines show where the debug output stops: only the first three entries
    // of each are logged, while the totals count all four.
    m_server->respond("GET", "/api/enums/export", 200, R"({"machine_types":[
        {"machine_type_id":"t1","name":"Espresso"},{"machine_type_id":"t2","name":"Filtre"},
        {"machine_type_id":"t3","name":"Grain"},{"machine_type_id":"t4","name":"Capsule"}]})");
    m_server->respond("GET", "/api/machines/export", 200, R"({"machines":[
        {"serial_number":"SN1","machine_type_id":"t1","machine_type_name":"Espresso"},
        {"serial_number":"SN2"},
        {"serial_number":"SN3","machine_type_id":"t2","machine_type_name":""},
        {"serial_number":"SN4","machine_type_name":"Grain"}]})");
    LogCapture log;
    QVERIFY(await(m_api->getEnums()).ok());
    QVERIFY(await(m_api->getMachines()).ok());
    // Raw lines print each machine's JSON with its keys in sorted order. The type-name count takes
    // non-empty names only, so the first and fourth machines give 2/4, while an empty name is
    // printed empty and a missing one as null.
    const QStringList expected = {
        "🔍 [API-DEBUG] MachineType[0]: id=t1, name=Espresso",
        "🔍 [API-DEBUG] MachineType[1]: id=t2, name=Filtre",
        "🔍 [API-DEBUG] MachineType[2]: id=t3, name=Grain",
        "🔍 [API-DEBUG] Total machine types: 4",
        R"(🔍 [API-DEBUG] Raw machine[0]: {"machine_type_id":"t1","machine_type_name":"Espresso","serial_number":"SN1"})",
        R"(🔍 [API-DEBUG] Raw machine[1]: {"serial_number":"SN2"})",
        R"(🔍 [API-DEBUG] Raw machine[2]: {"machine_type_id":"t2","machine_type_name":"","serial_number":"SN3"})",
        "🔍 [API-DEBUG] Parsed machine[0]: sn=SN1, typeId=t1, typeName=Espresso",
        "🔍 [API-DEBUG] Parsed machine[1]: sn=SN2, typeId=null, typeName=null",
        "🔍 [API-DEBUG] Parsed machine[2]: sn=SN3, typeId=t2, typeName=",
        "🔍 [API-DEBUG] Machines with typeName: 2/4",
    };
    // The whole log is compared, so any extra line written during these two calls fails the test.
    QCOMPARE(log.lines(), expected);
}

void TestApiService::keyNeverLogged() {
    const QString secret = QStringLiteral("sk-live-5e8d1b");
    LogCapture log;
    start(secret);
    m_server->respond("GET", "/api/machines/export", 200,
                      R"({"machines":[{"serial_number":"SN1"}]})");
    m_server->respond("GET", "/api/enums/export", 200, "{}");
    QVERIFY(await(m_api->getMachines()).ok());
    QVERIFY(await(m_api->getEnums()).ok());
    // The unscripted route answers 404, so the logging of the error path is searched for the key
    // as well.
    QVERIFY(!await(m_api->getClients()).ok()); // unscripted: 404
    // A non-empty log is required, otherwise the absence of the key would prove nothing.
    QVERIFY(!log.lines().isEmpty());
    QVERIFY(!log.lines().join(u'\n').contains(secret));
}

void TestApiService::timeoutIsATransportFailure() {
    // A 200 ms timeout is set from the environment. The held route reads the request and never
    // answers, so the call can only end by timing out.
    start(std::nullopt, QStringLiteral("API_TIMEOUT_MS=200"));
    QCOMPARE(m_api->timeoutMs(), 200);
    m_server->hold("GET", "/api/machines/export");
    const auto outcome = await(m_api->getMachines());
    QVERIFY(!outcome.ok());
    QVERIFY2(outcome.error->startsWith("SocketException: Connection timed out"),
             qPrintable(*outcome.error));
    // The timeout is classified as a connection error, and the detected type is the server being
    // unavailable.
    QVERIFY(isConnectionError(outcome.exception));
    QCOMPARE(_detectErrorType(outcome.exception), ConnectionErrorType::serverUnavailable);
}

void TestApiService::badTimeoutIsNamed_data() {
    QTest::addColumn<QString>("env");
    QTest::addColumn<QString>("message");
    // Both a non-number and zero are rejected, and the message quotes the raw value.
    QTest::newRow("timeout not a number")
        << "API_TIMEOUT_MS=soon"
        << "API_TIMEOUT_MS must be a positive number of milliseconds, not \"soon\"";
    QTest::newRow("timeout zero")
        << "API_TIMEOUT_MS=0"
        << "API_TIMEOUT_MS must be a positive number of milliseconds, not \"0\"";
}

void TestApiService::badTimeoutIsNamed() {
    QFETCH(QString, env);
    QFETCH(QString, message);
    // The service is built here rather than through start(), because init is expected to fail and
    // start() would fail the test on that.
    ApiService api(*m_platform->preferences, *m_platform->secureStore);
    const auto outcome = await(api.init(EnvFile::fromText(env)));
    QCOMPARE(outcome.error, std::optional(message));
}

QTEST_GUILESS_MAIN(TestApiService)
#include "tst_api_service.moc"
