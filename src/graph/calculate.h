#pragma once

#include "maths/formulareader.h"

#include <QString>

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

    // The steps as postfix text (see FormulaReading::postfix); empty when
    // the formula could not be read.
    QString Postfix() const { return m_reading.postfix; }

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
    FormulaReading m_reading;
};
