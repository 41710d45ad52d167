/*
 * Turns a number line's shaded intervals and filled points into the written answer of an
 * inequality. The whole line, no solution, a single point and a single excluded point are
 * recognised first from counts. Every other line is walked left to right, and each run of shaded
 * intervals joined across filled points becomes one piece of the union.
 */
#include "maths/numberline.h"

#include <QStringList>

#include <algorithm>

QString NumberLineAnswer(const NumberLine &line)
{
    const auto &points = line.points;
    const auto &intervals = line.intervals;
    const bool allShaded
        = std::all_of(intervals.begin(), intervals.end(), [](auto i) { return i.shaded; });
    const bool noneShaded
        = std::none_of(intervals.begin(), intervals.end(), [](auto i) { return i.shaded; });
    const bool allFilled
        = std::all_of(points.begin(), points.end(), [](auto p) { return p.filled; });
    const bool noneFilled
        = std::none_of(points.begin(), points.end(), [](auto p) { return p.filled; });
    // With no points at all the single interval decides: shaded gives any number, unshaded gives
    // no solutions.
    if (allShaded && allFilled)
        return QStringLiteral("x — любое число");
    if (noneShaded && noneFilled)
        return QStringLiteral("решений нет");
    const auto filledCount
        = std::count_if(points.begin(), points.end(), [](auto p) { return p.filled; });
    if (noneShaded && filledCount == 1) {
        const auto point
            = std::find_if(points.begin(), points.end(), [](auto p) { return p.filled; });
        return QStringLiteral("x = ") + point->text;
    }
    // Every interval is shaded and all points but one are filled, so only that point is left out.
    if (allShaded && points.size() - std::size_t(filledCount) == 1) {
        const auto point
            = std::find_if(points.begin(), points.end(), [](auto p) { return !p.filled; });
        return QStringLiteral("x ≠ ") + point->text;
    }

    QStringList pieces;
    std::size_t i = 0;
    while (i < intervals.size()) {
        if (!intervals[i].shaded) {
            // A filled point between two stretches outside the answer stands
            // alone: {3}.
            if (i < points.size() && points[i].filled
                && (i + 1 >= intervals.size() || !intervals[i + 1].shaded))
                pieces << QLatin1Char('{') + points[i].text + QLatin1Char('}');
            ++i;
            continue;
        }
        // From the left end of interval i over filled points joining shaded
        // neighbours.
        const std::size_t first = i;
        // Interval i + 1 lies right of point i, so a run goes on only across a filled point; with
        // points 1 and 2 both open and everything shaded, the walk gives (−∞; 1) ∪ (1; 2) ∪ (2;
        // +∞).
        while (i + 1 < intervals.size() && intervals[i + 1].shaded && points[i].filled)
            ++i;
        // Example: points −3 open and 2 filled, intervals shaded, unshaded, shaded. The first run
        // gives (−∞; −3). The run at i = 2 takes "[2" from filled point 1 and "+∞)" as the last
        // interval.
        const QString left = first == 0
            ? QStringLiteral("(−∞")
            : (points[first - 1].filled ? QStringLiteral("[") : QStringLiteral("("))
                + points[first - 1].text;
        const QString right = i + 1 == intervals.size()
            ? QStringLiteral("+∞)")
            : points[i].text + (points[i].filled ? QStringLiteral("]") : QStringLiteral(")"));
        pieces << left + QStringLiteral("; ") + right;
        ++i;
    }
    return QStringLiteral("x ∈ ") + pieces.join(QStringLiteral(" ∪ "));
}
