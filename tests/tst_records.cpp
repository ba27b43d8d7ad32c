/*
 * Checks the JSON readers and writers of the data records. Reading accepts absent optional keys
 * and rejects missing or mistyped keys with a FormatException whose text names the record and the
 * key. Writing emits keys in a fixed order. The rejection rows look up their reader by record name
 * in one shared table. Further tests cover visit filter query parameters, the site location shown
 * for a visit, visit grouping and time zone handling in the pairing results.
 */
#include "core/errors.h"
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
#include "orrin_shared/src/auth/pairing_models.h"

#include <QJsonDocument>
#include <QTest>
#include <functional>

using QueryParams = QList<QPair<QString, QString>>;
// Registers the list of pairs with the meta-type system so it can serve as a QTest data column and
// be read with QFETCH.
Q_DECLARE_METATYPE(QueryParams)

namespace {

// Malformed JSON yields an empty object here; the rejects test parses its rows separately to rule
// that out.
QJsonObject object(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// Every reader by its record name, so one table covers them all.
const QHash<QString, std::function<void(const QJsonObject&)>>& readers() {
    // Each lambda discards the parsed value, because only whether the reader throws matters. The
    // table is built once, on first call.
    static const QHash<QString, std::function<void(const QJsonObject&)>> table = {
        {"Client", [](const QJsonObject& o) { Client::fromJson(o); }},
        {"Signatory", [](const QJsonObject& o) { Signatory::fromJson(o); }},
        {"SiteLocation", [](const QJsonObject& o) { SiteLocation::fromJson(o); }},
        {"EnumsData", [](const QJsonObject& o) { EnumsData::fromJson(o); }},
        {"Machine", [](const QJsonObject& o) { Machine::fromJson(o); }},
        {"Visit", [](const QJsonObject& o) { Visit::fromJson(o); }},
        {"VisitsListResponse", [](const QJsonObject& o) { VisitsListResponse::fromJson(o); }},
        {"Technician", [](const QJsonObject& o) { Technician::fromJson(o); }},
        {"EmployeeReportSettings",
         [](const QJsonObject& o) { EmployeeReportSettings::fromJson(o); }},
        {"BinItem", [](const QJsonObject& o) { BinItem::fromJson(o); }},
        {"SyncStatusDevice", [](const QJsonObject& o) { SyncStatusDevice::fromJson(o); }},
        {"PairingStartResult", [](const QJsonObject& o) { PairingStartResult::fromJson(o); }},
        {"PairingClaimResult", [](const QJsonObject& o) { PairingClaimResult::fromJson(o); }},
    };
    return table;
}

// A visit with only the keys its reader requires. It holds a single closing brace, which rejection
// rows replace in order to append a key.
const char* visitJson = R"({"id":"v1","visit_date":"2026-03-02","customer_id":"C1",
    "machine_serial_number":"SN1","technician_name":"Léa","intervention_type":"repair"})";

} // namespace

class TestRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void integerLatitudeReadsAsReal();
    void optionalKeysTakeDefaults();
    void rejects_data();
    void rejects();
    void writesKeysInOrder_data();
    void writesKeysInOrder();
    void queryParams_data();
    void queryParams();
    void displaySiteLocation_data();
    void displaySiteLocation();
    void visitGroup();
    void pairingResults();
};

// A whole JSON number must still fill an optional double, so 45 reads as 45.0. An explicit null
// and an absent key both leave their optional empty.
void TestRecords::integerLatitudeReadsAsReal() {
    const Client client = Client::fromJson(object(
        R"({"customer_id":"C1","name":"Café","latitude":45,"longitude":-0.5,"email":null})"));
    QCOMPARE(client.latitude, std::optional(45.0));
    QCOMPARE(client.longitude, std::optional(-0.5));
    QVERIFY(!client.email);
    QVERIFY(!client.deletedAt);
}

// Each record is read with only its required keys, which shows what absent optional keys default
// to: empty texts and lists, zero counts and false flags. A null visits list reads as an empty
// page.
void TestRecords::optionalKeysTakeDefaults() {
    const Visit visit = Visit::fromJson(object(visitJson));
    QCOMPARE(visit.customerName, QString());
    QVERIFY(!visit.hasReport());

    QCOMPARE(Technician::fromJson(object(R"({"name":"Léa"})")).technicianId, QString());
    QCOMPARE(EmployeeReportSettings::fromJson(object(R"({"employee_id":"e1"})")).sendReportToClient,
             false);

    const BinItem item = BinItem::fromJson(
        object(R"({"id":"C1","name":"Café","deleted_at":"2026-03-01T10:00:00Z"})"));
    QCOMPARE(item.parentName, QString());
    QVERIFY(item.cascadedItems.isEmpty());
    QVERIFY(item.activeMachines.isEmpty());
    QCOMPARE(item.activeReferenceCount, 0);
    QCOMPARE(item.allDevicesSynced, false);

    const VisitsListResponse page = VisitsListResponse::fromJson(object(R"({"visits":null})"));
    QVERIFY(page.visits.isEmpty());
    QCOMPARE(page.total, 0);

    const EnumsData enums = EnumsData::fromJson(
        object(R"({"machine_types":[{"machine_type_id":"t1","name":"Espresso"}]})"));
    QCOMPARE(enums.machineTypes.size(), 1);
    QVERIFY(enums.siteLocations.isEmpty());
}

