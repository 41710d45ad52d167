/*
 * Solves a linear equation or inequality in one letter the way a textbook does, recording each
 * move as a Step. It clears numeric fractions by multiplying both sides by the common denominator,
 * opens brackets and collects like terms. It then moves terms with the letter to the left and
 * numbers to the right, and divides by the coefficient. The result is either a root with the final
 * relation, turned when the divisor is negative, or a verdict that every value or none satisfies
 * it. hasNumericFraction decides whether the multiplication is needed, and multipliedText writes
 * each piece as it reads after it.
 */
#include "maths/solver_p.h"

#include <algorithm>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();

// One piece of a side multiplied by a whole number, as a textbook writes
// it: (x + 1)/2 · 6 is 3(x + 1).
QString multipliedText(const Piece &piece, const numeric &by, const QString &letter)
{
    const Written *written = piece.written;
    const Terms terms = termsOf(piece.value);
    // A single term, or a piece with no written form, is simply multiplied out, with its
    // coefficients negated when the piece is subtracted: x/3 · 6 is 2x.
    if (terms.size() <= 1 || !written) {
        Terms product = termsOf((piece.value * by).expand());
        if (piece.subtracted)
            for (Monomial &term : product)
                term.coefficient = -term.coefficient;
        return termsText(product, letter);
    }
    // A sum is bracketed after its factor, as in 3(x + 1). Otherwise the factor joins text that
    // starts with a letter or a bracket (3x) and is written with " · " before anything else. A
    // factor of 1 is left out.
    const auto times = [](const numeric &k, const QString &text, bool sum) {
        if (sum)
            return (k == 1 ? QString() : numberText(k)) + QLatin1Char('(') + text
                + QLatin1Char(')');
        const bool joins = !text.isEmpty() && (text.front().isLetter() || text.front() == u'(');
        return k == 1 ? text : numberText(k) + (joins ? QString() : QStringLiteral(" · ")) + text;
    };
    // Dividing by the numeric denominator first keeps the numerator whole: (2x − 1)/4 · 12 is 3(2x
    // − 1).
    if (written->kind == Written::Kind::Quotient && !written->parts[1].hasUnknown) {
        const numeric k = by / GiNaC::ex_to<numeric>(written->parts[1].value);
        const Written &top = written->parts[0];
        return times(k, writtenText(top), top.kind == Written::Kind::Sum);
    }
    // A leading number times exactly one other factor is merged: 2(x − 3) · 5 is 10(x − 3).
    if (written->kind == Written::Kind::Product
        && written->parts.front().kind == Written::Kind::Number && written->parts.size() == 2) {
        const Written &rest = written->parts[1];
        const numeric k = by * GiNaC::ex_to<numeric>(written->parts.front().value);
        return times(k, writtenText(rest), rest.kind == Written::Kind::Sum);
    }
    return times(by, writtenText(*written), written->kind == Written::Kind::Sum);
}

// A step on both sides of an equation or inequality in the letter.
Step &sidesStep(Steps &steps, Move move, FormulaRelation relation, const QString &letter,
    std::vector<Expression> sides)
{
    Step &step = steps.add(move);
    step.letter = letter;
    step.relation = relation;
    step.sides = std::move(sides);
    return step;
}

} // namespace

// True when the written form, anywhere inside it, divides by something without the unknown, as (x
// + 1)/2 does inside 3 − (x + 1)/2.
bool hasNumericFraction(const Written &written)
{
    if (written.kind == Written::Kind::Quotient && !written.parts[1].hasUnknown)
        return true;
    return std::any_of(written.parts.begin(), written.parts.end(), hasNumericFraction);
}

