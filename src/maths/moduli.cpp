// Equations and inequalities with moduli of expressions with x.
//
// The answer is found once, the same way for every task: the zeros of the
// expressions under the moduli, range by range, and the zeros of what the
// task comes to on each range cut the line into stretches on which the task
// holds everywhere or nowhere; the task is tried exactly at each point and
// at one number of each stretch. The steps are the textbook's way for the
// task's form (|f| = a, |f| = g, |f| = |g|, t = |x|, |f| < a, |f| > a, or
// range by range), and what they come to must be that same answer.

#include "maths/solver_p.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();

// More points than this cut the line only for a task no pupil writes: the
// work grows with their number at each modulus.
constexpr std::size_t mostPoints = 200;
// A modulus inside a modulus beside others is opened range by range within
// ranges; a solution of more ranges than this is no textbook's.
constexpr int mostRanges = 100;
// Nor does a pupil write more moduli than this; each one is opened on every
// range the others leave, so that the work grows with their square.
constexpr std::size_t mostModuli = 30;

std::size_t moduliIn(const Written &written)
{
    std::size_t count = written.isModulus() && written.hasUnknown ? 1 : 0;
    for (const Written &part : written.parts)
        count += moduliIn(part);
    return count;
}

bool holdsModulus(const Written &written)
{
    if (written.isModulus() && written.hasUnknown)
        return true;
    return std::any_of(written.parts.begin(), written.parts.end(), holdsModulus);
}

// A |f| with x whose f holds no modulus.
std::optional<ex> innermostModulus(const ex &value)
{
    if (GiNaC::is_the_function<modulus_SERIAL>(value) && value.op(0).has(x)) {
        if (std::optional<ex> inner = innermostModulus(value.op(0)))
            return inner;
        return value;
    }
    for (std::size_t i = 0; i < value.nops(); ++i) {
        if (std::optional<ex> found = innermostModulus(value.op(i)))
            return found;
    }
    return std::nullopt;
}

// The real zeros of a polynomial in x; the refusal of the equation's
// solver where they cannot be written exactly.
std::vector<Surd> zerosOf(const ex &polynomial)
{
    const ex expanded = polynomial.expand();
    if (!expanded.is_polynomial(x))
        throw refusalFor(Unsolved::ModulusNotOpened);
    Steps unused;
    const Roots roots = solvePolynomial(expanded, unused, QStringLiteral("x"));
    return roots.everyX ? std::vector<Surd>() : roots.values;
}

// An open stretch of the line, either end of it none for infinity.
struct Stretch {
    std::optional<Surd> from;
    std::optional<Surd> to;

    bool holds(const Surd &value) const
    {
        return (!from || compare(*from, value) < 0) && (!to || compare(value, *to) < 0);
    }
};

numeric numberBetween(const Surd &below, const Surd &above)
{
    if (below.isRational() && above.isRational())
        return (below.p + above.p) / 2;
    for (numeric k = 1;; k *= 2) {
        const numeric scale = numeric(2).power(k);
        const numeric candidate
            = (floorOf({ below.p * scale, below.q * scale, below.m }) + 1) / scale;
        if (compare(Surd::rational(candidate), above) < 0)
            return candidate;
    }
}

Surd numberIn(const Stretch &stretch)
{
    if (stretch.from && stretch.to)
        return Surd::rational(numberBetween(*stretch.from, *stretch.to));
    if (stretch.from)
        return Surd::rational(floorOf(*stretch.from) + 1);
    if (stretch.to)
        return Surd::rational(floorOf(*stretch.to) - 1);
    return Surd::rational(0);
}

void addPoint(std::vector<Surd> &points, const Surd &point)
{
    const auto at = std::lower_bound(points.begin(), points.end(), point,
        [](const Surd &a, const Surd &b) { return compare(a, b) < 0; });
    if (at == points.end() || compare(*at, point) != 0)
        points.insert(at, point);
    if (points.size() > mostPoints)
        throw refusalFor(Unsolved::TooManyModuli);
}

