// A power equal to a number, by the root of that power: x⁵ = 32 gives
// x = ⁵√32 = 2, x⁴ = 16 gives x = ±⁴√16, x³ = 5 gives x = ∛5.

#include "maths/solver_p.h"

namespace exact {

namespace {

// The unknown that solvePowerOfBracket checks the bracket against: the bracket must be a
// polynomial in this symbol, and its expanded form must have degree one.
const GiNaC::symbol &x = unknown();

// The values of the base: none, one, or two opposite ones, the smaller
// first.
std::vector<Surd> rootsOfPower(const numeric &value, int n)
{
    // Zero gives the single root 0 for any n, not two equal opposite roots.
    if (value.is_zero())
        return { Surd::rational(0) };
    // For even n a negative value has no real root, so x⁴ = −16 gives none; a positive value gives
    // −r and then r, so x⁴ = 16 gives −2, 2.
    if (n % 2 == 0) {
        if (value.is_negative())
            return {};
        const Surd root = nthRoot(value, n);
        return { negatedSurd(root), root };
    }
    // For odd n, nthRoot gives the single root.
    return { nthRoot(value, n) };
}

} // namespace

Roots solveByPowerRoot(const std::vector<numeric> &coefficients, Steps &steps, const QString &name)
{
    // The coefficients run from the constant term up to the leading one, and only the first and
    // the last are read. For {−32, 0, 0, 0, 0, 1}, n = 5, a = 1, c = −32 and value = 32.
    const int n = int(coefficients.size()) - 1;
    const numeric &a = coefficients.back();
    const numeric &c = coefficients.front();
    const numeric value = -c / a;
    Step &step = steps.add(Move::PowerRoot);
    step.letter = name;
    step.parts = { Expression::written(name) };
    step.numbers = { n, a, c, value };
    step.roots = rootsOfPower(value, n);
    Roots roots;
    for (const Surd &root : step.roots)
        roots.add(root);
    return roots;
}

std::optional<Roots> solvePowerOfBracket(const Written &left, const Written &right, Steps &steps)
{
    // Only "(linear)ⁿ = number" with a whole n ≥ 3 is handled here; any other shape returns
    // nullopt.
    if (left.kind != Written::Kind::Power || !left.hasUnknown || right.hasUnknown
        || !GiNaC::is_a<numeric>(right.value))
        return std::nullopt;
    const Written &base = left.parts[0];
    const ex exponent = left.parts[1].value;
    if (!GiNaC::is_a<numeric>(exponent) || !GiNaC::ex_to<numeric>(exponent).is_integer())
        return std::nullopt;
    const numeric n = GiNaC::ex_to<numeric>(exponent);
    if (n < 3 || !GiNaC::is_polynomial(base.value, x))
        return std::nullopt;
    const ex inner = base.value.expand();
    if (inner.degree(x) != 1)
        return std::nullopt;
    const numeric k = GiNaC::ex_to<numeric>(right.value);
    const numeric a = GiNaC::ex_to<numeric>(inner.coeff(x, 1));
    const numeric b = GiNaC::ex_to<numeric>(inner.coeff(x, 0));
    const bool plain = a == 1 && b.is_zero();
    Step &step = steps.add(Move::PowerRoot);
    step.parts
        = { plain ? Expression::written(QStringLiteral("x")) : Expression::polynomial(inner) };
    // The numbers are recorded as for 1·tⁿ − k = 0, in the same layout as solveByPowerRoot: n, a,
    // c and value.
    step.numbers = { n, 1, -k, k };
    step.roots = rootsOfPower(k, n.to_int());
    Roots roots;
    // Each root t of the bracket t = ax + b is turned back into x by shifting it by −b and scaling
    // it by 1/a. For (2x + 1)³ = 27, t = 3 and x = (3 − 1)/2 = 1.
    for (const Surd &value : step.roots)
        roots.add(value.shifted(-b).scaled(1 / a));
    // The extra Roots step appears only when the bracket is not plain x, because only then do the
    // values of x differ from those of the bracket.
    if (!plain && !roots.values.empty())
        steps.add(Move::Roots).roots = roots.values;
    return roots;
}

} // namespace exact