LinearResult solveLinear(const Side &givenLeft, const Side &givenRight, FormulaRelation relation,
    Steps &steps, const QString &letter)
{
    Side left = givenLeft;
    Side right = givenRight;
    const auto terms = [&letter](const Terms &shown) { return Expression::ofTerms(shown, letter); };

    // Fractions first: both sides times the common denominator.
    const bool fractions = std::any_of(left.begin(), left.end(), [](const Piece &p) {
        return p.written && hasNumericFraction(*p.written);
    }) || std::any_of(right.begin(), right.end(), [](const Piece &p) {
        return p.written && hasNumericFraction(*p.written);
    });
    // The common denominator is the lcm of every coefficient's denominator on both opened sides:
    // x/2 + 1/3 = x gives lcm(2, 3, 1) = 6. It stays 1 when the fractions cancel, as in 4x/2, and
    // then no step is shown.
    if (fractions) {
        numeric common = 1;
        for (const Terms &terms : { openedTerms(left), openedTerms(right) }) {
            for (const Monomial &term : terms)
                common = GiNaC::lcm(common, term.coefficient.denom());
        }
        if (common != 1) {
            for (Side *side : { &left, &right }) {
                for (Piece &piece : *side) {
                    // A leading minus sign is moved from the text into the subtracted flag.
                    // written is cleared so that later steps use the scaled value alone.
                    piece.text = multipliedText(piece, common, letter);
                    if (piece.text.startsWith(QChar(0x2212))) {
                        piece.text.remove(0, 1);
                        piece.subtracted = !piece.subtracted;
                    }
                    piece.value = (piece.value * common).expand();
                    piece.written = nullptr;
                }
            }
            sidesStep(steps, Move::MultiplyBoth, relation, letter,
                { Expression::written(sideText(left)), Expression::written(sideText(right)) })
                .numbers
                = { common };
        }
    }

    Terms leftTerms = openedTerms(left);
    Terms rightTerms = openedTerms(right);
    const bool opened = std::all_of(left.begin(), left.end(), isOpened)
        && std::all_of(right.begin(), right.end(), isOpened);
    // The OpenBrackets step is added only when the sides were not already opened and
    // numberModuliWorkedOut returns false.
    if (!opened
        && !numberModuliWorkedOut(
            left, right, relation, letter, { terms(leftTerms), terms(rightTerms) }, steps))
        sidesStep(
            steps, Move::OpenBrackets, relation, letter, { terms(leftTerms), terms(rightTerms) });
    if (hasLikeTerms(leftTerms) || hasLikeTerms(rightTerms)) {
        leftTerms = collected(leftTerms);
        rightTerms = collected(rightTerms);
        sidesStep(steps, Move::CollectLikeTerms, relation, letter,
            { terms(leftTerms), terms(rightTerms) });
    }

    const auto withUnknown = [](const Monomial &term) { return term.power > 0; };
    const bool noUnknown = std::none_of(leftTerms.begin(), leftTerms.end(), withUnknown)
        && std::none_of(rightTerms.begin(), rightTerms.end(), withUnknown);
    LinearResult result;
    result.relation = relation;
    // With no letter left, the verdict tests left − right: 3 = 3 holds for every value, and 2 > 5
    // holds for none.
    if (noUnknown) {
        const numeric difference
            = GiNaC::ex_to<numeric>((valueOfTerms(leftTerms) - valueOfTerms(rightTerms)).expand());
        const bool true_ = holds(difference, relation);
        sidesStep(steps, Move::Verdict, relation, letter, { terms(leftTerms), terms(rightTerms) })
            .holds
            = true_;
        result.everyX = true_;
        result.none = !true_;
        return result;
    }

    Terms toLeft;
    Terms toRight;
    Terms newLeft;
    Terms newRight;
    // Letter terms stay on or move to the left, and numbers stay on or move to the right. Moved
    // terms change sign and come after those that stayed, so 3 − x = 2x + 1 becomes −x − 2x = 1 −
    // 3.
    for (const Monomial &term : leftTerms)
        (withUnknown(term) ? newLeft : toRight).push_back(term);
    for (const Monomial &term : rightTerms)
        (withUnknown(term) ? toLeft : newRight).push_back(term);
    for (const Monomial &term : toLeft)
        newLeft.push_back({ -term.coefficient, term.power });
    for (const Monomial &term : toRight)
        newRight.push_back({ -term.coefficient, term.power });
    if (!toLeft.empty() || !toRight.empty())
        sidesStep(steps, Move::MoveTerms, relation, letter, { terms(newLeft), terms(newRight) })
            .parts
            = { terms(toLeft), terms(toRight) };

    // After the moves the left holds only letter terms and the right only numbers, so a is the
    // letter's coefficient and b a number; in the example, a = −3 and b = −2.
    const numeric a = GiNaC::ex_to<numeric>(valueOfTerms(newLeft).expand().coeff(x, 1));
    const numeric b = GiNaC::ex_to<numeric>(valueOfTerms(newRight).expand());
    const std::vector<Expression> reduced
        = { Expression::linearTerm(a, letter), Expression::ofNumber(b) };
    // Like terms are collected when several letter terms remain or when they cancel to 0x. A right
    // side with several numbers alone is only restated.
    if (newLeft.size() > 1 || a.is_zero())
        sidesStep(steps, Move::CollectLikeTerms, relation, letter, reduced);
    else if (newRight.size() > 1)
        sidesStep(steps, Move::Restated, relation, letter, reduced);

    // 0 ∨ b holds exactly when −b ∨ 0 does: 0x < 5 gives holds(−5, <), which is true for every
    // value.
    if (a.is_zero()) {
        const bool true_ = holds(-b, relation);
        sidesStep(steps, Move::Verdict, relation, letter, reduced).holds = true_;
        result.everyX = true_;
        result.none = !true_;
        return result;
    }
    // A negative a turns an inequality: −3x = −2 gives x = 2/3, and −2x ≤ 6 gives x ≥ −3 with
    // turns set. For an equation, turns stays false.
    result.root = b / a;
    if (a.is_negative())
        result.relation = turned(relation);
    if (a != 1) {
        Step &step = sidesStep(steps, Move::DivideBoth, result.relation, letter,
            { terms({ { 1, 1 } }), Expression::ofNumber(result.root) });
        step.numbers = { a };
        step.turns = a.is_negative() && relation != FormulaRelation::Equal;
    }
    return result;
}

} // namespace exact
