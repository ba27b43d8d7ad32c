#pragma once

#include <QWidget>
#include <functional>

// A failed load that is not a connection failure: red error icon, an optional title, the
// message, "Retry".
class ErrorView : public QWidget {
    Q_OBJECT
public:
    ErrorView(const QString& text, std::function<void()> onRetry, QWidget* parent = nullptr,
              const QString& title = QString());
};
