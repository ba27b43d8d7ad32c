/*
 * Builds the default failed-load page: a themed error icon, an optional heading, the wrapped
 * message and a Retry button, centred vertically by stretches.
 */
#include "core/widgets/error_view.h"

#include "core/theme/app_theme.h"
#include "core/theme/icons.h"
#include "core/widgets/retry_button.h"

#include <QLabel>
#include <QVBoxLayout>

ErrorView::ErrorView(const QString& text, std::function<void()> onRetry, QWidget* parent,
                     const QString& title)
    : QWidget(parent) {
    const auto colors = AppTheme::colors(AppTheme::current());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(16);
    layout->addStretch();
    layout->addWidget(Icons::label(MaterialIcon::error, colors.error, 64, this), 0,
                      Qt::AlignHCenter);
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title, this);
        heading->setObjectName(QStringLiteral("errorTitle"));
        QFont headingFont = heading->font();
        // The heading is five points larger than the inherited font, so it scales with the base
        // size.
        headingFont.setPointSize(headingFont.pointSize() + 5);
        heading->setFont(headingFont);
        heading->setAlignment(Qt::AlignCenter);
        layout->addWidget(heading);
    }
    auto* message = new QLabel(text, this);
    message->setObjectName(QStringLiteral("errorMessage"));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    // Making the message selectable lets the user copy the error text.
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The message is greyed only under a heading; without one it stays the main text.
    if (!title.isEmpty()) {
        message->setStyleSheet(QStringLiteral("color: grey;"));
    }
    layout->addWidget(message);
    layout->addWidget(new RetryButton(std::move(onRetry), this), 0, Qt::AlignHCenter);
    layout->addStretch();
}
