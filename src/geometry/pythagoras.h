#pragma once

#include "core/runtimeerror.h"

#include <QString>

#include <optional>

// The third side of a right triangle by the Pythagorean theorem.

enum class PythagorasMode {
    LegAndHypotenuse, // a is a leg, b the hypotenuse: the other leg is sought
    TwoLegs,          // a and b are the legs: the hypotenuse is sought
};

struct PythagorasAnswerResult {
    std::optional<double> c; // the computed side, when Solve got that far
    QString text;
    bool showEnabled = false;
};

// Solve after a and b were read from their boxes.
// Errors that the window does not know are passed on.
PythagorasAnswerResult PythagorasAnswer(PythagorasMode mode, double a, double b);

// The short answer for a run-time error of Solve (reading a box included);
// nullopt for an error that leaves the window unchanged.
std::optional<PythagorasAnswerResult> PythagorasFailure(ErrorClass error);

// The worked solution, lines ended by CR LF. The "given" lines show the box
// texts as they are now; the solution lines the numbers of the last Solve.
QString PythagorasSteps(
    PythagorasMode mode, const QString &textA, const QString &textB, double a, double b, double c);
