/*
 * Picks the view scales for a graph from what its study lists. ListedPoints gathers the zeros,
 * vertices, y-axis crossings, meetings and the inner ends of zero stretches; ScaleHolding takes
 * the largest |x| and |y| among them, adds a quarter, and walks the 1, 2, 5 ladder from 0,1 to 500
 * for the smallest scale holding each.
 */
#include "graph/viewscale.h"

#include "core/numbertext.h"
#include "graph/gridstep.h"

#include <algorithm>
#include <cmath>

namespace {

// Around the farthest point, so that its dot and its text stand inside.
constexpr double margin = 1.25;
// The top of the ladder; the next step, 1000, would need four characters.
constexpr double largestScale = 500;

// A scale box holds three characters.
bool fitsBox(double scale)
{
    return TextFromNumber(scale).size() <= 3;
}

// 0,1, 0,2, 0,5, 1, 2, 5, … 500.
std::vector<double> roundScales()
{
    std::vector<double> scales;
    // The 1e-9 tolerance lets a value of 500 reached with rounding error still enter the list.
    for (double scale = 0.1; scale <= largestScale * (1 + 1e-9);
         scale = RoundStep(scale * (1 + 1e-9)))
        scales.push_back(scale);
    return scales;
}

void addStretch(std::vector<GraphPoint> &points, const ZeroStretch &stretch, double low,
    double high, double y = 0)
{
    // An end of the stretch studied is no end of the graph's stretch.
    for (const double x : { stretch.from, stretch.to }) {
        // Strict bounds drop an end that lies on the edge of the range studied.
        if (x > low && x < high)
            points.push_back({ x, y });
    }
}

} // namespace

std::vector<GraphPoint> ListedPoints(const GraphStudy &study, double x1, double x2)
{
    const double low = std::min(x1, x2);
    const double high = std::max(x1, x2);
    std::vector<GraphPoint> points;
    const auto add = [&points](const std::vector<GraphPoint> &more) {
        points.insert(points.end(), more.begin(), more.end());
    };
    for (const KeyPoints &graph : study.points) {
        add(graph.zeros);
        add(graph.nearZeros);
        add(graph.minima);
        add(graph.maxima);
        if (graph.yIntercept)
            points.push_back(*graph.yIntercept);
        for (const ZeroStretch &stretch : graph.zeroStretches)
            addStretch(points, stretch, low, high);
        for (const ZeroStretch &stretch : graph.tinyStretches)
            addStretch(points, stretch, low, high);
    }
    for (const GraphMeeting &meeting : study.meetings) {
        add(meeting.points);
        for (const ZeroStretch &stretch : meeting.together)
            addStretch(points, stretch, low, high, std::nan(""));
    }
    return points;
}

ViewScale ScaleHolding(const std::vector<GraphPoint> &points, std::optional<double> heightPerWidth)
{
    double farX = 0;
    double farY = 0;
    for (const GraphPoint &point : points) {
        if (std::isfinite(point.x))
            farX = std::max(farX, std::fabs(point.x));
        if (std::isfinite(point.y))
            farY = std::max(farY, std::fabs(point.y));
    }
    // A farthest x of 3 needs 3,75, so the smallest holding scale is 5.
    const auto needed = [](double far) { return far > 0 ? far * margin : 1.0; };
    const double neededX = needed(farX);
    const double neededY = needed(farY);
    const std::vector<double> scales = roundScales();
    const auto smallestHolding = [&scales](double least) {
        for (const double scale : scales) {
            if (scale >= least * (1 - 1e-12))
                return scale;
        }
        return scales.back();
    };
    if (heightPerWidth && *heightPerWidth > 0) {
        for (const double mx : scales) {
            const double my = mx * *heightPerWidth;
            // With a ratio of 0,5, neededX 3,75 and neededY 1, mx = 5 gives my = 2,5, which fits;
            // the text round trip refuses an my whose box text would only show it rounded.
            if (mx >= neededX * (1 - 1e-12) && my >= neededY * (1 - 1e-12) && fitsBox(my)
                && std::fabs(NumberFromText(TextFromNumber(my)) - my) <= 1e-12 * my)
                return { mx, my };
        }
    }
    // If no ladder mx gives a usable my, the axes are scaled separately.
    return { smallestHolding(neededX), smallestHolding(neededY) };
}
