/*
 * Turns an inequality in x into an ExactLine, made of the points and signed intervals of a number
 * line, and records the textbook steps as it goes. solveInequality sends a chain a ∨ E ∨ b to
 * doubleInequality. It sends a side difference of degree at most one with no excluded values to
 * solveLinear and lineOfLinear, and everything else to byIntervals. byIntervals finds the zeros of
 * numerator and denominator and merges them with the excluded values into sorted points. It then
 * walks the signs from the right end leftwards, flipping them at points of odd multiplicity. Each
 * interval carries a sign character and whether the relation holds there, and each point carries
 * whether it belongs to the answer.
 */
#include "maths/solver_p.h"

#include <algorithm>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();
const QChar plusSign(QLatin1Char('+'));
const QChar minusSign(0x2212);

// Gives '+' for a positive sign, the minus sign character for a negative one, and '0' for a sign
// of zero.
QChar signChar(int sign)
{
    return sign > 0 ? plusSign : sign < 0 ? minusSign : QLatin1Char('0');
}

// x ∨ root, every x or none, from the moves of a linear inequality.
ExactLine lineOfLinear(const LinearResult &result, FormulaRelation given)
{
    ExactLine exact;
    std::vector<NumberLineInterval> &intervals = exact.intervals;
    // With no x left, one interval covers the whole line. Its sign is '+' when everyX agrees with
    // wantsPositive(given), and it is marked as holding only when the relation held.
    if (result.everyX || result.none) {
        intervals.push_back(
            { signChar(result.everyX == wantsPositive(given) ? 1 : -1), result.everyX });
        return exact;
    }
    // The sign of left − right: the sign it has for large x turns where the
    // relation turned.
    const int right = result.relation == given ? 1 : -1;
    const bool below = isLessKind(result.relation);
    exact.addPoint(Surd::rational(result.root), !isStrict(result.relation));
    intervals.push_back({ signChar(-right), below });
    intervals.push_back({ signChar(right), !below });
    return exact;
}

// Takes the sign of the last entry of coefficientsOf, the highest power, which is the sign for
// large x; an empty coefficient list gives 0.
int leadingSign(const ex &polynomial)
{
    const std::vector<numeric> c = coefficientsOf(polynomial);
    return c.empty() ? 0 : c.back().csgn();
}

// The sign of a written product for large x: its factors' leading signs.
int productSign(const Written &side)
{
    // A power with an even exponent is positive for large x whatever its base, so (1 − x)² gives
    // 1; an odd exponent keeps its base's sign.
    if (side.kind == Written::Kind::Power) {
        const int base = leadingSign(side.parts[0].value);
        return GiNaC::ex_to<numeric>(side.parts[1].value).is_even() ? 1 : base;
    }
    int sign = 1;
    // Number factors count too: −3(x − 1)(2 − x) gives −1 · 1 · −1 = 1.
    for (const Written &part : side.parts)
        sign *= part.kind == Written::Kind::Power ? productSign(part) : leadingSign(part.value);
    return sign;
}

// A side counts as a written product, whose zeros are found factor by factor, when it is a power
// of something containing x or a product with at least two factors containing x; 2(x − 1) is not
// one.
bool isWrittenProduct(const Written &side)
{
    if (side.kind == Written::Kind::Power)
        return side.parts[0].hasUnknown;
    if (side.kind != Written::Kind::Product)
        return false;
    return std::count_if(side.parts.begin(), side.parts.end(), [](const Written &part) {
        return part.hasUnknown;
    }) >= 2;
}

