#include "maths/domain_p.h"

#include "maths/factoring_p.h"
#include "maths/polynomial_p.h"

namespace exact {

namespace {

// More denominators with x than this are no school task; a sum of
// thousands of fractions took seconds to bring to its common denominator.
constexpr std::size_t mostDenominators = 100;

} // namespace

void requireCommonDenominator(const std::vector<Excluded> &domain)
{
    if (domain.size() > mostDenominators)
        throw refusalFor(Unsolved::TooManyFractions);
    // The common multiple grows one denominator at a time and is given up
    // as soon as it is too high: each step stays small.
    const GiNaC::symbol &x = unknown();
    ex common = 1;
    for (const Excluded &denominator : domain) {
        if (!GiNaC::is_polynomial(denominator.value, x))
            continue;
        requireExpandable(denominator.value);
        common = GiNaC::lcm(common, denominator.value.expand());
        if (common.degree(x) > highestFactoredDegree)
            throw refusalFor(Unsolved::CommonDenominatorTooHigh);
    }
}

Roots excludedValues(const std::vector<Excluded> &domain)
{
    Roots excluded;
    for (const Excluded &denominator : domain) {
        // A denominator with fractions of its own, 1 + 1/x, is zero where
        // its numerator is: those fractions' denominators are in the
        // domain themselves.
        const ex value = GiNaC::is_polynomial(denominator.value, unknown())
            ? denominator.value
            : denominator.value.normal().numer();
        for (const Zero &zero : zerosOf(value))
            excluded.add(zero.root);
    }
    return excluded;
}

const Excluded *zeroDenominator(const std::vector<Excluded> &domain, const Surd &x)
{
    for (const Excluded &denominator : domain) {
        const std::optional<Surd> value = valueAt(denominator.value, { x, Surd::rational(0) });
        if (value && value->p.is_zero() && value->q.is_zero())
            return &denominator;
    }
    return nullptr;
}

} // namespace exact