// The points where the sign of a difference with moduli may change within
// a stretch: each modulus opened on the pieces its zeros cut.
void cutPoints(const ex &difference, const Stretch &stretch, std::vector<Surd> &points)
{
    const std::optional<ex> modulus = innermostModulus(difference);
    if (!modulus) {
        if (difference.expand().is_zero())
            return;
        for (const Surd &zero : zerosOf(difference)) {
            if (stretch.holds(zero))
                addPoint(points, zero);
        }
        return;
    }
    const ex inside = modulus->op(0);
    std::vector<Surd> zeros;
    for (const Surd &zero : zerosOf(inside)) {
        if (stretch.holds(zero)) {
            zeros.push_back(zero);
            addPoint(points, zero);
        }
    }
    for (std::size_t i = 0; i <= zeros.size(); ++i) {
        Stretch piece = stretch;
        if (i > 0)
            piece.from = zeros[i - 1];
        if (i < zeros.size())
            piece.to = zeros[i];
        const std::optional<Surd> value = valueAt(inside, { numberIn(piece), Surd::rational(0) });
        if (!value)
            throw refusalFor(Unsolved::NotExact);
        const bool negative = signOf(value->p, value->q, value->m) < 0;
        cutPoints(difference.subs(*modulus == (negative ? -inside : inside)), piece, points);
    }
}

// Whether the task holds at a number, exactly.
bool taskHolds(const std::vector<Written> &sides, const std::vector<FormulaRelation> &relations,
    const Surd &at)
{
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
        const std::optional<Surd> left = valueAt(sides[i].value, { at, Surd::rational(0) });
        const std::optional<Surd> right = valueAt(sides[i + 1].value, { at, Surd::rational(0) });
        if (!left || !right)
            throw refusalFor(Unsolved::NotExact);
        if (!holdsFor(compare(*left, *right), relations[i]))
            return false;
    }
    return true;
}

// A set of the line from the points where it may change and whether each
// point and a number of each stretch is in it; a point that changes nothing
// is left out. Its stretches carry no sign: the set is found by trying the
// task, not by the signs of one side.
ExactLine lineOf(const std::vector<Surd> &points, const std::function<bool(const Surd &)> &in)
{
    std::vector<bool> pointIn;
    std::vector<bool> stretchIn;
    for (std::size_t i = 0; i <= points.size(); ++i) {
        Stretch stretch;
        if (i > 0)
            stretch.from = points[i - 1];
        if (i < points.size())
            stretch.to = points[i];
        stretchIn.push_back(in(numberIn(stretch)));
        if (i < points.size())
            pointIn.push_back(in(points[i]));
    }
    const QChar none(QLatin1Char(' '));
    ExactLine line;
    line.intervals.push_back({ none, stretchIn.front() });
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (pointIn[i] == stretchIn[i] && pointIn[i] == stretchIn[i + 1])
            continue;
        line.addPoint(points[i], pointIn[i]);
        line.intervals.push_back({ none, stretchIn[i + 1] });
    }
    return line;
}

bool contains(const ExactLine &line, const Surd &value)
{
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const int c = compare(value, line.points[i].value);
        if (c == 0)
            return line.points[i].filled;
        if (c < 0)
            return line.intervals[i].shaded;
    }
    return line.intervals.back().shaded;
}

ExactLine lineOfRoots(const Roots &roots)
{
    std::vector<Surd> points = roots.values;
    return lineOf(points, [&roots](const Surd &value) {
        return roots.everyX
            || std::any_of(roots.values.begin(), roots.values.end(),
                [&value](const Surd &root) { return compare(root, value) == 0; });
    });
}

// What the steps found: a union of sets of the line.
using Claim = std::vector<ExactLine>;

class ModulusSolver
{
public:
    // ranges counts the ranges written, by this solver and the ones it
    // tries a form with.
    ModulusSolver(Steps &steps, int &ranges, std::vector<int> path = {})
        : m_steps(steps)
        , m_ranges(ranges)
        , m_path(std::move(path))
    {
    }

    // The steps of an equation by its form; what they found.
    Claim equation(const Written &left, const Written &right);
    Claim inequality(
        const std::vector<Written> &sides, const std::vector<FormulaRelation> &relations);

private:
    Claim solveCase(const Written &left, const Written &right);
    std::optional<Claim> byNumber(const Written &modulus, const Written &number);
    std::optional<Claim> byExpression(const Written &modulus, const Written &other);
    std::optional<Claim> byModuli(const Written &left, const Written &right);
    std::optional<Claim> byNewUnknown(const Written &left, const Written &right);
    std::optional<Claim> byNumberBound(
        const Written &modulus, FormulaRelation relation, const Written &number);
    std::optional<Claim> byIsolating(
        const Written &side, FormulaRelation relation, const Written &other);
    std::optional<Claim> byScaled(
        const Written &term, FormulaRelation relation, const Written &number);
    Claim byRanges(
        const std::vector<Written> &sides, const std::vector<FormulaRelation> &relations);
    ExactLine rangeInequality(
        const std::vector<Written> &sides, const std::vector<FormulaRelation> &relations);

