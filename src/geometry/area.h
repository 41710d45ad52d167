#pragma once

#include "solution/solution.h"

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

// A solve of the area stores no number.
using AreaOutcome = Outcome<NothingWritten>;

// The area from the numbers of the boxes that the case reads (a from txtA,
// b from txtB, c from txtC); the others are not used.
AreaOutcome AreaAnswer(AreaFigure figure, AreaGiven given, double a, double b = 0, double c = 0);

// The outcome of a Solve stopped by error (a box that is not a number, a
// number beyond the range). Other errors leave the short answer as it is.
AreaOutcome AreaFailure(ErrorClass error);
