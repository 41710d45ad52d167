/*
 * Solves linear and quadratic equations and inequalities whose numbers hold square roots of
 * numbers, and refuses a root of a number that has another root under it. Each root of a number is
 * taken as p + q√m, and the roots that change when taken are stated as steps. If every root comes
 * out rational, the task is solved again with those numbers in place of the roots. Otherwise the
 * coefficients must all be of the form p + q√m with one m. The task then goes to double
 * inequalities, to fraction equations with a domain, to products equal to zero, or to the general
 * route by the discriminant or a division. Every route writes its steps, its roots and its set of
 * answers into the same SolvedTask.
 */
#include "maths/rootcoefficients_p.h"

#include "maths/rootofx_p.h"
#include "maths/solver_p.h"
#include "maths/task_p.h"

#include <algorithm>
#include <sstream>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();
// The signs of the number-line intervals, chosen by signChar.
const QChar plusSign(QLatin1Char('+'));
const QChar minusSign(0x2212);

// A product of brackets with roots in them is opened only up to this
// degree: a task of a root of a number as a coefficient is linear or
// quadratic, and a longer one only costs time to expand.
constexpr long long highestOpenedDegree = 40;

// Roots typed either way are both recognised; solveWithRootsOfNumbers later gives them all the √
// text.
bool isRootSign(const Written &written)
{
    return written.kind == Written::Kind::Function
        && (written.text == u"√" || written.text == u"sqrt");
}

// True when x appears anywhere below this part.
bool holdsUnknown(const Written &written)
{
    return written.kind == Written::Kind::Unknown
        || std::any_of(written.parts.begin(), written.parts.end(), holdsUnknown);
}

// The roots of numbers in a part, the outer ones, in the order written.
void rootsOfNumbers(Written &written, std::vector<Written *> &roots)
{
    // Only the outermost root of a number is collected, and the parts are walked in order, so the
    // same tree always gives the same order. The pointers point into the sides and are valid only
    // while those sides stay unchanged.
    if (isRootSign(written) && !holdsUnknown(written.parts.front())) {
        roots.push_back(&written);
        return;
    }
    for (Written &part : written.parts)
        rootsOfNumbers(part, roots);
}

bool holdsRoot(const Written &written)
{
    if (isRootSign(written) && !holdsUnknown(written.parts.front()))
        return true;
    return std::any_of(written.parts.begin(), written.parts.end(), holdsRoot);
}

// Whether a root of a number has another root under it: √(2 + √3).
bool holdsRootUnderRoot(const Written &written)
{
    // Below an outer root of a number, any further root of a number counts as nesting.
    if (isRootSign(written) && !holdsUnknown(written.parts.front()))
        return holdsRoot(written.parts.front());
    return std::any_of(written.parts.begin(), written.parts.end(), holdsRootUnderRoot);
}

QString digitsOf(const numeric &whole)
{
    std::ostringstream stream;
    stream << whole;
    return QString::fromStdString(stream.str());
}

Written numberWritten(const numeric &whole)
{
    Written number;
    number.kind = Written::Kind::Number;
    number.text = digitsOf(whole);
    return number;
}

// A rational root as the reader would keep it typed: 4, or 1/2.
Written rationalWritten(const numeric &value)
{
    if (value.is_integer())
        return numberWritten(value);
    Written fraction;
    fraction.kind = Written::Kind::Quotient;
    fraction.text = QStringLiteral("/");
    fraction.parts = { numberWritten(value.numer()), numberWritten(value.denom()) };
    return fraction;
}

struct TakenRoot {
    Written *written;
    numeric radicand;
    Surd value;
};

