/*
 * Turns a relation sign into its text and tells whether a given sign of a difference, or a given
 * value of it, satisfies the relation. The two tests, holdsFor for an integer sign and holds for a
 * rational value, give the same answer for the same sign. turned swaps the direction and leaves
 * "=" as it is.
 */
#include "maths/relation_p.h"

namespace exact {

QString relationText(FormulaRelation relation)
{
    switch (relation) {
    case FormulaRelation::Equal:
        return QStringLiteral("=");
    case FormulaRelation::Less:
        return QStringLiteral("<");
    case FormulaRelation::Greater:
        return QStringLiteral(">");
    case FormulaRelation::LessOrEqual:
        return QStringLiteral("≤");
    case FormulaRelation::GreaterOrEqual:
        // "≥" leaves the switch and is handled by the return below it, so every path returns a
        // value.
        break;
    }
    return QStringLiteral("≥");
}

FormulaRelation turned(FormulaRelation relation)
{
    switch (relation) {
    case FormulaRelation::Less:
        return FormulaRelation::Greater;
    case FormulaRelation::Greater:
        return FormulaRelation::Less;
    case FormulaRelation::LessOrEqual:
        return FormulaRelation::GreaterOrEqual;
    case FormulaRelation::GreaterOrEqual:
        return FormulaRelation::LessOrEqual;
    case FormulaRelation::Equal:
        // Equality reads the same both ways, so it is returned unchanged.
        break;
    }
    return relation;
}

bool isStrict(FormulaRelation relation)
{
    return relation == FormulaRelation::Less || relation == FormulaRelation::Greater;
}

bool holdsFor(int sign, FormulaRelation relation)
{
    if (relation == FormulaRelation::Equal)
        return sign == 0;
    // A zero difference satisfies only "≤" and "≥". Otherwise the sign must point the relation's
    // way. Example: sign −1 with "≤": not strict and not wanting a positive, so it holds.
    return sign == 0 ? !isStrict(relation) : (sign > 0) == wantsPositive(relation);
}

bool wantsPositive(FormulaRelation relation)
{
    return relation == FormulaRelation::Greater || relation == FormulaRelation::GreaterOrEqual;
}

bool isLessKind(FormulaRelation relation)
{
    return relation == FormulaRelation::Less || relation == FormulaRelation::LessOrEqual;
}

bool holds(const numeric &value, FormulaRelation relation)
{
    switch (relation) {
    case FormulaRelation::Equal:
        return value.is_zero();
    case FormulaRelation::Less:
        return value.is_negative();
    case FormulaRelation::Greater:
        return value.is_positive();
    case FormulaRelation::LessOrEqual:
        // "≤" holds for zero and for negatives, that is, for any value that is not positive.
        return !value.is_positive();
    case FormulaRelation::GreaterOrEqual:
        break;
    }
    return !value.is_negative();
}

} // namespace exact
