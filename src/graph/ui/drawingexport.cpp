#include "graph/ui/drawingexport.h"

#include "graph/ui/drawing.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

struct TypeInfo {
    DrawingExport::PictureType type;
    const char *suffix;
    const char *description;
};

const TypeInfo types[] = {
    { DrawingExport::PictureType::Bmp, "bmp", "Рисунок в формате BMP" },
    { DrawingExport::PictureType::Png, "png", "Рисунок в формате PNG" },
    { DrawingExport::PictureType::Svg, "svg", "Рисунок в формате SVG" },
};

QString suffixOf(DrawingExport::PictureType type)
{
    for (const TypeInfo &info : types) {
        if (info.type == type)
            return QLatin1String(info.suffix);
    }
    return QLatin1String(types[0].suffix);
}

bool writeSvg(const Drawing &drawing, QSaveFile &file)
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

QString DrawingExport::saveFilter()
{
    QStringList parts;
    for (const TypeInfo &info : types)
        parts << QString::fromUtf8(info.description) << QStringLiteral("*.") + info.suffix;
    return parts.join(QLatin1Char('|'));
}

DrawingExport::PictureType DrawingExport::typeOfFilterIndex(int filterIndex)
{
    const int count = int(std::size(types));
    return filterIndex >= 1 && filterIndex <= count ? types[filterIndex - 1].type : types[0].type;
}

QString DrawingExport::fileNameFor(const QString &name, PictureType type)
{
    QString result = name.trimmed();
    if (result.isEmpty())
        return result;
    const QString wanted = QLatin1Char('.') + suffixOf(type);
    if (result.endsWith(wanted, Qt::CaseInsensitive))
        return result;
    // "graph.png" saved as a bitmap is "graph.bmp", not "graph.png.bmp";
    // a file called just ".png" keeps its name.
    const QString fileName = QFileInfo(result).fileName();
    for (const TypeInfo &info : types) {
        const QString other = QLatin1Char('.') + QLatin1String(info.suffix);
        if (fileName.size() > other.size() && fileName.endsWith(other, Qt::CaseInsensitive)) {
            result.chop(other.size());
            break;
        }
    }
    return result + wanted;
}

bool DrawingExport::save(const Drawing &drawing, const QString &path, PictureType type)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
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
    if (!written || !file.commit()) {
        file.cancelWriting();
        return false;
    }
    return true;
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
