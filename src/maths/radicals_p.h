#pragma once

// The exact value of a numeric expression with square roots of numbers:
// a₁√m₁ + a₂√m₂ + … with rational a and whole m without square factors.

#include "maths/surd_p.h"

#include <optional>
#include <vector>

namespace exact {

class RootSum
{
public:
    struct Term {
        numeric coefficient; // never zero
        numeric radicand;    // 1 for the rational part
    };

    RootSum() = default;
    static RootSum rational(const numeric &value);
    // √value of a rational value ≥ 0; none where its square factors cannot
    // all be found.
    static std::optional<RootSum> rootOf(const numeric &value);

    // In increasing order of the radicands.
    const std::vector<Term> &terms() const { return m_terms; }
    bool isRational() const;
    bool isZero() const { return m_terms.empty(); }
    numeric rationalValue() const;
    // Its sign, exactly; none where it takes more than two roots to tell.
    std::optional<int> sign() const;
    // As a root p + q√m, when it has at most one root.
    std::optional<Surd> surd() const;
    // How many digits its numbers have, all together.
    long long digits() const;

    RootSum operator+(const RootSum &other) const;
    RootSum operator-() const;
    RootSum operator-(const RootSum &other) const { return *this + -other; }
    RootSum operator*(const RootSum &other) const;
    // None for a division by zero, or where the roots of the divisor are
    // too many to free it of them.
    std::optional<RootSum> reciprocal() const;
    bool operator==(const RootSum &other) const;

private:
    void add(const numeric &coefficient, const numeric &radicand);

    std::vector<Term> m_terms;
};

} // namespace exact
