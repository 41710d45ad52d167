#include "graph/keypoints.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "core/vectorstate.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

constexpr int listedPoints = 50;

// Whether a and b are the same x: a few units in the last place apart.
bool sameX(double a, double b)
{
    const double size = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= 8 * std::numeric_limits<double>::epsilon() * size
        || std::fabs(a - b) < std::numeric_limits<double>::min();
}

// A value is only too small for a double when computing it underflowed and
// it came out zero or below the normal range.
bool underflowed(const GraphFunction &f, double x)
{
    std::feclearexcept(FE_UNDERFLOW);
    const double y = f(x);
    const bool under = std::fetestexcept(FE_UNDERFLOW) != 0;
    return under && std::fabs(y) < std::numeric_limits<double>::min();
}

// The slope of f at x by a central difference, small enough a step for the
// school functions, large enough that rounding does not swamp it, and
// within the spacing of the samples.
double slope(const GraphFunction &f, double x, double spacing)
{
    const double h = std::min(1e-5 * std::max(1.0, std::fabs(x)), spacing / 100);
    return (f(x + h) - f(x - h)) / (2 * h);
}

// Where the slope changes sign between a and b; none when it does not.
std::optional<double> extremumBetween(const GraphFunction &f, double a, double b, double spacing)
{
    const GraphFunction slopeOf = [&f, spacing](double x) { return slope(f, x, spacing); };
    const double sa = slopeOf(a);
    const double sb = slopeOf(b);
    if (!std::isfinite(sa) || !std::isfinite(sb) || sa == 0 || sb == 0 || (sa < 0) == (sb < 0))
        return std::nullopt;
    return SignChangeBetween(slopeOf, a, sa, b, sb);
}

// Whether the refined x of a vertex is one: higher (for a peak) than the
// samples on either side and than the values close beside it, and smooth
// there. Beside a pole the values change by a large part of themselves
// from one x to the next double or so; at a vertex they do not.
bool confirmedVertex(const GraphFunction &f, double x, double y, bool peak, double before,
    double after, double spacing)
{
    if (!std::isfinite(y))
        return false;
    const auto beyond
        = [peak](double value, double vertex) { return peak ? value > vertex : value < vertex; };
    if (!beyond(y, before) || !beyond(y, after))
        return false;
    const double step = spacing * 1e-3;
    for (const double beside : { f(x - step), f(x + step) }) {
        if (!std::isfinite(beside) || beyond(beside, y))
            return false;
    }
    const double near = std::max(std::fabs(x) * 0x1p-40, 1e-300);
    const double scale = std::max({ std::fabs(y), std::fabs(before), std::fabs(after) });
    for (const double beside : { f(x - near), f(x + near) }) {
        if (!std::isfinite(beside) || std::fabs(beside - y) > 1e-9 * scale)
            return false;
    }
    return true;
}

QString numberText(double value)
{
    return KeyPointNumber(value);
}

QString pointText(const GraphPoint &point)
{
    return KeyPointText(point);
}

QString zeroText(const GraphPoint &point)
{
    return QStringLiteral("x = ") + (point.xText.isEmpty() ? numberText(point.x) : point.xText);
}

template <class T, class Text>
QString listText(const std::vector<T> &items, const QString &separator, Text text)
{
    QStringList pieces;
    for (std::size_t i = 0; i < items.size() && i < std::size_t(listedPoints); ++i)
        pieces << text(items[i]);
    QString result = pieces.join(separator);
    if (items.size() > std::size_t(listedPoints))
        result += QStringLiteral(" и ещё ") + QString::number(items.size() - listedPoints);
    return result;
}

