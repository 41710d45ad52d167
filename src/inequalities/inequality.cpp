#include "inequalities/inequality.h"

#include "core/numbertext.h"
#include "inequalities/exactroots.h"
#include "inequalities/rational.h"

#include <algorithm>

namespace {

const QChar minus(0x2212);
const QChar plus(QLatin1Char('+'));

bool wantsPositive(InequalitySign sign)
{
    return sign == InequalitySign::Greater || sign == InequalitySign::GreaterOrEqual;
}

bool isStrict(InequalitySign sign)
{
    return sign == InequalitySign::Greater || sign == InequalitySign::Less;
}

InequalitySign turned(InequalitySign sign)
{
    switch (sign) {
    case InequalitySign::Greater:
        return InequalitySign::Less;
    case InequalitySign::GreaterOrEqual:
        return InequalitySign::LessOrEqual;
    case InequalitySign::Less:
        return InequalitySign::Greater;
    case InequalitySign::LessOrEqual:
        break;
    }
    return InequalitySign::GreaterOrEqual;
}

QChar signChar(int sign)
{
    return sign > 0 ? plus : sign < 0 ? minus : QLatin1Char('0');
}

// A number inside a product or under a power: a negative one in brackets.
QString factorText(double value)
{
    return value < 0 ? QLatin1Char('(') + TextbookNumber(value) + QLatin1Char(')')
                     : TextbookNumber(value);
}

// c·x^power for the first term, " ± |c|·x^power" for the others; nothing
// for a zero coefficient.
QString termText(double coefficient, const QString &power, bool first)
{
    if (coefficient == 0)
        return QString();
    const double size = first ? coefficient : std::abs(coefficient);
    QString text;
    if (!first)
        text = coefficient < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ");
    if (power.isEmpty())
        text += TextbookNumber(size);
    else if (size == 1)
        text += power;
    else if (size == -1)
        text += minus + power;
    else
        text += TextbookNumber(size) + power;
    return text;
}

// "x² − 5x + 6", "2x − 4", "0".
QString polynomialText(const std::vector<double> &coefficients)
{
    static const QString powers[] = { QStringLiteral("x²"), QStringLiteral("x"), QString() };
    const std::size_t offset = 3 - coefficients.size();
    QString text;
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        text += termText(coefficients[i], powers[offset + i], text.isEmpty());
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// The answer read off the number line.
QString answerText(const NumberLine &line)
{
    const auto &points = line.points;
    const auto &intervals = line.intervals;
    const bool allShaded
        = std::all_of(intervals.begin(), intervals.end(), [](auto i) { return i.shaded; });
    const bool noneShaded
        = std::none_of(intervals.begin(), intervals.end(), [](auto i) { return i.shaded; });
    const bool allFilled
        = std::all_of(points.begin(), points.end(), [](auto p) { return p.filled; });
    const bool noneFilled
        = std::none_of(points.begin(), points.end(), [](auto p) { return p.filled; });
    QString answer = QStringLiteral("Ответ: ");
    if (allShaded && allFilled)
        return answer + QStringLiteral("x — любое число");
    if (noneShaded && noneFilled)
        return answer + QStringLiteral("решений нет");
    if (noneShaded)
        return answer + QStringLiteral("x = ") + points.front().text;
    if (allShaded)
        return answer + QStringLiteral("x ≠ ") + points.front().text;

    QStringList pieces;
    std::size_t i = 0;
    while (i < intervals.size()) {
        if (!intervals[i].shaded) {
            ++i;
            continue;
        }
        // From the left end of interval i over filled points joining shaded
        // neighbours.
        const std::size_t first = i;
        while (i + 1 < intervals.size() && intervals[i + 1].shaded && points[i].filled)
            ++i;
        const QString left = first == 0
            ? QStringLiteral("(−∞")
            : (points[first - 1].filled ? QStringLiteral("[") : QStringLiteral("("))
                + points[first - 1].text;
        const QString right = i + 1 == intervals.size()
            ? QStringLiteral("+∞)")
            : points[i].text + (points[i].filled ? QStringLiteral("]") : QStringLiteral(")"));
        pieces << left + QStringLiteral("; ") + right;
        ++i;
    }
    return answer + QStringLiteral("x ∈ ") + pieces.join(QStringLiteral(" ∪ "));
}

// Points and the signs of the intervals between them: which belong to the
// answer follows from the sign asked for.
NumberLine numberLine(
    const std::vector<NumberLinePoint> &points, const std::vector<int> &signs, InequalitySign sign)
{
    NumberLine line;
    line.points = points;
    for (NumberLinePoint &point : line.points)
        point.filled = !isStrict(sign);
    for (const int s : signs) {
        const bool shaded = s == 0 ? !isStrict(sign) : (s > 0) == wantsPositive(sign);
        line.intervals.push_back({ signChar(s), shaded });
    }
    return line;
}

// a·x + b, where a is named nameOfA in the window.
void solveLinear(Rational a, Rational b, double typedA, double typedB, InequalitySign sign,
    const QString &nameOfA, InequalitySolution &solution)
{
    const QString expression = polynomialText({ typedA, typedB });
    if (a.sign() == 0) {
        const bool holds = b.sign() == 0 ? !isStrict(sign) : (b.sign() > 0) == wantsPositive(sign);
        solution.steps << QStringLiteral("При ") + nameOfA
                + QStringLiteral(" = 0 неравенство принимает вид ") + TextbookNumber(typedB)
                + QLatin1Char(' ') + SignText(sign) + QStringLiteral(" 0 — это ")
                + (holds ? QStringLiteral("верно при любом x.")
                         : QStringLiteral("неверно ни при каком x."));
        solution.line = numberLine({}, { b.sign() }, sign);
    } else {
        solution.steps << QStringLiteral("Решим неравенство ") + expression + QLatin1Char(' ')
                + SignText(sign) + QStringLiteral(" 0.");
        const Rational root = -b / a;
        if (b.sign() != 0)
            solution.steps << QStringLiteral("Перенесём ") + TextbookNumber(typedB)
                    + QStringLiteral(" в правую часть с противоположным знаком: ")
                    + polynomialText({ typedA, 0 }) + QLatin1Char(' ') + SignText(sign)
                    + QLatin1Char(' ') + TextbookNumber(-typedB) + QLatin1Char('.');
        if (a != 1) {
            const bool negative = a.sign() < 0;
            solution.steps << QStringLiteral("Разделим обе части на ") + TextbookNumber(typedA)
                    + (negative ? QStringLiteral(" и сменим знак неравенства на противоположный")
                                : QString())
                    + QStringLiteral(": x ") + SignText(negative ? turned(sign) : sign)
                    + QLatin1Char(' ') + MathText(root) + QLatin1Char('.');
        }
        solution.line = numberLine(
            { { root.toDouble(), MathText(root), false } }, { -a.sign(), a.sign() }, sign);
    }
    solution.answer = answerText(solution.line);
    solution.steps << solution.answer;
}

void solveQuadratic(Rational a, Rational b, Rational c, double typedA, double typedB, double typedC,
    InequalitySign sign, InequalitySolution &solution)
{
    const QString expression = polynomialText({ typedA, typedB, typedC });
    solution.steps << QStringLiteral("Решим неравенство ") + expression + QLatin1Char(' ')
            + SignText(sign) + QStringLiteral(" 0 методом интервалов.");
    const Rational D = b * b - Rational(4) * a * c;
    const std::vector<ExactRoot> roots = QuadraticRoots(a, b, c, D);

    QString rootsText;
    if (roots.empty()) {
        rootsText = QStringLiteral("корней нет");
    } else if (roots.size() == 1) {
        rootsText = QStringLiteral("x = ") + roots[0].text;
    } else {
        const auto rootText = [](const QString &name, const ExactRoot &root) {
            return name + QStringLiteral(" = ") + root.text
                + (root.rational ? QString() : QLatin1Char(' ') + ApproximateText(root.value));
        };
        rootsText = rootText(QStringLiteral("x₁"), roots[0]) + QStringLiteral(", ")
            + rootText(QStringLiteral("x₂"), roots[1]);
    }
    solution.steps << QStringLiteral("Найдём корни уравнения ") + expression
            + QStringLiteral(" = 0: D = ") + factorText(typedB) + QStringLiteral("² − 4 · ")
            + factorText(typedA) + QStringLiteral(" · ") + factorText(typedC)
            + QStringLiteral(" = ") + TextbookNumber(D.toDouble()) + QStringLiteral(", ")
            + rootsText + QLatin1Char('.');

    const bool upwards = a.sign() > 0;
    const bool above = wantsPositive(sign);
    QString where;
    if (roots.size() == 2) {
        where = (above ? QStringLiteral("выше") : QStringLiteral("ниже"))
            + (upwards == above ? QStringLiteral(" оси X вне отрезка между корнями")
                                : QStringLiteral(" оси X между корнями"));
    } else if (upwards != above) {
        where = above ? QStringLiteral("нигде не поднимается выше оси X")
                      : QStringLiteral("нигде не опускается ниже оси X");
    } else if (roots.size() == 1) {
        where = (above ? QStringLiteral("выше") : QStringLiteral("ниже"))
            + QStringLiteral(" оси X везде, кроме точки касания x = ") + roots[0].text;
    } else {
        where = (above ? QStringLiteral("выше") : QStringLiteral("ниже"))
            + QStringLiteral(" оси X при любом x");
    }
    solution.steps << QStringLiteral("Ветви параболы y = ") + expression
            + (upwards ? QStringLiteral(" направлены вверх (a = ") + TextbookNumber(typedA)
                        + QStringLiteral(" > 0)")
                       : QStringLiteral(" направлены вниз (a = ") + TextbookNumber(typedA)
                        + QStringLiteral(" < 0)"))
            + QStringLiteral(", поэтому она ") + where + QLatin1Char('.');
    if (!isStrict(sign) && !roots.empty())
        solution.steps << (roots.size() == 1
                ? QStringLiteral("Неравенство нестрогое, поэтому корень x = ") + roots[0].text
                    + QStringLiteral(" тоже входит в ответ.")
                : QStringLiteral("Неравенство нестрогое, поэтому корни тоже входят в ответ."));

    std::vector<NumberLinePoint> points;
    for (const ExactRoot &root : roots)
        points.push_back({ root.value, root.text, false });
    const int s = a.sign();
    const std::vector<int> signs = roots.size() == 2 ? std::vector<int> { s, -s, s }
        : roots.size() == 1                          ? std::vector<int> { s, s }
                                                     : std::vector<int> { s };
    solution.line = numberLine(points, signs, sign);
    solution.answer = answerText(solution.line);
    solution.steps << solution.answer;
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
    bool quadratic, double a, double b, double c, InequalitySign sign)
{
    InequalitySolution solution;
    const Rational exactA = Rational::fromTyped(a);
    const Rational exactB = Rational::fromTyped(b);
    if (!quadratic) {
        solveLinear(exactA, exactB, a, b, sign, QStringLiteral("a"), solution);
        return solution;
    }
    const Rational exactC = Rational::fromTyped(c);
    if (exactA.sign() == 0) {
        solution.steps << QStringLiteral("Так как a = 0, неравенство ") + polynomialText({ b, c })
                + QLatin1Char(' ') + SignText(sign)
                + QStringLiteral(" 0 не квадратное, а линейное.");
        solveLinear(exactB, exactC, b, c, sign, QStringLiteral("b"), solution);
        return solution;
    }
    solveQuadratic(exactA, exactB, exactC, a, b, c, sign, solution);
    return solution;
}
