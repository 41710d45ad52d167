#include "maths/exactpoints.h"

#include "maths/factoring_p.h"
#include "maths/polynomial_p.h"
#include "maths/textbook_p.h"
#include "maths/written_p.h"

#include "core/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace {

using namespace exact;

const GiNaC::symbol &x = unknown();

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
    std::optional<Written> read = readFormula(formula);
    if (!read)
        return std::nullopt;
    try {
        Written &written = *read;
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
    const Surd top = valueAt(ratio.numerator, root);
    const Surd bottom = valueAt(ratio.denominator, root);
    // (a₁ + b₁√m)/(a₂ + b₂√m) = (a₁ + b₁√m)(a₂ − b₂√m)/(a₂² − b₂²m)
    const numeric norm = bottom.p * bottom.p - bottom.q * bottom.q * root.m;
    Surd value { (top.p * bottom.p - top.q * bottom.q * root.m) / norm,
        (top.q * bottom.p - top.p * bottom.q) / norm, root.m };
    if (value.q.is_zero())
        value.m = 1;
    return value;
}

// The exact text where it is short; a value below a millionth that is not
// zero in the exponent form with four significant digits ("−1,481E−22"),
// where the panel's decimals would round it to 0; otherwise none, for the
// panel's decimals.
QString shortText(const Surd &value)
{
    const QString text = surdText(value);
    if (text.size() <= longestText)
        return text;
    const double drawn = drawingValue(value);
    if (drawn == 0 || !std::isfinite(drawn) || std::fabs(drawn) >= 1e-6)
        return QString();
    char digits[40];
    const auto written = std::to_chars(
        std::begin(digits), std::end(digits), drawn, std::chars_format::scientific, 3);
    double rounded = drawn;
    if (written.ec == std::errc())
        std::from_chars(std::begin(digits), written.ptr, rounded);
    return TextbookNumber(rounded);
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
        if (const auto zeros = signedRoots(ratio->numerator)) {
            points.zerosKnown = true;
            for (const SignedRoot &root : *zeros) {
                if (!stretch.holds(root.value) || !defined(*ratio, root.value))
                    continue;
                if (const auto point = pointOf(root.value, Surd::rational(0)))
                    points.zeros.push_back(*point);
            }
        }
        // The slope has the sign of N′D − ND′: a vertex where that changes
        // sign and the formula has a value.
        const std::vector<numeric> slope
            = differenceOf(productOf(derivativeOf(ratio->numerator), ratio->denominator),
                productOf(ratio->numerator, derivativeOf(ratio->denominator)));
        const std::optional<std::vector<SignedRoot>> turns
            = slope.empty() ? std::vector<SignedRoot>() : signedRoots(slope);
        if (turns) {
            points.extremaKnown = true;
            for (const SignedRoot &root : *turns) {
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
        const std::vector<numeric> apart = differenceOf(
            productOf(f->numerator, g->denominator), productOf(g->numerator, f->denominator));
        if (apart.empty())
            return std::nullopt; // one function written twice
        const std::optional<std::vector<SignedRoot>> roots = signedRoots(apart);
        if (!roots)
            return std::nullopt;
        const Stretch stretch(x1, x2);
        std::vector<GraphPoint> meetings;
        for (const SignedRoot &root : *roots) {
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
