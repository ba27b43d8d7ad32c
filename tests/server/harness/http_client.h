#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

struct HttpReply {
    int status = 0; // 0: no HTTP answer (see transportError)
    QByteArray body;
    QByteArray contentType;
    QString transportError;

    QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    QJsonObject object() const { return json().object(); }
    QJsonArray array() const { return json().array(); }
    QString error() const { return object().value(QStringLiteral("error")).toString(); }
};

// Blocking HTTP for tests and benchmarks: each call runs a local event loop until the reply
// is complete (or a 60-second limit passes).
class HttpClient {
public:
    HttpReply send(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                   const QString& apiKey = {});
    HttpReply get(const QUrl& url, const QString& apiKey = {}) {
        return send("GET", url, {}, apiKey);
    }
    HttpReply post(const QUrl& url, const QJsonObject& body, const QString& apiKey = {}) {
        return send("POST", url, QJsonDocument(body).toJson(QJsonDocument::Compact), apiKey);
    }
    HttpReply put(const QUrl& url, const QJsonObject& body, const QString& apiKey = {}) {
        return send("PUT", url, QJsonDocument(body).toJson(QJsonDocument::Compact), apiKey);
    }
    HttpReply remove(const QUrl& url, const QString& apiKey = {}) {
        return send("DELETE", url, {}, apiKey);
    }

private:
    QNetworkAccessManager m_network;
};

class ServerProcess;

// Pairs with a server started with --auto-approve 0 and returns the claimed API key, or an
// empty text.
QString claimApiKey(HttpClient& http, const ServerProcess& server);

// Percent-encodes one path segment, "/" included.
QString segment(const QString& value);
