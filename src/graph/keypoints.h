#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The points a pupil asks of a graph, found on the formula itself: the
// stretch is sampled, changes of sign (of the function, or of its slope) are
// bracketed between neighbouring samples and then narrowed down to the
// precision of a double.

using GraphFunction = std::function<double(double)>;

struct GraphPoint {
    double x;
    double y;
};

// A stretch on which the function is zero at every sample.
struct ZeroStretch {
    double from;
    double to;
};

struct KeyPoints {
    std::vector<double> zeros;
    std::vector<ZeroStretch> zeroStretches;
    std::optional<GraphPoint> yIntercept;
    std::vector<GraphPoint> minima;
    std::vector<GraphPoint> maxima;
};

// Where f changes sign between a and b (fa and fb finite, of opposite
// signs): closing in on the change, the zero to the precision of a double;
// none where f has no value between them, or grows beyond both ends instead
// of falling towards a zero (a pole).
std::optional<double> SignChangeBetween(
    const GraphFunction &f, double a, double fa, double b, double fb);

// Samples in a search; enough that the zeros and vertices of school
// functions on a drawing lie in brackets of their own.
inline constexpr int keyPointSamples = 4000;

// Zeros, the crossing with the y axis (where x = 0 lies in the stretch) and
// the extrema of f between x1 and x2. A change of sign across a pole is no
// zero; a zero where the graph touches the axis is found.
KeyPoints FindKeyPoints(
    const GraphFunction &f, double x1, double x2, int samples = keyPointSamples);

// Where f and g meet between x1 and x2.
std::vector<GraphPoint> Intersections(const GraphFunction &f, const GraphFunction &g, double x1,
    double x2, int samples = keyPointSamples);

// A coordinate as the panel's lines and the marks on the drawing write it:
// four decimals at most, from the first digit that is not zero below 1
// (0,9545, 0,009545, 123,4568), trailing zeros dropped, the real minus sign.
QString KeyPointNumber(double value);

// "(−1; 1)": a point as the panel's lines and the marks write it.
QString KeyPointText(GraphPoint point);

// The panel's lines, numbers as KeyPointNumber writes them: "Нули: x = −2;
// x = 2", "Пересечение с осью Y: (0; 4)", "Вершина (минимум): (1; 3)",
// "Минимум: …", "Максимум: …"; a single vertex on the y axis is one line,
// "Вершина (минимум) и пересечение с осью Y: (0; −4)". At most 50 points of
// a kind, then "и ещё …".
QStringList KeyPointLines(const KeyPoints &points);
// "Пересечения графиков 1 и 2: (−1; 1), (3; 9)", or "… не пересекаются".
QString IntersectionLine(int first, int second, const std::vector<GraphPoint> &points);
