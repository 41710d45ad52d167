#include "maths/domain_p.h"

#include "maths/factoring_p.h"

namespace exact {

Roots excludedValues(const std::vector<Excluded> &domain)
{
    Roots excluded;
    for (const Excluded &denominator : domain) {
        for (const Zero &zero : zerosOf(denominator.value))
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
