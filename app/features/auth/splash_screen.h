#pragma once

#include <QWidget>

// Shown at start: waits half a second, then opens the dashboard when an API key is
// stored and pairing otherwise.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int gateDelayMs = 500;

    explicit SplashScreen(QWidget* parent = nullptr);
};
