/*
 * Derives the light and dark colour sets from the seed colour's hue, then turns the chosen set
 * into a QPalette and a style sheet for the whole application. apply() picks the brightness from
 * an environment override, the GTK theme name or the platform palette, records it for current()
 * and installs the Fusion style, palette and sheet in that order.
 */
#include "core/theme/app_theme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

// Light until apply() records the detected brightness.
AppTheme::Brightness AppTheme::s_current = AppTheme::Brightness::light;

namespace {

// A tone of the seed's hue: saturation and lightness in 0..255.
QColor tone(int saturation, int lightness) {
    // hslHue() is -1 for a grey colour; qMax turns that into hue 0 so fromHsl gets a valid hue.
    const int hue = qMax(0, QColor::fromRgb(AppTheme::seedColor).hslHue());
    return QColor::fromHsl(hue, saturation, lightness);
}

} // namespace

AppTheme::Colors AppTheme::colors(Brightness brightness) {
    if (brightness == Brightness::light) {
        return Colors{
            .primary = tone(95, 95),
            .onPrimary = Qt::white,
            .primaryContainer = tone(255, 232),
            .surface = tone(255, 252),
            .onSurface = tone(30, 33),
            .surfaceVariant = tone(60, 228),
            .onSurfaceVariant = tone(12, 92),
            .outline = tone(8, 138),
            .error = QColor(0xBA, 0x1A, 0x1A),
            .background = tone(255, 250),
            .navigation = tone(95, 95),
        };
    }
    return Colors{
        .primary = tone(255, 212),
        .onPrimary = tone(150, 55),
        .primaryContainer = tone(120, 80),
        .surface = tone(60, 30),
        .onSurface = tone(40, 235),
        .surfaceVariant = tone(12, 92),
        .onSurfaceVariant = tone(30, 205),
        .outline = tone(10, 150),
        .error = QColor(0xFF, 0xB4, 0xAB),
        .background = tone(60, 26),
        .navigation = tone(120, 80),
    };
}

QPalette AppTheme::palette(Brightness brightness) {
    const Colors c = colors(brightness);
    QPalette p;
    p.setColor(QPalette::Window, c.background);
    p.setColor(QPalette::WindowText, c.onSurface);
    p.setColor(QPalette::Base, c.surface);
    p.setColor(QPalette::AlternateBase, c.surfaceVariant);
    p.setColor(QPalette::Text, c.onSurface);
    p.setColor(QPalette::Button, c.surfaceVariant);
    p.setColor(QPalette::ButtonText, c.onSurface);
    p.setColor(QPalette::Highlight, c.primary);
    p.setColor(QPalette::HighlightedText, c.onPrimary);
    // Tooltips invert the surface colours: text colour as background, surface as text.
    p.setColor(QPalette::ToolTipBase, c.onSurface);
    p.setColor(QPalette::ToolTipText, c.surface);
    p.setColor(QPalette::PlaceholderText, c.onSurfaceVariant);
    p.setColor(QPalette::Link, c.primary);
    // Disabled text in all three roles falls back to the outline colour.
    p.setColor(QPalette::Disabled, QPalette::Text, c.outline);
    p.setColor(QPalette::Disabled, QPalette::WindowText, c.outline);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c.outline);
    return p;
}