std::vector<TakenRoot> takenRoots(std::vector<Written> &sides)
{
    std::vector<Written *> found;
    for (Written &side : sides)
        rootsOfNumbers(side, found);
    std::vector<TakenRoot> roots;
    for (Written *root : found) {
        // After evaluation the root's value holds its radicand as the first operand, which must be
        // a number here.
        const numeric radicand = GiNaC::ex_to<numeric>(root->value.op(0));
        const std::optional<RootSum> value = RootSum::rootOf(radicand);
        const std::optional<Surd> one = value ? value->surd() : std::nullopt;
        // A root of a single number is one term, so surd gives none only when rootOf does. That
        // happens when the square factors cannot be found, and it is refused as a root of a large
        // number.
        if (!one)
            throw refusalFor(Unsolved::RootOfLargeNumber);
        roots.push_back({ root, radicand, *one });
    }
    return roots;
}

// Each root that comes out as other than it is written, once: √16 = 4,
// √12 = √(4 · 3) = 2√3.
void sayRoots(const std::vector<TakenRoot> &roots, Steps &steps)
{
    QStringList said;
    for (const TakenRoot &root : roots) {
        const QString text = writtenText(*root.written);
        const Surd &value = root.value;
        // A root typed as √m with m already free of square factors adds nothing. Example: √3 typed
        // as a number gives 0 + 1·√3 with m = 3, which is not said.
        const bool asWritten = !value.isRational() && value.p.is_zero() && value.q == 1
            && value.m == root.radicand
            && root.written->parts.front().kind == Written::Kind::Number;
        // The same text is said once, even when it appears several times in the task.
        if (asWritten || said.contains(text))
            continue;
        said << text;
        Step &step = steps.add(Move::RootOfNumber);
        step.parts.push_back(Expression::written(text));
        step.roots.push_back(value);
        // A whole coefficient other than 1 also gives the square and the remaining radicand for
        // the step. Example: √12 gives the numbers 4 and 3, so the step reads √(4 · 3) = 2√3.
        if (!value.isRational() && root.radicand.is_integer() && value.q.is_integer()
            && value.q != 1)
            step.numbers = { value.q * value.q, value.m };
    }
}

// Every root of the task comes out rational: the task with those numbers
// in their places is solved as any other, after the roots are taken; the
// check puts its answer into the task as typed.
void solveWithRationalRoots(SolvedTask &solved, const std::vector<TakenRoot> &roots)
{
    SolvedTask plain;
    plain.text = solved.text;
    plain.relations = solved.relations;
    std::vector<Written> sides = solved.lines.back();
    // The copy is walked the same way as the original, so the i-th root found here is the i-th
    // taken root.
    std::vector<Written *> inCopy;
    for (Written &side : sides)
        rootsOfNumbers(side, inCopy);
    for (std::size_t i = 0; i < inCopy.size(); ++i)
        *inCopy[i] = rationalWritten(roots[i].value.p);
    plain.lines.push_back(std::move(sides));
    solveLineRead(plain);
    // The steps already made, such as the taken roots, come first, followed by the plain task's
    // steps. The typed lines then replace the plain ones.
    Steps steps = std::move(solved.steps);
    for (const Step &step : plain.steps.list())
        steps.add(step);
    plain.steps = std::move(steps);
    plain.lines = std::move(solved.lines);
    solved = std::move(plain);
}

// The coefficients of a polynomial in x whose numbers hold roots, each as
// p + q√m, all of one m.
std::vector<Surd> coefficientsWithRoots(const ex &polynomial, int degree)
{
    std::vector<Surd> coefficients;
    numeric m = 1;
    for (int k = 0; k <= degree; ++k) {
        // A coefficient holds no x, so it is a number; the value given as x does not change it.
        const std::optional<RootSum> value
            = valueWithRootsAt(polynomial.coeff(x, k), Surd::rational(0));
        if (!value)
            throw refusalFor(Unsolved::NotExact);
        const std::optional<Surd> one = value->surd();
        if (!one)
            throw refusalFor(Unsolved::RootsOfDifferentNumbers);
        // Rational coefficients fit any field; the first irrational one fixes m, and every later
        // irrational one must have the same m. Example: √2·x + √3 = 0 is refused.
        if (!one->isRational()) {
            if (m != 1 && m != one->m)
                throw refusalFor(Unsolved::RootsOfDifferentNumbers);
            m = one->m;
        }
        coefficients.push_back(*one);
    }
    return coefficients;
}