// A zero between samples of opposite signs where the root finder's point is
// one: the value is 0 there, or it changes sign to a neighbouring double and
// is close to 0 beside the values at the samples. A jump across the axis
// (tg x far out, where neighbouring doubles are π apart) is none, nor a point
// where the narrowing stopped short.
std::optional<double> zeroBetween(const GraphFunction &f, double a, double fa, double b, double fb)
{
    const double ends = std::max(std::fabs(fa), std::fabs(fb));
    // Each search narrows the stretch by some 200 steps; halving alone takes
    // a stretch as wide as the doubles reach down to neighbouring doubles in
    // some 2100.
    for (int round = 0; round < 12; ++round) {
        const std::optional<double> zero = SignChangeBetween(f, a, fa, b, fb);
        if (!zero)
            return std::nullopt;
        const double y = f(*zero);
        if (y == 0)
            return zero;
        if (!std::isfinite(y))
            return std::nullopt;
        const auto across = [y](double beside) {
            return std::isfinite(beside) && (beside == 0 || (beside < 0) != (y < 0));
        };
        if (across(f(std::nextafter(*zero, -INFINITY)))
            || across(f(std::nextafter(*zero, INFINITY))))
            return std::fabs(y) <= 1e-6 * ends ? zero : std::nullopt;
        // Not down to neighbouring doubles yet: on with the part that keeps
        // the change of sign.
        if (*zero == a || *zero == b)
            return std::nullopt;
        if ((y < 0) != (fa < 0)) {
            b = *zero;
            fb = y;
        } else {
            a = *zero;
            fa = y;
        }
    }
    return std::nullopt;
}

void addOnce(std::vector<GraphPoint> &points, const GraphPoint &point)
{
    for (const GraphPoint &known : points) {
        if (sameX(known.x, point.x))
            return;
    }
    points.push_back(point);
}

void sortByX(std::vector<GraphPoint> &points)
{
    std::sort(points.begin(), points.end(),
        [](const GraphPoint &a, const GraphPoint &b) { return a.x < b.x; });
}

// How close to a graph's end its values are looked at, far below the
// spacing of the samples and far above the rounding of x.
double endDistance(double end, double spacing)
{
    return std::max(
        { std::fabs(spacing) * 1e-6, std::fabs(end) * 1e-10, std::numeric_limits<double>::min() });
}

// The value f ends with at a domain end, where it reaches zero there (see
// EndOfGraph); otherwise its value at the end.
double valueAtEnd(const GraphFunction &f, double x, double spacing)
{
    for (const int inward : { 1, -1 }) {
        if (EndOfGraph(f, x, inward, spacing) == GraphEnd::AtZero)
            return 0.0;
    }
    return f(x);
}

} // namespace

double DomainEndBetween(const GraphFunction &f, double defined, double undefined)
{
    for (int i = 0; i < 2200 && std::nextafter(defined, undefined) != undefined; ++i) {
        double middle = defined + (undefined - defined) / 2;
        if (middle == defined || middle == undefined)
            middle = std::nextafter(defined, undefined);
        if (std::isfinite(f(middle)))
            defined = middle;
        else
            undefined = middle;
    }
    return defined;
}

GraphEnd EndOfGraph(const GraphFunction &f, double end, int inward, double spacing)
{
    const double d = endDistance(end, spacing);
    const double at = f(end);
    // The formula has values again just beyond: a gap of one point.
    if (!std::isfinite(at) || !std::isnan(f(end - inward * d)))
        return GraphEnd::NoEnd;
    if (at == 0 && !underflowed(f, end))
        return GraphEnd::AtZero;
    const double near = f(end + inward * d);
    const double middle = f(end + inward * 4 * d);
    const double far = f(end + inward * 16 * d);
    const double inside = f(end + inward * std::fabs(spacing) / 2);
    // Too small beside the values inside to be sure that it stays off the
    // axis.
    const bool small = std::isfinite(inside) && std::fabs(at) <= 1e-3 * std::fabs(inside);
    if (!std::isfinite(near) || !std::isfinite(middle) || !std::isfinite(far))
        return small ? GraphEnd::Unclear : GraphEnd::AwayFromZero;
    // Values c·dᵖ + L at distances d, 4d and 16d: their differences grow by
    // 4ᵖ, and L is what they fall towards.
    const double first = middle - near;
    const double second = far - middle;
    const double ratio = first != 0 ? second / first : 0;
    if (ratio > 1 && ratio <= 256) {
        const double limit = near - first / (ratio - 1);
        if (std::fabs(limit) <= 1e-5 * std::fabs(far - limit))
            return GraphEnd::AtZero;
    }
    return small ? GraphEnd::Unclear : GraphEnd::AwayFromZero;
}

