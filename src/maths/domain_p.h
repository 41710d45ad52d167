#pragma once

// Where a task has a value: the denominators with x as written.

#include "maths/surd_p.h"

#include <QString>

#include <vector>

namespace exact {

// A denominator that holds x, as written, with its value.
struct Excluded {
    QString text;
    ex value;
};

// The values that the denominators exclude, in increasing order.
Roots excludedValues(const std::vector<Excluded> &domain);

// Refuses denominators that no method takes within a moment: more of them
// than a task holds, or a common denominator of a degree that is not
// factored.
void requireCommonDenominator(const std::vector<Excluded> &domain);

// The denominator of the task that is zero at x, if any.
const Excluded *zeroDenominator(const std::vector<Excluded> &domain, const Surd &x);

} // namespace exact