// Each row names a reader from the table, input that is valid JSON but breaks that reader's rules,
// and the start of the expected message. Nested records report their own name: a bad company
// inside EnumsData is reported by Company, and a bad visit in a page by Visit.
void TestRecords::rejects_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    QTest::newRow("required key missing")
        << "Client" << QByteArray(R"({"name":"A"})") << R"(Client: "customer_id" is missing)";
    QTest::newRow("required key null") << "Technician" << QByteArray(R"({"name":null})")
                                       << R"(Technician: "name" must be text, found null)";
    QTest::newRow("text where a number is expected")
        << "Client" << QByteArray(R"({"customer_id":"C1","name":"A","latitude":"45.1"})")
        << R"(Client: "latitude" must be a number, found text)";
    QTest::newRow("number where a text is expected")
        << "Signatory" << QByteArray(R"({"slug":"s","customer_id":7,"name":"A"})")
        << R"(Signatory: "customer_id" must be text, found a number)";
    QTest::newRow("object instead of a list")
        << "Machine" << QByteArray(R"({"serial_number":"SN","serial_aliases":{}})")
        << R"(Machine: "serial_aliases" must be a list, found an object)";
    QTest::newRow("alias that is not text")
        << "Machine" << QByteArray(R"({"serial_number":"SN","serial_aliases":["A",2]})")
        << R"(Machine: "serial_aliases" must hold only text, found a number)";
    // Replacing the only closing brace appends machine_type_id as a number.
    QTest::newRow("validated only key of another type")
        << "Visit" << QByteArray(visitJson).replace("}", R"(,"machine_type_id":5})")
        << R"(Visit: "machine_type_id" must be text, found a number)";
    QTest::newRow("page size that is not whole")
        << "VisitsListResponse" << QByteArray(R"({"visits":[],"limit":2.5})")
        << R"(VisitsListResponse: "limit" must be a whole number)";
    // The second visit lacks visit_date, so the whole page fails with the visit's message.
    QTest::newRow("one bad visit fails the page")
        << "VisitsListResponse" << QByteArray(R"({"visits":[)") + visitJson + R"(,{"id":"v2"}]})"
        << R"(Visit: "visit_date" is missing)";
    QTest::newRow("list element that is not an object")
        << "EnumsData" << QByteArray(R"({"site_locations":["hall"]})")
        << R"(EnumsData: "site_locations" must hold only objects, found text)";
    QTest::newRow("company of another type")
        << "EnumsData" << QByteArray(R"({"company":[]})")
        << R"(EnumsData: "company" must be an object, found a list)";
    QTest::newRow("company logo of another type")
        << "EnumsData" << QByteArray(R"({"company":{"logo":false}})")
        << R"(Company: "logo" must be text, found a truth value)";
    QTest::newRow("bin item without deletion date")
        << "BinItem" << QByteArray(R"({"id":"C1","name":"Café"})")
        << R"(BinItem: "deleted_at" is missing)";
    QTest::newRow("cascaded item without its validated id")
        << "BinItem"
        << QByteArray(
               R"({"id":"C1","name":"A","deleted_at":"d","cascaded_items":[{"type":"site","name":"Hall"}]})")
        << R"(BinCascadedItem: "id" is missing)";
    QTest::newRow("truth value given as text")
        << "BinItem"
        << QByteArray(R"({"id":"C1","name":"A","deleted_at":"d","all_devices_synced":"true"})")
        << R"(BinItem: "all_devices_synced" must be a truth value, found text)";
    QTest::newRow("setting given as a number")
        << "EmployeeReportSettings"
        << QByteArray(R"({"employee_id":"e1","send_report_to_client":1})")
        << R"(EmployeeReportSettings: "send_report_to_client" must be a truth value, found a number)";
    QTest::newRow("device name of another type")
        << "SyncStatusDevice"
        << QByteArray(R"({"employee_id":"e1","name":"Léa","last_synced_at":"d","device_name":3})")
        << R"(SyncStatusDevice: "device_name" must be text, found a number)";
    QTest::newRow("unparsable expiry")
        << "PairingStartResult"
        << QByteArray(
               R"({"session_id":"s","pairing_code":"ABC123","claim_token":"t","expires_at":"tomorrow"})")
        << R"(PairingStartResult: "expires_at" is not an ISO 8601 date-time: "tomorrow")";
    QTest::newRow("claim without its validated company")
        << "PairingClaimResult"
        << QByteArray(
               R"({"employee_id":"e1","employee_name":"Léa","api_key":"k","app_slug":"corvane"})")
        << R"(PairingClaimResult: "company_id" is missing)";
}

