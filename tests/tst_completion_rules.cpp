/*
 * Tests the completion rules that flag incomplete machines and clients. They cover serial slugging
 * and temporary uid generation, serial issue detection, per-machine and per-client badge rows,
 * French texts, badge widget sizes, the dependency label and dashboard counts. Helpers build a
 * machine or client that is complete by default against fixed sets of known client ids, type names
 * and location slugs, so each data row only overrides the field it tests. Most tests are data
 * driven: a _data slot lists rows, and the matching slot compares one function's result with each
 * row's expected value.
 */
#include "core/language.h"
#include "core/widgets/dependency_label.h"
#include "core/widgets/level_badge.h"
#include "features/clients/client_completion.h"
#include "features/dashboard/dashboard_counts.h"
#include "features/machines/machine_completion_badge.h"
#include "models/client.h"
#include "models/machine.h"
#include "orrin_shared/src/utils/id_generator.h"

#include <QLabel>
#include <QTest>

namespace {

// The default type "Espresso" and location "site:hall" are both in the known sets, and the client
// stays unset unless given. Passing std::nullopt explicitly removes the type or the location.
Machine machine(const QString& serial, std::optional<QString> client = {},
                std::optional<QString> type = QStringLiteral("Espresso"),
                std::optional<QString> location = QStringLiteral("site:hall")) {
    Machine m;
    m.serialNumber = serial;
    m.customerId = std::move(client);
    m.machineTypeName = std::move(type);
    m.siteLocation = std::move(location);
    return m;
}

// The defaults give both coordinates, a phone and an email, so a client built with only an id gets
// no badges; its name is the upper-cased id.
Client client(const QString& id, std::optional<double> lat = 45.0, std::optional<double> lon = 4.8,
              std::optional<QString> phone = QStringLiteral("04 00 00 00 00"),
              std::optional<QString> email = QStringLiteral("a@b.fr")) {
    Client c;
    c.customerId = id;
    c.name = id.toUpper();
    c.latitude = lat;
    c.longitude = lon;
    c.phoneNumber = std::move(phone);
    c.email = std::move(email);
    return c;
}

// "c1" is the only known client, so any other customer id in a row (such as "gone" or "c9") reads
// as a client that does not exist.
const QSet<QString> clientIds{QStringLiteral("c1")};
const QSet<QString> typeNames{QStringLiteral("Espresso")};
const QSet<QString> locationSlugs{QStringLiteral("site:hall")};

} // namespace

class TestCompletionRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void slugify_data();
    void slugify();
    void machineUid_data();
    void machineUid();
    void serialIssue_data();
    void serialIssue();
    void machineBadges_data();
    void machineBadges();
    void duplicateTooltipListsTheOthers();
    void clientBadges_data();
    void clientBadges();
    void frenchTexts();
    void emptyBadgesTakeNoRoom();
    void dependencyLabel_data();
    void dependencyLabel();
    void dashboardCounts_data();
    void dashboardCounts();
};

// The rows expect lowercase output, spaces turned into hyphens and dots dropped, while hyphens and
// colons survive: "Grinder X.1" becomes "grinder-x1" and "Espresso Pro 2.0" becomes
// "espresso-pro-20".
void TestCompletionRules::slugify_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("capitals, space, dot") << "Grinder X.1"
                                          << "grinder-x1";
    QTest::newRow("version") << "Espresso Pro 2.0"
                             << "espresso-pro-20";
    QTest::newRow("hyphens and colons stay") << "mt-a:b"
                                             << "mt-a:b";
}

void TestCompletionRules::slugify() {
    QFETCH(QString, type);
    QFETCH(QString, expected);
    QCOMPARE(slugifyForUid(type), expected);
}

// The rows show the uid shape "uid:type:client-or-generic:place". An empty location or
// "site:default" gives place "default", and "site:hall-a" gives generic and "hall-a".
// "site:c42:hall:north" takes "c42" as client and joins the rest as "hall-north". The old
// "site-workshop" form loses its "site-" prefix, and "a:" leaves an empty place.
void TestCompletionRules::machineUid_data() {
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no location") << ""
                                 << "mt-default"
                                 << "uid:mt-default:generic:default";
    QTest::newRow("default site") << "site:default"
                                  << "espresso"
                                  << "uid:espresso:generic:default";
    QTest::newRow("common site") << "site:hall-a"
                                 << "espresso"
                                 << "uid:espresso:generic:hall-a";
    QTest::newRow("client site") << "site:c42:hall:north"
                                 << "espresso"
                                 << "uid:espresso:c42:hall-north";
    QTest::newRow("old slug") << "site-workshop"
                              << "espresso"
                              << "uid:espresso:generic:workshop";
    QTest::newRow("empty place") << "a:"
                                 << "mt-default"
                                 << "uid:mt-default:generic:";
}

