#pragma once

#include <QString>

// A formula as the pupil typed it, written as a textbook prints it, for the
// legend of a printed or saved graph: whole powers raised (x^2 is x²,
// x^-1 is x⁻¹), "−" with spaces around it between terms and without after
// a bracket or sign, "+" with spaces, "·" for "*", "π" for "pi"; numbers,
// names and brackets stay as typed ("1,5E+15" is one number). A blank typed
// between two names or numbers ("sin x") is kept as one blank.
QString TextbookFormula(const QString &typed);
