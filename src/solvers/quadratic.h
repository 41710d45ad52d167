#pragma once

#include "solution/solution.h"

#include <optional>

// The number one solve of A·x² + B·x + C = 0 writes: the discriminant, once
// computed. When all three coefficients are zero the solve ends before its
// error handler, and "Показать решение" keeps its state.
struct QuadraticWritten {
    std::optional<double> D;
};

using QuadraticOutcome = Outcome<QuadraticWritten>;

// The short answer for the coefficients just read from the boxes.
QuadraticOutcome QuadraticAnswer(double A, double B, double C);

// The outcome of a solve stopped by error (a box that is not a number, a
// number beyond the range, an overflow).
QuadraticOutcome QuadraticFailure(ErrorClass error);

// The step-by-step solution from the stored numbers.
SolutionSteps QuadraticSteps(double A, double B, double C, double D);