void TestCompletionRules::machineUid() {
    QFETCH(QString, location);
    QFETCH(QString, type);
    QFETCH(QString, expected);
    QCOMPARE(generateMachineUid(location, type), expected);
}

// A "uid:" serial also contains colons but must come out temporary, not duplicate. Any other colon
// marks a duplicate, and an empty serial has no issue.
void TestCompletionRules::serialIssue_data() {
    QTest::addColumn<QString>("serial");
    QTest::addColumn<SerialIssue>("expected");
    QTest::newRow("temporary wins over colon")
        << "uid:espresso:generic:default" << SerialIssue::temporary;
    QTest::newRow("duplicate") << "SN-1:2" << SerialIssue::duplicate;
    QTest::newRow("plain") << "SN-1" << SerialIssue::none;
    QTest::newRow("empty") << "" << SerialIssue::none;
}

void TestCompletionRules::serialIssue() {
    QFETCH(QString, serial);
    QFETCH(SerialIssue, expected);
    QCOMPARE(getSerialIssue(serial), expected);
}

// Each BadgeRow entry is level, count and tooltip; issues of one level merge into one badge whose
// tooltip joins their titles with ", ". For example, a temporary serial plus a client that is not
// in clientIds gives one critical badge with count 2.
void TestCompletionRules::machineBadges_data() {
    QTest::addColumn<Machine>("subject");
    QTest::addColumn<QSet<QString>>("types");
    QTest::addColumn<BadgeRow>("expected");
    const auto critical = CompletionLevel::critical;
    const auto friction = CompletionLevel::friction;
    const auto comfort = CompletionLevel::comfort;

    QTest::newRow("complete") << machine("SN-9", "c1") << typeNames << BadgeRow{};
    QTest::newRow("temporary serial of a deleted client")
        << machine("uid:espresso:generic:default", "gone") << typeNames
        << BadgeRow{{critical, 2, "Apply actual serial number, Client deleted"}};
    QTest::newRow("no location") << machine("SN-9", "c1", "Espresso", std::nullopt) << typeNames
                                 << BadgeRow{{friction, 1, "Location missing"}};
    // "site:default" is reported as missing, just like no location, while "site:old" is reported
    // as deleted because it is not in locationSlugs.
    QTest::newRow("default location") << machine("SN-9", "c1", "Espresso", "site:default")
                                      << typeNames << BadgeRow{{friction, 1, "Location missing"}};
    QTest::newRow("deleted location") << machine("SN-9", "c1", "Espresso", "site:old") << typeNames
                                      << BadgeRow{{friction, 1, "Location deleted"}};
    // "type:default" counts as a missing type, while a name absent from typeNames, such as
    // "Filter", counts as deleted.
    QTest::newRow("default type") << machine("SN-9", "c1", "type:default") << typeNames
                                  << BadgeRow{{comfort, 1, "Type missing"}};
    QTest::newRow("deleted type") << machine("SN-9", "c1", "Filter") << typeNames
                                  << BadgeRow{{comfort, 1, "Type deleted"}};
    // With an empty set of known type names, an unknown type gets no deleted badge at all.
    QTest::newRow("no type set: nothing deleted")
        << machine("SN-9", "c1", "Filter") << QSet<QString>{} << BadgeRow{};
    // When all three levels are present, the row lists them in the order critical, friction,
    // comfort, each with count 1.
    QTest::newRow("all three levels")
        << machine("uid:x:generic:default", "c1", std::nullopt, std::nullopt) << typeNames
        << BadgeRow{{critical, 1, "Apply actual serial number"},
                    {friction, 1, "Location missing"},
                    {comfort, 1, "Type missing"}};
}

