#pragma once

// The processor's vector registers and the program's arithmetic.
//
// The GUI library fills pictures with 256-bit vector instructions and
// returns without clearing the upper halves of the vector registers (its
// 32-bit memory fill, run by every fill of a picture or of the background
// of a window). While those halves are in use, on many x86 processors
// every instruction of the program's baseline (SSE) code that meets the C
// library's vector-encoded pow, sin or fma pays for the change of state or
// for a false dependency on the upper halves: a plot computed inside the
// window ran about ten times slower than the same code in a plain process.
// The computing code therefore clears that state where a batch of values
// begins (one vzeroupper, on processors that have it); nothing it calls
// sets the state again.

// Clears the upper halves of the vector registers where the processor has
// them; does nothing elsewhere.
void ClearUpperVectorState();

// Whether the upper halves are in use now, where the processor can tell;
// false where it cannot (for tests and the benchmark).
bool UpperVectorStateInUse();
