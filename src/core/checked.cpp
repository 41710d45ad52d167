/*
 * Implements Checked's arithmetic: each operator computes on the raw doubles and passes the result
 * to checkedResult, so any infinite or NaN outcome raises Overflow.
 */
#include "core/checked.h"

#include "core/runtimeerror.h"

#include <cmath>

double checkedResult(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(ErrorClass::Overflow);
    return value;
}

Checked operator+(Checked a, Checked b)
{
    return Checked(checkedResult(a.m_value + b.m_value));
}

Checked operator-(Checked a, Checked b)
{
    return Checked(checkedResult(a.m_value - b.m_value));
}

Checked operator*(Checked a, Checked b)
{
    return Checked(checkedResult(a.m_value * b.m_value));
}

Checked operator/(Checked a, Checked b)
{
    // Tested before dividing: 0 / 0 and NaN / 0 give Overflow, other numbers over 0
    // DivisionByZero.
    if (b.m_value == 0.0) {
        if (a.m_value == 0.0 || std::isnan(a.m_value))
            throw RuntimeError(ErrorClass::Overflow);
        throw RuntimeError(ErrorClass::DivisionByZero);
    }
    return Checked(checkedResult(a.m_value / b.m_value));
}

Checked sqrt(Checked a)
{
    // NaN passes this test, and its NaN root then raises Overflow.
    if (a.value() < 0.0)
        throw RuntimeError(ErrorClass::InvalidArgument);
    return Checked(checkedResult(std::sqrt(a.value())));
}
