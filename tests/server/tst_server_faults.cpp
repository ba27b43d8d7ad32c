// Fault injection of a real corvane-server: forced statuses, invalid JSON and latency.

#include "http_client.h"
#include "server_process.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

// Starts a fresh server for each slot with fault options and checks what clients see. --fail rules
// take the form "METHOD PATH-REGEX=STATUS", with * for any method, and force that status.
// --malformed answers 200 with a body that is not valid JSON. --latency-ms delays every answer.
// Invalid options must stop the process with exit code 2 and a message on stderr naming the
// problem.
class TestServerFaults : public QObject {
    Q_OBJECT

private:
    HttpClient m_http;

private slots:
    void forcedStatusesAndMalformedBodies() {
        ServerProcess server(
            {QStringLiteral("--auto-approve"), QStringLiteral("0"), QStringLiteral("--fail"),
             QStringLiteral("GET /api/machines/export=503"), QStringLiteral("--fail"),
             QStringLiteral("* ^/api/admin/company$=500"), QStringLiteral("--fail"),
             QStringLiteral("GET /status$=418"), QStringLiteral("--malformed"),
             QStringLiteral("/api/clients/export$")});
        QVERIFY2(server.start(), qPrintable(server.error()));
        const QString key = claimApiKey(m_http, server);
        QVERIFY(!key.isEmpty());

        const HttpReply machines =
            m_http.get(server.dataUrl(QStringLiteral("/machines/export")), key);
        QCOMPARE(machines.status, 503);
        QVERIFY(!machines.error().isEmpty());
        QCOMPARE(m_http.put(server.dataUrl(QStringLiteral("/admin/company")), {}, key).status, 500);
        QCOMPARE(m_http.get(server.dataUrl(QStringLiteral("/admin/company")), key).status, 500);
        // The method must match, and other paths answer normally.
        QCOMPARE(m_http.remove(server.dataUrl(QStringLiteral("/admin/machines/x")), key).status,
                 404);
        QCOMPARE(m_http.get(server.dataUrl(QStringLiteral("/enums/export")), key).status, 200);

        const HttpReply clients =
            m_http.get(server.dataUrl(QStringLiteral("/clients/export")), key);
        // The malformed path still answers 200, but its body fails to parse as JSON.
        QCOMPARE(clients.status, 200);
        QJsonParseError error;
        QJsonDocument::fromJson(clients.body, &error);
        QVERIFY(error.error != QJsonParseError::NoError);

        // The pairing API has its faults too.
        const HttpReply started =
            m_http.post(server.pairingUrl(QStringLiteral("/api/v1/pairing/sessions/start")),
                        {{"app_slug", "corvane"}});
        QCOMPARE(started.status, 201);
        const QString session = started.object().value(QStringLiteral("session_id")).toString();
        QCOMPARE(m_http
                     .get(server.pairingUrl(
                         QStringLiteral("/api/v1/pairing/sessions/%1/status").arg(session)))
                     .status,
                 418);
    }

    // Delayed answers still go to the request they belong to, with several in flight.
    void latencyKeepsAnswersApart() {
        constexpr int kLatencyMs = 300;
        ServerProcess server({QStringLiteral("--auto-approve"), QStringLiteral("0"),
                              QStringLiteral("--latency-ms"), QString::number(kLatencyMs)});
        QVERIFY2(server.start(), qPrintable(server.error()));
        const QString key = claimApiKey(m_http, server);
        QVERIFY(!key.isEmpty());

        // Six requests with different expected statuses are sent together through one
        // QNetworkAccessManager and may finish in any order. Each must still receive its own
        // status. The wait ends after 30 seconds at most.
        const QList<QPair<QString, int>> requests = {
            {QStringLiteral("/clients/export"), 200},
            {QStringLiteral("/admin/machines/none"), 405},
            {QStringLiteral("/admin/company"), 200},
            {QStringLiteral("/visits/none/report"), 404},
            {QStringLiteral("/admin/bin?type=nothing"), 400},
            {QStringLiteral("/machines/export"), 200},
        };
        QNetworkAccessManager network;
        QList<QNetworkReply*> replies;
        QElapsedTimer timer;
        timer.start();
        for (const auto& [path, status] : requests) {
            QNetworkRequest request(server.dataUrl(path));
            request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
            replies.append(network.get(request));
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(replies.begin(), replies.end(),
                        [](QNetworkReply* reply) { return reply->isFinished(); }),
            30000);
        // The injected delay is a floor, not a speed measurement.
        QVERIFY(timer.elapsed() >= kLatencyMs);
        for (int i = 0; i < requests.size(); ++i) {
            QCOMPARE(replies.at(i)->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                     requests.at(i).second);
            // Each reply is deleted once it has been checked.
            delete replies.at(i);
        }
    }

    // Each row pairs a set of command-line arguments with text that the error output must contain.
    void badFaultRulesAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mentioned");
        QTest::newRow("no status")
            << QStringList{"--fail", "GET /api/clients/export"} << "METHOD PATH-REGEX=STATUS";
        QTest::newRow("no method")
            << QStringList{"--fail", "/api/clients/export=500"} << "METHOD PATH-REGEX=STATUS";
        QTest::newRow("status out of range")
            << QStringList{"--fail", "GET /api=42"} << "100 to 599";
        QTest::newRow("broken expression")
            << QStringList{"--malformed", "(unclosed"} << "invalid path expression";
        QTest::newRow("negative latency") << QStringList{"--latency-ms", "-5"} << "--latency-ms";
    }

    void badFaultRulesAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mentioned);
        // Runs the server with an in-memory database. Exit code 2 means the options were refused
        // before the server started.
        const ServerProcess::CommandResult result =
            ServerProcess::run(arguments << QStringLiteral("--db") << QStringLiteral(":memory:"));
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(mentioned), qPrintable(result.err));
    }
};

QTEST_GUILESS_MAIN(TestServerFaults)
#include "tst_server_faults.moc"