void TestCompletionRules::machineBadges() {
    QFETCH(Machine, subject);
    QFETCH(QSet<QString>, types);
    QFETCH(BadgeRow, expected);
    const QList<Machine> machines{subject};
    // The context gets the whole machine list, since duplicate detection compares serials across
    // machines, plus the known sets and an empty client-name map.
    const MachineBadgeContext context(machines, clientIds, types, locationSlugs, {});
    QCOMPARE(machineBadgeRow(subject, context), expected);
}

// The first machine's serial "SN-1:2" has base "SN-1". The expected tooltip lists other machines
// as "type – client", using the name map for "c1" and the raw id for "gone". "SN-10" has a
// different base and does not appear.
void TestCompletionRules::duplicateTooltipListsTheOthers() {
    const QList<Machine> machines{
        machine("SN-1:2", "c1", "Espresso"), machine("SN-1:2", "c2", "Twin"),
        machine("SN-1", "c1", "Espresso"),   machine("SN-1:3", "gone", "Barista"),
        machine("SN-10", "c1", "Espresso"),  machine("SN-1:4", std::nullopt, std::nullopt),
    };
    const MachineBadgeContext context(machines, clientIds, {}, locationSlugs,
                                      {{QStringLiteral("c1"), QStringLiteral("Café du Port")}});
    const BadgeRow row = machineBadgeRow(machines.first(), context);
    QCOMPARE(row.size(), 1);
    QCOMPARE(row.first().level, CompletionLevel::critical);
    // The same serial is left out; an unknown client shows its identifier.
    QCOMPARE(row.first().tooltip,
             QStringLiteral("Duplicates:\n\nBarista – gone\nEspresso – Café du Port"));
    // The plain "SN-1" machine has no colon and gets no badge, even though other serials share its
    // base.
    QCOMPARE(machineBadgeRow(machines.at(2), context), BadgeRow{});
    // Only the last colon segment is dropped: "a:b:3" gives "a:b".
    QCOMPARE(MachineCompletionBadges::_baseSerial(QStringLiteral("a:b:3")), QStringLiteral("a:b"));
}

void TestCompletionRules::clientBadges_data() {
    QTest::addColumn<Client>("subject");
    QTest::addColumn<BadgeRow>("expected");
    const auto friction = CompletionLevel::friction;
    const auto comfort = CompletionLevel::comfort;
    // Missing either coordinate is one friction "GPS" issue, but 0.0 is a valid value. An empty
    // phone counts as missing while a single space does not. Phone and email issues merge into one
    // comfort badge with count 2.
    QTest::newRow("complete") << client("c1") << BadgeRow{};
    QTest::newRow("zero is a coordinate") << client("c1", 0.0, 0.0) << BadgeRow{};
    QTest::newRow("latitude only")
        << client("c1", 45.0, std::nullopt) << BadgeRow{{friction, 1, "GPS"}};
    QTest::newRow("empty phone, no e-mail")
        << client("c1", 45.0, 4.8, "", std::nullopt) << BadgeRow{{comfort, 2, "Phone, Email"}};
    QTest::newRow("spaces count as present") << client("c1", 45.0, 4.8, " ", " ") << BadgeRow{};
    QTest::newRow("nothing") << client("c1", std::nullopt, std::nullopt, std::nullopt, std::nullopt)
                             << BadgeRow{{friction, 1, "GPS"}, {comfort, 2, "Phone, Email"}};
}

void TestCompletionRules::clientBadges() {
    QFETCH(Client, subject);
    QFETCH(BadgeRow, expected);
    QCOMPARE(clientBadgeRow(subject), expected);
}

void TestCompletionRules::frenchTexts() {
    // French is installed on the application and not reset in this test, so the tests that run
    // after it see French texts.
    Language::install(*QCoreApplication::instance(), QLocale(QStringLiteral("fr_FR")));
    QCOMPARE(getClientComfortIssues(client("c1", 1.0, 1.0, std::nullopt, std::nullopt)).join(", "),
             QStringLiteral("Téléphone, Email"));
    const QList<Machine> machines{machine("SN-1:2", "gone", std::nullopt, "site:old")};
    const MachineBadgeContext context(machines, clientIds, typeNames, locationSlugs, {});
    // Critical count 2 comes from the duplicate serial and the unknown client "gone". "site:old"
    // is a deleted location, and the absent type is a comfort issue.
    QCOMPARE(machineBadgeRow(machines.first(), context),
             (BadgeRow{{CompletionLevel::critical, 2, "Doublons :, Client supprimé"},
                       {CompletionLevel::friction, 1, "Emplacement supprimé"},
                       {CompletionLevel::comfort, 1, "Type manquant"}}));
}

