#pragma once

// Roots of numbers in an equation or inequality in x: √16 taken as 4 and the
// task solved as any other; √3, 2√5 kept as exact coefficients p + q√m of a
// linear or quadratic task solved by the textbook's moves.

#include "maths/written_p.h"

#include <vector>

namespace exact {

struct SolvedTask;

// Whether a side holds a root of a number (no x under it).
bool holdsRootOfNumber(const std::vector<Written> &sides);

// The task's last line, read into solved with its relations and holding a
// root of a number, solved; throws Refusal for what is not solved exactly
// and Senseless for a root of a negative number.
void solveWithRootsOfNumbers(SolvedTask &solved);

// The task's last line, read into solved with its relations, evaluated
// and solved by its form (task.cpp).
void solveLineRead(SolvedTask &solved);

} // namespace exact
