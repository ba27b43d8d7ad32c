#pragma once

#include <QImage>
#include <QString>

// A QR code of `text` (error correction M), `moduleSize` pixels per module, with the
// quiet zone of four modules. A null image when the text cannot be encoded.
QImage qrCodeImage(const QString& text, int moduleSize);
