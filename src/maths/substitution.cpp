#include "maths/task_p.h"

#include <algorithm>
#include <functional>

namespace exact {

namespace {

// A check by substitution is written for a task of a textbook's size; a
// longer one would fill the list with a line no one reads.
constexpr std::size_t largestCheckedTask = 200;

std::size_t partsIn(const Written &written)
{
    std::size_t count = 1;
    for (const Written &part : written.parts) {
        count += partsIn(part);
        if (count > largestCheckedTask)
            break;
    }
    return count;
}

bool tooLongToCheck(const SolvedTask &solved)
{
    std::size_t count = 0;
    for (const std::vector<Written> &line : solved.lines) {
        for (const Written &side : line)
            count += partsIn(side);
    }
    return count > largestCheckedTask;
}

QString valueInTask(const Surd &value)
{
    const QString text = surdText(value);
    const bool plain = value.isRational() && !value.p.is_negative() && value.p.is_integer();
    return plain
            || (value.isRational() && !value.p.is_negative() && !text.contains(QLatin1Char('/')))
        ? text
        : QLatin1Char('(') + text + QLatin1Char(')');
}

// "3(8 − 1) = 2 · 8 + 5; 21 = 21 — верно", the values behind when the right
// side holds an unknown.
QString equalityChecked(
    const Written &left, const Written &right, const Arguments &at, bool *holds = nullptr)
{
    const std::optional<Surd> leftValue = valueAt(left.value, at);
    const std::optional<Surd> rightValue = valueAt(right.value, at);
    if (!leftValue || !rightValue)
        return QString();
    const bool equal = compare(*leftValue, *rightValue) == 0;
    if (holds)
        *holds = equal;
    QString text = substituted(left, at) + QStringLiteral(" = ") + substituted(right, at);
    if (right.hasUnknown || !left.hasUnknown)
        text += QStringLiteral("; ") + surdText(*leftValue)
            + (equal ? QStringLiteral(" = ") : QStringLiteral(" ≠ ")) + surdText(*rightValue);
    return text;
}

} // namespace

QString substituted(const Written &side, const Arguments &at)
{
    Written copy = side;
    std::function<void(Written &)> put = [&at, &put](Written &part) {
        // A sum opens with a negative number without brackets: (−3 − 3).
        if (part.kind == Written::Kind::Sum && !part.parts.empty() && !part.subtracted[0]
            && part.parts[0].kind == Written::Kind::Unknown && at.x.isRational()) {
            part.parts[0].kind = Written::Kind::Letter;
            part.parts[0].text = surdText(at.x);
            if (part.parts[0].text.contains(QLatin1Char('/')))
                part.parts[0].text = QLatin1Char('(') + part.parts[0].text + QLatin1Char(')');
        }
        if (part.kind == Written::Kind::Unknown
            || (part.kind == Written::Kind::Letter && part.text == u"y")) {
            part.text = valueInTask(part.text == u"y" ? at.y : at.x);
            part.kind = Written::Kind::Letter;
        }
        for (Written &inner : part.parts)
            put(inner);
    };
    put(copy);
    return writtenText(copy);
}

QStringList checkLines(const SolvedTask &solved, const std::vector<Surd> &struck)
{
    QStringList lines;
    if (!solved.roots || solved.lines.size() != 1 || solved.lines.front().size() != 2
        || tooLongToCheck(solved))
        return lines;
    const Written &left = solved.lines.front()[0];
    const Written &right = solved.lines.front()[1];
    std::vector<Surd> tried = *solved.roots;
    tried.insert(tried.end(), struck.begin(), struck.end());
    std::sort(
        tried.begin(), tried.end(), [](const Surd &a, const Surd &b) { return compare(a, b) < 0; });
    for (const Surd &root : tried) {
        const QString at = QStringLiteral("Проверка: при x = ") + surdText(root);
        if (const Excluded *denominator = zeroDenominator(solved.domain, root)) {
            lines << at + QStringLiteral(" знаменатель ") + denominator->text
                    + QStringLiteral(" обращается в нуль — это не корень");
            continue;
        }
        bool holds = false;
        const QString text = equalityChecked(left, right, { root, Surd::rational(0) }, &holds);
        if (!text.isEmpty())
            lines << at + QStringLiteral(": ") + text
                    + (holds ? QStringLiteral(" — верно") : QStringLiteral(" — неверно"));
    }
    return lines;
}

QStringList pairCheckLines(const SolvedTask &solved)
{
    QStringList lines;
    if (!solved.pairs.line.isEmpty() || tooLongToCheck(solved))
        return lines;
    for (const Pair &pair : solved.pairs.values) {
        const Arguments at { pair.x, pair.y };
        QStringList equalities;
        bool all = true;
        for (const std::vector<Written> &line : solved.lines) {
            if (line.size() != 2)
                return {};
            bool holds = false;
            const QString text = equalityChecked(line[0], line[1], at, &holds);
            if (text.isEmpty())
                return {};
            equalities << text;
            all = all && holds;
        }
        lines << QStringLiteral("Проверка: при x = ") + surdText(pair.x) + QStringLiteral(", y = ")
                + surdText(pair.y) + QStringLiteral(": ") + equalities.join(QStringLiteral("; "))
                + (all ? QStringLiteral(" — верно") : QStringLiteral(" — неверно"));
    }
    return lines;
}

} // namespace exact

QStringList ShownSolution(const TaskSolution &solution)
{
    QStringList lines = solution.steps;
    if (lines.isEmpty())
        return lines;
    const QString answer = lines.takeLast();
    lines << solution.check << answer;
    return lines;
}
