#include "graph/ui/drawingsurface.h"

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
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    double enter = 0.0;
    double leave = 1.0;
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { from.x() - area.left(), area.right() - from.x(), from.y() - area.top(),
        area.bottom() - from.y() };
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    const QPointF start = from;
    from = QPointF(start.x() + enter * dx, start.y() + enter * dy);
    to = QPointF(start.x() + leave * dx, start.y() + leave * dy);
    return true;
}

} // namespace

DrawingSurface::DrawingSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingSurface::setScale(double left, double top, double right, double bottom)
{
    const double width = right - left;
    const double height = bottom - top;
    if (!(std::isfinite(width) && std::isfinite(height)))
        throw RuntimeError(ErrorClass::Overflow);
    if (width == 0 || height == 0)
        throw RuntimeError(ErrorClass::InvalidArgument);
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

void DrawingSurface::setBackColor(const QColor &color)
{
    m_backColor = color;
    clear();
}

void DrawingSurface::setDrawWidth(int width)
{
    if (width < 1)
        throw RuntimeError(ErrorClass::InvalidArgument);
    m_drawWidth = width;
}

void DrawingSurface::clear()
{
    if (m_picture.size() != size())
        m_picture = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_picture.fill(m_backColor);
    update();
}

QPointF DrawingSurface::pixelOf(double x, double y) const
{
    const double px = (x - m_left) / m_width * width();
    const double py = (y - m_top) / m_height * height();
    if (!(std::abs(px) <= pixelLimit && std::abs(py) <= pixelLimit))
        throw RuntimeError(ErrorClass::Overflow); // also not-a-number
    return QPointF(px, py);
}

void DrawingSurface::moveTo(double x, double y)
{
    m_penDown = !std::isnan(y);
    if (m_penDown)
        m_pen = pixelOf(x, y);
}

void DrawingSurface::line(
    double x1, double y1, double x2, double y2, const QColor &color, Qt::PenStyle style)
{
    const QPointF from = pixelOf(x1, y1);
    const QPointF to = pixelOf(x2, y2);
    drawPixelLine(from, to, color, style);
    m_pen = to;
    m_penDown = true;
}

void DrawingSurface::linesThrough(const std::vector<PlotPoint> &points, const QColor &color)
{
    if (points.empty())
        return;
    if (m_picture.size() != size())
        clear();
    update();
    QPainter painter(&m_picture);
    preparePainter(painter, color, Qt::SolidLine);
    for (const PlotPoint &point : points) {
        if (std::isnan(point.y)) {
            m_penDown = false;
            continue;
        }
        const QPointF to = pixelOf(point.x, point.y);
        paintPixelLine(painter, m_penDown ? m_pen : to, to, Qt::SolidLine);
        m_pen = to;
        m_penDown = true;
    }
}

void DrawingSurface::drawPixelLine(
    QPointF from, QPointF to, const QColor &color, Qt::PenStyle style)
{
    if (m_picture.size() != size())
        clear();
    QPainter painter(&m_picture);
    preparePainter(painter, color, style);
    paintPixelLine(painter, from, to, style);
    update();
}

void DrawingSurface::preparePainter(
    QPainter &painter, const QColor &color, Qt::PenStyle style) const
{
    const bool smooth = m_drawWidth > 1 && style == Qt::SolidLine;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    QPen pen(color, style == Qt::SolidLine ? m_drawWidth : 1, style, Qt::RoundCap, Qt::RoundJoin);
    if (style != Qt::SolidLine)
        pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
}

void DrawingSurface::paintPixelLine(
    QPainter &painter, QPointF from, QPointF to, Qt::PenStyle style) const
{
    // Thin lines go through the centres of the nearest pixels, so a grid
    // line at a tenth of the range lands on the same column every time.
    const bool smooth = m_drawWidth > 1 && style == Qt::SolidLine;
    const auto centre = [smooth](QPointF point) {
        if (!smooth)
            point = QPointF(std::round(point.x()), std::round(point.y()));
        return point + QPointF(0.5, 0.5);
    };
    from = centre(from);
    to = centre(to);
    const double margin = m_drawWidth + 2;
    const QRectF area = QRectF(m_picture.rect()).adjusted(-margin, -margin, margin, margin);
    if (!clipLine(from, to, area))
        return;
    if (from == to && style == Qt::SolidLine)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
}

void DrawingSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.size() != size())
        painter.fillRect(rect(), m_backColor);
    painter.drawImage(0, 0, m_picture);
}

void DrawingSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_picture.size() != size())
        clear();
}
