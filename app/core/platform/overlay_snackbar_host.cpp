/*
 * Shows one text label over the bottom centre of the anchor's window, replacing any label still
 * shown and deleting it after the given duration.
 */
#include "core/platform/overlay_snackbar_host.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

void OverlaySnackbarHost::show(QWidget* anchor, const QString& text, int durationMs) {
    if (!anchor) {
        return;
    }
    if (m_current) {
        m_current->deleteLater();
    }
    QWidget* window = anchor->window();
    auto* label = new QLabel(text, window);
    label->setObjectName(QStringLiteral("snackbar"));
    label->setWordWrap(true);
    label->setMargin(14);
    // At least 320 px wide: a 1000 px window allows 952, a 300 px window still allows 320.
    label->setMaximumWidth(qMax(320, window->width() - 48));
    label->adjustSize();
    label->move((window->width() - label->width()) / 2, window->height() - label->height() - 24);
    label->raise();
    label->show();
    m_current = label;
    QTimer::singleShot(durationMs, label, &QObject::deleteLater);
}
