/*
 * Reads each box once into a Number that holds either its value or the error class its reading
 * raised, and derives the line width and point count from those values.
 */
#include "graph/plotrequest.h"

#include "core/numbertext.h"

#include <cmath>

PlotRequest::Number::Number(const QString &text)
{
    try {
        m_value = NumberFromText(text);
    } catch (const RuntimeError &error) {
        m_error = error.errorClass();
    }
}

double PlotRequest::Number::value() const
{
    if (m_error != ErrorClass::None)
        throw RuntimeError(m_error);
    return m_value;
}

int PlotRequest::roundedLineWidth() const
{
    const double width = std::nearbyint(lineWidth.value());
    // Written as a negation so that a width that is not a number also raises.
    if (!(width >= 1))
        throw RuntimeError(ErrorClass::InvalidArgument);
    if (width > 1000)
        throw RuntimeError(ErrorClass::Overflow);
    return int(width);
}

double PlotRequest::expectedPoints() const
{
    const double count = (x2.value() - x1.value()) / step.value();
    // From 0 to 1 in steps of 0,25 the count is 4, giving 5 points; a count that is not a number
    // also gives 0.
    return count >= 0 ? std::floor(count) + 1 : 0;
}
