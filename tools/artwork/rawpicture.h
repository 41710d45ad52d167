#pragma once

#include <QFile>
#include <QImage>
#include <QString>

// Writes a picture as raw premultiplied RGBA bytes after an 8-byte header
// ("SVKR", width, height as 16-bit little-endian), which the programs show at
// start-up without decoding anything.
inline bool writeRawPicture(const QImage &image, const QString &path)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile raw(path);
    if (!raw.open(QIODevice::WriteOnly))
        return false;
    const quint16 w = quint16(rgba.width());
    const quint16 h = quint16(rgba.height());
    const char header[8]
        = { 'S', 'V', 'K', 'R', char(w & 0xFF), char(w >> 8), char(h & 0xFF), char(h >> 8) };
    raw.write(header, 8);
    for (int y = 0; y < rgba.height(); ++y)
        raw.write(reinterpret_cast<const char *>(rgba.constScanLine(y)), qint64(w) * 4);
    return raw.flush();
}
