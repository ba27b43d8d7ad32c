/*
 * Drives the pairing screen through whole sessions against a local stub HTTP server and a fake
 * platform whose clock the test moves by hand. Each test first scripts the server's answers for
 * the start, status and claim endpoints, then builds a PairingScreen, which starts a session
 * without further action, polls its status and, on approval, claims credentials and asks the
 * router for the dashboard. init registers the environment, API service, auth controller and
 * router in the shared ServiceRegistry before any screen exists, and the screen finds them there.
 * Results are read back from widget texts, controller state, recorded requests and the fake
 * stores.
 */
#include "core/env_file.h"
#include "core/router.h"
#include "core/service_registry.h"
#include "features/auth/auth_controller.h"
#include "features/auth/pairing_controller.h"
#include "features/auth/pairing_screen.h"
#include "services/api_service.h"

#include "await.h"
#include "fakes.h"
#include "log_capture.h"
#include "scoped_language.h"
#include "stub_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// Every session starts with a POST here; the retry test counts hits on this path to prove that a
// second session was opened.
const QByteArray startPath = "/api/v1/pairing/sessions/start";

// Builds the start answer. The claim token is "token-" plus the session id, so the log test can
// search for it and the claim test can check that the claim body carries it. The expiry is written
// as ISO 8601 text.
QByteArray startBody(const QString& session, const QString& code, const QDateTime& expiresAt) {
    return QJsonDocument(QJsonObject{{"session_id", session},
                                     {"pairing_code", code},
                                     {"claim_token", "token-" + session},
                                     {"expires_at", expiresAt.toString(Qt::ISODate)}})
        .toJson();
}

// For session "s1" this gives "/api/v1/pairing/sessions/s1/status"; requestsTo compares against it
// byte for byte.
QByteArray statusPath(const QString& session) {
    return "/api/v1/pairing/sessions/" + session.toUtf8() + "/status";
}

// status("PENDING") yields {"status":"PENDING"}; the value is pasted in without escaping, so it
// must hold no quote.
QByteArray status(const char* value) {
    return QByteArray("{\"status\":\"") + value + "\"}";
}

} // namespace

// The pairing screen, its controller and the protocol client against a scripted server,
// with a clock the test moves.
class TestPairing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void formatCode_data();
    void formatCode();
    void showsCodeAndCountdown();
    void finalStatuses_data();
    void finalStatuses();
    void serverErrorKeepsPolling();
    void localExpiryEndsWithoutRequest();
    void retryOpensNewSession();
    void leavingStopsPolling();
    void successStoresCredentialsAndOpensDashboard();
    void failedStartShowsServerAnswer();
    void failedStorageShowsErrorAndStoresNothing();

private:
    void startSession(const QString& session, const QString& code, int secondsLeft);
    QString errorText(PairingScreen& screen) const;
    int requestsTo(const QByteArray& path) const;

    // Supplies the preferences, secure store and clock that the services and tests use; it is
    // rebuilt for every test.
    std::unique_ptr<FakePlatform> m_platform;
    // Scripted HTTP server; its base URL goes into the EnvFile, and it records every request for
    // requestsTo.
    std::unique_ptr<StubServer> m_server;
    // Stack the router places pages in; the router is given a raw pointer to it, so it must
    // outlive the router.
    std::unique_ptr<QStackedWidget> m_host;
    // Shared so that the registry and the test hold the same router and can read its current path.
    std::shared_ptr<Router> m_router;
};

// Runs before each test. The server must be listening before its base URL is read into the
// EnvFile, and the router starts on /pairing so that a successful pairing shows up as a change to
// /dashboard.
void TestPairing::init() {
    m_platform = std::make_unique<FakePlatform>();
    m_server = std::make_unique<StubServer>();
    // A failed listen aborts the test here, since every later request would go nowhere.
    QVERIFY(m_server->listen());
    auto& registry = ServiceRegistry::instance();
    registry.put<EnvFile>(std::make_shared<EnvFile>(
        EnvFile::fromText(QStringLiteral("ZRW_BASE_URL=") + m_server->baseUrl())));
    auto api = std::make_shared<ApiService>(*m_platform->preferences, *m_platform->secureStore);
    registry.put<ApiService>(api);
    registry.put<AuthController>(std::make_shared<AuthController>(*m_platform->preferences, *api));
    m_host = std::make_unique<QStackedWidget>();
    m_router = std::make_shared<Router>(m_host.get());
    // Both routes build empty placeholder widgets; only the path the router reports matters to the
    // tests.
    m_router->addRoute(QStringLiteral("/pairing"), [](const QVariant&) { return new QWidget; });
    m_router->addRoute(QStringLiteral("/dashboard"), [](const QVariant&) { return new QWidget; });
    m_router->replaceAll(QStringLiteral("/pairing"));
    registry.put<Router>(m_router);
}

// Releases the router before the stack it points into, then the server and the platform.
void TestPairing::cleanup() {
    m_router.reset();
    m_host.reset();
    m_server.reset();
    m_platform.reset();
}