bool isZero(const Surd &value)
{
    return value.p.is_zero() && value.q.is_zero();
}

// One of the numbers of one field p + q√m worked out; none would mean
// roots of two numbers, which the coefficients do not hold.
Surd surely(const std::optional<Surd> &value)
{
    if (!value)
        throw refusalFor(Unsolved::RootsOfDifferentNumbers);
    return *value;
}

// Whether the left side is written as the polynomial already, its terms
// in decreasing powers of x, and the right side is zero.
bool inStandardForm(const std::vector<Written> &sides)
{
    if (!sides[1].isZeroNumber())
        return false;
    // Starting at 3 allows degree 2 at most, and each term must be one power of x with a smaller
    // degree than the one before it. Example: x² − 3x + √2 holds; 3x + x² does not.
    int last = 3;
    for (const WrittenTerm &term : termsOfSide(sides[0])) {
        const ex value = term.written->value.expand();
        const int k = value.degree(x);
        if (k != value.ldegree(x) || k >= last)
            return false;
        last = k;
    }
    return true;
}

QChar signChar(int sign)
{
    return sign > 0 ? plusSign : sign < 0 ? minusSign : QLatin1Char('0');
}

// The roots of a·x² + b·x + c = 0 by the discriminant, the smaller first,
// with the step that finds them.
std::vector<Surd> quadraticRoots(const std::vector<Surd> &c, Step &step)
{
    const Surd &a = c[2];
    const Surd &b = c[1];
    // D = b² − 4ac, worked out in the field of the coefficients.
    const Surd D = surely(
        sum(surely(product(b, b)), surely(product(Surd::rational(-4), surely(product(a, c[0]))))));
    // The values shown are a, b, c and D; √D is added to them only when D is positive.
    step.values = { a, b, c[0], D };
    const int sign = signOf(D);
    if (sign < 0)
        return {};
    const Surd twoA = a.scaled(2);
    const Surd minusB = b.scaled(-1);
    if (sign == 0)
        return { surely(quotient(minusB, twoA)) };
    // √D must itself have the form p + q√m with the coefficients' m; otherwise the task is
    // refused.
    const std::optional<Surd> rootOfD = plainSquareRootOf(D);
    if (!rootOfD)
        throw refusalFor(Unsolved::RootOfDiscriminant);
    step.values.push_back(*rootOfD);
    std::vector<Surd> roots;
    for (const int each : { -1, 1 }) {
        // −b − √D first, then −b + √D. The roots are sorted afterwards, since a negative 2a
        // reverses their order.
        const std::optional<Surd> top = sum(minusB, rootOfD->scaled(each));
        if (!top)
            throw refusalFor(Unsolved::RootsOfTwoRoots);
        roots.push_back(surely(quotient(*top, twoA)));
    }
    std::sort(roots.begin(), roots.end(),
        [](const Surd &left, const Surd &right) { return compare(left, right) < 0; });
    return roots;
}

// The sides as typed, for a task in which x cancels.
std::vector<Expression> typedSides(const SolvedTask &solved)
{
    std::vector<Expression> shown;
    for (const Written &side : solved.lines.back())
        shown.push_back(Expression::written(writtenText(side)));
    return shown;
}

