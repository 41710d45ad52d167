#include "maths/check.h"

#include "maths/answer_p.h"
#include "maths/check_p.h"
#include "maths/task.h"
#include "maths/wording_p.h"

#include <algorithm>
#include <array>

namespace exact {

namespace {

// At most this many reasons are listed; the rest are counted.
constexpr std::size_t listedReasons = 5;

Surd scaled(const Surd &value, const numeric &by)
{
    return value.scaled(by);
}

bool equal(const Surd &a, const Surd &b)
{
    return compare(a, b) == 0;
}

// A short rational number inside the stretch between two points (none for an
// infinite end): 0 where it lies there, else a whole number, else a decimal
// with as few places as will do.
std::optional<Surd> insideOf(const std::optional<Surd> &left, const std::optional<Surd> &right)
{
    const Surd zero = Surd::rational(0);
    if ((!left || compare(*left, zero) < 0) && (!right || compare(zero, *right) < 0))
        return zero;
    if (!left)
        return Surd::rational(floorOf(*right) - 1);
    if (!right)
        return Surd::rational(floorOf(*left) + 1);
    numeric scale = 1;
    for (int places = 0; places < 60; ++places, scale *= 10) {
        numeric candidate = floorOf(scaled(*right, scale)) / scale;
        if (equal(Surd::rational(candidate), *right))
            candidate -= numeric(1) / scale;
        if (compare(*left, Surd::rational(candidate)) < 0)
            return Surd::rational(candidate);
    }
    const std::optional<Surd> middle = sum(*left, *right);
    if (!middle)
        return std::nullopt;
    return scaled(*middle, numeric(1, 2));
}

int signOfSurd(const Surd &value)
{
    return signOf(value);
}

// A fraction whose decimal ends: its denominator is 2ᵃ5ᵇ.
bool finiteDecimal(const numeric &value)
{
    numeric denominator = value.denom();
    for (const int prime : { 2, 5 }) {
        while (GiNaC::irem(denominator, prime).is_zero())
            denominator = GiNaC::iquo(denominator, prime);
    }
    return denominator == 1;
}

// Whether a decimal the pupil wrote is the number x rounded: within one unit
// of its last place.
bool roundedFrom(const PupilNumber &number, const Surd &x)
{
    if (!number.decimal)
        return false;
    const numeric unit = numeric(1) / numeric(10).power(number.decimals);
    return compare(x, number.value.shifted(unit)) < 0
        && compare(x, number.value.shifted(-unit)) > 0;
}

class Checker
{
public:
    Checker(const SolvedTask &solved)
        : m_solved(solved)
    {
    }

    std::vector<Reason> reasons;

    // An answer to an equation, whatever the pupil wrote.
    void equation(const PupilAnswer &pupil);
    void roots(const std::vector<Surd> &right, std::vector<PupilNumber> pupil);
    void sets(const RealSet &right, const RealSet &pupil);
    // text is the pupil's answer.
    void pairs(const Pairs &right, const PupilAnswer &pupil, QStringView text);

private:
    // One comparison of the task at x: the sides of a line and its sign.
    struct Comparison {
        std::size_t line;
        std::size_t side;
        int sign; // of the left side minus the right one
        bool holds;
    };
    // Each comparison of the task at x; none where it has no value there.
    std::optional<std::vector<Comparison>> comparisonsAt(const Surd &x) const;
    bool singleInequality() const
    {
        return m_solved.lines.size() == 1 && m_solved.lines.front().size() == 2;
    }
    Why signAt(Why::At at, const Surd &x, int sign) const;
    // Why x is or is not in the answer, at x or on the stretch that holds
    // it.
    Why whyOut(const Surd &x, bool stretch) const;
    Why whyIn(const Surd &x, bool stretch) const;
    // The values the sides take at x: after the substitution, or named at x.
    Why equalityAt(const Surd &x, bool named = false) const;
    bool sameLine(QStringView written) const;

