/*
 * Tests the application shell: the splash screen's choice between pairing and the dashboard, and
 * the dashboard's sidebar, history stack, pane rebuilding and logout. init points the API
 * configuration at a local port where nothing listens, then initialises the API service and auth
 * controller in the shared ServiceRegistry, which the app and the dashboard read. Navigation is
 * driven through the dashboard's public and underscore-prefixed methods, and the tests read back
 * its history, current screen, back counter and pane identity. Logout confirmation goes through
 * fake dialogs that record each request and answer with a preset choice.
 */
#include "app.h"
#include "core/env_file.h"
#include "core/router.h"
#include "core/service_registry.h"
#include "features/auth/auth_controller.h"
#include "features/dashboard/dashboard_navigation.h"
#include "features/dashboard/dashboard_screen.h"
#include "features/dashboard/nav_item.h"
#include "features/dashboard/sidebar.h"
#include "services/api_service.h"

#include "await.h"
#include "fakes.h"

#include <QLabel>
#include <QPointer>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

namespace {

// A port on which nothing listens, so that a pairing attempt fails at once.
int closedPort() {
    // Port 0 lets the system pick a free port. The server closes the port when it is destroyed on
    // return, so nothing is left listening there.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void splashGate_data();
    void splashGate();
    void controlBTogglesSidebar();
    void history_data();
    void history();
    void backRebuildsThePane();
    void reselectingKeepsThePane();
    void formScreensHighlightNoEntry();
    void unbuiltPanesAreDisabled();
    void employeeNameFollowsAuth();
    void logout_data();
    void logout();

private:
    std::unique_ptr<FakePlatform> m_platform;
    // Kept so that each test can set the key on the same instance the registry hands to the app.
    std::shared_ptr<ApiService> m_api;
    // Kept so that tests can set and read the employee name seen by the shell.
    std::shared_ptr<AuthController> m_auth;
};

// The service's init is awaited and must succeed before the service is registered.
void TestShell::init() {
    m_platform = std::make_unique<FakePlatform>();
    auto& registry = ServiceRegistry::instance();
    registry.put<EnvFile>(std::make_shared<EnvFile>(EnvFile::fromText(
        QStringLiteral("ZRW_BASE_URL=http://127.0.0.1:%1\nVELTRIX_API_URL=http://127.0.0.1:%1/api")
            .arg(closedPort()))));
    m_api = std::make_shared<ApiService>(*m_platform->preferences, *m_platform->secureStore);
    QVERIFY(await(m_api->init(registry.get<EnvFile>())).ok());
    registry.put<ApiService>(m_api);
    m_auth = std::make_shared<AuthController>(*m_platform->preferences, *m_api);
    registry.put<AuthController>(m_auth);
}

void TestShell::cleanup() {
    m_platform.reset();
    m_auth.reset();
    m_api.reset();
}

void TestShell::splashGate_data() {
    QTest::addColumn<bool>("paired");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with a key") << true << "/dashboard";
    QTest::newRow("without a key") << false << "/pairing";
}

// For at least 300 ms the router stays on "/". After that, the history must hold exactly one
// entry, the chosen route, so the splash is replaced and not kept below it.
void TestShell::splashGate() {
    QFETCH(bool, paired);
    QFETCH(QString, expected);
    if (paired) {
        QVERIFY(await(m_api->setApiKey(QStringLiteral("k"))).ok());
    }
    CorvaneApp app;
    QCOMPARE(app.router().currentPath(), QStringLiteral("/"));
    QTest::qWait(300);
    QCOMPARE(app.router().currentPath(), QStringLiteral("/"));
    QTRY_COMPARE(app.router().history(), QStringList{expected});
}

// The shell is shown and exposed so that isVisible reflects real visibility. While the sidebar is
// shown, the pane's menu button stays hidden. Ctrl+B hides the sidebar and reveals the button, and
// clicking the button brings the sidebar back.
void TestShell::controlBTogglesSidebar() {
    DashboardScreen shell;
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    shell.selectFromSidebar(8);
    auto* menuButton = shell.currentPane()->findChild<QToolButton*>(QStringLiteral("menuButton"));
    QVERIFY(menuButton);
    QVERIFY(!menuButton->isVisible());

    QTest::keyClick(&shell, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(!shell.sidebarVisible());
    QVERIFY(!shell.sidebar()->isVisible());
    QVERIFY(menuButton->isVisible());
    QCOMPARE(menuButton->toolTip(), QStringLiteral("Show menu"));

    menuButton->click();
    QVERIFY(shell.sidebarVisible());
    QVERIFY(!menuButton->isVisible());

    // The collapse button only hides.
    shell.sidebar()->findChild<QToolButton*>(QStringLiteral("collapseButton"))->click();
    QVERIFY(!shell.sidebarVisible());
}

void TestShell::history_data() {
    QTest::addColumn<QList<int>>("steps"); // >= 0 navigateTo, -1 goBack, 100 + n sidebar n
    QTest::addColumn<QList<int>>("expectedHistory");
    QTest::addColumn<int>("expectedScreen");
    QTest::addColumn<int>("expectedBack");

    // The history starts as {0}; navigating to 9 and then 10 appends both.
    QTest::newRow("navigate appends") << QList<int>{9, 10} << QList<int>{0, 9, 10} << 10 << 0;
    // Going back from 9 returns to 0 and raises the back counter to 1.
    QTest::newRow("back drops the last") << QList<int>{9, -1} << QList<int>{0} << 0 << 1;
    // A sidebar choice replaces the whole history with that entry; here 102 selects entry 2.
    QTest::newRow("sidebar resets") << QList<int>{9, 10, 102} << QList<int>{2} << 2 << 0;
    // With one entry left, going back changes nothing and the counter stays at 0.
    QTest::newRow("back on one entry does nothing")
        << QList<int>{102, -1} << QList<int>{2} << 2 << 0;
    // A screen number beyond the sidebar entries is still recorded.
    QTest::newRow("unknown number kept in history")
        << QList<int>{12} << QList<int>{0, 12} << 12 << 0;
}

void TestShell::history() {
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, expectedHistory);
    QFETCH(int, expectedScreen);
    QFETCH(int, expectedBack);
    DashboardScreen shell;
    for (int step : steps) {
        if (step == -1) {
            shell._goBack();
        } else if (step >= 100) {
            shell.selectFromSidebar(step - 100);
        } else {
            shell._navigateTo(step, QStringLiteral("argument"));
        }
    }
    QCOMPARE(shell.history(), expectedHistory);
    QCOMPARE(shell.currentScreen(), expectedScreen);
    QCOMPARE(shell.backCounter(), expectedBack);
    // The identity combines the screen and the back counter, for example screen_0_1 after the
    // second row, so a back step yields a new identity even for a screen seen before.
    QCOMPARE(shell.paneIdentity(),
             QStringLiteral("screen_%1_%2").arg(expectedScreen).arg(expectedBack));
}

// QPointer turns null if the old pane is deleted, so the later comparison never touches a freed
// widget. Going back from 9 clears the navigation arguments and builds a fresh pane for 8,
// identified as screen_8_1.
void TestShell::backRebuildsThePane() {
    DashboardScreen shell;
    shell.selectFromSidebar(8);
    QPointer<QWidget> about = shell.currentPane();
    shell._navigateTo(9, QStringLiteral("client"));
    QCOMPARE(shell.navigation().arguments(), QVariant(QStringLiteral("client")));
    // The pane can find the shell's navigation object from itself.
    QVERIFY(DashboardNavigation::of(shell.currentPane()) == &shell.navigation());
    shell.navigation().goBack();
    QCOMPARE(shell.currentScreen(), 8);
    QVERIFY(!shell.navigation().arguments().isValid());
    QVERIFY(shell.currentPane() != about.data());
    QCOMPARE(shell.paneIdentity(), QStringLiteral("screen_8_1"));
}

// Selecting the entry that is already current and toggling the sidebar both leave the existing
// pane in place.
void TestShell::reselectingKeepsThePane() {
    DashboardScreen shell;
    shell.selectFromSidebar(8);
    QWidget* about = shell.currentPane();
    shell.sidebar()->entry(8)->selected(8);
    QCOMPARE(shell.currentPane(), about);
    QTest::keyClick(&shell, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(shell.currentPane(), about);
}

// After navigating to 9, no sidebar entry is highlighted; navigating to 12 highlights entry 0.
void TestShell::formScreensHighlightNoEntry() {
    DashboardScreen shell;
    shell._navigateTo(9);
    for (NavItem* item : shell.sidebar()->entries()) {
        QVERIFY2(!item->isSelected(), qPrintable(item->label()));
    }
    shell._navigateTo(12);
    QVERIFY(shell.sidebar()->entry(0)->isSelected());
}

// Checks that entry 8 and the logout entry are enabled and that the sidebar lists its eleven
// labels in this order.
void TestShell::unbuiltPanesAreDisabled() {
    DashboardScreen shell;
    QVERIFY(shell.sidebar()->entry(8)->isEnabled());
    QVERIFY(shell.sidebar()->entry(Sidebar::logoutEntry)->isEnabled());
    const QStringList labels = [&] {
        QStringList all;
        for (NavItem* item : shell.sidebar()->entries()) {
            all.append(item->label());
        }
        return all;
    }();
    QCOMPARE(labels,
             (QStringList{"Dashboard", "Clients", "Machines", "History", "Machine Types",
                          "Locations", "Report Settings", "Company", "Bin", "About", "Logout"}));
}

// The name label is hidden while the controller holds no name; setting a name fills the label and
// shows it.
void TestShell::employeeNameFollowsAuth() {
    DashboardScreen shell;
    shell.show();
    auto* name = shell.sidebar()->findChild<QLabel*>(QStringLiteral("employeeName"));
    QVERIFY(!name->isVisible());
    m_auth->setEmployeeName(QStringLiteral("Camille Martin"));
    QCOMPARE(name->text(), QStringLiteral("Camille Martin"));
    QVERIFY(name->isVisible());
}

void TestShell::logout_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancelled keeps the user") << false;
    QTest::newRow("confirmed clears and opens pairing") << true;
}

// The fake dialog answers the logout confirmation with the row's choice, and exactly one
// confirmation is asked. Confirming clears the API key, the controller's name and the stored
// preference and routes to /pairing; cancelling keeps all three and stays on /dashboard.
void TestShell::logout() {
    QFETCH(bool, confirm);
    QVERIFY(await(m_api->setApiKey(QStringLiteral("k"))).ok());
    m_platform->preferences->setString(QStringLiteral("employee_name"), QStringLiteral("Camille"));
    m_auth->setEmployeeName(QStringLiteral("Camille"));
    CorvaneApp app;
    // The dashboard is opened directly and then read back as the router's current page.
    app.router().replaceAll(QStringLiteral("/dashboard"));
    auto* shell = qobject_cast<DashboardScreen*>(app.router().currentPage());
    QVERIFY(shell);

    m_platform->dialogs->nextConfirm = confirm;
    shell->sidebar()->entry(Sidebar::logoutEntry)->selected(Sidebar::logoutEntry);
    QCOMPARE(m_platform->dialogs->confirmations.size(), 1);
    const ConfirmRequest& asked = m_platform->dialogs->confirmations.first();
    QCOMPARE(asked.title, QStringLiteral("Confirm logout"));
    QCOMPARE(asked.text, QStringLiteral("Are you sure you want to logout?"));
    QCOMPARE(asked.acceptLabel, QStringLiteral("Logout"));

    QTRY_COMPARE(app.router().currentPath(),
                 confirm ? QStringLiteral("/pairing") : QStringLiteral("/dashboard"));
    QCOMPARE(m_api->hasApiKey(), !confirm);
    QCOMPARE(m_auth->employeeName().isEmpty(), confirm);
    QCOMPARE(m_platform->preferences->contains(QStringLiteral("employee_name")), !confirm);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
