// The pairing protocol of a real corvane-server and the administrator's commands, which act
// on the running server through its database file.

#include "http_client.h"
#include "record_shapes.h"
#include "server_process.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Fields of one pairing session as the start endpoint returns them. Any field the reply lacks is
// left empty.
struct Session {
    QString id;
    QString code;
    QString token;
    QString expiresAt;
};

} // namespace

// Runs against one shared server started in initTestCase. Slots run in declaration order, so
// sessions and keys made by earlier slots stay in its database for later ones.
class TestServerPairing : public QObject {
    Q_OBJECT

private:
    // Holds the database file. The directory and the file go away when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // The database path given both to the long-running server and to every administrator command.
    // Sharing this file is how commands reach the running server.
    QString m_db;
    std::unique_ptr<ServerProcess> m_server;
    HttpClient m_http;

    // Starts a session on `server` for the app slug the tests use and copies out its four fields.
    // It does not check the reply status.
    Session start(const ServerProcess& server) {
        const HttpReply reply =
            m_http.post(server.pairingUrl(QStringLiteral("/api/v1/pairing/sessions/start")),
                        {{"app_slug", "corvane"}});
        const QJsonObject body = reply.object();
        return {body.value(QStringLiteral("session_id")).toString(),
                body.value(QStringLiteral("pairing_code")).toString(),
                body.value(QStringLiteral("claim_token")).toString(),
                body.value(QStringLiteral("expires_at")).toString()};
    }
    // Reads the session state, such as PENDING, APPROVED, REJECTED or EXPIRED. Returns an empty
    // string if the reply carries no status.
    QString status(const ServerProcess& server, const Session& session) {
        return m_http
            .get(server.pairingUrl(
                QStringLiteral("/api/v1/pairing/sessions/%1/status").arg(session.id)))
            .object()
            .value(QStringLiteral("status"))
            .toString();
    }
    // Takes the token as a separate argument so that tests can claim with a wrong one.
    HttpReply claim(const ServerProcess& server, const Session& session, const QString& token) {
        return m_http.post(
            server.pairingUrl(QStringLiteral("/api/v1/pairing/sessions/%1/claim").arg(session.id)),
            {{"claim_token", token}});
    }
    // Arguments are taken by value, so appending --db here leaves the caller's list unchanged.
    // Every command acts on m_db.
    ServerProcess::CommandResult command(QStringList arguments) {
        return ServerProcess::run(arguments << QStringLiteral("--db") << m_db);
    }
    // Runs the full pairing path for one employee on the shared server: start, approve by command,
    // then claim. Returns an empty string when approval fails or the claim reply has no api_key,
    // and the caller checks for that.
    QString approvedKey(const QString& employee) {
        const Session session = start(*m_server);
        if (command({"pairing", "approve", session.code, "--employee", employee}).exitCode != 0) {
            return {};
        }
        return claim(*m_server, session, session.token)
            .object()
            .value(QStringLiteral("api_key"))
            .toString();
    }

private slots:
    // Stops the run early if the temporary directory or the server cannot be set up, since every
    // slot relies on m_server.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_db = m_dir.filePath(QStringLiteral("pairing.sqlite"));
        m_server = std::make_unique<ServerProcess>(QStringList{QStringLiteral("--db"), m_db});
        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    }

    void startAnswersASessionToShow() {
        // Taken before the request, so the expiry window below is measured from a time no later
        // than the server's.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const HttpReply reply =
            m_http.post(m_server->pairingUrl(QStringLiteral("/api/v1/pairing/sessions/start")),
                        {{"app_slug", "corvane"}});
        QCOMPARE(reply.status, 201);
        QCOMPARE(shapeProblem(reply.object(), shapes::pairingStart), QString());
        const QString code = reply.object().value(QStringLiteral("pairing_code")).toString();
        // Six capitals and digits, none that reads like another (0/O, 1/I/L).
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z2-9]{6}$")).match(code).hasMatch(),
                 qPrintable(code));
        QVERIFY2(!code.contains(QRegularExpression(QStringLiteral("[01OIL]"))), qPrintable(code));
        // The session id goes into paths unencoded: it must be URL-safe.
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{16,}$"))
                    .match(reply.object().value(QStringLiteral("session_id")).toString())
                    .hasMatch());
        const QString expiresText = reply.object().value(QStringLiteral("expires_at")).toString();
        const QDateTime expires = QDateTime::fromString(expiresText, Qt::ISODateWithMs);
        QVERIFY(expires.isValid());
        QCOMPARE(expires.timeSpec(), Qt::UTC);
        // Expects an expiry about 600 s out, allowing 5 s before and 60 s after. With before at
        // 09:00:00, the accepted window is 09:09:55 to 09:11:00.
        QVERIFY(expires >= before.addSecs(600 - 5) && expires <= before.addSecs(600 + 60));

        // Only the id is needed for a status query, so the token and expiry stay empty.
        const Session session{
            reply.object().value(QStringLiteral("session_id")).toString(), code, {}, {}};
        QCOMPARE(status(*m_server, session), QStringLiteral("PENDING"));
        // A second start must also succeed and give a code of the same length.
        QCOMPARE(start(*m_server).code.size(), 6);
    }

    void approvedByCommandThenClaimedOnce() {
        const Session session = start(*m_server);
        // Claiming before approval is refused as a conflict with the session state, not as a bad
        // token.
        QCOMPARE(claim(*m_server, session, session.token).status, 409);

        // Typed as the application shows it: lower case, with a space in the middle.
        const QString typed =
            session.code.left(3).toLower() + QLatin1Char(' ') + session.code.mid(3);
        // The command receives the code as two arguments in lower case, so it must join them and
        // ignore case. For example, code ABC234 is typed as "abc 234" and passed as "abc" and
        // "234".
        const ServerProcess::CommandResult approved =
            command({"pairing", "approve", typed.section(' ', 0, 0), typed.section(' ', 1),
                     "--employee", "Élodie Martin"});
        QVERIFY2(approved.exitCode == 0, qPrintable(approved.err));
        QCOMPARE(status(*m_server, session), QStringLiteral("APPROVED"));

        // After approval, a wrong token gets 403, and the session stays claimable with the right
        // one.
        QCOMPARE(claim(*m_server, session, QStringLiteral("not-the-token")).status, 403);
        const HttpReply claimed = claim(*m_server, session, session.token);
        QCOMPARE(claimed.status, 200);
        QCOMPARE(shapeProblem(claimed.object(), shapes::pairingClaim), QString());
        QCOMPARE(claimed.object().value(QStringLiteral("employee_name")).toString(),
                 QStringLiteral("Élodie Martin"));
        QCOMPARE(claimed.object().value(QStringLiteral("app_slug")).toString(),
                 QStringLiteral("corvane"));
        QVERIFY(!claimed.object().value(QStringLiteral("company_id")).toString().isEmpty());
        const QString key = claimed.object().value(QStringLiteral("api_key")).toString();
        // The key handed out by the claim must work as a credential on the data API.
        QCOMPARE(m_http.get(m_server->dataUrl(QStringLiteral("/clients/export")), key).status, 200);

        const HttpReply again = claim(*m_server, session, session.token);
        // A second claim with the right token is refused, so a key is handed out only once, and
        // the refusal carries error text.
        QCOMPARE(again.status, 409);
        QVERIFY(!again.error().isEmpty());

        const ServerProcess::CommandResult listed = command({"pairing", "list"});
        QCOMPARE(listed.exitCode, 0);
        // The listing shows the code, two spaces, then the state with the claimed mark.
        QVERIFY(listed.out.contains(session.code + QStringLiteral("  APPROVED (claimed)")));
    }

    void rejectedByCommand() {
        const Session session = start(*m_server);
        QCOMPARE(command({"pairing", "reject", session.code}).exitCode, 0);
        QCOMPARE(status(*m_server, session), QStringLiteral("REJECTED"));
        // A rejected session cannot be claimed.
        QCOMPARE(claim(*m_server, session, session.token).status, 409);
        const ServerProcess::CommandResult late =
            command({"pairing", "approve", session.code, "--employee", "X"});
        // Exit code 1 means the command was understood but refused. The error text names the
        // session's state.
        QCOMPARE(late.exitCode, 1);
        QVERIFY(late.err.contains(QStringLiteral("REJECTED")));
        // A well-formed code that no session in this test was given is also refused with 1.
        QCOMPARE(command({"pairing", "approve", "ZZZZZZ", "--employee", "X"}).exitCode, 1);
    }

    void keysAreStoredHashedAndRevocable() {
        const QString first = approvedKey(QStringLiteral("First Employee"));
        const QString second = approvedKey(QStringLiteral("Second Employee"));
        QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);

        // Collects the raw bytes of the database and of its SQLite write-ahead log, which can hold
        // recent writes not yet in the main file. A -wal file that cannot be opened is skipped.
        QByteArray stored;
        for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
            QFile file(m_db + suffix);
            if (file.open(QIODevice::ReadOnly)) {
                stored += file.readAll();
            }
        }
        // The key itself must not appear anywhere in the stored bytes, while its SHA-256 digest in
        // lower-case hex must.
        QVERIFY(!stored.contains(first.toUtf8()));
        QVERIFY(stored.contains(
            QCryptographicHash::hash(first.toUtf8(), QCryptographicHash::Sha256).toHex()));

        const ServerProcess::CommandResult listed = command({"keys", "list"});
        QCOMPARE(listed.exitCode, 0);
        // Keys are listed by their first 12 characters together with the employee name, never in
        // full.
        QVERIFY(listed.out.contains(first.left(12)));
        QVERIFY(listed.out.contains(QStringLiteral("First Employee")));
        QVERIFY(!listed.out.contains(first));

        // Revoking by that 12-character prefix disables only the first key, as the next two
        // requests show.
        QCOMPARE(command({"keys", "revoke", first.left(12)}).exitCode, 0);
        QCOMPARE(m_http.get(m_server->dataUrl(QStringLiteral("/clients/export")), first).status,
                 401);
        QCOMPARE(m_http.get(m_server->dataUrl(QStringLiteral("/clients/export")), second).status,
                 200);
        // Revoking a prefix that was already revoked exits with 1.
        QCOMPARE(command({"keys", "revoke", first.left(12)}).exitCode, 1);

        // keys issue prints the new key on standard output, which is trimmed here before use.
        const ServerProcess::CommandResult issued =
            command({"keys", "issue", "--employee", "Script"});
        QCOMPARE(issued.exitCode, 0);
        QCOMPARE(
            m_http.get(m_server->dataUrl(QStringLiteral("/clients/export")), issued.out.trimmed())
                .status,
            200);
        // --all revokes every remaining key. The second key is checked as one of them.
        QCOMPARE(command({"keys", "revoke", "--all"}).exitCode, 0);
        QCOMPARE(m_http.get(m_server->dataUrl(QStringLiteral("/clients/export")), second).status,
                 401);
    }

    // Each row is a request the pairing API must refuse, with the status it must answer.
    void refusedRequests_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("start with malformed JSON")
            << QByteArray("POST") << "/api/v1/pairing/sessions/start" << QByteArray("{") << 400;
        QTest::newRow("start without app")
            << QByteArray("POST") << "/api/v1/pairing/sessions/start" << QByteArray("{}") << 400;
        QTest::newRow("status of an unknown session")
            << QByteArray("GET") << "/api/v1/pairing/sessions/0123abcd/status" << QByteArray()
            << 404;
        QTest::newRow("claim of an unknown session")
            << QByteArray("POST") << "/api/v1/pairing/sessions/0123abcd/claim"
            << QByteArray(R"({"claim_token": "x"})") << 404;
        // Expects 400 even though the session id is unknown, so a missing token must be reported
        // before the session is looked up.
        QTest::newRow("claim without token")
            << QByteArray("POST") << "/api/v1/pairing/sessions/0123abcd/claim" << QByteArray("{}")
            << 400;
    }

    void refusedRequests() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const HttpReply reply = m_http.send(method, m_server->pairingUrl(path), body);
        QCOMPARE(reply.status, status);
        // Every refusal must also carry error text.
        QVERIFY(!reply.error().isEmpty());
    }

    void sessionsExpire() {
        // A separate server with a pairing lifetime of 1, so the shared server's sessions are not
        // affected.
        ServerProcess shortLived({QStringLiteral("--pairing-ttl"), QStringLiteral("1")});
        QVERIFY2(shortLived.start(), qPrintable(shortLived.error()));
        const Session session = start(shortLived);
        // Polls the status until it reads EXPIRED, waiting up to 15 s.
        QTRY_COMPARE_WITH_TIMEOUT(status(shortLived, session), QStringLiteral("EXPIRED"), 15000);
        // An expired session answers a claim with the same 409 as other states that cannot be
        // claimed.
        QCOMPARE(claim(shortLived, session, session.token).status, 409);
    }

    void autoApprovalAfterTheDelay() {
        // A server that approves each session by itself after a delay of 1, in the employee name
        // given.
        ServerProcess demo({QStringLiteral("--auto-approve"), QStringLiteral("1"),
                            QStringLiteral("--auto-approve-employee"),
                            QStringLiteral("Demo Office")});
        QVERIFY2(demo.start(), qPrintable(demo.error()));
        const Session session = start(demo);
        QTRY_COMPARE_WITH_TIMEOUT(status(demo, session), QStringLiteral("APPROVED"), 15000);
        const HttpReply claimed = claim(demo, session, session.token);
        QCOMPARE(claimed.status, 200);
        QCOMPARE(claimed.object().value(QStringLiteral("employee_name")).toString(),
                 QStringLiteral("Demo Office"));
    }

    // Each row is an invocation the server must reject as a usage mistake, with text that its
    // error output must contain.
    void commandLineMistakes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mentioned");
        QTest::newRow("approve without employee")
            << QStringList{"pairing", "approve", "ABC123"} << "--employee";
        QTest::newRow("revoke without prefix") << QStringList{"keys", "revoke"} << "KEY-PREFIX";
        QTest::newRow("revoke with a short prefix")
            << QStringList{"keys", "revoke", "cvk"} << "8 characters";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command";
        // Administrator commands need a database file, so an in-memory database is refused.
        QTest::newRow("commands need a file")
            << QStringList{"keys", "list", "--db", ":memory:"} << ":memory:";
        // 70000 is above the largest TCP port, 65535.
        QTest::newRow("port out of range") << QStringList{"--api-port", "70000"} << "--api-port";
        QTest::newRow("same port twice")
            << QStringList{"--api-port", "9000", "--pairing-port", "9000"} << "different ports";
        QTest::newRow("unknown option") << QStringList{"--colour"} << "colour";
    }

    // Runs the executable with only the row's arguments. Usage mistakes must exit with 2, unlike
    // refused actions, which exit with 1.
    void commandLineMistakes() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mentioned);
        const ServerProcess::CommandResult result = ServerProcess::run(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(mentioned), qPrintable(result.err));
    }

    void helpExplainsEveryOption() {
        const ServerProcess::CommandResult help = ServerProcess::run({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        // Each option, command and path prefix listed here must appear in the help output.
        for (const char* expected :
             {"--db", "--bind", "--api-port", "--pairing-port", "--demo", "--demo-scale",
              "--auto-approve", "--pairing-ttl", "--latency-ms", "--fail", "--malformed",
              "pairing approve", "pairing reject", "keys revoke", "/api/devices/"}) {
            QVERIFY2(help.out.contains(QLatin1String(expected)), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestServerPairing)
#include "tst_server_pairing.moc"