    const SolvedTask &m_solved;
};

std::optional<std::vector<Checker::Comparison>> Checker::comparisonsAt(const Surd &x) const
{
    if (zeroDenominator(m_solved.domain, x))
        return std::nullopt;
    std::vector<Comparison> comparisons;
    for (std::size_t line = 0; line < m_solved.lines.size(); ++line) {
        const std::vector<Written> &sides = m_solved.lines[line];
        for (std::size_t side = 0; side + 1 < sides.size(); ++side) {
            const std::optional<Surd> left = valueAt(sides[side].value, { x, Surd::rational(0) });
            const std::optional<Surd> right
                = valueAt(sides[side + 1].value, { x, Surd::rational(0) });
            if (!left || !right)
                return std::nullopt;
            const std::optional<Surd> difference = sum(*left, negatedSurd(*right));
            if (!difference)
                return std::nullopt;
            const int sign = signOfSurd(*difference);
            comparisons.push_back(
                { line, side, sign, holdsFor(sign, m_solved.relations[line][side]) });
        }
    }
    return comparisons;
}

Why seen(Why::Kind kind, Why::At at, const Surd &x)
{
    Why why;
    why.kind = kind;
    why.at = at;
    why.x = x;
    return why;
}

Why Checker::signAt(Why::At at, const Surd &x, int sign) const
{
    Why why = seen(Why::Kind::Sign, at, x);
    why.sign = sign;
    why.withZero = m_solved.lines.front()[1].isZeroNumber();
    return why;
}

Why Checker::whyOut(const Surd &x, bool stretch) const
{
    const Why::At at = stretch ? Why::At::Stretch : Why::At::Point;
    if (!stretch && zeroDenominator(m_solved.domain, x))
        return seen(Why::Kind::DenominatorZero, at, x);
    const std::optional<std::vector<Comparison>> comparisons = comparisonsAt(x);
    if (!comparisons)
        return Why();
    if (singleInequality()) {
        const Comparison &only = comparisons->front();
        if (!stretch && only.sign == 0 && isStrict(m_solved.relations.front().front()))
            return seen(Why::Kind::Strict, at, x);
        return signAt(at, x, only.sign);
    }
    for (const Comparison &comparison : *comparisons) {
        if (comparison.holds)
            continue;
        Why why = seen(Why::Kind::InequalityFails, at, x);
        why.inSystem = m_solved.lines.size() > 1;
        why.line = comparison.line;
        why.side = comparison.side;
        return why;
    }
    return Why();
}

Why Checker::whyIn(const Surd &x, bool stretch) const
{
    const Why::At at = stretch ? Why::At::Stretch : Why::At::Point;
    const std::optional<std::vector<Comparison>> comparisons = comparisonsAt(x);
    if (!comparisons)
        return Why();
    if (!stretch) {
        // A point where a comparison turns into an equality is in the answer
        // because that sign allows equality.
        for (const Comparison &comparison : *comparisons) {
            const FormulaRelation relation = m_solved.relations[comparison.line][comparison.side];
            if (comparison.sign == 0 && relation != FormulaRelation::Equal)
                return seen(Why::Kind::NotStrict, at, x);
        }
    }
    if (singleInequality())
        return signAt(at, x, comparisons->front().sign);
    return seen(Why::Kind::AllHold, at, x);
}

Why Checker::equalityAt(const Surd &x, bool named) const
{
    if (zeroDenominator(m_solved.domain, x))
        return seen(Why::Kind::DenominatorZero, Why::At::Point, x);
    if (negativeRadicand(m_solved.radicands, x))
        return seen(Why::Kind::OutsideDomain, Why::At::Point, x);
    const std::vector<Written> &sides = m_solved.lines.front();
    const std::optional<Surd> left = valueAt(sides[0].value, { x, Surd::rational(0) });
    const std::optional<Surd> right = valueAt(sides[1].value, { x, Surd::rational(0) });
    const Why::At at = named ? Why::At::Point : Why::At::Substitution;
    Why why = seen(left && right ? Why::Kind::Values : Why::Kind::NoValue, at, x);
    why.extraneous = !m_solved.radicands.empty()
        && std::any_of(m_solved.struck.begin(), m_solved.struck.end(),
            [&x](const Surd &root) { return compare(root, x) == 0; });
    if (left && right) {
        why.left = *left;
        why.right = *right;
    }
    return why;
}

Reason reasonOf(Reason::Kind kind, const Surd &value = Surd(), const Why &why = Why())
{
    Reason reason;
    reason.kind = kind;
    reason.value = value;
    reason.why = why;
    return reason;
}

Reason counted(Reason::Kind kind, std::size_t count, bool infinite = false)
{
    Reason reason;
    reason.kind = kind;
    reason.count = count;
    reason.infinite = infinite;
    return reason;
}

void Checker::roots(const std::vector<Surd> &right, std::vector<PupilNumber> pupil)
{
    // The same root written twice counts once.
    std::vector<PupilNumber> distinct;
    for (const PupilNumber &number : pupil) {
        if (std::none_of(distinct.begin(), distinct.end(),
                [&number](const PupilNumber &seen) { return equal(seen.value, number.value); }))
            distinct.push_back(number);
    }
    std::vector<bool> found(right.size(), false);
    for (const PupilNumber &number : distinct) {
        for (std::size_t i = 0; i < right.size(); ++i) {
            if (!found[i] && equal(right[i], number.value))
                found[i] = true;
        }
    }
    std::vector<Reason> later;
    bool approximateSaid = false;
    bool fractionSaid = false;
    for (const PupilNumber &number : distinct) {
        if (std::any_of(right.begin(), right.end(),
                [&number](const Surd &root) { return equal(root, number.value); }))
            continue;
        bool close = false;
        if (number.decimal) {
            // Within one unit of the last place written: the same root,
            // rounded.
            for (std::size_t i = 0; i < right.size() && !close; ++i) {
                if (found[i])
                    continue;
                if (roundedFrom(number, right[i])) {
                    found[i] = true;
                    close = true;
                    if (right[i].isRational() && finiteDecimal(right[i].p)) {
                        later.push_back(reasonOf(Reason::Kind::InexactRoot, number.value));
                    } else if (right[i].isRational()) {
                        if (!fractionSaid) {
                            later.push_back(reasonOf(Reason::Kind::InexactRoot, number.value));
                            later.back().fraction = true;
                            fractionSaid = true;
                        }
                    } else if (!approximateSaid) {
                        later.push_back(reasonOf(Reason::Kind::Approximate));
                        approximateSaid = true;
                    }
                }
            }
        }
        if (!close)
            later.push_back(
                reasonOf(Reason::Kind::ExtraRoot, number.value, equalityAt(number.value)));
    }
    const auto missing = std::count(found.begin(), found.end(), false);
    if (missing > 0)
        reasons.push_back(counted(Reason::Kind::MissingRoots, std::size_t(missing)));
    reasons.insert(reasons.end(), later.begin(), later.end());
}

namespace {

// Where a point or a stretch stands in a set: whether it belongs to it.
bool pointIn(const RealSet &set, const Surd &x)
{
    std::size_t i = 0;
    for (; i < set.points.size(); ++i) {
        const int order = compare(x, set.points[i]);
        if (order == 0)
            return set.pointIn[i];
        if (order < 0)
            break;
    }
    return set.stretchIn[i];
}

// The stretch of a set that holds the open stretch starting at left (none
// for −∞), whose points are among the set's points or finer.
bool stretchIn(const RealSet &set, const std::optional<Surd> &left)
{
    std::size_t i = 0;
    if (left) {
        while (i < set.points.size() && compare(set.points[i], *left) <= 0)
            ++i;
    }
    return set.stretchIn[i];
}

} // namespace

void Checker::sets(const RealSet &right, const RealSet &pupil)
{
    std::vector<Surd> points = right.points;
    points.insert(points.end(), pupil.points.begin(), pupil.points.end());
    std::sort(points.begin(), points.end(),
        [](const Surd &a, const Surd &b) { return compare(a, b) < 0; });
    points.erase(std::unique(points.begin(), points.end(), equal), points.end());
    const bool equation = m_solved.kind == SolvedTask::Kind::Equation;

    // The elements of the line in order: stretch, point, stretch, … point,
    // stretch, each in the right answer or not and in the pupil's.
    struct Element {
        bool point;
        std::optional<Surd> left; // a stretch's ends; a point's value is left
        std::optional<Surd> right;
        bool inRight;
        bool inPupil;
        bool rightPoint; // a point of the right answer's own line
    };
    std::vector<Element> elements;
    for (std::size_t i = 0; i <= points.size(); ++i) {
        const std::optional<Surd> left = i > 0 ? std::optional<Surd>(points[i - 1]) : std::nullopt;
        const std::optional<Surd> end
            = i < points.size() ? std::optional<Surd>(points[i]) : std::nullopt;
        elements.push_back(
            { false, left, end, stretchIn(right, left), stretchIn(pupil, left), false });
        if (end) {
            const bool own = std::any_of(right.points.begin(), right.points.end(),
                [&end](const Surd &point) { return equal(point, *end); });
            elements.push_back({ true, end, end, pointIn(right, *end), pointIn(pupil, *end), own });
        }
    }

    // Every stretch taken the other way round: the sign is turned.
    if (!equation && right.points.size() > 0) {
        bool turned = true;
        bool someIn = false;
        for (const Element &element : elements) {
            if (!element.point) {
                turned = turned && element.inRight != element.inPupil;
                someIn = someIn || element.inRight;
            }
        }
        if (turned && someIn) {
            reasons.push_back(reasonOf(Reason::Kind::SignTurned));
            return;
        }
    }

    // Pieces that differ, broken at the right answer's own points: inside
    // one stretch of the right answer the reason is the same. A point of its
    // own with a reason of its own (the domain, the sign strict or not)
    // stands apart; another joins the stretch beside it.
    std::vector<bool> apart(elements.size(), false);
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const Element &element = elements[k];
        if (!element.rightPoint || element.inRight == element.inPupil)
            continue;
        const Surd &x = *element.left;
        const Why::Kind why = (element.inPupil ? whyOut(x, false) : whyIn(x, false)).kind;
        const bool own = equation || zeroDenominator(m_solved.domain, x) || why == Why::Kind::Strict
            || why == Why::Kind::NotStrict;
        const auto sameWay = [&](std::size_t j) {
            return j < elements.size() && elements[j].inRight != elements[j].inPupil
                && elements[j].inPupil == element.inPupil;
        };
        apart[k] = own || (!sameWay(k - 1) && !sameWay(k + 1));
    }
    std::size_t i = 0;
    while (i < elements.size()) {
        const Element &first = elements[i];
        if (first.inRight == first.inPupil) {
            ++i;
            continue;
        }
        if (apart[i]) {
            const Surd &x = *first.left;
            const Why why = equation ? (first.inPupil ? equalityAt(x, true)
                                                      : seen(Why::Kind::HoldsAt, Why::At::Point, x))
                : first.inPupil      ? whyOut(x, false)
                                     : whyIn(x, false);
            reasons.push_back(
                reasonOf(first.inPupil ? Reason::Kind::Out : Reason::Kind::In, x, why));
            ++i;
            continue;
        }
        std::size_t last = i;
        while (last + 1 < elements.size() && !apart[last + 1]
            && elements[last + 1].inRight != elements[last + 1].inPupil
            && elements[last + 1].inPupil == first.inPupil)
            ++last;
        const Element &end = elements[last];
        const bool extra = first.inPupil;
        std::optional<Surd> test;
        for (std::size_t k = i; k <= last && !test; ++k) {
            if (!elements[k].point)
                test = insideOf(elements[k].left, elements[k].right);
        }
        Reason reason = reasonOf(extra ? Reason::Kind::Out : Reason::Kind::In);
        if (i == last && first.point) {
            reason.value = *first.left;
            test = first.left;
        } else {
            reason.stretch = true;
            reason.from = first.left;
            reason.fromIn = first.point;
            reason.to = end.right;
            reason.toIn = end.point;
        }
        const bool stretch = reason.stretch;
        if (test) {
            if (equation) {
                reason.why = extra ? equalityAt(*test, true)
                    : stretch      ? seen(Why::Kind::HoldsOnStretch, Why::At::Stretch, *test)
                                   : seen(Why::Kind::HoldsAt, Why::At::Point, *test);
            } else {
                reason.why = extra ? whyOut(*test, stretch) : whyIn(*test, stretch);
            }
        }
        reasons.push_back(reason);
        i = last + 1;
    }
}

namespace {

// The coefficients of x, y and the free term of a linear expression in x
// and y; none for another expression.
std::optional<std::array<numeric, 3>> lineCoefficients(const ex &value)
{
    const ex expanded = value.expand();
    const GiNaC::symbol &x = unknown();
    const GiNaC::symbol &y = secondUnknown();
    if (!expanded.is_polynomial(GiNaC::lst { x, y }) || expanded.degree(x) > 1
        || expanded.degree(y) > 1 || !expanded.coeff(x, 1).coeff(y, 1).is_zero())
        return std::nullopt;
    const ex parts[] = { expanded.coeff(x, 1), expanded.coeff(y, 1),
        expanded.subs(GiNaC::lst { x == 0, y == 0 }) };
    std::array<numeric, 3> coefficients;
    for (int i = 0; i < 3; ++i) {
        if (!GiNaC::is_a<numeric>(parts[i]))
            return std::nullopt;
        coefficients[std::size_t(i)] = GiNaC::ex_to<numeric>(parts[i]);
    }
    return coefficients;
}

} // namespace

// Whether the line the pupil wrote is the line of the system's solutions.
bool Checker::sameLine(QStringView written) const
{
    TaskLine reading = readTaskLine(written);
    if (!reading.error.isEmpty() || reading.relations.size() != 1
        || reading.relations.front() != FormulaRelation::Equal)
        return false;
    std::vector<Excluded> domain;
    std::vector<Written> &sides = reading.sides;
    try {
        evaluate(sides, domain, true);
    } catch (const Refusal &) {
        return false;
    } catch (const Senseless &) {
        return false;
    }
    if (!domain.empty())
        return false;
    const std::optional<std::array<numeric, 3>> pupil
        = lineCoefficients(sides[0].value - sides[1].value);
    if (!pupil || (pupil->at(0).is_zero() && pupil->at(1).is_zero()))
        return false;
    for (const std::vector<Written> &line : m_solved.lines) {
        const std::optional<std::array<numeric, 3>> system
            = lineCoefficients(line[0].value - line[1].value);
        if (!system || (system->at(0).is_zero() && system->at(1).is_zero()))
            continue;
        // Proportional coefficients: the same line.
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = i + 1; j < 3; ++j) {
                if (pupil->at(i) * system->at(j) != pupil->at(j) * system->at(i))
                    return false;
            }
        }
        return true;
    }
    return false;
}

