/*
 * Exact arithmetic on numbers p + q√m and on values that hold a higher or nested root: building
 * them by taking square factors out of radicands, solving quadratics, comparing, flooring,
 * approximating for drawing and evaluating expressions at a point. The square-root forms are
 * handled here, and values holding a Radical are passed to compareRadicals, floorOfRadical and
 * drawingValueOfRadical. sum, product, quotient and power give none when the operands carry
 * different roots, and valueAt passes that none up through a whole expression. Roots keeps values
 * sorted by compare and drops any value that compares equal to one already held.
 */
#include "maths/surd_p.h"

#include "maths/higherroots_p.h"
#include "maths/rootofx_p.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace exact {

namespace {

// Textbook tasks stay far below this power; a larger one is not worked out.
constexpr long long largestPower = 1000;

// isqrt gives the floor of the root, so squaring it back gives n only for a perfect square: 12
// gives 3, and 9 is not 12.
bool isSquare(const numeric &n)
{
    if (n.is_negative())
        return false;
    const numeric root = GiNaC::isqrt(n);
    return root * root == n;
}

// The m of a sum or product of two numbers, none where they differ or
// where one holds a root other than a square root.
std::optional<numeric> commonRoot(const Surd &a, const Surd &b)
{
    if (a.isRadical() || b.isRadical())
        return std::nullopt;
    if (a.isRational())
        return b.m;
    if (b.isRational() || a.m == b.m)
        return a.m;
    return std::nullopt;
}

Surd made(const numeric &p, const numeric &q, const numeric &m)
{
    // A zero q collapses to Surd::rational, so a result with no root part gets m = 1.
    return q.is_zero() ? Surd::rational(p) : Surd { p, q, m };
}

} // namespace

// Floor of n / d for whole numbers, d > 0.
numeric floorDivision(const numeric &n, const numeric &d)
{
    numeric remainder;
    numeric quotient = GiNaC::iquo(n, d, remainder);
    // iquo truncates toward zero, so a negative n with a remainder needs one less: −7 / 2 gives −3
    // with remainder −1, and the floor is −4.
    if (!remainder.is_zero() && n.is_negative())
        quotient -= 1;
    return quotient;
}

ex Surd::value() const
{
    if (!isRadical())
        return p + q * GiNaC::sqrt(ex(m));
    const ex radicand = root->radicand.value();
    return p
        + q
        * (root->index == 2 ? GiNaC::sqrt(radicand)
                            : GiNaC::pow(radicand, numeric(1, root->index)));
}

Surd Surd::scaled(const numeric &by) const
{
    Surd result = *this;
    result.p *= by;
    result.q *= by;
    // Scaling by zero leaves a rational, so m and the shared root are reset for isRational and
    // isRadical to agree.
    if (result.q.is_zero()) {
        result.m = 1;
        result.root.reset();
    }
    return result;
}

Surd Surd::shifted(const numeric &by) const
{
    Surd result = *this;
    result.p += by;
    return result;
}

int signOf(const numeric &a, const numeric &b, const numeric &m)
{
    const int sa = a.csgn();
    const int sb = b.csgn();
    // With no root part, or a zero m, the sign is that of a alone.
    if (sb == 0 || m.is_zero())
        return sa;
    // A square m makes the value rational, so it is evaluated directly.
    if (isSquare(m))
        return (a + b * GiNaC::isqrt(m)).csgn();
    if (sa == 0 || sa == sb)
        return sb;
    // For opposite signs the larger magnitude wins, and a² against b²m decides it: a = 3, b = −1,
    // m = 8 gives 9 − 8 > 0, so the sign is that of a. A zero difference needs m to be a square,
    // which the step above has already handled.
    const numeric difference = a * a - b * b * m;
    return difference.is_positive() ? sa : sb;
}

