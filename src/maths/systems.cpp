/*
 * Solves a system of inequalities in x. Each line's chain of sides is split into single
 * inequalities, and each one is solved and recorded as a short step. The answers are held as
 * number lines and intersected into the system's common part, which intersection finds by testing
 * every stretch and point against each line. The Inequality records point into the caller's sides
 * and domains, so they are valid only while solveInequalitySystem runs.
 */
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
    // The domain of the line the inequality came from; the short form is given only when it is
    // empty.
    const std::vector<Excluded> *domain;
};

// Whether the point lies in the answer of a line: on one of its points, or
// inside one of its stretches.
bool contains(const ExactLine &line, const Surd &point)
{
    // Counting the points below picks the stretch. With points 1 and 3 and the point 2, below ends
    // at 1, and intervals[1], the stretch from 1 to 3, answers. A line holds one stretch more than
    // it has points.
    std::size_t below = 0;
    for (const ExactLine::Point &own : line.points) {
        const int side = compare(own.value, point);
        if (side == 0)
            return own.filled;
        if (side < 0)
            ++below;
    }
    return line.intervals[below].shaded;
}

// Whether the stretch that ends before the point lies in the answer.
bool containsBefore(const ExactLine &line, const Surd *end)
{
    std::size_t below = 0;
    for (const ExactLine::Point &point : line.points) {
        // A null end stands for the last stretch: with points 1 and 3 every point counts, so
        // intervals[2] answers. With end 3 only 1 lies below, giving the stretch from 1 to 3.
        if (!end || compare(point.value, *end) < 0)
            ++below;
    }
    return line.intervals[below].shaded;
}

// The common part of the lines, without the points that change nothing.
ExactLine intersection(const std::vector<ExactLine> &lines)
{
    // The points of all lines, each value kept once and sorted, split the axis into stretches on
    // which every line keeps one shading.
    std::vector<Surd> points;
    for (const ExactLine &line : lines) {
        for (const ExactLine::Point &point : line.points) {
            const bool known = std::any_of(points.begin(), points.end(),
                [&point](const Surd &p) { return compare(p, point.value) == 0; });
            if (!known)
                points.push_back(point.value);
        }
    }
    std::sort(points.begin(), points.end(),
        [](const Surd &a, const Surd &b) { return compare(a, b) < 0; });

    const auto all
        = [&lines](const auto &test) { return std::all_of(lines.begin(), lines.end(), test); };
    std::vector<bool> shaded;
    std::vector<bool> filled;
    // shaded[i] is the stretch before points[i], and the extra last entry is the stretch after
    // every point. With no lines, std::all_of holds, so all is shaded.
    for (std::size_t i = 0; i <= points.size(); ++i) {
        const Surd *end = i < points.size() ? &points[i] : nullptr;
        shaded.push_back(all([end](const ExactLine &line) { return containsBefore(line, end); }));
        if (end)
            filled.push_back(all([end](const ExactLine &line) { return contains(line, *end); }));
    }
    ExactLine common;
    const QChar none(QLatin1Char(' '));
    common.intervals.push_back({ none, shaded.front() });
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A point with the same on both sides and itself changes nothing.
        if (shaded[i] == shaded[i + 1] && filled[i] == shaded[i])
            continue;
        // For x > 1 and x < 3, shaded comes out false, true, false and filled false, false, so
        // both points stay open around the shaded stretch.
        common.addPoint(points[i], filled[i]);
        common.intervals.push_back({ none, shaded[i + 1] });
    }
    return common;
}

// One inequality of a system in the short way of a system's solution:
// "2x − 4 > 0: 2x > 4, x > 2."
ExactLine solveShortly(const Inequality &inequality, Steps &steps)
{
    // The full solution's steps are dropped; only the short step is kept.
    Steps unused;
    const ExactLine line = solveInequality({ *inequality.left, *inequality.right },
        { inequality.relation }, *inequality.domain, unused);
    Step &step = steps.add(Move::InequalityShortly);
    step.relation = inequality.relation;
    step.parts = { Expression::written(writtenText(*inequality.left)),
        Expression::written(writtenText(*inequality.right)) };
    const ex difference = (inequality.left->value - inequality.right->value).expand();
    // A linear difference gives a, b and b/a: for 2x − 4 > 0, a = 2, b = 4, so x is compared with
    // 2. A negative a turns the sign. Any other case shows the solved line.
    if (inequality.domain->empty() && GiNaC::is_polynomial(difference, x)
        && difference.degree(x) == 1) {
        const numeric a = GiNaC::ex_to<numeric>(difference.coeff(x, 1));
        const numeric b = -GiNaC::ex_to<numeric>(difference.coeff(x, 0));
        step.numbers = { a, b, b / a };
        step.turns = a.is_negative();
    } else {
        step.line = line;
    }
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
            // 1 < x < 3 gives 1 < x and x < 3. An equals sign or the second unknown anywhere
            // refuses the whole system.
            if (signs[k] == FormulaRelation::Equal)
                throw refusalFor(Unsolved::EqualsInInequalities);
            if (sides[k].value.has(secondUnknown()) || sides[k + 1].value.has(secondUnknown()))
                throw refusalFor(Unsolved::YInInequality);
            inequalities.push_back({ &sides[k], &sides[k + 1], signs[k], &domains[i] });
        }
    }
    steps.add(Move::EachInequality);
    SystemLines lines;
    for (const Inequality &inequality : inequalities)
        lines.rows.push_back(solveShortly(inequality, steps));
    lines.common = intersection(lines.rows);
    steps.add(Move::CommonPart).line = lines.common;
    return lines;
}

} // namespace exact