    Steps &m_steps;
    int &m_ranges;
    // The numbers of the ranges a task solved within a range lies in.
    std::vector<int> m_path;
};

Written negatedWritten(const Written &written)
{
    Written negated;
    negated.kind = Written::Kind::Negative;
    negated.parts.push_back(written);
    std::vector<Excluded> domain;
    evaluate(negated, domain);
    return negated;
}

// A number as a side, as the steps write numbers: whole or a decimal, or a
// fraction of two whole numbers; its minus before it.
Written numberWritten(const numeric &value)
{
    Written written;
    const QString text = numberText(value);
    if (value.is_negative()) {
        written.kind = Written::Kind::Negative;
        written.parts.push_back(numberWritten(-value));
    } else if (!text.contains(QLatin1Char('/'))) {
        written.text = text;
    } else {
        written.kind = Written::Kind::Quotient;
        written.text = QStringLiteral("/");
        written.parts = { numberWritten(value.numer()), numberWritten(value.denom()) };
    }
    return written;
}

Expression shown(const Written &written)
{
    return Expression::written(writtenText(written));
}

std::optional<numeric> numberOf(const Written &written)
{
    if (written.hasUnknown)
        return std::nullopt;
    const ex value = written.value.expand();
    if (!GiNaC::is_a<numeric>(value) || !GiNaC::ex_to<numeric>(value).is_rational())
        return std::nullopt;
    return GiNaC::ex_to<numeric>(value);
}

Claim ModulusSolver::solveCase(const Written &left, const Written &right)
{
    Step &step = m_steps.add(Move::ModulusCase);
    step.sides = { shown(left), shown(right) };
    if (holdsModulus(left) || holdsModulus(right))
        return equation(left, right);
    return { lineOfRoots(solveEquation(left, right, m_steps)) };
}

// |f| = a.
std::optional<Claim> ModulusSolver::byNumber(const Written &modulus, const Written &number)
{
    const std::optional<numeric> a = numberOf(number);
    if (!modulus.isModulus() || !modulus.hasUnknown || !a)
        return std::nullopt;
    const Written &inside = modulus.parts.front();
    // A number worked out from several is written as its value.
    const bool typed = number.kind == Written::Kind::Number
        || (number.kind == Written::Kind::Negative
            && number.parts.front().kind == Written::Kind::Number);
    Written valueOf = typed ? number : numberWritten(*a);
    std::vector<Excluded> domain;
    evaluate(valueOf, domain);
    Step &step = m_steps.add(Move::ModulusEquation);
    step.which = 0;
    step.parts = { shown(inside), shown(number) };
    step.numbers = { *a };
    if (a->is_negative())
        return Claim {};
    if (a->is_zero())
        return solveCase(inside, valueOf);
    Claim found = solveCase(inside, valueOf);
    const Claim other = solveCase(inside, negatedWritten(valueOf));
    found.insert(found.end(), other.begin(), other.end());
    return found;
}

// |f| = g: both f = g and f = −g, each root kept where g ≥ 0. Where a case
// holds for every x, g ≥ 0 is a range of its own: none, by ranges then.
std::optional<Claim> ModulusSolver::byExpression(const Written &modulus, const Written &other)
{
    if (!modulus.isModulus() || !modulus.hasUnknown || !other.hasUnknown || holdsModulus(other))
        return std::nullopt;
    const Written &inside = modulus.parts.front();
    Steps steps;
    ModulusSolver trial(steps, m_ranges, m_path);
    Step &step = steps.add(Move::ModulusEquation);
    step.which = 2;
    step.parts = { shown(inside), shown(other), shown(negatedWritten(other)) };
    Claim cases = trial.solveCase(inside, other);
    const Claim minus = trial.solveCase(inside, negatedWritten(other));
    cases.insert(cases.end(), minus.begin(), minus.end());
    Roots candidates;
    for (const ExactLine &line : cases) {
        if (std::any_of(line.intervals.begin(), line.intervals.end(),
                [](const NumberLineInterval &interval) { return interval.shaded; }))
            return std::nullopt;
        for (const ExactLine::Point &point : line.points)
            candidates.add(point.value);
    }
    Roots kept;
    for (const Surd &root : candidates.values) {
        const std::optional<Surd> value = valueAt(other.value, { root, Surd::rational(0) });
        if (!value)
            throw refusalFor(Unsolved::NotExact);
        Step &condition = steps.add(Move::ModulusCondition);
        condition.parts = { shown(other) };
        condition.roots = { root };
        condition.values = { *value };
        condition.holds = signOf(value->p, value->q, value->m) >= 0;
        if (condition.holds)
            kept.add(root);
    }
    for (const Step &each : steps.list())
        m_steps.add(each);
    return Claim { lineOfRoots(kept) };
}

