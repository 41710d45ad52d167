#pragma once

#include "graph/plotsampler.h"
#include "graph/ui/drawingmarks.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <cmath>
#include <optional>
#include <vector>

class QPainter;

// The graph window's drawing, apart from any window: a picture that keeps
// what is drawn, a coordinate system of the caller's choosing, a pen with a
// width, solid and dotted lines.
//
// What is drawn is also kept as lines, so the drawing can be painted again
// at any size or onto a vector device (the SVG file, the printer) by the
// same routine that paints the screen.
//
// Placing a point raises ErrorClass::Overflow when it lies too far from the
// area to be drawn; a scale of zero width or height and a width below 1
// raise ErrorClass::InvalidArgument.
class Drawing
{
public:
    // A point is too large to place beyond this many pixels from the area.
    static constexpr double pixelLimit = 1e9;

    explicit Drawing(QSize size = QSize(1, 1));
    virtual ~Drawing() = default;

    // A new size clears the picture.
    void setPictureSize(QSize size);

    // The left edge is x = left, the right edge x = right, the top edge
    // y = top and the bottom edge y = bottom.
    void setScale(double left, double top, double right, double bottom);

    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &color) { m_foreColor = color; }
    QColor backColor() const { return m_backColor; }
    // Erases everything drawn, the kept picture included.
    void setBackColor(const QColor &color);

    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width);

    // Clears the picture to the background colour.
    void clear();
    // A y that is not a number lifts the pen: the next line starts afresh.
    void moveTo(double x, double y);
    void line(double x1, double y1, double x2, double y2, const QColor &color,
        Qt::PenStyle style = Qt::SolidLine);
    // Lines in the pen's width from the pen through each point in turn,
    // painted in one go (a line from a point to itself is a dot). A point
    // whose y is not a number lifts the pen; the next point starts afresh
    // with a dot. At a point too large to place it raises
    // ErrorClass::Overflow, with the lines before it painted.
    void linesThrough(const std::vector<PlotPoint> &points, const QColor &color);

    // The numbers on the axes and the marked points over the lines, until
    // the next clearing (see DrawingMarks). An invalid colour removes the
    // numbers.
    void setAxisNumbers(const QColor &color);
    void setMarks(const std::vector<DrawingMarks::Mark> &marks);
    bool hasMarks() const { return !m_marks.isEmpty(); }
    const DrawingMarks &marks() const { return m_marks; }

    // The lines as drawn, without the marks.
    const QImage &picture() const { return m_picture; }
    // The picture with the marks over it: what is saved and copied.
    QImage image() const;
    // Paints the drawing onto painter in the picture's pixels: the
    // background, then every line as it was drawn, then the marks.
    void render(QPainter &painter) const;
    void paintMarks(QPainter &painter) const { m_marks.paint(painter); }
    // The pixel position of a point in user coordinates; raises
    // ErrorClass::Overflow when too large.
    QPointF pixelOf(double x, double y) const;
    // The user coordinates of a pixel position.
    QPointF userOf(QPointF pixel) const;
    // The area in user coordinates: its left and top edges, its width and
    // its height (negative where y grows upwards).
    QRectF userRect() const { return QRectF(m_left, m_top, m_width, m_height); }
    // The pixels the curves cover, widened by a pixel on each side: the
    // texts of the marks keep off them. Not zero where a curve lies.
    const QImage &curvePixels() const;
    // The pixel column of x (not a finite number where x has none).
    double columnOf(double x) const
    {
        return std::floor((x - m_left) / m_width * areaSize().width());
    }

protected:
    // Something was drawn or cleared.
    virtual void changed() { }
    // The size of the area in pixels; the picture follows it.
    virtual QSize areaSize() const { return m_size; }

private:
    // One line as painted: pixel positions, after clipping to the area.
    struct Stroke {
        QPointF from;
        QPointF to;
        QColor color;
        int width = 1;
        Qt::PenStyle style = Qt::SolidLine;
        bool curve = false; // a graph's line, not an axis or the grid
    };

    void drawPixelLine(QPointF from, QPointF to, const QColor &color, Qt::PenStyle style);
    // The line from one pixel position to another in the current width, cut
    // to the area; nothing when none of it lies there.
    std::optional<Stroke> strokeOf(
        QPointF from, QPointF to, const QColor &color, Qt::PenStyle style) const;
    // Keeps a painted line for render().
    void keep(const Stroke &stroke);
    static void paintStroke(QPainter &painter, const Stroke &stroke);

    QImage m_picture;
    std::vector<Stroke> m_strokes;
    // Made from the strokes when asked for, until they change.
    mutable QImage m_curvePixels;
    mutable bool m_curvePixelsValid = false;
    DrawingMarks m_marks;
    QColor m_foreColor = Qt::white;
    QColor m_backColor = Qt::black;
    int m_drawWidth = 1;
    double m_left = 0;
    double m_top = 0;
    double m_width = 1;
    double m_height = 1;
    QSize m_size;
    QPointF m_pen;
    bool m_penDown = true;
};
