#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class Drawing;
class QPainter;

// What the explore panel lays over a drawing, on top of every line: the
// numbers of the grid lines on the axes and marked points, each a dot with
// its coordinates beside it. The texts are placed once, in the drawing's
// pixels, so the screen, the saved files and the printer show them alike:
// inside the area, clear of one another and of the other dots, and clear of
// the curves wherever such a place is left (a number on an axis gives way
// to it), its middle never nearer to another dot than to its own. Each text has a thin outline in
// the background colour, so that the grid and the curves under it neither
// make it unreadable nor look cut. A text that finds no free place is left
// out; its dot stays.
class DrawingMarks
{
public:
    struct Mark {
        double x;
        double y;
        QColor color;
        QString text;
    };

    // Numbers on the lines of the grid of the visible range (GridStep),
    // as many as fit side by side; an invalid colour means none.
    void setAxisNumbers(const QColor &color);
    // One dot and one text per point: a mark whose text another mark
    // before it has already is left out.
    void setMarks(const std::vector<Mark> &marks);
    void clear();
    bool isEmpty() const { return m_dots.empty() && m_labels.empty(); }

    // Places the texts for the drawing's scale and size; curves holds the
    // pixels the curves cover (not zero), or is null.
    void layOut(const Drawing &drawing, QSize area, const QColor &background, const QImage &curves);
    void paint(QPainter &painter) const;

    // Where each text went, in the order placed: the axis numbers first.
    struct PlacedText {
        QRectF box;
        QString text;
    };
    std::vector<PlacedText> placedTexts() const;
    // The centres of the dots shown.
    std::vector<QPointF> dots() const;

    static QFont font();
    // Paints text in color inside box, with an outline in background.
    static void paintOutlined(QPainter &painter, const QRectF &box, const QString &text,
        const QColor &color, const QColor &background);

private:
    struct Label {
        QRectF box;
        QString text;
        QColor color;
        bool number = false; // on an axis
    };
    struct Dot {
        QPointF centre;
        QColor color;
    };

    void layOutAxisNumbers(const Drawing &drawing, const QRectF &area);
    bool isFree(const QRectF &box, const QRectF &area) const;
    bool coversCurve(const QRectF &box) const;
    // How much farther from the middle of box the nearest other dot is than
    // own: not above zero where the text would be read as another's.
    double clearanceOf(const QRectF &box, QPointF own) const;
    // Whether box would be free but for numbers on the axes.
    bool isFreeBesideNumbers(const QRectF &box, const QRectF &area) const;
    void dropNumbersUnder(const QRectF &box);

    QColor m_numberColor;
    std::vector<Mark> m_marks;

    QColor m_background;
    QImage m_curves;
    std::vector<Label> m_labels;
    std::vector<Dot> m_dots;
};