void Checker::pairs(const Pairs &right, const PupilAnswer &pupil, QStringView text)
{
    if (pupil.kind == PupilAnswer::Kind::Infinite) {
        if (right.line.isEmpty())
            reasons.push_back(reasonOf(
                right.values.empty() ? Reason::Kind::NoSolutions : Reason::Kind::FinitelyMany));
        else if (pupil.linePosition >= 0
            && !sameLine(text.mid(pupil.linePosition, pupil.lineLength)))
            reasons.push_back(reasonOf(Reason::Kind::LineWrong));
        return;
    }
    std::vector<PupilPair> distinct;
    for (const PupilPair &pair : pupil.pairs) {
        if (std::none_of(distinct.begin(), distinct.end(), [&pair](const PupilPair &seen) {
                return equal(seen.x.value, pair.x.value) && equal(seen.y.value, pair.y.value);
            }))
            distinct.push_back(pair);
    }
    const auto isRight = [&right](const Surd &x, const Surd &y) {
        return std::any_of(right.values.begin(), right.values.end(),
            [&](const Pair &pair) { return equal(pair.x, x) && equal(pair.y, y); });
    };
    std::size_t found = 0;
    std::vector<Reason> later;
    for (const PupilPair &pair : distinct) {
        const Arguments at { pair.x.value, pair.y.value };
        if (right.line.isEmpty() && isRight(at.x, at.y)) {
            ++found;
            continue;
        }
        // Which equation the pair breaks.
        std::optional<Reason> wrong;
        for (std::size_t line = 0; line < m_solved.lines.size() && !wrong; ++line) {
            const std::vector<Written> &sides = m_solved.lines[line];
            const std::optional<Surd> left = valueAt(sides[0].value, at);
            const std::optional<Surd> rightSide = valueAt(sides[1].value, at);
            if (!left || !rightSide) {
                // A denominator with y is zero at the pair, not at x alone.
                const bool zero = std::any_of(m_solved.domain.begin(), m_solved.domain.end(),
                    [&at](const Excluded &denominator) {
                        const std::optional<Surd> value = valueAt(denominator.value, at);
                        return value && value->p.is_zero() && value->q.is_zero();
                    });
                if (zero)
                    wrong = reasonOf(Reason::Kind::PairWrong, at.x,
                        seen(Why::Kind::DenominatorZero, Why::At::Point, at.x));
            } else if (!equal(*left, *rightSide)) {
                Why why = seen(Why::Kind::Values, Why::At::Substitution, at.x);
                why.left = *left;
                why.right = *rightSide;
                wrong = reasonOf(Reason::Kind::PairWrong, at.x, why);
            }
            if (wrong)
                wrong->line = line;
        }
        if (!wrong) {
            if (!right.line.isEmpty())
                ++found;
            continue;
        }
        wrong->second = at.y;
        wrong->swapped = right.line.isEmpty() && isRight(at.y, at.x);
        later.push_back(*wrong);
    }
    if (!right.line.isEmpty()) {
        reasons.insert(reasons.end(), later.begin(), later.end());
        reasons.push_back(counted(Reason::Kind::MissingPairs, 0, true));
        return;
    }
    if (found < right.values.size())
        reasons.push_back(counted(Reason::Kind::MissingPairs, right.values.size() - found));
    reasons.insert(reasons.end(), later.begin(), later.end());
}