std::optional<double> SignChangeBetween(
    const GraphFunction &f, double a, double fa, double b, double fb, int *evaluations)
{
    // Brent's method: b is the best guess, a the previous one, c keeps the
    // sign change with b.
    const double ends = std::max(std::fabs(fa), std::fabs(fb));
    if (std::fabs(fa) < std::fabs(fb)) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    double c = a;
    double fc = fa;
    double d = b - a;
    double e = d;
    for (int i = 0; i < 200; ++i) {
        if ((fb < 0) == (fc < 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        // Down to neighbouring doubles: the zero to a unit in the last place.
        const double tolerance = std::numeric_limits<double>::epsilon() / 2 * std::fabs(b)
            + std::numeric_limits<double>::denorm_min();
        const double half = (c - b) / 2;
        if (fb == 0 || b == c || std::nextafter(b, c) == c)
            break;
        if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
            double p;
            double q;
            const double s = fb / fa;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double r = fb / fc;
                const double t = fa / fc;
                p = s * (2 * half * t * (t - r) - (b - a) * (r - 1));
                q = (t - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2 * p < std::min(3 * half * q - std::fabs(tolerance * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = half;
            }
        } else {
            d = e = half;
        }
        a = b;
        fa = fb;
        const double next
            = b + (std::fabs(d) > tolerance ? d : (half > 0 ? tolerance : -tolerance));
        b = next == b ? std::nextafter(b, c) : next;
        fb = f(b);
        if (evaluations)
            ++*evaluations;
        if (!std::isfinite(fb))
            return std::nullopt;
    }
    if (fb == 0)
        return b;
    if (std::min(std::fabs(fb), std::fabs(fc)) > ends)
        return std::nullopt; // a pole
    return std::fabs(fb) <= std::fabs(fc) ? b : c;
}

GraphPoint PointOn(const GraphFunction &f, double x)
{
    GraphPoint point { x, f(x) };
    if (std::fabs(point.y) < std::numeric_limits<double>::min() && underflowed(f, x))
        point.yText = QStringLiteral("≈ 0");
    return point;
}

std::vector<double> KeyPointSamples(double x1, double x2, int samples)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (!(x2 > x1) || samples < 2)
        return {};
    std::vector<double> xs(std::size_t(samples) + 1);
    for (std::size_t i = 0; i < xs.size(); ++i)
        xs[i] = i + 1 == xs.size() ? x2 : x1 + (x2 - x1) * double(i) / samples;
    return xs;
}

KeyPoints FindKeyPoints(const GraphFunction &f, double x1, double x2, int samples)
{
    ClearUpperVectorState();
    const std::vector<double> xs = KeyPointSamples(x1, x2, samples);
    std::vector<double> ys(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        ys[i] = f(xs[i]);
    return FindKeyPoints(f, xs, ys);
}

KeyPoints FindKeyPoints(
    const GraphFunction &f, const std::vector<double> &xs, const std::vector<double> &ys)
{
    ClearUpperVectorState();
    KeyPoints points;
    if (xs.size() < 3 || ys.size() != xs.size())
        return points;
    const double x1 = xs.front();
    const double x2 = xs.back();
    const double spacing = (x2 - x1) / double(xs.size() - 1);
    // A zero among the samples is one only when the value did not underflow
    // to it: x^1000 is not zero at 0,3.
    std::vector<bool> tiny(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        tiny[i] = ys[i] == 0 && underflowed(f, xs[i]);

    // Zeros at samples, on whole stretches, and between samples of opposite
    // signs; stretches of values that underflowed are said apart.
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (ys[i] != 0)
            continue;
        if (tiny[i]) {
            std::size_t end = i;
            while (end + 1 < xs.size() && ys[end + 1] == 0 && tiny[end + 1])
                ++end;
            points.tinyStretches.push_back({ xs[i], xs[end] });
            i = end;
            continue;
        }
        std::size_t end = i;
        while (end + 1 < xs.size() && ys[end + 1] == 0 && !tiny[end + 1])
            ++end;
        if (end - i >= 2)
            points.zeroStretches.push_back({ xs[i], xs[end] });
        else
            for (std::size_t k = i; k <= end; ++k)
                addOnce(points.zeros, { xs[k], 0.0 });
        i = end;
    }
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const double a = ys[i];
        const double b = ys[i + 1];
        if (!std::isfinite(a) || !std::isfinite(b) || !((a < 0 && b > 0) || (a > 0 && b < 0)))
            continue;
        if (const auto zero = zeroBetween(f, xs[i], a, xs[i + 1], b))
            addOnce(points.zeros, { *zero, 0.0 });
    }
    // Where the formula stops having values (the root of a number that turns
    // negative), the graph may end on the axis: a zero like any other.
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const bool leftDefined = std::isfinite(ys[i]) && std::isnan(ys[i + 1]);
        const bool rightDefined = std::isnan(ys[i]) && std::isfinite(ys[i + 1]);
        if (!leftDefined && !rightDefined)
            continue;
        const double defined = leftDefined ? xs[i] : xs[i + 1];
        const double end = DomainEndBetween(f, defined, leftDefined ? xs[i + 1] : xs[i]);
        switch (EndOfGraph(f, end, leftDefined ? -1 : 1, spacing)) {
        case GraphEnd::AtZero:
            addOnce(points.zeros, { end, 0.0 });
            break;
        case GraphEnd::Unclear:
            points.unclearEnd = true;
            break;
        case GraphEnd::AwayFromZero:
        case GraphEnd::NoEnd:
            break;
        }
    }

    // Extrema where the samples rise and then fall, or fall and then rise,
    // confirmed at the refined point. A vertex whose value is zero is a zero
    // too; one whose value is too small beside its neighbours to tell from
    // zero is said to be near one.
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
        const double before = ys[i - 1];
        const double here = ys[i];
        const double after = ys[i + 1];
        if (!std::isfinite(before) || !std::isfinite(here) || !std::isfinite(after))
            continue;
        const bool peak = here > before && here >= after;
        const bool trough = here < before && here <= after;
        if (!peak && !trough)
            continue;
        const auto x = extremumBetween(f, xs[i - 1], xs[i + 1], spacing);
        if (!x)
            continue;
        const GraphPoint vertex = PointOn(f, *x);
        if (!confirmedVertex(f, vertex.x, vertex.y, peak, before, after, spacing))
            continue;
        (peak ? points.maxima : points.minima).push_back(vertex);
        if (vertex.y == 0 && vertex.yText.isEmpty())
            addOnce(points.zeros, { vertex.x, 0.0 });
        else if (std::fabs(vertex.y) <= 1e-12 * std::max(std::fabs(before), std::fabs(after)))
            addOnce(points.nearZeros, vertex);
    }
    sortByX(points.zeros);
    // A vertex near the axis beside a zero found is that zero.
    points.nearZeros.erase(
        std::remove_if(points.nearZeros.begin(), points.nearZeros.end(),
            [&points](const GraphPoint &near) {
                return std::any_of(points.zeros.begin(), points.zeros.end(),
                    [&near](const GraphPoint &zero) { return sameX(zero.x, near.x); });
            }),
        points.nearZeros.end());

    if (x1 <= 0 && 0 <= x2)
        points.yIntercept = YIntercept(f);
    return points;
}

