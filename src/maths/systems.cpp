#include "maths/solver_p.h"

#include <algorithm>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();

// One inequality of a system: its two sides and its sign.
struct Inequality {
    const Written *left;
    const Written *right;
    FormulaRelation relation;
    const std::vector<Excluded> *domain;
};

QString inequalityText(const Inequality &inequality)
{
    return writtenText(*inequality.left) + QLatin1Char(' ') + relationText(inequality.relation)
        + QLatin1Char(' ') + writtenText(*inequality.right);
}

// Whether the point lies in the answer of a line: on one of its points, or
// inside one of its stretches.
bool contains(const ExactLine &line, const Surd &point)
{
    std::size_t below = 0;
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const int side = compare(line.points[i], point);
        if (side == 0)
            return line.line.points[i].filled;
        if (side < 0)
            ++below;
    }
    return line.line.intervals[below].shaded;
}

// Whether the stretch that ends before the point lies in the answer.
bool containsBefore(const ExactLine &line, const Surd *end)
{
    std::size_t below = 0;
    for (const Surd &point : line.points) {
        if (!end || compare(point, *end) < 0)
            ++below;
    }
    return line.line.intervals[below].shaded;
}

// The common part of the lines, without the points that change nothing.
ExactLine intersection(const std::vector<ExactLine> &lines)
{
    std::vector<Surd> points;
    for (const ExactLine &line : lines) {
        for (const Surd &point : line.points) {
            const bool known = std::any_of(points.begin(), points.end(),
                [&point](const Surd &p) { return compare(p, point) == 0; });
            if (!known)
                points.push_back(point);
        }
    }
    std::sort(points.begin(), points.end(),
        [](const Surd &a, const Surd &b) { return compare(a, b) < 0; });

    const auto all
        = [&lines](const auto &test) { return std::all_of(lines.begin(), lines.end(), test); };
    std::vector<bool> shaded;
    std::vector<bool> filled;
    for (std::size_t i = 0; i <= points.size(); ++i) {
        const Surd *end = i < points.size() ? &points[i] : nullptr;
        shaded.push_back(all([end](const ExactLine &line) { return containsBefore(line, end); }));
        if (end)
            filled.push_back(all([end](const ExactLine &line) { return contains(line, *end); }));
    }
    ExactLine common;
    const QChar none(QLatin1Char(' '));
    common.line.intervals.push_back({ none, shaded.front() });
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A point with the same on both sides and itself changes nothing.
        if (shaded[i] == shaded[i + 1] && filled[i] == shaded[i])
            continue;
        common.addPoint(points[i], filled[i]);
        common.line.intervals.push_back({ none, shaded[i + 1] });
    }
    return common;
}

// The common part as a textbook writes it: "2 < x ≤ 4", "x > 2", "x = 3".
QString commonText(const ExactLine &common)
{
    const NumberLine &line = common.line;
    const QString answer = NumberLineAnswer(line);
    if (line.points.size() == 1 && line.intervals.size() == 2) {
        const NumberLinePoint &point = line.points.front();
        if (line.intervals[0].shaded != line.intervals[1].shaded)
            return QStringLiteral("x ")
                + (line.intervals[0].shaded
                        ? (point.filled ? QStringLiteral("≤ ") : QStringLiteral("< "))
                        : (point.filled ? QStringLiteral("≥ ") : QStringLiteral("> ")))
                + point.text;
    }
    if (line.points.size() == 2 && line.intervals.size() == 3 && !line.intervals[0].shaded
        && line.intervals[1].shaded && !line.intervals[2].shaded)
        return line.points[0].text
            + (line.points[0].filled ? QStringLiteral(" ≤ x ") : QStringLiteral(" < x "))
            + (line.points[1].filled ? QStringLiteral("≤ ") : QStringLiteral("< "))
            + line.points[1].text;
    return answer;
}

// One inequality of a system in the short way of a system's solution:
// "2x − 4 > 0: 2x > 4, x > 2."
ExactLine solveShortly(const Inequality &inequality, Steps &steps)
{
    Steps unused;
    const ExactLine line = solveInequality({ *inequality.left, *inequality.right },
        { inequality.relation }, *inequality.domain, unused);
    const QString text = inequalityText(inequality);
    QStringList results;
    const ex difference = (inequality.left->value - inequality.right->value).expand();
    if (inequality.domain->empty() && GiNaC::is_polynomial(difference, x)
        && difference.degree(x) == 1) {
        const numeric a = GiNaC::ex_to<numeric>(difference.coeff(x, 1));
        const numeric b = -GiNaC::ex_to<numeric>(difference.coeff(x, 0));
        const FormulaRelation turnedRelation
            = a.is_negative() ? turned(inequality.relation) : inequality.relation;
        const QString moved = termsText({ { a, 1 } }) + QLatin1Char(' ')
            + relationText(inequality.relation) + QLatin1Char(' ') + numberText(b);
        if (a != 1 && moved != text)
            results << moved;
        results << QStringLiteral("x ") + relationText(turnedRelation) + QLatin1Char(' ')
                + numberText(b / a);
    } else {
        results << NumberLineAnswer(line.line);
    }
    if (results.size() == 1 && results.front() == text)
        steps.add(text + QLatin1Char('.'));
    else
        steps.add(
            text + QStringLiteral(": ") + results.join(QStringLiteral(", ")) + QLatin1Char('.'));
    return line;
}

} // namespace

SystemLines solveInequalitySystem(const std::vector<std::vector<Written>> &parts,
    const std::vector<std::vector<FormulaRelation>> &relations,
    const std::vector<std::vector<Excluded>> &domains, Steps &steps)
{
    std::vector<Inequality> inequalities;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::vector<Written> &sides = parts[i];
        const std::vector<FormulaRelation> &signs = relations[i];
        for (std::size_t k = 0; k < signs.size(); ++k) {
            if (signs[k] == FormulaRelation::Equal)
                throw Refusal { QStringLiteral("в системе неравенств есть знак «=»") };
            if (sides[k].value.has(secondUnknown()) || sides[k + 1].value.has(secondUnknown()))
                throw Refusal { QStringLiteral("в неравенстве системы есть буква y") };
            inequalities.push_back({ &sides[k], &sides[k + 1], signs[k], &domains[i] });
        }
    }
    steps.add(QStringLiteral("Решим каждое неравенство системы."));
    SystemLines lines;
    for (const Inequality &inequality : inequalities)
        lines.rows.push_back(solveShortly(inequality, steps));
    lines.common = intersection(lines.rows);
    const NumberLine &common = lines.common.line;
    const bool empty = std::none_of(common.intervals.begin(), common.intervals.end(),
                           [](const NumberLineInterval &i) { return i.shaded; })
        && std::none_of(common.points.begin(), common.points.end(),
            [](const NumberLinePoint &p) { return p.filled; });
    steps.add(empty ? QStringLiteral("Общей части у решений нет.")
                    : QStringLiteral("Общая часть решений: ") + commonText(lines.common)
                + QLatin1Char('.'));
    return lines;
}

} // namespace exact
