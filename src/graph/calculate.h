#pragma once

#include "maths/formulareader.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// One step of a formula in postfix order, as the evaluator runs it.
struct FormulaStep {
    enum class Kind : std::uint8_t {
        Number,
        X,
        Add,
        Subtract,
        Multiply,
        Divide,
        Remainder,
        Power,
        Negate,
        Function,
        // A letter other than x: a task's, never in a formula of the graph.
        Letter,
    };
    Kind kind;
    FormulaFunction function = FormulaFunction::Sin;
    double number = 0;
};

// The evaluator of the formulas typed into the graph window. Setting the
// expression reads it once (see ReadFormula for how a pupil's notation is
// read); Evaluate then gives its value at any x. A formula that cannot be
// read says what and where instead of being guessed at.
//
// Every step that has no value (a negative number to a broken power, the
// root or logarithm of a negative number, a remainder by zero) makes the
// whole value not-a-number, and a missing value stays missing through every
// later step: the graph has a gap there. An infinite result keeps its sign.
class Calculate
{
public:
    Calculate() = default;
    explicit Calculate(const QString &expression) { setExpression(expression); }

    QString Expression() const { return m_expression; }
    void setExpression(const QString &expression);

    // The steps the formula's tree compiles to, and the values pending at
    // once at most while they run; none when the formula could not be read.
    const std::vector<FormulaStep> &steps() const { return m_steps; }
    int depth() const { return m_depth; }
    // The steps as text, each followed by one space: numbers as typed, "x",
    // "pi", "e", function names, the operators, "neg" for a sign; empty when
    // the formula could not be read.
    QString Postfix() const;

    bool isRead() const { return m_reading.error.isEmpty(); }
    // What could not be read: the words after "Не удалось прочитать
    // формулу: " and the piece of the formula they are about.
    QString errorText() const { return m_reading.error; }
    qsizetype errorPosition() const { return m_reading.errorPosition; }
    qsizetype errorLength() const { return m_reading.errorLength; }

    // The value at x as the graph plots it: x is taken as its eleven-decimal
    // point text reads back (PointValue). Not-a-number when unread.
    double Evaluate(double x = 0.0) const;
    // The value at exactly x.
    double valueAt(double x) const;

private:
    QString m_expression;
    // What could not be read; the formula's tree itself is shared by the
    // copies of the evaluator.
    FormulaReading m_reading;
    std::shared_ptr<const FormulaTree> m_formula;
    std::vector<FormulaStep> m_steps;
    int m_depth = 0;
};
