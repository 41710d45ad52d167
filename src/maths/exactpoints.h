#pragma once

#include <QString>

#include <optional>
#include <vector>

// A point of a graph: where it is drawn, and how it is written where it is
// known exactly ("1 − 2√2") or where the panel cannot decide ("≈ 0"); an
// empty text: as the panel writes the number.
struct GraphPoint {
    double x;
    double y;
    QString xText = QString();
    QString yText = QString();
};

// The points of one graph worked out exactly, between x1 and x2: each kind
// only where every point of it is known so (its texts exact); the panel
// takes the others from the search on the values.
struct ExactPoints {
    bool zerosKnown = false;
    std::vector<GraphPoint> zeros;
    bool extremaKnown = false;
    std::vector<GraphPoint> minima;
    std::vector<GraphPoint> maxima;
    bool yInterceptKnown = false;
    std::optional<GraphPoint> yIntercept;
};

// The key points of a graph worked out in exact arithmetic, for a formula in
// x that is a polynomial or a ratio of polynomials with numbers as typed:
// zeros, vertices and the crossing with the y axis as a textbook writes them
// ("1 − 2√2", "1/3"), each checked against the formula's domain (no point
// where a denominator as written is zero). None for a formula of another
// kind (a function, π, a broken power) or one that is zero everywhere; a
// kind whose points are not all expressible with square roots (a factor of
// the third degree or higher without rational roots) is left to the search
// on the values.
std::optional<ExactPoints> ExactKeyPoints(const QString &formula, double x1, double x2);

// Where the graphs of two such formulas meet between x1 and x2, in
// increasing x; none where either is of another kind, the two are the same
// function, or a meeting is not expressible.
std::optional<std::vector<GraphPoint>> ExactMeetings(
    const QString &first, const QString &second, double x1, double x2);
