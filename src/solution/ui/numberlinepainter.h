#pragma once

#include "maths/numberline.h"

#include <QColor>
#include <QRectF>

class QImage;
class QPainter;

// The number line of an inequality's answer as a textbook draws it: the
// axis with its arrow and "x", the roots in increasing order at even
// distances (filled when they belong to the answer, hollow when not), the
// intervals of the answer hatched, and the sign of the expression over
// every interval. Paints on any painter: the window, a picture to copy, the
// printer.
struct NumberLinePainter {
    QColor foreground;
    QColor background;
    QColor hatching;

    void paint(QPainter &painter, const QRectF &area, const NumberLine &line) const;
    // The line alone on a picture of the given size (for the clipboard).
    QImage picture(const NumberLine &line, const QSize &size) const;

    // A system of inequalities on one axis: the answer of each inequality
    // hatched on a row of its own above the axis, the lowest first, and the
    // common part drawn thick on the axis; every point of every row on the
    // axis, filled where the common part takes it.
    void paint(QPainter &painter, const QRectF &area, const std::vector<NumberLine> &rows,
        const NumberLine &common) const;
    QImage picture(
        const std::vector<NumberLine> &rows, const NumberLine &common, const QSize &size) const;

    // Where a point or the middle of an interval stands across the area:
    // the points share the width evenly, the outer intervals reach its ends.
    static double pointPosition(std::size_t index, std::size_t count, const QRectF &area);
};