int compare(const Surd &left, const Surd &right)
{
    if (left.isRadical() || right.isRadical())
        return compareRadicals(left, right);
    // With one m on both sides the difference is (p₁ − p₂) + (q₁ − q₂)√m; a rational side borrows
    // the other side's m.
    if (left.isRational() || right.isRational() || left.m == right.m) {
        const numeric m = left.isRational() ? right.m : left.m;
        return signOf(left.p - right.p, left.q - right.q, m);
    }
    // A + B√m₁ + C√m₂: the sign of the two roots' sum S, then of A + S by
    // comparing A² with S² = B²m₁ + C²m₂ + 2BC√(m₁m₂).
    const numeric A = left.p - right.p;
    const numeric B = left.q;
    const numeric C = -right.q;
    const numeric bSquare = B * B * left.m;
    const numeric cSquare = C * C * right.m;
    // Both B and C are nonzero here; for opposite signs the root term with the larger square sets
    // S's sign, and equal squares make S zero.
    int sumSign = B.csgn() == C.csgn() ? B.csgn()
        : bSquare == cSquare           ? 0
        : bSquare > cSquare            ? B.csgn()
                                       : C.csgn();
    const int sa = A.csgn();
    // When A and S agree or one of them is zero, the sign is known without squaring.
    if (sa == 0 || sumSign == 0 || sa == sumSign)
        return sa != 0 ? sa : sumSign;
    const numeric g = GiNaC::gcd(left.m, right.m);
    const numeric k = (left.m / g) * (right.m / g);
    // √(m₁m₂) = g√k, so A² − S² = (A² − B²m₁ − C²m₂) − 2BCg√k: for m₁ = 2 and m₂ = 6, g = 2, k = 3
    // and √12 = 2√3.
    const int aAbove = signOf(A * A - bSquare - cSquare, -2 * B * C * g, k);
    // A² above S² means A dominates and sets the sign; below means S does; equal means the two
    // sides are equal.
    return aAbove > 0 ? sa : aAbove < 0 ? sumSign : 0;
}

bool takeOutSquares(const numeric &n, numeric &k, numeric &m)
{
    constexpr long largestDivisor = 20000;
    k = 1;
    m = n;
    // A perfect square needs no trial division.
    if (isSquare(m)) {
        k = GiNaC::isqrt(m);
        m = 1;
        return true;
    }
    long p = 2;
    for (; p < largestDivisor; ++p) {
        const numeric square = numeric(p) * p;
        // Divisors stop once p³ exceeds what is left of m, since a square factor beyond that can
        // only be the square of one larger prime.
        if (square * p > m)
            break;
        // Each p² is divided out as often as it goes, with p moved into k.
        while (GiNaC::irem(m, square).is_zero()) {
            m = m / square;
            k *= p;
        }
    }
    if (isSquare(m)) {
        k *= GiNaC::isqrt(m);
        m = 1;
        return true;
    }
    // Reaching the cap before p³ > m leaves m possibly still holding a square; k and m then keep
    // what was taken out so far.
    if (p == largestDivisor)
        return false;
    // Every p with p³ ≤ m was tried: a square left in m is q² of a prime q
    // above them, and what stands beside it is below p.
    for (long r = 2; r < p; ++r) {
        // For m = 2·101² = 20402, the loop stops at p = 28, and r = 2 leaves 10201 = 101², so k
        // gains 101 and m becomes 2.
        if (GiNaC::irem(m, r).is_zero() && isSquare(m / r)) {
            k *= GiNaC::isqrt(m / r);
            m = r;
            break;
        }
    }
    return true;
}

// √value for a rational value > 0 as an exact root.
Surd squareRoot(const numeric &value)
{
    numeric k;
    numeric m;
    // √(n/d) = √(n·d)/d, so 3/4 gives √12 / 4 = 2√3 / 4 = √3 / 2.
    takeOutSquares(value.numer() * value.denom(), k, m);
    return m == 1 ? Surd::rational(k / value.denom()) : Surd { 0, k / value.denom(), m };
}

Surd negatedSurd(const Surd &root)
{
    return root.scaled(-1);
}

std::vector<Surd> quadraticRoots(const numeric &a, const numeric &b, const numeric &c)
{
    return rootsByDiscriminant(a, b, b * b - 4 * a * c);
}

std::vector<Surd> rootsByDiscriminant(const numeric &a, const numeric &b, const numeric &D)
{
    // √D = √(n/d²·d²)… D = P/Q, √D = √(PQ)/Q = k√m/Q.
    numeric k;
    numeric m;
    takeOutSquares(D.numer() * D.denom(), k, m);
    const numeric root = k / D.denom();
    std::vector<Surd> roots;
    if (m == 1) {
        roots = { Surd::rational((-b - root) / (2 * a)), Surd::rational((-b + root) / (2 * a)) };
    } else {
        const numeric q = root / (2 * a);
        // abs puts the minus root first whatever the sign of a.
        roots = { { -b / (2 * a), -GiNaC::abs(q), m }, { -b / (2 * a), GiNaC::abs(q), m } };
    }
    // For a < 0 the rational roots come out larger first, so the pair is swapped.
    if (compare(roots[0], roots[1]) > 0)
        std::swap(roots[0], roots[1]);
    return roots;
}

