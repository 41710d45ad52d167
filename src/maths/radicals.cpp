/*
 * Keeps exact sums a₁√m₁ + a₂√m₂ + … as a list of terms sorted by radicand, with no zero
 * coefficients and each radicand at most once. Every operation rebuilds its result through add,
 * which keeps that order and merges equal radicands. Products pair every term with every term and
 * take the common factor out of the two radicands. A reciprocal is found by repeatedly multiplying
 * by a conjugate that removes one prime from the roots, until a single term is left. Sign and surd
 * handle only sums with at most two roots, so the callers must be ready for none.
 */
#include "maths/radicals_p.h"

#include <algorithm>

namespace exact {

namespace {

// The prime factors of a whole number without square factors, by trial
// division; none when one is beyond it.
std::optional<std::vector<numeric>> primesOf(numeric n)
{
    // Each prime divides n at most once because n has no square factors, so one division per prime
    // is enough, and p stays below √n of what is left. Example: 30 gives 2 (leaving 15), then 3
    // (leaving 5); the loop stops at 3 because 3·3 > 5, and 5 is kept as the last prime.
    std::vector<numeric> primes;
    for (long p = 2; numeric(p) * p <= n; ++p) {
        // Trial division stops past a million; above that the factors are not searched for, and
        // the caller gets none.
        if (p > 1000000)
            return std::nullopt;
        if (GiNaC::irem(n, p).is_zero()) {
            primes.push_back(p);
            n = n / p;
        }
    }
    // What is left over when the loop stops has no factor up to its square root, so it is itself
    // prime.
    if (n > 1)
        primes.push_back(n);
    return primes;
}

} // namespace

RootSum RootSum::rational(const numeric &value)
{
    RootSum sum;
    sum.add(value, 1);
    return sum;
}

std::optional<RootSum> RootSum::rootOf(const numeric &value)
{
    // A negative value has no real root, so it gives none.
    if (value.is_negative())
        return std::nullopt;
    numeric k;
    numeric m;
    // √(a/b) = √(ab)/b, so the whole number numerator·denominator is split into k√m and then
    // divided by b. Example: √(1/2) = √2/2, giving coefficient 1/2 on radicand 2.
    if (!takeOutSquares(value.numer() * value.denom(), k, m))
        return std::nullopt;
    RootSum sum;
    sum.add(k / value.denom(), m);
    return sum;
}

void RootSum::add(const numeric &coefficient, const numeric &radicand)
{
    // A zero coefficient is never stored, so the empty list is exactly zero.
    if (coefficient.is_zero())
        return;
    auto at = std::lower_bound(m_terms.begin(), m_terms.end(), radicand,
        [](const Term &term, const numeric &m) { return term.radicand < m; });
    // Same radicand: the coefficients are merged, and the term is dropped if they cancel. Example:
    // adding −3√2 to 3√2 leaves no term at all.
    if (at != m_terms.end() && at->radicand == radicand) {
        at->coefficient += coefficient;
        if (at->coefficient.is_zero())
            m_terms.erase(at);
        return;
    }
    // Inserting at lower_bound keeps the terms in increasing order of radicand.
    m_terms.insert(at, { coefficient, radicand });
}

bool RootSum::isRational() const
{
    // Radicand 1 is the smallest one, so a rational part can only be the front term.
    return m_terms.empty() || (m_terms.size() == 1 && m_terms.front().radicand == 1);
}

numeric RootSum::rationalValue() const
{
    // The rational part is the front term's coefficient when its radicand is 1; a sum of roots
    // alone has rational part 0.
    return !m_terms.empty() && m_terms.front().radicand == 1 ? m_terms.front().coefficient
                                                             : numeric(0);
}

std::optional<Surd> RootSum::surd() const
{
    if (isRational())
        return Surd::rational(rationalValue());
    // The root is the last term. With two terms the first must be the rational part. With one term
    // whose radicand is not 1, rationalValue gives 0 and the root is that term.
    const Term &root = m_terms.back();
    if (m_terms.size() > 2 || (m_terms.size() == 2 && m_terms.front().radicand != 1))
        return std::nullopt;
    return Surd { rationalValue(), root.coefficient, root.radicand };
}

std::optional<int> RootSum::sign() const
{
    if (const std::optional<Surd> one = surd())
        return signOf(one->p, one->q, one->m);
    // Two roots a√m + b√n: the sign of a sum x + y is the way x compares to −y. Example: √2 − √3
    // compares √2 with √3 and comes out negative.
    if (m_terms.size() == 2)
        return compare(Surd { 0, m_terms[0].coefficient, m_terms[0].radicand },
            Surd { 0, -m_terms[1].coefficient, m_terms[1].radicand });
    // Three terms only when one is rational: p + q√m is compared with −r√n.
    if (m_terms.size() == 3 && m_terms.front().radicand == 1)
        return compare(Surd { m_terms[0].coefficient, m_terms[1].coefficient, m_terms[1].radicand },
            Surd { 0, -m_terms[2].coefficient, m_terms[2].radicand });
    return std::nullopt;
}

long long RootSum::digits() const
{
    // int_length() counts binary digits; a number of n of them has about
    // n · lg 2 decimal ones.
    const auto decimal = [](const numeric &whole) {
        // A 1, such as a denominator or a radicand of 1, adds no digits. The result is rounded
        // down, plus one, so even zero reports 1.
        return whole == 1 ? 0.0 : double(GiNaC::abs(whole).int_length()) * 0.30103;
    };
    double digits = 0;
    for (const Term &term : m_terms)
        digits += decimal(term.coefficient.numer()) + decimal(term.coefficient.denom())
            + decimal(term.radicand);
    return static_cast<long long>(digits) + 1;
}

RootSum RootSum::operator+(const RootSum &other) const
{
    RootSum sum = *this;
    for (const Term &term : other.m_terms)
        sum.add(term.coefficient, term.radicand);
    return sum;
}

RootSum RootSum::operator-() const
{
    RootSum negated = *this;
    for (Term &term : negated.m_terms)
        term.coefficient = -term.coefficient;
    return negated;
}

RootSum RootSum::operator*(const RootSum &other) const
{
    RootSum product;
    for (const Term &a : m_terms) {
        for (const Term &b : other.m_terms) {
            // √m·√n = g√((m/g)(n/g)), g their greatest common divisor.
            const numeric g = GiNaC::gcd(a.radicand, b.radicand);
            // Example: √6·√10 has g = 2, giving 2√15, which is √60. The new radicand stays free of
            // square factors when both are.
            product.add(a.coefficient * b.coefficient * g, (a.radicand / g) * (b.radicand / g));
        }
    }
    return product;
}

std::optional<RootSum> RootSum::reciprocal() const
{
    if (m_terms.empty())
        return std::nullopt;
    if (m_terms.size() == 1) {
        const Term &term = m_terms.front();
        RootSum inverse;
        // 1/(a√m) = √m/(a·m). Example: 1/(2√3) = √3/6.
        inverse.add(1 / (term.coefficient * term.radicand), term.radicand);
        return inverse;
    }
    // x = A + B√p for a prime p of a radicand: 1/x = (A − B√p)/(A² − pB²),
    // and the new divisor has one prime fewer under its roots.
    const numeric radicand = m_terms.back().radicand;
    const std::optional<std::vector<numeric>> primes = primesOf(radicand);
    // A radicand whose primes cannot be found, or a sum of more than 16 terms, gives none instead
    // of a long chain of recursion.
    if (!primes || primes->empty() || m_terms.size() > 16)
        return std::nullopt;
    const numeric p = primes->back();
    RootSum conjugate;
    for (const Term &term : m_terms)
        conjugate.add(
            GiNaC::irem(term.radicand, p).is_zero() ? -term.coefficient : term.coefficient,
            term.radicand);
    // The product with the conjugate, A² − pB², has no root holding p. Its own reciprocal is found
    // by recursion, which ends at a single term or at zero.
    const RootSum divisor = *this * conjugate;
    const std::optional<RootSum> inverse = divisor.reciprocal();
    if (!inverse)
        return std::nullopt;
    return conjugate * *inverse;
}

bool RootSum::operator==(const RootSum &other) const
{
    // The terms are always sorted and merged, so equal sums have equal term lists, position by
    // position.
    if (m_terms.size() != other.m_terms.size())
        return false;
    for (std::size_t i = 0; i < m_terms.size(); ++i) {
        if (m_terms[i].coefficient != other.m_terms[i].coefficient
            || m_terms[i].radicand != other.m_terms[i].radicand)
            return false;
    }
    return true;
}

} // namespace exact
