#pragma once

#include "solution/solution.h"

#include <optional>

// The numbers one solve of A·x⁴ + B·x² + C = 0 writes. With t = x², the
// substituted equation A·t² + B·t + C = 0 has the roots y1 and y2, each
// written right after its division, also when that division overflows (then
// it is not finite). A message sends the pupil back to the first box. When
// all three coefficients are zero the solve ends before its error handler,
// and "Показать решение" keeps its state.
struct BiquadraticWritten {
    std::optional<double> D;
    std::optional<double> y1;
    std::optional<double> y2;
};

using BiquadraticOutcome = Outcome<BiquadraticWritten>;

// The short answer for the coefficients just read from the boxes.
BiquadraticOutcome BiquadraticAnswer(double A, double B, double C);

// The outcome of a solve stopped by error (a box that is not a number, a
// number beyond the range, an overflow, the root of a negative number).
BiquadraticOutcome BiquadraticFailure(ErrorClass error);

// The step-by-step solution from the stored numbers.
SolutionSteps BiquadraticSteps(double A, double B, double C, double D, double y1, double y2);
