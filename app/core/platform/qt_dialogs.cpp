/*
 * Builds each user question as a Qt dialog that deletes itself on close, shows it window-modal
 * through open() and suspends the coroutine until the dialog's finished signal delivers the result
 * code. Each method then turns that code into its answer: accepted or not for confirmations, the
 * selected date or file path otherwise, and an empty optional for cancellation or when the dialog
 * is already gone.
 */
#include "core/platform/qt_dialogs.h"

#include <QCalendarWidget>
#include <QCoroSignal>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Opens `dialog` window-modal and waits for its result without a nested event loop.
QCoro::Task<int> showAndWait(QDialog* dialog) {
    // open() returns at once, so the caller's event loop keeps running while the coroutine waits
    // for finished.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    const int result = co_await qCoro(dialog, &QDialog::finished);
    co_return result;
}

} // namespace

QCoro::Task<bool> QtDialogs::confirm(QWidget* parent, ConfirmRequest request) {
    // WA_DeleteOnClose may destroy the dialog once it closes; the QPointer then reads as null.
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(request.title);
    auto* layout = new QVBoxLayout(dialog);
    auto* title = new QLabel(request.title, dialog);
    title->setObjectName(QStringLiteral("dialogTitle"));
    auto* text = new QLabel(request.text, dialog);
    text->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* cancel = buttons->addButton(request.cancelLabel, QDialogButtonBox::RejectRole);
    QPushButton* accept = buttons->addButton(request.acceptLabel, QDialogButtonBox::AcceptRole);
    cancel->setFlat(true);
    // The object name selects the red accept-button rule in the application style sheet.
    if (request.destructive) {
        accept->setObjectName(QStringLiteral("destructiveButton"));
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addWidget(buttons);
    const int result = co_await showAndWait(dialog);
    co_return result == QDialog::Accepted;
}

QCoro::Task<std::optional<QDate>> QtDialogs::pickDate(QWidget* parent, QDate initial, QDate first,
                                                      QDate last) {
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(dialog);
    auto* calendar = new QCalendarWidget(dialog);
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(initial);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Activating a date, e.g. by double-click, accepts the dialog without pressing OK.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog, &QDialog::accept);
    layout->addWidget(calendar);
    layout->addWidget(buttons);
    const int result = co_await showAndWait(dialog);
    // The calendar is a child of the dialog, so it is only read while the dialog still exists.
    if (result != QDialog::Accepted || !dialog) {
        co_return std::nullopt;
    }
    co_return calendar->selectedDate();
}

QCoro::Task<std::optional<QString>> QtDialogs::openImage(QWidget* parent, QString title) {
    QPointer<QFileDialog> dialog = new QFileDialog(parent, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QObject::tr("Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"));
    const int result = co_await showAndWait(dialog);
    if (result != QDialog::Accepted || !dialog || dialog->selectedFiles().isEmpty()) {
        co_return std::nullopt;
    }
    co_return dialog->selectedFiles().constFirst();
}

QCoro::Task<std::optional<QString>> QtDialogs::saveFile(QWidget* parent, QString initialFolder,
                                                        QString suggestedName, QString filter) {
    // The start selection joins folder and name, e.g. "/tmp" and "a.pdf" give "/tmp/a.pdf"; the
    // filter limits the listed types.
    QPointer<QFileDialog> dialog =
        new QFileDialog(parent, QString(), QDir(initialFolder).filePath(suggestedName), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user name a file that does not exist yet.
    dialog->setFileMode(QFileDialog::AnyFile);
    const int result = co_await showAndWait(dialog);
    if (result != QDialog::Accepted || !dialog || dialog->selectedFiles().isEmpty()) {
        co_return std::nullopt;
    }
    co_return dialog->selectedFiles().constFirst();
}
