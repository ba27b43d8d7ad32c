#include "core/network/http_client.h"

#include "core/network/transport_error.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>

HttpClient::HttpClient(int timeoutMs) : m_timeoutMs(timeoutMs) {}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) {
    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers) {
        networkRequest.setRawHeader(name, value);
    }
    networkRequest.setTransferTimeout(m_timeoutMs);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);

    // The manager owns the reply; if it goes away first, the pointer turns null.
    QPointer<QNetworkReply> reply =
        request.body ? m_manager.sendCustomRequest(networkRequest, request.method, *request.body)
                     : m_manager.sendCustomRequest(networkRequest, request.method);
    const auto release = qScopeGuard([&reply] {
        if (reply) {
            reply->deleteLater();
        }
    });
    co_await reply.data();
    if (!reply) {
        throw TransportException::fromReply(QNetworkReply::OperationCanceledError,
                                            QStringLiteral("request abandoned"));
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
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
