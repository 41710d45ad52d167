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

// The denominator of the task that is zero at x, if any.
const Excluded *zeroDenominator(const std::vector<Excluded> &domain, const Surd &x);

} // namespace exact
