#pragma once

#include "graph/keypoints.h"

#include <QStringList>

#include <vector>

// What the explore panel finds on the graphs drawn together: the key points
// of each graph and where every two of them meet, over the stretch of x the
// drawing covers. Each graph is sampled once; the search for the meetings of
// two graphs reuses those samples.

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
};

struct GraphStudy {
    // One per graph, in the order given; kinds not asked for are empty.
    std::vector<KeyPoints> points;
    std::vector<GraphMeeting> meetings;
};

// numbers[i] is how the panel calls graph i (its place among five boxes).
GraphStudy StudyGraphs(const std::vector<GraphFunction> &graphs, const std::vector<int> &numbers,
    double x1, double x2, const StudyKinds &kinds, int samples = keyPointSamples);

// The panel's lines for one graph: only the kinds asked for, in the words of
// KeyPointLines.
QStringList StudyLines(const KeyPoints &points, const StudyKinds &kinds);
