#pragma once

#include <QLocale>
#include <QString>

// How the graph window takes the x of a point: as the text of x with eleven
// decimals reads back, so that every x it plots is the number a pupil would
// type for it.

// x with exactly eleven decimals, at least one digit before the locale's
// decimal separator, "-" for a negative value, no digit groups
// (-1.5 is "-1,50000000000" in a Russian locale).
QString PointText(double x, const QLocale &locale = QLocale());

// The number PointText(x) reads back as, bit for bit, without writing it.
double PointValue(double x);

// The formula with every "x" (and Cyrillic "х", in either case) replaced by
// "(" + PointText(x) + ")", except the "x" of the function name "exp".
QString FormulaAt(const QString &formula, double x, const QLocale &locale = QLocale());

// The value of the formula with x written into its text and read afresh, as
// every point was once computed. Where a bracketed number in place of x
// reads as x does (function arguments in brackets), the formula read once
// and evaluated at x gives the same bits.
double FormulaValue(const QString &formula, double x, const QLocale &locale = QLocale());