// The roots of a polynomial equation c = 0 whose coefficients hold roots;
// its sides as the verdict writes them where x cancels.
Roots polynomialRoots(
    const std::vector<Surd> &c, bool standard, const std::vector<Expression> &sides, Steps &steps)
{
    const int degree = int(c.size()) - 1;
    Roots roots;
    if (degree <= 0) {
        // No x is left: either every x solves the equation (the coefficient is zero) or none does,
        // and the verdict shows the sides.
        roots.everyX = isZero(c[0]);
        Step &step = steps.add(Move::Verdict);
        step.sides = sides;
        step.holds = roots.everyX;
    } else if (degree == 1) {
        Step &step = steps.add(Move::RootCoefficientLinear);
        // c₁x + c₀ = 0 gives x = −c₀/c₁, and the step shows c₁ and −c₀.
        step.values = { c[1], c[0].scaled(-1) };
        step.roots = { surely(quotient(step.values[1], step.values[0])) };
        roots.add(step.roots.front());
    } else {
        // The standard-form step is shown only when the task was not typed in that form.
        if (!standard)
            steps.add(Move::RootCoefficientsForm).values = c;
        Step &step = steps.add(Move::RootCoefficientQuadratic);
        step.roots = quadraticRoots(c, step);
        for (const Surd &root : step.roots)
            roots.add(root);
    }
    return roots;
}

void answerRoots(SolvedTask &solved, const Roots &roots, const Roots &excluded)
{
    solved.kind = SolvedTask::Kind::Equation;
    RealSet &set = solved.set;
    // When every x solves the equation, the excluded values are the only points, none of them
    // included, and every stretch between them is shaded. Otherwise each root is an included point
    // and no stretch is shaded. Example: roots 1 and 2 give two filled points and three empty
    // stretches.
    set.points = roots.everyX ? excluded.values : roots.values;
    set.pointIn.assign(set.points.size(), !roots.everyX);
    set.stretchIn.assign(set.points.size() + 1, roots.everyX);
    solved.excluded = excluded.values;
    if (!roots.everyX)
        solved.roots = roots.values;
}

void solveEquation(SolvedTask &solved, const std::vector<Surd> &c, bool standard)
{
    answerRoots(solved, polynomialRoots(c, standard, typedSides(solved), solved.steps), Roots());
}

// The coefficients of a polynomial in x of at most the second degree.
std::vector<Surd> quadraticCoefficients(const ex &value)
{
    const ex polynomial = value.expand();
    if (!polynomial.is_polynomial(x))
        throw refusalFor(Unsolved::RootOfNumberThere);
    const int degree = polynomial.degree(x);
    if (degree > 2)
        throw refusalFor(Unsolved::RootCoefficientDegree);
    // At least one coefficient is returned, the constant term first, in rising powers of x.
    return coefficientsWithRoots(polynomial, std::max(degree, 0));
}

// The zeros of a polynomial of at most the second degree, no step said.
Roots zerosOf(const std::vector<Surd> &c)
{
    Roots zeros;
    // One coefficient means a constant, which has no zeros.
    if (c.size() == 2)
        zeros.add(surely(quotient(c[0].scaled(-1), c[1])));
    if (c.size() == 3) {
        // The step is needed only by quadraticRoots and is never added to the steps.
        Step unsaid(Move::RootCoefficientQuadratic);
        for (const Surd &zero : quadraticRoots(c, unsaid))
            zeros.add(zero);
    }
    return zeros;
}

// A side that is one fraction, or none.
const Written *fractionOf(const Written &side)
{
    return side.kind == Written::Kind::Quotient && side.parts[1].hasUnknown ? &side : nullptr;
}

