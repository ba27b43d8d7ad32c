/*
 * Runs the server binary as a child process for tests. The constructor defaults to an in-memory
 * database unless --db is given. start launches the server with OS-chosen ports, then waits for
 * both listening lines on stdout, the process to end, or a timeout. The base URLs it captures feed
 * dataUrl and pairingUrl, which are meaningful only after a successful start. stop, also run by
 * the destructor, terminates and then kills; run executes one-off commands in a separate process.
 */
#include "server_process.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

ServerProcess::ServerProcess(QStringList arguments) : m_arguments(std::move(arguments)) {
    if (!m_arguments.contains(QStringLiteral("--db"))) {
        m_arguments << QStringLiteral("--db") << QStringLiteral(":memory:");
    }
}

ServerProcess::~ServerProcess() {
    stop();
}

QString ServerProcess::executable() {
    return QStringLiteral(CORVANE_SERVER_PATH);
}

bool ServerProcess::start(int timeoutMs) {
    // The port is captured as well, since port 0 lets the OS pick it.
    static const QRegularExpression dataLine(
        QStringLiteral("data API listening on (http://127\\.0\\.0\\.1:\\d+/api)"));
    static const QRegularExpression pairingLine(
        QStringLiteral("pairing API listening on (http://127\\.0\\.0\\.1:\\d+)"));

    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &loop, [&] {
        // Output is accumulated and matched as a whole, because a line can arrive split across
        // several reads.
        m_out += m_process.readAllStandardOutput();
        const QString text = QString::fromUtf8(m_out);
        const auto data = dataLine.match(text);
        const auto pairing = pairingLine.match(text);
        // The loop ends only once both lines have appeared, in either order.
        if (data.hasMatch() && pairing.hasMatch()) {
            m_dataBase = data.captured(1);
            m_pairingBase = pairing.captured(1);
            loop.quit();
        }
    });
    QObject::connect(&m_process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&m_process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);

    m_process.start(executable(), QStringList{QStringLiteral("--api-port"), QStringLiteral("0"),
                                              QStringLiteral("--pairing-port"), QStringLiteral("0"),
                                              QStringLiteral("--quiet")} +
                                      m_arguments);
    timeout.start(timeoutMs);
    loop.exec();
    // Disconnecting stops the lambda, which refers to the local loop, from running after start
    // returns.
    QObject::disconnect(&m_process, nullptr, &loop, nullptr);
    // Success is judged by m_dataBase alone, which is set together with m_pairingBase.
    if (m_dataBase.isEmpty()) {
        m_error = QStringLiteral("the server did not start: %1 %2")
                      .arg(m_process.errorString(), standardError());
        stop();
        return false;
    }
    return true;
}

void ServerProcess::stop() {
    if (m_process.state() != QProcess::NotRunning) {
        // The process gets a terminate request and up to 10 s to exit, then a kill and another 10
        // s.
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
}

QString ServerProcess::standardError() const {
    // Reading consumes the buffered stderr, so a later call returns only newer output.
    return QString::fromUtf8(const_cast<QProcess&>(m_process).readAllStandardError());
}

QUrl ServerProcess::dataUrl(const QString& path) const {
    return QUrl(m_dataBase + path);
}

QUrl ServerProcess::pairingUrl(const QString& path) const {
    return QUrl(m_pairingBase + path);
}

// A command still running after timeoutMs is killed and reported with err "timed out", leaving
// exitCode at its default.
ServerProcess::CommandResult ServerProcess::run(const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.start(executable(), arguments);
    CommandResult result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("timed out");
        return result;
    }
    // A crash yields -1 instead of a meaningless exit code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}
