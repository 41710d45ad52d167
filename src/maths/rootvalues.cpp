#include "maths/rootofx_p.h"

#include <algorithm>

namespace exact {

REGISTER_FUNCTION(rootOfX, dummy())

namespace {

// Powers of a root's value above this are not worked out: no school task
// raises a root to them, and the numbers grow with each factor.
constexpr long long largestRootPower = 64;
// Nor is a value of more digits than this, all its numbers together.
constexpr long long longestRootValue = 100000;

// √value of a rational value ≥ 0 when it is rational itself.
std::optional<numeric> rationalRoot(const numeric &value)
{
    if (value.is_negative())
        return std::nullopt;
    const numeric top = GiNaC::isqrt(value.numer());
    const numeric bottom = GiNaC::isqrt(value.denom());
    if (top * top != value.numer() || bottom * bottom != value.denom())
        return std::nullopt;
    return top / bottom;
}

std::optional<RootSum> rootSumOf(const Surd &value)
{
    RootSum sum = RootSum::rational(value.p);
    if (value.q.is_zero())
        return sum;
    const std::optional<RootSum> root = RootSum::rootOf(value.m);
    if (!root)
        return std::nullopt;
    return sum + RootSum::rational(value.q) * *root;
}

} // namespace

bool isRootOfX(const ex &value)
{
    return GiNaC::is_a<GiNaC::function>(value)
        && GiNaC::ex_to<GiNaC::function>(value).get_serial() == rootOfX_SERIAL::serial;
}

std::optional<Surd> plainSquareRootOf(const Surd &value)
{
    if (value.isRadical())
        return std::nullopt;
    if (value.isRational()) {
        if (value.p.is_negative())
            return std::nullopt;
        if (value.p.is_zero())
            return Surd::rational(0);
        numeric k;
        numeric m;
        if (!takeOutSquares(value.p.numer() * value.p.denom(), k, m))
            return std::nullopt;
        return m == 1 ? Surd::rational(k / value.p.denom()) : Surd { 0, k / value.p.denom(), m };
    }
    if (signOf(value.p, value.q, value.m) < 0)
        return std::nullopt;
    // (a + b√m)² = a² + b²m + 2ab√m: a² and b²m are the roots of
    // t² − p·t + q²m/4, so p² − q²m has to be a square.
    const std::optional<numeric> r = rationalRoot(value.p * value.p - value.q * value.q * value.m);
    if (!r)
        return std::nullopt;
    for (const numeric &square : { (value.p + *r) / 2, (value.p - *r) / 2 }) {
        const std::optional<numeric> a = rationalRoot(square);
        if (!a || a->is_zero())
            continue;
        Surd root { *a, value.q / (2 * *a), value.m };
        if (signOf(root.p, root.q, root.m) < 0)
            root = negatedSurd(root);
        const std::optional<Surd> squared = product(root, root);
        if (squared && compare(*squared, value) == 0)
            return root;
    }
    return std::nullopt;
}

std::optional<RootSum> valueWithRootsAt(const ex &value, const Surd &x)
{
    if (GiNaC::is_a<numeric>(value)) {
        const numeric number = GiNaC::ex_to<numeric>(value);
        if (!number.is_rational())
            return std::nullopt;
        return RootSum::rational(number);
    }
    if (GiNaC::is_a<GiNaC::symbol>(value)) {
        if (value.is_equal(unknown()))
            return rootSumOf(x);
        return std::nullopt;
    }
    if (GiNaC::is_a<GiNaC::add>(value) || GiNaC::is_a<GiNaC::mul>(value)) {
        const bool adding = GiNaC::is_a<GiNaC::add>(value);
        RootSum result = RootSum::rational(adding ? 0 : 1);
        for (std::size_t i = 0; i < value.nops(); ++i) {
            const std::optional<RootSum> part = valueWithRootsAt(value.op(i), x);
            if (!part)
                return std::nullopt;
            result = adding ? result + *part : result * *part;
        }
        return result;
    }
    if (GiNaC::is_a<GiNaC::power>(value)) {
        const ex exponent = value.op(1);
        if (!GiNaC::is_a<numeric>(exponent) || !GiNaC::ex_to<numeric>(exponent).is_integer())
            return std::nullopt;
        const numeric n = GiNaC::ex_to<numeric>(exponent);
        if (GiNaC::abs(n) > largestRootPower)
            return std::nullopt;
        std::optional<RootSum> base = valueWithRootsAt(value.op(0), x);
        if (!base)
            return std::nullopt;
        if (n.is_negative()) {
            base = base->reciprocal();
            if (!base)
                return std::nullopt;
        }
        RootSum result = RootSum::rational(1);
        for (long long i = GiNaC::abs(n).to_long(); i > 0; --i) {
            result = result * *base;
            if (result.digits() > longestRootValue)
                return std::nullopt;
        }
        return result;
    }
    if (isRootOfX(value)) {
        const std::optional<RootSum> inner = valueWithRootsAt(value.op(0), x);
        if (!inner)
            return std::nullopt;
        if (inner->isRational()) {
            if (inner->rationalValue().is_negative())
                return std::nullopt;
            return RootSum::rootOf(inner->rationalValue());
        }
        const std::optional<Surd> one = inner->surd();
        if (!one)
            return std::nullopt;
        const std::optional<Surd> root = plainSquareRootOf(*one);
        if (!root)
            return std::nullopt;
        return rootSumOf(*root);
    }
    return std::nullopt;
}

namespace {

// a·√u + b·√v + c = 0 for numbers of one field p + q√m, u and v not
// negative, where the roots themselves are not such numbers: with c ≠ 0,
// squaring twice puts both roots into the field, so the sum is not zero;
// with c = 0 it is zero when a²u = b²v and the two terms have opposite
// signs.
bool vanishesUnrooted(const std::vector<Surd> &coefficients, const std::vector<Surd> &radicands,
    const Surd &rest, bool &known)
{
    known = false;
    const auto zero = [](const Surd &value) { return value.p.is_zero() && value.q.is_zero(); };
    const auto sign = [](const Surd &value) { return signOf(value.p, value.q, value.m); };
    if (coefficients.size() == 1) {
        const Surd &a = coefficients[0];
        const Surd &u = radicands[0];
        if (zero(rest)) {
            known = true;
            return zero(a) || zero(u);
        }
        // √u = −c/a: not negative, and its square u.
        const std::optional<Surd> root = quotient(negatedSurd(rest), a);
        const std::optional<Surd> square = root ? product(*root, *root) : std::nullopt;
        if (!square)
            return false;
        known = true;
        return sign(*root) >= 0 && compare(*square, u) == 0;
    }
    if (!zero(rest)) {
        known = true;
        return false;
    }
    const std::optional<Surd> left = product(coefficients[0], coefficients[0]);
    const std::optional<Surd> right = product(coefficients[1], coefficients[1]);
    const std::optional<Surd> au = left ? product(*left, radicands[0]) : std::nullopt;
    const std::optional<Surd> bv = right ? product(*right, radicands[1]) : std::nullopt;
    if (!au || !bv)
        return false;
    known = true;
    return compare(*au, *bv) == 0
        && (zero(radicands[0]) || zero(radicands[1])
            || sign(coefficients[0]) * sign(coefficients[1]) < 0);
}

void rootsIn(const ex &value, GiNaC::exvector &roots)
{
    if (isRootOfX(value)) {
        if (std::none_of(roots.begin(), roots.end(),
                [&value](const ex &seen) { return seen.is_equal(value); }))
            roots.push_back(value);
        return;
    }
    for (std::size_t i = 0; i < value.nops(); ++i)
        rootsIn(value.op(i), roots);
}

} // namespace

namespace {

// A value a₁·√u₁ + a₂·√u₂ + c at a point: the numbers a, u and c there.
struct Unrooted {
    std::vector<Surd> coefficients;
    std::vector<Surd> radicands;
    Surd rest;
};

// The value at x taken apart by its roots of x, at most two of them, each
// to the first power; none where it is no such value.
std::optional<Unrooted> unrootedAt(const ex &value, const Surd &x)
{
    GiNaC::exvector roots;
    rootsIn(value, roots);
    if (roots.empty() || roots.size() > 2)
        return std::nullopt;
    GiNaC::exmap named;
    GiNaC::exmap none;
    std::vector<GiNaC::symbol> symbols(roots.size());
    GiNaC::lst letters = { unknown() };
    for (std::size_t i = 0; i < roots.size(); ++i) {
        named[roots[i]] = symbols[i];
        none[symbols[i]] = 0;
        letters.append(symbols[i]);
    }
    const ex replaced = value.subs(named);
    if (replaced.degree(unknown()) > largestRootPower)
        return std::nullopt;
    const ex expanded = replaced.expand();
    if (!expanded.is_polynomial(letters))
        return std::nullopt;
    const Arguments at { x, Surd::rational(0) };
    Unrooted unrooted;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const ex coefficient = expanded.coeff(symbols[i], 1);
        if (expanded.degree(symbols[i]) > 1 || !coefficient.subs(none).is_equal(coefficient))
            return std::nullopt;
        const std::optional<Surd> a = valueAt(coefficient, at);
        const std::optional<Surd> u = valueAt(roots[i].op(0), at);
        if (!a || !u || signOf(u->p, u->q, u->m) < 0)
            return std::nullopt;
        unrooted.coefficients.push_back(*a);
        unrooted.radicands.push_back(*u);
    }
    const std::optional<Surd> rest = valueAt(expanded.subs(none), at);
    if (!rest)
        return std::nullopt;
    unrooted.rest = *rest;
    return unrooted;
}

int signOfSurd(const Surd &value)
{
    return signOf(value.p, value.q, value.m);
}

} // namespace

