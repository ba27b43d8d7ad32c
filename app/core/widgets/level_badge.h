#pragma once

#include "core/models/completion_level.h"

#include <QWidget>

class QPainter;

// A rounded count pill in the colours of its level, with a tooltip. Also paints itself
// into list delegates, so rows and widgets look the same.
class LevelBadge : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 4;

    LevelBadge(int count, CompletionLevel level, const QString& tooltip, QWidget* parent = nullptr);

    const BadgeData& data() const { return m_data; }
    QSize sizeHint() const override;

    static QFont badgeFont(const QFont& base);
    static QSize pillSize(const BadgeData& badge, const QFont& base);
    static void paintPill(QPainter& painter, const QRect& rect, const BadgeData& badge);
    // Paints the row from the left of `area`, vertically centred; returns each pill's rect.
    static QList<QRect> paintRow(QPainter& painter, const QRect& area, const BadgeRow& row);
    static int rowWidth(const BadgeRow& row, const QFont& base);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BadgeData m_data;
};

// A row of badges sized to its content; takes no room when the row is empty.
class BadgeRowWidget : public QWidget {
    Q_OBJECT
public:
    explicit BadgeRowWidget(const BadgeRow& row, QWidget* parent = nullptr);
    QList<LevelBadge*> badges() const;
};
