#include "maths/factoring_p.h"

#include "maths/polynomial_p.h"
#include "maths/textbook_p.h"

#include <algorithm>
#include <limits>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();

// Above this degree (once the power of x is taken out) the real roots are
// not looked for: GiNaC's factoring may take long.
constexpr int highestSplitDegree = 24;

// An irreducible factor with its power.
struct Piece {
    std::vector<numeric> coefficients;
    int power;
};

// GiNaC's factoring of a polynomial above the second degree slows down
// steeply with the length of its numbers (measured on this machine:
// x⁵ + 10⁹⁹⁹⁹ about 10 s; degree 4 or 5 with numbers of 1000 digits about
// 0,25 s; degree 8 to 12 with numbers of 100 digits up to 0,7 s, of 60
// digits below 0,1 s). The longest number, in binary digits, that each
// degree is factored with.
constexpr int longestFactoredBits(int degree)
{
    return degree <= 2 ? std::numeric_limits<int>::max() : degree <= 4 ? 3300 : 200;
}

// Whether a polynomial's numbers are short enough for its degree.
bool factorable(const std::vector<numeric> &coefficients)
{
    const int degree = int(coefficients.size()) - 1;
    long long longest = 0;
    for (const numeric &c : coefficients)
        longest = std::max<long long>(longest, c.numer().int_length() + c.denom().int_length());
    return longest <= longestFactoredBits(degree);
}

int signToPower(int sign, int power)
{
    return power % 2 == 0 ? 1 : sign;
}

} // namespace

std::vector<Factor> factorsOfProduct(const ex &factored, numeric &content)
{
    std::vector<ex> parts;
    if (GiNaC::is_a<GiNaC::mul>(factored)) {
        for (std::size_t i = 0; i < factored.nops(); ++i)
            parts.push_back(factored.op(i));
    } else {
        parts.push_back(factored);
    }
    std::vector<Factor> factors;
    for (const ex &part : parts) {
        ex base = part;
        int power = 1;
        if (GiNaC::is_a<GiNaC::power>(part) && GiNaC::is_a<numeric>(part.op(1))) {
            base = part.op(0);
            power = GiNaC::ex_to<numeric>(part.op(1)).to_int();
        }
        if (GiNaC::is_a<numeric>(base))
            content *= GiNaC::ex_to<numeric>(base).power(power);
        else
            factors.push_back({ base, power });
    }
    return factors;
}

std::vector<Factor> factorList(const ex &polynomial, numeric &content)
{
    const ex expanded = polynomial.expand();
    content = 1;
    std::vector<Factor> factors;
    if (GiNaC::is_a<numeric>(expanded)) {
        content = GiNaC::ex_to<numeric>(expanded);
        return factors;
    }
    if (expanded.degree(x) > highestFactoredDegree)
        throw refusalFor(Unsolved::DegreeTooHigh);
    if (!factorable(coefficientsOf(expanded)))
        throw refusalFor(Unsolved::NumbersTooLong);
    for (const Factor &factor : factorsOfProduct(GiNaC::factor(expanded), content)) {
        std::vector<numeric> coefficients = coefficientsOf(factor.polynomial);
        const numeric scale = contentOf(coefficients);
        for (numeric &c : coefficients)
            c /= scale;
        content *= scale.power(factor.power);
        factors.push_back({ polynomialOf(coefficients), factor.power });
    }
    std::sort(factors.begin(), factors.end(), [](const Factor &a, const Factor &b) {
        const int da = a.polynomial.degree(x);
        const int db = b.polynomial.degree(x);
        if (da != db)
            return da < db;
        // The factor of the smaller root first: x − 3 before x + 2 would be
        // against the number line, so compare the constant terms, reversed.
        const numeric ca = GiNaC::ex_to<numeric>(a.polynomial.coeff(x, 0));
        const numeric cb = GiNaC::ex_to<numeric>(b.polynomial.coeff(x, 0));
        if (ca != cb)
            return ca > cb;
        // The same constant term (x − 1 and 3x − 1): a line of the smaller
        // root first; other factors in an order of their coefficients, never
        // in GiNaC's, which changes from run to run.
        const auto at = [](const Factor &factor, int k) {
            return GiNaC::ex_to<numeric>(factor.polynomial.coeff(x, k));
        };
        if (da == 1)
            return -ca / at(a, 1) < -cb / at(b, 1);
        for (int k = da; k >= 1; --k) {
            if (at(a, k) != at(b, k))
                return at(a, k) < at(b, k);
        }
        return false;
    });
    return factors;
}

std::vector<Zero> zerosOf(const ex &polynomial)
{
    numeric content;
    std::vector<Zero> zeros;
    for (const Factor &factor : factorList(polynomial, content)) {
        const std::vector<numeric> c = coefficientsOf(factor.polynomial);
        if (c.size() == 2) {
            zeros.push_back({ Surd::rational(-c[0] / c[1]), factor.power });
        } else if (c.size() == 3) {
            if ((c[1] * c[1] - 4 * c[2] * c[0]).is_negative())
                continue;
            for (const Surd &root : quadraticRoots(c[2], c[1], c[0]))
                zeros.push_back({ root, factor.power });
        } else {
            throw noSquareRootsFor(polynomialText(factor.polynomial));
        }
    }
    std::sort(zeros.begin(), zeros.end(),
        [](const Zero &a, const Zero &b) { return compare(a.root, b.root) < 0; });
    return zeros;
}

std::optional<std::vector<SignedRoot>> signedRoots(const std::vector<numeric> &coefficients)
{
    std::size_t lowest = 0;
    while (coefficients[lowest].is_zero())
        ++lowest;
    numeric content = 1;
    std::vector<Piece> pieces;
    if (lowest > 0)
        pieces.push_back({ { 0, 1 }, int(lowest) }); // x to a power
    const std::vector<numeric> rest(
        coefficients.begin() + std::ptrdiff_t(lowest), coefficients.end());
    if (rest.size() == 1) {
        content = rest.front();
    } else if (int(rest.size()) - 1 <= highestSplitDegree && factorable(rest)) {
        for (const Factor &factor : factorsOfProduct(GiNaC::factor(polynomialOf(rest)), content))
            pieces.push_back({ coefficientsOf(factor.polynomial), factor.power });
    } else {
        // Splitting (x + 1)¹⁰⁰⁰ takes seconds: the window would stand still.
        return std::nullopt;
    }

    std::vector<SignedRoot> roots;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        const std::vector<numeric> &c = pieces[j].coefficients;
        std::vector<Surd> found;
        if (c.size() == 2) {
            found.push_back(Surd::rational(-c[0] / c[1]));
        } else if (c.size() == 3) {
            if ((c[1] * c[1] - 4 * c[2] * c[0]).is_positive())
                found = quadraticRoots(c[2], c[1], c[0]);
        } else {
            return std::nullopt;
        }
        for (const Surd &root : found) {
            int sign = content.csgn();
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                sign *= i == j ? signToPower(signAt(derivativeOf(c), root), pieces[i].power)
                               : signToPower(signAt(pieces[i].coefficients, root), pieces[i].power);
            }
            roots.push_back({ root, pieces[j].power, sign });
        }
    }
    std::sort(roots.begin(), roots.end(),
        [](const SignedRoot &a, const SignedRoot &b) { return compare(a.value, b.value) < 0; });
    return roots;
}

} // namespace exact
