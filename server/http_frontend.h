#pragma once

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QString>

class Faults;
class Router;
struct HttpResponse;

// One listening HTTP endpoint. It bypasses QHttpServer's router, whose placeholders decode
// the path before splitting it, and hands every request to our own Router after the faults.
class HttpFrontend : public QAbstractHttpServer {
    Q_OBJECT
public:
    HttpFrontend(QString name, const Router& router, const Faults& faults, bool quiet,
                 QObject* parent = nullptr);

    // Listens on `address`, or on both loopback addresses when it is null. Returns the port,
    // or 0 with `error` set.
    quint16 listenOn(const QHostAddress& address, quint16 port, QString* error);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    static void write(const HttpResponse& response, const QHttpServerRequest& request,
                      QTcpSocket* socket);

    QString m_name;
    const Router& m_router;
    const Faults& m_faults;
    bool m_quiet;
};