// The parse check makes sure that a failure comes from the reader and not from malformed row JSON.
// A reader that returns normally fails the test. The caught text must start with the
// FormatException prefix followed by the expected message, so extra detail may follow.
void TestRecords::rejects() {
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    QJsonParseError parse;
    const QJsonObject input = QJsonDocument::fromJson(json, &parse).object();
    QCOMPARE(parse.error, QJsonParseError::NoError);
    try {
        readers().value(record)(input);
        QFAIL("the reader accepted the object");
    } catch (const FormatException& e) {
        QVERIFY2(e.text().startsWith(QStringLiteral("FormatException: ") + message),
                 qPrintable(e.text()));
    }
}

// Each row keeps both the writer's text and the record's JSON object. The text is compared byte
// for byte, and this is what checks key order, because comparing the objects ignores order.
void TestRecords::writesKeysInOrder_data() {
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<QByteArray>("expected");

    const auto row = [](const char* name, const auto& record, const char* expected) {
        QTest::newRow(name) << record.writer().toText() << record.toJson() << QByteArray(expected);
    };
    // Whole doubles are written without a fraction, so a latitude of 45.0 appears as 45.
    row("client, all keys",
        Client{"C1", "Café", "a@b.fr", "1 rue", "0102", 45.0, 4.5, "2026-03-01"},
        R"({"customer_id":"C1","name":"Café","email":"a@b.fr","address":"1 rue",)"
        R"("phone_number":"0102","latitude":45,"longitude":4.5,"deleted_at":"2026-03-01"})");
    // Unset optionals of a full record are left out entirely.
    row("client, none set", Client{"C1", "Café", {}, {}, {}, {}, {}, {}},
        R"({"customer_id":"C1","name":"Café"})");
    // In a creation body, empty texts and unset optionals are both omitted.
    row("client creation leaves empty texts out",
        ClientCreate{"Café", "", std::nullopt, "0102", 45.5, std::nullopt},
        R"({"name":"Café","phone_number":"0102","latitude":45.5})");
    // An update body instead writes an empty text as "" and an unset optional text as null, while
    // the unset latitude is still omitted.
    row("client update writes empty and none texts",
        ClientUpdate{"Café", "", std::nullopt, "0102", std::nullopt, -3.25},
        R"({"name":"Café","email":"","address":null,"phone_number":"0102","longitude":-3.25})");
    row("signatory", Signatory{"s1", "C1", "Léa", std::nullopt},
        R"({"slug":"s1","customer_id":"C1","name":"Léa"})");
    row("signatory creation", SignatoryCreate{"C1", "Léa"}, R"({"customer_id":"C1","name":"Léa"})");
    row("site location", SiteLocation{"hall", "Hall", "C1", "d"},
        R"({"slug":"hall","name":"Hall","customer_id":"C1","deleted_at":"d"})");
    row("common location creation", SiteLocationCreate{"Hall", ""}, R"({"name":"Hall"})");
    row("machine, all keys",
        Machine{"SN1", "C1", "t1", "Espresso", "hall", "SN2", "p", QStringList{"A", "B"}, "x", "d"},
        R"({"serial_number":"SN1","customer_id":"C1","machine_type_id":"t1",)"
        R"("machine_type_name":"Espresso","site_location":"hall","pending_serial":"SN2",)"
        R"("pending_since":"p","serial_aliases":["A","B"],"alias_expires_at":"x","deleted_at":"d"})");
    // A creation body drops both an unset serial number and an empty type id.
    row("machine creation without type", MachineCreate{std::nullopt, "C1", "", "hall"},
        R"({"customer_id":"C1","site_location":"hall"})");
    // The update writes the empty type id as "" and omits its unset fields.
    row("machine update with empty type", MachineUpdate{"SN1", std::nullopt, "", std::nullopt},
        R"({"serial_number":"SN1","machine_type_id":""})");
    row("report settings", EmployeeReportSettings{"e1", true},
        R"({"employee_id":"e1","send_report_to_client":true})");
}

