#pragma once

#include <QCoroTask>
#include <QDate>
#include <QString>
#include <optional>

class QWidget;

struct ConfirmRequest {
    QString title;
    QString text;
    QString cancelLabel;
    QString acceptLabel;
    bool destructive = false; // the accept button is drawn in red
};

// Modal questions to the user, answered without blocking the event loop.
// Tests script the next answer.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // False when cancelled or dismissed.
    virtual QCoro::Task<bool> confirm(QWidget* parent, ConfirmRequest request) = 0;
    virtual QCoro::Task<std::optional<QDate>> pickDate(QWidget* parent, QDate initial, QDate first,
                                                       QDate last) = 0;
    // Path of the chosen image, or none.
    virtual QCoro::Task<std::optional<QString>> openImage(QWidget* parent, QString title) = 0;
    // Path chosen to save to, or none. `filter` is one accepted type, e.g. "PDF (*.pdf)".
    virtual QCoro::Task<std::optional<QString>> saveFile(QWidget* parent, QString initialFolder,
                                                         QString suggestedName, QString filter) = 0;
};
