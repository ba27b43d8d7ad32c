#pragma once

#include "core/connection_error.h"

#include <QWidget>
#include <exception>
#include <functional>

// Shown instead of a pane's content when its last load could not reach the server.
// Children for tests: labels "connectionErrorTitle", "connectionErrorMessage" and
// "connectionErrorIcon" (its "glyph" property holds the icon's code point), "retryButton".
class ConnectionErrorWidget : public QWidget {
    Q_OBJECT
public:
    ConnectionErrorWidget(ConnectionErrorType errorType, std::function<void()> onRetry,
                          QWidget* parent = nullptr);

    // The type is taken from the error with _detectErrorType.
    static ConnectionErrorWidget* fromError(const std::exception_ptr& error,
                                            std::function<void()> onRetry,
                                            QWidget* parent = nullptr);

    ConnectionErrorType errorType() const { return m_errorType; }

private:
    ConnectionErrorType m_errorType;
};
