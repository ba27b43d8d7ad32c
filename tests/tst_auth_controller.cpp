/*
 * Tests the auth controller: it reads the employee name stored in preferences, or an empty name
 * when none is stored. It also checks that logout clears the stored name, the secure API key and
 * the service's key, emits a single name-change signal and leaves the router on the pairing route
 * alone. Each test builds its own fake platform, API service and controller. The logout test also
 * puts a router in the shared service registry before logging out and checks that router's history
 * afterwards.
 */
#include "core/env_file.h"
#include "core/router.h"
#include "core/service_registry.h"
#include "features/auth/auth_controller.h"
#include "services/api_service.h"

#include "await.h"
#include "fakes.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

class TestAuthController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsStoredName_data();
    void loadsStoredName();
    void logoutClearsEverythingAndOpensPairing();
};

// The "absent" row uses an invalid QVariant to mean nothing was stored, and expects an empty name
// rather than an error.
void TestAuthController::loadsStoredName_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stored") << QVariant("Camille Martin") << "Camille Martin";
    QTest::newRow("absent") << QVariant() << "";
}

void TestAuthController::loadsStoredName() {
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    FakePlatform platform;
    // Only a valid variant writes the key, so the "absent" row leaves preferences with no
    // employee_name entry at all instead of an empty string.
    if (stored.isValid()) {
        platform.preferences->setString(QStringLiteral("employee_name"), stored.toString());
    }
    ApiService api(*platform.preferences, *platform.secureStore);
    AuthController auth(*platform.preferences, api);
    // _loadEmployeeName runs asynchronously; await blocks until it finishes, and ok() must hold
    // before the name is read.
    QVERIFY(await(auth._loadEmployeeName()).ok());
    QCOMPARE(auth.employeeName(), expected);
}

void TestAuthController::logoutClearsEverythingAndOpensPairing() {
    FakePlatform platform;
    platform.preferences->setString(QStringLiteral("employee_name"), QStringLiteral("Camille"));
    platform.secureStore->entries.insert(QStringLiteral("api_key"), QStringLiteral("k"));
    ApiService api(*platform.preferences, *platform.secureStore);
    // Init with an empty env text must succeed before the controller is built; the later hasApiKey
    // check then shows the key is gone after logout.
    QVERIFY(await(api.init(EnvFile::fromText({}))).ok());
    AuthController auth(*platform.preferences, api);
    QVERIFY(await(auth._loadEmployeeName()).ok());

    QStackedWidget host;
    auto router = std::make_shared<Router>(&host);
    router->addRoute(QStringLiteral("/dashboard"), [](const QVariant&) { return new QWidget; });
    router->addRoute(QStringLiteral("/pairing"), [](const QVariant&) { return new QWidget; });
    // The dashboard is the only history entry here, so an expected history of just "/pairing"
    // shows that logout replaced the whole stack instead of pushing onto it.
    router->replaceAll(QStringLiteral("/dashboard"));
    ServiceRegistry::instance().put<Router>(router);

    // The spy is attached after the name was loaded, so only the change made by logout is counted,
    // and exactly one is expected.
    QSignalSpy nameChanges(&auth, &AuthController::employeeNameChanged);
    QVERIFY(await(auth.logout()).ok());
    QCOMPARE(auth.employeeName(), QString());
    QCOMPARE(nameChanges.size(), 1);
    QVERIFY(!platform.preferences->contains(QStringLiteral("employee_name")));
    QVERIFY(!platform.secureStore->entries.contains(QStringLiteral("api_key")));
    QVERIFY(!api.hasApiKey());
    QCOMPARE(router->history(), QStringList{QStringLiteral("/pairing")});
}

QTEST_MAIN(TestAuthController)
#include "tst_auth_controller.moc"
