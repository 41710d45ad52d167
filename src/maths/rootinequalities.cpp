/*
 * Solves an inequality with one square root of x, c·√f + rest ∨ 0, by the textbook's systems and
 * records each move as steps. The root is isolated as √f ∨ g, and the case is chosen by whether g
 * is a number and by the relation's direction. Each case becomes one or two systems of polynomial
 * conditions. Every condition is turned into a number line by polynomialLine, each system is
 * reduced to its common part with combined, and two systems are joined as a union.
 */
#include "maths/rootforms_p.h"

#include <algorithm>

namespace exact {

namespace {

// The sign that lines made by combined carry in every stretch, since the sign of an intersection
// or union of lines means nothing.
const QChar noSign(QLatin1Char(' '));

QChar signChar(int sign)
{
    // Gives '0' only for a difference that expands to the number zero.
    return sign > 0 ? QLatin1Char('+') : sign < 0 ? QChar(0x2212) : QLatin1Char('0');
}

// The line of a polynomial inequality difference ∨ 0, exactly.
ExactLine polynomialLine(const ex &difference, FormulaRelation relation)
{
    ExactLine line;
    const ex expanded = difference.expand();
    // A constant difference is one stretch over the whole line, shaded where the relation holds
    // for its sign: 0 ≤ 0 is shaded everywhere, 0 < 0 nowhere.
    if (GiNaC::is_a<numeric>(expanded)) {
        const int sign = GiNaC::ex_to<numeric>(expanded).csgn();
        line.intervals.push_back({ signChar(sign), holdsFor(sign, relation) });
        return line;
    }
    const std::vector<numeric> coefficients = coefficientsOf(expanded);
    const std::optional<std::vector<SignedRoot>> roots = signedRoots(coefficients);
    if (!roots)
        throw noSquareRootsFor(polynomialText(expanded));
    // Left of the smallest root the sign is that of the leading term at −∞.
    int sign = coefficients.back().csgn() * (coefficients.size() % 2 == 0 ? -1 : 1);
    line.intervals.push_back({ signChar(sign), holdsFor(sign, relation) });
    // For x² − 1 < 0 the start sign is +, the roots −1 and 1 give stretches −, +, only the middle
    // one shaded, and both points hollow because 0 < 0 fails.
    for (const SignedRoot &root : *roots) {
        line.addPoint(root.value, holdsFor(0, relation));
        sign = root.signRight;
        line.intervals.push_back({ signChar(sign), holdsFor(sign, relation) });
    }
    return line;
}

bool contains(const ExactLine &line, const Surd &x)
{
    // Points are taken as ascending, with stretch i lying left of point i, so intervals holds one
    // entry more than points.
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const int order = compare(x, line.points[i].value);
        if (order == 0)
            return line.points[i].filled;
        if (order < 0)
            return line.intervals[i].shaded;
    }
    return line.intervals.back().shaded;
}

// Whether the stretch just left of end (or the last one) is in the line.
bool containsBefore(const ExactLine &line, const Surd *end)
{
    if (!end)
        return line.intervals.back().shaded;
    std::size_t i = 0;
    // i counts this line's points strictly left of end, so stretch i is the one that ends at end;
    // a point of this line equal to end does not count.
    while (i < line.points.size() && compare(line.points[i].value, *end) < 0)
        ++i;
    return line.intervals[i].shaded;
}

// The common part of lines (all), or their union.
ExactLine combined(const std::vector<ExactLine> &lines, bool all)
{
    Roots points;
    for (const ExactLine &line : lines) {
        for (const ExactLine::Point &point : line.points)
            points.add(point.value);
    }
    // The test runs over every line, with all_of for the common part and any_of for the union.
    const auto holds = [&lines, all](const auto &test) {
        return all ? std::all_of(lines.begin(), lines.end(), test)
                   : std::any_of(lines.begin(), lines.end(), test);
    };
    std::vector<bool> shaded;
    std::vector<bool> filled;
    // The pass runs one step past the last point; there end is null and stands for the stretch
    // right of the largest point.
    for (std::size_t i = 0; i <= points.values.size(); ++i) {
        const Surd *end = i < points.values.size() ? &points.values[i] : nullptr;
        shaded.push_back(holds([end](const ExactLine &line) { return containsBefore(line, end); }));
        if (end)
            filled.push_back(holds([end](const ExactLine &line) { return contains(line, *end); }));
    }
    ExactLine line;
    line.intervals.push_back({ noSign, shaded.front() });
    for (std::size_t i = 0; i < points.values.size(); ++i) {
        // A point with the same on both sides and itself changes nothing.
        if (shaded[i] == shaded[i + 1] && filled[i] == shaded[i])
            continue;
        line.addPoint(points.values[i], filled[i]);
        line.intervals.push_back({ noSign, shaded[i + 1] });
    }
    return line;
}

// One inequality of a system that an inequality with a root comes to:
// "x + 3 ≥ 0".
struct Condition {
    QString left;
    FormulaRelation relation;
    QString right;
    ex difference; // left − right
};

QString squaredText(const QString &text, bool single)
{
    // A bare letter gives "x²"; "x + 1" gives "(x + 1)²".
    return (single ? text : QLatin1Char('(') + text + QLatin1Char(')')) + QStringLiteral("²");
}

bool isLess(FormulaRelation relation)
{
    return relation == FormulaRelation::Less || relation == FormulaRelation::LessOrEqual;
}

} // namespace

