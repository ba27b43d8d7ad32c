/*
 * Draws a 270-degree arc that rotates while the spinner is visible. A 33 ms timer advances the
 * start angle and repaints. The timer starts on show and is killed on hide, so a hidden spinner
 * gets no ticks.
 */
#include "core/widgets/spinner.h"

#include <QPainter>
#include <QTimerEvent>

Spinner::Spinner(QWidget* parent, int diameter) : QWidget(parent), m_diameter(diameter) {
    setFixedSize(sizeHint());
}

QSize Spinner::sizeHint() const {
    return {m_diameter, m_diameter};
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen scales with the diameter but is never thinner than 3; the default 36 gives 3.
    QPen pen(palette().color(QPalette::Highlight), qMax(3, m_diameter / 10));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const int margin = pen.width();
    // Qt arc angles are in sixteenths of a degree; negating the start makes it move clockwise.
    painter.drawArc(rect().adjusted(margin, margin, -margin, -margin), -m_angle * 16, 270 * 16);
}

void Spinner::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timerId) {
        // At 12 degrees per 33 ms tick, one turn takes 30 ticks, about a second.
        m_angle = (m_angle + 12) % 360;
        update();
    }
}

void Spinner::showEvent(QShowEvent*) {
    if (!m_timerId) {
        m_timerId = startTimer(33);
    }
}

void Spinner::hideEvent(QHideEvent*) {
    if (m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}
