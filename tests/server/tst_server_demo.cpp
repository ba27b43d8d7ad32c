// A real corvane-server seeded with --demo: the demo company, every export against the record
// formats, visit filters and paging, PDF reports, report settings, and the bin's purge that
// waits for the late technician device.

#include "http_client.h"
#include "record_shapes.h"
#include "server_process.h"

#include <QDateTime>
#include <QSet>
#include <QTest>
#include <QUrlQuery>
#include <algorithm>
#include <functional>

namespace {

using Query = QList<QPair<QString, QString>>;

// Runs one server seeded with --demo, claims an API key, and in initTestCase reads every visit
// page by page into m_visits, which the later slots use as the reference list. The filter tests
// compute what a query should return by passing those cached visits through selects(), a local
// copy of the filter rules, and compare the server's answer to it. QTest runs the slots in
// declaration order, and the last three change server state (a report setting, a purged bin item,
// a newly deleted machine), so every earlier slot sees the untouched seed. seedIsReproducible
// starts a second demo server of its own and compares its exports with this one's.
QString text(const QJsonValue& record, const char* key) {
    return record.toObject().value(QLatin1String(key)).toString();
}

// Keeps the array's order, so comparing two id lists also checks that the visits come back in the
// same sequence.
QStringList ids(const QJsonArray& visits) {
    QStringList result;
    for (const QJsonValue& visit : visits) {
        result.append(text(visit, "id"));
    }
    return result;
}

// What a visit filter selects, written from the filters' definition.
bool selects(const QJsonValue& visit, const Query& query) {
    // A visit is kept only if it passes every pair in the query. Customer and intervention type
    // must match exactly and case-sensitively, while serial and technician are case-insensitive
    // substring matches, so "LEFÈ" matches a name containing "Lefè".
    for (const auto& [key, value] : query) {
        // An empty value is no filter, so a query made only of empty values selects every visit.
        if (value.isEmpty()) {
            continue;
        }
        if (key == QLatin1String("customer_id") && text(visit, "customer_id") != value) {
            return false;
        }
        if (key == QLatin1String("machine_serial") &&
            !text(visit, "machine_serial_number").contains(value, Qt::CaseInsensitive)) {
            return false;
        }
        if (key == QLatin1String("technician") &&
            !text(visit, "technician_name").contains(value, Qt::CaseInsensitive)) {
            return false;
        }
        if (key == QLatin1String("intervention_type") &&
            text(visit, "intervention_type") != value) {
            return false;
        }
        // Only the first ten characters of visit_date, the ISO day, are compared, as plain
        // strings, which sort in date order. Both bounds are inclusive: a visit on exactly
        // from_date is neither before from_date nor after to_date, so it is kept.
        const QString day = text(visit, "visit_date").left(10);
        if (key == QLatin1String("from_date") && day < value) {
            return false;
        }
        if (key == QLatin1String("to_date") && day > value) {
            return false;
        }
    }
    return true;
}

} // namespace

class TestServerDemo : public QObject {
    Q_OBJECT

private:
    // Constructed here with its arguments but started only in initTestCase; every slot shares this
    // one instance and its data.
    ServerProcess m_server{
        {QStringLiteral("--demo"), QStringLiteral("--auto-approve"), QStringLiteral("0")}};
    HttpClient m_http;
    QString m_key;
    QJsonArray m_visits; // every visit, in the server's order

