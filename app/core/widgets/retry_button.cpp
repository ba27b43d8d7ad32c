/*
 * A push button labelled Retry, with a refresh icon in the theme's onPrimary colour. A click runs
 * the given callback and ignores an empty one.
 */
#include "core/widgets/retry_button.h"

#include "core/theme/app_theme.h"
#include "core/theme/icons.h"

RetryButton::RetryButton(std::function<void()> onRetry, QWidget* parent)
    : QPushButton(
          Icons::icon(MaterialIcon::refresh, AppTheme::colors(AppTheme::current()).onPrimary, 18),
          tr("Retry"), parent) {
    setObjectName(QStringLiteral("retryButton"));
    // The callback is moved into the lambda, so the connection keeps its own copy.
    connect(this, &QPushButton::clicked, this, [onRetry = std::move(onRetry)] {
        if (onRetry) {
            onRetry();
        }
    });
}