void TestRecords::writesKeysInOrder() {
    QFETCH(QByteArray, written);
    QFETCH(QJsonObject, object);
    QFETCH(QByteArray, expected);
    QCOMPARE(written, expected);
    QCOMPARE(QJsonDocument::fromJson(written).object(), object);
}

// Only set filters become parameters, in a fixed order. An empty customer id is left out, while
// limit and offset are written even when the offset is 0.
void TestRecords::queryParams_data() {
    QTest::addColumn<VisitsFilter>("filter");
    QTest::addColumn<QueryParams>("expected");

    VisitsFilter emptyClient;
    emptyClient.customerId = "";
    emptyClient.limit = 20;
    emptyClient.offset = 40;
    QTest::newRow("only limit and offset")
        << emptyClient << QueryParams{{"limit", "20"}, {"offset", "40"}};

    VisitsFilter full{"C1", "SN1", "2026-01-01", "2026-01-31", "Léa", "repair", 20, 0};
    QTest::newRow("all in order") << full
                                  << QueryParams{{"customer_id", "C1"},
                                                 {"machine_serial", "SN1"},
                                                 {"from_date", "2026-01-01"},
                                                 {"to_date", "2026-01-31"},
                                                 {"technician", "Léa"},
                                                 {"intervention_type", "repair"},
                                                 {"limit", "20"},
                                                 {"offset", "0"}};
}

void TestRecords::queryParams() {
    QFETCH(VisitsFilter, filter);
    QFETCH(QueryParams, expected);
    QCOMPARE(filter.toQueryParams(), expected);
}

void TestRecords::displaySiteLocation_data() {
    // An invalid QVariant leaves the field as the reader set it from visitJson, which has no site
    // location keys.
    QTest::addColumn<QVariant>("name"); // invalid: none
    QTest::addColumn<QVariant>("slug");
    QTest::addColumn<QString>("expected");
    // The display falls back from name to slug, and to "-" when both are empty or absent.
    QTest::newRow("empty name, no slug") << QVariant("") << QVariant() << "-";
    QTest::newRow("empty name and slug") << QVariant("") << QVariant("") << "-";
    QTest::newRow("empty name, slug") << QVariant("") << QVariant("hall") << "hall";
    QTest::newRow("name wins") << QVariant("Hall") << QVariant("hall") << "Hall";
}

void TestRecords::displaySiteLocation() {
    QFETCH(QVariant, name);
    QFETCH(QVariant, slug);
    QFETCH(QString, expected);
    Visit visit = Visit::fromJson(object(visitJson));
    if (name.isValid()) {
        visit.siteLocationName = name.toString();
    }
    if (slug.isValid()) {
        visit.siteLocation = slug.toString();
    }
    QCOMPARE(visit.displaySiteLocation(), expected);
}

// The group takes the signatory and the report flag from its first visit. The first visit has an
// empty report path, so the group reports no report even though the second visit has one.
void TestRecords::visitGroup() {
    Visit first = Visit::fromJson(object(visitJson));
    first.reportPath = "";
    first.customerSignatory = "M. Roux";
    Visit second = first;
    second.id = "v2";
    second.reportPath = "reports/v2.pdf";

    const VisitGroup group({first, second});
    QCOMPARE(group.firstVisit().id, QStringLiteral("v1"));
    QCOMPARE(group.customerSignatory, std::optional<QString>("M. Roux"));
    QVERIFY(!group.hasReport()); // taken from the first visit
    QCOMPARE(group.visits().size(), 2);

    // An empty group has no first visit, and asking for one throws logic_error.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, VisitGroup({}).firstVisit());
}

// The expiry keeps its offset: 11:15 at +02:00 equals 09:15 UTC.
void TestRecords::pairingResults() {
    const PairingStartResult start = PairingStartResult::fromJson(object(
        R"({"session_id":"s1","pairing_code":"ABC123","claim_token":"t","expires_at":"2026-03-02T11:15:00+02:00"})"));
    QCOMPARE(start.expiresAt.toUTC(), QDateTime(QDate(2026, 3, 2), QTime(9, 15), Qt::UTC));
    QCOMPARE(start.pairingCode, QStringLiteral("ABC123"));

    const PairingClaimResult claim = PairingClaimResult::fromJson(object(
        R"({"employee_id":"e1","employee_name":"Léa","api_key":"k1","app_slug":"corvane","company_id":"c"})"));
    QCOMPARE(claim.employeeName, QStringLiteral("Léa"));
    QCOMPARE(claim.apiKey, QStringLiteral("k1"));
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