    // Each data request carries m_key, which stays empty until initTestCase has claimed it.
    HttpReply get(const QString& path) { return m_http.get(m_server.dataUrl(path), m_key); }
    HttpReply post(const QString& path, const QJsonObject& body) {
        return m_http.post(m_server.dataUrl(path), body, m_key);
    }
    // A reply without that key gives an empty array, which check() in everyRecordHasItsShape
    // reports as a failure.
    QJsonArray list(const QString& path, const QString& key) {
        return get(path).object().value(key).toArray();
    }
    // Each value is percent-encoded before it goes into the query, so accented letters, spaces and
    // an empty value all reach the server as query items.
    HttpReply visits(const Query& query) {
        QUrlQuery encoded;
        for (const auto& [key, value] : query) {
            encoded.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
        }
        return get(QStringLiteral("/visits?") + encoded.toString(QUrl::FullyEncoded));
    }
    // Returns the first bin entry of that type that wanted accepts, or an empty object when none
    // does; callers use isEmpty to test for absence.
    QJsonObject binItem(const QString& type,
                        const std::function<bool(const QJsonObject&)>& wanted) {
        for (const QJsonValue& item : get(QStringLiteral("/admin/bin?type=") + type).array()) {
            if (wanted(item.toObject())) {
                return item.toObject();
            }
        }
        return {};
    }

private slots:
    // Pages through /visits at 1000 rows per request, using the number of rows already collected
    // as the next offset. For about 1500 visits that is two requests, at offsets 0 and 1000. An
    // empty page fails at once, so a total larger than the rows the server serves cannot loop
    // forever.
    void initTestCase() {
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
        m_key = claimApiKey(m_http, m_server);
        QVERIFY(!m_key.isEmpty());
        int total = -1;
        do {
            const HttpReply page =
                visits({{"limit", "1000"}, {"offset", QString::number(m_visits.size())}});
            QCOMPARE(page.status, 200);
            total = page.object().value(QStringLiteral("total")).toInt();
            const QJsonArray rows = page.object().value(QStringLiteral("visits")).toArray();
            QVERIFY(!rows.isEmpty());
            for (const QJsonValue& row : rows) {
                m_visits.append(row);
            }
        } while (m_visits.size() < total);
        // The loop only stops once the count reaches total; this equality also catches a final
        // page that goes beyond it.
        QCOMPARE(m_visits.size(), total);
    }