std::optional<GraphPoint> YIntercept(const GraphFunction &f)
{
    std::feclearexcept(FE_DIVBYZERO);
    GraphPoint crossing = PointOn(f, 0.0);
    // atn(1/x) is π/2 at 0 in doubles, through a division by zero.
    if (!std::isfinite(crossing.y) || std::fetestexcept(FE_DIVBYZERO) != 0)
        return std::nullopt;
    if (crossing.yText.isEmpty())
        crossing.yText = KnownNumberText(crossing.y);
    return crossing;
}

std::vector<GraphPoint> Intersections(
    const GraphFunction &f, const GraphFunction &g, double x1, double x2, int samples)
{
    ClearUpperVectorState();
    const std::vector<double> xs = KeyPointSamples(x1, x2, samples);
    std::vector<double> fys(xs.size());
    std::vector<double> gys(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        fys[i] = f(xs[i]);
        gys[i] = g(xs[i]);
    }
    return Intersections(f, g, xs, fys, gys);
}

std::vector<GraphPoint> Intersections(const GraphFunction &f, const GraphFunction &g,
    const std::vector<double> &xs, const std::vector<double> &fys, const std::vector<double> &gys,
    std::vector<ZeroStretch> *together, bool *unclear)
{
    const GraphFunction difference = [&](double x) { return f(x) - g(x); };
    std::vector<double> ys(xs.size());
    for (std::size_t i = 0; i < xs.size() && i < fys.size() && i < gys.size(); ++i)
        ys[i] = fys[i] - gys[i];
    const KeyPoints points = FindKeyPoints(difference, xs, ys);
    const double spacing = xs.size() > 1 ? (xs.back() - xs.front()) / double(xs.size() - 1) : 0;
    std::vector<GraphPoint> meetings;
    for (const GraphPoint &zero : points.zeros) {
        GraphPoint meeting = PointOn(f, zero.x);
        // Graphs that meet where one of them ends on the axis meet on it, not
        // at the rounding left of the value there.
        if (std::isnan(f(zero.x - endDistance(zero.x, spacing)))
            || std::isnan(f(zero.x + endDistance(zero.x, spacing))))
            meeting.y = valueAtEnd(f, zero.x, spacing);
        else if (std::isnan(g(zero.x - endDistance(zero.x, spacing)))
            || std::isnan(g(zero.x + endDistance(zero.x, spacing))))
            meeting.y = valueAtEnd(g, zero.x, spacing);
        meetings.push_back(meeting);
    }
    if (together)
        *together = points.zeroStretches;
    if (unclear)
        *unclear = points.unclearEnd;
    return meetings;
}

