/*
 * Turns a Drawing into a bitmap file, an SVG file, a printed page or a clipboard picture, each
 * with an optional legend of graph formulas. Bitmaps and the clipboard use picture(), which paints
 * the legend onto drawing.image() in the corner legendPlace() picks by counting the pixels each of
 * four corners would hide. The SVG writer and paintPage() call Drawing::render, so lines stay
 * vector lines there, and paintPage() also lays out the key points beneath. legendSize() and
 * paintLegend() share the padding and sample constants, so the box that is measured matches what
 * is painted in it.
 */
#include "graph/ui/drawingexport.h"

#include "core/settingsstore.h"
#include "graph/ui/drawing.h"
#include "graph/ui/drawingmarks.h"
#include "windows/savedialog.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// The legend's measures, in the drawing's pixels.
constexpr double padding = 5;
constexpr double sampleLength = 18;
constexpr double sampleGap = 6;
constexpr double inset = 4;
constexpr double pageGap = 10;

// A pixel size rather than a point size keeps the legend in proportion to the drawing on every
// device.
QFont legendFont()
{
    QFont font = DrawingMarks::font();
    font.setPixelSize(12);
    return font;
}

// The width is the fixed part plus the widest formula plus one, capped at widest but never below
// the fixed part plus one: with padding 5 the fixed part is 10 + 18 + 6 = 34, so a 100-pixel
// formula gives min(135, max(392, 35)) = 135 on a 400-pixel picture, and 35 when widest is 20. The
// height is one font line per graph plus twice the padding.
QSizeF legendSize(const DrawingLegend &legend, double widest)
{
    const QFontMetricsF metrics(legendFont());
    double text = 0;
    for (const DrawingLegend::Graph &graph : legend.graphs)
        text = std::max(text, metrics.horizontalAdvance(graph.text));
    const double fixed = 2 * padding + sampleLength + sampleGap;
    return QSizeF(std::min(fixed + text + 1, std::max(widest, fixed + 1)),
        2 * padding + metrics.height() * double(legend.graphs.size()));
}

// A box of the drawing's background with a short line in each graph's
// colour and its formula beside it, in that colour too.
void paintLegend(QPainter &painter, const QRectF &box, const DrawingLegend &legend,
    const QColor &background, const QColor &edge)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor frame = edge;
    // A half-transparent frame in the foreground colour.
    frame.setAlpha(140);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(background);
    // Drawn half a pixel in, so the one-pixel pen lies inside the box.
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(legendFont());
    const QFontMetricsF metrics(legendFont());
    const double textLeft = box.left() + padding + sampleLength + sampleGap;
    // When legendSize capped the box, formulas longer than this width are elided with an ellipsis.
    const double textWidth = box.right() - padding / 2 - textLeft;
    double y = box.top() + padding;
    for (const DrawingLegend::Graph &graph : legend.graphs) {
        const double middle = y + metrics.height() / 2;
        painter.setPen(QPen(graph.color, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(box.left() + padding, middle),
            QPointF(box.left() + padding + sampleLength, middle));
        painter.setPen(graph.color);
        painter.drawText(QRectF(textLeft, y, textWidth, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(graph.text, Qt::ElideRight, textWidth));
        y += metrics.height();
    }
    painter.restore();
}

bool writeSvg(const Drawing &drawing, const DrawingLegend &legend, QIODevice &file)
{
    const QSize size = drawing.picture().size();
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96); // the pixels of the screen drawing, as viewers take them
    generator.setTitle(QStringLiteral("График"));
    QPainter painter;
    // A failure here makes fileBytes return an empty array.
    if (!painter.begin(&generator))
        return false;
    drawing.render(painter);
    // Only the formulas go into the SVG file; the key points are printed alone.
    if (!legend.graphs.empty())
        paintLegend(painter, DrawingExport::legendPlace(drawing, legend), legend,
            drawing.backColor(), drawing.foreColor());
    return painter.end();
}

// The height the key points take in width, each line wrapped on its own.
double pointsHeight(const QStringList &points, double width)
{
    const QFontMetricsF metrics(legendFont());
    double height = 0;
    for (const QString &line : points)
        height += metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, line).height();
    return height;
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

