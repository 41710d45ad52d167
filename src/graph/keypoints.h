#pragma once

#include "maths/exactpoints.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The points a pupil asks of a graph, found on the formula itself: the
// stretch is sampled, changes of sign (of the function, or of its slope) are
// bracketed between neighbouring samples and then narrowed down to the
// precision of a double. Every point listed is confirmed on the formula: a
// zero where the value changes sign or is zero without having underflowed, a
// vertex higher (or lower) than the values beside it, nothing at a pole.

using GraphFunction = std::function<double(double)>;

// A stretch on which the function is zero at every sample; or, among the
// near zeros, one where the values only became too small for a double.
struct ZeroStretch {
    double from;
    double to;
};

struct KeyPoints {
    std::vector<GraphPoint> zeros; // y = 0
    std::vector<ZeroStretch> zeroStretches;
    // Where the panel cannot tell zero from a value too small to see: a
    // vertex that nearly touches the axis, and stretches of values that
    // underflowed.
    std::vector<GraphPoint> nearZeros;
    std::vector<ZeroStretch> tinyStretches;
    std::optional<GraphPoint> yIntercept;
    std::vector<GraphPoint> minima;
    std::vector<GraphPoint> maxima;
    // The graph ends inside the stretch (the formula has no values beyond)
    // with a value too small beside those next to it to tell whether it
    // reaches the axis there: the panel does not say that it has no zeros.
    bool unclearEnd = false;
};

// Where f changes sign between a and b (fa and fb finite, of opposite
// signs): closing in on the change by Brent's method (inverse quadratic
// interpolation and secants, with a halving whenever they go astray), the
// zero to the precision of a double; none where f has no value between
// them, or grows beyond both ends instead of falling towards a zero (a
// pole). evaluations, when given, counts the values of f it took.
std::optional<double> SignChangeBetween(
    const GraphFunction &f, double a, double fa, double b, double fb, int *evaluations = nullptr);

// Where f stops having values between defined (where it has one) and
// undefined (where it has none): the last x towards undefined where its
// value is a finite number, to a neighbouring double.
double DomainEndBetween(const GraphFunction &f, double defined, double undefined);

// How a graph ends where its formula stops having values (the root of a
// number that becomes negative): at the axis, away from it, or too close to
// it to tell. inward is +1 where the values lie right of end, −1 where they
// lie left; spacing is the distance between the samples of the search. The
// value is taken to reach zero where the values close to the end fall
// towards it as a power of the distance (as a root does) and that power's
// limit is zero. A gap of a single point (x²/x at 0) is no end.
enum class GraphEnd { AtZero, AwayFromZero, Unclear, NoEnd };
GraphEnd EndOfGraph(const GraphFunction &f, double end, int inward, double spacing);

// f at x, with y written "≈ 0" where the value is zero (or smaller than the
// smallest normal double) only because it underflowed.
GraphPoint PointOn(const GraphFunction &f, double x);

// Samples in a search; enough that the zeros and vertices of school
// functions on a drawing lie in brackets of their own.
inline constexpr int keyPointSamples = 4000;

// Zeros, the crossing with the y axis (where x = 0 lies in the stretch) and
// the extrema of f between x1 and x2. A change of sign across a pole is no
// zero; a zero where the graph touches the axis is found, and so is one
// where the graph ends on the axis (the halves of a circle at its sides).
KeyPoints FindKeyPoints(
    const GraphFunction &f, double x1, double x2, int samples = keyPointSamples);

// Where f and g meet between x1 and x2.
std::vector<GraphPoint> Intersections(const GraphFunction &f, const GraphFunction &g, double x1,
    double x2, int samples = keyPointSamples);

// The same searches on samples taken once: the x of each sample (from x1 to
// x2 in equal steps, as KeyPointSamples gives them) and the values there, so
// that graphs studied together are sampled once each and their meetings
// come from the differences of those values.
std::vector<double> KeyPointSamples(double x1, double x2, int samples = keyPointSamples);
KeyPoints FindKeyPoints(
    const GraphFunction &f, const std::vector<double> &xs, const std::vector<double> &ys);
// Where the two graphs are one and the same (their values equal at every
// sample of a stretch) goes into together, when given; unclear, when given,
// tells whether the graphs end too close to each other to tell whether they
// meet there.
std::vector<GraphPoint> Intersections(const GraphFunction &f, const GraphFunction &g,
    const std::vector<double> &xs, const std::vector<double> &fys, const std::vector<double> &gys,
    std::vector<ZeroStretch> *together = nullptr, bool *unclear = nullptr);

// A coordinate as the panel's lines and the marks on the drawing write it:
// four decimals at most, from the first digit that is not zero below 1
// (0,9545, 0,009545, 123,4568), trailing zeros dropped, the real minus sign.
QString KeyPointNumber(double value);

// A value known to be what it is (the formula's value at x = 0, an exact
// point's value): as KeyPointNumber writes it, but never "0" for a value
// that is not zero: below a millionth in the exponent form with four
// significant digits ("1E−11", "−1,481E−22").
QString KnownNumberText(double value);

// The crossing with the y axis: none where the formula has no value at 0,
// a division by zero included (atn(1/x)); its value written as known.
std::optional<GraphPoint> YIntercept(const GraphFunction &f);

// "(−1; 1)": a point as the panel's lines and the marks write it, exact
// texts where the point has them.
QString KeyPointText(GraphPoint point);

// The panel's lines, numbers as KeyPointNumber writes them: "Нули: x = −2;
// x = 2" (with "y ≈ 0 при x = 3,1416" and "y ≈ 0 при x от −0,47 до 0,47"
// where the panel cannot decide; "Нули: нет" only where it is sure, no line
// where a graph ends too close to the axis to tell), "Пересечение с осью Y:
// (0; 4)", "Вершина (минимум): (1; 3)", "Минимум: …", "Максимум: …"; a
// single vertex on the y axis is one line, "Вершина (минимум) и пересечение
// с осью Y: (0; −4)". At most 50 points of a kind, then "и ещё …".
QStringList KeyPointLines(const KeyPoints &points);
// "Пересечения графиков 1 и 2: (−1; 1), (3; 9)", or "… не пересекаются".
QString IntersectionLine(int first, int second, const std::vector<GraphPoint> &points);
