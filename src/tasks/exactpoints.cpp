#include "tasks/exactpoints.h"

#include "tasks/written_p.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using namespace exact;

const GiNaC::symbol &x = unknown();

// Above this degree (once the power of x is taken out) a polynomial is not
// split: GiNaC's factoring may take long, and the search on the values
// answers at once.
constexpr int highestFactoredDegree = 24;
// An exact text longer than this says less to a pupil than the decimals of
// the drawing do.
constexpr qsizetype longestText = 24;

// The degree a formula reaches once expanded, a power of x alone counted as
// x: x¹⁰⁰⁰ expands to one term, (x + 1)¹⁰⁰⁰ to a thousand huge ones,
// which take a good part of a second to bring to one fraction.
constexpr long long densestDegree = 64;

long long denseDegree(const Written &written)
{
    using Kind = Written::Kind;
    long long degree = 0;
    switch (written.kind) {
    case Kind::Unknown:
        return 1;
    case Kind::Sum:
        for (const Written &part : written.parts)
            degree = std::max(degree, denseDegree(part));
        return degree;
    case Kind::Product:
    case Kind::Quotient:
        for (const Written &part : written.parts)
            degree = std::min(degree + denseDegree(part), 1LL << 40);
        return degree;
    case Kind::Negative:
        return denseDegree(written.parts.front());
    case Kind::Power: {
        const Written &base = written.parts[0];
        if (!base.hasUnknown)
            return 0;
        if (base.kind == Kind::Unknown)
            return 1;
        const numeric power = GiNaC::ex_to<numeric>(written.parts[1].value);
        return std::min(
            denseDegree(base) * std::min(GiNaC::abs(power).to_long(), 1L << 20), 1LL << 40);
    }
    default:
        return 0;
    }
}

// A formula as a ratio of two coprime polynomials, with the denominators as
// the pupil wrote them: where one of those is zero, the formula has no value
// even when the ratio cancels it.
struct Ratio {
    std::vector<numeric> numerator;
    std::vector<numeric> denominator;
    std::vector<std::vector<numeric>> written;
};

std::optional<Ratio> ratioOf(const QString &formula)
{
    const FormulaReading reading = ReadFormula(formula);
    if (!reading.error.isEmpty() || reading.steps.empty())
        return std::nullopt;
    try {
        Written written = writtenFrom(reading);
        std::vector<Excluded> domain;
        evaluate(written, domain);
        if (denseDegree(written) > densestDegree)
            return std::nullopt;
        const ex pair = written.value.normal().numer_denom();
        if (!GiNaC::is_polynomial(pair.op(0), x) || !GiNaC::is_polynomial(pair.op(1), x))
            return std::nullopt;
        Ratio ratio { coefficientsOf(pair.op(0)), coefficientsOf(pair.op(1)), {} };
        if (ratio.denominator.empty())
            return std::nullopt;
        for (const Excluded &denominator : domain)
            ratio.written.push_back(coefficientsOf(denominator.value));
        return ratio;
    } catch (const Refusal &) {
    } catch (const Senseless &) {
    } catch (const std::exception &) {
        // GiNaC refuses what is no polynomial over the rationals
    }
    return std::nullopt;
}

// a + b√m, the value of a polynomial at a root p + q√m.
struct Field {
    numeric a;
    numeric b;
};

Field valueAt(const std::vector<numeric> &coefficients, const Surd &root)
{
    Field value { 0, 0 };
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        value = { value.a * root.p + value.b * root.q * root.m + coefficients[k],
            value.a * root.q + value.b * root.p };
    }
    return value;
}

int signAt(const std::vector<numeric> &coefficients, const Surd &root)
{
    const Field value = valueAt(coefficients, root);
    return signOf(value.a, value.b, root.m);
}

std::vector<numeric> derivative(const std::vector<numeric> &coefficients)
{
    std::vector<numeric> result;
    for (std::size_t k = 1; k < coefficients.size(); ++k)
        result.push_back(coefficients[k] * int(k));
    return result;
}

std::vector<numeric> product(const std::vector<numeric> &left, const std::vector<numeric> &right)
{
    if (left.empty() || right.empty())
        return {};
    std::vector<numeric> result(left.size() + right.size() - 1, numeric(0));
    for (std::size_t i = 0; i < left.size(); ++i) {
        for (std::size_t k = 0; k < right.size(); ++k)
            result[i + k] += left[i] * right[k];
    }
    return result;
}

std::vector<numeric> difference(std::vector<numeric> left, const std::vector<numeric> &right)
{
    left.resize(std::max(left.size(), right.size()), numeric(0));
    for (std::size_t k = 0; k < right.size(); ++k)
        left[k] -= right[k];
    while (!left.empty() && left.back().is_zero())
        left.pop_back();
    return left;
}

// An irreducible factor with its power.
struct Piece {
    std::vector<numeric> coefficients;
    int power;
};

// A real root with its multiplicity and the sign of the polynomial just to
// the right of it.
struct Root {
    Surd value;
    int multiplicity;
    int signRight;
};

int signToPower(int sign, int power)
{
    return power % 2 == 0 ? 1 : sign;
}

// The real roots of a polynomial that is not zero, in increasing order;
// none when one of them is not expressible with square roots.
std::optional<std::vector<Root>> realRoots(const std::vector<numeric> &coefficients)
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
    } else if (int(rest.size()) - 1 <= highestFactoredDegree) {
        for (const Factor &factor : factorsOfProduct(GiNaC::factor(polynomialOf(rest)), content))
            pieces.push_back({ coefficientsOf(factor.polynomial), factor.power });
    } else {
        // Splitting (x + 1)¹⁰⁰⁰ takes seconds: the window would stand still.
        return std::nullopt;
    }

    std::vector<Root> roots;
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
                sign *= i == j ? signToPower(signAt(derivative(c), root), pieces[i].power)
                               : signToPower(signAt(pieces[i].coefficients, root), pieces[i].power);
            }
            roots.push_back({ root, pieces[j].power, sign });
        }
    }
    std::sort(roots.begin(), roots.end(),
        [](const Root &a, const Root &b) { return compare(a.value, b.value) < 0; });
    return roots;
}

