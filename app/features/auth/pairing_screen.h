#pragma once

#include <QWidget>

class PairingController;
class QLabel;
class QStackedWidget;
class QTimer;

// The "/pairing" page: shows the activation code while an administrator approves this
// installation, with a countdown to the code's expiry.
class PairingScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int redBelowSeconds = 30;

    explicit PairingScreen(QWidget* parent = nullptr);

    // "ABC 123" for a six-character code; any other code unchanged.
    static QString _formatCode(const QString& code);
    // "{minutes}:{seconds}", seconds padded to two digits.
    static QString formatCountdown(int seconds);

    PairingController& controller() { return *m_controller; }
    int countdown() const { return m_countdown; }

private:
    QWidget* buildMessageView(QLabel*& text);
    QWidget* buildWaitingView();
    QWidget* buildCompletedView();
    void showError(const QString& message);
    void render();
    void followExpiry();
    void updateCountdown();

    PairingController* m_controller;
    QStackedWidget* m_views;
    QWidget* m_progressView;
    QLabel* m_progressText;
    QWidget* m_waitingView;
    QLabel* m_codeLabel;
    QLabel* m_countdownLabel;
    QWidget* m_completedView;
    QWidget* m_errorView = nullptr;
    QTimer* m_countdownTimer;
    int m_countdown = 0;
};
