#pragma once

#include "core/runtimeerror.h"

#include <QString>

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

// The outcome of Solve after the six coefficients were read: the
// determinants and the solution as far as they were computed (a failing step
// leaves the later ones out), the short answer and whether the solution can
// be shown.
struct SystemAnswerResult {
    std::optional<double> T, TX, TY, X, Y;
    QString text;
    bool showEnabled = false;
};

// Errors that the window does not know are passed on.
SystemAnswerResult SystemAnswer(double A, double B, double C, double A1, double B1, double C1);

// The short answer for a run-time error of Solve (reading a box included);
// nullopt for an error that leaves the window unchanged.
std::optional<SystemAnswerResult> SystemFailure(ErrorClass error);

// Copies into values what result computed; the rest keeps its contents.
void storeSystemAnswer(const SystemAnswerResult &result, SystemValues &values);

// The step-by-step solution of the stored system, lines ended by CR LF.
QString SystemSteps(const SystemValues &values);
