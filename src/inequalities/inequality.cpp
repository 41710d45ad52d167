#include "inequalities/inequality.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "maths/task.h"

#include <QRegularExpression>

namespace {

// This window has always written a fraction with a root as (5 − √13) / 2.
QString spacedSlashes(QString text)
{
    static const QRegularExpression slash(QStringLiteral("(√\\d+\\)?)/(\\d)"));
    return text.replace(slash, QStringLiteral("\\1 / \\2"));
}

bool isZero(const TypedNumber &number)
{
    return number.digits.find_first_not_of('0') == std::string::npos;
}

std::vector<TypedNumber> typedCoefficients(
    bool quadratic, const QString &a, const QString &b, const QString &c)
{
    std::vector<TypedNumber> coefficients = { TypedNumberFromText(a), TypedNumberFromText(b) };
    if (quadratic)
        coefficients.push_back(TypedNumberFromText(c));
    return coefficients;
}

QString comparedWithZero(const QString &polynomial, InequalitySign sign)
{
    return polynomial + QLatin1Char(' ') + SignText(sign) + QStringLiteral(" 0");
}

} // namespace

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
    const QString task = comparedWithZero(solution.formula, sign);
    QStringList intro;
    if (quadratic && isZero(coefficients.front()))
        intro << QStringLiteral("Так как a = 0, неравенство ") + task
                + QStringLiteral(" не квадратное, а линейное.");
    const TaskSolution solved = SolveTask(task);
    if (solved.answer.isEmpty()) {
        // Exact arithmetic refuses only numbers it cannot hold.
        throw RuntimeError(ErrorClass::Overflow);
    }
    QStringList steps = solved.steps;
    const QString method = QStringLiteral("Решим неравенство методом интервалов.");
    if (!steps.isEmpty() && steps.front() == method)
        steps.front()
            = QStringLiteral("Решим неравенство ") + task + QStringLiteral(" методом интервалов.");
    else if (intro.isEmpty())
        steps.prepend(QStringLiteral("Решим неравенство ") + task + QLatin1Char('.'));
    solution.steps = intro + steps;
    for (QString &step : solution.steps)
        step = spacedSlashes(step);
    solution.answer = spacedSlashes(solved.answer);
    solution.line = *solved.line;
    for (NumberLinePoint &point : solution.line.points)
        point.text = spacedSlashes(point.text);
    return solution;
}