// The interval method for left ∨ right.
ExactLine byIntervals(const Written &left, const Written &right, FormulaRelation relation,
    const std::vector<Excluded> &domain, Steps &steps)
{
    steps.add(Move::IntervalMethod);
    const auto comparedWithZero = [&steps, relation](Move move, Expression left) -> Step & {
        Step &step = steps.add(move);
        step.relation = relation;
        step.sides = { std::move(left), Expression::ofNumber(0) };
        return step;
    };
    // With no excluded values, the numerator is either the written product itself (when compared
    // with zero) or the side moved to the left, over denominator 1. With excluded values, left −
    // right is brought to one fraction by normal().
    ex numerator;
    ex denominator = 1;
    bool product = false;
    if (domain.empty()) {
        product = right.isZeroNumber() && isWrittenProduct(left);
        if (product) {
            numerator = left.value;
        } else {
            numerator = movedToTheLeft(sideOf(left), sideOf(right), relation, steps);
        }
    } else {
        // A lone fraction compared with zero is already over one denominator, so the
        // CommonDenominator step is shown only in the other cases.
        const bool single = right.isZeroNumber() && left.kind == Written::Kind::Quotient;
        requireExpandable(left.value);
        requireExpandable(right.value);
        if (!right.isZeroNumber()) {
            QString rightText = writtenText(right);
            // Sums and negatives are bracketed, so that the shown left − (x + 1) keeps its
            // meaning.
            if (right.kind == Written::Kind::Sum || right.kind == Written::Kind::Negative)
                rightText = QLatin1Char('(') + rightText + QLatin1Char(')');
            comparedWithZero(Move::MoveAllToTheLeft,
                Expression::written(writtenText(left) + QStringLiteral(" − ") + rightText));
        }
        const ex pair = (left.value - right.value).normal().numer_denom();
        numerator = pair.op(0).expand();
        denominator = pair.op(1).expand();
        if (!single)
            comparedWithZero(Move::CommonDenominator, Expression::polynomial(numerator)).parts
                = { Expression::factor(denominator) };
    }

    // A written product gives its zeros factor by factor, whatever its
    // degree.
    std::vector<Zero> numeratorZeros;
    if (product) {
        std::vector<const Written *> factors;
        if (left.kind == Written::Kind::Power)
            factors.push_back(&left);
        else
            for (const Written &part : left.parts)
                factors.push_back(&part);
        for (const Written *factor : factors) {
            const Written *base = factor;
            int power = 1;
            // A factor's zeros have their multiplicity multiplied by its exponent: in (x − 1)³(x +
            // 2) the zero 1 gets multiplicity 3. Factors without x, such as a number, contribute
            // no zeros.
            if (factor->kind == Written::Kind::Power && factor->parts[0].hasUnknown) {
                base = &factor->parts[0];
                power = GiNaC::ex_to<numeric>(factor->parts[1].value).to_int();
            }
            if (!base->hasUnknown)
                continue;
            for (Zero zero : zerosOf(base->value)) {
                zero.multiplicity *= power;
                numeratorZeros.push_back(zero);
            }
        }
        // Zeros gathered factor by factor come in factor order, so they are sorted by value.
        std::sort(numeratorZeros.begin(), numeratorZeros.end(),
            [](const Zero &a, const Zero &b) { return compare(a.root, b.root) < 0; });
    } else {
        numeratorZeros = zerosOf(numerator);
    }
    const std::vector<Zero> denominatorZeros = zerosOf(denominator);
    const Roots excluded = excludedValues(domain);
    const auto isExcluded = [&excluded](const Surd &root) {
        return std::any_of(excluded.values.begin(), excluded.values.end(),
            [&root](const Surd &value) { return compare(value, root) == 0; });
    };

    // tops are the zeros the answer may contain; a numerator zero that is also an excluded value
    // is dropped from them.
    std::vector<Surd> tops;
    for (const Zero &zero : numeratorZeros) {
        if (!isExcluded(zero.root))
            tops.push_back(zero.root);
    }
    if (domain.empty()) {
        // For a non-product numerator of degree two or more, the solver's own polynomial steps are
        // shown as a substep. A Refusal there leaves out only that step, because the zeros already
        // came from zerosOf.
        if (!product && numerator.degree(x) >= 2) {
            // The zeros as the equation's own methods find them; where
            // those do not reach, the zeros are said without them.
            Steps found;
            try {
                solvePolynomial(numerator, found, QStringLiteral("x"));
                Step &step = steps.add(Move::FindZeros);
                step.parts = { Expression::polynomial(numerator) };
                step.substeps = found.list();
            } catch (const Refusal &) {
            }
            int counted = 0;
            for (const Zero &z : numeratorZeros)
                counted += z.multiplicity;
            // When the zeros, counted with multiplicity, make up the whole degree, the left side
            // is shown as its leading coefficient times the factors (x − root)^multiplicity. When
            // they fall short, no such step is shown.
            if (counted == numerator.degree(x) && counted > 0) {
                Step &step = steps.add(Move::FactorLeft);
                step.relation = relation;
                step.numbers = { coefficientsOf(numerator).back() };
                for (const Zero &z : numeratorZeros) {
                    step.roots.push_back(z.root);
                    step.multiplicities.push_back(z.multiplicity);
                }
            }
        }
        steps.add(Move::ZerosOfLeft).roots = tops;
    } else {
        Step &step = steps.add(Move::ZerosOfFraction);
        step.roots = tops;
        step.values = excluded.values;
    }

    // The points in order, each with the multiplicity by which the sign
    // may change there.
    struct Point {
        Surd root;
        int multiplicity = 0;
        bool filled = false;
    };
    std::vector<Point> points;
    // pointOf merges equal roots, so a value that is a zero of both numerator and denominator, or
    // is also excluded, becomes one point with summed multiplicity. The returned reference is used
    // at once, before the next push_back.
    const auto pointOf = [&points](const Surd &root) -> Point & {
        const auto at = std::find_if(points.begin(), points.end(),
            [&root](const Point &p) { return compare(p.root, root) == 0; });
        if (at != points.end())
            return *at;
        points.push_back({ root });
        return points.back();
    };
    for (const Zero &zero : numeratorZeros) {
        Point &point = pointOf(zero.root);
        point.multiplicity += zero.multiplicity;
        // A numerator zero is filled for ≤ and ≥ unless it is excluded. Denominator zeros keep
        // filled false, and excluded values are forced open last.
        point.filled = !isStrict(relation) && !isExcluded(zero.root);
    }
    for (const Zero &zero : denominatorZeros)
        pointOf(zero.root).multiplicity += zero.multiplicity;
    // An excluded value that is a zero of neither part gets multiplicity 0, so it shows as an open
    // point but never flips the sign.
    for (const Surd &value : excluded.values) {
        Point &point = pointOf(value);
        point.filled = false;
    }
    std::sort(points.begin(), points.end(),
        [](const Point &a, const Point &b) { return compare(a.root, b.root) < 0; });

    ExactLine exact;
    for (const Point &point : points)
        exact.addPoint(point.root, point.filled);
    std::vector<int> signs(points.size() + 1);
    // The rightmost interval takes the sign for large x. For a written product that is its own
    // sign, a zero numerator gives 0, and otherwise it is the product of the leading signs of
    // numerator and denominator.
    int sign = product        ? productSign(left)
        : numerator.is_zero() ? 0
                              : leadingSign(numerator) * leadingSign(denominator);
    // Walking right to left, the sign flips on crossing a point of odd multiplicity. For (x −
    // 1)²(x + 2) the points are −2 (multiplicity 1) and 1 (multiplicity 2), so from the right the
    // signs are +, + (no flip at 1), then − left of −2.
    for (std::size_t i = points.size() + 1; i-- > 0;) {
        signs[i] = sign;
        if (i > 0 && points[i - 1].multiplicity % 2 != 0)
            sign = -sign;
    }
    for (std::size_t i = 0; i < signs.size(); ++i)
        exact.intervals.push_back({ signChar(signs[i]), holdsFor(signs[i], relation) });
    for (const Point &point : points) {
        // Only points of positive even multiplicity get an EvenPower step, which explains why the
        // sign stays the same across them; excluded points with multiplicity 0 get none.
        if (point.multiplicity > 0 && point.multiplicity % 2 == 0) {
            Step &step = steps.add(Move::EvenPower);
            step.roots = { point.root };
            step.multiplicities = { point.multiplicity };
        }
    }
    steps.add(Move::Signs).line = exact;
    return exact;
}

