#pragma once

#include "inequalities/rational.h"

#include <QString>

#include <vector>

// A root of a polynomial as a textbook writes it: a whole number, a reduced
// fraction, or (A ± B√m) / C with the square factors taken out of m.
struct ExactRoot {
    QString text; // "2", "−1/2", "(5 − √13) / 2"
    double value; // for placing it and for the decimal beside it
    bool rational;
};

// The real roots of a·x² + b·x + c = 0 (a ≠ 0) from its discriminant D, in
// increasing order: none for D < 0, one for D = 0, two for D > 0. Raises
// ErrorClass::Overflow when the exact form does not fit.
std::vector<ExactRoot> QuadraticRoots(Rational a, Rational b, Rational c, Rational D);

// A fraction in textbook notation: the real minus sign, "p/q".
QString MathText(Rational value);

// "≈ 0,697": the value rounded to three decimals.
QString ApproximateText(double value);
