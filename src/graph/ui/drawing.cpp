/*
 * Keeps a graph in two forms: a raster picture painted as lines arrive, and a list of strokes in
 * pixel coordinates. render replays that list onto any painter, and curvePixels paints its curve
 * strokes into a grey mask that the marks are laid out against. User coordinates map to pixels
 * through the origin and spans set by setScale, and a mapped point beyond pixelLimit raises
 * Overflow before anything is painted. Each stroke is clipped to the picture plus a margin,
 * painted, then kept, with runs shorter than one pixel merged. clear resets the picture, strokes,
 * marks and the mask's validity together.
 */
#include "graph/ui/drawing.h"

#include "core/runtimeerror.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// Cuts a line to the rectangle with Liang and Barsky's rule, so that the
// painter only ever sees coordinates near the picture; false when nothing
// of the line lies inside.
bool clipLine(QPointF &from, QPointF &to, const QRectF &area)
{
    // t runs from 0 at from to 1 at to; each side gives p·t ≤ q, sides with p < 0 raise the entry
    // t and sides with p > 0 lower the exit t.
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    double enter = 0.0;
    double leave = 1.0;
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { from.x() - area.left(), area.right() - from.x(), from.y() - area.top(),
        area.bottom() - from.y() };
    for (int i = 0; i < 4; ++i) {
        // A line parallel to a side lies wholly outside when it starts beyond that side.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        // From x = −10 to x = 10 with left 0: p = −20, q = −10, so t = 0,5 and the line enters
        // halfway.
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    // The start is saved because from is overwritten before to is computed from it.
    const QPointF start = from;
    from = QPointF(start.x() + enter * dx, start.y() + enter * dy);
    to = QPointF(start.x() + leave * dx, start.y() + leave * dy);
    return true;
}

} // namespace

Drawing::Drawing(QSize size)
{
    setPictureSize(size);
}

void Drawing::setPictureSize(QSize size)
{
    m_size = size.expandedTo(QSize(1, 1));
    if (m_picture.size() != areaSize())
        clear();
}

