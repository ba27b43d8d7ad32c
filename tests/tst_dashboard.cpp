/*
 * Tests the dashboard pane against a stub HTTP server. The pane loads the clients, machines and
 * enums exports, then shows three stat cards with counts and level badges, a quick actions heading
 * with two buttons, or a loading, error or connection-error page. init starts a fake platform, a
 * listening server and an API service put into the service registry, and cleanup takes them down
 * again. script sets the three JSON answers, and requested lists what the server received, so
 * tests check both the widgets and the order of calls. The faults fixture exercises every count,
 * and clean gives one complete record of each kind.
 */
#include "core/env_file.h"
#include "core/service_registry.h"
#include "core/widgets/connection_error_widget.h"
#include "core/widgets/level_badge.h"
#include "core/widgets/load_state_view.h"
#include "core/widgets/pane_header.h"
#include "features/dashboard/dashboard_content.h"
#include "features/dashboard/shell_panes.h"
#include "features/dashboard/stat_card.h"
#include "services/api_service.h"

#include "await.h"
#include "fakes.h"
#include "scoped_language.h"
#include "stub_server.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The three exports the dashboard reads.
struct Fixture {
    // Raw JSON bodies, served unchanged as 200 answers by script.
    QByteArray clients;
    QByteArray machines;
    QByteArray enums;
};

// Every kind of fault once or twice, and deleted records that would change every count if
// they were taken into account.
const Fixture faults{
    R"({"clients":[
        {"customer_id":"C1","name":"Café Ours","latitude":45.76,"longitude":4.83,
         "phone_number":"04 78 00 00 01","email":"ours@example.fr"},
        {"customer_id":"C2","name":"Bar Sud","phone_number":"04 78 00 00 02",
         "email":"sud@example.fr"},
        {"customer_id":"C3","name":"Hôtel Est","latitude":0,"longitude":0,"phone_number":"",
         "email":"est@example.fr"},
        {"customer_id":"C4","name":"Salon Nord","latitude":45.7,"longitude":4.8,
         "phone_number":"04 78 00 00 04"},
        {"customer_id":"C9","name":"Ancien","deleted_at":"2026-01-05T10:00:00Z"}]})",
    R"({"machines":[
        {"serial_number":"SN-1","customer_id":"C1","machine_type_name":"Espresso",
         "site_location":"site:hall"},
        {"serial_number":"SN-2:1","customer_id":"C1","machine_type_name":"Espresso",
         "site_location":"site:hall"},
        {"serial_number":"SN-2:2","customer_id":"C2","machine_type_name":"Filter",
         "site_location":"site:c2:bar"},
        {"serial_number":"uid:espresso:generic:hall","customer_id":"C1",
         "machine_type_name":"Espresso","site_location":"site:hall"},
        {"serial_number":"SN-5","customer_id":"C9","machine_type_name":"Espresso",
         "site_location":"site:hall"},
        {"serial_number":"SN-6","machine_type_name":"Espresso","site_location":"site:default"},
        {"serial_number":"SN-7","customer_id":"C2","machine_type_name":"Espresso",
         "site_location":"site:old"},
        {"serial_number":"SN-8","customer_id":"C1","machine_type_name":"Grinder",
         "site_location":"site:hall"},
        {"serial_number":"SN-9:1","customer_id":"C-gone","deleted_at":"2026-02-01T08:00:00Z"}]})",
    R"({"machine_types":[
        {"machine_type_id":"t1","name":"Espresso"},
        {"machine_type_id":"t2","name":"Espresso"},
        {"machine_type_id":"t3","name":"Filter"},
        {"machine_type_id":"t4","name":"Grinder","deleted_at":"2026-01-10T09:00:00Z"}],
       "site_locations":[
        {"slug":"site:hall","name":"Hall"},
        {"slug":"site:c2:bar","name":"Bar","customer_id":"C2"},
        {"slug":"site:old","name":"Old","deleted_at":"2026-01-10T09:00:00Z"}]})",
};

// One complete client, machine, type and location, so each card shows 1 and no badge appears.
const Fixture clean{
    R"({"clients":[{"customer_id":"C1","name":"Café Ours","latitude":45.76,"longitude":4.83,
        "phone_number":"04 78 00 00 01","email":"ours@example.fr"}]})",
    R"({"machines":[{"serial_number":"SN-1","customer_id":"C1","machine_type_name":"Espresso",
        "site_location":"site:hall"}]})",
    R"({"machine_types":[{"machine_type_id":"t1","name":"Espresso"}],
        "site_locations":[{"slug":"site:hall","name":"Hall"}]})",
};

