#include "graph/gridstep.h"

#include <cmath>
#include <initializer_list>

double RoundStep(double least)
{
    if (!(least > 0) || !std::isfinite(least))
        return 1;
    double power = std::pow(10.0, std::floor(std::log10(least)));
    // log10 may land a hair below a power of ten.
    if (power * 10 <= least)
        power *= 10;
    for (const double factor : { 1.0, 2.0, 5.0, 10.0 }) {
        // A tolerance of rounding: 0,3 / 3 is a hair above 0,1.
        if (factor * power >= least * (1 - 1e-12))
            return factor * power;
    }
    return 10 * power;
}

double GridStep(double span)
{
    return RoundStep(std::fabs(span) / 20);
}

double RoundMultiple(double step, double least)
{
    double candidate = RoundStep(std::fmax(step, least));
    for (int i = 0; i < 64; ++i) {
        const double ratio = candidate / step;
        if (std::fabs(ratio - std::round(ratio)) < 1e-9 * ratio)
            return candidate;
        // The next step of the row 1, 2, 5, 10.
        candidate = RoundStep(candidate * (1 + 1e-9));
    }
    return candidate;
}
