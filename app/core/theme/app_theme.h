#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QApplication;

// Light and dark colour schemes derived from the coffee-brown seed colour, with the
// shapes of cards, fields and buttons.
class AppTheme {
public:
    enum class Brightness { light, dark };

    static constexpr QRgb seedColor = 0xFF3B1F1C;

    struct Colors {
        QColor primary;
        QColor onPrimary;
        QColor primaryContainer;
        QColor surface;
        QColor onSurface;
        QColor surfaceVariant;
        QColor onSurfaceVariant;
        QColor outline;
        QColor error;
        QColor background;
        // Behind white text (the sidebar): the primary colour when it is dark enough.
        QColor navigation;
    };

    static Colors colors(Brightness brightness);
    static QPalette palette(Brightness brightness);
    static QString styleSheet(Brightness brightness);

    // The system's appearance setting.
    static Brightness systemBrightness();
    // Applies the scheme that follows the system to the whole application.
    static void apply(QApplication& app);
    static Brightness current();

private:
    static Brightness s_current;
};
