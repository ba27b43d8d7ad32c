#pragma once

#include <QString>

class QWidget;

// Short messages at the bottom of the window that hosts `anchor`.
class SnackbarHost {
public:
    static constexpr int defaultDurationMs = 4000;

    virtual ~SnackbarHost() = default;
    virtual void show(QWidget* anchor, const QString& text, int durationMs = defaultDurationMs) = 0;
};
