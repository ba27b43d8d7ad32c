#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <optional>

class QTcpServer;
class QTcpSocket;

// One request as the stub received it.
struct RecordedRequest {
    QByteArray method;
    // As sent, still percent-encoded, without the query.
    QByteArray path;
    // As sent, without the "?".
    QByteArray query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // Case-insensitive; none when the header was not sent.
    std::optional<QByteArray> header(const QByteArray& name) const;
    // The decoded value of a query item; none when absent.
    std::optional<QString> queryValue(const QString& key) const;
};

// An HTTP/1.1 server on 127.0.0.1 with a free port that answers what the test scripted per
// method and raw path (404 for anything else) and records every request. Written on a bare
// QTcpServer so that the recorded path is exactly what went over the wire.
class StubServer : public QObject {
    Q_OBJECT
public:
    explicit StubServer(QObject* parent = nullptr);
    ~StubServer() override;

    bool listen();
    quint16 port() const;
    // "http://127.0.0.1:{port}"
    QString baseUrl() const;

    // Scripts the answer to `method` on `path` (matched on the raw path, without query).
    void respond(const QByteArray& method, const QByteArray& path, int status,
                 const QByteArray& body = {}, const QByteArray& contentType = "application/json");
    // Requests to `method` on `path` are read and never answered.
    void hold(const QByteArray& method, const QByteArray& path);

    const QList<RecordedRequest>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    // A local port on which nothing listens: bound, read and closed again.
    static quint16 closedPort();

private:
    struct Answer {
        int status = 404;
        QByteArray body;
        QByteArray contentType;
        bool held = false;
    };

    void onConnection();
    void onReadyRead(QTcpSocket* socket);
    // Parses one complete request at the start of `buffer`; false while it is incomplete.
    bool takeRequest(QByteArray& buffer, RecordedRequest& request);
    void answer(QTcpSocket* socket, const Answer& answer);

    QTcpServer* m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QHash<QPair<QByteArray, QByteArray>, Answer> m_answers;
    QList<RecordedRequest> m_requests;
};
