/*
 * Declares the Dialogs implementation that builds real Qt dialogs and answers each question as a
 * coroutine, without a nested event loop.
 */
#pragma once

#include "core/platform/dialogs.h"

// Window-modal Qt dialogs opened with open(), awaited through their finished signal.
class QtDialogs : public Dialogs {
public:
    QCoro::Task<bool> confirm(QWidget* parent, ConfirmRequest request) override;
    QCoro::Task<std::optional<QDate>> pickDate(QWidget* parent, QDate initial, QDate first,
                                               QDate last) override;
    QCoro::Task<std::optional<QString>> openImage(QWidget* parent, QString title) override;
    QCoro::Task<std::optional<QString>> saveFile(QWidget* parent, QString initialFolder,
                                                 QString suggestedName, QString filter) override;
};