// Queues a 201 answer whose expiry is the fake clock's current time plus secondsLeft. A negative
// value, as in the expiry tests, gives a session that is already over when it arrives.
void TestPairing::startSession(const QString& session, const QString& code, int secondsLeft) {
    m_server->respond("POST", startPath, 201,
                      startBody(session, code, m_platform->clock->now.addSecs(secondsLeft)));
}

// Reads the label named errorMessage but counts its text only while the label is visible within
// the screen, so stale text in a hidden label reads as no error; a missing label also gives an
// empty string.
QString TestPairing::errorText(PairingScreen& screen) const {
    auto* message = screen.findChild<QLabel*>(QStringLiteral("errorMessage"));
    return message && message->isVisibleTo(&screen) ? message->text() : QString();
}

// Counts recorded requests whose path equals the argument exactly, whatever their method.
int TestPairing::requestsTo(const QByteArray& path) const {
    int count = 0;
    for (const RecordedRequest& request : m_server->requests()) {
        count += request.path == path ? 1 : 0;
    }
    return count;
}

// Only a code of exactly six characters is split into two groups of three with a space; shorter,
// longer and empty codes pass through unchanged.
void TestPairing::formatCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("six characters") << "ABC123"
                                    << "ABC 123";
    QTest::newRow("five") << "ABC12"
                          << "ABC12";
    QTest::newRow("seven") << "ABC1234"
                           << "ABC1234";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPairing::formatCode() {
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QCOMPARE(PairingScreen::_formatCode(code), shown);
}

