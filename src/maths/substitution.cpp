#include "maths/task_p.h"

#include "maths/higherroots_p.h"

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

// Whether left = right at a root other than a square root, ∛5: its
// polynomial divides the numerator of their difference. None where the
// sides are no fractions of polynomials with rational coefficients.
std::optional<bool> equalAtRadical(const ex &left, const ex &right, const Surd &x)
{
    try {
        const ex numerator = (left - right).normal().numer();
        if (!GiNaC::is_polynomial(numerator, unknown()) || numerator.has(secondUnknown()))
            return std::nullopt;
        return vanishesAt(numerator, x);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// An equation at a point; none where a side has no value there. The values
// are written behind when the right side holds an unknown.
std::optional<CheckedEquality> equalityAt(
    const Written &left, const Written &right, const Arguments &at)
{
    if (at.x.isRadical()) {
        // Its values are not written: ∛5 put into x³ + 1 has no shorter form.
        const std::optional<bool> holds = equalAtRadical(left.value, right.value, at.x);
        if (!holds)
            return std::nullopt;
        CheckedEquality checked;
        checked.holds = *holds;
        checked.left = substituted(left, at);
        checked.right = substituted(right, at);
        return checked;
    }
    const std::optional<Surd> leftValue = valueAt(left.value, at);
    const std::optional<Surd> rightValue = valueAt(right.value, at);
    if (!leftValue || !rightValue)
        return std::nullopt;
    CheckedEquality checked;
    checked.holds = compare(*leftValue, *rightValue) == 0;
    checked.left = substituted(left, at);
    checked.right = substituted(right, at);
    if (right.hasUnknown || !left.hasUnknown) {
        checked.leftValue = leftValue;
        checked.rightValue = rightValue;
    }
    return checked;
}

// What the task says at a value of x (or a pair): it holds, it does not
// or has no value there, or the exact arithmetic cannot say.
enum class Verdict : std::uint8_t { Holds, Fails, Unknown };

// The same at a root other than a square root: only equations are put to
// it, the domain's denominators by their numerators.
Verdict taskAtRadical(const SolvedTask &solved, const Surd &x)
{
    for (const Excluded &denominator : solved.domain) {
        const std::optional<bool> zero = equalAtRadical(denominator.value, 0, x);
        if (!zero)
            return Verdict::Unknown;
        if (*zero)
            return Verdict::Fails;
    }
    Verdict verdict = Verdict::Holds;
    for (std::size_t line = 0; line < solved.lines.size(); ++line) {
        const std::vector<Written> &sides = solved.lines[line];
        for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
            if (solved.relations[line][i] != FormulaRelation::Equal)
                return Verdict::Unknown;
            const std::optional<bool> holds = equalAtRadical(sides[i].value, sides[i + 1].value, x);
            if (!holds)
                return Verdict::Unknown;
            if (!*holds)
                verdict = Verdict::Fails;
        }
    }
    return verdict;
}

Verdict taskAt(const SolvedTask &solved, const Arguments &at)
{
    if (at.x.isRadical() || at.y.isRadical())
        return at.y.isRadical() ? Verdict::Unknown : taskAtRadical(solved, at.x);
    for (const Excluded &denominator : solved.domain) {
        const std::optional<Surd> value = valueAt(denominator.value, at);
        if (!value)
            return Verdict::Unknown;
        if (value->p.is_zero() && value->q.is_zero())
            return Verdict::Fails;
    }
    Verdict verdict = Verdict::Holds;
    for (std::size_t line = 0; line < solved.lines.size(); ++line) {
        const std::vector<Written> &sides = solved.lines[line];
        const std::vector<FormulaRelation> &relations = solved.relations[line];
        for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
            const std::optional<Surd> left = valueAt(sides[i].value, at);
            const std::optional<Surd> right = valueAt(sides[i + 1].value, at);
            if (!left || !right)
                return Verdict::Unknown;
            if (!holdsFor(compare(*left, *right), relations[i]))
                verdict = Verdict::Fails;
        }
    }
    return verdict;
}

Surd scaled(const Surd &value, const numeric &by)
{
    return value.scaled(by);
}