void Drawing::setScale(double left, double top, double right, double bottom)
{
    const double width = right - left;
    const double height = bottom - top;
    // An infinite span, or one that is not a number, raises Overflow. A negative span is accepted
    // and mirrors that axis.
    if (!(std::isfinite(width) && std::isfinite(height)))
        throw RuntimeError(ErrorClass::Overflow);
    if (width == 0 || height == 0)
        throw RuntimeError(ErrorClass::InvalidArgument);
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

void Drawing::setBackColor(const QColor &color)
{
    m_backColor = color;
    clear();
}

void Drawing::setDrawWidth(int width)
{
    if (width < 1)
        throw RuntimeError(ErrorClass::InvalidArgument);
    m_drawWidth = width;
}

void Drawing::clear()
{
    // The image is rebuilt only when its size differs; otherwise it is just refilled.
    if (m_picture.size() != areaSize())
        m_picture = QImage(areaSize(), QImage::Format_RGB32);
    m_picture.fill(m_backColor);
    m_strokes.clear();
    m_curvePixelsValid = false;
    m_marks.clear();
    changed();
}

QPointF Drawing::pixelOf(double x, double y) const
{
    // With left −10, width 20 and 400 pixels across, x = 0 lands at (0 + 10) / 20 · 400 = 200.
    const double px = (x - m_left) / m_width * areaSize().width();
    const double py = (y - m_top) / m_height * areaSize().height();
    if (!(std::abs(px) <= pixelLimit && std::abs(py) <= pixelLimit))
        throw RuntimeError(ErrorClass::Overflow); // also not-a-number
    return QPointF(px, py);
}

void Drawing::moveTo(double x, double y)
{
    // A y that is not a number lifts the pen, so the next curve point starts afresh instead of
    // joining.
    m_penDown = !std::isnan(y);
    if (m_penDown)
        m_pen = pixelOf(x, y);
}

void Drawing::line(
    double x1, double y1, double x2, double y2, const QColor &color, Qt::PenStyle style)
{
    const QPointF from = pixelOf(x1, y1);
    const QPointF to = pixelOf(x2, y2);
    drawPixelLine(from, to, color, style);
    // The pen rests at the unclipped far end, so the next stroke continues from the true point.
    m_pen = to;
    m_penDown = true;
}

void Drawing::linesThrough(const std::vector<PlotPoint> &points, const QColor &color)
{
    if (points.empty())
        return;
    if (m_picture.size() != areaSize())
        clear();
    changed();
    QPainter painter(&m_picture);
    for (const PlotPoint &point : points) {
        // The next finite point after a gap starts a stroke of its own.
        if (std::isnan(point.y)) {
            m_penDown = false;
            continue;
        }
        const QPointF to = pixelOf(point.x, point.y);
        // With the pen up the stroke runs from the point to itself, which paintStroke draws as a
        // dot. The curve flag puts the stroke into curvePixels.
        if (auto stroke = strokeOf(m_penDown ? m_pen : to, to, color, Qt::SolidLine)) {
            stroke->curve = true;
            paintStroke(painter, *stroke);
            keep(*stroke);
        }
        m_pen = to;
        m_penDown = true;
    }
}

void Drawing::drawPixelLine(QPointF from, QPointF to, const QColor &color, Qt::PenStyle style)
{
    if (m_picture.size() != areaSize())
        clear();
    if (const auto stroke = strokeOf(from, to, color, style)) {
        QPainter painter(&m_picture);
        paintStroke(painter, *stroke);
        keep(*stroke);
    }
    changed();
}

std::optional<Drawing::Stroke> Drawing::strokeOf(
    QPointF from, QPointF to, const QColor &color, Qt::PenStyle style) const
{
    // Thin lines go through the centres of the nearest pixels, so a grid
    // line at a tenth of the range lands on the same column every time.
    const bool smooth = m_drawWidth > 1 && style == Qt::SolidLine;
    const auto centre = [smooth](QPointF point) {
        // Wide solid lines keep positions below a pixel and are antialiased; others are rounded
        // first. Both are then shifted half a pixel.
        if (!smooth)
            point = QPointF(std::round(point.x()), std::round(point.y()));
        return point + QPointF(0.5, 0.5);
    };
    from = centre(from);
    to = centre(to);
    // The margin grows with the line width, so a wide line just outside the picture still paints
    // the part that reaches inside.
    const double margin = m_drawWidth + 2;
    const QRectF area = QRectF(m_picture.rect()).adjusted(-margin, -margin, margin, margin);
    if (!clipLine(from, to, area))
        return std::nullopt;
    // Styles other than solid are always one pixel wide.
    return Stroke { from, to, color, style == Qt::SolidLine ? m_drawWidth : 1, style };
}

void Drawing::keep(const Stroke &stroke)
{
    if (stroke.curve)
        m_curvePixelsValid = false;
    // A long run of points within one pixel (a tiny step) is kept as one
    // line, so a long drawing does not pile up lines nobody can see.
    if (!m_strokes.empty()) {
        Stroke &last = m_strokes.back();
        // The span is measured from the merged run's start, so a run grows only while its whole
        // length stays below one pixel. Along a line with strokes 0,3 long, the next two merge,
        // and the one reaching 1,2 is kept as a new stroke.
        const QPointF span = stroke.to - last.from;
        if (stroke.style == Qt::SolidLine && last.style == Qt::SolidLine && last.to == stroke.from
            && last.color == stroke.color && last.width == stroke.width
            && last.curve == stroke.curve && QPointF::dotProduct(span, span) < 1.0) {
            last.to = stroke.to;
            return;
        }
    }
    m_strokes.push_back(stroke);
}

void Drawing::paintStroke(QPainter &painter, const Stroke &stroke)
{
    const bool solid = stroke.style == Qt::SolidLine;
    const bool smooth = stroke.width > 1 && solid;
    // Hint and pen change only when they differ, so replaying many alike strokes sets little
    // painter state.
    if (painter.testRenderHint(QPainter::Antialiasing) != smooth)
        painter.setRenderHint(QPainter::Antialiasing, smooth);
    const QPen pen(stroke.color, stroke.width, stroke.style, solid ? Qt::RoundCap : Qt::FlatCap,
        Qt::RoundJoin);
    if (painter.pen() != pen)
        painter.setPen(pen);
    // A solid stroke of zero length becomes a point, so a lone sample stays visible.
    if (stroke.from == stroke.to && solid)
        painter.drawPoint(stroke.from);
    else
        painter.drawLine(stroke.from, stroke.to);
}

void Drawing::render(QPainter &painter) const
{
    // Only the picture's area is filled before the strokes and marks are replayed; the raster
    // itself is not used.
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(m_picture.size())), m_backColor);
    for (const Stroke &stroke : m_strokes)
        paintStroke(painter, stroke);
    m_marks.paint(painter);
}

void Drawing::setAxisNumbers(const QColor &color)
{
    m_marks.setAxisNumbers(color);
    // The marks are placed against the curve mask, which is rebuilt here if any curve stroke
    // changed.
    m_marks.layOut(*this, m_picture.size(), m_backColor, curvePixels());
    changed();
}

void Drawing::setMarks(const std::vector<DrawingMarks::Mark> &marks)
{
    m_marks.setMarks(marks);
    m_marks.layOut(*this, m_picture.size(), m_backColor, curvePixels());
    changed();
}

const QImage &Drawing::curvePixels() const
{
    if (m_curvePixelsValid)
        return m_curvePixels;
    m_curvePixels = QImage(m_picture.size(), QImage::Format_Grayscale8);
    m_curvePixels.fill(0);
    QPainter painter(&m_curvePixels);
    for (const Stroke &stroke : m_strokes) {
        if (!stroke.curve)
            continue;
        // Each curve stroke is drawn two pixels wider, white on black.
        const QPen pen(Qt::white, stroke.width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (painter.pen() != pen)
            painter.setPen(pen);
        if (stroke.from == stroke.to)
            painter.drawPoint(stroke.from);
        else
            painter.drawLine(stroke.from, stroke.to);
    }
    m_curvePixelsValid = true;
    return m_curvePixels;
}

QImage Drawing::image() const
{
    // The marks are painted only onto a copy; m_picture itself never holds them.
    if (m_marks.isEmpty())
        return m_picture;
    QImage result = m_picture;
    QPainter painter(&result);
    m_marks.paint(painter);
    return result;
}

QPointF Drawing::userOf(QPointF pixel) const
{
    // The inverse of pixelOf, with no limit check.
    return QPointF(m_left + pixel.x() / areaSize().width() * m_width,
        m_top + pixel.y() / areaSize().height() * m_height);
}
