/*
 * Builds a centred page for a load that could not reach the server: an icon, a headline, an
 * explanation and a Retry button, stacked vertically between two stretches. The constructor uses
 * the wifi-off icon and wording only for noNetwork; every other type gets the server-unavailable
 * variant. fromError classifies an exception with _detectErrorType and hands the result to the
 * constructor, so callers that hold an exception_ptr need not classify it themselves.
 */
#include "core/widgets/connection_error_widget.h"

#include "core/theme/icons.h"
#include "core/widgets/retry_button.h"

#include <QLabel>
#include <QVBoxLayout>

ConnectionErrorWidget::ConnectionErrorWidget(ConnectionErrorType errorType,
                                             std::function<void()> onRetry, QWidget* parent)
    : QWidget(parent), m_errorType(errorType) {
    // Any type other than noNetwork falls through to the server-unavailable icon and text below.
    const bool noNetwork = errorType == ConnectionErrorType::noNetwork;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(16);
    // This stretch and the one at the end keep the whole block vertically centred.
    layout->addStretch();

    const char16_t glyph = noNetwork ? MaterialIcon::wifiOff : MaterialIcon::cloudOff;
    auto* icon = Icons::label(glyph, QColor(0xBD, 0xBD, 0xBD), 80, this);
    icon->setObjectName(QStringLiteral("connectionErrorIcon"));
    // The chosen code point is kept as an int property, so it can be read back without inspecting
    // the rendered label.
    icon->setProperty("glyph", int(glyph));
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    auto* title =
        new QLabel(noNetwork ? tr("No network connection") : tr("Server unavailable"), this);
    title->setObjectName(QStringLiteral("connectionErrorTitle"));
    QFont headline = title->font();
    headline.setPointSize(24);
    title->setFont(headline);
    title->setStyleSheet(QStringLiteral("color: #424242;"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    layout->addWidget(title);

    auto* message = new QLabel(noNetwork ? tr("Check your internet connection and try again.")
                                         : tr("We're sorry, the server is temporarily "
                                              "unavailable. It will be back online very soon."),
                               this);
    message->setObjectName(QStringLiteral("connectionErrorMessage"));
    QFont body = message->font();
    body.setPointSize(15);
    message->setFont(body);
    message->setStyleSheet(QStringLiteral("color: #757575;"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    layout->addWidget(message);

    // The callback is moved into the button, which runs it on click and ignores an empty one.
    layout->addWidget(new RetryButton(std::move(onRetry), this), 0, Qt::AlignHCenter);
    layout->addStretch();
}

ConnectionErrorWidget* ConnectionErrorWidget::fromError(const std::exception_ptr& error,
                                                        std::function<void()> onRetry,
                                                        QWidget* parent) {
    return new ConnectionErrorWidget(_detectErrorType(error), std::move(onRetry), parent);
}
