#pragma once

#include "core/runtimeerror.h"
#include "solvers/solution.h"

#include <QString>

#include <optional>

// Where the focus goes when a solve of the biquadratic equation shows its
// message: the pupil is sent back to the first box.
enum class BiquadraticFocus {
    Stays,
    ToTxtABeforeAnswer,
    ToTxtAAfterAnswer,
};

// What one solve of A·x⁴ + B·x² + C = 0 leaves behind. With t = x², the
// substituted equation A·t² + B·t + C = 0 has the roots y1 and y2.
struct BiquadraticOutcome {
    // Computed values, each present once the solve has written it; the
    // window stores them. y1 is written right after its division, also when
    // that division overflows (then it is not finite).
    std::optional<double> D;
    std::optional<double> y1;
    std::optional<double> y2;
    // The error that stopped the solve, None when it ran to the end.
    ErrorClass error = ErrorClass::None;
    // The new short answer; empty when the old one stays.
    std::optional<QString> answer;
    BiquadraticFocus focus = BiquadraticFocus::Stays;
    // False only when all three coefficients are zero: then the solve ends
    // before its error handler, and "Показать решение" keeps its state.
    bool handlerPartRuns = true;
};

// The short answer for the coefficients just read from the boxes.
BiquadraticOutcome BiquadraticAnswer(double A, double B, double C);

// The outcome of a solve stopped by error (a box that is not a number, a
// number beyond the range, an overflow, the root of a negative number).
BiquadraticOutcome BiquadraticFailure(ErrorClass error);

// The step-by-step solution from the stored numbers.
SolutionSteps BiquadraticSteps(double A, double B, double C, double D, double y1, double y2);