    // The seed's fixed sizes are checked exactly: 30 clients, 6 machine types with one deleted,
    // 200 machines and 4 technicians. Each kind of gap that the demo data is meant to contain must
    // occur at least once.
    void demoCompanyIsBelievable() {
        const QJsonArray clients =
            list(QStringLiteral("/clients/export"), QStringLiteral("clients"));
        QCOMPARE(clients.size(), 30);
        QSet<QString> deletedClients;
        int withoutGps = 0, withoutPhone = 0, withoutEmail = 0;
        for (const QJsonValue& client : clients) {
            const QJsonObject object = client.toObject();
            // Adding a negated bool counts the clients that lack each field.
            withoutGps += !object.contains(QStringLiteral("latitude"));
            withoutPhone += !object.contains(QStringLiteral("phone_number"));
            withoutEmail += !object.contains(QStringLiteral("email"));
            if (object.contains(QStringLiteral("deleted_at"))) {
                deletedClients.insert(text(client, "customer_id"));
            }
        }
        QVERIFY(withoutGps > 0 && withoutPhone > 0 && withoutEmail > 0);
        QVERIFY(!deletedClients.isEmpty());

        const QJsonObject enums = get(QStringLiteral("/enums/export")).object();
        const QJsonArray types = enums.value(QStringLiteral("machine_types")).toArray();
        QCOMPARE(types.size(), 6);
        QCOMPARE(static_cast<int>(std::count_if(types.begin(), types.end(),
                                                [](const QJsonValue& type) {
                                                    return type.toObject().contains(
                                                        QStringLiteral("deleted_at"));
                                                })),
                 1);
        // The company logo travels as base64 inside the enums export; after decoding it must start
        // with the PNG signature.
        const QByteArray logo = QByteArray::fromBase64(enums.value(QStringLiteral("company"))
                                                           .toObject()
                                                           .value(QStringLiteral("logo"))
                                                           .toString()
                                                           .toLatin1());
        QVERIFY(logo.startsWith("\x89PNG"));

        const QJsonArray machines =
            list(QStringLiteral("/machines/export"), QStringLiteral("machines"));
        QCOMPARE(machines.size(), 200);
        // Serials of machines without deleted_at, used by the duplicate-group check below.
        QSet<QString> active;
        for (const QJsonValue& machine : machines) {
            if (!machine.toObject().contains(QStringLiteral("deleted_at"))) {
                active.insert(text(machine, "serial_number"));
            }
        }
        // Counts the machines for which the given predicate holds.
        const auto count = [&](const std::function<bool(const QJsonObject&)>& test) {
            return std::count_if(machines.begin(), machines.end(), [&](const QJsonValue& machine) {
                return test(machine.toObject());
            });
        };
        const auto isActive = [](const QJsonObject& m) {
            return !m.contains(QStringLiteral("deleted_at"));
        };
        QVERIFY(count([](const QJsonObject& m) {
                    return m.value(QStringLiteral("serial_number"))
                        .toString()
                        .startsWith(QStringLiteral("uid:"));
                }) > 3);
        // A duplicate group: a serial and its ":2" and ":3".
        QVERIFY(count([&](const QJsonObject& m) {
                    const QString serial = m.value(QStringLiteral("serial_number")).toString();
                    return active.contains(serial + QStringLiteral(":2")) &&
                           active.contains(serial + QStringLiteral(":3"));
                }) >= 1);
        QVERIFY(count([](const QJsonObject& m) {
                    return m.contains(QStringLiteral("pending_serial"));
                }) >= 1);
        // An active machine that still belongs to a deleted client.
        QVERIFY(count([&](const QJsonObject& m) {
                    return isActive(m) && deletedClients.contains(
                                              m.value(QStringLiteral("customer_id")).toString());
                }) >= 1);
        QVERIFY(count([&](const QJsonObject& m) {
                    return isActive(m) && !m.contains(QStringLiteral("machine_type_id"));
                }) >= 1);
        QVERIFY(count([&](const QJsonObject& m) {
                    return isActive(m) && !m.contains(QStringLiteral("site_location"));
                }) >= 1);
        QVERIFY(count([&](const QJsonObject& m) { return !isActive(m); }) >= 4);

        QCOMPARE(get(QStringLiteral("/admin/technicians")).array().size(), 4);
        // A range rather than an exact count; visitFilters_data also needs at least 601 visits,
        // since it reads index 600.
        QVERIFY(m_visits.size() > 1400 && m_visits.size() < 1700);
        const int withReport =
            std::count_if(m_visits.begin(), m_visits.end(),
                          [](const QJsonValue& v) { return !text(v, "report_path").isEmpty(); });
        // Most visits have a report but not all, so visitReports can find one visit of each kind.
        QVERIFY(withReport > m_visits.size() * 3 / 4 && withReport < m_visits.size());
        // m_visits is newest first, so the first entry is the newest visit and the last is the
        // oldest; together they must span more than 17 months.
        const QDate newest =
            QDate::fromString(text(m_visits.first(), "visit_date").left(10), Qt::ISODate);
        const QDate oldest =
            QDate::fromString(text(m_visits.last(), "visit_date").left(10), Qt::ISODate);
        QVERIFY(oldest.addMonths(17) < newest);
        // Each bin type must already hold at least one deleted record from the seed.
        for (const QString& type : {QStringLiteral("clients"), QStringLiteral("site_locations"),
                                    QStringLiteral("signatories"), QStringLiteral("machine_types"),
                                    QStringLiteral("machines")}) {
            QVERIFY2(!get(QStringLiteral("/admin/bin?type=") + type).array().isEmpty(),
                     qPrintable(type));
        }
    }

    // A second, independent demo server must produce the same clients, machines and signatories.
    // It must also report the same visit total.
    void seedIsReproducible() {
        ServerProcess second(
            {QStringLiteral("--demo"), QStringLiteral("--auto-approve"), QStringLiteral("0")});
        QVERIFY2(second.start(), qPrintable(second.error()));
        const QString key = claimApiKey(m_http, second);
        // Takes the array by value and rewrites each record through QJsonValueRef, removing these
        // timestamp fields so that only they may differ between the two servers.
        const auto withoutDates = [](QJsonArray records) {
            for (QJsonValueRef record : records) {
                QJsonObject object = record.toObject();
                for (const QString& key :
                     {QStringLiteral("deleted_at"), QStringLiteral("pending_since"),
                      QStringLiteral("alias_expires_at")}) {
                    object.remove(key);
                }
                record = object;
            }
            return records;
        };
        for (const QString& what : {QStringLiteral("clients"), QStringLiteral("machines"),
                                    QStringLiteral("signatories")}) {
            const QString path = QStringLiteral("/%1/export").arg(what);
            QCOMPARE(
                withoutDates(m_http.get(second.dataUrl(path), key).object().value(what).toArray()),
                withoutDates(list(path, what)));
        }
        // limit=1 is enough because only the total is compared.
        QCOMPARE(m_http.get(second.dataUrl(QStringLiteral("/visits?limit=1")), key)
                     .object()
                     .value(QStringLiteral("total"))
                     .toInt(),
                 m_visits.size());
    }