QString AppTheme::styleSheet(Brightness brightness) {
    const Colors c = colors(brightness);
    const bool light = brightness == Brightness::light;
    // The %name placeholders are replaced below with the scheme's colours; card frames match on
    // the card property, the snackbar, dialog title and destructive button on their object names.
    QString css = QStringLiteral(R"(
QFrame[card="true"] { background: %surface; border: 1px solid %outlineSoft; border-radius: 12px; }
QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QDateEdit, QSpinBox, QDoubleSpinBox {
    background: %surfaceVariant; border: 1px solid %outline; border-radius: 8px; padding: 8px 10px; }
QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus { border: 2px solid %primary; }
QPushButton { background: %primary; color: %onPrimary; border: none; border-radius: 8px;
    padding: 12px 24px; font-weight: 600; }
QPushButton:disabled { background: %outlineSoft; color: %outline; }
QPushButton[flat="true"], QPushButton:flat { background: transparent; color: %primary; padding: 8px 12px; }
QPushButton#destructiveButton { background: %error; color: white; }
QToolButton { border: none; border-radius: 8px; padding: 6px; }
QToolButton:hover { background: %hover; }
QLabel#snackbar { background: %onSurface; color: %surface; border-radius: 6px; }
QLabel#dialogTitle { font-size: 18px; font-weight: 600; }
QTableView { gridline-color: %outlineSoft; }
)");
    if (light) {
        // Appended before the replacements so its %onSurface placeholder is filled too; the dark
        // scheme gets no such rules.
        css += QStringLiteral(R"(
QHeaderView::section { background: #EEEEEE; padding: 6px; border: none; }
QTableView::item:selected { background: rgba(33, 150, 243, 26); color: %onSurface; }
QTableView::item:hover { background: rgba(158, 158, 158, 13); }
)");
    }
    QColor outlineSoft = c.outline;
    // Alpha 70 of 255 gives a faint outline for card borders, grid lines and disabled buttons.
    outlineSoft.setAlpha(70);
    QColor hover = c.onSurface;
    hover.setAlpha(20);
    // QColor::name() drops alpha, so translucent colours are written as rgba(), e.g. rgba(r, g, b,
    // 70).
    const auto rgba = [](const QColor& color) {
        return QStringLiteral("rgba(%1, %2, %3, %4)")
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue())
            .arg(color.alpha());
    };
    // Longer names go first: replacing %surface before %surfaceVariant would leave "Variant" after
    // a colour, and the same holds for %outline and %outlineSoft.
    css.replace(QStringLiteral("%surfaceVariant"), c.surfaceVariant.name());
    css.replace(QStringLiteral("%surface"), c.surface.name());
    css.replace(QStringLiteral("%outlineSoft"), rgba(outlineSoft));
    css.replace(QStringLiteral("%outline"), c.outline.name());
    css.replace(QStringLiteral("%primary"), c.primary.name());
    css.replace(QStringLiteral("%onPrimary"), c.onPrimary.name());
    css.replace(QStringLiteral("%onSurface"), c.onSurface.name());
    css.replace(QStringLiteral("%error"), c.error.name());
    css.replace(QStringLiteral("%hover"), rgba(hover));
    return css;
}

AppTheme::Brightness AppTheme::systemBrightness() {
    // The environment override wins, case-insensitively: "Dark" or "light" forces that scheme, any
    // other value is ignored.
    const QString forced = qEnvironmentVariable("CORVANE_THEME").toLower();
    if (forced == QLatin1String("dark")) {
        return Brightness::dark;
    }
    if (forced == QLatin1String("light")) {
        return Brightness::light;
    }
    // A GTK theme name such as "Adwaita:dark" means dark.
    if (qEnvironmentVariable("GTK_THEME").contains(QLatin1String(":dark"), Qt::CaseInsensitive)) {
        return Brightness::dark;
    }
    // The platform's own palette tells what the desktop uses.
    const QColor window = QApplication::style()->standardPalette().color(QPalette::Window);
    // Lightness below 128 of 255 counts as dark, e.g. 40 is dark and 200 is light.
    return window.lightness() < 128 ? Brightness::dark : Brightness::light;
}

void AppTheme::apply(QApplication& app) {
    // Detected before setStyle, so QApplication::style() is still the platform style rather than
    // Fusion.
    s_current = systemBrightness();
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(palette(s_current));
    app.setStyleSheet(styleSheet(s_current));
}

// Only meaningful after apply(); until then it reports light.
AppTheme::Brightness AppTheme::current() {
    return s_current;
}
