#pragma once

#include "core/platform/snackbar_host.h"

#include <QPointer>

class QLabel;

// Draws the message over the bottom of the anchor's window; a new message replaces
// the one shown.
class OverlaySnackbarHost : public SnackbarHost {
public:
    void show(QWidget* anchor, const QString& text, int durationMs = defaultDurationMs) override;

private:
    QPointer<QLabel> m_current;
};