    void everyRecordHasItsShape() {
        // Fails on an empty array as well as on a record for which shapeProblem returns a
        // non-empty description. The record kind's name is prefixed to the failure message.
        const auto check = [](const QJsonArray& records, const Shape& shape, const char* what) {
            QVERIFY2(!records.isEmpty(), what);
            for (const QJsonValue& record : records) {
                const QString problem = shapeProblem(record.toObject(), shape);
                QVERIFY2(problem.isEmpty(),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(what), problem)));
            }
        };
        check(list(QStringLiteral("/clients/export"), QStringLiteral("clients")), shapes::client,
              "client");
        check(list(QStringLiteral("/signatories/export"), QStringLiteral("signatories")),
              shapes::signatory, "signatory");
        const QJsonObject enums = get(QStringLiteral("/enums/export")).object();
        check(enums.value(QStringLiteral("site_locations")).toArray(), shapes::siteLocation,
              "location");
        check(enums.value(QStringLiteral("machine_types")).toArray(), shapes::machineType, "type");
        const QJsonArray machines =
            list(QStringLiteral("/machines/export"), QStringLiteral("machines"));
        check(machines, shapes::machine, "machine");
        // The type's name is resolved for every machine that has a type.
        const int typed = std::count_if(machines.begin(), machines.end(), [](const QJsonValue& m) {
            return m.toObject().contains(QStringLiteral("machine_type_id"));
        });
        const int named = std::count_if(machines.begin(), machines.end(), [](const QJsonValue& m) {
            return !text(m, "machine_type_name").isEmpty();
        });
        QCOMPARE(named, typed);
        check(m_visits, shapes::visit, "visit");
        check(get(QStringLiteral("/admin/technicians")).array(), shapes::technician, "technician");
        check(list(QStringLiteral("/admin/employee-report-settings"), QStringLiteral("settings")),
              shapes::employeeReportSettings, "report settings");
        check(get(QStringLiteral("/admin/sync-status")).array(), shapes::syncStatusDevice,
              "device");
        for (const QString& type : {QStringLiteral("clients"), QStringLiteral("site_locations"),
                                    QStringLiteral("signatories"), QStringLiteral("machine_types"),
                                    QStringLiteral("machines")}) {
            check(get(QStringLiteral("/admin/bin?type=") + type).array(), shapes::binItem,
                  "bin item");
        }
    }

    void visitsComeNewestFirst() {
        // Concatenating visit_date and id gives the expected order: newer dates first, and among
        // equal dates the larger id first. The comparison is between plain strings.
        for (int i = 1; i < m_visits.size(); ++i) {
            const QString previous =
                text(m_visits.at(i - 1), "visit_date") + text(m_visits.at(i - 1), "id");
            const QString current = text(m_visits.at(i), "visit_date") + text(m_visits.at(i), "id");
            QVERIFY2(previous >= current, qPrintable(current));
        }
    }

    void visitFilters_data() {
        QTest::addColumn<Query>("query");
        // sample is the visit a third of the way down the list. Because the list is newest first,
        // index 600 is older than index 300, so from is never after to.
        const QJsonValue sample = m_visits.at(m_visits.size() / 3);
        const QString from = text(m_visits.at(600), "visit_date").left(10);
        const QString to = text(m_visits.at(300), "visit_date").left(10);
        QTest::newRow("client") << Query{{"customer_id", text(sample, "customer_id")}};
        QTest::newRow("serial part, other case")
            << Query{{"machine_serial", text(sample, "machine_serial_number").mid(1, 6).toLower()}};
        QTest::newRow("technician part with accent and space") << Query{{"technician", "UGO LEFÈ"}};
        QTest::newRow("intervention type") << Query{{"intervention_type", "Dépannage"}};
        // The lowercase spelling must not match "Dépannage", because selects compares intervention
        // types exactly.
        QTest::newRow("intervention type is exact") << Query{{"intervention_type", "dépannage"}};
        QTest::newRow("date range, bounds included") << Query{{"from_date", from}, {"to_date", to}};
        // Equal bounds select a single day, since both bounds are inclusive.
        QTest::newRow("one day") << Query{{"from_date", from}, {"to_date", from}};
        QTest::newRow("client and dates")
            << Query{{"customer_id", text(sample, "customer_id")}, {"from_date", from}};
        QTest::newRow("empty values are no filter")
            << Query{{"customer_id", ""}, {"technician", ""}};
    }

    // The expected list comes from running selects over the cached visits. total must count every
    // match, while the returned list, capped at 1000, must equal the first 1000 expected ids in
    // the same order.
    void visitFilters() {
        QFETCH(Query, query);
        QJsonArray expected;
        for (const QJsonValue& visit : m_visits) {
            if (selects(visit, query)) {
                expected.append(visit);
            }
        }
        const HttpReply reply = visits(query + Query{{"limit", "1000"}});
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.object().value(QStringLiteral("total")).toInt(), expected.size());
        QCOMPARE(ids(reply.object().value(QStringLiteral("visits")).toArray()),
                 ids(expected).mid(0, 1000));
    }

    void visitPagesAddUp() {
        // Three pages of 20 for the technician filter "lucas". Each page must echo its limit and
        // offset and report the same total as the first page.
        const Query filter{{"technician", "lucas"}};
        QStringList paged;
        int total = -1;
        for (int offset = 0; offset < 60; offset += 20) {
            const HttpReply page =
                visits(filter + Query{{"limit", "20"}, {"offset", QString::number(offset)}});
            QCOMPARE(page.object().value(QStringLiteral("limit")).toInt(), 20);
            QCOMPARE(page.object().value(QStringLiteral("offset")).toInt(), offset);
            if (total >= 0) {
                QCOMPARE(page.object().value(QStringLiteral("total")).toInt(), total);
            }
            total = page.object().value(QStringLiteral("total")).toInt();
            paged += ids(page.object().value(QStringLiteral("visits")).toArray());
        }
        // The pages joined together must equal a single request for 60, which also requires at
        // least 60 matching visits.
        QCOMPARE(paged,
                 ids(visits(filter + Query{{"limit", "60"}}).object().value("visits").toArray()));
        QCOMPARE(paged.size(), 60);
        // An offset equal to total returns an empty page but still reports the full total.
        const HttpReply beyond =
            visits(filter + Query{{"limit", "20"}, {"offset", QString::number(total)}});
        QCOMPARE(beyond.object().value(QStringLiteral("visits")).toArray().size(), 0);
        QCOMPARE(beyond.object().value(QStringLiteral("total")).toInt(), total);
    }

    void visitReports() {
        QString withReport, withoutReport;
        // The loop overwrites as it goes, so it ends holding the oldest visit with a report and
        // the oldest without one.
        for (const QJsonValue& visit : m_visits) {
            (text(visit, "report_path").isEmpty() ? withoutReport : withReport) = text(visit, "id");
        }
        const HttpReply pdf = get(QStringLiteral("/visits/%1/report").arg(segment(withReport)));
        QCOMPARE(pdf.status, 200);
        QCOMPARE(pdf.contentType, QByteArray("application/pdf"));
        QVERIFY(pdf.body.startsWith("%PDF"));
        // A body of only a few bytes with a PDF header is not accepted as a report.
        QVERIFY(pdf.body.size() > 1000);
        const HttpReply none = get(QStringLiteral("/visits/%1/report").arg(segment(withoutReport)));
        QCOMPARE(none.status, 404);
        QVERIFY(!none.error().isEmpty());
    }

    void reportSettingsToggle() {
        const QString technician =
            text(get(QStringLiteral("/admin/technicians")).array().first(), "technician_id");
        // Sets the first technician's flag to true and then to false, and reads it back from the
        // settings list after each PUT. stored starts as the opposite of send, so a technician
        // missing from the list fails the comparison.
        for (const bool send : {true, false}) {
            QCOMPARE(m_http
                         .put(m_server.dataUrl(QStringLiteral("/admin/employee-report-settings/") +
                                               segment(technician)),
                              {{"send_report_to_client", send}}, m_key)
                         .status,
                     200);
            bool stored = !send;
            for (const QJsonValue& setting : list(QStringLiteral("/admin/employee-report-settings"),
                                                  QStringLiteral("settings"))) {
                if (text(setting, "employee_id") == technician) {
                    stored =
                        setting.toObject().value(QStringLiteral("send_report_to_client")).toBool();
                }
            }
            QCOMPARE(stored, send);
        }
        // A string where a boolean is expected is refused with 400.
        QCOMPARE(m_http
                     .put(m_server.dataUrl(QStringLiteral("/admin/employee-report-settings/") +
                                           technician),
                          {{"send_report_to_client", "yes"}}, m_key)
                     .status,
                 400);
    }

    // The demo's late device blocks the purge of what was deleted after its last sync.
    void purgeWaitsForTheLateDevice() {
        // The bin entry picked here is the first machine that is still waiting for a device to
        // sync.
        const QJsonArray devices = get(QStringLiteral("/admin/sync-status")).array();
        QCOMPARE(devices.size(), 4);
        const QJsonObject blocked =
            binItem(QStringLiteral("machines"), [](const QJsonObject& item) {
                return !item.value(QStringLiteral("all_devices_synced")).toBool();
            });
        QVERIFY(!blocked.isEmpty());
        QString late, lateName;
        // A device counts as late when its last sync, compared as a string, comes before the
        // item's deletion time. Exactly one device may be late.
        for (const QJsonValue& device : devices) {
            if (text(device, "last_synced_at") < text(blocked, "deleted_at")) {
                QVERIFY2(late.isEmpty(), "only one device is behind");
                late = text(device, "employee_id");
                lateName = text(device, "name");
            }
        }
        QVERIFY(!late.isEmpty());
        const QJsonObject target{{"type", "machines"}, {"id", blocked.value(QStringLiteral("id"))}};
        // The purge is refused with 409, and the error must name the late device.
        const HttpReply refused = post(QStringLiteral("/admin/bin/purge"), target);
        QCOMPARE(refused.status, 409);
        QVERIFY2(refused.error().contains(lateName), qPrintable(refused.error()));

        // Once the late device has synced, the same item must report all_devices_synced, the purge
        // must succeed, and the item must be gone from the bin.
        const HttpReply synced = post(QStringLiteral("/devices/%1/sync").arg(segment(late)), {});
        QCOMPARE(synced.status, 200);
        QVERIFY(binItem(QStringLiteral("machines"),
                        [&](const QJsonObject& item) {
                            return item.value(QStringLiteral("id")) ==
                                   blocked.value(QStringLiteral("id"));
                        })
                    .value(QStringLiteral("all_devices_synced"))
                    .toBool());
        QCOMPARE(post(QStringLiteral("/admin/bin/purge"), target).status, 200);
        QVERIFY(binItem(QStringLiteral("machines"), [&](const QJsonObject& item) {
                    return item.value(QStringLiteral("id")) == blocked.value(QStringLiteral("id"));
                }).isEmpty());
        // Syncing an unknown device id gives 404.
        QCOMPARE(post(QStringLiteral("/devices/TECH-99/sync"), {}).status, 404);
    }

    // Something deleted now waits for every device.
    void freshDeletionWaitsForEveryDevice() {
        const QJsonArray machines =
            list(QStringLiteral("/machines/export"), QStringLiteral("machines"));
        // Picks the first machine in the export that has not been deleted, which is why this runs
        // after purgeWaitsForTheLateDevice.
        QString serial;
        for (const QJsonValue& machine : machines) {
            if (!machine.toObject().contains(QStringLiteral("deleted_at"))) {
                serial = text(machine, "serial_number");
                break;
            }
        }
        QCOMPARE(m_http
                     .remove(m_server.dataUrl(QStringLiteral("/admin/machines/") + segment(serial)),
                             m_key)
                     .status,
                 204);
        const QJsonObject target{{"type", "machines"}, {"id", serial}};
        const QJsonArray devices = get(QStringLiteral("/admin/sync-status")).array();
        // Every sync before the last one leaves at least one device behind, so the purge is
        // refused before each sync. With 4 devices there are four 409 answers, then success.
        for (const QJsonValue& device : devices) {
            QCOMPARE(post(QStringLiteral("/admin/bin/purge"), target).status, 409);
            QCOMPARE(
                post(QStringLiteral("/devices/%1/sync").arg(segment(text(device, "employee_id"))),
                     {})
                    .status,
                200);
        }
        QCOMPARE(post(QStringLiteral("/admin/bin/purge"), target).status, 200);
    }
};

QTEST_GUILESS_MAIN(TestServerDemo)
#include "tst_server_demo.moc"
