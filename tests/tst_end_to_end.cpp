/*
 * Runs the whole application twice against a real server process, with the session's real keychain
 * and preferences. The first launch goes through pairing to a loaded dashboard, the second goes
 * straight to the dashboard, and a confirmed logout returns to pairing and clears the stored key.
 * initTestCase must run first: it starts the server, writes an env file pointing both URLs at it,
 * exports that file's path, registers the platform services and puts a fake Dialogs so the logout
 * confirmation can be answered.
 */
#include "app.h"
#include "core/platform/keychain_secure_store.h"
#include "core/router.h"
#include "core/service_registry.h"
#include "features/auth/auth_controller.h"
#include "features/dashboard/dashboard_content.h"
#include "features/dashboard/dashboard_screen.h"
#include "features/dashboard/nav_item.h"
#include "features/dashboard/sidebar.h"
#include "main.h"
#include "platform_registration.h"
#include "services/api_service.h"

#include "await.h"
#include "fakes.h"
#include "server_process.h"

#include <QMainWindow>
#include <QTemporaryFile>
#include <QTest>

// The application against a real corvane-server on free ports, with the real keychain and
// preferences of a private session: pair, restart straight into the dashboard, log out.
class TestEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pairRestartAndLogout();

private:
    // Kept for the whole test case, so the same server serves both launches.
    std::unique_ptr<ServerProcess> m_server;
    // Its path is exported for the app, so the file has to exist for every launch.
    QTemporaryFile m_env;
};

namespace {

// One launch of the application in `window`, as the runner does it.
void launch(QMainWindow& window) {
    // await runs appMain to completion; on failure its error text, or an empty one, is reported.
    const auto started = await(corvane::appMain(&window));
    QVERIFY2(started.ok(), qPrintable(started.error.value_or(QString())));
}

Router& router() {
    return service<Router>();
}

} // namespace

void TestEndToEnd::initTestCase() {
    m_server = std::make_unique<ServerProcess>(QStringList{"--demo", "--auto-approve", "1"});
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    QVERIFY(m_env.open());
    const QString dataUrl = m_server->dataUrl(QString()).toString();
    const QString pairingUrl = m_server->pairingUrl(QString()).toString();
    // A trailing slash is dropped from the pairing URL only; the data URL is written as given.
    m_env.write(QStringLiteral("VELTRIX_API_URL=%1\nZRW_BASE_URL=%2\n")
                    .arg(dataUrl, pairingUrl.chopped(pairingUrl.endsWith('/') ? 1 : 0))
                    .toUtf8());
    m_env.close();
    qputenv("CORVANE_ENV_FILE", m_env.fileName().toUtf8());
    registerPlatformServices();
    ServiceRegistry::instance().put<Dialogs>(std::make_shared<FakeDialogs>());
}

void TestEndToEnd::pairRestartAndLogout() {
    {
        QMainWindow window;
        launch(window);
        // The path goes to pairing first, then to the dashboard once pairing completes, which gets
        // the longer wait.
        QTRY_COMPARE_WITH_TIMEOUT(router().currentPath(), QStringLiteral("/pairing"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(router().currentPath(), QStringLiteral("/dashboard"), 20000);
        QVERIFY(!service<AuthController>().employeeName().isEmpty());
        auto* dashboard = router().currentPage()->findChild<DashboardContent*>();
        QVERIFY(dashboard);
        QTRY_VERIFY_WITH_TIMEOUT(!dashboard->isLoading(), 10000);
        QVERIFY(!dashboard->error());
        QVERIFY(dashboard->clients().size() > 0);
    }

    // A new launch finds the key in the keychain and the name in the preferences.
    QMainWindow window;
    launch(window);
    QTRY_COMPARE_WITH_TIMEOUT(router().currentPath(), QStringLiteral("/dashboard"), 5000);
    QVERIFY(!service<AuthController>().employeeName().isEmpty());

    auto& dialogs = dynamic_cast<FakeDialogs&>(service<Dialogs>());
    // Makes the next confirmation shown by the fake dialogs answer yes.
    dialogs.nextConfirm = true;
    auto* shell = qobject_cast<DashboardScreen*>(router().currentPage());
    QVERIFY(shell);
    // Triggers the logout entry as if it were picked in the sidebar.
    shell->sidebar()->entry(Sidebar::logoutEntry)->selected(Sidebar::logoutEntry);
    QTRY_COMPARE(router().currentPath(), QStringLiteral("/pairing"));
    QVERIFY(service<AuthController>().employeeName().isEmpty());
    QVERIFY(!service<ApiService>().hasApiKey());
    // Reads the keychain directly to check that the key was removed from storage, not only from
    // the service.
    const auto stored = await(KeychainSecureStore().read(QStringLiteral("api_key")));
    QVERIFY(stored.ok());
    QVERIFY(!stored.value->has_value());
}

QTEST_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
