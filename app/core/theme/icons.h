#pragma once

#include <QColor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QString>

// Code points of the Material Icons font used by the screens.
namespace MaterialIcon {
inline constexpr char16_t assignmentTurnedIn = 0xe862;
inline constexpr char16_t business = 0xe0af;
inline constexpr char16_t businessCenter = 0xeb3f;
inline constexpr char16_t category = 0xe574;
inline constexpr char16_t checkCircle = 0xe86c;
inline constexpr char16_t cloudOff = 0xe2c1;
inline constexpr char16_t coffee = 0xefef;
inline constexpr char16_t coffeeMaker = 0xeff0;
inline constexpr char16_t contentCopy = 0xe14d;
inline constexpr char16_t dashboard = 0xe871;
inline constexpr char16_t deleteOutline = 0xe92e;
inline constexpr char16_t email = 0xe0be;
inline constexpr char16_t error = 0xe000;
inline constexpr char16_t history = 0xe889;
inline constexpr char16_t infoOutline = 0xe88f;
inline constexpr char16_t locationOn = 0xe0c8;
inline constexpr char16_t logout = 0xe9ba;
inline constexpr char16_t menu = 0xe5d2;
inline constexpr char16_t menuOpen = 0xe9bd;
inline constexpr char16_t openInNew = 0xe89e;
inline constexpr char16_t person = 0xe7fd;
inline constexpr char16_t refresh = 0xe5d5;
inline constexpr char16_t send = 0xe163;
inline constexpr char16_t wifiOff = 0xe648;
} // namespace MaterialIcon

// Header-only, so that the maker's shared package draws its icons the same way.
namespace Icons {

// Loads the packaged Material Icons font; false when it could not be loaded.
inline bool loadFont() {
    return QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf")) >=
           0;
}

inline QString fontFamily() {
    return QStringLiteral("Material Icons");
}

inline QPixmap pixmap(char16_t codePoint, const QColor& color, int size) {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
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

inline QIcon icon(char16_t codePoint, const QColor& color, int size = 24) {
    return QIcon(pixmap(codePoint, color, size));
}

// A label that shows one icon glyph.
inline QLabel* label(char16_t codePoint, const QColor& color, int size, QWidget* parent = nullptr) {
    auto* glyph = new QLabel(parent);
    glyph->setPixmap(pixmap(codePoint, color, size));
    glyph->setFixedSize(size, size);
    return glyph;
}

// `color` at `opacity` (0 to 1), e.g. white text on the sidebar.
inline QColor translucent(QColor color, qreal opacity) {
    color.setAlphaF(opacity);
    return color;
}

} // namespace Icons
