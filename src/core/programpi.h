#pragma once

// The program's pi: 3.14159265358979, fifteen significant digits, a little
// below the full precision of a double (the double 400921FB54442D11). The
// areas and the formula evaluator's "pi" both answer with it.
inline constexpr double programPi = 3.14159265358979;