RealSet pointSet(const std::vector<PupilNumber> &numbers)
{
    RealSet set;
    for (const PupilNumber &number : numbers)
        set.points.push_back(number.value);
    std::sort(set.points.begin(), set.points.end(),
        [](const Surd &a, const Surd &b) { return compare(a, b) < 0; });
    set.points.erase(std::unique(set.points.begin(), set.points.end(), equal), set.points.end());
    set.pointIn.assign(set.points.size(), true);
    set.stretchIn.assign(set.points.size() + 1, false);
    return set;
}

RealSet emptySet()
{
    return { {}, {}, { false } };
}

// What the pupil wrote, as a set of numbers.
RealSet setOf(const PupilAnswer &pupil)
{
    return pupil.kind == PupilAnswer::Kind::Set    ? pupil.set
        : pupil.kind == PupilAnswer::Kind::Numbers ? pointSet(pupil.numbers)
                                                   : emptySet();
}

// The one rule of every verdict: a reason names no number of the right
// answer that the pupil did not write. It may name the pupil's own numbers,
// a number outside the answer (where a substitution is tried), and a zero of
// a denominator as such, which is a fact of the task. A stretch whose end
// the pupil did not write is said by where to look; an end the pupil wrote
// as a decimal near it, as written approximately. Every kind of task goes
// through it, whatever reasons its check finds.
class Withholding
{
public:
    Withholding(const SolvedTask &solved, const std::vector<PupilNumber> &typed)
        : m_typed(typed)
    {
        if (solved.kind == SolvedTask::Kind::EquationSystem) {
            for (const Pair &pair : solved.pairs.values) {
                m_answer.push_back(pair.x);
                m_answer.push_back(pair.y);
            }
        } else if (solved.kind == SolvedTask::Kind::Equation && solved.roots) {
            m_answer = *solved.roots;
        } else {
            m_answer = solved.set.points;
        }
    }

