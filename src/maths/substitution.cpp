#include "maths/expressionreader_p.h"
#include "maths/progression_p.h"
#include "maths/task_p.h"

#include "maths/higherroots_p.h"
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

// Above this degree the count of roots below is not worth its time.
constexpr int largestCountedDegree = 60;

bool isRationalPolynomial(const ex &value)
{
    const GiNaC::symbol &x = unknown();
    if (!value.is_polynomial(x) || value.degree(x) > largestCountedDegree)
        return false;
    for (int k = value.ldegree(x); k <= value.degree(x); ++k) {
        const ex coefficient = value.coeff(x, k);
        if (!GiNaC::is_a<numeric>(coefficient) || !GiNaC::ex_to<numeric>(coefficient).is_rational())
            return false;
    }
    return true;
}

// The sign of a nonzero polynomial far to the right or far to the left.
int signAtInfinity(const ex &polynomial, bool right)
{
    const GiNaC::symbol &x = unknown();
    const int sign = GiNaC::csgn(GiNaC::ex_to<numeric>(polynomial.lcoeff(x)));
    return right || polynomial.degree(x) % 2 == 0 ? sign : -sign;
}

// How many different real roots a polynomial without repeated factors has,
// by the changes of sign along its Sturm chain.
int realRootsOf(const ex &squareFree)
{
    const GiNaC::symbol &x = unknown();
    std::vector<ex> chain { squareFree, squareFree.diff(x).expand() };
    while (!chain.back().is_zero() && chain.back().degree(x) > 0)
        chain.push_back((-GiNaC::rem(chain[chain.size() - 2], chain.back(), x)).expand());
    if (chain.back().is_zero())
        chain.pop_back();
    const auto changes = [&chain](bool right) {
        int count = 0;
        int last = 0;
        for (const ex &member : chain) {
            const int sign = signAtInfinity(member, right);
            if (sign != 0 && last != 0 && sign != last)
                ++count;
            if (sign != 0)
                last = sign;
        }
        return count;
    };
    return changes(false) - changes(true);
}

// Whether a value is a fraction of polynomials in x with rational
// coefficients: no root of x, modulus or other letter in it.
bool isRationalFunction(const ex &value)
{
    if (GiNaC::is_a<numeric>(value))
        return GiNaC::ex_to<numeric>(value).is_rational();
    if (GiNaC::is_a<GiNaC::symbol>(value))
        return value.is_equal(unknown());
    if (GiNaC::is_a<GiNaC::add>(value) || GiNaC::is_a<GiNaC::mul>(value)) {
        for (std::size_t i = 0; i < value.nops(); ++i) {
            if (!isRationalFunction(value.op(i)))
                return false;
        }
        return true;
    }
    if (GiNaC::is_a<GiNaC::power>(value))
        return isRationalFunction(value.op(0)) && GiNaC::is_a<numeric>(value.op(1))
            && GiNaC::ex_to<numeric>(value.op(1)).is_integer();
    return false;
}

// An equation that comes to a polynomial with rational coefficients has as
// many roots in its answer as the polynomial has real roots where every
// denominator of the task is defined: no root is lost. Any other equation
// is taken as its substitution found it.
bool noRootLost(const SolvedTask &solved)
{
    if (solved.lines.size() != 1 || solved.lines.front().size() != 2)
        return true;
    const GiNaC::symbol &x = unknown();
    const std::vector<Written> &sides = solved.lines.front();
    if (!isRationalFunction(sides[0].value) || !isRationalFunction(sides[1].value))
        return true;
    const ex difference = GiNaC::normal(sides[0].value - sides[1].value);
    const ex numerator = GiNaC::numer(difference).expand();
    // Where a denominator is zero, or has no value itself (1 + 1/x at 0).
    ex denominators = GiNaC::denom(difference).expand();
    for (const Excluded &denominator : solved.domain) {
        if (!isRationalFunction(denominator.value))
            return true;
        const ex fraction = GiNaC::normal(denominator.value);
        denominators = (denominators * GiNaC::numer(fraction) * GiNaC::denom(fraction)).expand();
    }
    if (numerator.is_zero() || !isRationalPolynomial(numerator)
        || !isRationalPolynomial(denominators))
        return true;
    ex squareFree = GiNaC::quo(numerator, GiNaC::gcd(numerator, numerator.diff(x)), x).expand();
    squareFree = GiNaC::quo(squareFree, GiNaC::gcd(squareFree, denominators), x).expand();
    const int roots = int(std::count(solved.set.pointIn.begin(), solved.set.pointIn.end(), true));
    return realRootsOf(squareFree) == roots;
}

// A value worked out with no step written and no rule of the textbook
// applied: the numbers as typed, the letters' given values put in, each
// action done as it stands. None where an action has no value, or one
// that these plain rules cannot find.
class PlainValue
{
public:
    explicit PlainValue(const std::vector<GivenValue> &given)
        : m_given(given)
    {
    }