// a ∨ E ∨ b with E linear.
ExactLine doubleInequality(const std::vector<Written> &sides,
    const std::vector<FormulaRelation> &relations, const std::vector<Excluded> &domain,
    Steps &steps)
{
    const FormulaRelation first = relations[0];
    const FormulaRelation second = relations[1];
    // Refused cases: an equals sign in the chain, relations pointing different ways such as 1 < x
    // > 0, an x in an outer part, and, below, a middle that is not linear or any excluded values
    // at all.
    if (first == FormulaRelation::Equal || second == FormulaRelation::Equal)
        throw refusalFor(Unsolved::EqualsBesideInequality);
    if (isLessKind(first) != isLessKind(second))
        throw refusalFor(Unsolved::DoubleInequalityTurns);
    if (sides[0].hasUnknown || sides[2].hasUnknown)
        throw refusalFor(Unsolved::UnknownOutsideMiddle);
    const Written &middle = sides[1];
    requireExpandable(middle.value);
    const ex expanded = middle.value.expand();
    if (!domain.empty() || !GiNaC::is_polynomial(expanded, x) || expanded.degree(x) > 1)
        throw refusalFor(Unsolved::MiddleNotLinear);
    // The outer parts hold no x, so they expand to numbers.
    numeric low = GiNaC::ex_to<numeric>(sides[0].value.expand());
    numeric high = GiNaC::ex_to<numeric>(sides[2].value.expand());
    const std::vector<numeric> c = coefficientsOf(expanded);
    // coefficientsOf lists the constant first, so E = kx + m; an empty list makes both 0.
    const numeric k = c.size() > 1 ? c[1] : numeric(0);
    const numeric m = c.empty() ? numeric(0) : c[0];
    FormulaRelation lowRelation = first;
    FormulaRelation highRelation = second;
    // chain shows the current low, middle and high with the current relations, so each step
    // reflects the changes made before it.
    const auto chain = [&](Move move, Expression middleShown) -> Step & {
        Step &step = steps.add(move);
        step.sides
            = { Expression::ofNumber(low), std::move(middleShown), Expression::ofNumber(high) };
        step.relations = { lowRelation, highRelation };
        return step;
    };
    const Expression justX = Expression::ofTerms({ { 1, 1 } });
    const Side side = sideOf(middle);
    if (!std::all_of(side.begin(), side.end(), isOpened))
        chain(Move::OpenBrackets, Expression::polynomial(expanded));
    // With k = 0 only numbers are compared: 1 < 3 ≤ 5 holds for every x. The given relations are
    // used, since nothing has turned yet.
    if (k.is_zero()) {
        // No x left: the chain of numbers holds for every x or for none.
        const auto holds = [](const numeric &a, FormulaRelation relation, const numeric &b) {
            switch (relation) {
            case FormulaRelation::Less:
                return a < b;
            case FormulaRelation::LessOrEqual:
                return a <= b;
            case FormulaRelation::Greater:
                return a > b;
            default:
                return a >= b;
            }
        };
        const bool true_ = holds(low, first, m) && holds(m, second, high);
        chain(Move::Verdict, Expression::ofNumber(m)).holds = true_;
        ExactLine exact;
        exact.intervals = { { QLatin1Char(' '), true_ } };
        return exact;
    }
    // Subtracting m from every part leaves kx in the middle. Dividing by k afterwards turns both
    // relations when k is negative.
    if (!m.is_zero()) {
        low -= m;
        high -= m;
        chain(Move::ChangeAllParts, Expression::ofTerms({ { k, 1 } })).numbers = { m };
    }
    if (k != 1) {
        low /= k;
        high /= k;
        if (k.is_negative()) {
            lowRelation = turned(lowRelation);
            highRelation = turned(highRelation);
        }
        Step &step = chain(Move::DivideAllParts, justX);
        step.numbers = { k };
        step.turns = k.is_negative();
    }
    // The chain is rewritten to read low < x < high. For 6 > −2x + 4 > 0, subtracting 4 gives 2 >
    // −2x > −4, and dividing by −2 gives −1 < x < 2, which needs no swap; 5 > x > 1 is swapped to
    // 1 < x < 5.
    if (!isLessKind(lowRelation)) {
        std::swap(low, high);
        std::swap(lowRelation, highRelation);
        lowRelation = turned(lowRelation);
        highRelation = turned(highRelation);
        chain(Move::InIncreasingOrder, justX);
    }
    const bool lowIn = !isStrict(lowRelation);
    const bool highIn = !isStrict(highRelation);
    ExactLine exact;
    std::vector<NumberLineInterval> &intervals = exact.intervals;
    const QChar none(QLatin1Char(' '));
    // There are three outcomes: an interval between low and high; a single filled point when the
    // ends coincide and both are included, as in 1 ≤ x ≤ 1; or no x, as in 3 < x < 2 or 1 < x ≤ 1.
    // These intervals carry a blank sign.
    if (low < high) {
        exact.addPoint(Surd::rational(low), lowIn);
        exact.addPoint(Surd::rational(high), highIn);
        intervals = { { none, false }, { none, true }, { none, false } };
    } else if (low == high && lowIn && highIn) {
        exact.addPoint(Surd::rational(low), true);
        intervals = { { none, false }, { none, false } };
    } else {
        steps.add(Move::NoSuchX);
        intervals = { { none, false } };
    }
    return exact;
}

} // namespace

ExactLine solveInequality(const std::vector<Written> &sides,
    const std::vector<FormulaRelation> &relations, const std::vector<Excluded> &domain,
    Steps &steps)
{
    // Three sides mean a double inequality. Otherwise a difference of degree at most one with no
    // excluded values goes the linear way, where a constant difference ends in a verdict for every
    // x or none; all others go to the interval method.
    if (sides.size() == 3)
        return doubleInequality(sides, relations, domain, steps);
    const Written &left = sides[0];
    const Written &right = sides[1];
    const FormulaRelation relation = relations[0];
    requireExpandable(left.value);
    requireExpandable(right.value);
    if (domain.empty() && (left.value - right.value).expand().degree(x) <= 1)
        return lineOfLinear(solveLinear(sideOf(left), sideOf(right), relation, steps), relation);
    return byIntervals(left, right, relation, domain, steps);
}

} // namespace exact
