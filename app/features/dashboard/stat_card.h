#pragma once

#include "core/models/completion_level.h"

#include <QFrame>

// One counter of the dashboard: icon, badges, value and title; the whole card is clickable.
class StatCard : public QFrame {
    Q_OBJECT
public:
    static constexpr int width = 200;

    StatCard(const QString& title, int value, char16_t icon, const QColor& color,
             const BadgeRow& badges, QWidget* parent = nullptr);

    int value() const { return m_value; }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_value;
};
