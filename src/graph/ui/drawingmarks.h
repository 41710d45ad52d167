#pragma once

#include <QColor>
#include <QFont>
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
// inside the area, clear of one another and of the other dots, each on a
// patch of the background so that the grid and the curves under it do not
// make it unreadable. A text that finds no free place is left out; its dot
// stays.
class DrawingMarks
{
public:
    struct Mark {
        double x;
        double y;
        QColor color;
        QString text;
    };

    // Numbers at MX·i/10 along the x axis and MY·i/10 along the y axis, as
    // many as fit side by side; an invalid colour means none.
    void setAxisNumbers(double mx, double my, const QColor &color);
    void setMarks(const std::vector<Mark> &marks);
    void clear();
    bool isEmpty() const { return m_dots.empty() && m_labels.empty(); }

    // Places the texts for the drawing's scale and size.
    void layOut(const Drawing &drawing, QSize area, const QColor &background);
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

private:
    struct Label {
        QRectF box;
        QString text;
        QColor color;
    };
    struct Dot {
        QPointF centre;
        QColor color;
    };

    void layOutAxisNumbers(const Drawing &drawing, const QRectF &area);
    bool isFree(const QRectF &box, const QRectF &area) const;

    double m_mx = 0;
    double m_my = 0;
    QColor m_numberColor;
    std::vector<Mark> m_marks;

    QColor m_background;
    std::vector<Label> m_labels;
    std::vector<Dot> m_dots;
};
