// The data API of a real corvane-server, starting from an empty database: every
// administrative operation with its status and record format, identifiers, serials, the
// client cascade and the bin.

#include "http_client.h"
#include "record_shapes.h"
#include "server_process.h"

#include <QDateTime>
#include <QTest>

namespace {

// Inserts the pairs in order into a fresh QJsonObject. QJsonObject::insert replaces an existing
// key, so a repeated key keeps its last value. An explicit QJsonValue() is stored as JSON null,
// which is how clientCreateAndUpdateFields sends a null address.
QJsonObject object(std::initializer_list<QPair<QString, QJsonValue>> fields) {
    QJsonObject result;
    for (const auto& [key, value] : fields) {
        result.insert(key, value);
    }
    return result;
}

// The first element of `array` whose `key` equals `value`.
QJsonObject find(const QJsonArray& array, const QString& key, const QString& value) {
    // Linear scan in array order. A non-object element converts to an empty object, and its
    // missing key reads as an empty string. When nothing matches, the result is an empty object,
    // and the tests use isEmpty() on it to mean "not listed".
    for (const QJsonValue& element : array) {
        if (element.toObject().value(key).toString() == value) {
            return element.toObject();
        }
    }
    return {};
}

} // namespace

// All test functions share one server and one database, and QTest runs them in declaration order.
// Records created by one test stay visible to the next. That is why each test uses names no other
// test uses, and why expected identifiers such as "le-fournil" or "AB/12 X:2" hold only if no
// earlier test took them.
class TestServerData : public QObject {
    Q_OBJECT

private:
    // Built with the object, so the same process serves every test function. Per the harness,
    // these arguments follow the port options, and because they hold no --db the server gets --db
    // :memory:. Each run therefore starts from an empty database.
    ServerProcess m_server{{QStringLiteral("--auto-approve"), QStringLiteral("0")}};
    // Shared HTTP client. The four wrappers below and the tests that call send() directly all go
    // through it.
    HttpClient m_http;
    // Filled once in initTestCase and attached to every request sent through the wrappers.
    QString m_key;

    // The wrappers resolve `path` against the data API base and attach m_key. The path must
    // already be percent-encoded, because dataUrl appends it unchanged.
    HttpReply get(const QString& path) { return m_http.get(m_server.dataUrl(path), m_key); }
    HttpReply post(const QString& path, const QJsonObject& body) {
        return m_http.post(m_server.dataUrl(path), body, m_key);
    }
    HttpReply put(const QString& path, const QJsonObject& body) {
        return m_http.put(m_server.dataUrl(path), body, m_key);
    }
    HttpReply remove(const QString& path) { return m_http.remove(m_server.dataUrl(path), m_key); }

    // Returns only the customer_id the server derived. The status is not checked, so a failed
    // create yields an empty string, which the calling test's comparison then exposes.
    QString createClient(const QString& name) {
        const HttpReply reply = post(QStringLiteral("/admin/clients"), {{"name", name}});
        return reply.object().value(QStringLiteral("customer_id")).toString();
    }
    // The server derives and returns the type's id from `name`, for example "Purgeable" becomes
    // the id later used in purge calls. A failed create yields an empty string.
    QString createType(const QString& name) {
        const HttpReply reply = post(QStringLiteral("/admin/machine-types"), {{"type", name}});
        return reply.object().value(QStringLiteral("machine_type_id")).toString();
    }
    // Omits customer_id entirely when the owner is empty. temporarySerials relies on this for its
    // common locations, whose serials carry "generic" instead of a client id.
    QString createLocation(const QString& name, const QString& customerId) {
        QJsonObject body{{"name", name}};
        if (!customerId.isEmpty()) {
            body.insert(QStringLiteral("customer_id"), customerId);
        }
        return post(QStringLiteral("/admin/site-locations"), body)
            .object()
            .value(QStringLiteral("slug"))
            .toString();
    }
    // Returns the serial the server actually stored, which can differ from the one sent: it may be
    // trimmed, given a ":N" suffix, or generated when absent.
    QString createMachine(const QJsonObject& body) {
        const HttpReply reply = post(QStringLiteral("/admin/machines"), body);
        return reply.object().value(QStringLiteral("serial_number")).toString();
    }
    // Reads the array stored under `key` in an export object, for example "clients" in
    // /clients/export. A missing key gives an empty array.
    QJsonArray exported(const QString& path, const QString& key) {
        return get(path).object().value(key).toArray();
    }
    // `type` is appended to the query without encoding. Callers pass plain words such as "clients"
    // or "machine_types".
    QJsonArray binItems(const QString& type) {
        return get(QStringLiteral("/admin/bin?type=") + type).array();
    }

private slots:
    // A failed QVERIFY in initTestCase skips every other test function, so a server that does not
    // start or a missing key stops the whole run here.
    void initTestCase() {
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
        // Claimed after start() because the server answers only once it listens. An empty key is
        // rejected here, since later tests would otherwise fail with 401 instead of their real
        // cause.
        m_key = claimApiKey(m_http, m_server);
        QVERIFY(!m_key.isEmpty());
    }

