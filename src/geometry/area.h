#pragma once

#include "core/runtimeerror.h"

#include <QString>

#include <optional>

// Areas of a right triangle, a trapezoid and a circle.

enum class AreaFigure {
    RightTriangle, // o1
    Trapezoid,     // o2
    Circle,        // o3
};

enum class AreaGiven {
    First,  // s1: two legs, the parallel sides and height, the radius
    Second, // s2: a leg and the hypotenuse, the circumference
};

// How many boxes, from txtA on, Solve reads for this case.
int AreaInputCount(AreaFigure figure, AreaGiven given);

struct AreaAnswerResult {
    QString text;                        // the area, when computed
    ErrorClass error = ErrorClass::None; // otherwise the run-time error
};

// The area from the numbers of the boxes that the case reads (a from txtA,
// b from txtB, c from txtC); the others are not used.
AreaAnswerResult AreaAnswer(
    AreaFigure figure, AreaGiven given, double a, double b = 0, double c = 0);

// The short answer for a run-time error of Solve (reading a box included);
// nullopt for an error that leaves the short answer unchanged.
std::optional<QString> AreaFailureText(ErrorClass error);
