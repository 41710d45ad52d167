#pragma once

#include "graph/graphstudy.h"

#include <optional>
#include <vector>

// The view of a drawing chosen so that it shows what the explore panel
// lists: the scale boxes hold MX and MY, the area showing x from −MX to MX
// and y from −MY to MY.
struct ViewScale {
    double mx;
    double my;
};

// Every point that a study of the stretch from x1 to x2 lists: the zeros
// (also where the panel cannot decide), the crossings with the y axis, the
// vertices and the meetings, with the ends of stretches that lie inside it
// (a graph that is zero everywhere adds none).
std::vector<GraphPoint> ListedPoints(const GraphStudy &study, double x1, double x2);

// The scales that show every point with room around it, 1, 2 or 5 times a
// power of ten and short enough for the boxes (three characters: 0,1 to
// 500); 1 along an axis where every point lies at 0. With heightPerWidth
// (the area's height over its width in pixels) a unit is as long on both
// axes: MY is then MX times it, and short enough too. Points beyond what
// the boxes hold get the largest scale.
ViewScale ScaleHolding(
    const std::vector<GraphPoint> &points, std::optional<double> heightPerWidth = std::nullopt);