    std::optional<RootSum> of(const Written &written, int depth = 0) const
    {
        using Kind = Written::Kind;
        if (depth > largestDepth)
            return std::nullopt;
        switch (written.kind) {
        case Kind::Number:
            return RootSum::rational(exactNumber(typedFromFormula(written.text)));
        case Kind::Unknown:
        case Kind::Letter:
            for (const GivenValue &given : m_given) {
                if (given.letter == written.text)
                    return of(given.value, depth + 1);
            }
            return std::nullopt;
        case Kind::Negative:
            return negated(of(written.parts.front(), depth + 1));
        case Kind::Sum: {
            RootSum sum;
            for (std::size_t i = 0; i < written.parts.size(); ++i) {
                const std::optional<RootSum> term = of(written.parts[i], depth + 1);
                if (!term)
                    return std::nullopt;
                sum = written.subtracted[i] ? sum - *term : sum + *term;
            }
            return sum;
        }
        case Kind::Product: {
            RootSum product = RootSum::rational(1);
            for (const Written &part : written.parts) {
                const std::optional<RootSum> factor = of(part, depth + 1);
                if (!factor || tooLong(product = product * *factor))
                    return std::nullopt;
            }
            return product;
        }
        case Kind::Quotient: {
            const std::optional<RootSum> top = of(written.parts[0], depth + 1);
            const std::optional<RootSum> bottom = of(written.parts[1], depth + 1);
            if (!top || !bottom)
                return std::nullopt;
            const std::optional<RootSum> reciprocal = bottom->reciprocal();
            if (!reciprocal)
                return std::nullopt;
            return *top * *reciprocal;
        }
        case Kind::Power:
            return power(written, depth);
        case Kind::Function:
            if (written.text == u"√" || written.text == u"sqrt")
                return root(written.parts.front(), depth);
            return std::nullopt;
        case Kind::Constant:
        case Kind::Remainder:
            break;
        }
        return std::nullopt;
    }

private:
    // A task as deep as the reader takes, with values as deep put in.
    static constexpr int largestDepth = 2 * notation::deepestTask + 2;
    static constexpr long long longestValue = 40000;

    static bool tooLong(const RootSum &value) { return value.digits() > longestValue; }

    static std::optional<RootSum> negated(const std::optional<RootSum> &value)
    {
        return value ? std::optional<RootSum>(-*value) : std::nullopt;
    }

    std::optional<RootSum> power(const Written &written, int depth) const
    {
        const std::optional<RootSum> base = of(written.parts[0], depth + 1);
        const std::optional<RootSum> exponent = of(written.parts[1], depth + 1);
        if (!base || !exponent || !exponent->isRational())
            return std::nullopt;
        const numeric n = exponent->rationalValue();
        if (!n.is_integer() || GiNaC::abs(n) > 100000)
            return std::nullopt;
        RootSum result = RootSum::rational(1);
        RootSum square = *base;
        for (numeric left = GiNaC::abs(n); left > 0; left = GiNaC::iquo(left, numeric(2))) {
            if (GiNaC::irem(left, numeric(2)) == 1 && tooLong(result = result * square))
                return std::nullopt;
            if (left > 1 && tooLong(square = square * square))
                return std::nullopt;
        }
        if (!n.is_negative())
            return result;
        return result.reciprocal();
    }

    // √ of a rational number; √(a²) = |a| for any a.
    std::optional<RootSum> root(const Written &under, int depth) const
    {
        if (under.kind == Written::Kind::Power && under.parts[1].kind == Written::Kind::Number
            && under.parts[1].text == u"2") {
            const std::optional<RootSum> base = of(under.parts[0], depth + 1);
            const std::optional<int> sign = base ? base->sign() : std::nullopt;
            if (!sign)
                return std::nullopt;
            return *sign < 0 ? -*base : *base;
        }
        const std::optional<RootSum> value = of(under, depth + 1);
        if (!value || !value->isRational() || value->rationalValue().is_negative())
            return std::nullopt;
        return RootSum::rootOf(value->rationalValue());
    }

    const std::vector<GivenValue> &m_given;
};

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
        return wholeLineHolds(solved, solved.set) && noRootLost(solved);
    case SolvedTask::Kind::Inequality:
        return wholeLineHolds(solved, solved.set);
    case SolvedTask::Kind::EquationSystem:
        // Infinitely many pairs (a line) are not substituted one by one.
        return std::all_of(
            solved.pairs.values.begin(), solved.pairs.values.end(), [&solved](const Pair &pair) {
                return taskAt(solved, { pair.x, pair.y }) == Verdict::Holds;
            });
    case SolvedTask::Kind::Progression:
        return progressionConfirmed(solved);
    case SolvedTask::Kind::Expression: {
        // The value found with the textbook's steps is the one the
        // expression takes as typed.
        if (!solved.value || solved.lines.size() != 1 || solved.lines.front().empty())
            return false;
        const std::optional<RootSum> plain
            = PlainValue(solved.given).of(solved.lines.front().front());
        return plain && *plain == *solved.value;
    }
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
        // A modulus of x itself needs no brackets inside: |−3|.
        if (part.isModulus() && part.parts[0].kind == Written::Kind::Unknown) {
            part.parts[0].text = surdText(at.x);
            part.parts[0].kind = Written::Kind::Letter;
            return;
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