    void apply(std::vector<Reason> &reasons) const
    {
        std::vector<Reason> said;
        for (const Reason &reason : reasons) {
            if (!hides(reason))
                said.push_back(reason);
            else if (!touching(said, withheld(reason)))
                said.push_back(withheld(reason));
        }
        reasons.clear();
        for (Reason &reason : said) {
            if (reason.kind == Reason::Kind::Lacking || reason.kind == Reason::Kind::Surplus)
                placeOf(reason);
            if (!counted(reasons, reason))
                reasons.push_back(reason);
        }
    }

private:
    bool typed(const Surd &x) const
    {
        return std::any_of(m_typed.begin(), m_typed.end(),
            [&x](const PupilNumber &number) { return equal(number.value, x); });
    }
    bool secret(const Surd &x) const
    {
        return !typed(x) && std::any_of(m_answer.begin(), m_answer.end(), [&x](const Surd &number) {
            return equal(number, x);
        });
    }
    // Whether the reason names a number of the answer that the pupil did not
    // write.
    bool hides(const Reason &reason) const
    {
        const bool denominator = reason.why.kind == Why::Kind::DenominatorZero;
        const auto point
            = [&](const Surd &x) { return secret(x) && !(denominator && equal(x, reason.why.x)); };
        switch (reason.kind) {
        case Reason::Kind::Out:
        case Reason::Kind::In:
            if (reason.stretch)
                return (reason.from && secret(*reason.from)) || (reason.to && secret(*reason.to));
            return point(reason.value) || whyHides(reason.why);
        case Reason::Kind::InexactRoot:
        case Reason::Kind::ExtraRoot:
        case Reason::Kind::InexactEnd:
            return point(reason.value) || whyHides(reason.why);
        case Reason::Kind::PairWrong:
            return (secret(reason.value) && secret(reason.second)) || whyHides(reason.why);
        case Reason::Kind::NotEveryX:
            return whyHides(reason.why);
        default:
            return false;
        }
    }
    bool whyHides(const Why &why) const
    {
        bool named = why.at == Why::At::Point;
        switch (why.kind) {
        case Why::Kind::HoldsAt:
            break;
        case Why::Kind::Sign:
        case Why::Kind::InequalityFails:
        case Why::Kind::AllHold:
        case Why::Kind::Values:
        case Why::Kind::NoValue:
            if (named)
                break;
            [[fallthrough]];
        default:
            return false;
        }
        return secret(why.x);
    }

