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
// then R/Q reduced. A negative N/S is written as its size with the sign in
// front: on the whole part when there is one, else on the numerator
// (-7/2 is -3 1/2, -6/8 is 0 -3/4).
//
// Whole part of the size: N > S gives W = N/S truncated, R = N - W*S, Q = S;
// N < S gives W = 0, R = N, Q = S; N = S gives W = 1, R = 0, Q = 0.
// Reduction: R and Q are divided by their greatest common divisor when both
// are whole; a fraction part that is not whole stays as it is. An R of 0
// makes Q 0. A step beyond the range raises its run-time error.
void FractionResultStep(double N, double S, MixedNumber &result);

// The texts of the result boxes txtO, txtO1, txtO2; a whole result leaves
// the fraction part empty.
struct FractionTexts {
    QString whole;
    QString numerator;
    QString denominator;

    friend bool operator==(const FractionTexts &a, const FractionTexts &b)
    {
        return a.whole == b.whole && a.numerator == b.numerator && a.denominator == b.denominator;
    }
};

// What one Solve writes: the three result texts, or none when the fractions
// typed have no answer; the answer then says why and the result boxes show
// nothing.
struct FractionWritten {
    std::optional<FractionTexts> result;
    // The box the pupil is sent back to (0 A, 1 B, 2 C, 3 D), or -1.
    int wrongBox = -1;
};

using FractionOutcome = Outcome<FractionWritten>;

// From the numbers of the four boxes (A/B and C/D) to the three result
// texts and an empty answer; a zero denominator is answered with
// "Знаменатель не может быть равен нулю!", a step beyond the range as
// FractionFailure answers it.
FractionOutcome FractionSum(double A, double B, double C, double D);
FractionOutcome FractionProduct(double A, double B, double C, double D);

// A box that is not a number ("Ошибка ввода данных!") or a number too large
// ("Введены слишком большие данные!"): no result.
FractionOutcome FractionFailure(ErrorClass error);