numeric floorOf(const Surd &value)
{
    if (value.isRadical())
        return floorOfRadical(value);
    if (value.isRational() || isSquare(value.m)) {
        const numeric rational = value.p + value.q * GiNaC::isqrt(value.m);
        return floorDivision(rational.numer(), rational.denom());
    }
    // p = a/c: ⌊(a + w)/c⌋ with w = c·q√m irrational, and ⌊a + w⌋ = a + ⌊w⌋.
    const numeric c = GiNaC::lcm(value.p.denom(), value.q.denom());
    const numeric a = value.p * c;
    const numeric w = value.q * c;
    const numeric w2m = w * w * value.m;
    const numeric root = GiNaC::isqrt(floorDivision(w2m.numer(), w2m.denom()));
    // isqrt(w²m) is ⌊|w|√m⌋; for negative w the floor of −x is −⌊x⌋ − 1, since x is irrational.
    // For p = q = 1/2 and m = 5: c = 2, a = 1, w = 1, ⌊√5⌋ = 2 and ⌊3/2⌋ = 1, as (1 + √5)/2 ≈
    // 1.618.
    const numeric floorW = w.is_positive() ? root : -root - 1;
    return floorDivision(a + floorW, c);
}

double drawingValue(const Surd &root)
{
    if (root.isRadical())
        return drawingValueOfRadical(root);
    const double rational = root.p.to_double();
    if (root.isRational())
        return rational;
    return rational + root.q.to_double() * std::sqrt(root.m.to_double());
}

std::optional<Surd> sum(const Surd &a, const Surd &b)
{
    if (a.isRadical() || b.isRadical()) {
        // A rational added, or the same root.
        if (a.isRational())
            return b.shifted(a.p);
        if (b.isRational())
            return a.shifted(b.p);
        // Two values that each hold a root add only when their roots are the same; a square-root
        // form and a radical do not combine.
        if (!a.isRadical() || !b.isRadical() || !sameRoot(*a.root, *b.root))
            return std::nullopt;
        Surd result = a.shifted(b.p);
        result.q += b.q;
        // scaled(1) clears m and the root when the q parts cancel.
        return result.scaled(1);
    }
    const std::optional<numeric> m = commonRoot(a, b);
    if (!m)
        return std::nullopt;
    return made(a.p + b.p, a.q + b.q, *m);
}

std::optional<Surd> product(const Surd &a, const Surd &b)
{
    // A rational factor scales a radical; two radicals reach commonRoot and give none.
    if (a.isRational() && b.isRadical())
        return b.scaled(a.p);
    if (b.isRational() && a.isRadical())
        return a.scaled(b.p);
    const std::optional<numeric> m = commonRoot(a, b);
    if (!m)
        return std::nullopt;
    // (p₁ + q₁√m)(p₂ + q₂√m) = p₁p₂ + q₁q₂m + (p₁q₂ + q₁p₂)√m, so (1 + √2)² = 3 + 2√2.
    return made(a.p * b.p + a.q * b.q * *m, a.p * b.q + a.q * b.p, *m);
}

std::optional<Surd> quotient(const Surd &a, const Surd &b)
{
    // (a)/(p + q√m) = a(p − q√m)/(p² − q²m); m has no square root, so the
    // denominator is zero only for p = q = 0.
    if (b.isRational() && a.isRadical()) {
        if (b.p.is_zero())
            return std::nullopt;
        return a.scaled(1 / b.p);
    }
    if (b.isRadical())
        return std::nullopt;
    // The norm is b times its conjugate p − q√m.
    const numeric norm = b.p * b.p - b.q * b.q * b.m;
    if (norm.is_zero())
        return std::nullopt;
    const std::optional<Surd> top = product(a, made(b.p, -b.q, b.m));
    if (!top)
        return std::nullopt;
    return made(top->p / norm, top->q / norm, top->m);
}

