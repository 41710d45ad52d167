/*
 * Turns the coefficient boxes' text into a linear or quadratic inequality against zero, either as
 * task text or as a full solution. Both paths build the same polynomial from the typed
 * coefficients. SolveInequality hands the task text to SolveTask with fixed wording options and
 * copies its steps, answer and number line into an InequalitySolution.
 */
#include "inequalities/inequality.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "maths/task.h"

namespace {

// True when every digit of the typed number is '0', whatever its exponent.
bool isZero(const TypedNumber &number)
{
    return number.digits.find_first_not_of('0') == std::string::npos;
}

// Two coefficients for the linear kind, so c is never read there; three for the quadratic kind, in
// the order a, b, c.
std::vector<TypedNumber> typedCoefficients(
    bool quadratic, const QString &a, const QString &b, const QString &c)
{
    std::vector<TypedNumber> coefficients = { TypedNumberFromText(a), TypedNumberFromText(b) };
    if (quadratic)
        coefficients.push_back(TypedNumberFromText(c));
    return coefficients;
}

// "x² − 5x + 6" with Greater gives "x² − 5x + 6 > 0".
QString comparedWithZero(const QString &polynomial, InequalitySign sign)
{
    return polynomial + QLatin1Char(' ') + SignText(sign) + QStringLiteral(" 0");
}

} // namespace

// LessOrEqual falls through to the final return, as does any value outside the four listed signs.
QString SignText(InequalitySign sign)
{
    switch (sign) {
    case InequalitySign::Greater:
        return QStringLiteral(">");
    case InequalitySign::GreaterOrEqual:
        return QStringLiteral("≥");
    case InequalitySign::Less:
        return QStringLiteral("<");
    case InequalitySign::LessOrEqual:
        break;
    }
    return QStringLiteral("≤");
}

QString InequalityTask(
    bool quadratic, const QString &a, const QString &b, const QString &c, InequalitySign sign)
{
    return comparedWithZero(PolynomialFromTyped(typedCoefficients(quadratic, a, b, c)), sign);
}

InequalitySolution SolveInequality(
    bool quadratic, const QString &a, const QString &b, const QString &c, InequalitySign sign)
{
    const std::vector<TypedNumber> coefficients = typedCoefficients(quadratic, a, b, c);
    InequalitySolution solution;
    // A zero a drops out of the polynomial's text by itself.
    solution.formula = PolynomialFromTyped(coefficients);
    // This window has always written a fraction with a root as (5 − √13) / 2
    // and named the task in the first step.
    WordingForm form;
    form.spacedSlashes = true;
    form.namingTheTask = true;
    // Flagged only for the quadratic kind: a typed a of zero turns the task into a linear one, and
    // the solver is told so.
    form.zeroLeadingCoefficient = quadratic && isZero(coefficients.front());
    const TaskSolution solved = SolveTask(comparedWithZero(solution.formula, sign), form);
    // An empty answer from SolveTask is reported as an overflow of the exact numbers.
    if (solved.answer.isEmpty()) {
        // Exact arithmetic refuses only numbers it cannot hold.
        throw RuntimeError(ErrorClass::Overflow);
    }
    // The steps list ends with the answer line itself.
    solution.steps = solved.steps() << solved.answer;
    solution.answer = solved.answer;
    solution.line = *solved.line;
    return solution;
}
