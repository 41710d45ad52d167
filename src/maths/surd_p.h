#pragma once

// The one exact number of roots and points: p + q√m with p and q rational.

#include "maths/exact_p.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace exact {

struct Radical;

// An exact root p + q√m, m a whole number above 1 without small square
// factors (m = 1 and q = 0 for a rational one); or p + q·R for a root R
// that is no square root of a rational, ∛5 or √(5 − √22), m then unused.
struct Surd {
    numeric p;
    numeric q = 0;
    numeric m = 1;
    std::shared_ptr<const Radical> root;

    Surd() = default;
    Surd(numeric rational, numeric coefficient = 0, numeric radicand = 1)
        : p(std::move(rational))
        , q(std::move(coefficient))
        , m(std::move(radicand))
    {
    }

    static Surd rational(const numeric &value) { return { value, 0, 1 }; }
    bool isRational() const { return q.is_zero(); }
    // Whether it holds a root other than a square root of a rational.
    bool isRadical() const { return root && !q.is_zero(); }
    ex value() const;
    // by·value and value + by, the root kept.
    Surd scaled(const numeric &by) const;
    Surd shifted(const numeric &by) const;
};

// ⁿ√a for n ≥ 3 and a whole a > 1 without n-th powers in it, or
// √(a + b√m) for whole a, b and a + b√m > 0 that does not come out as one
// root; with the polynomial in x of least degree that it is a root of.
struct Radical {
    int index;
    Surd radicand;
    ex minimal;
};

// The real n-th root of a rational number (of one above zero for an even
// n): rational, p + q√m or a root of its own. Throws Refusal where the
// number is too large to take its powers out.
Surd nthRoot(const numeric &value, int n);
// √value of an exact value above zero: as p + q√m where it comes out so,
// else nested, √(5 − √22).
Surd squareRootOf(const Surd &value);
// The polynomial in x of least degree with whole coefficients that has the
// value as a root.
ex minimalPolynomial(const Surd &value);
// The sign of an exact value.
int signOf(const Surd &value);

// The sign of a + b√m, exactly.
int signOf(const numeric &a, const numeric &b, const numeric &m);
// −1, 0 or 1 as left is below, equal to or above right.
int compare(const Surd &left, const Surd &right);
// √n = k√m with the square factors that trial division finds taken out;
// false when n is too large for it to be sure that m has none left.
bool takeOutSquares(const numeric &n, numeric &k, numeric &m);
// √value for a rational value > 0 as an exact root.
Surd squareRoot(const numeric &value);
Surd negatedSurd(const Surd &root);
// The roots of a·x² + b·x + c with D = b² − 4ac > 0, the smaller first.
std::vector<Surd> quadraticRoots(const numeric &a, const numeric &b, const numeric &c);
// The same from the discriminant D = b² − 4ac > 0.
std::vector<Surd> rootsByDiscriminant(const numeric &a, const numeric &b, const numeric &D);
// Floor of n / d for whole numbers, d > 0.
numeric floorDivision(const numeric &n, const numeric &d);
// ⌊p + q√m⌋, exactly.
numeric floorOf(const Surd &value);
// Where the root lies on a drawing; infinite beyond a double's range.
double drawingValue(const Surd &root);

// Exact arithmetic on numbers a + b√m, all of one m.
std::optional<Surd> sum(const Surd &a, const Surd &b);
std::optional<Surd> product(const Surd &a, const Surd &b);
// None for a division by zero.
std::optional<Surd> quotient(const Surd &a, const Surd &b);
std::optional<Surd> power(Surd base, long long exponent);

// The value of an expression in x (and y) at a point, exactly; none where a
// denominator is zero there, or where the numbers hold roots of two
// different numbers.
struct Arguments {
    Surd x;
    Surd y;
};
std::optional<Surd> valueAt(const ex &value, const Arguments &at);
// The value of a polynomial, its coefficients the one of x^k at k, at a
// root; its q may be zero with the root's m kept.
Surd valueAt(const std::vector<numeric> &coefficients, const Surd &root);
// The sign of that value, exactly.
int signAt(const std::vector<numeric> &coefficients, const Surd &root);

// Exact values in increasing order, each once: the roots of an equation,
// or every x.
struct Roots {
    bool everyX = false;
    std::vector<Surd> values;

    void add(const Surd &root);
    void add(const Roots &roots);
};

} // namespace exact
