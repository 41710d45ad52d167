/*
 * Checks roots by putting them back into the task, with exact arithmetic on numbers of the form p
 * + q√m. valueAt walks a GiNaC expression and folds it through sum, product, quotient and power.
 * These give no value (nullopt) when two irrational numbers carry different roots m. substituted
 * rewrites a copy of a written side with the values in place of x and y, and equalityChecked joins
 * both sides' texts with their values. checkLines and pairCheckLines build the check lines of an
 * equation and of a system, skipping tasks past a size limit, and ShownSolution places those lines
 * before the answer.
 */
#include "tasks/task_p.h"

#include <algorithm>
#include <functional>

namespace exact {

namespace {

// The m of a sum or product of two numbers, none where they differ.
std::optional<numeric> commonRoot(const Surd &a, const Surd &b)
{
    // A rational number takes the other's m, so 2 and 1 + √3 combine under m = 3; two irrational
    // numbers combine only when their m is the same.
    if (a.isRational())
        return b.m;
    if (b.isRational() || a.m == b.m)
        return a.m;
    return std::nullopt;
}

// Drops a zero √m part, so that 3 + 0√2 becomes the rational 3 and can later combine with a number
// of any root.
Surd made(const numeric &p, const numeric &q, const numeric &m)
{
    return q.is_zero() ? Surd::rational(p) : Surd { p, q, m };
}

// Raises by repeated squaring, with no value if any product has none. For 5 = 101 in binary:
// result takes base, base becomes base² and then base⁴, and result becomes base · base⁴ = base⁵.
// The base is squared only while bits remain, so no product is spent past the last bit.
std::optional<Surd> power(Surd base, long long exponent)
{
    bool inverted = exponent < 0;
    // Negating in unsigned arithmetic gives the magnitude even of the lowest long long without
    // overflow.
    unsigned long long n = inverted ? 0ULL - static_cast<unsigned long long>(exponent)
                                    : static_cast<unsigned long long>(exponent);
    std::optional<Surd> result = Surd::rational(1);
    while (n > 0 && result) {
        if (n & 1U)
            result = product(*result, base);
        n >>= 1U;
        if (n > 0) {
            const std::optional<Surd> squared = product(base, base);
            if (!squared)
                return std::nullopt;
            base = *squared;
        }
    }
    // A negative exponent is worked as the positive one and then inverted; the inversion gives no
    // value when the power is zero.
    if (result && inverted)
        return quotient(Surd::rational(1), *result);
    return result;
}

// Textbook tasks stay far below this power; a larger one is not worked out.
constexpr long long largestPower = 1000;

// A check by substitution is written for a task of a textbook's size; a
// longer one would fill the list with a line no one reads.
constexpr std::size_t largestCheckedTask = 200;

// Counts the nodes of a written tree, itself included; the loop stops once the count passes the
// limit, so a huge tree is not walked whole.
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

// Sums the node counts of every side of every line, so a system is measured as a whole.
bool tooLongToCheck(const SolvedTask &solved)
{
    std::size_t count = 0;
    for (const std::vector<Written> &line : solved.lines) {
        for (const Written &side : line)
            count += partsIn(side);
    }
    return count > largestCheckedTask;
}

// Writes a value to stand in place of a letter. Only a non-negative rational whose text has no
// fraction bar stays bare; a negative, fractional or irrational value is put in brackets.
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
    // If either side cannot be evaluated exactly, the whole equality is left out and an empty
    // string comes back.
    const std::optional<Surd> leftValue = valueAt(left.value, at);
    const std::optional<Surd> rightValue = valueAt(right.value, at);
    if (!leftValue || !rightValue)
        return QString();
    const bool equal = compare(*leftValue, *rightValue) == 0;
    if (holds)
        *holds = equal;
    QString text = substituted(left, at) + QStringLiteral(" = ") + substituted(right, at);
    // The two values are appended when the right side also holds an unknown, or when the left side
    // has none; with the unknown on the left only, the substituted text stands alone.
    if (right.hasUnknown || !left.hasUnknown)
        text += QStringLiteral("; ") + surdText(*leftValue)
            + (equal ? QStringLiteral(" = ") : QStringLiteral(" ≠ ")) + surdText(*rightValue);
    return text;
}

} // namespace

std::optional<Surd> sum(const Surd &a, const Surd &b)
{
    const std::optional<numeric> m = commonRoot(a, b);
    if (!m)
        return std::nullopt;
    return made(a.p + b.p, a.q + b.q, *m);
}

std::optional<Surd> product(const Surd &a, const Surd &b)
{
    const std::optional<numeric> m = commonRoot(a, b);
    if (!m)
        return std::nullopt;
    // (p₁ + q₁√m)(p₂ + q₂√m) = p₁p₂ + q₁q₂m + (p₁q₂ + q₁p₂)√m; for (1 + √2)² this gives 3 + 2√2.
    return made(a.p * b.p + a.q * b.q * *m, a.p * b.q + a.q * b.p, *m);
}

