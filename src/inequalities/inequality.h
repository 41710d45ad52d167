#pragma once

#include "maths/numberline.h"

#include <QString>
#include <QStringList>

// Linear and quadratic inequalities from their coefficients, solved exactly
// by the interval method with the steps in textbook notation and a number
// line.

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
    // The left-hand side as a formula for the graph.
    QString formula;
};

// a·x² + b·x + c (quadratic) or a·x + b (linear, c unused) compared with 0,
// the coefficients as typed in the boxes, read exactly in the user's locale:
// raises TypeMismatch for a text that is not a number, Overflow for a power
// of ten beyond ten thousand places.
InequalitySolution SolveInequality(
    bool quadratic, const QString &a, const QString &b, const QString &c, InequalitySign sign);

// The same inequality as a task is typed: "x² − 5x + 6 > 0"; raises as
// SolveInequality does for the coefficients.
QString InequalityTask(
    bool quadratic, const QString &a, const QString &b, const QString &c, InequalitySign sign);
