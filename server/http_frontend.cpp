/*
 * Runs an HTTP listener that takes every request itself. handleRequest converts the request, lets
 * Faults answer first and otherwise dispatches to the Router. It then logs the outcome and writes
 * the response, delayed by the configured latency when there is one. listenOn binds one or two TCP
 * servers to this object. write serialises an HttpResponse with its own Content-Length and
 * Content-Type handling. The Router and Faults are held by reference and must outlive the
 * frontend.
 */
#include "http_frontend.h"

#include "faults.h"
#include "http_request.h"
#include "http_response.h"
#include "router.h"

#include <QElapsedTimer>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>

HttpFrontend::HttpFrontend(QString name, const Router& router, const Faults& faults, bool quiet,
                           QObject* parent)
    : QAbstractHttpServer(parent), m_name(std::move(name)), m_router(router), m_faults(faults),
      m_quiet(quiet) {}

quint16 HttpFrontend::listenOn(const QHostAddress& address, quint16 port, QString* error) {
    auto* primary = new QTcpServer(this);
    // A null address means loopback. IPv4 is bound first so that a requested port of 0 becomes a
    // concrete port, which the IPv6 listener then reuses.
    const QHostAddress first = address.isNull() ? QHostAddress(QHostAddress::LocalHost) : address;
    if (!primary->listen(first, port)) {
        *error = QStringLiteral("cannot listen on %1 port %2: %3")
                     .arg(first.toString())
                     .arg(port)
                     .arg(primary->errorString());
        // The server was never bound, so it is deleted here rather than left to its parent until
        // the frontend goes away.
        delete primary;
        return 0;
    }
    bind(primary);
    const quint16 chosen = primary->serverPort();
    if (address.isNull()) {
        // "localhost" may resolve to ::1 first; answer there too when the machine has IPv6.
        auto* secondary = new QTcpServer(this);
        // Failure here is not reported: the IPv4 listener already serves, and its port is still
        // returned.
        if (secondary->listen(QHostAddress(QHostAddress::LocalHostIPv6), chosen)) {
            bind(secondary);
        } else {
            delete secondary;
        }
    }
    return chosen;
}

bool HttpFrontend::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QElapsedTimer timer;
    timer.start();
    const HttpRequest parsed = HttpRequest::from(request);
    std::optional<HttpResponse> injected = m_faults.intercept(parsed);
    // Injected responses skip the router entirely, so no handler runs for them.
    const HttpResponse response = injected ? *injected : m_router.dispatch(parsed);
    if (!m_quiet) {
        // The logged time covers only building the response, not the injected latency added after
        // it.
        std::fprintf(stderr, "[%s] %s %s -> %d (%lld ms)\n", qPrintable(m_name),
                     qPrintable(parsed.method), qPrintable(parsed.path), response.status,
                     static_cast<long long>(timer.elapsed()));
    }
    if (m_faults.latencyMs() <= 0) {
        write(response, request, socket);
        return true;
    }
    // The request object lives as long as its socket, so a live connected socket means the
    // request can still be answered.
    QPointer<QTcpSocket> guarded(socket);
    // The response is copied into the lambda, while the request is captured by reference and
    // relies on living as long as its socket.
    QTimer::singleShot(m_faults.latencyMs(), this, [guarded, response, &request] {
        if (guarded && guarded->state() == QAbstractSocket::ConnectedState) {
            write(response, request, guarded);
        }
    });
    return true;
}

void HttpFrontend::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    write(HttpResponse::error(404, QStringLiteral("No such endpoint")), request, socket);
}

void HttpFrontend::write(const HttpResponse& response, const QHttpServerRequest& request,
                         QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    const auto status = static_cast<QHttpServerResponder::StatusCode>(response.status);
    // 1xx, 204 and 304 answers carry no body, so for them Content-Length is written as 0 and any
    // body and content type are dropped.
    const bool bodyless = response.status < 200 || response.status == 204 || response.status == 304;
    responder.writeStatusLine(status);
    for (const auto& [name, value] : response.headers) {
        responder.writeHeader(name, value);
    }
    if (bodyless) {
        responder.writeHeader("Content-Length", "0");
        responder.writeBody(QByteArray());
        return;
    }
    if (!response.contentType.isEmpty()) {
        responder.writeHeader("Content-Type", response.contentType);
    }
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    responder.writeBody(response.body);
}
