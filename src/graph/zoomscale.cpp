#include "graph/zoomscale.h"

#include <cmath>

namespace {

constexpr double factor = 1.25;
constexpr double smallest = 0.1;
constexpr double largest = 999;

// The nearest value a box of three characters can show.
double shown(double value)
{
    if (value >= 9.95)
        return std::round(value);
    return std::round(value * 10) / 10;
}

} // namespace

std::optional<double> ZoomedScale(double scale, bool in)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return std::nullopt;
    double next = shown(in ? scale / factor : scale * factor);
    if (next == shown(scale)) {
        // Near the small end a quarter is less than the last digit.
        const double unit = scale > 10 || (scale == 10 && !in) ? 1 : 0.1;
        next = shown(in ? scale - unit : scale + unit);
    }
    if (next < smallest)
        next = smallest;
    if (next > largest)
        next = largest;
    if (next == scale)
        return std::nullopt;
    return next;
}
