// A modulus of a number in an equation or inequality is worked out, as
// |−2| = 2, not opened like a bracket.

#include "maths/solver_p.h"

#include <algorithm>

namespace exact {

namespace {

bool isNumberModulus(const Written &written)
{
    return written.isModulus() && !written.hasUnknown;
}

// The moduli of numbers in a written expression, outermost first.
void collectNumberModuli(const Written &written, std::vector<const Written *> &found)
{
    if (isNumberModulus(written)) {
        found.push_back(&written);
        return;
    }
    for (const Written &part : written.parts)
        collectNumberModuli(part, found);
}

} // namespace

bool numberModuliWorkedOut(const Side &left, const Side &right, FormulaRelation relation,
    const QString &letter, std::vector<Expression> sides, Steps &steps)
{
    std::vector<const Written *> moduli;
    bool alone = true;
    for (const Side *side : { &left, &right }) {
        for (const Piece &piece : *side) {
            if (piece.written)
                collectNumberModuli(*piece.written, moduli);
            alone
                = alone && (isOpened(piece) || (piece.written && isNumberModulus(*piece.written)));
        }
    }
    const bool rational = std::all_of(moduli.begin(), moduli.end(),
        [](const Written *modulus) { return GiNaC::is_a<numeric>(modulus->value); });
    if (moduli.empty() || !rational)
        return false;
    Step &step = steps.add(Move::NumberModulus);
    step.letter = letter;
    step.relation = relation;
    for (const Written *modulus : moduli) {
        step.parts.push_back(Expression::written(writtenText(*modulus)));
        step.numbers.push_back(GiNaC::ex_to<numeric>(modulus->value));
    }
    if (alone)
        step.sides = std::move(sides);
    return alone;
}

} // namespace exact
