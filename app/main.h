#pragma once

#include "core/errors.h"

#include <QCoroTask>

class QMainWindow;
class QWidget;

namespace corvane {

// A start-up step that failed; `step` names it for the user, the text carries the cause.
class StartupError : public CorvaneError {
public:
    StartupError(QString step, const QString& cause)
        : CorvaneError(QStringLiteral("%1: %2").arg(step, cause)), m_step(std::move(step)) {}
    const QString& step() const { return m_step; }

private:
    QString m_step;
};

// The application's entry point: loads the environment file, runs the local migrations,
// creates the long-lived services and shows the root view in `window`.
QCoro::Task<> appMain(QMainWindow* window);

// Shows what failed at start-up in one message box, then ends the event loop with 1.
void reportStartupFailure(QWidget* window, const std::exception& error);

// The migrations of this release, in order.
QList<std::function<QCoro::Task<>()>> migrations();

// Creates, initialises and registers ApiService, then AuthController.
QCoro::Task<> _initializeServices();

} // namespace corvane
