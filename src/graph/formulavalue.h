#pragma once

#include <QLocale>
#include <QString>

// How the graph window computes one point: the value of x is written into
// the formula text and the text is evaluated afresh.

// x with exactly eleven decimals, at least one digit before the locale's
// decimal separator, "-" for a negative value, no digit groups
// (-1.5 is "-1,50000000000" in a Russian locale).
QString PointText(double x, const QLocale &locale = QLocale());

// The formula in lower case with every "x" replaced by "(" + PointText(x)
// + ")", except the "x" of the function name "exp".
QString FormulaAt(const QString &formula, double x, const QLocale &locale = QLocale());

// The value of the formula at x, by a fresh evaluator; never fails. Where a
// step has no real value (x^0,5 or ln(x) for a negative x) it is
// not-a-number: the graph has a gap there.
double FormulaValue(const QString &formula, double x, const QLocale &locale = QLocale());

// The first word of the formula that is neither a number, a constant nor a
// function name ("sqr" in "sqr(x)"), as the evaluator sees it once x is
// written in; empty when there is none. Such a word counts as nothing.
QString UnknownWord(const QString &formula, const QLocale &locale = QLocale());
