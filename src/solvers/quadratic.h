#pragma once

#include "core/runtimeerror.h"
#include "solvers/solution.h"

#include <QString>

#include <optional>

// What one solve of A·x² + B·x + C = 0 leaves behind.
struct QuadraticOutcome {
    // The discriminant, once computed; the window stores it.
    std::optional<double> D;
    // The error that stopped the solve, None when it ran to the end.
    ErrorClass error = ErrorClass::None;
    // The new short answer; empty when the old one stays.
    std::optional<QString> answer;
    // False only when all three coefficients are zero: then the solve ends
    // before its error handler, and "Показать решение" keeps its state.
    bool handlerPartRuns = true;
};

// The short answer for the coefficients just read from the boxes.
QuadraticOutcome QuadraticAnswer(double A, double B, double C);

// The outcome of a solve stopped by error (a box that is not a number, a
// number beyond the range, an overflow).
QuadraticOutcome QuadraticFailure(ErrorClass error);

// The step-by-step solution from the stored numbers.
SolutionSteps QuadraticSteps(double A, double B, double C, double D);