ExactLine solveRootInequality(const Written &left, const Written &right, FormulaRelation relation,
    const std::vector<RootInTask> &roots, Steps &steps)
{
    if (roots.size() != 1)
        throw refusalFor(Unsolved::MoreThanOneRootOfXInInequality);
    const RootInTask &root = roots.front();
    addRootDomain(roots, steps);
    const RootForm form = rootForm(left.value - right.value, roots);
    // A zero coefficient means the root cancelled out of left − right, as when the same root
    // stands on both sides.
    const ex &c = form.coefficients.front();
    if (c.is_zero())
        throw refusalFor(Unsolved::RootOnBothSides);
    if (!GiNaC::is_a<numeric>(c))
        throw refusalFor(Unsolved::RootTimesXInInequality);
    // c·√f + rest ∨ 0: √f ∨ g, the sign turned where c < 0.
    const numeric k = GiNaC::ex_to<numeric>(c);
    // 2√f − x − 1 ≥ 0 gives k = 2 and g = (x + 1)/2; −√f + 3 > 0 gives k = −1 and √f < 3 with the
    // relation turned.
    const ex g = (-form.rest / k).expand();
    const FormulaRelation sign = k.is_negative() ? turned(relation) : relation;
    // When the left side is the root itself, the right side already is g, so it is shown as
    // written and no isolating step is needed.
    const bool typed = left.kind == Written::Kind::Function && left.value.is_equal(root.root);
    const QString gText = typed ? writtenText(right) : polynomialText(g);
    if (!typed) {
        Step &isolated = steps.add(Move::IsolateRoot);
        isolated.relation = sign;
        isolated.sides = { Expression::written(root.text), Expression::polynomial(g) };
    }
    const ex f = root.radicand->value.expand();
    const QString fText = writtenText(*root.radicand);
    const bool less = isLess(sign);
    const bool strict = isStrict(sign);
    const Condition inDomain { fText, FormulaRelation::GreaterOrEqual, QStringLiteral("0"), f };
    std::vector<std::vector<Condition>> systems;
    if (GiNaC::is_a<numeric>(g)) {
        const numeric a = GiNaC::ex_to<numeric>(g);
        const QString square = numberText(a * a);
        // √f < a for a negative a, or √f < 0, has no x; no system is added, so the answer is a
        // line with no shaded stretch.
        if (less && (a.is_negative() || (a.is_zero() && strict))) {
            // No root is below zero.
            Step &step = steps.add(Move::RootAgainstNumber);
            step.relation = sign;
            step.sides = { Expression::written(root.text), Expression::ofNumber(a) };
            step.none = true;
        } else if (!less && (a.is_negative() || (a.is_zero() && !strict))) {
            Step &step = steps.add(Move::RootAgainstNumber);
            step.relation = sign;
            step.sides = { Expression::written(root.text), Expression::ofNumber(a) };
            step.holds = true;
            // The domain is the answer.
            Step &shown = steps.add(Move::InequalityShortly);
            shown.relation = inDomain.relation;
            shown.parts
                = { Expression::written(inDomain.left), Expression::written(inDomain.right) };
            shown.line = polynomialLine(inDomain.difference, inDomain.relation);
            return combined({ shown.line }, true);
        } else if (less) {
            systems.push_back({ inDomain, { fText, sign, square, f - a * a } });
        } else {
            systems.push_back({ { fText, sign, square, f - a * a } });
        }
    } else {
        const bool single = GiNaC::is_a<GiNaC::symbol>(g);
        const Condition squared { fText, sign, squaredText(gText, single), f - g * g };
        // Both sides must be non-negative before squaring, so g > 0 is needed (g ≥ 0 when not
        // strict), and f is compared with g².
        if (less) {
            systems.push_back({ inDomain,
                { gText, strict ? FormulaRelation::Greater : FormulaRelation::GreaterOrEqual,
                    QStringLiteral("0"), g },
                squared });
        } else {
            // √f > g splits into g < 0, where any defined root is larger, and g ≥ 0, where
            // squaring keeps the relation; the answer is the union of the two systems.
            systems.push_back(
                { { gText, FormulaRelation::Less, QStringLiteral("0"), g }, inDomain });
            systems.push_back(
                { { gText, FormulaRelation::GreaterOrEqual, QStringLiteral("0"), g }, squared });
        }
    }
    if (systems.empty()) {
        ExactLine none;
        none.intervals.push_back({ noSign, false });
        return none;
    }
    // The systems are first listed in full as substeps, and then each one is solved in turn below.
    Step &said = steps.add(Move::RootSystems);
    said.relation = sign;
    said.sides = { Expression::written(root.text), Expression::written(gText) };
    for (const std::vector<Condition> &system : systems) {
        Step &each = said.substeps.emplace_back(Move::SolveSystem);
        for (const Condition &condition : system) {
            Step &shown = each.substeps.emplace_back(Move::InequalityShortly);
            shown.relation = condition.relation;
            shown.parts
                = { Expression::written(condition.left), Expression::written(condition.right) };
        }
    }
    std::vector<ExactLine> commons;
    for (const std::vector<Condition> &system : systems) {
        // The systems are numbered only when there are two of them; which is the index of the
        // system being solved.
        if (systems.size() > 1)
            steps.add(Move::SolveSystem).which = int(commons.size());
        std::vector<ExactLine> rows;
        for (const Condition &condition : system) {
            rows.push_back(polynomialLine(condition.difference, condition.relation));
            Step &shown = steps.add(Move::InequalityShortly);
            shown.relation = condition.relation;
            shown.parts
                = { Expression::written(condition.left), Expression::written(condition.right) };
            shown.line = rows.back();
        }
        commons.push_back(combined(rows, true));
        // A system of one condition has no separate common-part step.
        if (rows.size() > 1)
            steps.add(Move::CommonPart).line = commons.back();
    }
    // One system's common part is the answer itself; two systems are joined, and the union is
    // shown as its own step.
    if (commons.size() == 1)
        return commons.front();
    const ExactLine all = combined(commons, false);
    steps.add(Move::RootUnion).line = all;
    return all;
}

} // namespace exact
