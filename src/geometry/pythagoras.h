#pragma once

#include "solution/solution.h"

#include <optional>

// The third side of a right triangle by the Pythagorean theorem.

enum class PythagorasMode {
    LegAndHypotenuse, // a is a leg, b the hypotenuse: the other leg is sought
    TwoLegs,          // a and b are the legs: the hypotenuse is sought
};

// The number one Solve writes: the computed side, when it got that far.
struct PythagorasWritten {
    std::optional<double> c;
};

using PythagorasOutcome = Outcome<PythagorasWritten>;

// Solve after a and b were read from their boxes.
PythagorasOutcome PythagorasAnswer(PythagorasMode mode, double a, double b);

// The outcome of a Solve stopped by error (a box that is not a number, a
// number beyond the range). Other errors leave the window as it is.
PythagorasOutcome PythagorasFailure(ErrorClass error);

// The worked solution. The "given" lines show the box texts as they are now;
// the solution lines the numbers of the last Solve.
SolutionSteps PythagorasSteps(
    PythagorasMode mode, const QString &textA, const QString &textB, double a, double b, double c);