std::optional<bool> vanishesWithRootsAt(const ex &value, const Surd &x)
{
    if (const std::optional<Surd> within = valueAt(value, { x, Surd::rational(0) }))
        return within->p.is_zero() && within->q.is_zero();
    if (const std::optional<RootSum> at = valueWithRootsAt(value, x))
        return at->isZero();
    // A root whose value is no sum of roots of numbers: one or two of them,
    // each to the first power, tell by their squares.
    const std::optional<Unrooted> unrooted = unrootedAt(value, x);
    if (!unrooted)
        return std::nullopt;
    bool known = false;
    const bool vanishes
        = vanishesUnrooted(unrooted->coefficients, unrooted->radicands, unrooted->rest, known);
    if (!known)
        return std::nullopt;
    return vanishes;
}

std::optional<int> signWithRootsAt(const ex &value, const Surd &x)
{
    // Within the numbers p + q√m of x first: no root of m is taken anew.
    if (const std::optional<Surd> within = valueAt(value, { x, Surd::rational(0) }))
        return signOf(within->p, within->q, within->m);
    if (const std::optional<RootSum> at = valueWithRootsAt(value, x)) {
        if (const std::optional<int> sign = at->sign())
            return sign;
    }
    // a·√u + c with one root: by the signs of a and c, and where they
    // differ, by a²u against c².
    const std::optional<Unrooted> unrooted = unrootedAt(value, x);
    if (!unrooted || unrooted->coefficients.size() != 1)
        return std::nullopt;
    const Surd &a = unrooted->coefficients[0];
    const Surd &u = unrooted->radicands[0];
    const Surd &c = unrooted->rest;
    const int rootSign = signOfSurd(u) == 0 ? 0 : signOfSurd(a);
    const int restSign = signOfSurd(c);
    if (rootSign == 0 || restSign == 0 || rootSign == restSign)
        return rootSign != 0 ? rootSign : restSign;
    const std::optional<Surd> a2 = product(a, a);
    const std::optional<Surd> a2u = a2 ? product(*a2, u) : std::nullopt;
    const std::optional<Surd> c2 = product(c, c);
    if (!a2u || !c2)
        return std::nullopt;
    const int order = compare(*a2u, *c2);
    return order > 0 ? rootSign : order < 0 ? restSign : 0;
}

} // namespace exact