// The API base URL ends in "/api", so requests arrive on these full paths.
const QByteArray clientsRoute = "/api/clients/export";
const QByteArray machinesRoute = "/api/machines/export";
const QByteArray enumsRoute = "/api/enums/export";

// Gives the level names used in shownBadges strings; the final return is only reached for a value
// outside the three cases.
QString levelName(CompletionLevel level) {
    switch (level) {
    case CompletionLevel::critical:
        return QStringLiteral("critical");
    case CompletionLevel::friction:
        return QStringLiteral("friction");
    case CompletionLevel::comfort:
        return QStringLiteral("comfort");
    }
    return {};
}

// Each card's object name is "statCard" followed by its ShellPanes id.
StatCard* card(const DashboardContent& pane, int screen) {
    return pane.findChild<StatCard*>(QStringLiteral("statCard%1").arg(screen));
}

// Each badge of a card as "level count tooltip", from what the widget shows.
QStringList shownBadges(const DashboardContent& pane, int screen) {
    QStringList shown;
    for (const LevelBadge* badge :
         card(pane, screen)->findChild<BadgeRowWidget*>(QStringLiteral("badges"))->badges()) {
        shown.append(QStringLiteral("%1 %2 %3")
                         .arg(levelName(badge->data().level))
                         .arg(badge->data().count)
                         .arg(badge->toolTip()));
    }
    return shown;
}

// Reads a named label of a card, such as "value" or "title".
QString cardText(const DashboardContent& pane, int screen, const char* child) {
    return card(pane, screen)->findChild<QLabel*>(QLatin1String(child))->text();
}

} // namespace

// The metatype lets Fixture be a data column.
Q_DECLARE_METATYPE(Fixture)

class TestDashboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cardsAndBadges_data();
    void cardsAndBadges();
    void requestsOneAfterTheOther_data();
    void requestsOneAfterTheOther();
    void serverDown();
    void failedCall_data();
    void failedCall();

private:
    void startApi(const QString& baseUrl);
    void script(const Fixture& fixture);
    QStringList requested() const;

    // The API service is built from this platform's preferences and secure store, and cleanup
    // resets it before the server and the platform.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<StubServer> m_server;
    std::shared_ptr<ApiService> m_api;
};

// QtTest calls init before every test function and every data row, so each one gets a fresh
// platform, server and API service.
void TestDashboard::init() {
    m_platform = std::make_unique<FakePlatform>();
    m_server = std::make_unique<StubServer>();
    QVERIFY(m_server->listen());
    startApi(m_server->baseUrl() + QStringLiteral("/api"));
}

void TestDashboard::cleanup() {
    // startApi handed the shared pointer to the registry, so it is removed there before the local
    // pointer is reset.
    ServiceRegistry::instance().remove<ApiService>();
    m_api.reset();
    m_server.reset();
    m_platform.reset();
}

// serverDown calls this a second time with a closed-port URL, after init has already registered a
// service for the stub server.
void TestDashboard::startApi(const QString& baseUrl) {
    m_api = std::make_shared<ApiService>(*m_platform->preferences, *m_platform->secureStore);
    const EnvFile env = EnvFile::fromText(QStringLiteral("VELTRIX_API_URL=") + baseUrl);
    QVERIFY(await(m_api->init(env)).ok());
    ServiceRegistry::instance().put<ApiService>(m_api);
}

// Each route answers 200 with the fixture body; calling script again sets the bodies for later
// requests, as failedCall does.
void TestDashboard::script(const Fixture& fixture) {
    m_server->respond("GET", clientsRoute, 200, fixture.clients);
    m_server->respond("GET", machinesRoute, 200, fixture.machines);
    m_server->respond("GET", enumsRoute, 200, fixture.enums);
}

// Formats each recorded request as "METHOD path", for example "GET /api/clients/export".
QStringList TestDashboard::requested() const {
    QStringList lines;
    for (const RecordedRequest& request : m_server->requests()) {
        lines.append(QString::fromLatin1(request.method + ' ' + request.path));
    }
    return lines;
}

