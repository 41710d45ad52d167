/*
 * Loads a picture from a raw resource: a four-byte tag, then width and height as little-endian
 * 16-bit numbers, then premultiplied RGBA pixels.
 */
#include "windows/standardpicture.h"

#include <QImage>
#include <QResource>

QPixmap standardPicture(const QString &name)
{
    const QResource resource(QStringLiteral(":/") + name + QStringLiteral(".rgba"));
    const QByteArray data = resource.uncompressedData();
    if (data.size() < 8 || !data.startsWith("SVKR"))
        return QPixmap();
    const auto byte = [&data](int index) { return int(static_cast<unsigned char>(data[index])); };
    const int width = byte(4) | (byte(5) << 8);
    const int height = byte(6) | (byte(7) << 8);
    // The pixel data must be exactly width×height×4 bytes: a 2×3 picture needs 24 bytes after the
    // 8-byte header.
    if (qint64(width) * height * 4 != data.size() - 8)
        return QPixmap();
    const QImage image(reinterpret_cast<const uchar *>(data.constData()) + 8, width, height,
        width * 4, QImage::Format_RGBA8888_Premultiplied);
    return QPixmap::fromImage(image);
}
