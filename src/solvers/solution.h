#pragma once

#include "core/runtimeerror.h"

#include <QStringList>

// The lines of a step-by-step solution. When the stored numbers cannot be
// explained to the end (they come from a solve that stopped with an error),
// error names why, and the last line tells the pupil so.
struct SolutionSteps {
    QStringList lines;
    ErrorClass error = ErrorClass::None;
};
