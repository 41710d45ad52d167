#pragma once

// What the square-root arithmetic of Surd asks of a root that is no
// square root of a rational (∛5, √(5 − √22)).

#include "maths/surd_p.h"

namespace exact {

// −1, 0 or 1 as left is below, equal to or above right, where one of them
// holds such a root. Throws std::domain_error where the two cannot be told
// apart for certain.
int compareRadicals(const Surd &left, const Surd &right);
// Whether two such roots are the same, as written.
bool sameRoot(const Radical &a, const Radical &b);
// ⌊value⌋ and where it lies on a drawing.
numeric floorOfRadical(const Surd &value);
double drawingValueOfRadical(const Surd &value);
// Whether a polynomial in x with rational coefficients is zero at the
// value, exactly.
bool vanishesAt(const ex &polynomial, const Surd &value);

} // namespace exact