// An equation with x in a denominator: the domain, the numerator equal to
// zero solved, and the roots the domain strikes out.
void solveFractionsWithRoots(SolvedTask &solved)
{
    const std::vector<Written> &sides = solved.lines.back();
    Roots excluded;
    Step &domain = solved.steps.add(Move::Domain);
    for (const Excluded &denominator : solved.domain) {
        domain.parts.push_back(Expression::written(denominator.text));
        excluded.add(zerosOf(quadraticCoefficients(denominator.value)));
    }
    domain.roots = excluded.values;
    const Written *fraction = sides[1].isZeroNumber() ? fractionOf(sides[0])
        : sides[0].isZeroNumber()                     ? fractionOf(sides[1])
                                                      : nullptr;
    std::vector<Surd> numerator;
    bool standard = false;
    // With zero on one side and one fraction on the other, the numerator is solved alone. Its form
    // is standard when it is typed with decreasing powers.
    if (fraction && fraction->parts[0].value.is_polynomial(x)) {
        const Written &top = fraction->parts[0];
        solved.steps.add(Move::FractionIsZero).parts = { Expression::written(writtenText(top)) };
        numerator = quadraticCoefficients(top.value);
        standard = inStandardForm({ top, numberWritten(0) });
    } else {
        // Both sides times every different denominator: a common factor is
        // not cancelled, so that its root is struck by the domain in words.
        ex cleared = sides[0].value - sides[1].value;
        std::vector<ex> different;
        for (const Excluded &denominator : solved.domain) {
            // Denominators that expand to the same polynomial are multiplied in only once.
            const ex value = denominator.value.expand();
            if (std::none_of(different.begin(), different.end(),
                    [&value](const ex &other) { return (other - value).expand().is_zero(); }))
                different.push_back(value);
        }
        for (const ex &denominator : different)
            cleared = cleared * denominator;
        // normal cancels the denominators that were multiplied in, leaving a polynomial for
        // quadraticCoefficients.
        numerator = quadraticCoefficients(GiNaC::normal(cleared));
        // The equation is multiplied by −1 when its highest coefficient is negative, so the
        // cleared form starts with a positive coefficient.
        if (signOf(numerator.back()) < 0) {
            for (Surd &c : numerator)
                c = c.scaled(-1);
        }
        solved.steps.add(Move::RootCoefficientsCleared).values = numerator;
        standard = true;
    }
    // These sides reach the verdict only when x cancels, and then the numerator is its constant
    // term.
    const std::vector<Expression> said = { Expression::written(surdText(numerator.front())),
        Expression::written(QStringLiteral("0")) };
    const Roots found = polynomialRoots(numerator, standard, said, solved.steps);
    Roots roots;
    roots.everyX = found.everyX;
    for (const Surd &root : found.values) {
        if (std::any_of(excluded.values.begin(), excluded.values.end(),
                [&root](const Surd &value) { return compare(value, root) == 0; })) {
            solved.steps.add(Move::StruckByDomain).roots = { root };
            solved.struck.push_back(root);
        } else {
            roots.add(root);
        }
    }
    answerRoots(solved, roots, excluded);
}

