#pragma once

#include <QChar>
#include <QString>

#include <vector>

// The number line under an inequality's answer: the points where the sign
// may change, and the stretches between them.

// A point on the line: filled when it belongs to the answer. value only
// places it (it may be infinite for a number as large as 1E+400).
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

// The answer read off the number line: "x ∈ (−∞; −3) ∪ [2; +∞)", "x = 3",
// "x ≠ 3", "x — любое число", "решений нет"; a lone filled point between
// stretches outside the answer is written {3}.
QString NumberLineAnswer(const NumberLine &line);
