#pragma once

#include <QString>
#include <exception>

class QWidget;

// Snackbars after an action that changes data or downloads a file. Call them only while
// the pane that started the action is still shown.

// "The server is temporarily unavailable. Please try again." for a connection failure,
// else "Error: " followed by the error's text form.
void reportActionFailure(QWidget* anchor, const std::exception& error);
void reportActionFailure(QWidget* anchor, const std::exception_ptr& error);
// The text reportActionFailure shows.
QString actionFailureText(const std::exception& error);
QString actionFailureText(const std::exception_ptr& error);

void reportSuccess(QWidget* anchor, const QString& text);
