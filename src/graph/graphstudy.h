#pragma once

#include "graph/keypoints.h"

#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// What the explore panel finds on the graphs drawn together: the key points
// of each graph and where every two of them meet, over the stretch of x the
// drawing covers. Where a formula allows it (a polynomial, a ratio of
// polynomials), the points come exactly from the formula itself, whatever
// the stretch; the search on the values finds the rest.

// The kinds of points the pupil asked for.
struct StudyKinds {
    bool zeros = true;
    bool yIntercept = true;
    bool extrema = true;
    bool meetings = true;
};

struct GraphMeeting {
    int first; // the graphs' numbers, counted from 1
    int second;
    std::vector<GraphPoint> points;
    // Where the graphs are one and the same; everywhere when the one
    // stretch is the whole range studied.
    std::vector<ZeroStretch> together;
    bool everywhere = false;
    // They end too close to each other to tell whether they meet there.
    bool unclear = false;
};

struct GraphStudy {
    // One per graph, in the order given; kinds not asked for are empty.
    std::vector<KeyPoints> points;
    std::vector<GraphMeeting> meetings;
};

// Where the exact points come from: for graph i, for the meetings of graphs
// i and k (in increasing x); none where the formulas do not allow it. The
// pure search leaves them unset.
struct ExactFinder {
    std::function<std::optional<ExactPoints>(std::size_t graph)> points;
    std::function<std::optional<std::vector<GraphPoint>>(std::size_t first, std::size_t second)>
        meetings;
};

// numbers[i] is how the panel calls graph i (its place among five boxes).
GraphStudy StudyGraphs(const std::vector<GraphFunction> &graphs, const std::vector<int> &numbers,
    double x1, double x2, const StudyKinds &kinds, int samples = keyPointSamples,
    const ExactFinder &exact = {});

// The panel's line for two graphs: "Пересечения графиков 1 и 2: (−1; 1),
// (3; 9)", "Графики 1 и 2 не пересекаются", "Графики 1 и 2 совпадают",
// "Графики 1 и 2 совпадают при x от 0 до 10"; empty where the panel cannot
// tell whether graphs that end close to each other meet.
QString MeetingLine(const GraphMeeting &meeting);

// The panel's lines for one graph: only the kinds asked for, in the words of
// KeyPointLines.
QStringList StudyLines(const KeyPoints &points, const StudyKinds &kinds);
