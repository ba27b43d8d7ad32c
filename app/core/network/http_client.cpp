/*
 * Sends one HTTP request through a single QNetworkAccessManager and awaits the whole reply as a
 * coroutine. The reply is held by a unique_ptr whose deleter calls deleteLater, so it is freed
 * only after control returns to the event loop. A reply that carries an HTTP status becomes an
 * HttpResponse whatever the code. A reply without a status becomes a TransportException.
 */
#include "core/network/http_client.h"

#include "core/network/transport_error.h"

#include <QBuffer>
#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <memory>

namespace {

// The coroutine resumes inside the reply's own signal (a timeout fires from within the
// reply), so the reply must outlive that call.
struct DeleteLater {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

} // namespace

HttpClient::HttpClient(int timeoutMs) : m_timeoutMs(timeoutMs) {}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) {
    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers) {
        networkRequest.setRawHeader(name, value);
    }
    // The timeout is read on each send, so setTimeoutMs changes only later requests.
    networkRequest.setTransferTimeout(m_timeoutMs);
    // Redirects are not followed, so a 3xx comes back as the answer.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);

    std::unique_ptr<QNetworkReply, DeleteLater> reply;
    if (request.body) {
        reply.reset(m_manager.sendCustomRequest(networkRequest, request.method, *request.body));
    } else {
        reply.reset(m_manager.sendCustomRequest(networkRequest, request.method));
    }
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means no HTTP answer arrived. A timeout may surface as a cancellation, and either
    // one is reported with the URL stripped of its query.
    if (!status.isValid()) {
        if (reply->error() == QNetworkReply::OperationCanceledError ||
            reply->error() == QNetworkReply::TimeoutError) {
            throw TransportException::timeout(request.url.toDisplayString(QUrl::RemoveQuery));
        }
        throw TransportException::fromReply(reply->error(), reply->errorString());
    }
    HttpResponse response;
    response.status = status.toInt();
    response.body = reply->readAll();
    response.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    co_return response;
}
