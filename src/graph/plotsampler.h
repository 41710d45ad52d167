#pragma once

#include <QLocale>
#include <QString>

#include <cstddef>
#include <vector>

// One computed point of a drawing; a y that is not a number (the square root
// of a negative number, 0/0) lifts the pen there.
struct PlotPoint {
    double x;
    double y;
};

// How a drawing ended.
enum class PlotEnd {
    None,     // points remain
    LastX,    // x went past the last x, or stopped changing
    Overflow, // x or y became infinite: "Введены слишком большие данные!"
};

// The points of a drawing, computed apart from their painting: x runs from
// the first x towards the last one, each next x being the previous one plus
// the step, so rounding accumulates (from -10 in steps of 0,09 the last
// point lies a little below 10). Each y is the formula's value with x
// written into its text. A step that points away from the last x gives no
// points at all.
class PlotSampler
{
public:
    PlotSampler(const QString &formula, double x1, double x2, double step,
        const QLocale &locale = QLocale());

    // Appends up to count further points to points; fewer once the drawing
    // ends.
    void sample(std::vector<PlotPoint> &points, std::size_t count);

    bool atEnd() const { return m_end != PlotEnd::None; }
    PlotEnd end() const { return m_end; }

    // False when adding the step to x leaves x as it is (a step of zero, or
    // one below the precision of x): such a drawing would never end.
    static bool movesX(double x, double step) { return x + step != x; }

private:
    QString m_formula;
    QLocale m_locale;
    double m_x;
    double m_x2;
    double m_step;
    PlotEnd m_end = PlotEnd::None;
};