    // Each route is paired with the method it serves. The identifiers in the paths (acme, SN-1,
    // TECH-01, V1) need not exist, because the key check must answer 401 before any lookup. Colons
    // in signatory and location slugs are sent as %3A.
    void everyOperationNeedsAValidKey_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        const QList<QPair<QByteArray, QString>> operations = {
            {"GET", "/clients/export"},
            {"POST", "/admin/clients"},
            {"PUT", "/admin/clients/acme"},
            {"DELETE", "/admin/clients/acme"},
            {"GET", "/signatories/export"},
            {"POST", "/admin/signatories"},
            {"PUT", "/admin/signatories/acme%3Ajo"},
            {"DELETE", "/admin/signatories/acme%3Ajo"},
            {"GET", "/enums/export"},
            {"POST", "/admin/site-locations"},
            {"PUT", "/admin/site-locations/site%3Ahall"},
            {"DELETE", "/admin/site-locations/site%3Ahall"},
            {"GET", "/machines/export"},
            {"POST", "/admin/machines"},
            {"PUT", "/admin/machines/SN-1"},
            {"DELETE", "/admin/machines/SN-1"},
            {"GET", "/visits?limit=20&offset=0"},
            {"GET", "/visits/V1/report"},
            {"GET", "/admin/company"},
            {"PUT", "/admin/company"},
            {"GET", "/admin/employee-report-settings"},
            {"PUT", "/admin/employee-report-settings/TECH-01"},
            {"GET", "/admin/technicians"},
            {"POST", "/admin/machine-types"},
            {"PUT", "/admin/machine-types/Espresso"},
            {"DELETE", "/admin/machine-types/Espresso"},
            {"GET", "/admin/sync-status"},
            {"GET", "/admin/bin?type=clients"},
            {"POST", "/admin/bin/purge"},
            {"POST", "/admin/bin/restore"},
            {"POST", "/devices/TECH-01/sync"},
        };
        // The row name is "METHOD path", so a failure names the exact route.
        for (const auto& [method, path] : operations) {
            QTest::addRow("%s %s", method.constData(), qPrintable(path)) << method << path;
        }
    }

    // Tried with two keys: an empty one and a well-formed-looking but unknown one. Both must give
    // 401 with a non-empty error message.
    void everyOperationNeedsAValidKey() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        for (const QString& key : {QString(), QStringLiteral("cvk_not-a-key")}) {
            // A "{}" body is sent even with GET and DELETE. The 401 must therefore not depend on
            // whether a body is expected.
            const HttpReply reply = m_http.send(method, m_server.dataUrl(path), "{}", key);
            QCOMPARE(reply.status, 401);
            QVERIFY(!reply.error().isEmpty());
        }
    }

    // Every write route is tried with syntactically broken JSON and with a top-level array. The
    // error must name "JSON" or "object" respectively. The extra rows check that the error names
    // the one field at fault.
    void badBodiesAre400_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("mentioned");

        const QList<QPair<QByteArray, QString>> writes = {
            {"POST", "/admin/clients"},        {"PUT", "/admin/clients/x"},
            {"POST", "/admin/signatories"},    {"PUT", "/admin/signatories/x"},
            {"POST", "/admin/site-locations"}, {"PUT", "/admin/site-locations/x"},
            {"POST", "/admin/machines"},       {"PUT", "/admin/machines/x"},
            {"PUT", "/admin/company"},         {"PUT", "/admin/employee-report-settings/x"},
            {"POST", "/admin/machine-types"},  {"PUT", "/admin/machine-types/x"},
            {"POST", "/admin/bin/purge"},      {"POST", "/admin/bin/restore"},
        };
        // 14 routes times 2 bodies gives 28 rows, plus the 13 specific rows below, for 41 rows in
        // all.
        for (const auto& [method, path] : writes) {
            QTest::addRow("malformed %s %s", method.constData(), qPrintable(path))
                << method << path << QByteArray("{\"name\": ") << QStringLiteral("JSON");
            QTest::addRow("array %s %s", method.constData(), qPrintable(path))
                << method << path << QByteArray("[1]") << QStringLiteral("object");
        }
        QTest::newRow("client without name")
            << QByteArray("POST") << QStringLiteral("/admin/clients")
            << QByteArray(R"({"email": "a@b.c"})") << QStringLiteral("name");
        // A name of spaces only counts as missing, so names are trimmed before the emptiness
        // check.
        QTest::newRow("client with blank name")
            << QByteArray("POST") << QStringLiteral("/admin/clients")
            << QByteArray(R"({"name": "   "})") << QStringLiteral("name");
        // A coordinate written as text, even a number with a decimal comma, is refused.
        // Coordinates must be JSON numbers.
        QTest::newRow("latitude as text")
            << QByteArray("POST") << QStringLiteral("/admin/clients")
            << QByteArray(R"({"name": "Geo", "latitude": "48,85"})") << QStringLiteral("latitude");
        QTest::newRow("signatory without client")
            << QByteArray("POST") << QStringLiteral("/admin/signatories")
            << QByteArray(R"({"name": "Jo"})") << QStringLiteral("customer_id");
        QTest::newRow("machine without client")
            << QByteArray("POST") << QStringLiteral("/admin/machines")
            << QByteArray(R"({"serial_number": "SN-9"})") << QStringLiteral("customer_id");
        // An unknown client named in the body is a bad request (400), not 404. 404 is kept for
        // unknown identifiers in the path, as the next data function shows.
        QTest::newRow("machine of an unknown client")
            << QByteArray("POST") << QStringLiteral("/admin/machines")
            << QByteArray(R"({"customer_id": "nobody"})") << QStringLiteral("customer_id");
        QTest::newRow("machine type without name")
            << QByteArray("POST") << QStringLiteral("/admin/machine-types") << QByteArray("{}")
            << QStringLiteral("type");
        QTest::newRow("company without email")
            << QByteArray("PUT") << QStringLiteral("/admin/company")
            << QByteArray(R"({"name": "Co"})") << QStringLiteral("email");
        // The logo is Base64 text. "not base64!" contains a space and "!", so decoding it must
        // fail with an error naming "logo".
        QTest::newRow("logo that is not Base64")
            << QByteArray("PUT") << QStringLiteral("/admin/company")
            << QByteArray(R"({"name": "Co", "email": "a@b.c", "logo": "not base64!"})")
            << QStringLiteral("logo");
        // "visits" is not one of the bin's types, which are clients, site_locations, machines,
        // machine_types and so on as used further down. The error must name "type".
        QTest::newRow("bin type unknown")
            << QByteArray("POST") << QStringLiteral("/admin/bin/restore")
            << QByteArray(R"({"type": "visits", "id": "x"})") << QStringLiteral("type");
        // The last three rows are GETs with no body. Their faults are in the query string: a
        // non-ISO date, a negative offset, and a missing bin type.
        QTest::newRow("visits with a bad date")
            << QByteArray("GET") << QStringLiteral("/visits?from_date=15/03/2024") << QByteArray()
            << QStringLiteral("from_date");
        QTest::newRow("visits with a negative offset")
            << QByteArray("GET") << QStringLiteral("/visits?offset=-20") << QByteArray()
            << QStringLiteral("offset");
        QTest::newRow("bin without type") << QByteArray("GET") << QStringLiteral("/admin/bin")
                                          << QByteArray() << QStringLiteral("type");
    }

    // The error only has to contain the field name, so the wording can change freely. QVERIFY2
    // prints the actual error when the check fails.
    void badBodiesAre400() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, mentioned);
        const HttpReply reply = m_http.send(method, m_server.dataUrl(path), body, m_key);
        QCOMPARE(reply.status, 400);
        QVERIFY2(reply.error().contains(mentioned), qPrintable(reply.error()));
    }

    // Each row names something absent from the fresh database. The final row checks that an
    // unknown route is also 404.
    void unknownIdentifiersAre404_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("update client")
            << QByteArray("PUT") << QStringLiteral("/admin/clients/nobody")
            << QByteArray(R"({"name": "N"})");
        QTest::newRow("delete client")
            << QByteArray("DELETE") << QStringLiteral("/admin/clients/nobody") << QByteArray();
        QTest::newRow("rename signatory")
            << QByteArray("PUT") << QStringLiteral("/admin/signatories/no%3Aone")
            << QByteArray(R"({"name": "N"})");
        QTest::newRow("delete location")
            << QByteArray("DELETE") << QStringLiteral("/admin/site-locations/site%3Anowhere")
            << QByteArray();
        // The serial "NO/SUCH SN" travels with "/" and space encoded, so it reaches the server as
        // one identifier and the lookup, not the routing, answers 404.
        QTest::newRow("update machine")
            << QByteArray("PUT") << QStringLiteral("/admin/machines/NO%2FSUCH%20SN")
            << QByteArray(R"({"site_location": ""})");
        QTest::newRow("delete machine type")
            << QByteArray("DELETE") << QStringLiteral("/admin/machine-types/No%20such")
            << QByteArray();
        QTest::newRow("report of an unknown visit")
            << QByteArray("GET") << QStringLiteral("/visits/V-none/report") << QByteArray();
        QTest::newRow("settings of an unknown technician")
            << QByteArray("PUT") << QStringLiteral("/admin/employee-report-settings/TECH-99")
            << QByteArray(R"({"send_report_to_client": true})");
        // Restoring an identifier that is not in the bin gives 404, while an unknown bin type in
        // the same body gives 400 (see "bin type unknown").
        QTest::newRow("restore what is not in the bin")
            << QByteArray("POST") << QStringLiteral("/admin/bin/restore")
            << QByteArray(R"({"type": "clients", "id": "nobody"})");
        QTest::newRow("no such endpoint")
            << QByteArray("GET") << QStringLiteral("/clients/everything") << QByteArray();
    }

    // Besides the status, a 404 must still carry an error text.
    void unknownIdentifiersAre404() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        const HttpReply reply = m_http.send(method, m_server.dataUrl(path), body, m_key);
        QCOMPARE(reply.status, 404);
        QVERIFY(!reply.error().isEmpty());
    }

    // The route exists but has no PATCH handler. A known route with the wrong method must answer
    // 405, not 404.
    void wrongMethodIs405() {
        QCOMPARE(
            m_http.send("PATCH", m_server.dataUrl(QStringLiteral("/admin/clients/x")), "{}", m_key)
                .status,
            405);
    }

    // The identifier a name leads to is the one the client form derives from it.
    void customerIdFromName_data() {
        // The rows trace the derivation. The name is trimmed and lower-cased. Non-ASCII letters
        // are dropped, so "Café" becomes "caf". Punctuation such as "'", "." and "_" is dropped,
        // so "Bar_Tabac" becomes "bartabac". A run of spaces and hyphens becomes one hyphen, so "a
        // - b" becomes "a-b".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("customerId");
        QTest::newRow("accents dropped") << "Café de la Gare"
                                         << "caf-de-la-gare";
        QTest::newRow("double space and dot") << "ACME  Corp."
                                              << "acme-corp";
        QTest::newRow("apostrophe and capital accent") << "L'Épicerie du Coin"
                                                       << "lpicerie-du-coin";
        QTest::newRow("underscore") << "Bar_Tabac"
                                    << "bartabac";
        QTest::newRow("spaced hyphen") << "a - b"
                                       << "a-b";
        QTest::newRow("surrounding spaces") << "  Zinc  "
                                            << "zinc";
    }

    // The ids created here stay in the shared database, so later tests must avoid these names or
    // they would get a numbered id.
    void customerIdFromName() {
        QFETCH(QString, name);
        QFETCH(QString, customerId);
        const HttpReply reply = post(QStringLiteral("/admin/clients"), {{"name", name}});
        QCOMPARE(reply.status, 201);
        QCOMPARE(reply.object().value(QStringLiteral("customer_id")).toString(), customerId);
        QCOMPARE(shapeProblem(reply.object(), shapes::client), QString());
    }

    // "Le Fournil" yields le-fournil. "Le   Fournil" derives the same base, which is taken, so it
    // gets "-2", and numbering starts at 2. Sending -2 to the bin does not free it, so the third
    // name gets "-3". "!!!" leaves nothing after derivation and falls back to "client".
    void takenIdentifiersGetANumber() {
        QCOMPARE(createClient(QStringLiteral("Le Fournil")), QStringLiteral("le-fournil"));
        QCOMPARE(createClient(QStringLiteral("Le   Fournil")), QStringLiteral("le-fournil-2"));
        // An identifier in the bin stays taken.
        QCOMPARE(remove(QStringLiteral("/admin/clients/le-fournil-2")).status, 204);
        QCOMPARE(createClient(QStringLiteral("le fournil")), QStringLiteral("le-fournil-3"));
        QCOMPARE(createClient(QStringLiteral("!!!")), QStringLiteral("client"));
    }

    // Latitude is sent as the integer 45 and must come back as 45.0, so whole numbers are accepted
    // as coordinates. address was not sent, so the created record has no such key.
    void clientCreateAndUpdateFields() {
        const HttpReply created =
            post(QStringLiteral("/admin/clients"), object({{"name", "Hôtel Bellevue"},
                                                           {"email", "info@bellevue.fr"},
                                                           {"latitude", 45},
                                                           {"longitude", 4.85},
                                                           {"phone_number", "04 78 00 00 00"}}));
        QCOMPARE(created.status, 201);
        const QString id = created.object().value(QStringLiteral("customer_id")).toString();
        QCOMPARE(created.object().value(QStringLiteral("latitude")).toDouble(), 45.0);
        QVERIFY(!created.object().contains(QStringLiteral("address")));

        // Present keys replace (null and "" included); absent coordinates are kept.
        const HttpReply updated = put(QStringLiteral("/admin/clients/") + id,
                                      object({{"name", "Hôtel Bellevue & Spa"},
                                              {"email", ""},
                                              {"address", QJsonValue()},
                                              {"phone_number", "04 78 11 11 11"}}));
        QCOMPARE(updated.status, 200);
        // The stored record is read back from the export instead of trusting the PUT reply. The
        // checks distinguish three cases: "" keeps the key with an empty value, null removes the
        // key, and a key absent from the body leaves the stored value unchanged.
        const QJsonObject stored =
            find(exported(QStringLiteral("/clients/export"), QStringLiteral("clients")),
                 QStringLiteral("customer_id"), id);
        QCOMPARE(stored.value(QStringLiteral("customer_id")).toString(), id);
        QCOMPARE(stored.value(QStringLiteral("name")).toString(),
                 QStringLiteral("Hôtel Bellevue & Spa"));
        QCOMPARE(stored.value(QStringLiteral("email")).toString(), QString());
        QVERIFY(stored.contains(QStringLiteral("email")));
        QVERIFY(!stored.contains(QStringLiteral("address")));
        QCOMPARE(stored.value(QStringLiteral("phone_number")).toString(),
                 QStringLiteral("04 78 11 11 11"));
        QCOMPARE(stored.value(QStringLiteral("latitude")).toDouble(), 45.0);
        QCOMPARE(stored.value(QStringLiteral("longitude")).toDouble(), 4.85);
    }

    // Slug rules traced: a location of client brasserie-du-nord named "  Salle de réunion "
    // becomes "site:" + client id + ":" + derived name. "réunion" loses "é" and becomes "runion".
    // The displayed name is stored trimmed.
    void slugsOfLocationsAndSignatories() {
        const QString owner = createClient(QStringLiteral("Brasserie du Nord"));
        QCOMPARE(owner, QStringLiteral("brasserie-du-nord"));

        const HttpReply own = post(QStringLiteral("/admin/site-locations"),
                                   {{"name", "  Salle de réunion "}, {"customer_id", owner}});
        QCOMPARE(own.status, 201);
        QCOMPARE(own.object().value(QStringLiteral("slug")).toString(),
                 QStringLiteral("site:brasserie-du-nord:salle-de-runion"));
        QCOMPARE(own.object().value(QStringLiteral("name")).toString(),
                 QStringLiteral("Salle de réunion"));
        QCOMPARE(shapeProblem(own.object(), shapes::siteLocation), QString());
        // Same owner and same name gives the "-2" suffix, exactly as with client ids.
        QCOMPARE(createLocation(QStringLiteral("Salle de réunion"), owner),
                 QStringLiteral("site:brasserie-du-nord:salle-de-runion-2"));
        // An empty customer id makes a common location.
        const HttpReply common = post(QStringLiteral("/admin/site-locations"),
                                      {{"name", "Dépôt Central"}, {"customer_id", ""}});
        // Without an owner the client segment is left out, giving "site:" + the derived name,
        // where "Dépôt" becomes "dpt". The reply carries no customer_id.
        QCOMPARE(common.object().value(QStringLiteral("slug")).toString(),
                 QStringLiteral("site:dpt-central"));
        QVERIFY(!common.object().contains(QStringLiteral("customer_id")));

        // A signatory slug is client id + ":" + derived name, with no "site:" prefix. "Élise
        // Morel" becomes "lise-morel".
        const HttpReply signatory = post(QStringLiteral("/admin/signatories"),
                                         {{"customer_id", owner}, {"name", "Élise Morel"}});
        QCOMPARE(signatory.status, 201);
        QCOMPARE(signatory.object().value(QStringLiteral("slug")).toString(),
                 QStringLiteral("brasserie-du-nord:lise-morel"));
        QCOMPARE(shapeProblem(signatory.object(), shapes::signatory), QString());

        // Slugs travel percent-encoded in paths; ":" stays inside the identifier.
        const QString slug = QStringLiteral("site:brasserie-du-nord:salle-de-runion");
        QCOMPARE(put(QStringLiteral("/admin/site-locations/") + segment(slug), {{"name", "Salon"}})
                     .status,
                 200);
        QCOMPARE(
            put(QStringLiteral("/admin/signatories/") + segment("brasserie-du-nord:lise-morel"),
                {{"name", "Élise Morel-Petit"}})
                .status,
            200);
        // Deleting twice gives 204 then 404. Once in the bin, the location counts as absent for
        // further deletes.
        QCOMPARE(remove(QStringLiteral("/admin/site-locations/") + segment(slug)).status, 204);
        QCOMPARE(remove(QStringLiteral("/admin/site-locations/") + segment(slug)).status, 404);

        // The enums export still lists the deleted location, with the name it had when deleted and
        // a deleted_at mark. Deletion keeps the row.
        const QJsonObject enums = get(QStringLiteral("/enums/export")).object();
        const QJsonObject renamed = find(enums.value(QStringLiteral("site_locations")).toArray(),
                                         QStringLiteral("slug"), slug);
        QCOMPARE(renamed.value(QStringLiteral("name")).toString(), QStringLiteral("Salon"));
        QVERIFY(renamed.contains(QStringLiteral("deleted_at")));
        // The signatory rename above must be visible in its export row.
        const QJsonObject signatoryRow =
            find(exported(QStringLiteral("/signatories/export"), QStringLiteral("signatories")),
                 QStringLiteral("slug"), QStringLiteral("brasserie-du-nord:lise-morel"));
        QCOMPARE(signatoryRow.value(QStringLiteral("name")).toString(),
                 QStringLiteral("Élise Morel-Petit"));
    }

    // A machine type id is "mt-" + the derived name, so "Grinder A/B: 2" drops "/" and ":" and
    // becomes "mt-grinder-ab-2". An exact repeat of the name gives 409.
    void machineTypesByName() {
        const HttpReply created =
            post(QStringLiteral("/admin/machine-types"), {{"type", "Grinder A/B: 2"}});
        QCOMPARE(created.status, 201);
        QCOMPARE(created.object().value(QStringLiteral("machine_type_id")).toString(),
                 QStringLiteral("mt-grinder-ab-2"));
        QCOMPARE(post(QStringLiteral("/admin/machine-types"), {{"type", "Grinder A/B: 2"}}).status,
                 409);
        // Names compare exactly: another case is another type.
        QCOMPARE(post(QStringLiteral("/admin/machine-types"), {{"type", "grinder a/b: 2"}}).status,
                 201);

        const QString owner = createClient(QStringLiteral("Types Test"));
        // The machine refers to the type by id, so renaming the type below must not break the
        // link.
        const QString serial = createMachine({{"customer_id", owner},
                                              {"machine_type_id", "mt-grinder-ab-2"},
                                              {"serial_number", "GR-1"}});
        // The name with a space, "/" and ":" is one path segment.
        QCOMPARE(put(QStringLiteral("/admin/machine-types/") + segment("Grinder A/B: 2"),
                     {{"type", "Grinder Pro"}})
                     .status,
                 200);
        // Renaming to a name another live type already has is refused with 409, just like creating
        // it.
        QCOMPARE(put(QStringLiteral("/admin/machine-types/") + segment("Grinder Pro"),
                     {{"type", "grinder a/b: 2"}})
                     .status,
                 409);
        // After the rename the machine's export shows the new type name, which is looked up from
        // the type, not copied at creation.
        const QJsonObject machine =
            find(exported(QStringLiteral("/machines/export"), QStringLiteral("machines")),
                 QStringLiteral("serial_number"), serial);
        QCOMPARE(machine.value(QStringLiteral("machine_type_name")).toString(),
                 QStringLiteral("Grinder Pro"));

        // Types are deleted by name in the path, not by id.
        QCOMPARE(remove(QStringLiteral("/admin/machine-types/") + segment("Grinder Pro")).status,
                 204);
        // A deleted type's name may be used again; its id does not come back.
        const HttpReply again =
            post(QStringLiteral("/admin/machine-types"), {{"type", "Grinder Pro"}});
        QCOMPARE(again.status, 201);
        QCOMPARE(again.object().value(QStringLiteral("machine_type_id")).toString(),
                 QStringLiteral("mt-grinder-pro"));
        // "Grinder  PRO" differs from "Grinder Pro" as a name, so it is allowed. Its derived id
        // collides with mt-grinder-pro, so it gets "-2".
        QCOMPARE(createType(QStringLiteral("Grinder  PRO")), QStringLiteral("mt-grinder-pro-2"));
        // Each type the enums export lists must match the machine type record format.
        for (const QJsonValue& type : get(QStringLiteral("/enums/export"))
                                          .object()
                                          .value(QStringLiteral("machine_types"))
                                          .toArray()) {
            QCOMPARE(shapeProblem(type.toObject(), shapes::machineType), QString());
        }
    }

    // A machine created without a serial gets the temporary serial the application's
    // generator builds from the same type and location.
    void temporarySerials_data() {
        // The rows trace the format "uid:" + type id + ":" + owner + ":" + location. With no type
        // the type id is mt-default. The owner is the client id for a client's own location, and
        // "generic" for a common location or none. With no location the last part is "default".
        // For example, "Espresso Pro 2.0" gives mt-espresso-pro-20, owner UID Client gives
        // uid-client, and "Bar" gives bar.
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("locationName");
        QTest::addColumn<bool>("ownLocation");
        QTest::addColumn<QString>("serial");
        QTest::newRow("nothing chosen") << ""
                                        << "" << false << "uid:mt-default:generic:default";
        QTest::newRow("common location") << "Espresso"
                                         << "Hall A" << false << "uid:mt-espresso:generic:hall-a";
        QTest::newRow("client location")
            << "Espresso Pro 2.0"
            << "Bar" << true << "uid:mt-espresso-pro-20:uid-client:bar";
        // The fourth row reuses the type and location the third created, so the same serial is
        // generated again and receives the ":2" duplicate suffix.
        QTest::newRow("same again is a duplicate")
            << "Espresso Pro 2.0"
            << "Bar" << true << "uid:mt-espresso-pro-20:uid-client:bar:2";
    }

    // Rows run in order against the same database, so the fourth row's expectation depends on the
    // third.
    void temporarySerials() {
        QFETCH(QString, typeName);
        QFETCH(QString, locationName);
        QFETCH(bool, ownLocation);
        QFETCH(QString, serial);
        // A function-local static is initialised only on the first row, so every row uses the same
        // client. A second createClient would get "uid-client-2" and change the expected serials.
        static const QString owner = createClient(QStringLiteral("UID Client"));
        QJsonObject body{{"customer_id", owner}};
        if (!typeName.isEmpty()) {
            const QJsonArray types = get(QStringLiteral("/enums/export"))
                                         .object()
                                         .value(QStringLiteral("machine_types"))
                                         .toArray();
            // The type is looked up by its exact name first and created only when missing. This
            // reuse is what makes the fourth row produce a duplicate.
            QString typeId = find(types, QStringLiteral("name"), typeName)
                                 .value(QStringLiteral("machine_type_id"))
                                 .toString();
            if (typeId.isEmpty()) {
                typeId = createType(typeName);
            }
            body.insert(QStringLiteral("machine_type_id"), typeId);
        }
        if (!locationName.isEmpty()) {
            const QJsonArray locations = get(QStringLiteral("/enums/export"))
                                             .object()
                                             .value(QStringLiteral("site_locations"))
                                             .toArray();
            // Locations are also looked up by name before creation. An existing location is reused
            // whatever its owner.
            QString slug = find(locations, QStringLiteral("name"), locationName)
                               .value(QStringLiteral("slug"))
                               .toString();
            if (slug.isEmpty()) {
                // A client location gets the shared owner; a common one is created without
                // customer_id.
                slug = createLocation(locationName, ownLocation ? owner : QString());
            }
            body.insert(QStringLiteral("site_location"), slug);
        }
        const HttpReply created = post(QStringLiteral("/admin/machines"), body);
        QCOMPARE(created.status, 201);
        QCOMPARE(created.object().value(QStringLiteral("serial_number")).toString(), serial);
        QCOMPARE(shapeProblem(created.object(), shapes::machine), QString());
    }

    // Serials are trimmed: " AB/12 X " is stored as "AB/12 X". A serial already used, even by
    // another client, gets ":2", then ":3". Unlike client ids, a machine in the bin frees its
    // serial.
    void duplicateSerials() {
        const QString first = createClient(QStringLiteral("Dup One"));
        const QString second = createClient(QStringLiteral("Dup Two"));
        QCOMPARE(createMachine({{"customer_id", first}, {"serial_number", " AB/12 X "}}),
                 QStringLiteral("AB/12 X"));
        QCOMPARE(createMachine({{"customer_id", second}, {"serial_number", "AB/12 X"}}),
                 QStringLiteral("AB/12 X:2"));
        QCOMPARE(createMachine({{"customer_id", second}, {"serial_number", "AB/12 X"}}),
                 QStringLiteral("AB/12 X:3"));
        // A deleted machine no longer holds its serial.
        QCOMPARE(remove(QStringLiteral("/admin/machines/") + segment("AB/12 X:2")).status, 204);
        QCOMPARE(createMachine({{"customer_id", first}, {"serial_number", "AB/12 X"}}),
                 QStringLiteral("AB/12 X:2"));
        // Restoring a machine whose serial was taken meanwhile makes it a duplicate too.
        QCOMPARE(
            post(QStringLiteral("/admin/bin/restore"), {{"type", "machines"}, {"id", "AB/12 X:2"}})
                .status,
            200);
        // The restored machine found its serial "AB/12 X:2" taken by the machine created in the
        // meantime, so it comes back as the next free number, ":4", and is active again.
        const QJsonArray machines =
            exported(QStringLiteral("/machines/export"), QStringLiteral("machines"));
        QVERIFY(!find(machines, QStringLiteral("serial_number"), QStringLiteral("AB/12 X:4"))
                     .contains(QStringLiteral("deleted_at")));
        QVERIFY(!find(machines, QStringLiteral("serial_number"), QStringLiteral("AB/12 X:4"))
                     .isEmpty());
    }

    // The generated serial has the default type, the owner's id and the location's derived name.
    // Changing the serial moves the old one into serial_aliases, and the old path then answers 404
    // for updates.
    void serialChangeKeepsTheOldOneAsAlias() {
        const QString owner = createClient(QStringLiteral("Alias Client"));
        const QString temporary = createMachine(
            {{"customer_id", owner}, {"site_location", createLocation("Alias Hall", owner)}});
        QCOMPARE(temporary, QStringLiteral("uid:mt-default:alias-client:alias-hall"));
        // Taken before the PUT so that the expected 30-day expiry has a lower bound. The window
        // allows 5 seconds of clock difference below and 300 seconds above for a slow request.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        // Sending site_location as "" in the same request clears the location, which later lets
        // the machine be found only by its new serial.
        const HttpReply updated = put(QStringLiteral("/admin/machines/") + segment(temporary),
                                      {{"serial_number", "SN-REAL-7"}, {"site_location", ""}});
        QCOMPARE(updated.status, 200);
        QCOMPARE(
            put(QStringLiteral("/admin/machines/") + segment(temporary), {{"customer_id", owner}})
                .status,
            404);
        const QJsonObject machine =
            find(exported(QStringLiteral("/machines/export"), QStringLiteral("machines")),
                 QStringLiteral("serial_number"), QStringLiteral("SN-REAL-7"));
        QCOMPARE(shapeProblem(machine, shapes::machine), QString());
        // The alias list holds exactly the one previous serial.
        QCOMPARE(machine.value(QStringLiteral("serial_aliases")).toArray(), QJsonArray{temporary});
        const QDateTime expiry = QDateTime::fromString(
            machine.value(QStringLiteral("alias_expires_at")).toString(), Qt::ISODateWithMs);
        QVERIFY(expiry.isValid());
        QVERIFY(expiry >= before.addDays(30).addSecs(-5) &&
                expiry <= before.addDays(30).addSecs(300));
        // References: an unknown one is refused, an empty text clears.
        QCOMPARE(put(QStringLiteral("/admin/machines/SN-REAL-7"), {{"machine_type_id", "mt-nope"}})
                     .status,
                 400);
        // "" for a reference clears it, and the export then drops customer_id. An unknown id, as
        // in the line before, is refused with 400.
        QCOMPARE(put(QStringLiteral("/admin/machines/SN-REAL-7"), {{"customer_id", ""}}).status,
                 200);
        QVERIFY(!find(exported(QStringLiteral("/machines/export"), QStringLiteral("machines")),
                      QStringLiteral("serial_number"), QStringLiteral("SN-REAL-7"))
                     .contains(QStringLiteral("customer_id")));
    }

    // The machine of the other client stands at the owner's location. It checks that the cascade
    // follows ownership, not location.
    void clientDeletionCascadesAndRestores() {
        const QString owner = createClient(QStringLiteral("Cascade Café"));
        const QString other = createClient(QStringLiteral("Bystander"));
        const QString location = createLocation(QStringLiteral("Comptoir"), owner);
        const QString signatory = post(QStringLiteral("/admin/signatories"),
                                       {{"customer_id", owner}, {"name", "Paul Roux"}})
                                      .object()
                                      .value(QStringLiteral("slug"))
                                      .toString();
        const QString ownMachine = createMachine(
            {{"customer_id", owner}, {"serial_number", "CAS-1"}, {"site_location", location}});
        const QString otherMachine = createMachine(
            {{"customer_id", other}, {"serial_number", "CAS-2"}, {"site_location", location}});

        // The second delete gives 404 because a client in the bin counts as absent.
        QCOMPARE(remove(QStringLiteral("/admin/clients/") + owner).status, 204);
        QCOMPARE(remove(QStringLiteral("/admin/clients/") + owner).status, 404);

        // Everything stays in the exports, marked deleted at the same moment as the client.
        const QString deletedAt =
            find(exported(QStringLiteral("/clients/export"), QStringLiteral("clients")),
                 QStringLiteral("customer_id"), owner)
                .value(QStringLiteral("deleted_at"))
                .toString();
        QVERIFY(QDateTime::fromString(deletedAt, Qt::ISODateWithMs).isValid());
        QVERIFY(deletedAt.endsWith(QLatin1Char('Z')));
        const QJsonArray machines =
            exported(QStringLiteral("/machines/export"), QStringLiteral("machines"));
        QCOMPARE(find(machines, QStringLiteral("serial_number"), ownMachine)
                     .value(QStringLiteral("deleted_at"))
                     .toString(),
                 deletedAt);
        // The other client's machine is not cascaded even though its location was.
        QVERIFY(!find(machines, QStringLiteral("serial_number"), otherMachine)
                     .contains(QStringLiteral("deleted_at")));
        QCOMPARE(
            find(exported(QStringLiteral("/signatories/export"), QStringLiteral("signatories")),
                 QStringLiteral("slug"), signatory)
                .value(QStringLiteral("deleted_at"))
                .toString(),
            deletedAt);

        // The bin shows the client with what went with it and what still points to it.
        const QJsonObject item =
            find(binItems(QStringLiteral("clients")), QStringLiteral("id"), owner);
        QCOMPARE(shapeProblem(item, shapes::binItem), QString());
        QCOMPARE(item.value(QStringLiteral("name")).toString(), QStringLiteral("Cascade Café"));
        QCOMPARE(item.value(QStringLiteral("deleted_at")).toString(), deletedAt);
        QVERIFY(item.value(QStringLiteral("all_devices_synced")).toBool()); // no devices yet
        // Two entries, the location and the signatory. The owner's machine, though marked deleted,
        // is not listed among them.
        QJsonArray cascaded = item.value(QStringLiteral("cascaded_items")).toArray();
        QCOMPARE(cascaded.size(), 2);
        for (const QJsonValue& entry : cascaded) {
            QCOMPARE(shapeProblem(entry.toObject(), shapes::binCascadedItem), QString());
        }
        QCOMPARE(find(cascaded, QStringLiteral("type"), QStringLiteral("site_location"))
                     .value(QStringLiteral("id"))
                     .toString(),
                 location);
        QCOMPARE(find(cascaded, QStringLiteral("type"), QStringLiteral("signatory"))
                     .value(QStringLiteral("name"))
                     .toString(),
                 QStringLiteral("Paul Roux"));
        // The location's own bin item names its parent client. It counts the one active machine
        // that still points to it, listed by serial alone.
        const QJsonObject locationItem =
            find(binItems(QStringLiteral("site_locations")), QStringLiteral("id"), location);
        QCOMPARE(locationItem.value(QStringLiteral("parent_name")).toString(),
                 QStringLiteral("Cascade Café"));
        QCOMPARE(locationItem.value(QStringLiteral("active_reference_count")).toInt(), 1);
        const QJsonArray expectedMachines{
            QJsonObject{{QStringLiteral("serial_number"), otherMachine}}};
        QCOMPARE(locationItem.value(QStringLiteral("active_machines")).toArray(), expectedMachines);

        // Restoring the client brings back the records deleted with it, so the machine and the
        // signatory lose deleted_at and the client leaves the bin.
        QCOMPARE(
            post(QStringLiteral("/admin/bin/restore"), {{"type", "clients"}, {"id", owner}}).status,
            200);
        QVERIFY(find(binItems(QStringLiteral("clients")), QStringLiteral("id"), owner).isEmpty());
        QVERIFY(!find(exported(QStringLiteral("/machines/export"), QStringLiteral("machines")),
                      QStringLiteral("serial_number"), ownMachine)
                     .contains(QStringLiteral("deleted_at")));
        QVERIFY(
            !find(exported(QStringLiteral("/signatories/export"), QStringLiteral("signatories")),
                  QStringLiteral("slug"), signatory)
                 .contains(QStringLiteral("deleted_at")));
    }

    // A type still used by a machine can be deleted (204). The bin reports that one active
    // reference.
    void purgeRemovesRowsAndLinks() {
        const QString owner = createClient(QStringLiteral("Purge Bar"));
        const QString type = createType(QStringLiteral("Purgeable"));
        const QString serial = createMachine(
            {{"customer_id", owner}, {"machine_type_id", type}, {"serial_number", "PU-1"}});
        QCOMPARE(remove(QStringLiteral("/admin/machine-types/Purgeable")).status, 204);
        const QJsonObject typeItem =
            find(binItems(QStringLiteral("machine_types")), QStringLiteral("id"), type);
        QCOMPARE(typeItem.value(QStringLiteral("active_reference_count")).toInt(), 1);

        // Purge deletes the row for good. The type vanishes from the enums export, the machine
        // loses machine_type_id instead of pointing to nothing, and a second purge finds nothing
        // (404).
        QCOMPARE(post(QStringLiteral("/admin/bin/purge"), {{"type", "machine_types"}, {"id", type}})
                     .status,
                 200);
        QVERIFY(find(get(QStringLiteral("/enums/export")).object().value("machine_types").toArray(),
                     QStringLiteral("machine_type_id"), type)
                    .isEmpty());
        QVERIFY(!find(exported(QStringLiteral("/machines/export"), QStringLiteral("machines")),
                      QStringLiteral("serial_number"), serial)
                     .contains(QStringLiteral("machine_type_id")));
        QCOMPARE(post(QStringLiteral("/admin/bin/purge"), {{"type", "machine_types"}, {"id", type}})
                     .status,
                 404);

        // Purging a client removes its export row and also the row of its machine, which the
        // deletion had cascaded to.
        QCOMPARE(remove(QStringLiteral("/admin/clients/") + owner).status, 204);
        QCOMPARE(
            post(QStringLiteral("/admin/bin/purge"), {{"type", "clients"}, {"id", owner}}).status,
            200);
        QVERIFY(find(exported(QStringLiteral("/clients/export"), QStringLiteral("clients")),
                     QStringLiteral("customer_id"), owner)
                    .isEmpty());
        QVERIFY(find(exported(QStringLiteral("/machines/export"), QStringLiteral("machines")),
                     QStringLiteral("serial_number"), serial)
                    .isEmpty());
    }

    void companySettingsKeepOrRemoveTheLogo() {
        // Any bytes will do, since the server only has to decode the Base64 and return the same
        // text.
        const QString logo = QString::fromLatin1(QByteArray("\x89PNG fake image").toBase64());
        QCOMPARE(put(QStringLiteral("/admin/company"),
                     {{"name", "Cafés Test"}, {"email", "hello@test.fr"}, {"logo", logo}})
                     .status,
                 200);
        // A PUT without a logo key keeps the stored logo, while name and email are replaced.
        QCOMPARE(put(QStringLiteral("/admin/company"),
                     {{"name", "Cafés Test 2"}, {"email", "x@test.fr"}})
                     .status,
                 200);
        QJsonObject company = get(QStringLiteral("/admin/company")).object();
        QCOMPARE(company.value(QStringLiteral("name")).toString(), QStringLiteral("Cafés Test 2"));
        QCOMPARE(company.value(QStringLiteral("email")).toString(), QStringLiteral("x@test.fr"));
        QCOMPARE(company.value(QStringLiteral("logo")).toString(), logo);
        // The enums export carries the company name under company.company_name and follows the
        // latest PUT.
        QCOMPARE(get(QStringLiteral("/enums/export"))
                     .object()
                     .value(QStringLiteral("company"))
                     .toObject()
                     .value(QStringLiteral("company_name"))
                     .toString(),
                 QStringLiteral("Cafés Test 2"));

        // An empty logo text removes the logo. Either no key or null is accepted afterwards.
        QCOMPARE(put(QStringLiteral("/admin/company"),
                     {{"name", "Cafés Test 2"}, {"email", "x@test.fr"}, {"logo", ""}})
                     .status,
                 200);
        company = get(QStringLiteral("/admin/company")).object();
        QVERIFY(company.value(QStringLiteral("logo")).isUndefined() ||
                company.value(QStringLiteral("logo")).isNull());
    }

    // Declared last, so it runs after every other test. None of them creates technicians, sync
    // state or visits, so these lists are still empty here.
    void emptyListsOnAFreshServer() {
        QCOMPARE(get(QStringLiteral("/admin/technicians")).array(), QJsonArray());
        QCOMPARE(get(QStringLiteral("/admin/sync-status")).array(), QJsonArray());
        // An offset past the end still answers 200, with total 0 and an empty page.
        const HttpReply visits = get(QStringLiteral("/visits?limit=20&offset=40"));
        QCOMPARE(visits.status, 200);
        QCOMPARE(visits.object().value(QStringLiteral("total")).toInt(), 0);
        QCOMPARE(visits.object().value(QStringLiteral("visits")).toArray(), QJsonArray());
    }
};

// Runs the tests with a QCoreApplication, so no GUI is needed. The .moc include is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestServerData)
#include "tst_server_data.moc"