void TestDashboard::cardsAndBadges_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("clientBadges");
    QTest::addColumn<QStringList>("machineBadges");
    // Card titles, the quick actions heading and the two buttons.
    QTest::addColumn<QStringList>("texts");

    // Clients 4: C1 to C4, with C9 deleted. Machines 8: nine listed, minus the deleted SN-9:1.
    // Machine types 2: the number of distinct names among the non-deleted types, Espresso and
    // Filter.
    const QStringList faultValues{"4", "8", "2"};
    // Client badges: C2 has no coordinates (C3's 0,0 counts as present), while C3's empty phone
    // and C4's missing email give comfort 2. Machine badges: SN-2:1 and SN-2:2 are the duplicates;
    // SN-6 at "site:default" and SN-7 at deleted "site:old" lack a location; SN-8's Grinder type
    // is deleted.
    QTest::newRow("faults, English")
        << "en" << faults << faultValues
        << QStringList{"friction 1 1 client: GPS missing",
                       "comfort 2 2 clients: incomplete contact info"}
        << QStringList{"critical 2 2 duplicate serials", "critical 1 1 temporary serial",
                       "critical 1 1 unassigned machine", "friction 2 2 machines without location",
                       "comfort 1 1 machine without type"}
        << QStringList{"Clients",       "Machines",   "Machine Types",
                       "Quick Actions", "New client", "New machine"};
    QTest::newRow("faults, French")
        << "fr" << faults << faultValues
        << QStringList{"friction 1 1 client : GPS manquant",
                       "comfort 2 2 clients : coordonnées incomplètes"}
        << QStringList{"critical 2 2 serials en doublon", "critical 1 1 serial temporaire",
                       "critical 1 1 machine non attribuée",
                       "friction 2 2 machines sans emplacement", "comfort 1 1 machine sans type"}
        << QStringList{"Clients",         "Machines",       "Types de machines",
                       "Actions rapides", "Nouveau client", "Nouvelle machine"};
    QTest::newRow("all counts zero")
        << "en" << clean << QStringList{"1", "1", "1"} << QStringList{} << QStringList{}
        << QStringList{"Clients",       "Machines",   "Machine Types",
                       "Quick Actions", "New client", "New machine"};
}

// The language is set before the pane is built, so every text on it is created translated.
void TestDashboard::cardsAndBadges() {
    QFETCH(QString, language);
    QFETCH(Fixture, fixture);
    QFETCH(QStringList, values);
    QFETCH(QStringList, clientBadges);
    QFETCH(QStringList, machineBadges);
    QFETCH(QStringList, texts);
    ScopedLanguage translated(language);
    script(fixture);

    DashboardContent pane(PaneContext{});
    // Loading finishes asynchronously, so QTRY_VERIFY runs the event loop until it does.
    QTRY_VERIFY(!pane.isLoading());
    QCOMPARE(pane.body()->page(), LoadStateView::Page::content);
    // The three exports must be requested in this order.
    QCOMPARE(requested(), (QStringList{"GET /api/clients/export", "GET /api/machines/export",
                                       "GET /api/enums/export"}));

    // The ShellPanes ids double as the suffixes of the card object names.
    const int cards[] = {ShellPanes::clients, ShellPanes::machines, ShellPanes::machineTypes};
    QStringList shownValues;
    QStringList shownTexts;
    for (int screen : cards) {
        shownValues.append(cardText(pane, screen, "value"));
        shownTexts.append(cardText(pane, screen, "title"));
        // The card is drawn on white, not on the pane's background.
        const QImage drawn = card(pane, screen)->grab().toImage();
        // Samples one pixel 24 px in from the card's right edge, halfway down.
        QCOMPARE(drawn.pixelColor(drawn.width() - 24, drawn.height() / 2), QColor(Qt::white));
    }
    QCOMPARE(shownValues, values);
    QCOMPARE(shownBadges(pane, ShellPanes::clients), clientBadges);
    QCOMPARE(shownBadges(pane, ShellPanes::machines), machineBadges);
    QCOMPARE(shownBadges(pane, ShellPanes::machineTypes), QStringList{});

    // The quick actions heading is a plain label somewhere in the content, not inside a card, so
    // it is searched among all content labels.
    const QList<QLabel*> labels = pane.body()->content()->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [&](const QLabel* label) { return label->text() == texts.at(3); }));
    shownTexts.append(texts.at(3));
    // The quick actions only work once the form panes exist.
    const QList<QPair<const char*, int>> actions{{"newClientButton", ShellPanes::clientForm},
                                                 {"newMachineButton", ShellPanes::machineForm}};
    for (const auto& [name, screen] : actions) {
        auto* button = pane.findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(button);
        // Each button is enabled exactly when ShellPanes reports its form pane as available.
        QCOMPARE(button->isEnabled(), ShellPanes::isAvailable(screen));
        shownTexts.append(button->text());
    }
    // shownTexts is built in the column's order: three card titles, the heading, then the two
    // button texts.
    QCOMPARE(shownTexts, texts);
}

// The held route never answers, and expected lists the requests that should have arrived by then.
void TestDashboard::requestsOneAfterTheOther_data() {
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("clients unanswered") << clientsRoute << QStringList{"GET /api/clients/export"};
    QTest::newRow("machines unanswered")
        << machinesRoute << QStringList{"GET /api/clients/export", "GET /api/machines/export"};
}