    // The reason said without the numbers it must not name.
    Reason withheld(const Reason &reason) const
    {
        // An end written as a decimal near the end it stands for.
        for (const std::optional<Surd> &end :
            { reason.stretch ? reason.from : std::optional<Surd>(reason.value), reason.to }) {
            if (!end || !secret(*end))
                continue;
            for (const PupilNumber &number : m_typed) {
                if (roundedFrom(number, *end)) {
                    Reason rounded;
                    rounded.kind = Reason::Kind::InexactEnd;
                    rounded.value = number.value;
                    rounded.irrational = !end->isRational();
                    return rounded;
                }
            }
        }
        Reason piece;
        piece.kind
            = reason.kind == Reason::Kind::In ? Reason::Kind::Lacking : Reason::Kind::Surplus;
        piece.count = 1;
        piece.stretch = reason.stretch;
        piece.from = reason.stretch ? reason.from : std::optional<Surd>(reason.value);
        piece.to = reason.stretch ? reason.to : std::optional<Surd>(reason.value);
        piece.fromIn = !reason.stretch || reason.fromIn;
        piece.toIn = !reason.stretch || reason.toIn;
        return piece;
    }

    // Pieces said without their numbers that meet are one piece; two
    // stretches with a point between them that is not theirs stay two.
    static bool touching(std::vector<Reason> &said, const Reason &next)
    {
        if (next.kind == Reason::Kind::InexactEnd || said.empty())
            return false;
        Reason &last = said.back();
        if (last.kind != next.kind || !last.to || !next.from || !equal(*last.to, *next.from)
            || !(last.toIn || next.fromIn))
            return false;
        last.to = next.to;
        last.toIn = next.toIn;
        last.stretch = true;
        return true;
    }