// |f| = |g|: f = g or f = −g.
std::optional<Claim> ModulusSolver::byModuli(const Written &left, const Written &right)
{
    if (!left.isModulus() || !right.isModulus() || !(left.hasUnknown || right.hasUnknown))
        return std::nullopt;
    const Written &f = left.parts.front();
    const Written &g = right.parts.front();
    Step &step = m_steps.add(Move::ModulusEquation);
    step.which = 1;
    step.parts = { shown(f), shown(g), shown(negatedWritten(g)) };
    Claim found = solveCase(f, g);
    const Claim other = solveCase(f, negatedWritten(g));
    found.insert(found.end(), other.begin(), other.end());
    return found;
}

// Moduli only of x itself, x in even powers elsewhere: t = |x|, t ≥ 0.
bool onlyModuliOfX(const Written &written)
{
    if (written.isModulus())
        return written.parts.front().kind == Written::Kind::Unknown;
    return std::all_of(written.parts.begin(), written.parts.end(), onlyModuliOfX);
}

std::optional<Claim> ModulusSolver::byNewUnknown(const Written &left, const Written &right)
{
    if (!onlyModuliOfX(left) || !onlyModuliOfX(right))
        return std::nullopt;
    const GiNaC::symbol t;
    const ex inT = (left.value - right.value).subs(modulus(x) == t).expand();
    if (!inT.is_polynomial(GiNaC::lst { x, t }))
        return std::nullopt;
    const int degree = inT.degree(x);
    if (degree > 2 * 4 || inT.degree(t) > 4)
        return std::nullopt;
    ex polynomial = 0;
    for (int k = 0; k <= degree; ++k) {
        const ex coefficient = inT.coeff(x, k);
        if (k % 2 == 1 && !coefficient.is_zero())
            return std::nullopt;
        polynomial += coefficient * GiNaC::pow(t, k);
    }
    // The polynomial in t is written and solved with x standing for t.
    polynomial = polynomial.subs(t == x).expand();
    if (polynomial.degree(x) < 1)
        return std::nullopt;
    Step &step = m_steps.add(Move::ModulusNewUnknown);
    step.parts = { Expression::polynomial(polynomial, QStringLiteral("t")) };
    step.holds = inT.degree(x) > 0;
    const Roots inTs = solvePolynomial(polynomial, m_steps, QStringLiteral("t"));
    if (inTs.everyX)
        throw refusalFor(Unsolved::ModulusNotOpened);
    Roots roots;
    for (const Surd &value : inTs.values) {
        Step &back = m_steps.add(Move::BackFromModulus);
        back.values = { value };
        const int sign = signOf(value.p, value.q, value.m);
        if (sign == 0)
            back.roots = { value };
        else if (sign > 0)
            back.roots = { negatedSurd(value), value };
        for (const Surd &root : back.roots)
            roots.add(root);
    }
    return Claim { lineOfRoots(roots) };
}

