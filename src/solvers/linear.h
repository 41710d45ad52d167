#pragma once

#include "solution/solution.h"

#include <optional>

// The number one solve of a·x + b = 0 writes: the root, when A ≠ 0 and it
// was computed.
struct LinearWritten {
    std::optional<double> X;
};

using LinearOutcome = Outcome<LinearWritten>;

// The short answer for the coefficients just read from the boxes. Every
// solve ends in the error handler, so "Показать решение" is always enabled.
LinearOutcome LinearAnswer(double A, double B);

// The outcome of a solve stopped by error (a box that is not a number, a
// number beyond the range).
LinearOutcome LinearFailure(ErrorClass error);

// The step-by-step solution from the stored numbers; X is the stored root,
// not recomputed. It makes no arithmetic and cannot fail.
SolutionSteps LinearSteps(double A, double B, double X);
