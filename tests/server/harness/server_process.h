#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

// A real corvane-server process on free loopback ports. The server picks its ports (port 0)
// and announces them on standard output once it listens, which is also the moment it answers.
class ServerProcess {
public:
    struct CommandResult {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // `arguments` come after the port options; --db :memory: is added unless they hold --db.
    explicit ServerProcess(QStringList arguments = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts and waits until both APIs listen; false (with `error()`) when the server exits
    // or stays silent for `timeoutMs`.
    bool start(int timeoutMs = 120000);
    void stop();

    const QString& error() const { return m_error; }
    QString standardError() const;
    QString standardOutput() const { return QString::fromUtf8(m_out); }

    // `path` is appended as it is (already percent-encoded) to http://127.0.0.1:PORT/api.
    QUrl dataUrl(const QString& path) const;
    QUrl pairingUrl(const QString& path) const;

    // Runs corvane-server to completion with `arguments` (the administrator's commands).
    static CommandResult run(const QStringList& arguments, int timeoutMs = 60000);
    static QString executable();

private:
    QStringList m_arguments;
    QProcess m_process;
    QByteArray m_out;
    QString m_error;
    QString m_dataBase;
    QString m_pairingBase;
};
