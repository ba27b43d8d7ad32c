/*
 * Draws a fixed 128-pixel logo with QPainter onto a transparent image and returns it as
 * Base64-encoded PNG text, so every call gives the same result and no image file is needed.
 */
#include "demo_logo.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

QString demoLogoBase64() {
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so it is destroyed, and painting finished, before the
        // image is encoded below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x3B, 0x1F, 0x1C));
        painter.drawEllipse(QRectF(4, 4, 120, 120));

        const QColor cream(0xF3, 0xE5, 0xD0);
        painter.setBrush(cream);
        QPainterPath cup;
        cup.moveTo(34, 54);
        cup.lineTo(86, 54);
        cup.cubicTo(86, 80, 76, 92, 60, 92);
        cup.cubicTo(44, 92, 34, 80, 34, 54);
        painter.drawPath(cup);
        painter.setPen(QPen(cream, 6));
        painter.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree: starting at -90° and sweeping 180° draws
        // the right half of the circle, the cup's handle.
        painter.drawArc(QRectF(78, 58, 18, 18), -90 * 16, 180 * 16);
        painter.drawLine(QPointF(30, 100), QPointF(90, 100));
        painter.setPen(QPen(cream, 4, Qt::SolidLine, Qt::RoundCap));
        // Three steam strokes, each an S-shaped curve rising from y 46 to y 24 above the cup.
        for (const int x : {48, 60, 72}) {
            QPainterPath steam;
            steam.moveTo(x, 46);
            steam.cubicTo(x - 6, 38, x + 6, 32, x, 24);
            painter.drawPath(steam);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}
