#pragma once

#include "solution/solution.h"

#include <optional>

// The system A·x + B·y = C, A1·x + B1·y = C1, solved by Cramer's rule.

// What the system window keeps from its last Solve and explains from.
struct SystemValues {
    double A = 0, B = 0, C = 0;
    double A1 = 0, B1 = 0, C1 = 0;
    double T = 0;  // main determinant
    double TX = 0; // determinant for x
    double TY = 0; // determinant for y
    double X = 0, Y = 0;
};

// The numbers one Solve writes after the six coefficients were read: the
// determinants and the solution as far as they were computed (a failing step
// leaves the later ones out).
struct SystemWritten {
    std::optional<double> T, TX, TY, X, Y;
};

using SystemOutcome = Outcome<SystemWritten>;

// Solve after the six coefficients were read from their boxes.
SystemOutcome SystemAnswer(double A, double B, double C, double A1, double B1, double C1);

// The outcome of a Solve stopped by error (a box that is not a number, a
// number beyond the range). Other errors leave the window as it is.
SystemOutcome SystemFailure(ErrorClass error);

// Copies into values what the solve wrote; the rest keeps its contents.
void storeSystemAnswer(const SystemWritten &written, SystemValues &values);

// The step-by-step solution of the stored system.
SolutionSteps SystemSteps(const SystemValues &values);