QString KeyPointNumber(double value)
{
    // Ten decimals first: what the search narrows down beyond them is the
    // noise of rounding (a vertex at 1E-11 is at 0).
    if (std::fabs(value) < 1e8)
        value = std::round(value * 1e10) / 1e10;
    const double size = std::fabs(value);
    if (size == 0 || !std::isfinite(size))
        return TextbookNumber(0.0);
    // Then four decimals from 1 on, and below 1 four digits from the first
    // that is not zero (a vertex at 0,999999999983702 is at 1).
    const int decimals = size >= 1 ? 4 : 3 - int(std::floor(std::log10(size)));
    char digits[400];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value,
        std::chars_format::fixed, std::min(decimals, 330));
    double rounded = value;
    if (written.ec == std::errc())
        std::from_chars(std::begin(digits), written.ptr, rounded);
    return TextbookNumber(rounded == 0 ? 0.0 : rounded);
}

QString KnownNumberText(double value)
{
    // Below a millionth the ten decimals that KeyPointNumber keeps lose the
    // value: four significant digits, in the exponent form of every result
    // text.
    if (value == 0 || !std::isfinite(value) || std::fabs(value) >= 1e-6)
        return KeyPointNumber(value);
    char digits[40];
    const auto written = std::to_chars(
        std::begin(digits), std::end(digits), value, std::chars_format::scientific, 3);
    double rounded = value;
    if (written.ec == std::errc())
        std::from_chars(std::begin(digits), written.ptr, rounded);
    return TextbookNumber(rounded);
}

