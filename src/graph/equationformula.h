#pragma once

#include <QLocale>
#include <QString>

// The left-hand sides of the equations as formulas in x for the graph
// window, the coefficients written as every result text writes numbers
// (a negative one stands after the "+" with its own minus).
QString QuadraticFormula(double a, double b, double c, const QLocale &locale = QLocale());
QString LinearFormula(double a, double b, const QLocale &locale = QLocale());
QString BiquadraticFormula(double a, double b, double c, const QLocale &locale = QLocale());
