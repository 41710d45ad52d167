/*
 * Converts polynomial expressions in the unknown to and from coefficient lists indexed by power
 * and Terms lists of nonzero monomials, highest power first. coefficientsOf is the way in from an
 * expression: it expands the expression and refuses any coefficient that is not a number. The list
 * operations work on the coefficients alone. requireExpandable bounds the degree before a caller
 * expands.
 */
#include "maths/polynomial_p.h"

#include <algorithm>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();

// Expanding beyond this degree is no school task.
constexpr long long highestExpandedDegree = 60;

} // namespace

std::vector<numeric> coefficientsOf(const ex &polynomial)
{
    const ex expanded = polynomial.expand();
    std::vector<numeric> coefficients;
    // Zero gives an empty list, not {0}.
    if (expanded.is_zero())
        return coefficients;
    const int degree = expanded.degree(x);
    coefficients.resize(std::size_t(degree) + 1);
    for (int k = 0; k <= degree; ++k) {
        const ex c = expanded.coeff(x, k);
        // A coefficient that is not a plain number, such as one holding √2 or another symbol,
        // makes the value no polynomial for the solver.
        if (!GiNaC::is_a<numeric>(c))
            throw refusalFor(Unsolved::NotAPolynomial);
        coefficients[std::size_t(k)] = GiNaC::ex_to<numeric>(c);
    }
    return coefficients;
}

numeric contentOf(const std::vector<numeric> &coefficients)
{
    // Starting gcd from 0 takes the first numerator as it is. Example: 1/2 and 3/4 give gcd(1, 3)
    // = 1 and lcm(2, 4) = 4, so the content is 1/4 and dividing by it leaves 2 and 3.
    numeric common = 0;
    numeric denominators = 1;
    for (const numeric &c : coefficients) {
        common = GiNaC::gcd(common, c.numer());
        denominators = GiNaC::lcm(denominators, c.denom());
    }
    const numeric content = common / denominators;
    return coefficients.back().is_negative() ? -content : content;
}

ex polynomialOf(const std::vector<numeric> &coefficients)
{
    ex sum = 0;
    for (std::size_t k = 0; k < coefficients.size(); ++k)
        sum += coefficients[k] * GiNaC::pow(unknown(), int(k));
    return sum;
}

Terms termsOf(const ex &polynomial)
{
    const std::vector<numeric> coefficients = coefficientsOf(polynomial);
    Terms terms;
    // Counting k down from the top puts the highest power first, and zero coefficients are
    // dropped.
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        if (!coefficients[k].is_zero())
            terms.push_back({ coefficients[k], int(k) });
    }
    return terms;
}

Terms negated(Terms terms)
{
    for (Monomial &term : terms)
        term.coefficient = -term.coefficient;
    return terms;
}

ex valueOfTerms(const Terms &terms)
{
    ex sum = 0;
    for (const Monomial &term : terms)
        sum += term.coefficient * GiNaC::pow(x, term.power);
    return sum;
}

Terms collected(const Terms &terms)
{
    // Rebuilding the value and expanding it adds like terms: 2x + 3x gives 5x, and terms that
    // cancel vanish.
    return termsOf(valueOfTerms(terms).expand());
}

bool hasLikeTerms(const Terms &terms)
{
    for (std::size_t i = 0; i < terms.size(); ++i) {
        for (std::size_t j = i + 1; j < terms.size(); ++j) {
            if (terms[i].power == terms[j].power)
                return true;
        }
    }
    return false;
}

std::vector<numeric> derivativeOf(const std::vector<numeric> &coefficients)
{
    std::vector<numeric> result;
    for (std::size_t k = 1; k < coefficients.size(); ++k)
        result.push_back(coefficients[k] * int(k));
    return result;
}

std::vector<numeric> productOf(const std::vector<numeric> &left, const std::vector<numeric> &right)
{
    if (left.empty() || right.empty())
        return {};
    // Degrees m and n give degree m + n, so m + n + 1 slots; {1, 1} times {1, −1} gives {1, 0,
    // −1}.
    std::vector<numeric> result(left.size() + right.size() - 1, numeric(0));
    for (std::size_t i = 0; i < left.size(); ++i) {
        for (std::size_t k = 0; k < right.size(); ++k)
            result[i + k] += left[i] * right[k];
    }
    return result;
}

std::vector<numeric> differenceOf(std::vector<numeric> left, const std::vector<numeric> &right)
{
    left.resize(std::max(left.size(), right.size()), numeric(0));
    for (std::size_t k = 0; k < right.size(); ++k)
        left[k] -= right[k];
    // After trimming, the last entry is the leading coefficient, and equal lists give an empty
    // result.
    while (!left.empty() && left.back().is_zero())
        left.pop_back();
    return left;
}

void requireExpandable(const ex &value)
{
    // degree() of an unexpanded tree is cheap and an upper bound.
    if (value.degree(x) > highestExpandedDegree)
        throw refusalFor(Unsolved::EquationDegreeTooHigh);
}

} // namespace exact
