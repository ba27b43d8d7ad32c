/*
 * Implements the blocking test client and two pairing and URL helpers. send issues any method with
 * a JSON content type and an optional bearer key. It then spins a local event loop until the reply
 * finishes or 60 seconds pass. A timed-out request is aborted and reported through transportError
 * with status 0.
 */
#include "http_client.h"

#include "server_process.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

HttpReply HttpClient::send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                           const QString& apiKey) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!apiKey.isEmpty()) {
        request.setRawHeader("Authorization", "Bearer " + apiKey.toUtf8());
    }
    QNetworkReply* reply = m_network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop is skipped when the reply has already finished; otherwise it would wait out the
    // full timeout.
    if (!reply->isFinished()) {
        loop.exec();
    }
    HttpReply result;
    if (!reply->isFinished()) {
        reply->abort();
        result.transportError = QStringLiteral("no answer within 60 s");
    } else {
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        // A finished reply without an HTTP status, such as a refused connection, is reported
        // through the reply's error text.
        if (result.status == 0) {
            result.transportError = reply->errorString();
        }
    }
    reply->deleteLater();
    return result;
}

// Starts a pairing session, then claims it with the returned claim_token. A failed step yields
// missing keys, which end as an empty API key.
QString claimApiKey(HttpClient& http, const ServerProcess& server) {
    const HttpReply started =
        http.post(server.pairingUrl(QStringLiteral("/api/v1/pairing/sessions/start")),
                  {{QStringLiteral("app_slug"), QStringLiteral("corvane")}});
    const QString session = started.object().value(QStringLiteral("session_id")).toString();
    const HttpReply claimed = http.post(
        server.pairingUrl(QStringLiteral("/api/v1/pairing/sessions/%1/claim").arg(session)),
        {{QStringLiteral("claim_token"), started.object().value(QStringLiteral("claim_token"))}});
    return claimed.object().value(QStringLiteral("api_key")).toString();
}

// Encodes "/" as well, so "a/b" becomes "a%2Fb" and stays a single segment.
QString segment(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