std::optional<Surd> quotient(const Surd &a, const Surd &b)
{
    // (a)/(p + q√m) = a(p − q√m)/(p² − q²m); m has no square root, so the
    // denominator is zero only for p = q = 0.
    const numeric norm = b.p * b.p - b.q * b.q * b.m;
    if (norm.is_zero())
        return std::nullopt;
    // Example 1/(1 + √2): the norm is 1 − 2 = −1, top is 1 − √2, and the quotient is −1 + √2.
    const std::optional<Surd> top = product(a, made(b.p, -b.q, b.m));
    if (!top)
        return std::nullopt;
    return made(top->p / norm, top->q / norm, top->m);
}

// Evaluates an expression with x and y replaced by the given values. Only rationals, the two
// unknowns, sums, products and integer powers up to largestPower are handled; anything else gives
// no value. A sum or product of unlike roots gives none either.
std::optional<Surd> valueAt(const ex &value, const Arguments &at)
{
    if (GiNaC::is_a<numeric>(value)) {
        const numeric number = GiNaC::ex_to<numeric>(value);
        if (!number.is_rational())
            return std::nullopt;
        return Surd::rational(number);
    }
    // A letter other than the two unknowns has no value here.
    if (GiNaC::is_a<GiNaC::symbol>(value)) {
        if (value.is_equal(unknown()))
            return at.x;
        if (value.is_equal(secondUnknown()))
            return at.y;
        return std::nullopt;
    }
    if (GiNaC::is_a<GiNaC::add>(value) || GiNaC::is_a<GiNaC::mul>(value)) {
        const bool adding = GiNaC::is_a<GiNaC::add>(value);
        // A sum starts from 0 and a product from 1; the loop stops as soon as one step gives no
        // value.
        std::optional<Surd> result = Surd::rational(adding ? 0 : 1);
        for (std::size_t i = 0; i < value.nops() && result; ++i) {
            const std::optional<Surd> part = valueAt(value.op(i), at);
            if (!part)
                return std::nullopt;
            result = adding ? sum(*result, *part) : product(*result, *part);
        }
        return result;
    }
    if (GiNaC::is_a<GiNaC::power>(value)) {
        const ex exponent = value.op(1);
        if (!GiNaC::is_a<numeric>(exponent) || !GiNaC::ex_to<numeric>(exponent).is_integer())
            return std::nullopt;
        const numeric n = GiNaC::ex_to<numeric>(exponent);
        // Checked before to_long, and it keeps the number of squarings small.
        if (GiNaC::abs(n) > largestPower)
            return std::nullopt;
        const std::optional<Surd> base = valueAt(value.op(0), at);
        if (!base)
            return std::nullopt;
        return power(*base, n.to_long());
    }
    return std::nullopt;
}

// Returns the first excluded denominator that is exactly zero at x, with y taken as 0. A
// denominator that cannot be evaluated is passed over, not counted as zero.
const Excluded *zeroDenominator(const std::vector<Excluded> &domain, const Surd &x)
{
    for (const Excluded &denominator : domain) {
        const std::optional<Surd> value = valueAt(denominator.value, { x, Surd::rational(0) });
        if (value && value->p.is_zero() && value->q.is_zero())
            return &denominator;
    }
    return nullptr;
}

QString substituted(const Written &side, const Arguments &at)
{
    Written copy = side;
    // The lambda calls itself through the std::function it captures by reference, so nested parts
    // are rewritten too.
    std::function<void(Written &)> put = [&at, &put](Written &part) {
        // A sum opens with a negative number without brackets: (−3 − 3).
        if (part.kind == Written::Kind::Sum && !part.parts.empty() && !part.subtracted[0]
            && part.parts[0].kind == Written::Kind::Unknown && at.x.isRational()) {
            part.parts[0].kind = Written::Kind::Letter;
            part.parts[0].text = surdText(at.x);
            if (part.parts[0].text.contains(QLatin1Char('/')))
                part.parts[0].text = QLatin1Char('(') + part.parts[0].text + QLatin1Char(')');
        }
        // Every remaining x, and any letter y, takes its value, bracketed where needed. A part
        // already turned into a Letter above keeps its bare text.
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

// Only a single equation with two sides and known roots is checked. Roots and struck values are
// tried together in ascending order. A value at which a denominator vanishes gets a line saying it
// is no root; a value at which the sides cannot be evaluated gets no line.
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

// Checks each pair in every line of the system. One line without two sides, or one that cannot be
// evaluated at a pair, empties the whole list, not just that pair's check. The verdict is верно
// only if all lines hold.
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

// Takes the last step as the answer and puts the check lines before it; with no steps, nothing is
// shown, the check included.
QStringList ShownSolution(const TaskSolution &solution)
{
    QStringList lines = solution.steps;
    if (lines.isEmpty())
        return lines;
    const QString answer = lines.takeLast();
    lines << solution.check << answer;
    return lines;
}
