/*
 * Turns a failed action's exception into user text and shows it, or a success message, through the
 * registered SnackbarHost with its default duration.
 */
#include "core/widgets/action_feedback.h"

#include "core/connection_error.h"
#include "core/platform/snackbar_host.h"
#include "core/service_registry.h"

#include <QCoreApplication>

namespace {

QString failureText(bool connectionError, const QString& errorText) {
    // Connection failures get one fixed retry message instead of the error text.
    if (connectionError) {
        return QCoreApplication::translate(
            "ActionFeedback", "The server is temporarily unavailable. Please try again.");
    }
    return QCoreApplication::translate("ActionFeedback", "Error: %1").arg(errorText);
}

} // namespace

QString actionFailureText(const std::exception& error) {
    return failureText(isConnectionError(&error), errorText(error));
}

QString actionFailureText(const std::exception_ptr& error) {
    return failureText(isConnectionError(error), errorText(error));
}

void reportActionFailure(QWidget* anchor, const std::exception& error) {
    // service() throws std::logic_error when no SnackbarHost is registered.
    service<SnackbarHost>().show(anchor, actionFailureText(error));
}

void reportActionFailure(QWidget* anchor, const std::exception_ptr& error) {
    service<SnackbarHost>().show(anchor, actionFailureText(error));
}

void reportSuccess(QWidget* anchor, const QString& text) {
    service<SnackbarHost>().show(anchor, text);
}