    // Where to look for a piece: beside an end the pupil wrote, or right of
    // the nearest number of theirs on its left, or left of the nearest on
    // its right; nowhere when the pupil wrote no number.
    void placeOf(Reason &piece) const
    {
        if (piece.from && typed(*piece.from)) {
            piece.place = piece.from;
            piece.placeLeft = true;
            return;
        }
        if (piece.to && typed(*piece.to)) {
            piece.place = piece.to;
            return;
        }
        for (const PupilNumber &number : m_typed) {
            if (piece.from && compare(number.value, *piece.from) < 0
                && (!piece.place || compare(*piece.place, number.value) < 0)) {
                piece.place = number.value;
                piece.placeLeft = true;
            }
        }
        if (piece.place)
            return;
        for (const PupilNumber &number : m_typed) {
            if (piece.to && compare(*piece.to, number.value) < 0
                && (!piece.place || compare(number.value, *piece.place) < 0))
                piece.place = number.value;
        }
    }

    // Pieces with the same place to look are counted together; an
    // approximate end is said once.
    static bool counted(std::vector<Reason> &said, const Reason &next)
    {
        for (Reason &reason : said) {
            if (reason.kind != next.kind)
                continue;
            if (next.kind == Reason::Kind::InexactEnd && equal(reason.value, next.value))
                return true;
            if ((next.kind == Reason::Kind::Lacking || next.kind == Reason::Kind::Surplus)
                && reason.stretch == next.stretch && reason.placeLeft == next.placeLeft
                && bool(reason.place) == bool(next.place)
                && (!next.place || equal(*reason.place, *next.place))) {
                reason.count += next.count;
                return true;
            }
        }
        return false;
    }

