#pragma once

#include "core/checked.h"

// What the quadratic and biquadratic solvers share about A·t² + B·t + C.

// The discriminant in the order the solvers compute it: B·B, A·4, that
// times C, the difference; each step checked.
Checked discriminant(Checked A, Checked B, Checked C);

bool allZero(Checked A, Checked B, Checked C);
