#include "inequalities/inequality.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "tasks/task.h"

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

InequalitySolution SolveInequality(
    bool quadratic, const QString &a, const QString &b, const QString &c, InequalitySign sign)
{
    std::vector<TypedNumber> coefficients = { TypedNumberFromText(a), TypedNumberFromText(b) };
    if (quadratic)
        coefficients.push_back(TypedNumberFromText(c));

    InequalitySolution solution;
    QStringList intro;
    const QString inequality = PolynomialFromTyped(coefficients) + QLatin1Char(' ') + SignText(sign)
        + QStringLiteral(" 0");
    if (quadratic && isZero(coefficients.front())) {
        coefficients.erase(coefficients.begin());
        intro << QStringLiteral("Так как a = 0, неравенство ") + PolynomialFromTyped(coefficients)
                + QLatin1Char(' ') + SignText(sign)
                + QStringLiteral(" 0 не квадратное, а линейное.");
    }
    solution.formula = PolynomialFromTyped(coefficients);
    const QString task
        = solution.formula + QLatin1Char(' ') + SignText(sign) + QStringLiteral(" 0");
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
        steps.prepend(QStringLiteral("Решим неравенство ") + inequality + QLatin1Char('.'));
    solution.steps = intro + steps;
    for (QString &step : solution.steps)
        step = spacedSlashes(step);
    solution.answer = spacedSlashes(solved.answer);
    solution.line = *solved.line;
    for (NumberLinePoint &point : solution.line.points)
        point.text = spacedSlashes(point.text);
    return solution;
}
