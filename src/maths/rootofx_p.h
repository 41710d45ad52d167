#pragma once

// Square roots of expressions with x, √(x + 3): how a task holds them, their
// exact values at a point, and the methods of equations and inequalities
// with them.

#include "maths/radicals_p.h"

#include <QString>

#include <optional>

namespace exact {

// √f of an expression f with x, kept as written: GiNaC's own sqrt() would
// take numbers out of it (√(2x) = √2·√x) and cancel √x · √x into x, losing
// where the root has a value. Its argument is f expanded.
DECLARE_FUNCTION_1P(rootOfX)

bool isRootOfX(const ex &value);

// √value of an exact number as p + q√m, the root that is not negative;
// none for a negative number and where the root is no such number
// (√(2 + √3)).
std::optional<Surd> plainSquareRootOf(const Surd &value);

// The value of an expression with roots of x at x, exactly; none where a
// root has no value there or is not a sum of roots of numbers.
std::optional<RootSum> valueWithRootsAt(const ex &value, const Surd &x);
// Whether it is zero at x; none where that cannot be told exactly.
std::optional<bool> vanishesWithRootsAt(const ex &value, const Surd &x);
// Its sign; none where the value or its sign cannot be told exactly.
std::optional<int> signWithRootsAt(const ex &value, const Surd &x);

// A side of a task as the graph reads it, its roots of x written
// sqrt(x + 3); none where a √ stands before anything but x or a bracket
// with x.
std::optional<QString> rootsForGraph(QStringView side);

struct SolvedTask;
// An equation or inequality with roots of x, read and evaluated into
// solved (its lines, relations and the expressions under its roots).
void solveWithRoots(SolvedTask &solved);

} // namespace exact
