/*
 * Paints the number line of an inequality's answer, or of a system of inequalities, onto any
 * QPainter, and renders either one onto an image of a given size. Both paint overloads lay the
 * axis out in the same way: it spans the area less a small left inset and a right margin for the
 * arrow and its name. pointPosition spreads the points evenly along it, so interval i runs from
 * point i−1 to point i, the first interval from the axis's left end and the last to the arrow's
 * base. The order of drawing is hatching, then the axis, then signs or the thick common part, then
 * the points, so each circle covers whatever lies under it. Each paint saves the painter's state
 * and restores it at the end, so the caller's pen, brush and clip are kept.
 */
#include "solution/ui/numberlinepainter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Sizes in the painter's units: the radius of a point's circle, the height of the hatched strip
// over a single line, and the length of the arrow's head, which is as wide at its base as it is
// long.
constexpr double pointRadius = 4.5;
constexpr double hatchHeight = 12;
constexpr double arrowSize = 7;

// The axis with its arrow and its name "x".
void drawAxis(QPainter &painter, double left, double right, double axisY, const QColor &color)
{
    painter.setPen(QPen(color, 1.5));
    painter.drawLine(QPointF(left, axisY), QPointF(right, axisY));
    // A filled triangle whose tip is the axis's right end and whose base stands arrowSize to the
    // left of it, reaching arrowSize / 2 above and below the axis.
    QPainterPath arrow;
    arrow.moveTo(right, axisY);
    arrow.lineTo(right - arrowSize, axisY - arrowSize / 2);
    arrow.lineTo(right - arrowSize, axisY + arrowSize / 2);
    arrow.closeSubpath();
    painter.fillPath(arrow, color);
    const QFontMetricsF metrics(painter.font());
    // The name starts 3 past the arrow's tip. Putting the baseline half an ascent below the axis
    // centres the letter's body roughly on the axis.
    painter.drawText(QPointF(right + 3, axisY + metrics.ascent() / 2 - 1), QStringLiteral("x"));
}

// A point of the line on the axis with its value under it.
void drawPoint(QPainter &painter, QPointF centre, const QString &text, bool filled,
    const QColor &foreground, const QColor &background)
{
    painter.setPen(QPen(foreground, 1.5));
    // A point in the answer is filled with the foreground. One outside it is filled with the
    // background, so it looks hollow and hides the axis running through it.
    painter.setBrush(filled ? foreground : background);
    painter.drawEllipse(centre, pointRadius, pointRadius);
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    // The value is centred under the circle. Its baseline is one ascent below a gap of 3 under the
    // circle's bottom, so the tallest glyphs start just below the circle.
    painter.drawText(
        QPointF(centre.x() - width / 2, centre.y() + pointRadius + 3 + metrics.ascent()), text);
}

// A picture of the given size on the background, painted by paint.
template <class Paint>
QImage paintedPicture(const QSize &size, const QColor &background, Paint paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    // The area handed to paint is the whole image, starting at its top-left corner.
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace

double NumberLinePainter::pointPosition(std::size_t index, std::size_t count, const QRectF &area)
{
    // Index i of count points stands at (i+1)/(count+1) of the width, so the count+1 gaps are
    // equal. For example, 2 points on an axis from 4 to 304 stand at 104 and 204. A single point
    // stands in the middle.
    return area.left() + area.width() * double(index + 1) / double(count + 1);
}

void NumberLinePainter::paint(QPainter &painter, const QRectF &area, const NumberLine &line) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The axis runs across the middle of the area, 4 in from the left and 14 in from the right,
    // which leaves room for the "x" past the arrow.
    const double axisY = area.top() + area.height() * 0.5;
    const double left = area.left() + 4;
    const double right = area.right() - 14;
    // A rect of zero height that only carries the axis's left end and length to pointPosition.
    const QRectF axis(left, axisY, right - left, 0);
    const std::size_t count = line.points.size();
    const auto x = [&](std::size_t index) { return pointPosition(index, count, axis); };

    // The intervals of the answer, hatched above the axis.
    for (std::size_t i = 0; i < line.intervals.size(); ++i) {
        if (!line.intervals[i].shaded)
            continue;
        // Interval i lies between points i−1 and i. The first interval starts at the axis's left
        // end, and the one after the last point ends at the arrow's base, so hatching never runs
        // under the arrow's head.
        const double from = i == 0 ? left : x(i - 1);
        const double to = i == count ? right - arrowSize : x(i);
        painter.save();
        // The strokes are 6 apart, and each rises hatchHeight over a run of hatchHeight. They
        // start one run left of the interval so its left edge is covered too, and the clip cuts
        // them to the strip above the interval.
        painter.setClipRect(QRectF(from, axisY - hatchHeight, to - from, hatchHeight));
        painter.setPen(QPen(hatching, 1.5));
        for (double h = from - hatchHeight; h < to; h += 6)
            painter.drawLine(QPointF(h, axisY), QPointF(h + hatchHeight, axisY - hatchHeight));
        painter.restore();
    }

    // The axis, its arrow and its name.
    drawAxis(painter, left, right, axisY, foreground);
    const QFontMetricsF metrics(painter.font());

    // The signs over the intervals.
    for (std::size_t i = 0; i < line.intervals.size(); ++i) {
        const double from = i == 0 ? left : x(i - 1);
        const double to = i == count ? right - arrowSize : x(i);
        // A sign is drawn for every interval, shaded or not, centred over it and 4 above the
        // hatched strip.
        const QString sign(line.intervals[i].sign);
        const double width = metrics.horizontalAdvance(sign);
        painter.drawText(QPointF((from + to - width) / 2, axisY - hatchHeight - 4), sign);
    }

    // The points and their values.
    for (std::size_t i = 0; i < count; ++i) {
        const NumberLinePoint &point = line.points[i];
        // Points are drawn after the axis and the hatching, so each circle sits on top of both.
        drawPoint(painter, QPointF(x(i), axisY), point.text, point.filled, foreground, background);
    }
    painter.restore();
}