// |f| < a, |f| ≤ a, |f| > a, |f| ≥ a.
std::optional<Claim> ModulusSolver::byNumberBound(
    const Written &modulus, FormulaRelation relation, const Written &number)
{
    const std::optional<numeric> a = numberOf(number);
    if (!modulus.isModulus() || !modulus.hasUnknown || !a || holdsModulus(modulus.parts.front()))
        return std::nullopt;
    const Written &inside = modulus.parts.front();
    const bool less = isLessKind(relation);
    // A double inequality −a < f < a is solved so for a linear f only.
    if (less && a->is_positive() && inside.degree > 1)
        return std::nullopt;
    Step &step = m_steps.add(Move::ModulusBound);
    step.relation = relation;
    step.parts = { shown(inside), shown(number) };
    step.numbers = { *a };
    // Never: |f| < a for a ≤ 0, |f| ≤ a for a < 0. Always: |f| ≥ a for
    // a ≤ 0, |f| > a for a < 0.
    const bool none = less && (a->is_negative() || (a->is_zero() && isStrict(relation)));
    const bool every = !less && (a->is_negative() || (a->is_zero() && !isStrict(relation)));
    if (none || every) {
        ExactLine line;
        line.intervals.push_back({ QLatin1Char(' '), every });
        return Claim { line };
    }
    if (a->is_zero()) {
        // |f| ≤ 0 only where f = 0; |f| > 0 wherever f ≠ 0.
        Roots roots = solveEquation(inside, number, m_steps);
        ExactLine line = lineOfRoots(roots);
        if (!less) {
            for (ExactLine::Point &point : line.points)
                point.filled = !point.filled;
            for (NumberLineInterval &interval : line.intervals)
                interval.shaded = !interval.shaded;
        }
        return Claim { line };
    }
    const Written minusA = negatedWritten(number);
    if (less) {
        return Claim { solveInequality(
            { minusA, inside, number }, { relation, relation }, {}, m_steps) };
    }
    Step &below = m_steps.add(Move::ModulusCase);
    below.relation = turned(relation);
    below.sides = { shown(inside), shown(minusA) };
    const ExactLine first = solveInequality({ inside, minusA }, { turned(relation) }, {}, m_steps);
    Step &above = m_steps.add(Move::ModulusCase);
    above.relation = relation;
    above.sides = { shown(inside), shown(number) };
    const ExactLine second = solveInequality({ inside, number }, { relation }, {}, m_steps);
    return Claim { first, second };
}

// |f| + c ∨ a, c and a numbers: the modulus left alone, |f| ∨ a − c, and
// solved as |f| ∨ a.
std::optional<Claim> ModulusSolver::byIsolating(
    const Written &side, FormulaRelation relation, const Written &other)
{
    if (side.kind != Written::Kind::Sum || other.hasUnknown)
        return std::nullopt;
    const Written *modulus = nullptr;
    std::vector<std::pair<const Written *, bool>> moved;
    for (std::size_t i = 0; i < side.parts.size(); ++i) {
        const Written &term = side.parts[i];
        if (!term.hasUnknown) {
            moved.emplace_back(&term, !side.subtracted[i]);
            continue;
        }
        // The term with x: a modulus, or a modulus times a number.
        if (modulus || side.subtracted[i])
            return std::nullopt;
        modulus = &term;
    }
    if (!modulus)
        return std::nullopt;
    Written right;
    right.kind = Written::Kind::Sum;
    if (!other.isZeroNumber()) {
        right.parts.push_back(other);
        right.subtracted.push_back(false);
    }
    for (const auto &[term, subtracted] : moved) {
        right.parts.push_back(*term);
        right.subtracted.push_back(subtracted);
    }
    if (right.parts.size() == 1 && !right.subtracted.front()) {
        Written only = right.parts.front();
        right = std::move(only);
    }
    std::vector<Excluded> domain;
    evaluate(right, domain);
    Steps steps;
    ModulusSolver trial(steps, m_ranges, m_path);
    Step &step = steps.add(Move::ModulusIsolated);
    step.relation = relation;
    step.sides = { shown(*modulus), shown(right) };
    std::optional<Claim> found = trial.byScaled(*modulus, relation, right);
    if (!found && modulus->isModulus())
        found = relation == FormulaRelation::Equal ? trial.byNumber(*modulus, right)
                                                   : trial.byNumberBound(*modulus, relation, right);
    if (found) {
        for (const Step &each : steps.list())
            m_steps.add(each);
    }
    return found;
}

