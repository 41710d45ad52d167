/*
 * Turns the real roots of a quadratic with rational coefficients into textbook text.
 * QuadraticRoots computes the decimal values by a formula that avoids cancellation and,
 * separately, the exact form: it writes D's numerator times its denominator as k²·m, so that √D is
 * k√m over D's denominator, and gives two fractions when m is 1 or else (A ± B√m) / C reduced by
 * the common divisor. The arithmetic is done in 128-bit integers, and requireFits raises Overflow
 * when a number meant for the text does not fit 64 bits.
 */
#include "inequalities/exactroots.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"

#include <cmath>
#include <limits>

namespace {

using Wide = __int128;

Wide absolute(Wide a)
{
    return a < 0 ? -a : a;
}

Wide gcd(Wide a, Wide b)
{
    a = absolute(a);
    b = absolute(b);
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Wide wholeSquareRoot(Wide n)
{
    // The double estimate can be off for large n, so it is corrected in both directions.
    Wide root = Wide(std::sqrt(double(n)));
    while (root * root > n)
        --root;
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return root;
}

// n = k²·m with m free of the squares of small primes and, where the rest
// is itself a square, of that too.
void takeOutSquares(Wide n, Wide &k, Wide &m)
{
    k = 1;
    // For n = 12: p = 2 divides out 4, giving k = 2 and n = 3; at p = 3 the cube 27 exceeds 3 and
    // the loop ends, so m = 3.
    for (Wide p = 2; p * p * p <= n && p < 1000000; ++p) {
        while (n % (p * p) == 0) {
            n /= p * p;
            k *= p;
        }
    }
    const Wide root = wholeSquareRoot(n);
    // For n = 49 no small square divides, but the root 7 is whole, so k = 7 and m = 1.
    if (root * root == n) {
        k *= root;
        n = 1;
    }
    m = n;
}

constexpr Wide int64Max = std::numeric_limits<std::int64_t>::max();

void requireFits(std::initializer_list<Wide> values)
{
    for (const Wide value : values) {
        if (absolute(value) > int64Max)
            throw RuntimeError(ErrorClass::Overflow);
    }
}

QString wholeText(Wide value)
{
    // The cast to qint64 relies on requireFits having been checked; negatives get the real minus
    // sign U+2212.
    const QString digits = QString::number(qint64(absolute(value)));
    return value < 0 ? QChar(0x2212) + digits : digits;
}

} // namespace

QString MathText(Rational value)
{
    if (value.isWhole())
        return wholeText(value.numerator());
    return wholeText(value.numerator()) + QLatin1Char('/') + wholeText(value.denominator());
}

QString ApproximateText(double value)
{
    const double rounded = std::round(value * 1000) / 1000;
    // A value such as −0,0004 rounds to −0, which is turned into 0 so that no minus sign is shown.
    return QStringLiteral("≈ ") + TextbookNumber(rounded == 0 ? 0.0 : rounded);
}

std::vector<ExactRoot> QuadraticRoots(Rational a, Rational b, Rational c, Rational D)
{
    if (D.sign() < 0)
        return {};
    if (D.sign() == 0) {
        const Rational root = -b / (a * 2);
        return { { MathText(root), root.toDouble(), true } };
    }

    // Values: the root of larger size first, the other from their product,
    // so that neither loses its digits to a difference.
    const double ad = a.toDouble();
    const double bd = b.toDouble();
    // Adding √D with b's sign makes both terms in the sum share a sign; the roots are then q/a and
    // c/q.
    const double q = -(bd + std::copysign(std::sqrt(D.toDouble()), bd)) / 2;
    double low = q / ad;
    double high = c.toDouble() / q;
    // When b is 0, the symmetric pair ±√D/(2|a|) is used directly.
    if (bd == 0) {
        high = std::sqrt(D.toDouble()) / (2 * std::fabs(ad));
        low = -high;
    }
    if (high < low)
        std::swap(low, high);

    // √D = √(p·q) / q = k√m / q.
    Wide k = 1;
    Wide m = 1;
    // The product is taken in 128 bits, since two 64-bit factors may overflow.
    takeOutSquares(Wide(D.numerator()) * D.denominator(), k, m);
    if (m == 1) {
        requireFits({ k });
        // With m = 1, √D is the fraction k over D's denominator and both roots are rational.
        const Rational squareRoot = Rational(std::int64_t(k), D.denominator());
        Rational x1 = (-b - squareRoot) / (a * 2);
        Rational x2 = (-b + squareRoot) / (a * 2);
        if (x2 < x1)
            std::swap(x1, x2);
        return { { MathText(x1), x1.toDouble(), true }, { MathText(x2), x2.toDouble(), true } };
    }

    // (−b ± k√m / q) / (2a) = (A ± B√m) / C over whole numbers.
    const Wide qb = b.denominator();
    const Wide qd = D.denominator();
    // l is the least common multiple of b's and D's denominators; scaling both terms to l and
    // multiplying by a's denominator over 2·a's numerator gives A, B and C.
    const Wide l = qb / gcd(qb, qd) * qd;
    Wide A = Wide(-b.numerator()) * (l / qb) * a.denominator();
    Wide B = k * (l / qd) * a.denominator();
    Wide C = 2 * Wide(a.numerator()) * l;
    // C is kept positive so that the sign of A is the one written.
    if (C < 0) {
        A = -A;
        C = -C;
    }
    const Wide common = gcd(gcd(A, B), C);
    A /= common;
    B /= common;
    C /= common;
    requireFits({ A, B, C, m });

    const QString radical
        = (B == 1 ? QString() : wholeText(B)) + QStringLiteral("√") + wholeText(m);
    const auto text = [&](bool plus) {
        QString numerator;
        if (A == 0)
            numerator = plus ? radical : QChar(0x2212) + radical;
        else
            numerator
                = wholeText(A) + (plus ? QStringLiteral(" + ") : QStringLiteral(" − ")) + radical;
        if (C == 1)
            return numerator;
        if (A != 0)
            numerator = QLatin1Char('(') + numerator + QLatin1Char(')');
        return numerator + QStringLiteral(" / ") + wholeText(C);
    };
    // B and C are positive, so the minus form is the smaller root and is paired with low.
    return { { text(false), low, false }, { text(true), high, false } };
}
