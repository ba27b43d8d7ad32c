/*
 * MainAppWindow persists its geometry in Preferences: it restores it on construction and saves it
 * on close.
 */
#include "main_app_window.h"

#include "core/platform/preferences.h"

#include <QCloseEvent>

MainAppWindow::MainAppWindow(Preferences& preferences, QWidget* parent)
    : QMainWindow(parent), m_preferences(preferences) {
    setWindowTitle(QStringLiteral("Corvane"));
    setMinimumSize(minimumFrame);
    resize(1280, 800);
    restoreFrame();
}

// When no frame was saved, the 1280 × 800 size set in the constructor stays.
void MainAppWindow::restoreFrame() {
    const auto saved = m_preferences.getString(QString::fromLatin1(frameKey));
    if (saved) {
        restoreGeometry(QByteArray::fromBase64(saved->toLatin1()));
    }
}

// The binary geometry is base64-encoded so it fits in a string preference.
void MainAppWindow::saveFrame() {
    m_preferences.setString(QString::fromLatin1(frameKey),
                            QString::fromLatin1(saveGeometry().toBase64()));
}

// Saves before the base class handles the event.
void MainAppWindow::closeEvent(QCloseEvent* event) {
    saveFrame();
    QMainWindow::closeEvent(event);
}