// The exact value of a double.
numeric exactOf(double value)
{
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto whole = static_cast<long>(std::ldexp(fraction, 53));
    return numeric(whole) * numeric(2).power(exponent - 53);
}

class Stretch
{
public:
    Stretch(double x1, double x2)
        : m_low(Surd::rational(exactOf(std::min(x1, x2))))
        , m_high(Surd::rational(exactOf(std::max(x1, x2))))
    {
    }

    bool holds(const Surd &root) const
    {
        return compare(root, m_low) >= 0 && compare(root, m_high) <= 0;
    }

private:
    Surd m_low;
    Surd m_high;
};

// Whether the formula has a value at root: no denominator as written is zero
// there.
bool defined(const Ratio &ratio, const Surd &root)
{
    if (signAt(ratio.denominator, root) == 0)
        return false;
    return std::none_of(ratio.written.begin(), ratio.written.end(),
        [&root](
            const std::vector<numeric> &denominator) { return signAt(denominator, root) == 0; });
}

Surd valueOf(const Ratio &ratio, const Surd &root)
{
    const Field top = valueAt(ratio.numerator, root);
    const Field bottom = valueAt(ratio.denominator, root);
    // (a₁ + b₁√m)/(a₂ + b₂√m) = (a₁ + b₁√m)(a₂ − b₂√m)/(a₂² − b₂²m)
    const numeric norm = bottom.a * bottom.a - bottom.b * bottom.b * root.m;
    Surd value { (top.a * bottom.a - top.b * bottom.b * root.m) / norm,
        (top.b * bottom.a - top.a * bottom.b) / norm, root.m };
    if (value.q.is_zero())
        value.m = 1;
    return value;
}

QString shortText(const Surd &value)
{
    const QString text = surdText(value);
    return text.size() <= longestText ? text : QString();
}

// The point (root; value) as the panel shows it; none where the value lies
// beyond a double.
std::optional<GraphPoint> pointOf(const Surd &root, const Surd &value)
{
    const GraphPoint point { drawingValue(root), drawingValue(value), shortText(root),
        shortText(value) };
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return std::nullopt;
    return point;
}

} // namespace

std::optional<ExactPoints> ExactKeyPoints(const QString &formula, double x1, double x2)
{
    if (!(std::isfinite(x1) && std::isfinite(x2)) || x1 == x2)
        return std::nullopt;
    try {
        const std::optional<Ratio> ratio = ratioOf(formula);
        if (!ratio || ratio->numerator.empty())
            return std::nullopt;
        const Stretch stretch(x1, x2);
        ExactPoints points;
        if (const auto zeros = realRoots(ratio->numerator)) {
            points.zerosKnown = true;
            for (const Root &root : *zeros) {
                if (!stretch.holds(root.value) || !defined(*ratio, root.value))
                    continue;
                if (const auto point = pointOf(root.value, Surd::rational(0)))
                    points.zeros.push_back(*point);
            }
        }
        // The slope has the sign of N′D − ND′: a vertex where that changes
        // sign and the formula has a value.
        const std::vector<numeric> slope
            = difference(product(derivative(ratio->numerator), ratio->denominator),
                product(ratio->numerator, derivative(ratio->denominator)));
        const std::optional<std::vector<Root>> turns
            = slope.empty() ? std::vector<Root>() : realRoots(slope);
        if (turns) {
            points.extremaKnown = true;
            for (const Root &root : *turns) {
                if (root.multiplicity % 2 == 0 || !stretch.holds(root.value)
                    || !defined(*ratio, root.value))
                    continue;
                if (const auto point = pointOf(root.value, valueOf(*ratio, root.value)))
                    (root.signRight > 0 ? points.minima : points.maxima).push_back(*point);
            }
        }
        points.yInterceptKnown = true;
        const Surd zero = Surd::rational(0);
        if (stretch.holds(zero) && defined(*ratio, zero))
            points.yIntercept = pointOf(zero, valueOf(*ratio, zero));
        return points;
    } catch (const Refusal &) {
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

std::optional<std::vector<GraphPoint>> ExactMeetings(
    const QString &first, const QString &second, double x1, double x2)
{
    if (!(std::isfinite(x1) && std::isfinite(x2)) || x1 == x2)
        return std::nullopt;
    try {
        const std::optional<Ratio> f = ratioOf(first);
        const std::optional<Ratio> g = ratioOf(second);
        if (!f || !g)
            return std::nullopt;
        // f − g = (Nf·Dg − Ng·Df)/(Df·Dg)
        const std::vector<numeric> apart = difference(
            product(f->numerator, g->denominator), product(g->numerator, f->denominator));
        if (apart.empty())
            return std::nullopt; // one function written twice
        const std::optional<std::vector<Root>> roots = realRoots(apart);
        if (!roots)
            return std::nullopt;
        const Stretch stretch(x1, x2);
        std::vector<GraphPoint> meetings;
        for (const Root &root : *roots) {
            if (!stretch.holds(root.value) || !defined(*f, root.value) || !defined(*g, root.value))
                continue;
            if (const auto point = pointOf(root.value, valueOf(*f, root.value)))
                meetings.push_back(*point);
        }
        return meetings;
    } catch (const Refusal &) {
    } catch (const std::exception &) {
    }
    return std::nullopt;
}
