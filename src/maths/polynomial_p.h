#pragma once

// Polynomials in the unknown: their terms and coefficients.

#include "maths/exact_p.h"

#include <vector>

namespace exact {

struct Monomial {
    numeric coefficient;
    int power;
};
using Terms = std::vector<Monomial>;

// The terms of an expanded polynomial in the unknown, highest power first.
Terms termsOf(const ex &polynomial);
Terms negated(Terms terms);
ex valueOfTerms(const Terms &terms);
// Like terms added up, highest power first.
Terms collected(const Terms &terms);
bool hasLikeTerms(const Terms &terms);

// The coefficients of a polynomial, the one of x^k at k; none for 0.
std::vector<numeric> coefficientsOf(const ex &polynomial);
// The content of coefficients, signed as the last (leading) one: dividing by
// it leaves whole, coprime coefficients and a positive leading one.
numeric contentOf(const std::vector<numeric> &coefficients);
ex polynomialOf(const std::vector<numeric> &coefficients);

// The same operations on coefficient lists, the one of x^k at k.
std::vector<numeric> derivativeOf(const std::vector<numeric> &coefficients);
std::vector<numeric> productOf(const std::vector<numeric> &left, const std::vector<numeric> &right);
// Without the zero coefficients at the top.
std::vector<numeric> differenceOf(std::vector<numeric> left, const std::vector<numeric> &right);

// Refuses a value whose expansion would be of too high a degree.
void requireExpandable(const ex &value);

} // namespace exact
