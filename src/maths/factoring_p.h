#pragma once

// Polynomials split into factors, and their real roots.

#include "maths/surd_p.h"

#include <optional>
#include <vector>

namespace exact {

// Polynomials of a higher degree than this are not factored: the work grows
// fast, and no school task needs it.
inline constexpr int highestFactoredDegree = 12;

struct Factor {
    ex polynomial;
    int power;
};
// The factors of a product as GiNaC's factor() gives it, each with its
// power, in GiNaC's order; the numbers among them are multiplied into
// content.
std::vector<Factor> factorsOfProduct(const ex &factored, numeric &content);

// A polynomial as content · f₁^k₁ · f₂^k₂ …, each f with whole, coprime
// coefficients and a positive leading one, in a fixed order (lower degree
// first, then the smaller root first): GiNaC's own order changes from run
// to run. Refused above the twelfth degree.
std::vector<Factor> factorList(const ex &polynomial, numeric &content);

// The real roots of a polynomial with their multiplicities, in increasing
// order; refused where a factor above the second degree has no rational
// root.
struct Zero {
    Surd root;
    int multiplicity;
};
std::vector<Zero> zerosOf(const ex &polynomial);

// A real root with its multiplicity and the sign of the polynomial just to
// the right of it.
struct SignedRoot {
    Surd value;
    int multiplicity;
    int signRight;
};
// The real roots of a polynomial that is not zero, its coefficients the one
// of x^k at k, in increasing order; none when one of them is not
// expressible with square roots or the polynomial is too long to split.
std::optional<std::vector<SignedRoot>> signedRoots(const std::vector<numeric> &coefficients);

} // namespace exact
