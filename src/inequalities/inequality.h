#pragma once

#include "tasks/numberline.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

// Linear and quadratic inequalities solved by the interval method, with
// exact roots, the steps in textbook notation and a number line.

enum class InequalitySign {
    Greater,
    GreaterOrEqual,
    Less,
    LessOrEqual,
};

// ">", "≥", "<", "≤".
QString SignText(InequalitySign sign);

struct InequalitySolution {
    QString answer; // "Ответ: x ∈ (−∞; 2) ∪ (3; +∞)"
    QStringList steps;
    NumberLine line;
};

// a·x² + b·x + c (quadratic) or a·x + b (linear, c unused) compared with 0.
// The coefficients are taken as the decimals they were typed as. Raises
// ErrorClass::Overflow when the exact numbers grow beyond what fits.
InequalitySolution SolveInequality(
    bool quadratic, double a, double b, double c, InequalitySign sign);