// k·|f| ∨ a, |f|/k ∨ a, −|f| ∨ a: both sides divided by k (multiplied by
// the denominator), the sign turned for a negative k, then |f| ∨ a/k.
std::optional<Claim> ModulusSolver::byScaled(
    const Written &term, FormulaRelation relation, const Written &number)
{
    const std::optional<numeric> a = numberOf(number);
    if (!a)
        return std::nullopt;
    const auto isModulusOfX
        = [](const Written &part) { return part.isModulus() && part.hasUnknown; };
    const auto nonZero = [](const Written &part) {
        const std::optional<numeric> value = numberOf(part);
        return value && !value->is_zero() ? value : std::nullopt;
    };
    const Written *modulus = nullptr;
    numeric k;
    bool byDenominator = false;
    if (term.kind == Written::Kind::Product && term.parts.size() == 2) {
        for (std::size_t i = 0; i < 2; ++i) {
            const std::optional<numeric> factor = nonZero(term.parts[1 - i]);
            if (isModulusOfX(term.parts[i]) && factor) {
                modulus = &term.parts[i];
                k = *factor;
            }
        }
    } else if (term.kind == Written::Kind::Quotient && isModulusOfX(term.parts[0])) {
        if (const std::optional<numeric> denominator = nonZero(term.parts[1])) {
            modulus = &term.parts[0];
            k = 1 / *denominator;
            byDenominator = true;
        }
    } else if (term.kind == Written::Kind::Negative && isModulusOfX(term.parts[0])) {
        modulus = &term.parts[0];
        k = -1;
    }
    if (!modulus || holdsModulus(modulus->parts.front()))
        return std::nullopt;
    Written divided = numberWritten(*a / k);
    std::vector<Excluded> domain;
    evaluate(divided, domain);
    const FormulaRelation after = k.is_negative() ? turned(relation) : relation;
    Steps steps;
    ModulusSolver trial(steps, m_ranges, m_path);
    Step &step = steps.add(byDenominator ? Move::MultiplyBoth : Move::DivideBoth);
    step.numbers = { byDenominator ? 1 / k : k };
    step.turns = k.is_negative() && relation != FormulaRelation::Equal;
    step.relation = after;
    step.sides = { shown(*modulus), shown(divided) };
    const std::optional<Claim> found = after == FormulaRelation::Equal
        ? trial.byNumber(*modulus, divided)
        : trial.byNumberBound(*modulus, after, divided);
    if (found) {
        for (const Step &each : steps.list())
            m_steps.add(each);
    }
    return found;
}

// Each modulus in a side written with its sign on a range: |x − 1| as
// (x − 1) or −(x − 1).
Written opened(const Written &written, const Surd &at, std::vector<Expression> &said)
{
    if (written.isModulus() && written.hasUnknown && !holdsModulus(written.parts.front())) {
        const Written &inside = written.parts.front();
        const std::optional<Surd> value = valueAt(inside.value, { at, Surd::rational(0) });
        if (!value)
            throw refusalFor(Unsolved::NotExact);
        const bool negative = signOf(value->p, value->q, value->m) < 0;
        Written result = negative ? negatedWritten(inside) : inside;
        said.push_back(Expression::written(
            writtenText(written) + QStringLiteral(" = ") + writtenText(result)));
        return result;
    }
    Written copy = written;
    for (std::size_t i = 0; i < copy.parts.size(); ++i) {
        Written &part = copy.parts[i];
        part = opened(part, at, said);
        // A subtracted modulus opened with a minus is an added bracket:
        // − |x − 1| as + (x − 1).
        if (copy.kind == Written::Kind::Sum && part.kind == Written::Kind::Negative
            && written.parts[i].isModulus()) {
            Written inner = part.parts.front();
            part = std::move(inner);
            copy.subtracted[i] = !copy.subtracted[i];
        }
    }
    // −|x + 1| opened with a minus is x + 1, not −(−(x + 1)).
    if (copy.kind == Written::Kind::Negative && written.parts.front().isModulus()
        && copy.parts.front().kind == Written::Kind::Negative) {
        Written inner = copy.parts.front().parts.front();
        return inner;
    }
    return copy;
}

void collectZeros(const Written &written, std::vector<Expression> &insides, Roots &zeros)
{
    if (written.isModulus() && written.hasUnknown) {
        const Written &inside = written.parts.front();
        // A modulus with one inside it waits until the inner one is opened.
        if (holdsModulus(inside)) {
            collectZeros(inside, insides, zeros);
            return;
        }
        insides.push_back(shown(inside));
        for (const Surd &zero : zerosOf(inside.value))
            zeros.add(zero);
        return;
    }
    for (const Written &part : written.parts)
        collectZeros(part, insides, zeros);
}

// An inequality on a range; a double one whose middle part is not linear as
// its two inequalities, and the common part of their answers.
ExactLine ModulusSolver::rangeInequality(
    const std::vector<Written> &sides, const std::vector<FormulaRelation> &relations)
{
    if (sides.size() == 2 || sides[1].degree <= 1)
        return solveInequality(sides, relations, {}, m_steps);
    std::vector<ExactLine> lines;
    std::vector<Surd> points;
    for (std::size_t i = 0; i < 2; ++i) {
        Step &step = m_steps.add(Move::ModulusCase);
        step.relation = relations[i];
        step.sides = { shown(sides[i]), shown(sides[i + 1]) };
        lines.push_back(solveInequality({ sides[i], sides[i + 1] }, { relations[i] }, {}, m_steps));
        for (const ExactLine::Point &point : lines.back().points)
            addPoint(points, point.value);
    }
    return lineOf(points, [&lines](const Surd &value) {
        return contains(lines[0], value) && contains(lines[1], value);
    });
}

