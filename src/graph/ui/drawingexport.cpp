#include "graph/ui/drawingexport.h"

#include "core/settingsstore.h"
#include "graph/ui/drawing.h"
#include "windows/savedialog.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QPainter>
#include <QSvgGenerator>

namespace {

bool writeSvg(const Drawing &drawing, QIODevice &file)
{
    const QSize size = drawing.picture().size();
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96); // the pixels of the screen drawing, as viewers take them
    generator.setTitle(QStringLiteral("График"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    drawing.render(painter);
    return painter.end();
}

} // namespace

const SavedFileKind &DrawingExport::savedFileKind()
{
    static const SavedFileKind kind {
        Settings::graph,
        QStandardPaths::PicturesLocation,
        {
            { QStringLiteral("Рисунок в формате BMP"), QStringLiteral("bmp") },
            { QStringLiteral("Рисунок в формате PNG"), QStringLiteral("png") },
            { QStringLiteral("Рисунок в формате SVG"), QStringLiteral("svg") },
        },
        QString(),
        QString(),
        QStringLiteral("Не удалось сохранить рисунок"),
    };
    return kind;
}

QByteArray DrawingExport::fileBytes(const Drawing &drawing, PictureType type)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    bool written = false;
    switch (type) {
    case PictureType::Bmp:
        written = drawing.image().save(&file, "BMP");
        break;
    case PictureType::Png:
        written = drawing.image().save(&file, "PNG");
        break;
    case PictureType::Svg:
        written = writeSvg(drawing, file);
        break;
    }
    return written ? bytes : QByteArray();
}

bool DrawingExport::print(const Drawing &drawing, QPaintDevice &page)
{
    const QSizeF size = drawing.picture().size();
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    const QRectF area = painter.window();
    const double scale = std::min(area.width() / size.width(), area.height() / size.height());
    // Centred across the page, at its top.
    painter.translate(area.left() + (area.width() - size.width() * scale) / 2, area.top());
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    drawing.render(painter);
    return painter.end();
}

void DrawingExport::copy(const Drawing &drawing)
{
    QApplication::clipboard()->setImage(drawing.image());
}
