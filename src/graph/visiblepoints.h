#pragma once

#include "graph/plotsampler.h"

#include <cmath>
#include <cstddef>
#include <vector>

// Of every run of points that fall into one pixel column, keeps the first,
// the lowest, the highest and the last, in the order they came: the line
// through them covers in that column what the line through all of them
// does, so painting costs what the drawing area holds, not what the formula
// gave. columnOf gives a point's column (not a finite number where it has
// none); a point whose y is not a number ends a run and stays.
template <class ColumnOf> void KeepVisiblePoints(std::vector<PlotPoint> &points, ColumnOf columnOf)
{
    std::size_t kept = 0;
    std::size_t i = 0;
    const std::size_t size = points.size();
    while (i < size) {
        const double column = std::isnan(points[i].y) ? NAN : columnOf(points[i].x);
        std::size_t end = i + 1;
        if (std::isfinite(column)) {
            while (end < size && !std::isnan(points[end].y) && columnOf(points[end].x) == column)
                ++end;
        }
        if (end - i <= 4) {
            for (std::size_t k = i; k < end; ++k)
                points[kept++] = points[k];
        } else {
            std::size_t lowest = i;
            std::size_t highest = i;
            for (std::size_t k = i + 1; k < end; ++k) {
                if (points[k].y < points[lowest].y)
                    lowest = k;
                if (points[k].y > points[highest].y)
                    highest = k;
            }
            const PlotPoint first = points[i];
            const PlotPoint low = points[lowest];
            const PlotPoint high = points[highest];
            const PlotPoint last = points[end - 1];
            points[kept++] = first;
            if (lowest != i && lowest != end - 1 && lowest < highest)
                points[kept++] = low;
            if (highest != i && highest != end - 1)
                points[kept++] = high;
            if (lowest != i && lowest != end - 1 && lowest > highest)
                points[kept++] = low;
            points[kept++] = last;
        }
        i = end;
    }
    points.resize(kept);
}
