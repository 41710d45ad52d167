// Roots that are no square roots of rationals: ∛5, ⁴√12, √(5 − √22). Each
// is kept exact as p + q·R; a question about such a number that the
// square-root arithmetic cannot answer is answered by its polynomial (is
// a value zero) or by its decimal places, read far enough to be sure.

#include "maths/higherroots_p.h"

#include "maths/factoring_p.h"
#include "maths/polynomial_p.h"

#include <cln/real.h>

#include <algorithm>
#include <stdexcept>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();

// The trial division that takes powers out of a radicand stops here.
constexpr long largestDivisor = 20000;

// Digits beyond a number's own that its decimal places are read to, and
// the nearness below which they are not trusted to tell.
constexpr long guardDigits = 40;
constexpr long trustedDigits = 20;
// How many times the digits are doubled before a question is given up.
constexpr int refinements = 4;

class DigitsGuard
{
public:
    explicit DigitsGuard(long digits)
        : m_saved(GiNaC::Digits)
    {
        GiNaC::Digits = digits;
    }
    ~DigitsGuard() { GiNaC::Digits = m_saved; }
    DigitsGuard(const DigitsGuard &) = delete;
    DigitsGuard &operator=(const DigitsGuard &) = delete;

private:
    long m_saved;
};

long lengthOf(const numeric &n)
{
    return n.numer().int_length() + n.denom().int_length();
}

long digitsIn(const Surd &value)
{
    long digits = lengthOf(value.p) + lengthOf(value.q) + lengthOf(value.m);
    if (value.root)
        digits += digitsIn(value.root->radicand);
    return digits;
}

// The whole k-th root of a whole n ≥ 0, rounded down, by Newton's rule.
numeric wholeRoot(const numeric &n, int k)
{
    if (n < 2)
        return n;
    numeric r = numeric(2).power((n.int_length() * 4) / k + 2); // above the root
    for (;;) {
        const numeric next = GiNaC::iquo((k - 1) * r + GiNaC::iquo(n, r.power(k - 1)), k);
        if (next >= r)
            return r;
        r = next;
    }
}

std::optional<numeric> exactRoot(const numeric &n, int k)
{
    const numeric r = wholeRoot(n, k);
    if (r.power(k) == n)
        return r;
    return std::nullopt;
}

// n = kⁿ·r with r free of n-th powers.
void takeOutPowers(const numeric &n, int index, numeric &k, numeric &r)
{
    k = 1;
    r = n;
    for (long p = 2; p < largestDivisor; ++p) {
        const numeric power = numeric(p).power(index);
        if (power > r)
            return;
        while (GiNaC::irem(r, power).is_zero()) {
            r = r / power;
            k *= p;
        }
    }
    // A prime above the divisors tried, to the n-th power, would be above
    // this: a radicand so large is no school number.
    if (r >= numeric(largestDivisor).power(index))
        throw refusalFor(Unsolved::RadicandTooLarge);
}

// The value as a decimal with the digits it needs.
numeric decimalOf(const Surd &value, long digits)
{
    DigitsGuard guard(digits);
    const ex approximate = value.value().evalf();
    if (!GiNaC::is_a<numeric>(approximate) || !GiNaC::ex_to<numeric>(approximate).is_real())
        throw std::domain_error("no decimal value");
    return GiNaC::ex_to<numeric>(approximate);
}

numeric floorOfDecimal(const numeric &value)
{
    return numeric(cln::floor1(cln::the<cln::cl_R>(value.to_cl_N())));
}

// The factor of a polynomial that a root is a root of, by the root's
// decimal places.
ex factorAt(const ex &polynomial, const Surd &root)
{
    numeric content;
    const std::vector<Factor> factors = factorList(polynomial, content);
    const long digits = 2 * guardDigits + digitsIn(root) * polynomial.degree(x);
    const numeric at = decimalOf(root, digits);
    std::optional<ex> found;
    DigitsGuard guard(digits);
    for (const Factor &factor : factors) {
        const ex value = factor.polynomial.subs(x == at).evalf();
        if (!GiNaC::is_a<numeric>(value))
            throw std::domain_error("no decimal value");
        const numeric size = GiNaC::abs(GiNaC::ex_to<numeric>(value));
        if (size < numeric(1) / numeric(10).power(trustedDigits)) {
            if (found)
                throw refusalFor(Unsolved::RootsNotWritten);
            found = factor.polynomial;
        }
    }
    if (!found)
        throw refusalFor(Unsolved::RootsNotWritten);
    return *found;
}

ex wholePolynomial(const ex &polynomial)
{
    std::vector<numeric> coefficients = coefficientsOf(polynomial.expand());
    numeric denominators = 1;
    for (const numeric &c : coefficients)
        denominators = GiNaC::lcm(denominators, c.denom());
    for (numeric &c : coefficients)
        c *= denominators;
    return polynomialOf(coefficients);
}

Surd withRadical(const numeric &q, int index, const Surd &radicand, const ex &minimal)
{
    Surd value = Surd::rational(0);
    value.q = q;
    value.root = std::make_shared<const Radical>(Radical { index, radicand, minimal });
    return value;
}

bool sameSurd(const Surd &a, const Surd &b)
{
    if (a.p != b.p || a.q != b.q)
        return false;
    if (a.isRational())
        return true;
    if (a.isRadical() != b.isRadical())
        return false;
    if (!a.isRadical())
        return a.m == b.m;
    return a.root->index == b.root->index && sameSurd(a.root->radicand, b.root->radicand);
}

} // namespace