void solveInequality(
    SolvedTask &solved, const std::vector<Surd> &c, FormulaRelation relation, bool standard)
{
    Steps &steps = solved.steps;
    const int degree = int(c.size()) - 1;
    ExactLine line;
    if (degree <= 0) {
        const int sign = signOf(c[0]);
        Step &step = steps.add(Move::Verdict);
        step.relation = relation;
        step.sides = typedSides(solved);
        step.holds = holdsFor(sign, relation);
        line.intervals.push_back({ signChar(sign), step.holds });
    } else if (degree == 1) {
        Step &step = steps.add(Move::RootCoefficientLinear);
        step.relation = relation;
        step.values = { c[1], c[0].scaled(-1) };
        step.roots = { surely(quotient(step.values[1], step.values[0])) };
        // A negative coefficient of x turns the relation when both sides are divided by it.
        step.turns = signOf(c[1]) < 0;
        const int right = signOf(c[1]);
        line.addPoint(step.roots.front(), !isStrict(relation));
        // c₁x + c₀ has the sign of −c₁ left of its root and of c₁ right of it. Example: −√2·x + 2
        // > 0 has root √2, with + on the left, so x < √2, and an open point because ">" is strict.
        line.intervals.push_back({ signChar(-right), holdsFor(-right, relation) });
        line.intervals.push_back({ signChar(right), holdsFor(right, relation) });
    } else {
        steps.add(Move::IntervalMethod);
        if (!standard) {
            Step &form = steps.add(Move::RootCoefficientsForm);
            form.values = c;
            form.relation = relation;
        }
        Step &zeros = steps.add(Move::RootCoefficientZeros);
        zeros.values = c;
        Step found(Move::RootCoefficientQuadratic);
        const std::vector<Surd> roots = quadraticRoots(c, found);
        found.roots = roots;
        zeros.substeps.push_back(found);
        // a(x − x₁)(x − x₂): the sign of a beyond the roots, turning at
        // each single root.
        const int lead = signOf(c[2]);
        const bool twice = roots.size() == 1;
        std::vector<int> signs { lead };
        for (std::size_t i = 0; i < roots.size(); ++i) {
            // A root is an included point only when the relation allows the difference to be zero,
            // that is, when it is not strict.
            line.addPoint(roots[i], holdsFor(0, relation));
            // Two roots give the signs lead, −lead, lead from left to right; no roots give only
            // lead, as a single interval.
            signs.push_back(roots.size() == 2 && i == 0 ? -lead : lead);
        }
        // At a double root the sign does not turn: lead on both sides.
        if (twice)
            signs = { lead, lead };
        for (const int sign : signs)
            line.intervals.push_back({ signChar(sign), holdsFor(sign, relation) });
        steps.add(Move::Signs).line = line;
    }
    solved.kind = SolvedTask::Kind::Inequality;
    RealSet &set = solved.set;
    for (const ExactLine::Point &point : line.points) {
        set.points.push_back(point.value);
        set.pointIn.push_back(point.filled);
    }
    for (const NumberLineInterval &interval : line.intervals)
        set.stretchIn.push_back(interval.shaded);
    solved.line = std::move(line);
}

// A number of the task as p + q√m.
Surd numberOf(const Written &side)
{
    if (side.hasUnknown)
        throw refusalFor(Unsolved::RootOfNumberThere);
    return quadraticCoefficients(side.value).front();
}

