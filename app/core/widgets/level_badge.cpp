/*
 * Draws count pills in a level's colours, both as standalone widgets and through static helpers
 * that delegates call to paint straight onto a painter. The two paths share the same font, size
 * and spacing rules. pillSize measures one pill, paintPill draws one, and paintRow and rowWidth
 * lay out a row that skips zero counts and puts gap between pills. BadgeRowWidget builds the same
 * row from LevelBadge widgets, using the same gap as layout spacing.
 */
#include "core/widgets/level_badge.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int paddingX = 6;
constexpr int paddingY = 2;
constexpr qreal radius = 10;
} // namespace

LevelBadge::LevelBadge(int count, CompletionLevel level, const QString& tooltip, QWidget* parent)
    : QWidget(parent), m_data{level, count, tooltip} {
    setToolTip(tooltip);
    // A zero count collapses the widget to 0×0, so it takes no room in a layout.
    if (count == 0) {
        setFixedSize(0, 0);
    } else {
        setFixedSize(sizeHint());
    }
}

QFont LevelBadge::badgeFont(const QFont& base) {
    QFont font = base;
    font.setPointSize(11);
    font.setWeight(QFont::Medium);
    return font;
}

QSize LevelBadge::pillSize(const BadgeData& badge, const QFont& base) {
    const QFontMetrics metrics(badgeFont(base));
    const QSize text = metrics.size(Qt::TextSingleLine, QString::number(badge.count));
    // The width is never less than the height, so a short count gives a circle. Example: text 7 by
    // 13 gives max(7+12, 13+4) = 19 wide and 17 high.
    return {qMax(text.width() + 2 * paddingX, text.height() + 2 * paddingY),
            text.height() + 2 * paddingY};
}

QSize LevelBadge::sizeHint() const {
    return m_data.count == 0 ? QSize(0, 0) : pillSize(m_data, font());
}

void LevelBadge::paintPill(QPainter& painter, const QRect& rect, const BadgeData& badge) {
    const LevelColors colors = levelColors(badge.level);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.background);
    painter.drawRoundedRect(rect, radius, radius);
    painter.setPen(colors.text);
    // The font is derived from the painter's current font, so a delegate gets the same size and
    // weight as a widget.
    painter.setFont(badgeFont(painter.font()));
    painter.drawText(rect, Qt::AlignCenter, QString::number(badge.count));
    painter.restore();
}

QList<QRect> LevelBadge::paintRow(QPainter& painter, const QRect& area, const BadgeRow& row) {
    QList<QRect> rects;
    int x = area.left();
    for (const BadgeData& badge : row) {
        if (badge.count == 0) {
            continue;
        }
        const QSize size = pillSize(badge, painter.font());
        // The top sits half a pill above the area's centre, which centres the pill vertically.
        const QRect rect(QPoint(x, area.center().y() - size.height() / 2), size);
        paintPill(painter, rect, badge);
        rects.append(rect);
        // Zero counts are skipped before x moves, so they leave no empty gap.
        x += size.width() + gap;
    }
    return rects;
}

int LevelBadge::rowWidth(const BadgeRow& row, const QFont& base) {
    int width = 0;
    for (const BadgeData& badge : row) {
        if (badge.count > 0) {
            // The gap is added only between pills. Widths 19 and 25 give 19 + 4 + 25 = 48,
            // matching paintRow's spacing.
            width += (width ? gap : 0) + pillSize(badge, base).width();
        }
    }
    return width;
}

void LevelBadge::paintEvent(QPaintEvent*) {
    if (m_data.count == 0) {
        return;
    }
    QPainter painter(this);
    paintPill(painter, rect(), m_data);
}

BadgeRowWidget::BadgeRowWidget(const BadgeRow& row, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(LevelBadge::gap);
    for (const BadgeData& badge : row) {
        if (badge.count > 0) {
            layout->addWidget(new LevelBadge(badge.count, badge.level, badge.tooltip, this));
        }
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A row with only zero counts adds no children; fixing it at 0×0 keeps it from taking space.
    if (layout->isEmpty()) {
        setFixedSize(0, 0);
    }
}

QList<LevelBadge*> BadgeRowWidget::badges() const {
    // Only direct children are returned, and those are the badges added in the constructor.
    return findChildren<LevelBadge*>(QString(), Qt::FindDirectChildrenOnly);
}