    std::vector<PupilNumber> m_typed;
    std::vector<Surd> m_answer;
};

void Checker::equation(const PupilAnswer &pupil)
{
    const bool written = pupil.kind != PupilAnswer::Kind::Set; // roots or words
    if (!m_solved.roots) {
        // Every x is a root, but perhaps a few.
        if (!written) {
            sets(m_solved.set, pupil.set);
            return;
        }
        reasons.push_back(counted(Reason::Kind::MissingRoots, 0, true));
        for (const PupilNumber &number : pupil.numbers) {
            if (zeroDenominator(m_solved.domain, number.value))
                reasons.push_back(
                    reasonOf(Reason::Kind::ExtraRoot, number.value, equalityAt(number.value)));
        }
        return;
    }
    const std::vector<Surd> &right = *m_solved.roots;
    if (written) {
        roots(right, pupil.numbers);
        return;
    }
    const RealSet &set = pupil.set;
    if (std::none_of(set.stretchIn.begin(), set.stretchIn.end(), [](bool in) { return in; })) {
        // "{2; 3}", "x = 2 или x = 3": roots all the same.
        std::vector<PupilNumber> numbers;
        for (std::size_t k = 0; k < set.points.size(); ++k) {
            if (set.pointIn[k])
                numbers.push_back({ set.points[k] });
        }
        roots(right, numbers);
        return;
    }
    if (!set.points.empty() || !set.stretchIn.front()) {
        reasons.push_back(reasonOf(Reason::Kind::RootsNotStretches));
        return;
    }
    // "x — любое число" where the roots are a few: one x shows it.
    Surd x = Surd::rational(0);
    for (int k = 0; k < 100
         && std::any_of(
             right.begin(), right.end(), [&x](const Surd &root) { return equal(root, x); });
         ++k)
        x = Surd::rational(x.p + 1);
    reasons.push_back(reasonOf(Reason::Kind::NotEveryX, x, equalityAt(x, true)));
}

} // namespace

} // namespace exact

namespace exact {

namespace {

AnswerVerdict verdictOn(const SolvedTask &solved, QStringView answer)
{
    AnswerVerdict verdict;
    if (solved.kind == SolvedTask::Kind::None) {
        verdict.taskProblem = taskProblemSentence(solved);
        return verdict;
    }
    if (solved.kind == SolvedTask::Kind::Progression)
        return progressionVerdict(solved, answer);
    const PupilAnswer pupil = readAnswer(answer, solved.kind == SolvedTask::Kind::EquationSystem);
    if (!pupil.error.isEmpty()) {
        verdict.readingError = pupil.error;
        verdict.errorPosition = pupil.errorPosition;
        verdict.errorLength = pupil.errorLength;
        return verdict;
    }
    Checker checker(solved);
    try {
        if (solved.kind == SolvedTask::Kind::Expression)
            checkValue(solved, pupil, checker.reasons);
        else if (solved.kind == SolvedTask::Kind::EquationSystem)
            checker.pairs(solved.pairs, pupil, answer);
        else if (solved.kind == SolvedTask::Kind::Equation)
            checker.equation(pupil);
        else
            checker.sets(solved.set, setOf(pupil));
    } catch (const std::exception &) {
        verdict.taskProblem = uncheckedAnswerSentence();
        return verdict;
    } catch (const Refusal &) {
        verdict.taskProblem = uncheckedAnswerSentence();
        return verdict;
    }
    std::vector<Reason> &reasons = checker.reasons;
    Withholding(solved, pupil.typed).apply(reasons);
    verdict.right = reasons.empty();
    if (reasons.size() > listedReasons) {
        const std::size_t more = reasons.size() - (listedReasons - 1);
        reasons.resize(listedReasons - 1);
        reasons.push_back(counted(Reason::Kind::More, more));
    }
    verdict.reasons = reasonSentences(reasons, solved);
    return verdict;
}

} // namespace

} // namespace exact

AnswerVerdict CheckAnswer(QStringView task, QStringView answer)
{
    return exact::verdictOn(exact::solveTaskExactly(task), answer);
}

AnswerVerdict CheckAnswer(const TaskSolution &solution, QStringView answer)
{
    if (solution.exact)
        return exact::verdictOn(*solution.exact, answer);
    AnswerVerdict verdict;
    verdict.taskProblem = solution.refusal;
    return verdict;
}