Claim ModulusSolver::byRanges(
    const std::vector<Written> &sides, const std::vector<FormulaRelation> &relations)
{
    std::vector<Expression> insides;
    Roots zeros;
    for (const Written &side : sides)
        collectZeros(side, insides, zeros);
    if (zeros.values.size() + 1 > mostPoints)
        throw refusalFor(Unsolved::TooManyModuli);
    // The same expression under two moduli is named once.
    std::vector<Expression> named;
    for (const Expression &inside : insides) {
        if (std::none_of(named.begin(), named.end(),
                [&inside](const Expression &each) { return each.text == inside.text; }))
            named.push_back(inside);
    }
    Step &cut = m_steps.add(Move::ModulusZeros);
    cut.parts = named;
    cut.roots = zeros.values;
    const bool equation = relations.size() == 1 && relations.front() == FormulaRelation::Equal;
    Claim found;
    const std::vector<Surd> &points = zeros.values;
    for (std::size_t i = 0; i <= points.size(); ++i) {
        // The ranges x < z₁, z₁ ≤ x < z₂, …, x ≥ zₙ: each zero belongs to
        // the range on its right.
        std::optional<Surd> from = i > 0 ? std::optional<Surd>(points[i - 1]) : std::nullopt;
        std::optional<Surd> to = i < points.size() ? std::optional<Surd>(points[i]) : std::nullopt;
        if (++m_ranges > mostRanges)
            throw refusalFor(Unsolved::TooManyRanges);
        const Surd inside = numberIn({ from, to });
        std::vector<Expression> said;
        std::vector<Written> plain;
        for (const Written &side : sides) {
            plain.push_back(opened(side, inside, said));
            std::vector<Excluded> domain;
            evaluate(plain.back(), domain);
        }
        Step &range = m_steps.add(Move::ModulusRange);
        range.which = int(i + 1);
        if (from)
            range.roots.push_back(*from);
        if (to)
            range.values.push_back(*to);
        range.multiplicities = m_path;
        for (const Expression &each : said) {
            if (std::none_of(range.parts.begin(), range.parts.end(),
                    [&each](const Expression &part) { return part.text == each.text; }))
                range.parts.push_back(each);
        }
        range.relations = relations;
        range.relation = relations.front();
        for (const Written &side : plain)
            range.sides.push_back(shown(side));
        const auto inRange = [&from, &to](const Surd &value) {
            return (!from || compare(*from, value) <= 0) && (!to || compare(value, *to) < 0);
        };
        ExactLine solved;
        if (hasModulus(plain)) {
            // The outer moduli are left: the task on the range is solved as
            // one of its own.
            m_path.push_back(int(i + 1));
            const Claim inner
                = equation ? this->equation(plain[0], plain[1]) : inequality(plain, relations);
            m_path.pop_back();
            std::vector<Surd> points;
            for (const ExactLine &line : inner) {
                for (const ExactLine::Point &point : line.points)
                    addPoint(points, point.value);
            }
            solved = lineOf(points, [&inner](const Surd &value) {
                return std::any_of(inner.begin(), inner.end(),
                    [&value](const ExactLine &line) { return contains(line, value); });
            });
        } else {
            solved = equation ? lineOfRoots(solveEquation(plain[0], plain[1], m_steps))
                              : rangeInequality(plain, relations);
        }
        // The part of the range's answer in the range.
        std::vector<Surd> cuts;
        for (const ExactLine::Point &point : solved.points)
            cuts.push_back(point.value);
        if (from)
            addPoint(cuts, *from);
        if (to)
            addPoint(cuts, *to);
        const ExactLine inIt = lineOf(
            cuts, [&](const Surd &value) { return inRange(value) && contains(solved, value); });
        Step &result = m_steps.add(Move::ModulusRangeAnswer);
        result.relation = relations.front();
        result.line = inIt;
        if (equation) {
            for (const ExactLine::Point &point : solved.points) {
                if (point.filled)
                    (inRange(point.value) ? result.roots : result.values).push_back(point.value);
            }
            result.holds = std::any_of(solved.intervals.begin(), solved.intervals.end(),
                [](const NumberLineInterval &interval) { return interval.shaded; });
        }
        found.push_back(inIt);
    }
    return found;
}

