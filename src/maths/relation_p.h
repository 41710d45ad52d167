#pragma once

// The signs between the sides of a task, and when they hold.

#include "maths/exact_p.h"
#include "maths/formulareader.h"

#include <QString>

namespace exact {

// "=", "<", ">", "≤", "≥".
QString relationText(FormulaRelation relation);
// "<" and ">": equality does not satisfy them.
bool isStrict(FormulaRelation relation);
// ">" and "≥".
bool wantsPositive(FormulaRelation relation);
// "<" and "≤".
bool isLessKind(FormulaRelation relation);
// Whether the relation holds between two sides whose difference has this
// sign.
bool holdsFor(int sign, FormulaRelation relation);
// Whether the relation holds between two sides whose difference is value.
bool holds(const numeric &value, FormulaRelation relation);
// The relation as it is after both sides are multiplied by a negative.
FormulaRelation turned(FormulaRelation relation);

} // namespace exact
