#pragma once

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

// A root on the number line: filled when it belongs to the answer.
struct NumberLinePoint {
    double value;
    QString text;
    bool filled;
};

// The stretch between two neighbouring points (the first from −∞, the last
// to +∞): the sign of the expression there ('+', '−', or '0' where the
// expression is zero everywhere) and whether it belongs to the answer.
struct NumberLineInterval {
    QChar sign;
    bool shaded;
};

// The points in increasing order and the points' count + 1 intervals.
struct NumberLine {
    std::vector<NumberLinePoint> points;
    std::vector<NumberLineInterval> intervals;
};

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
