#pragma once

#include <optional>

// The scale boxes of the graph window hold at most three characters, so the
// wheel moves a scale along the values they can show: whole numbers from 10
// to 999, tenths from 0,1 to 9,9. Each step makes the range about a quarter
// smaller (in) or larger (out) and always changes it; nothing when the scale
// is at its end or is not a positive number.
std::optional<double> ZoomedScale(double scale, bool in);
