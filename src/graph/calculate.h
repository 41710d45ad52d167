#pragma once

#include <QString>

#include <cstdint>

// The evaluator of the formulas typed into the graph window. Writing the
// expression turns it into postfix text at once; Evaluate computes it with a
// value stack. The evaluator knows no variables: the graph window writes the
// value of x into the text before every point. No step ever fails towards
// the caller: a step that cannot be computed is skipped and the rest goes on,
// so Evaluate always returns a number (possibly infinite or not-a-number).
//
// An object serves one formula: create it, set the expression, evaluate once.
class Calculate
{
public:
    // Slots of the value stack. A formula that needs more values at once
    // evaluates to not-a-number instead of growing the stack.
    static constexpr int stackSize = 201;

    Calculate() = default;

    QString Expression() const { return m_expression; }
    void setExpression(const QString &expression);

    // Items of the postfix form, each followed by one space: operands in
    // lower case ("-" in front when negated), function names ("-" in front
    // when the result is negated) and the operators "+-*/%^". A negated
    // group is written as its items followed by "-1 * ".
    QString Postfix() const { return m_postfix; }

    double Evaluate();
    // Whether the last Evaluate met a step whose true value is no real
    // number (a negative number to a non-integer power, the logarithm of a
    // negative number); the step was skipped all the same.
    bool MetUndefinedStep() const { return m_undefinedStep; }

    // Whether the evaluator knows the word (in lower case) as a function
    // name or a constant.
    static bool IsKnownWord(QStringView word);

private:
    void push(double value);
    double pop();

    QString m_expression;
    QString m_postfix;
    double m_stack[stackSize]; // read only below m_count
    std::int16_t m_count = 0;
    bool m_stackOverflow = false;
    bool m_undefinedStep = false;
};

// The constants the evaluator knows: "pi" a little below the full precision
// value, "e" rounded to six decimals.
namespace CalculateConstants {
double pi();
inline constexpr double e = 2.718282;
} // namespace CalculateConstants
