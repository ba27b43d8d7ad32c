/*
 * Implements the desktop adapters by forwarding each call to Qt's desktop services, application
 * clipboard and standard paths.
 */
#include "core/platform/desktop_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QStandardPaths>

bool DesktopUrlLauncher::open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void SystemClipboard::setText(const QString& text) {
    // Writes only to the main clipboard, not to the selection clipboard.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString StandardFolders::downloads() const {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

// Returns the per-application data location rather than the user's documents folder.
QString StandardFolders::documents() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString StandardFolders::temporary() const {
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}
