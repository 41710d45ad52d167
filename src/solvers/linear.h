#pragma once

#include "core/runtimeerror.h"

#include <QString>
#include <QStringList>

#include <optional>

// What one solve of a·x + b = 0 leaves behind.
struct LinearOutcome {
    // The root, when A ≠ 0 and it was computed; the window stores it.
    std::optional<double> X;
    // The error that stopped the solve, None when it ran to the end.
    ErrorClass error = ErrorClass::None;
    // The new short answer; empty when the old one stays.
    std::optional<QString> answer;
};

// The short answer for the coefficients just read from the boxes. Every
// solve ends in the error handler, so "Показать решение" is always enabled.
LinearOutcome LinearAnswer(double A, double B);

// The outcome of a solve stopped by error (a box that is not a number, a
// number beyond the range).
LinearOutcome LinearFailure(ErrorClass error);

// The step-by-step solution from the stored numbers; X is the stored root,
// not recomputed. It makes no arithmetic and cannot fail.
QStringList LinearSteps(double A, double B, double X);
