#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QUrl>

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::optional<QByteArray> body;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// Sends one request and waits for the whole answer. Any HTTP status is an answer;
// no answer at all raises TransportException. No retries.
class HttpClient {
public:
    static constexpr int defaultTimeoutMs = 30000;

    explicit HttpClient(int timeoutMs = defaultTimeoutMs);

    QCoro::Task<HttpResponse> send(HttpRequest request);

    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int timeoutMs) { m_timeoutMs = timeoutMs; }

private:
    QNetworkAccessManager m_manager;
    int m_timeoutMs;
};