bool sameRoot(const Radical &a, const Radical &b)
{
    return a.index == b.index && sameSurd(a.radicand, b.radicand);
}

Surd nthRoot(const numeric &value, int n)
{
    if (value.is_zero())
        return Surd::rational(0);
    if (n % 2 == 0 && value.is_negative())
        throw std::domain_error("even root of a negative number");
    const numeric a = GiNaC::abs(value);
    // ⁿ√(N/D) = ⁿ√(N·Dⁿ⁻¹)/D.
    numeric k;
    numeric r;
    takeOutPowers(a.numer() * a.denom().power(n - 1), n, k, r);
    int index = n;
    for (int prime = 2; prime <= index; ++prime) {
        while (index % prime == 0) {
            const std::optional<numeric> lower = exactRoot(r, prime);
            if (!lower)
                break;
            r = *lower;
            index /= prime;
        }
    }
    const numeric front = (value.is_negative() ? -k : k) / a.denom();
    if (r == 1 || index == 1)
        return Surd::rational(front * r);
    if (index == 2)
        return squareRoot(r).scaled(front);
    return withRadical(front, index, Surd::rational(r), GiNaC::pow(x, index) - r);
}

Surd squareRootOf(const Surd &value)
{
    if (value.isRational())
        return squareRoot(value.p);
    if (value.isRadical())
        throw refusalFor(Unsolved::RootsOfRoots);
    const numeric &p = value.p;
    const numeric &q = value.q;
    const numeric &m = value.m;
    // √(p + q√m) = √u ± √v with u + v = p, 4uv = q²m, where p² − q²m is a
    // square c²: u, v = (p ± c)/2.
    const numeric c2 = p * p - q * q * m;
    if (!c2.is_negative()) {
        const std::optional<numeric> top = exactRoot(c2.numer(), 2);
        const std::optional<numeric> bottom = exactRoot(c2.denom(), 2);
        if (top && bottom) {
            const numeric c = *top / *bottom;
            const numeric u = (p + c) / 2;
            const numeric v = (p - c) / 2;
            const Surd first = squareRoot(u);
            const Surd second = v.is_zero() ? Surd::rational(0) : squareRoot(v);
            if (std::optional<Surd> whole
                = sum(first, q.is_positive() ? second : negatedSurd(second)))
                return *whole;
        }
    }
    // √(p + q√m) = (g/d)·√(P + Q√m) with P, Q whole and no square common
    // to them.
    const numeric d = GiNaC::lcm(p.denom(), q.denom());
    numeric P = p * d * d;
    numeric Q = q * d * d;
    numeric g;
    numeric rest;
    takeOutSquares(GiNaC::gcd(P, Q), g, rest);
    P /= g * g;
    Q /= g * g;
    const Surd radicand { P, Q, m };
    const ex quartic = (GiNaC::pow(GiNaC::pow(x, 2) - P, 2) - Q * Q * m).expand();
    const Surd unit = withRadical(1, 2, radicand, quartic);
    const ex minimal = factorAt(quartic, unit);
    return withRadical(g / d, 2, radicand, minimal);
}

ex minimalPolynomial(const Surd &value)
{
    if (value.isRational())
        return value.p.denom() * x - value.p.numer();
    ex ofRoot;
    int degree = 2;
    if (value.isRadical()) {
        ofRoot = value.root->minimal;
        degree = ofRoot.degree(x);
    } else {
        ofRoot = GiNaC::pow(x, 2) - value.m;
    }
    // p + q·R is a root of q^d·M((x − p)/q).
    return wholePolynomial(GiNaC::pow(value.q, degree) * ofRoot.subs(x == (x - value.p) / value.q));
}

int signOf(const Surd &value)
{
    if (!value.isRadical())
        return signOf(value.p, value.q, value.m);
    return compareRadicals(value, Surd::rational(0));
}

int compareRadicals(const Surd &left, const Surd &right)
{
    if (sameSurd(left, right))
        return 0;
    // Two different exact forms of these roots are two different numbers:
    // their decimal places are read further until they tell them apart,
    // and are not guessed from where they never do.
    // The digits the numbers have bound those of their whole parts; the
    // error stays below the last of the extra ones.
    const long own = digitsIn(left) + digitsIn(right);
    for (long extra = guardDigits; extra < guardDigits << refinements; extra *= 2) {
        const numeric difference = decimalOf(left, own + extra) - decimalOf(right, own + extra);
        if (GiNaC::abs(difference) >= numeric(1) / numeric(10).power(extra / 2))
            return difference.csgn();
    }
    throw std::domain_error("roots too near to be ordered");
}

numeric floorOfRadical(const Surd &value)
{
    // Such a root is no whole number: read far enough, its decimal places
    // show which two whole numbers it lies between.
    const long own = digitsIn(value);
    for (long extra = guardDigits; extra < guardDigits << refinements; extra *= 2) {
        const numeric decimal = decimalOf(value, own + extra);
        const numeric floor = floorOfDecimal(decimal);
        const numeric unit = numeric(1) / numeric(10).power(extra / 2);
        if (decimal - floor >= unit && floor + 1 - decimal >= unit)
            return floor;
    }
    throw std::domain_error("a root too near a whole number");
}

double drawingValueOfRadical(const Surd &value)
{
    return decimalOf(value, guardDigits).to_double();
}

bool vanishesAt(const ex &polynomial, const Surd &value)
{
    return GiNaC::rem(polynomial.expand(), minimalPolynomial(value), x).is_zero();
}

} // namespace exact
