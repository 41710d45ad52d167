#pragma once

#include "solution/solution.h"

#include <QString>

#include <optional>

// Sums and products of two common fractions A/B and C/D, shown as a mixed
// number: a whole part W and a fraction part R/Q.

struct MixedNumber {
    double whole = 0;       // W
    double numerator = 0;   // R
    double denominator = 0; // Q
};

// The result step shared by both fraction windows: the whole part of N/S,
// then R/Q reduced. Fills result in the order W, R, Q, so that after a
// run-time error it holds what was reached.
//
// Whole part: N > S gives W = N/S truncated toward zero, R = N - W*S, Q = S;
// N < S gives W = 0, R = N, Q = S (so a negative sum has no whole part);
// N = S gives W = 1, R = 0, Q = 0.
// Reduction: R and Q are divided by their greatest common divisor when both
// are whole and R is at least 2; a smaller or negative R, and a fraction part
// that is not whole, stays as it is. An R of 0 makes Q 0.
void FractionResultStep(double N, double S, MixedNumber &result);

// The texts of the result boxes txtO, txtO1, txtO2.
struct FractionTexts {
    QString whole;
    QString numerator;
    QString denominator;

    friend bool operator==(const FractionTexts &a, const FractionTexts &b)
    {
        return a.whole == b.whole && a.numerator == b.numerator && a.denominator == b.denominator;
    }
};

// What one Solve writes: the three result texts, or none when B or D is 0
// (the result boxes are left as they are).
struct FractionWritten {
    std::optional<FractionTexts> result;
};

using FractionOutcome = Outcome<FractionWritten>;

// From the numbers of the four boxes (A/B and C/D) to the three result
// texts. A step beyond the range shows the result as far as it was reached.
FractionOutcome FractionSum(double A, double B, double C, double D);
FractionOutcome FractionProduct(double A, double B, double C, double D);

// A box that is not a number, or a number too large: the result shows 0, 0, 0.
FractionOutcome FractionFailure(ErrorClass error);