std::optional<Surd> power(Surd base, long long exponent)
{
    bool inverted = exponent < 0;
    // Subtracting from 0ULL gives the magnitude even for the most negative long long.
    unsigned long long n = inverted ? 0ULL - static_cast<unsigned long long>(exponent)
                                    : static_cast<unsigned long long>(exponent);
    std::optional<Surd> result = Surd::rational(1);
    // Square-and-multiply: for 5 = 101 in binary, result takes base, base is squared twice to
    // base⁴, then result takes base⁴.
    while (n > 0 && result) {
        if (n & 1U)
            result = product(*result, base);
        n >>= 1U;
        // The last squaring is skipped, since nothing would use it.
        if (n > 0) {
            const std::optional<Surd> squared = product(base, base);
            if (!squared)
                return std::nullopt;
            base = *squared;
        }
    }
    if (result && inverted)
        return quotient(Surd::rational(1), *result);
    return result;
}

std::optional<Surd> valueAt(const ex &value, const Arguments &at)
{
    if (GiNaC::is_a<numeric>(value)) {
        const numeric number = GiNaC::ex_to<numeric>(value);
        // Non-rational numerics, floats among them, are refused.
        if (!number.is_rational())
            return std::nullopt;
        return Surd::rational(number);
    }
    if (GiNaC::is_a<GiNaC::symbol>(value)) {
        if (value.is_equal(unknown()))
            return at.x;
        if (value.is_equal(secondUnknown()))
            return at.y;
        return std::nullopt;
    }
    if (GiNaC::is_a<GiNaC::add>(value) || GiNaC::is_a<GiNaC::mul>(value)) {
        const bool adding = GiNaC::is_a<GiNaC::add>(value);
        // Sums fold from 0 and products from 1; any part that gives none makes the whole none.
        std::optional<Surd> result = Surd::rational(adding ? 0 : 1);
        for (std::size_t i = 0; i < value.nops() && result; ++i) {
            const std::optional<Surd> part = valueAt(value.op(i), at);
            if (!part)
                return std::nullopt;
            result = adding ? sum(*result, *part) : product(*result, *part);
        }
        return result;
    }
    if (GiNaC::is_the_function<modulus_SERIAL>(value)) {
        const std::optional<Surd> inner = valueAt(value.op(0), at);
        if (!inner || signOf(inner->p, inner->q, inner->m) >= 0)
            return inner;
        return negatedSurd(*inner);
    }
    if (GiNaC::is_a<GiNaC::power>(value)) {
        const ex exponent = value.op(1);
        // Only integer exponents up to largestPower in size are worked out.
        if (!GiNaC::is_a<numeric>(exponent) || !GiNaC::ex_to<numeric>(exponent).is_integer())
            return std::nullopt;
        const numeric n = GiNaC::ex_to<numeric>(exponent);
        if (GiNaC::abs(n) > largestPower)
            return std::nullopt;
        const std::optional<Surd> base = valueAt(value.op(0), at);
        if (!base)
            return std::nullopt;
        return power(*base, n.to_long());
    }
    if (isRootOfX(value)) {
        const std::optional<Surd> radicand = valueAt(value.op(0), at);
        return radicand ? plainSquareRootOf(*radicand) : std::nullopt;
    }
    return std::nullopt;
}

Surd valueAt(const std::vector<numeric> &coefficients, const Surd &root)
{
    if (root.isRadical())
        throw std::domain_error("a polynomial at a higher root");
    // By Horner's rule, the root's m kept even where q turns zero.
    Surd value { 0, 0, root.m };
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        // Horner's step value·root + coefficients[k], by the product rule: {−2, 0, 1} at √2 goes
        // (1, 0), (0, 1), then (0·0 + 1·1·2 − 2, 0) = 0.
        value = { value.p * root.p + value.q * root.q * root.m + coefficients[k],
            value.p * root.q + value.q * root.p, root.m };
    }
    return value;
}

int signAt(const std::vector<numeric> &coefficients, const Surd &root)
{
    const Surd value = valueAt(coefficients, root);
    // The value keeps root.m even when its q is zero, so root.m is passed on.
    return signOf(value.p, value.q, root.m);
}

void Roots::add(const Surd &root)
{
    const auto at = std::lower_bound(values.begin(), values.end(), root,
        [](const Surd &a, const Surd &b) { return compare(a, b) < 0; });
    // lower_bound keeps values sorted, and the equality test skips any root already held.
    if (at == values.end() || compare(*at, root) != 0)
        values.insert(at, root);
}

void Roots::add(const Roots &roots)
{
    // everyX from either set carries over.
    everyX = everyX || roots.everyX;
    for (const Surd &root : roots.values)
        add(root);
}

} // namespace exact
