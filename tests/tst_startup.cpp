/*
 * Checks that corvane::appMain boots against a FakePlatform, and that it fails cleanly. The
 * success case seeds preferences and the secure store, then checks the log, the installed widget,
 * the ApiService settings and the employee name. The data-driven failure case breaks either the
 * env file path or the keychain and checks the step-prefixed error.
 */
#include "app.h"
#include "core/env_file.h"
#include "core/service_registry.h"
#include "features/auth/auth_controller.h"
#include "main.h"
#include "services/api_service.h"

#include "await.h"
#include "fakes.h"
#include "log_capture.h"

#include <QMainWindow>
#include <QTemporaryFile>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and data row, so an env-file override set by one failures row
    // never leaks into the next.
    void cleanup() { qunsetenv(EnvFile::overrideVariable); }
    void startsWithPackagedEnvironment();
    void failures_data();
    void failures();
};

void TestStartup::startsWithPackagedEnvironment() {
    FakePlatform platform;
    platform.preferences->setString(QStringLiteral("employee_name"), QStringLiteral("Camille"));
    platform.secureStore->entries.insert(QStringLiteral("api_key"), QStringLiteral("k-123"));
    QMainWindow window;
    LogCapture log;
    const auto outcome = await(corvane::appMain(&window));
    QVERIFY2(outcome.ok(), qPrintable(outcome.error.value_or(QString())));
    QVERIFY(log.contains(QStringLiteral("[Env] Chargé: .env.prod")));
    QVERIFY(log.contains(QStringLiteral("📦 [Migration] corvane: terminé (v1)")));
    QVERIFY(qobject_cast<CorvaneApp*>(window.centralWidget()));
    auto& api = service<ApiService>();
    QCOMPARE(api.baseUrl(), QStringLiteral("http://localhost:8081/api"));
    QVERIFY(api.hasApiKey());
    // QTRY_COMPARE retries until timeout, so the name may be filled in after appMain's outcome is
    // returned.
    QTRY_COMPARE(service<AuthController>().employeeName(), QStringLiteral("Camille"));
    QVERIFY(!log.lines().join(u'\n').contains(QStringLiteral("k-123")));
}

void TestStartup::failures_data() {
    QTest::addColumn<QString>("envFile");
    QTest::addColumn<bool>("keychainFails");
    QTest::addColumn<QString>("step");
    QTest::newRow("missing env file")
        << "/nonexistent/.env.prod" << false << "Loading the configuration file";
    // The empty envFile leaves the override unset, so loading the packaged file succeeds and the
    // secure store failure is what stops startup.
    QTest::newRow("keychain fails at init") << "" << true << "Starting the services";
}

void TestStartup::failures() {
    QFETCH(QString, envFile);
    QFETCH(bool, keychainFails);
    QFETCH(QString, step);
    FakePlatform platform;
    platform.preferences->setInt(QStringLiteral("corvane_data_schema_version"), 1);
    if (!envFile.isEmpty()) {
        qputenv(EnvFile::overrideVariable, envFile.toUtf8());
    }
    if (keychainFails) {
        platform.secureStore->failNext = QStringLiteral("no keychain backend");
    }
    QMainWindow window;
    const auto outcome = await(corvane::appMain(&window));
    QVERIFY(!outcome.ok());
    // The error must begin with the failing step's name followed by ": ".
    QVERIFY2(outcome.error->startsWith(step + QStringLiteral(": ")), qPrintable(*outcome.error));
    // On failure, no app widget may be installed in the window.
    QVERIFY(!window.centralWidget());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