// A rational number strictly between two exact numbers, below < above.
numeric rationalBetween(const Surd &below, const Surd &above)
{
    if (below.isRational() && above.isRational())
        return (below.p + above.p) / 2;
    // ⌊below·2ᵏ + 1⌋/2ᵏ for a k so large that it stays under above; k
    // doubles, so that a narrow stretch costs few tries.
    for (numeric k = 1;; k *= 2) {
        const numeric scale = numeric(2).power(k);
        const numeric candidate = (floorOf(scaled(below, scale)) + 1) / scale;
        if (compare(Surd::rational(candidate), above) < 0)
            return candidate;
    }
}

bool wholeLineHolds(const SolvedTask &solved, const RealSet &set)
{
    const std::vector<Surd> &points = set.points;
    const auto agrees = [&solved](const Surd &x, bool in) {
        const Verdict verdict = taskAt(solved, { x, Surd::rational(0) });
        return verdict != Verdict::Unknown && (verdict == Verdict::Holds) == in;
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!agrees(points[i], set.pointIn[i]))
            return false;
    }
    for (std::size_t i = 0; i <= points.size(); ++i) {
        numeric sample = 0;
        if (points.empty())
            sample = 0;
        else if (i == 0)
            sample = floorOf(points.front()) - 1;
        else if (i == points.size())
            sample = floorOf(points.back()) + 1;
        else
            sample = rationalBetween(points[i - 1], points[i]);
        if (!agrees(Surd::rational(sample), set.stretchIn[i]))
            return false;
    }
    return true;
}

} // namespace

bool confirmedBySubstitution(const SolvedTask &solved)
{
    switch (solved.kind) {
    case SolvedTask::Kind::None:
        return true;
    case SolvedTask::Kind::Equation:
    case SolvedTask::Kind::Inequality:
        return wholeLineHolds(solved, solved.set);
    case SolvedTask::Kind::EquationSystem:
        // Infinitely many pairs (a line) are not substituted one by one.
        return std::all_of(
            solved.pairs.values.begin(), solved.pairs.values.end(), [&solved](const Pair &pair) {
                return taskAt(solved, { pair.x, pair.y }) == Verdict::Holds;
            });
    case SolvedTask::Kind::Expression:
    case SolvedTask::Kind::Progression:
        // No unknown to put into the task: a value and a progression's term
        // are not substituted (yet).
        return true;
    }
    return false;
}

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

std::vector<CheckedRoot> checkedRoots(const SolvedTask &solved)
{
    std::vector<CheckedRoot> checked;
    if (!solved.roots || solved.lines.size() != 1 || solved.lines.front().size() != 2
        || tooLongToCheck(solved))
        return checked;
    const Written &left = solved.lines.front()[0];
    const Written &right = solved.lines.front()[1];
    std::vector<Surd> tried = *solved.roots;
    tried.insert(tried.end(), solved.struck.begin(), solved.struck.end());
    std::sort(
        tried.begin(), tried.end(), [](const Surd &a, const Surd &b) { return compare(a, b) < 0; });
    for (const Surd &root : tried) {
        CheckedRoot check;
        check.at = { root, Surd::rational(0) };
        check.zeroDenominator = zeroDenominator(solved.domain, root);
        if (!check.zeroDenominator) {
            const std::optional<CheckedEquality> equality = equalityAt(left, right, check.at);
            if (!equality)
                continue;
            check.holds = equality->holds;
            check.equalities = { *equality };
        }
        checked.push_back(check);
    }
    return checked;
}

std::vector<CheckedRoot> checkedPairs(const SolvedTask &solved)
{
    std::vector<CheckedRoot> checked;
    if (!solved.pairs.line.isEmpty() || tooLongToCheck(solved))
        return checked;
    for (const Pair &pair : solved.pairs.values) {
        CheckedRoot check;
        check.at = { pair.x, pair.y };
        check.holds = true;
        for (const std::vector<Written> &line : solved.lines) {
            if (line.size() != 2)
                return {};
            const std::optional<CheckedEquality> equality = equalityAt(line[0], line[1], check.at);
            if (!equality)
                return {};
            check.equalities.push_back(*equality);
            check.holds = check.holds && equality->holds;
        }
        checked.push_back(check);
    }
    return checked;
}

} // namespace exact
