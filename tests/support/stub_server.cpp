/*
 * A scriptable HTTP/1.1 server on the loopback interface for tests. Answers are set for each
 * method and path with respond, or withheld with hold. Each connection gets a byte buffer, and
 * every complete request parsed out of it is recorded, then answered from that table or with 404
 * when nothing was set. The query string is split off before the lookup, so answers match on path
 * alone. Held requests get no reply, which leaves the client waiting.
 */
#include "stub_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 409:
        return "Conflict";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

// Matches names without regard to case, as HTTP header names are. The first matching header wins.
std::optional<QByteArray> RecordedRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<QString> RecordedRequest::queryValue(const QString& key) const {
    const QUrlQuery items(QString::fromLatin1(query));
    if (!items.hasQueryItem(key)) {
        return std::nullopt;
    }
    // Gives nullopt when the key is absent and an empty string when it is present without a value.
    // Values are percent-decoded.
    return items.queryItemValue(key, QUrl::FullyDecoded);
}

StubServer::StubServer(QObject* parent) : QObject(parent), m_server(new QTcpServer(this)) {
    connect(m_server, &QTcpServer::newConnection, this, &StubServer::onConnection);
}

StubServer::~StubServer() = default;

bool StubServer::listen() {
    // Port 0 lets the system pick a free port, which port() reports after listening.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 StubServer::port() const {
    return m_server->serverPort();
}

QString StubServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void StubServer::respond(const QByteArray& method, const QByteArray& path, int status,
                         const QByteArray& body, const QByteArray& contentType) {
    m_answers.insert({method, path}, Answer{status, body, contentType, false});
}

void StubServer::hold(const QByteArray& method, const QByteArray& path) {
    m_answers.insert({method, path}, Answer{0, {}, {}, true});
}

// Binds a free port and closes it again, so the returned port has no listener.
quint16 StubServer::closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void StubServer::onConnection() {
    // Drains every pending connection. Each socket is parented to the stub, so it is destroyed
    // with it.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void StubServer::onReadyRead(QTcpSocket* socket) {
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    RecordedRequest request;
    // Loops because one read can carry several pipelined requests. It stops at a partial request,
    // which stays buffered for the next readyRead.
    while (takeRequest(buffer, request)) {
        m_requests.append(request);
        answer(socket, m_answers.value({request.method, request.path},
                                       Answer{404, "Not Found", "text/plain", false}));
    }
}

bool StubServer::takeRequest(QByteArray& buffer, RecordedRequest& request) {
    // Returns false without consuming anything until the whole head has arrived.
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return false;
    }
    // Lines are split on LF and then trimmed, which also strips the CR.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // An unparsable request line discards the whole buffer rather than waiting on it.
    if (requestLine.size() < 2) {
        buffer.clear();
        return false;
    }
    request = RecordedRequest();
    request.method = requestLine.at(0);
    const QByteArray target = requestLine.at(1);
    const qsizetype queryStart = target.indexOf('?');
    request.path = queryStart < 0 ? target : target.left(queryStart);
    request.query = queryStart < 0 ? QByteArray() : target.mid(queryStart + 1);
    qsizetype contentLength = 0;
    // Starts after the request line. A line with no name before its colon is skipped.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            continue;
        }
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            contentLength = value.toLongLong();
        }
    }
    const qsizetype bodyStart = headEnd + 4;
    // For example, a head ending at index 40 with Content-Length 10 needs 54 bytes (40 + 4 + 10)
    // before the request is complete. Those 54 bytes are then removed from the buffer.
    if (buffer.size() < bodyStart + contentLength) {
        return false;
    }
    request.body = buffer.mid(bodyStart, contentLength);
    buffer.remove(0, bodyStart + contentLength);
    return true;
}

void StubServer::answer(QTcpSocket* socket, const Answer& answer) {
    if (answer.held) {
        return;
    }
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' +
                          reasonPhrase(answer.status) + "\r\n";
    if (!answer.contentType.isEmpty()) {
        response += "Content-Type: " + answer.contentType + "\r\n";
    }
    // A 204 reply carries neither a body nor a Content-Length header.
    if (answer.status != 204) {
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    }
    // keep-alive lets the client send further requests on the same socket.
    response += "Connection: keep-alive\r\n\r\n";
    if (answer.status != 204) {
        response += answer.body;
    }
    socket->write(response);
}