QImage NumberLinePainter::picture(const NumberLine &line, const QSize &size) const
{
    // The image is filled with the background colour, the same colour that hollow points are
    // filled with, so they match the area around them.
    return paintedPicture(size, background,
        [&](QPainter &painter, const QRectF &area) { paint(painter, area, line); });
}

void NumberLinePainter::paint(QPainter &painter, const QRectF &area,
    const std::vector<NumberLine> &rows, const NumberLine &common) const
{
    // Each inequality's row is 9 high. The axis sits lower than for a single line, at 62% of the
    // height, to leave room for the rows stacked above it.
    constexpr double rowHeight = 9;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double axisY = area.top() + area.height() * 0.62;
    const double left = area.left() + 4;
    const double right = area.right() - 14;
    const QRectF axis(left, axisY, right - left, 0);

    // Every point of every row once, in increasing order.
    std::vector<NumberLinePoint> points;
    // Points are merged by their text. A point found in several rows appears once, with the value
    // and filled state of the first row that has it.
    for (const NumberLine &row : rows) {
        for (const NumberLinePoint &point : row.points) {
            const bool known = std::any_of(points.begin(), points.end(),
                [&point](const NumberLinePoint &p) { return p.text == point.text; });
            if (!known)
                points.push_back(point);
        }
    }
    // Sorting by value puts the merged points in increasing order. stable_sort keeps equal values
    // in the order the rows gave them.
    std::stable_sort(points.begin(), points.end(),
        [](const NumberLinePoint &a, const NumberLinePoint &b) { return a.value < b.value; });
    // Each point is looked up by its text among the merged points, so every row's points land
    // where the shared axis has them.
    const auto x = [&](const QString &text) {
        const auto at = std::find_if(points.begin(), points.end(),
            [&text](const NumberLinePoint &p) { return p.text == text; });
        return pointPosition(std::size_t(at - points.begin()), points.size(), axis);
    };
    // The stretch of interval i of a line across the axis.
    const auto stretch = [&](const NumberLine &line, std::size_t i) {
        // The same rule as for a single line, but the ends come from the merged axis. For a row
        // with points 1 and 3 on a merged axis 1, 2, 3, the middle interval runs from the first
        // merged point to the third.
        const double from = i == 0 ? left : x(line.points[i - 1].text);
        const double to = i == line.points.size() ? right - arrowSize : x(line.points[i].text);
        return std::pair(from, to);
    };

    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Row r's bottom edge is 3 above the axis and 9 higher for each further row, so row 0 is
        // the lowest.
        const double bottom = axisY - 3 - rowHeight * double(r);
        for (std::size_t i = 0; i < rows[r].intervals.size(); ++i) {
            if (!rows[r].intervals[i].shaded)
                continue;
            const auto [from, to] = stretch(rows[r], i);
            painter.save();
            // The clip leaves the top 2 of each row's 9 empty, which keeps neighbouring rows
            // apart. A thin line along the top of the hatching marks the stretch the row covers.
            painter.setClipRect(QRectF(from, bottom - rowHeight + 2, to - from, rowHeight - 2));
            painter.setPen(QPen(hatching, 1.2));
            for (double h = from - rowHeight; h < to; h += 5)
                painter.drawLine(QPointF(h, bottom), QPointF(h + rowHeight, bottom - rowHeight));
            painter.restore();
            painter.setPen(QPen(foreground, 1));
            painter.drawLine(
                QPointF(from, bottom - rowHeight + 2), QPointF(to, bottom - rowHeight + 2));
        }
    }

    drawAxis(painter, left, right, axisY, foreground);
    const QFontMetricsF metrics(painter.font());

    // The common part, thick on the axis.
    painter.setPen(QPen(foreground, 4, Qt::SolidLine, Qt::FlatCap));
    for (std::size_t i = 0; i < common.intervals.size(); ++i) {
        if (common.intervals[i].shaded) {
            const auto [from, to] = stretch(common, i);
            painter.drawLine(QPointF(from, axisY), QPointF(to, axisY));
        }
    }

    for (const NumberLinePoint &point : points) {
        // A point takes its fill from the common part where that part has it, and otherwise from
        // the first row that had it.
        const auto inCommon = std::find_if(common.points.begin(), common.points.end(),
            [&point](const NumberLinePoint &p) { return p.text == point.text; });
        const bool filled = inCommon != common.points.end() ? inCommon->filled : point.filled;
        drawPoint(
            painter, QPointF(x(point.text), axisY), point.text, filled, foreground, background);
    }
    painter.restore();
}

QImage NumberLinePainter::picture(
    const std::vector<NumberLine> &rows, const NumberLine &common, const QSize &size) const
{
    return paintedPicture(size, background,
        [&](QPainter &painter, const QRectF &area) { paint(painter, area, rows, common); });
}
