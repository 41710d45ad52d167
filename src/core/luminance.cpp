#include "core/luminance.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The linear light of each of the 256 values of a colour channel, worked
// out once: the contrast checks look at every pixel behind a text.
double channel(quint32 value)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values {};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double c = static_cast<double>(i) / 255.0;
            values[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[value & 0xFF];
}

} // namespace

double RelativeLuminance(quint32 rgb)
{
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

double LuminanceRatio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
