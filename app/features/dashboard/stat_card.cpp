/*
 * Builds a rounded, shadowed dashboard counter from a title, a number, a coloured icon and a badge
 * row, all fixed at construction. A mouse release on an enabled card, or Return, Enter or Space
 * while it has focus, emits clicked. The number is not updated later, and m_value only serves the
 * value() getter.
 */
#include "features/dashboard/stat_card.h"

#include "core/theme/app_theme.h"
#include "core/theme/icons.h"
#include "core/widgets/level_badge.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

StatCard::StatCard(const QString& title, int value, char16_t icon, const QColor& color,
                   const BadgeRow& badges, QWidget* parent)
    : QFrame(parent), m_value(value) {
    // Wider than usual only when many badges need the room.
    setMinimumWidth(width);
    // The card may grow past the 200 px minimum but never shrinks below it; its height is fixed at
    // its size hint.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The light theme uses plain white instead of the theme's surface colour.
    const QColor background = AppTheme::current() == AppTheme::Brightness::light
                                  ? QColor(Qt::white)
                                  : AppTheme::colors(AppTheme::current()).surface;
    // By type: the dashboard names each card after its screen.
    setStyleSheet(
        QStringLiteral("StatCard { background: %1; border-radius: 12px; }").arg(background.name()));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 2);
    // Black at alpha 13 of 255, about 5 % opacity.
    shadow->setColor(QColor(0, 0, 0, 13));
    setGraphicsEffect(shadow);
    // Tab focus lets keyboard users reach the card, so keyPressEvent can trigger it.
    setFocusPolicy(Qt::TabFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(8);
    auto* top = new QHBoxLayout;
    auto* iconBox = Icons::label(icon, color, 28, this);
    const QColor fill = Icons::translucent(color, 0.1);
    iconBox->setFixedSize(44, 44);
    iconBox->setAlignment(Qt::AlignCenter);
    iconBox->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 8px;").arg(fill.name(QColor::HexArgb)));
    top->addWidget(iconBox);
    // The stretch pushes the badge row to the right edge, at least 12 px away from the icon.
    top->addStretch();
    top->addSpacing(12);
    auto* badgeRow = new BadgeRowWidget(badges, this);
    badgeRow->setObjectName(QStringLiteral("badges"));
    top->addWidget(badgeRow, 0, Qt::AlignTop);
    layout->addLayout(top);

    // The number is rendered once from the constructor's value.
    auto* number = new QLabel(QString::number(value), this);
    number->setObjectName(QStringLiteral("value"));
    QFont numberFont = number->font();
    numberFont.setPointSize(numberFont.pointSize() + 14);
    numberFont.setBold(true);
    number->setFont(numberFont);
    layout->addWidget(number);
    auto* caption = new QLabel(title, this);
    caption->setObjectName(QStringLiteral("title"));
    caption->setStyleSheet(QStringLiteral("color: grey;"));
    layout->addWidget(caption);
}

void StatCard::mouseReleaseEvent(QMouseEvent*) {
    if (isEnabled()) {
        Q_EMIT clicked();
    }
}

void StatCard::keyPressEvent(QKeyEvent* event) {
    // Return, Enter and Space act like a click; every other key goes to QFrame.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        Q_EMIT clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}
