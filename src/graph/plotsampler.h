#pragma once

#include "graph/calculate.h"

#include <QString>

#include <cstddef>
#include <vector>

// One computed point of a drawing; a y that is not a number (the square root
// of a negative number, 0/0, a pole between two points) lifts the pen there.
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
// point lies a little below 10). Each y is the formula's value at x as its
// point text reads (PointValue). A step that points away from the last x
// gives no points at all. Where the function runs off to infinity between
// two points, a point whose y is not a number stands between them, so the
// two pieces are not joined; where it stops having values between them,
// further points close in on its end.
class PlotSampler
{
public:
    PlotSampler(const Calculate &formula, double x1, double x2, double step);

    // Appends up to count further points to points; fewer once the drawing
    // ends.
    void sample(std::vector<PlotPoint> &points, std::size_t count);

    bool atEnd() const { return m_end != PlotEnd::None; }
    // The x of the next point.
    double nextX() const { return m_x; }
    PlotEnd end() const { return m_end; }

    // False when adding the step to x leaves x as it is (a step of zero, or
    // one below the precision of x): such a drawing would never end.
    static bool movesX(double x, double step) { return x + step != x; }

    // Whether f runs off to infinity between x0 and x1, where it has the
    // finite values y0 and y1 of opposite signs: closing in on the change of
    // sign, f grows beyond both ends instead of falling towards a zero.
    static bool poleBetween(const Calculate &f, double x0, double y0, double x1, double y1);

private:
    // Where the formula stops or starts having values between two points
    // (the root of a number that changes sign), the graph goes on to its
    // end: the points close in on it, the last one at the end itself.
    void closeEnd(std::vector<PlotPoint> &points, PlotPoint from, PlotPoint to) const;

    Calculate m_formula;
    double m_x;
    double m_x2;
    double m_step;
    PlotEnd m_end = PlotEnd::None;
    // The last point given, for the check of a pole before the next one.
    bool m_hasPrevious = false;
    PlotPoint m_previous {};
};
