/*
 * Captures log messages into one process-wide list guarded by a mutex, since Qt may call the
 * handler from any thread. The constructor enables debug output for two category prefixes, empties
 * the list and installs the handler. The destructor restores the previous handler but not the
 * filter rules.
 */
#include "log_capture.h"

#include <QLoggingCategory>
#include <QMutex>

namespace {
QMutex mutex;
QStringList captured;
} // namespace

LogCapture::LogCapture() {
    QLoggingCategory::setFilterRules(QStringLiteral("corvane.*.debug=true\norrin.*.debug=true"));
    QMutexLocker lock(&mutex);
    captured.clear();
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(m_previous);
}

void LogCapture::handler(QtMsgType, const QMessageLogContext&, const QString& message) {
    QMutexLocker lock(&mutex);
    captured.append(message);
}

QStringList LogCapture::lines() const {
    QMutexLocker lock(&mutex);
    return captured;
}

bool LogCapture::contains(const QString& text) const {
    const QStringList all = lines();
    for (const QString& line : all) {
        if (line.contains(text)) {
            return true;
        }
    }
    return false;
}