// A session with 75 seconds left shows 1:15 in gray. After 46 seconds, 29 are left, shown as 0:29
// with the #d32f2f style. A further 40 seconds puts it 11 seconds past expiry, and the label stops
// at 0:00 instead of going negative.
void TestPairing::showsCodeAndCountdown() {
    startSession("s1", "ABC123", 75);
    m_server->respond("GET", statusPath("s1"), 200, status("PENDING"));
    PairingScreen screen;
    auto* code = screen.findChild<QLabel*>(QStringLiteral("pairingCode"));
    auto* countdown = screen.findChild<QLabel*>(QStringLiteral("countdown"));
    // Retries until the start request has been answered and the label filled.
    QTRY_COMPARE(code->text(), QStringLiteral("ABC 123"));
    QCOMPARE(countdown->text(), QStringLiteral("1:15"));
    QVERIFY(countdown->styleSheet().contains(QColor(Qt::gray).name()));

    m_platform->clock->advance(46'000);
    QTRY_COMPARE(countdown->text(), QStringLiteral("0:29"));
    QVERIFY(countdown->styleSheet().contains(QStringLiteral("#d32f2f")));

    m_platform->clock->advance(40'000);
    QTRY_COMPARE(countdown->text(), QStringLiteral("0:00"));
}

// Each final status is checked in two languages to show that the message comes from the translated
// texts.
void TestPairing::finalStatuses_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("final");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rejected") << "en" << QByteArray("REJECTED")
                              << "Activation rejected by administrator.";
    QTest::newRow("expired") << "en" << QByteArray("EXPIRED") << "Activation code expired.";
    QTest::newRow("rejected, French")
        << "fr" << QByteArray("REJECTED") << "Activation refusée par l'administrateur.";
    QTest::newRow("expired, French")
        << "fr" << QByteArray("EXPIRED") << "Code d'activation expiré.";
}

void TestPairing::finalStatuses() {
    QFETCH(QString, language);
    QFETCH(QByteArray, final);
    QFETCH(QString, shown);
    // Switches the texts for this row only.
    ScopedLanguage texts(language);
    startSession("s1", "ABC123", 600);
    m_server->respond("GET", statusPath("s1"), 200, status(final.constData()));
    PairingScreen screen;
    QTRY_COMPARE(errorText(screen), shown);
    const PairingState expected =
        final == "REJECTED" ? PairingState::rejected : PairingState::expired;
    QCOMPARE(screen.controller().state(), expected);
    // A rejected or expired session must end without any claim request.
    QCOMPARE(requestsTo("/api/v1/pairing/sessions/s1/claim"), 0);
}

// A 503 from the status endpoint is logged and otherwise ignored: the controller stays waiting and
// polls again, so at least two status requests arrive within six seconds.
void TestPairing::serverErrorKeepsPolling() {
    LogCapture log;
    startSession("s1", "ABC123", 600);
    m_server->respond("GET", statusPath("s1"), 503, "{}");
    PairingScreen screen;
    QTRY_VERIFY_WITH_TIMEOUT(requestsTo(statusPath("s1")) >= 2, 6000);
    QCOMPARE(screen.controller().state(), PairingState::waitingApproval);
    QVERIFY(log.contains(QStringLiteral("[PairingService] Poll error: 503")));
    // The claim token never reaches the log.
    QVERIFY(!log.lines().join('\n').contains(QStringLiteral("token-s1")));
}

// An expiry one second in the past ends the session locally, before any status poll is sent.
void TestPairing::localExpiryEndsWithoutRequest() {
    startSession("s1", "ABC123", -1);
    m_server->respond("GET", statusPath("s1"), 200, status("PENDING"));
    PairingScreen screen;
    QTRY_COMPARE(screen.controller().state(), PairingState::expired);
    QCOMPARE(requestsTo(statusPath("s1")), 0);
    QCOMPARE(errorText(screen), QStringLiteral("Activation code expired."));
}

// The stub is rescripted for s2 before the click, so the retry's start request receives the new
// session and its code replaces the old one.
void TestPairing::retryOpensNewSession() {
    startSession("s1", "ABC123", -1);
    PairingScreen screen;
    QTRY_COMPARE(screen.controller().state(), PairingState::expired);

    startSession("s2", "XYZ789", 600);
    m_server->respond("GET", statusPath("s2"), 200, status("PENDING"));
    screen.findChild<QPushButton*>(QStringLiteral("retryButton"))->click();
    QTRY_COMPARE(screen.findChild<QLabel*>(QStringLiteral("pairingCode"))->text(),
                 QStringLiteral("XYZ 789"));
    QCOMPARE(requestsTo(startPath), 2);
}

// The screen is destroyed at the end of the inner block, after its first poll. Three more seconds
// then pass with no further status request, so destroying the screen must stop any later polling.
void TestPairing::leavingStopsPolling() {
    startSession("s1", "ABC123", 600);
    m_server->respond("GET", statusPath("s1"), 200, status("PENDING"));
    {
        PairingScreen screen;
        QTRY_COMPARE(requestsTo(statusPath("s1")), 1);
    }
    QTest::qWait(3000);
    QCOMPARE(requestsTo(statusPath("s1")), 1);
}

// The screen is handed to the host stack, which owns it. On approval, the key from the claim
// answer lands in the secure store, the name goes into the preferences and the auth controller,
// and the router moves to /dashboard.
void TestPairing::successStoresCredentialsAndOpensDashboard() {
    startSession("s1", "ABC123", 600);
    m_server->respond("GET", statusPath("s1"), 200, status("APPROVED"));
    m_server->respond("POST", "/api/v1/pairing/sessions/s1/claim", 200,
                      R"({"employee_id":"e1","employee_name":"Camille Laurent","api_key":"key-1",)"
                      R"("app_slug":"corvane","company_id":"co1"})");
    auto* screen = new PairingScreen;
    m_host->addWidget(screen);
    QTRY_COMPARE(m_router->currentPath(), QStringLiteral("/dashboard"));
    QCOMPARE(m_platform->secureStore->entries.value(QStringLiteral("api_key")),
             QStringLiteral("key-1"));
    QCOMPARE(m_platform->preferences->getString(QStringLiteral("employee_name")),
             QStringLiteral("Camille Laurent"));
    QCOMPARE(service<AuthController>().employeeName(), QStringLiteral("Camille Laurent"));
    QVERIFY(service<ApiService>().hasApiKey());
    // The claim is the last request recorded; it carries only the claim token and is sent without
    // an Authorization header.
    const RecordedRequest& claim = m_server->requests().last();
    QCOMPARE(claim.body, QByteArray(R"({"claim_token":"token-s1"})"));
    QVERIFY(!claim.header("Authorization"));
}

// No session is scripted. Both the status code and the raw body of the 500 answer appear in the
// message, and the controller moves to its error state.
void TestPairing::failedStartShowsServerAnswer() {
    m_server->respond("POST", startPath, 500, "maintenance");
    PairingScreen screen;
    QTRY_COMPARE(errorText(screen),
                 QStringLiteral("Failed to start pairing session: 500 maintenance"));
    QCOMPARE(screen.controller().state(), PairingState::error);
}

// failNext makes the next secure-store write fail with the given text. The error must reach the
// screen, navigation must not happen, and neither the name preference nor the key may be saved;
// the retry button is offered instead.
void TestPairing::failedStorageShowsErrorAndStoresNothing() {
    startSession("s1", "ABC123", 600);
    m_server->respond("GET", statusPath("s1"), 200, status("APPROVED"));
    m_server->respond("POST", "/api/v1/pairing/sessions/s1/claim", 200,
                      R"({"employee_id":"e1","employee_name":"Camille","api_key":"key-1",)"
                      R"("app_slug":"corvane","company_id":"co1"})");
    m_platform->secureStore->failNext = QStringLiteral("keychain locked");
    PairingScreen screen;
    QTRY_VERIFY(errorText(screen).contains(QStringLiteral("keychain locked")));
    QCOMPARE(m_router->currentPath(), QStringLiteral("/pairing"));
    QVERIFY(!m_platform->preferences->contains(QStringLiteral("employee_name")));
    QVERIFY(!service<ApiService>().hasApiKey());
    QVERIFY(screen.findChild<QPushButton*>(QStringLiteral("retryButton")));
}

QTEST_MAIN(TestPairing)
#include "tst_pairing.moc"
