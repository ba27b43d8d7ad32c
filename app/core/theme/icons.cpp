/*
 * Out-of-line versions of the icon helpers: each draws one glyph of the bundled Material Icons
 * font into a transparent square pixmap sized for the screen's pixel ratio, then wraps it as an
 * icon or label.
 */
#include "core/theme/icons.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace Icons {

bool loadFont() {
    // addApplicationFont returns -1 on failure and a font id otherwise.
    return QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf")) >=
           0;
}

QString fontFamily() {
    return QStringLiteral("Material Icons");
}

QPixmap pixmap(char16_t codePoint, const QColor& color, int size) {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // At ratio 2 a 24 px icon gets a 48x48 bitmap that still paints as 24x24 logical pixels.
    QPixmap image(QSize(size, size) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font(fontFamily());
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString(QChar(codePoint)));
    return image;
}

QIcon icon(char16_t codePoint, const QColor& color, int size) {
    return QIcon(pixmap(codePoint, color, size));
}

QLabel* label(char16_t codePoint, const QColor& color, int size, QWidget* parent) {
    auto* glyph = new QLabel(parent);
    glyph->setPixmap(pixmap(codePoint, color, size));
    glyph->setFixedSize(size, size);
    return glyph;
}

} // namespace Icons