// A double inequality with a linear middle part, its outer parts numbers:
// the middle's number taken from all parts, all parts divided by its
// coefficient.
void solveDoubleInequality(SolvedTask &solved)
{
    const std::vector<Written> &sides = solved.lines.back();
    std::vector<FormulaRelation> relations = solved.relations.back();
    // Both relations must point the same way, and "=" fits neither direction.
    const bool less = isLessKind(relations[0]) && isLessKind(relations[1]);
    const bool greater = relations[0] != FormulaRelation::Equal
        && relations[1] != FormulaRelation::Equal && !isLessKind(relations[0])
        && !isLessKind(relations[1]);
    if (!less && !greater)
        throw refusalFor(Unsolved::RootOfNumberThere);
    Surd low = numberOf(sides[0]);
    Surd high = numberOf(sides[2]);
    const std::vector<Surd> middle = quadraticCoefficients(sides[1].value);
    if (middle.size() != 2)
        throw refusalFor(Unsolved::RootOfNumberThere);
    const Surd &a = middle[1];
    const Surd &b = middle[0];
    Steps &steps = solved.steps;
    // The returned pointer is used at once, before another step is added.
    const auto said = [&](int which, const Surd &by, const Surd &coefficient) {
        Step &step = steps.add(Move::RootCoefficientAllParts);
        step.which = which;
        step.values = { by, low, coefficient, high };
        step.relations = relations;
        return &step;
    };
    if (!isZero(b)) {
        // The middle is a·x + b, so b is subtracted from both outer parts.
        low = surely(sum(low, b.scaled(-1)));
        high = surely(sum(high, b.scaled(-1)));
        said(0, b, a);
    }
    if (!(a.isRational() && a.p == 1)) {
        low = surely(quotient(low, a));
        high = surely(quotient(high, a));
        // Division by a negative a turns both relations.
        const bool turns = signOf(a) < 0;
        if (turns)
            relations = { turned(relations[0]), turned(relations[1]) };
        said(1, a, Surd::rational(1))->turns = turns;
    }
    // A chain of ">" or "≥" is read backwards, from the smaller side, so it always ends in the
    // form low < x < high.
    if (!isLessKind(relations[0])) {
        std::swap(low, high);
        relations = { turned(relations[1]), turned(relations[0]) };
        said(2, Surd(), Surd::rational(1));
    }
    ExactLine line;
    const int order = compare(low, high);
    // Example: 1 < √2·x + 1 ≤ 3 becomes 0 < √2·x ≤ 2 and then 0 < x ≤ √2, with an open and a
    // filled point. Ends that are equal with any strict sign leave no x.
    if (order > 0 || (order == 0 && (isStrict(relations[0]) || isStrict(relations[1])))) {
        steps.add(Move::NoSuchX);
        line.intervals.push_back({ QLatin1Char(' '), false });
    } else if (order == 0) {
        line.addPoint(low, true);
        line.intervals = { { QLatin1Char(' '), false }, { QLatin1Char(' '), false } };
    } else {
        line.addPoint(low, !isStrict(relations[0]));
        line.addPoint(high, !isStrict(relations[1]));
        line.intervals = { { QLatin1Char(' '), false }, { QLatin1Char(' '), true },
            { QLatin1Char(' '), false } };
    }
    solved.kind = SolvedTask::Kind::Inequality;
    RealSet &set = solved.set;
    for (const ExactLine::Point &point : line.points) {
        set.points.push_back(point.value);
        set.pointIn.push_back(point.filled);
    }
    for (const NumberLineInterval &interval : line.intervals)
        set.stretchIn.push_back(interval.shaded);
    solved.line = std::move(line);
}

// The factors with x of a product equal to zero, each of at most the
// second degree; none for another equation.
std::optional<std::vector<const Written *>> zeroProduct(const std::vector<Written> &sides)
{
    const Written *product = sides[1].isZeroNumber() ? &sides[0]
        : sides[0].isZeroNumber()                    ? &sides[1]
                                                     : nullptr;
    if (!product || product->kind != Written::Kind::Product)
        return std::nullopt;
    std::vector<const Written *> factors;
    for (const Written &part : product->parts) {
        const Written *factor = &part;
        // A power such as (x − 1)² is zero where its base is, so its base is solved.
        if (part.kind == Written::Kind::Power && part.parts[0].hasUnknown)
            factor = &part.parts[0];
        // Nonzero factors without x are skipped. A zero factor makes every x a solution, so the
        // product route is not taken.
        if (!factor->hasUnknown) {
            if (factor->value.expand().is_zero())
                return std::nullopt;
            continue;
        }
        if (factor->degree > 2)
            return std::nullopt;
        factors.push_back(factor);
    }
    // A single factor with x is not a product of factors to solve, so the task goes on to the
    // other routes.
    if (factors.size() < 2)
        return std::nullopt;
    return factors;
}

// A product equal to zero, factor by factor.
void solveZeroProduct(SolvedTask &solved, const std::vector<const Written *> &factors)
{
    Step &rule = solved.steps.add(Move::RootCoefficientProduct);
    for (const Written *factor : factors)
        rule.parts.push_back(Expression::written(writtenText(*factor)));
    Roots roots;
    numeric m = 1;
    for (const Written *factor : factors) {
        const std::vector<Surd> c = quadraticCoefficients(factor->value);
        for (const Surd &coefficient : c) {
            if (coefficient.isRational())
                continue;
            // All factors together must keep one m, as the coefficients of a single equation
            // would.
            if (m != 1 && m != coefficient.m)
                throw refusalFor(Unsolved::RootsOfDifferentNumbers);
            m = coefficient.m;
        }
        const std::vector<Expression> said = { Expression::written(writtenText(*factor)),
            Expression::written(QStringLiteral("0")) };
        const Roots found
            = polynomialRoots(c, inStandardForm({ *factor, numberWritten(0) }), said, solved.steps);
        roots.add(found);
    }
    answerRoots(solved, roots, Roots());
}

