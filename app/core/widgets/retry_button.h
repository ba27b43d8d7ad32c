#pragma once

#include <QPushButton>
#include <functional>

// "Retry" with the refresh icon, as on every error view.
class RetryButton : public QPushButton {
    Q_OBJECT
public:
    explicit RetryButton(std::function<void()> onRetry, QWidget* parent = nullptr);
};
