#pragma once

// A double whose every operation is checked the way the solvers need it:
// a result beyond the double range or an invalid operation (0 / 0) raises
// Overflow, a non-zero number divided by 0 raises DivisionByZero, and the
// square root of a negative number raises InvalidArgument. Solvers write their
// formulas with it in the order the arithmetic is done, so the first failing
// step raises.
class Checked
{
public:
    constexpr Checked(double value = 0.0)
        : m_value(value)
    {
    } // NOLINT: implicit on purpose

    constexpr double value() const { return m_value; }

    friend Checked operator+(Checked a, Checked b);
    friend Checked operator-(Checked a, Checked b);
    friend Checked operator*(Checked a, Checked b);
    friend Checked operator/(Checked a, Checked b);
    friend Checked operator-(Checked a) { return Checked(-a.m_value); }

    friend bool operator==(Checked a, Checked b) { return a.m_value == b.m_value; }
    friend bool operator!=(Checked a, Checked b) { return a.m_value != b.m_value; }
    friend bool operator<(Checked a, Checked b) { return a.m_value < b.m_value; }
    friend bool operator>(Checked a, Checked b) { return a.m_value > b.m_value; }
    friend bool operator<=(Checked a, Checked b) { return a.m_value <= b.m_value; }
    friend bool operator>=(Checked a, Checked b) { return a.m_value >= b.m_value; }

private:
    double m_value;
};

// Square root; InvalidArgument for a negative argument.
Checked sqrt(Checked a);

// Raises Overflow unless value is finite; for results computed elsewhere.
double checkedResult(double value);
