#include "maths/task_p.h"

#include "maths/rootofx_p.h"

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

// An equation at a point; none where a side has no value there. The values
// are written behind when the right side holds an unknown.
std::optional<CheckedEquality> equalityAt(
    const Written &left, const Written &right, const Arguments &at)
{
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

Verdict taskAt(const SolvedTask &solved, const Arguments &at)
{
    for (const Excluded &denominator : solved.domain) {
        const std::optional<Surd> value = valueAt(denominator.value, at);
        if (!value)
            return Verdict::Unknown;
        if (value->p.is_zero() && value->q.is_zero())
            return Verdict::Fails;
    }
    // Where a root has no value, the task has none.
    for (const Excluded &radicand : solved.radicands) {
        const std::optional<int> sign = signWithRootsAt(radicand.value, at.x);
        if (!sign)
            return Verdict::Unknown;
        if (*sign < 0)
            return Verdict::Fails;
    }
    Verdict verdict = Verdict::Holds;
    for (std::size_t line = 0; line < solved.lines.size(); ++line) {
        const std::vector<Written> &sides = solved.lines[line];
        const std::vector<FormulaRelation> &relations = solved.relations[line];
        for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
            if (!solved.radicands.empty()) {
                // Roots of different numbers: a sum of them, exactly.
                const ex difference = sides[i].value - sides[i + 1].value;
                if (relations[i] == FormulaRelation::Equal) {
                    const std::optional<bool> holds = vanishesWithRootsAt(difference, at.x);
                    if (!holds)
                        return Verdict::Unknown;
                    if (!*holds)
                        verdict = Verdict::Fails;
                    continue;
                }
                const std::optional<int> sign = signWithRootsAt(difference, at.x);
                if (!sign)
                    return Verdict::Unknown;
                if (!holdsFor(*sign, relations[i]))
                    verdict = Verdict::Fails;
                continue;
            }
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
    return { value.p * by, value.q * by, value.m };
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

const Excluded *negativeRadicand(const std::vector<Excluded> &radicands, const Surd &x)
{
    for (const Excluded &radicand : radicands) {
        const std::optional<int> sign = signWithRootsAt(radicand.value, x);
        if (sign && *sign < 0)
            return &radicand;
    }
    return nullptr;
}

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
        check.negativeRadicand = negativeRadicand(solved.radicands, root);
        if (!check.zeroDenominator && !check.negativeRadicand) {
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
