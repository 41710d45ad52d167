/*
 * Solves an equation with x in denominators and reports each step: first the domain of excluded
 * values, then the equation freed of fractions, and finally the roots that the domain strikes out.
 * When one side is zero and the other is a single fraction with a polynomial numerator, only the
 * numerator is set to zero. Otherwise every term is taken with its denominator as written. Both
 * sides are then multiplied by the least common multiple of those denominators, and each product
 * is written as a factored text before the equation is solved. Struck roots are recorded as steps,
 * and they are also passed to the caller when it asks for them.
 */
#include "maths/solver_p.h"

#include <algorithm>

namespace exact {

namespace {

// The unknown that every degree, polynomial test and quotient in this file is taken in.
const GiNaC::symbol &x = unknown();

// A zero number side, so that the numerator can be solved as the equation numerator = 0.
Written zeroSide()
{
    Written zero;
    zero.kind = Written::Kind::Number;
    zero.text = QStringLiteral("0");
    zero.value = 0;
    return zero;
}

// The fraction of a side written as one fraction, with its sign.
const Written *writtenFraction(const Written &side)
{
    // Only a fraction at the top of the side counts; a negated fraction gives none here.
    if (side.kind == Written::Kind::Quotient)
        return &side;
    return nullptr;
}

// The numerator and denominator of a term as written, its fractions not
// cancelled: a fraction, or a product of fractions and polynomials (6/x · x);
// false for anything else.
bool writtenFraction(const Written &written, ex &top, ex &bottom)
{
    using Kind = Written::Kind;
    switch (written.kind) {
    case Kind::Negative:
        // A minus sign in front moves into the numerator: −(a/b) gives top −a and bottom b.
        if (!writtenFraction(written.parts.front(), top, bottom))
            return false;
        top = -top;
        return true;
    case Kind::Quotient:
        top = written.parts[0].value;
        bottom = written.parts[1].value;
        // Both parts must be polynomials in x; a root or a function of x there makes the term
        // unusable as written.
        return GiNaC::is_polynomial(top, x) && GiNaC::is_polynomial(bottom, x);
    case Kind::Product:
        top = 1;
        bottom = 1;
        for (const Written &factor : written.parts) {
            ex factorTop;
            ex factorBottom = 1;
            // Factors that are fractions bring their denominators along; a polynomial factor adds
            // only to the numerator. Example: 6/x · x gives top 6x and bottom x, with nothing
            // cancelled.
            if (factor.kind == Kind::Quotient || factor.kind == Kind::Negative) {
                if (!writtenFraction(factor, factorTop, factorBottom))
                    return false;
            } else if (GiNaC::is_polynomial(factor.value, x)) {
                factorTop = factor.value;
            } else {
                return false;
            }
            top *= factorTop;
            bottom *= factorBottom;
        }
        return true;
    default:
        return false;
    }
}

// The numerator and denominator of a term. A fraction that cancels, x/x,
// (x² − 1)/(x + 1) or 6/x · x, keeps its own denominator: the domain was
// written for it, and both sides are multiplied by it as the pupil sees it.
std::pair<ex, ex> asWritten(const Piece &piece)
{
    // The cancelled form first. It is kept unless the written denominator has a higher degree in
    // x.
    const ex pair = piece.value.normal().numer_denom();
    std::pair<ex, ex> normal { pair.op(0).expand(), pair.op(1).expand() };
    ex top;
    ex bottom;
    if (!piece.written || !writtenFraction(*piece.written, top, bottom))
        return normal;
    bottom = bottom.expand();
    // A written bottom no higher in degree than the cancelled one adds no excluded factor, so the
    // cancelled form is used. Example: x/x cancels to 1/1, but its written bottom x has degree 1,
    // so (x, x) is returned.
    if (bottom.degree(x) <= normal.second.degree(x))
        return normal;
    // A term subtracted in its side gets the minus sign in its numerator here; the cancelled form
    // takes its sign from the value itself.
    return { (piece.subtracted ? -top : top).expand(), bottom };
}

} // namespace

Roots solveRationalEquation(const Written &left, const Written &right,
    const std::vector<Excluded> &domain, Steps &steps, std::vector<Surd> *struck)
{
    // The excluded values are found before any step is taken, because the struck roots are
    // compared against them at the end.
    const Roots excluded = excludedValues(domain);
    Step &said = steps.add(Move::Domain);
    for (const Excluded &denominator : domain)
        said.parts.push_back(Expression::written(denominator.text));
    said.roots = excluded.values;

    Roots roots;
    const Written *fraction = right.isZeroNumber() ? writtenFraction(left)
        : left.isZeroNumber()                      ? writtenFraction(right)
                                                   : nullptr;
    // Only a numerator that is a polynomial in x can be solved on its own; otherwise the general
    // clearing is used.
    if (fraction && GiNaC::is_polynomial(fraction->parts[0].value, x)) {
        const Written &numerator = fraction->parts[0];
        steps.add(Move::FractionIsZero).parts = { Expression::written(writtenText(numerator)) };
        roots = solveEquation(numerator, zeroSide(), steps);
    } else {
        // Both sides times the common denominator of their terms.
        std::vector<std::pair<ex, ex>> terms; // numerator and denominator of each term
        ex common = 1;
        const Side leftSide = sideOf(left);
        const Side rightSide = sideOf(right);
        // The left side's terms come first, then the right side's, and multiplied reads them back
        // in that same order.
        for (const Side *side : { &leftSide, &rightSide }) {
            for (const Piece &piece : *side) {
                const auto [numerator, denominator] = asWritten(piece);
                // The denominator must be expandable before it is used in lcm.
                requireExpandable(denominator);
                // Example: terms over x and x² − x make common the lcm x² − x, so the first term
                // is multiplied by x − 1.
                common = GiNaC::lcm(common, denominator);
                terms.emplace_back(numerator, denominator);
            }
        }
        numeric commonContent;
        const std::vector<Factor> commonFactors = factorList(common, commonContent);
        // The index is shared by both calls, so the left side must be multiplied before the right,
        // as the terms were gathered. Reversing the calls would pair pieces with the wrong
        // denominators.
        const auto multiplied = [&](const Side &side, std::size_t &index) {
            Side result;
            for (std::size_t i = 0; i < side.size(); ++i) {
                const auto &[numerator, denominator] = terms[index++];
                // common is a multiple of every denominator, so this quotient divides exactly and
                // gives the factor that the term is multiplied by.
                const ex rest = GiNaC::quo(common, denominator, x);
                numeric restContent;
                std::vector<Factor> factors = factorList(rest, restContent);
                numeric coefficient = restContent;
                // A number numerator goes into the coefficient; any other numerator is written as
                // the first factor in brackets.
                if (GiNaC::is_a<numeric>(numerator)) {
                    coefficient *= GiNaC::ex_to<numeric>(numerator);
                } else {
                    factors.insert(factors.begin(), { numerator, 1 });
                }
                QString text = productText(coefficient, factors);
                // The leading minus becomes the piece's own sign flag instead of staying in its
                // text.
                const bool negative = text.startsWith(QChar(0x2212));
                if (negative)
                    text.remove(0, 1);
                result.push_back({ text, (numerator * rest).expand(), negative, nullptr });
            }
            return result;
        };
        std::size_t index = 0;
        const Side newLeft = multiplied(leftSide, index);
        const Side newRight = multiplied(rightSide, index);
        Step &cleared = steps.add(Move::MultiplyByCommonDenominator);
        cleared.parts
            = { commonContent == 1 && commonFactors.size() == 1 && commonFactors.front().power == 1
                      ? Expression::polynomial(commonFactors.front().polynomial)
                      : Expression::product(commonContent, commonFactors) };
        cleared.sides
            = { Expression::written(sideText(newLeft)), Expression::written(sideText(newRight)) };
        roots = solveEquation(newLeft, newRight, steps);
    }

    Roots kept;
    // When every x solves the equation, that is passed on unchanged; only the single roots are
    // checked against the domain.
    kept.everyX = roots.everyX;
    for (const Surd &root : roots.values) {
        // Roots are compared exactly, so a root equal to an excluded value in another form is
        // still struck.
        const bool outside = std::any_of(excluded.values.begin(), excluded.values.end(),
            [&root](const Surd &value) { return compare(value, root) == 0; });
        if (outside) {
            steps.add(Move::StruckByDomain).roots = { root };
            if (struck)
                struck->push_back(root);
        } else
            kept.add(root);
    }
    return kept;
}

} // namespace exact
