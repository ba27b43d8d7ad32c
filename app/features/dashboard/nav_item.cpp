/*
 * Sidebar entry widget that shows an icon and a label for one screen number. restyle derives the
 * colour, the bold weight and the highlight from two states, enabled and selected. It runs at
 * construction, when the selection changes and when the enabled state changes. paintEvent draws
 * the rounded highlight only while the item is selected. A mouse release, or Return, Enter or
 * Space, emits selected with the screen number.
 */
#include "features/dashboard/nav_item.h"

#include "core/theme/icons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

NavItem::NavItem(char16_t icon, const QString& label, int screen, QWidget* parent)
    : QWidget(parent), m_icon(icon), m_screen(screen), m_iconLabel(new QLabel(this)),
      m_text(new QLabel(label, this)) {
    // Example: screen 3 gives "navItem3", and the logout entry -1 gives "navItem-1".
    setObjectName(QStringLiteral("navItem%1").arg(screen));
    setCursor(Qt::PointingHandCursor);
    // Tab focus only: a click does not take keyboard focus, but keyboard users can still reach the
    // item.
    setFocusPolicy(Qt::TabFocus);
    setFixedHeight(44);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 12, 0);
    layout->setSpacing(14);
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_text, 1);
    restyle();
}

QString NavItem::label() const {
    return m_text->text();
}

void NavItem::setSelected(bool selected) {
    // Skips restyling when nothing changed, so Sidebar::setSelected can set every entry on each
    // call.
    if (m_selected != selected) {
        m_selected = selected;
        restyle();
    }
}

void NavItem::restyle() {
    const QColor colour = !isEnabled() ? Icons::translucent(Qt::white, 0.3)
                          : m_selected ? Icons::translucent(Qt::white, 1.0)
                                       : Icons::translucent(Qt::white, 0.7);
    m_iconLabel->setPixmap(Icons::pixmap(m_icon, colour, 22));
    QFont font = m_text->font();
    font.setBold(m_selected);
    m_text->setFont(font);
    // HexArgb keeps the colour's alpha in the style sheet text.
    m_text->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    // Repaints so that paintEvent adds or removes the highlight.
    update();
}

void NavItem::mouseReleaseEvent(QMouseEvent*) {
    if (isEnabled()) {
        Q_EMIT selected(m_screen);
    }
}

void NavItem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        Q_EMIT selected(m_screen);
        return;
    }
    QWidget::keyPressEvent(event);
}

void NavItem::changeEvent(QEvent* event) {
    // Sidebar enables or disables entries after they are built, so the dimmed colour has to be
    // applied here.
    if (event->type() == QEvent::EnabledChange) {
        restyle();
    }
    QWidget::changeEvent(event);
}

void NavItem::paintEvent(QPaintEvent*) {
    if (!m_selected) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Icons::translucent(Qt::white, 0.1));
    // Inset 8 px on each side and 2 px at top and bottom, so on the 44 px item the highlight is 40
    // px tall with an 8 px corner radius.
    painter.drawRoundedRect(rect().adjusted(8, 2, -8, -2), 8, 8);
}