// Roots of numbers as coefficients of a linear or quadratic task.
void solveWithRootCoefficients(SolvedTask &solved)
{
    const std::vector<Written> &sides = solved.lines.back();
    const std::vector<FormulaRelation> &relations = solved.relations.back();
    // Refused here: a chain of more than two relations, roots with x in them, moduli, and an
    // inequality with x in a denominator.
    if (relations.size() > 2 || !solved.radicands.empty() || hasModulus(sides)
        || (!solved.domain.empty() && relations.front() != FormulaRelation::Equal))
        throw refusalFor(Unsolved::RootOfNumberThere);
    // A side above highestOpenedDegree is refused before the difference is expanded.
    if (std::any_of(sides.begin(), sides.end(),
            [](const Written &side) { return side.degree > highestOpenedDegree; }))
        throw refusalFor(Unsolved::RootCoefficientDegree);
    if (relations.size() == 2) {
        // A double inequality with x in a denominator is refused.
        if (!solved.domain.empty())
            throw refusalFor(Unsolved::RootOfNumberThere);
        solveDoubleInequality(solved);
        return;
    }
    if (!solved.domain.empty()) {
        solveFractionsWithRoots(solved);
        return;
    }
    if (relations.front() == FormulaRelation::Equal) {
        // Only an equation can be split into factors equal to zero.
        if (const auto factors = zeroProduct(sides)) {
            solveZeroProduct(solved, *factors);
            return;
        }
    }
    const ex difference = (sides[0].value - sides[1].value).expand();
    const int degree = difference.degree(x);
    if (degree > 2)
        throw refusalFor(Unsolved::RootCoefficientDegree);
    std::vector<Surd> coefficients = coefficientsWithRoots(difference, std::max(degree, 0));
    const bool standard = inStandardForm(sides);
    if (relations.front() == FormulaRelation::Equal)
        solveEquation(solved, coefficients, standard);
    else
        solveInequality(solved, coefficients, relations.front(), standard);
}

} // namespace

bool holdsRootOfNumber(const std::vector<Written> &sides)
{
    return std::any_of(sides.begin(), sides.end(), holdsRoot);
}

void solveWithRootsOfNumbers(SolvedTask &solved)
{
    std::vector<Written> &sides = solved.lines.back();
    // The copy keeps the sides as typed, for the refusal check and for the nesting check.
    const std::vector<Written> typed = sides;
    for (const Written &side : typed) {
        if (holdsRootUnderRoot(side))
            throw refusalFor(Unsolved::RootUnderRootOfNumber);
    }
    std::vector<Written *> written;
    for (Written &side : sides)
        rootsOfNumbers(side, written);
    for (Written *root : written)
        root->text = QStringLiteral("√");
    try {
        evaluate(sides, solved.domain, false, &solved.radicands, true);
    } catch (const Refusal &) {
        // What else the task holds is refused as it was before its roots
        // of numbers were taken.
        std::vector<Written> again = typed;
        std::vector<Excluded> domain;
        std::vector<Excluded> radicands;
        evaluate(again, domain, false, &radicands);
        throw;
    }
    const std::vector<TakenRoot> roots = takenRoots(sides);
    sayRoots(roots, solved.steps);
    // Only when every root comes out rational is the task solved as a plain one.
    if (std::all_of(roots.begin(), roots.end(),
            [](const TakenRoot &root) { return root.value.isRational(); })) {
        solveWithRationalRoots(solved, roots);
        return;
    }
    solveWithRootCoefficients(solved);
}

} // namespace exact