Claim ModulusSolver::equation(const Written &left, const Written &right)
{
    if (std::optional<Claim> found = byNumber(left, right))
        return *found;
    if (std::optional<Claim> found = byNumber(right, left))
        return *found;
    if (std::optional<Claim> found = byScaled(left, FormulaRelation::Equal, right))
        return *found;
    if (std::optional<Claim> found = byScaled(right, FormulaRelation::Equal, left))
        return *found;
    if (std::optional<Claim> found = byModuli(left, right))
        return *found;
    if (std::optional<Claim> found = byExpression(left, right))
        return *found;
    if (std::optional<Claim> found = byExpression(right, left))
        return *found;
    if (std::optional<Claim> found = byIsolating(left, FormulaRelation::Equal, right))
        return *found;
    if (std::optional<Claim> found = byIsolating(right, FormulaRelation::Equal, left))
        return *found;
    if (std::optional<Claim> found = byNewUnknown(left, right))
        return *found;
    return byRanges({ left, right }, { FormulaRelation::Equal });
}

Claim ModulusSolver::inequality(
    const std::vector<Written> &sides, const std::vector<FormulaRelation> &relations)
{
    if (sides.size() == 2) {
        if (std::optional<Claim> found = byNumberBound(sides[0], relations[0], sides[1]))
            return *found;
        if (std::optional<Claim> found = byNumberBound(sides[1], turned(relations[0]), sides[0]))
            return *found;
        if (std::optional<Claim> found = byScaled(sides[0], relations[0], sides[1]))
            return *found;
        if (std::optional<Claim> found = byScaled(sides[1], turned(relations[0]), sides[0]))
            return *found;
        if (std::optional<Claim> found = byIsolating(sides[0], relations[0], sides[1]))
            return *found;
        if (std::optional<Claim> found = byIsolating(sides[1], turned(relations[0]), sides[0]))
            return *found;
    }
    return byRanges(sides, relations);
}

} // namespace

bool hasModulus(const std::vector<Written> &sides)
{
    return std::any_of(sides.begin(), sides.end(), holdsModulus);
}

ModulusAnswer solveModulusTask(
    const std::vector<Written> &sides, const std::vector<FormulaRelation> &relations, Steps &steps)
{
    std::size_t count = 0;
    for (const Written &side : sides)
        count += moduliIn(side);
    if (count > mostModuli)
        throw refusalFor(Unsolved::TooManyModuli);
    // The answer: the points where the task may change, tried exactly.
    std::vector<Surd> points;
    for (std::size_t i = 0; i + 1 < sides.size(); ++i)
        cutPoints(sides[i].value - sides[i + 1].value, {}, points);
    const auto holds
        = [&sides, &relations](const Surd &value) { return taskHolds(sides, relations, value); };

    // The textbook's steps, and what they found: it must be the same set.
    int ranges = 0;
    ModulusSolver solver(steps, ranges);
    const bool equation = relations.size() == 1 && relations.front() == FormulaRelation::Equal;
    const Claim claim
        = equation ? solver.equation(sides[0], sides[1]) : solver.inequality(sides, relations);
    std::vector<Surd> tried = points;
    for (const ExactLine &line : claim) {
        for (const ExactLine::Point &point : line.points)
            addPoint(tried, point.value);
    }
    const ExactLine claimed = lineOf(tried, [&claim](const Surd &value) {
        return std::any_of(claim.begin(), claim.end(),
            [&value](const ExactLine &line) { return contains(line, value); });
    });
    const ExactLine answer = lineOf(tried, holds);
    bool same = claimed.points.size() == answer.points.size();
    for (std::size_t i = 0; same && i < answer.points.size(); ++i)
        same = compare(claimed.points[i].value, answer.points[i].value) == 0
            && claimed.points[i].filled == answer.points[i].filled;
    for (std::size_t i = 0; same && i < answer.intervals.size(); ++i)
        same = claimed.intervals[i].shaded == answer.intervals[i].shaded;
    if (!same)
        throw refusalFor(Unsolved::NotConfirmed);

    ModulusAnswer found;
    found.line = answer;
    const bool stretches = std::any_of(answer.intervals.begin(), answer.intervals.end(),
        [](const NumberLineInterval &interval) { return interval.shaded; });
    if (equation && !stretches) {
        std::vector<Surd> roots;
        for (const ExactLine::Point &point : answer.points) {
            if (point.filled)
                roots.push_back(point.value);
        }
        found.roots = roots;
    }
    found.everyX = answer.points.empty() && stretches;
    return found;
}

} // namespace exact