void TestCompletionRules::emptyBadgesTakeNoRoom() {
    // A badge with count 0 reports a zero size hint, and a complete client's badge widget is zero
    // sized, so empty rows take no layout room.
    QCOMPARE(LevelBadge(0, CompletionLevel::critical, QStringLiteral("x")).sizeHint(), QSize(0, 0));
    ClientCompletionBadges complete(client("c1"));
    QCOMPARE(complete.size(), QSize(0, 0));
    ClientCompletionBadges both(
        client("c1", std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    // A client missing everything gets two badge widgets, with the friction "GPS" badge first.
    QCOMPARE(both.badges().size(), 2);
    QCOMPARE(both.badges().first()->toolTip(), QStringLiteral("GPS"));
}

void TestCompletionRules::dependencyLabel_data() {
    QTest::addColumn<DependencyState>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("struck");
    QTest::addColumn<bool>("binIcon");
    // A deleted dependency keeps its name, struck out and with a bin icon. An unknown one shows
    // "--" instead of the name and has no icon.
    QTest::newRow("active") << DependencyState::active << "Hall A" << false << false;
    QTest::newRow("deleted") << DependencyState::deleted << "Hall A" << true << true;
    QTest::newRow("unknown") << DependencyState::unknown << "--" << false << false;
}

void TestCompletionRules::dependencyLabel() {
    QFETCH(DependencyState, state);
    QFETCH(QString, text);
    QFETCH(bool, struck);
    QFETCH(bool, binIcon);
    DependencyLabel label(QStringLiteral("Hall A"), state);
    // The children are found by object name, so renaming "dependencyName" or "binIcon" in the
    // label breaks these checks.
    auto* name = label.findChild<QLabel*>(QStringLiteral("dependencyName"));
    QCOMPARE(name->text(), text);
    QCOMPARE(name->font().strikeOut(), struck);
    QCOMPARE(label.findChild<QLabel*>(QStringLiteral("binIcon")) != nullptr, binIcon);
}

void TestCompletionRules::dashboardCounts_data() {
    QTest::addColumn<QList<Client>>("clients");
    QTest::addColumn<QList<Machine>>("machines");
    QTest::addColumn<DashboardCounts>("expected");

    // With an empty client list, a machine naming "c9" is not counted as unassigned, and every
    // count stays zero.
    QTest::newRow("no clients: nobody unassigned")
        << QList<Client>{} << QList<Machine>{machine("SN-1", "c9")} << DashboardCounts{};
    // Worked example: the first machine gives temporary 1 and unassigned 1 ("c9" is not in the
    // list), plus friction for no location and comfort for no type. The second gives duplicate 1,
    // friction for "site:old" and comfort for the unknown "Filter". That makes friction 2 and
    // comfort 2, one per machine per count.
    QTest::newRow("machine counted once per count")
        << QList<Client>{client("c1")}
        << QList<Machine>{machine("uid:x:generic:default", "c9", std::nullopt, std::nullopt),
                          machine("SN-1:2", "c1", "Filter", "site:old")}
        << DashboardCounts{.duplicateSerials = 1,
                           .temporarySerials = 1,
                           .unassignedMachines = 1,
                           .machineFriction = 2,
                           .machineComfort = 2};
    // c1 lacks a latitude and gives friction 1, c2 has an empty phone and email and gives one
    // comfort, and c3 is complete.
    QTest::newRow("clients with issues")
        << QList<Client>{client("c1", std::nullopt), client("c2", 1.0, 1.0, "", ""), client("c3")}
        << QList<Machine>{} << DashboardCounts{.clientFriction = 1, .clientComfort = 1};
}

void TestCompletionRules::dashboardCounts() {
    QFETCH(QList<Client>, clients);
    QFETCH(QList<Machine>, machines);
    QFETCH(DashboardCounts, expected);
    // calculateBadgeCounts takes no client-id set, so the client list itself decides which
    // machines count as unassigned.
    QCOMPARE(calculateBadgeCounts(clients, machines, typeNames, locationSlugs), expected);
}

QTEST_MAIN(TestCompletionRules)
#include "tst_completion_rules.moc"
