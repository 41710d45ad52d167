#pragma once

// The steps of the grid and of the numbers on the axes that a pupil reads
// off: 1, 2 or 5 times a power of ten (…, 0,5, 1, 2, 5, 10, …), whatever
// the scale and the zoom.

// The smallest such step that is at least least; 1 when least is not a
// positive finite number.
double RoundStep(double least);

// The step of the grid across a visible range of this width: about twenty
// lines, as many as the grid of ten lines each side of the axis has.
double GridStep(double span);

// The smallest such step that is at least least and a whole multiple of
// step (itself such a step): the numbers then stand on lines of the grid.
double RoundMultiple(double step, double least);
