#include "graph/keypoints.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace {

constexpr int listedPoints = 50;

// The slope of f at x by a central difference, small enough a step for the
// school functions, large enough that rounding does not swamp it.
double slope(const GraphFunction &f, double x)
{
    const double h = 1e-5 * std::max(1.0, std::fabs(x));
    return (f(x + h) - f(x - h)) / (2 * h);
}

// Where the slope changes sign between a and b; none when it does not.
std::optional<double> extremumBetween(const GraphFunction &f, double a, double b)
{
    double sa = slope(f, a);
    const double sb = slope(f, b);
    if (!std::isfinite(sa) || !std::isfinite(sb) || !((sa < 0) != (sb < 0)) || sa == 0 || sb == 0)
        return std::nullopt;
    for (int i = 0; i < 200; ++i) {
        const double middle = a + (b - a) / 2;
        if (middle == a || middle == b)
            break;
        const double s = slope(f, middle);
        if (!std::isfinite(s))
            return std::nullopt;
        if (s == 0)
            return middle;
        if ((s < 0) == (sa < 0)) {
            a = middle;
            sa = s;
        } else {
            b = middle;
        }
    }
    return a + (b - a) / 2;
}

QString numberText(double value)
{
    return KeyPointNumber(value);
}

QString pointText(GraphPoint point)
{
    return KeyPointText(point);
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

void addOnce(std::vector<double> &zeros, double x, double spacing)
{
    for (const double zero : zeros) {
        if (std::fabs(zero - x) < spacing / 2)
            return;
    }
    zeros.push_back(x);
}

} // namespace

std::optional<double> SignChangeBetween(
    const GraphFunction &f, double a, double fa, double b, double fb)
{
    const double ends = std::max(std::fabs(fa), std::fabs(fb));
    for (int i = 0; i < 200; ++i) {
        const double middle = a + (b - a) / 2;
        if (middle == a || middle == b)
            break;
        const double value = f(middle);
        if (!std::isfinite(value))
            return std::nullopt;
        if (value == 0)
            return middle;
        if ((value < 0) == (fa < 0)) {
            a = middle;
            fa = value;
        } else {
            b = middle;
            fb = value;
        }
    }
    if (std::min(std::fabs(fa), std::fabs(fb)) > ends)
        return std::nullopt; // a pole
    return std::fabs(fa) <= std::fabs(fb) ? a : b;
}

KeyPoints FindKeyPoints(const GraphFunction &f, double x1, double x2, int samples)
{
    KeyPoints points;
    if (x2 < x1)
        std::swap(x1, x2);
    if (!(x2 > x1) || samples < 2)
        return points;
    std::vector<double> xs(std::size_t(samples) + 1);
    std::vector<double> ys(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] = i + 1 == xs.size() ? x2 : x1 + (x2 - x1) * double(i) / samples;
        ys[i] = f(xs[i]);
    }
    const double spacing = (x2 - x1) / samples;
    double largest = 0;
    for (const double y : ys) {
        if (std::isfinite(y))
            largest = std::max(largest, std::fabs(y));
    }

    // Zeros at samples, on whole stretches, and between samples of opposite
    // signs.
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (ys[i] != 0)
            continue;
        std::size_t end = i;
        while (end + 1 < xs.size() && ys[end + 1] == 0)
            ++end;
        if (end - i >= 2)
            points.zeroStretches.push_back({ xs[i], xs[end] });
        else
            for (std::size_t k = i; k <= end; ++k)
                addOnce(points.zeros, xs[k], spacing);
        i = end;
    }
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const double a = ys[i];
        const double b = ys[i + 1];
        if (!std::isfinite(a) || !std::isfinite(b) || !((a < 0 && b > 0) || (a > 0 && b < 0)))
            continue;
        if (const auto zero = SignChangeBetween(f, xs[i], a, xs[i + 1], b))
            addOnce(points.zeros, *zero, spacing);
    }

    // Extrema where the samples rise and then fall, or fall and then rise;
    // a vertex on the axis is a zero too.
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
        const auto x = extremumBetween(f, xs[i - 1], xs[i + 1]);
        if (!x)
            continue;
        const double y = f(*x);
        if (!std::isfinite(y))
            continue;
        (peak ? points.maxima : points.minima).push_back({ *x, y });
        if (std::fabs(y) <= 1e-12 * std::max(1.0, largest))
            addOnce(points.zeros, *x, spacing);
    }
    std::sort(points.zeros.begin(), points.zeros.end());

    if (x1 <= 0 && 0 <= x2) {
        const double y = f(0.0);
        if (std::isfinite(y))
            points.yIntercept = GraphPoint { 0.0, y };
    }
    return points;
}

std::vector<GraphPoint> Intersections(
    const GraphFunction &f, const GraphFunction &g, double x1, double x2, int samples)
{
    const GraphFunction difference = [&](double x) { return f(x) - g(x); };
    const KeyPoints points = FindKeyPoints(difference, x1, x2, samples);
    std::vector<GraphPoint> meetings;
    for (const double x : points.zeros)
        meetings.push_back({ x, f(x) });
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

QString KeyPointText(GraphPoint point)
{
    return QLatin1Char('(') + numberText(point.x) + QStringLiteral("; ") + numberText(point.y)
        + QLatin1Char(')');
}

QStringList KeyPointLines(const KeyPoints &points)
{
    QStringList lines;
    QStringList zeroPieces;
    if (!points.zeros.empty())
        zeroPieces << listText(points.zeros, QStringLiteral("; "),
            [](double x) { return QStringLiteral("x = ") + numberText(x); });
    for (const ZeroStretch &stretch : points.zeroStretches)
        zeroPieces << QStringLiteral("при всех x от ") + numberText(stretch.from)
                + QStringLiteral(" до ") + numberText(stretch.to);
    lines << QStringLiteral("Нули: ")
            + (zeroPieces.isEmpty() ? QStringLiteral("нет")
                                    : zeroPieces.join(QStringLiteral("; ")));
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