QRectF DrawingExport::legendPlace(const Drawing &drawing, const DrawingLegend &legend)
{
    if (legend.graphs.empty())
        return QRectF();
    // The image includes the marks, so the legend also keeps off dots and their texts.
    const QImage image = drawing.image();
    // The box is at most as wide as the picture less an inset on each side.
    const QSizeF size = legendSize(legend, image.width() - 2 * inset);
    const double right = image.width() - inset - size.width();
    const double bottom = image.height() - inset - size.height();
    // Tried in order: top left, top right, bottom left, bottom right; because only a strictly
    // smaller count replaces the best, a tie keeps the earlier corner.
    const QPointF corners[]
        = { { inset, inset }, { right, inset }, { inset, bottom }, { right, bottom } };
    // What the box would hide: every pixel that is not the background.
    const QRgb background = drawing.backColor().rgb() | 0xFF000000;
    QRectF best;
    long fewest = -1;
    for (const QPointF &corner : corners) {
        const QRectF box(corner, size);
        const QRect pixels = box.toAlignedRect().intersected(image.rect());
        long covered = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                covered += (line[x] | 0xFF000000) != background ? 1 : 0;
        }
        if (fewest < 0 || covered < fewest) {
            fewest = covered;
            best = box;
        }
    }
    return best;
}

QImage DrawingExport::picture(const Drawing &drawing, const DrawingLegend &legend)
{
    QImage image = drawing.image();
    if (legend.graphs.empty())
        return image;
    // Other formats are converted to RGB32 before the legend is painted on.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    paintLegend(
        painter, legendPlace(drawing, legend), legend, drawing.backColor(), drawing.foreColor());
    return image;
}

QByteArray DrawingExport::fileBytes(
    const Drawing &drawing, PictureType type, const DrawingLegend &legend)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    // The buffer writes into bytes, which is returned only when the chosen writer reports success.
    file.open(QIODevice::WriteOnly);
    bool written = false;
    switch (type) {
    case PictureType::Bmp:
        written = picture(drawing, legend).save(&file, "BMP");
        break;
    case PictureType::Png:
        written = picture(drawing, legend).save(&file, "PNG");
        break;
    case PictureType::Svg:
        written = writeSvg(drawing, legend, file);
        break;
    }
    return written ? bytes : QByteArray();
}

void DrawingExport::paintPage(
    const Drawing &drawing, const DrawingLegend &legend, QPainter &painter, const QRectF &area)
{
    const QSizeF size = drawing.picture().size();
    // With no formulas the legend box is empty and adds no height.
    const QSizeF legendBox = legend.graphs.empty() ? QSizeF() : legendSize(legend, size.width());
    const double points = pointsHeight(legend.points, size.width());
    double total = size.height();
    if (!legend.graphs.empty())
        total += pageGap + legendBox.height();
    if (!legend.points.isEmpty())
        total += pageGap + points;
    // The drawing's proportions hold: a 600 × 400 picture with a 50-pixel legend needs 400 + 10 +
    // 50 = 460 units, so an area of 1000 × 800 gives min(1.667, 1.739) = 1.667.
    const double scale = std::min(area.width() / size.width(), area.height() / total);

    painter.save();
    // Centred across the page, at its top.
    painter.translate(area.left() + (area.width() - size.width() * scale) / 2, area.top());
    painter.scale(scale, scale);
    painter.save();
    // Clipping to the picture keeps anything painted beyond it off the legend and the text below.
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    drawing.render(painter);
    painter.restore();
    double y = size.height() + pageGap;
    if (!legend.graphs.empty()) {
        paintLegend(painter, QRectF(QPointF(0, y), legendBox), legend, drawing.backColor(),
            drawing.foreColor());
        y += legendBox.height() + pageGap;
    }
    painter.setFont(legendFont());
    // The key points are black whatever the drawing's colours, for paper.
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(legendFont());
    for (const QString &line : legend.points) {
        const QRectF box(0, y, size.width(), 1e6);
        // Each key point is measured wrapped to the picture's width, and the next one starts just
        // below it.
        const double height = metrics.boundingRect(box, Qt::TextWordWrap, line).height();
        painter.drawText(QRectF(0, y, size.width(), height), Qt::TextWordWrap, line);
        y += height;
    }
    painter.restore();
}

bool DrawingExport::print(
    const Drawing &drawing, QPagedPaintDevice &page, const DrawingLegend &legend)
{
    const QMarginsF chosen = page.pageLayout().margins(QPageLayout::Millimeter);
    // Each margin the user chose is kept unless it is below leastMarginMillimetres.
    page.setPageMargins(QMarginsF(std::max(chosen.left(), leastMarginMillimetres),
                            std::max(chosen.top(), leastMarginMillimetres),
                            std::max(chosen.right(), leastMarginMillimetres),
                            std::max(chosen.bottom(), leastMarginMillimetres)),
        QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    // The painter's window is the printable area in device units after the margins.
    paintPage(drawing, legend, painter, painter.window());
    return painter.end();
}

void DrawingExport::copy(const Drawing &drawing, const DrawingLegend &legend)
{
    // The clipboard gets the same picture as a bitmap file.
    QApplication::clipboard()->setImage(picture(drawing, legend));
}