void TestDashboard::requestsOneAfterTheOther() {
    QFETCH(QByteArray, held);
    QFETCH(QStringList, expected);
    script(faults);
    // hold keeps this one request unanswered, so the pane cannot finish loading.
    m_server->hold("GET", held);

    DashboardContent pane(PaneContext{});
    // Waits until as many requests have arrived as the row expects.
    QTRY_COMPARE(m_server->requests().size(), expected.size());
    // Requests sent side by side would all have arrived by now.
    QTest::qWait(300);
    QCOMPARE(requested(), expected);
    // With one answer still missing, the pane must stay in its loading state and keep the loading
    // page.
    QVERIFY(pane.isLoading());
    QCOMPARE(pane.body()->page(), LoadStateView::Page::loading);
}

// Replaces the API service from init with one aimed at a closed port, so every call is refused.
void TestDashboard::serverDown() {
    startApi(QStringLiteral("http://127.0.0.1:%1/api").arg(StubServer::closedPort()));

    DashboardContent pane(PaneContext{});
    QTRY_VERIFY(!pane.isLoading());
    QCOMPARE(pane.body()->page(), LoadStateView::Page::connectionError);
    auto* view = qobject_cast<ConnectionErrorWidget*>(pane.body()->currentView());
    QVERIFY(view);
    QCOMPARE(view->findChild<QLabel*>(QStringLiteral("connectionErrorTitle"))->text(),
             QStringLiteral("Server unavailable"));
    // A failed first load leaves no clients in the pane.
    QVERIFY(pane.clients().isEmpty());

    view->findChild<QPushButton*>(QStringLiteral("retryButton"))->click();
    // Retry sets the loading state before any answer arrives; the new attempt is refused again and
    // ends on the same page.
    QVERIFY(pane.isLoading());
    QTRY_VERIFY(!pane.isLoading());
    QCOMPARE(pane.body()->page(), LoadStateView::Page::connectionError);
}

// The title and button are translated, while the error message in the test keeps the server's
// text.
void TestDashboard::failedCall_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("retry");
    QTest::newRow("clients, English") << "en" << clientsRoute << "Loading error"
                                      << "Retry";
    QTest::newRow("machines, French") << "fr" << machinesRoute << "Erreur de chargement"
                                      << "Réessayer";
    QTest::newRow("enums, English") << "en" << enumsRoute << "Loading error"
                                    << "Retry";
}

// A refresh that fails after a successful load: the error view replaces the cards, the
// counts keep their values, and Retry brings the cards back once the server answers.
void TestDashboard::failedCall() {
    QFETCH(QString, language);
    QFETCH(QByteArray, failing);
    QFETCH(QString, title);
    QFETCH(QString, retry);
    ScopedLanguage translated(language);
    script(faults);
    DashboardContent pane(PaneContext{});
    QTRY_VERIFY(!pane.isLoading());
    QCOMPARE(pane.body()->page(), LoadStateView::Page::content);
    // Counts from the successful load, which must survive the failed refresh.
    const DashboardCounts counts = pane.counts();

    // Only the failing route is switched to 500; the other two keep their fixture bodies.
    m_server->respond("GET", failing, 500, R"({"error":"database is locked"})");
    pane.header()->findChild<QToolButton*>(QStringLiteral("refreshButton"))->click();
    QVERIFY(pane.isLoading());
    QTRY_VERIFY(!pane.isLoading());
    QCOMPARE(pane.body()->page(), LoadStateView::Page::error);
    QWidget* view = pane.body()->currentView();
    QCOMPARE(view->findChild<QLabel*>(QStringLiteral("errorTitle"))->text(), title);
    // The message is the exception text "ApiException: 500 - " followed by the server's "error"
    // field.
    QCOMPARE(view->findChild<QLabel*>(QStringLiteral("errorMessage"))->text(),
             QStringLiteral("ApiException: 500 - database is locked"));
    QVERIFY(pane.counts() == counts);
    // Four clients from the first load remain, because the deleted C9 was never counted.
    QCOMPARE(pane.clients().size(), 4);
    auto* retryButton = view->findChild<QPushButton*>(QStringLiteral("retryButton"));
    QCOMPARE(retryButton->text(), retry);

    // Retry loads the clean fixture, so the machines card showing 1 with no badges proves the
    // cards were rebuilt from the new data.
    script(clean);
    retryButton->click();
    QTRY_VERIFY(!pane.isLoading());
    QCOMPARE(pane.body()->page(), LoadStateView::Page::content);
    QVERIFY(!pane.error());
    QCOMPARE(cardText(pane, ShellPanes::machines, "value"), QStringLiteral("1"));
    QCOMPARE(shownBadges(pane, ShellPanes::machines), QStringList{});
}

QTEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