QString KeyPointText(GraphPoint point)
{
    return QLatin1Char('(') + (point.xText.isEmpty() ? numberText(point.x) : point.xText)
        + QStringLiteral("; ") + (point.yText.isEmpty() ? numberText(point.y) : point.yText)
        + QLatin1Char(')');
}

QStringList KeyPointLines(const KeyPoints &points)
{
    QStringList lines;
    QStringList zeroPieces;
    if (!points.zeros.empty())
        zeroPieces << listText(points.zeros, QStringLiteral("; "), zeroText);
    for (const ZeroStretch &stretch : points.zeroStretches)
        zeroPieces << QStringLiteral("при всех x от ") + numberText(stretch.from)
                + QStringLiteral(" до ") + numberText(stretch.to);
    if (!points.nearZeros.empty())
        zeroPieces << listText(points.nearZeros, QStringLiteral("; "), [](const GraphPoint &near) {
            return QStringLiteral("y ≈ 0 при x = ") + numberText(near.x);
        });
    for (const ZeroStretch &stretch : points.tinyStretches)
        zeroPieces << (stretch.from == stretch.to
                ? QStringLiteral("y ≈ 0 при x = ") + numberText(stretch.from)
                : QStringLiteral("y ≈ 0 при x от ") + numberText(stretch.from)
                    + QStringLiteral(" до ") + numberText(stretch.to));
    // A graph that ends too close to the axis to tell may have a zero there:
    // no "нет" for it.
    if (!zeroPieces.isEmpty())
        lines << QStringLiteral("Нули: ") + zeroPieces.join(QStringLiteral("; "));
    else if (!points.unclearEnd)
        lines << QStringLiteral("Нули: нет");
    const bool oneVertex = points.minima.size() + points.maxima.size() == 1;
    const bool minimum = points.minima.size() == 1;
    const QString vertex = oneVertex
        ? pointText(minimum ? points.minima.front() : points.maxima.front())
        : QString();
    const QString vertexWords
        = minimum ? QStringLiteral("Вершина (минимум)") : QStringLiteral("Вершина (максимум)");
    // A vertex on the y axis is one point, said once.
    if (points.yIntercept && oneVertex && pointText(*points.yIntercept) == vertex) {
        lines << vertexWords + QStringLiteral(" и пересечение с осью Y: ") + vertex;
        return lines;
    }
    if (points.yIntercept)
        lines << QStringLiteral("Пересечение с осью Y: ") + pointText(*points.yIntercept);
    if (oneVertex) {
        lines << vertexWords + QStringLiteral(": ") + vertex;
        return lines;
    }
    if (!points.minima.empty())
        lines << QStringLiteral("Минимум: ")
                + listText(points.minima, QStringLiteral(", "), pointText);
    if (!points.maxima.empty())
        lines << QStringLiteral("Максимум: ")
                + listText(points.maxima, QStringLiteral(", "), pointText);
    return lines;
}

QString IntersectionLine(int first, int second, const std::vector<GraphPoint> &points)
{
    const QString graphs = QStringLiteral("графиков ") + QString::number(first)
        + QStringLiteral(" и ") + QString::number(second);
    if (points.empty())
        return QStringLiteral("Графики ") + QString::number(first) + QStringLiteral(" и ")
            + QString::number(second) + QStringLiteral(" не пересекаются");
    return QStringLiteral("Пересечения ") + graphs + QStringLiteral(": ")
        + listText(points, QStringLiteral(", "), pointText);
}
