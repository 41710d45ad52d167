#pragma once

#include "core/runtimeerror.h"

#include <QString>

// The graph window's boxes as numbers, each read once per click. A box that
// is not a number keeps the error its reading raised, and raises it where
// the drawing first needs that box, so the drawing stops at the same place
// as if it read the box there.
struct PlotRequest {
    class Number
    {
    public:
        Number() = default;
        explicit Number(const QString &text);
        // The number; raises the error of a box that is not one.
        double value() const;
        bool isNumber() const { return m_error == ErrorClass::None; }

    private:
        double m_value = 0;
        ErrorClass m_error = ErrorClass::None;
    };

    Number mx;
    Number my;
    Number lineWidth;
    Number x1;
    Number x2;
    Number step;

    // The line width rounded to a whole number, halves to the even
    // neighbour; below 1 raises InvalidArgument, beyond 1000 Overflow.
    int roundedLineWidth() const;
    // How many points the drawing will have, about; 0 when the step points
    // away from the last x.
    double expectedPoints() const;
};
