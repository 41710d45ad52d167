// An expression repeated in an equation as a new unknown:
// (x² + 3x)² − (x² + 3x) − 20 = 0 by t = x² + 3x, a fraction and its
// reciprocal by t and 1/t. The expression is looked for in the task as
// written, before any bracket is opened.

#include "maths/solver_p.h"

#include <algorithm>
#include <sstream>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();

// The new unknown while the task is rewritten in it; x stands for it once
// no x is left, so that the polynomial methods solve the new equation.
const GiNaC::symbol &newUnknown()
{
    static const GiNaC::symbol t(QStringLiteral("t").toStdString());
    return t;
}

bool sameValue(const ex &a, const ex &b)
{
    return (a - b).normal().is_zero();
}

// A repeated expression is looked for in a task of a textbook's size: each
// expression tried is compared with every part of the task.
constexpr std::size_t largestTask = 300;
constexpr std::size_t mostTried = 20;

std::size_t partsIn(const Written &written)
{
    std::size_t count = 1;
    for (const Written &part : written.parts) {
        count += partsIn(part);
        if (count > largestTask)
            break;
    }
    return count;
}

// The parts of a side that may be the repeated expression: brackets and
// fractions with x, the outer ones first.
void candidatesIn(const Written &written, std::vector<const Written *> &found)
{
    using Kind = Written::Kind;
    if (!written.hasUnknown)
        return;
    if (written.kind == Kind::Sum || written.kind == Kind::Quotient)
        found.push_back(&written);
    for (const Written &part : written.parts)
        candidatesIn(part, found);
}

// A side with the expression u and its reciprocal written as t and 1/t,
// and its value in t; none where an x is left elsewhere.
struct Rewritten {
    Written written;
    ex value;
    int replaced = 0;
    const Written *reciprocal = nullptr;
    // Whether a bracket u + c is written t + c.
    bool shifts = false;
};

Written numberSide(const numeric &value);

Written letterT()
{
    Written t;
    t.kind = Written::Kind::Letter;
    t.text = QStringLiteral("t");
    return t;
}

std::optional<ex> rewrite(const Written &written, const ex &u, Rewritten &into, Written &shown)
{
    using Kind = Written::Kind;
    const ex &t = newUnknown();
    if (!written.hasUnknown) {
        shown = written;
        return written.value;
    }
    if ((written.kind == Kind::Sum || written.kind == Kind::Quotient)
        && sameValue(written.value, u)) {
        ++into.replaced;
        shown = letterT();
        return t;
    }
    // x² + x − 2 beside x² + x is t − 2: a bracket that differs from the
    // expression by a number, where the expression is no bracket of degree
    // one (every such bracket differs from x + 1 by a number).
    if (written.kind == Kind::Sum && into.shifts && GiNaC::is_polynomial(written.value, x)) {
        const ex difference = (written.value - u).expand();
        if (GiNaC::is_a<numeric>(difference) && !difference.is_zero()) {
            const numeric c = GiNaC::ex_to<numeric>(difference);
            ++into.replaced;
            shown.kind = Kind::Sum;
            shown.parts = { letterT(), numberSide(GiNaC::abs(c)) };
            shown.subtracted = { false, c.is_negative() };
            return t + c;
        }
    }
    if (written.kind == Kind::Quotient && sameValue(written.value * u, 1)) {
        ++into.replaced;
        into.reciprocal = &written;
        Written one;
        one.text = QStringLiteral("1");
        shown.kind = Kind::Quotient;
        shown.text = written.text;
        shown.parts = { one, letterT() };
        return 1 / t;
    }
    shown.kind = written.kind;
    shown.text = written.text;
    shown.subtracted = written.subtracted;
    shown.parts.resize(written.parts.size());
    std::vector<ex> values;
    for (std::size_t i = 0; i < written.parts.size(); ++i) {
        const std::optional<ex> value = rewrite(written.parts[i], u, into, shown.parts[i]);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    switch (written.kind) {
    case Kind::Sum: {
        ex sum = 0;
        for (std::size_t i = 0; i < values.size(); ++i)
            sum += written.subtracted[i] ? -values[i] : values[i];
        return sum;
    }
    case Kind::Product: {
        ex product = 1;
        for (const ex &value : values)
            product *= value;
        return product;
    }
    case Kind::Quotient:
        if (values[1].is_zero())
            return std::nullopt;
        return values[0] / values[1];
    case Kind::Power:
        return GiNaC::pow(values[0], values[1]);
    case Kind::Negative:
        return -values[0];
    default:
        // x itself, or what only the methods for x take.
        return std::nullopt;
    }
}

// A number as a side of an equation, written as a textbook writes it.
Written numberSide(const numeric &value)
{
    using Kind = Written::Kind;
    const auto whole = [](const numeric &n) {
        Written number;
        std::ostringstream digits;
        digits << n;
        number.text = QString::fromStdString(digits.str());
        return number;
    };
    Written shown = value.is_integer() ? whole(GiNaC::abs(value)) : Written();
    if (!value.is_integer()) {
        shown.kind = Kind::Quotient;
        shown.text = QStringLiteral("/");
        shown.parts = { whole(GiNaC::abs(value.numer())), whole(value.denom()) };
    }
    if (value.is_negative()) {
        Written negative;
        negative.kind = Kind::Negative;
        negative.parts = { shown };
        shown = negative;
    }
    std::vector<Excluded> none;
    evaluate(shown, none);
    return shown;
}

// The equation in t: its sides as written and its polynomial, with the
// steps that bring it to P(t) = 0.
struct InNewUnknown {
    Rewritten left;
    Rewritten right;
    ex polynomial;
};

std::optional<InNewUnknown> rewritten(const Written &left, const Written &right, const Written &u)
{
    InNewUnknown in;
    const bool linear = GiNaC::is_polynomial(u.value, x) && u.value.expand().degree(x) == 1;
    in.left.shifts = in.right.shifts = GiNaC::is_polynomial(u.value, x) && !linear;
    const std::optional<ex> l = rewrite(left, u.value, in.left, in.left.written);
    if (!l)
        return std::nullopt;
    const std::optional<ex> r = rewrite(right, u.value, in.right, in.right.written);
    if (!r || in.left.replaced + in.right.replaced < 2)
        return std::nullopt;
    in.left.value = *l;
    in.right.value = *r;
    const ex t = newUnknown();
    const ex difference = (*l - *r).normal();
    if (!difference.has(t))
        return std::nullopt;
    const ex parts = difference.numer_denom();
    const ex denominator = parts.op(1).expand();
    // Only t itself may stand in a denominator: t + 1/t.
    if (!GiNaC::is_a<numeric>(denominator.subs(t == 1))
        || !(denominator - denominator.lcoeff(t) * GiNaC::pow(t, denominator.degree(t)))
                .expand()
                .is_zero())
        return std::nullopt;
    in.polynomial = parts.op(0).expand();
    if (!GiNaC::is_polynomial(in.polynomial, t) || in.polynomial.has(x))
        return std::nullopt;
    const int degree = in.polynomial.degree(t);
    const bool reciprocal = in.left.reciprocal || in.right.reciprocal;
    // A fraction equal to its reciprocal is a proportion, solved as one.
    if (reciprocal && left.kind != Written::Kind::Sum && right.kind != Written::Kind::Sum)
        return std::nullopt;
    // A bracket of degree one in a quadratic is opened as before: the
    // quadratic is as short.
    if (degree < 2 || (linear && degree <= 2 && !reciprocal))
        return std::nullopt;
    return in;
}

// a·x² + b·x + c = v for an irrational v, by the discriminant
// D = b² − 4a(c − v), itself irrational: the roots (−b ± √D)/(2a) hold a
// root under a root.
Roots quadraticAtRoot(const Written &written, const Surd &v, Step &step)
{
    const ex u = written.value.expand();
    if (!GiNaC::is_polynomial(u, x) || u.degree(x) != 2)
        throw irrationalRightSide(writtenText(written) + QStringLiteral(" = ") + surdText(v));
    const numeric a = GiNaC::ex_to<numeric>(u.coeff(x, 2));
    const numeric b = GiNaC::ex_to<numeric>(u.coeff(x, 1));
    const numeric c = GiNaC::ex_to<numeric>(u.coeff(x, 0));
    const Surd D = v.scaled(4 * a).shifted(b * b - 4 * a * c);
    step.values = { D };
    Roots roots;
    if (signOf(D) < 0)
        return roots;
    const Surd root = squareRootOf(D);
    for (const int sign : { -1, 1 })
        roots.add(root.scaled(numeric(sign) / (2 * a)).shifted(-b / (2 * a)));
    step.roots.insert(step.roots.end(), roots.values.begin(), roots.values.end());
    return roots;
}

} // namespace

std::optional<Roots> solveByNewUnknown(const Written &left, const Written &right,
    const std::vector<Excluded> &domain, Steps &steps, std::vector<Surd> *struck)
{
    if (partsIn(left) + partsIn(right) > largestTask)
        return std::nullopt;
    // A product equal to zero is solved factor by factor.
    const auto product = [](const Written &side) { return side.kind == Written::Kind::Product; };
    if ((right.isZeroNumber() && product(left)) || (left.isZeroNumber() && product(right)))
        return std::nullopt;
    std::vector<const Written *> candidates;
    candidatesIn(left, candidates);
    candidatesIn(right, candidates);
    const Written *u = nullptr;
    std::optional<InNewUnknown> in;
    std::vector<ex> tried;
    for (const Written *candidate : candidates) {
        const ex value = candidate->value.expand();
        // x², 3x: the methods for a polynomial take them.
        if (GiNaC::is_polynomial(value, x) && termsOf(value).size() < 2)
            continue;
        if (std::any_of(tried.begin(), tried.end(),
                [&value](const ex &before) { return sameValue(before, value); }))
            continue;
        if (tried.size() == mostTried)
            break;
        tried.push_back(value);
        in = rewritten(left, right, *candidate);
        if (in) {
            u = candidate;
            break;
        }
    }
    if (!in)
        return std::nullopt;

    const ex t = newUnknown();
    const QString name = QStringLiteral("t");
    const Roots excluded = excludedValues(domain);
    if (!domain.empty()) {
        Step &said = steps.add(Move::Domain);
        for (const Excluded &denominator : domain)
            said.parts.push_back(Expression::written(denominator.text));
        said.roots = excluded.values;
    }
    Step &introduced = steps.add(Move::RepeatedExpression);
    introduced.letter = name;
    introduced.parts = { Expression::written(writtenText(*u)),
        Expression::written(writtenText(in->left.written)),
        Expression::written(writtenText(in->right.written)) };
    const Written *reciprocal = in->left.reciprocal ? in->left.reciprocal : in->right.reciprocal;
    if (reciprocal)
        introduced.parts.push_back(Expression::written(writtenText(*reciprocal)));

    // The equation in t, with x standing for t.
    const ex leftValue = in->left.value.subs(t == x);
    const ex rightValue = in->right.value.subs(t == x);
    // Only a denominator with t is cleared here; numbers in denominators
    // are cleared as the polynomial's own fractions.
    ex denominator = (leftValue - rightValue).normal().denom().expand();
    if (denominator.degree(x) == 0)
        denominator = 1;
    const ex polynomial
        = ((leftValue * denominator).normal() - (rightValue * denominator).normal()).expand();
    if (denominator.degree(x) > 0) {
        Step &cleared = steps.add(Move::MultiplyByCommonDenominator);
        cleared.parts = { Expression::product(GiNaC::ex_to<numeric>(denominator.lcoeff(x)),
            { { GiNaC::pow(x, denominator.degree(x)), 1 } }, name) };
        cleared.sides = { Expression::polynomial((leftValue * denominator).normal().expand(), name),
            Expression::polynomial((rightValue * denominator).normal().expand(), name) };
    }
    const bool shownAsPolynomial = denominator.degree(x) == 0 && rightValue.is_zero()
        && writtenText(in->left.written) == polynomialText(polynomial, name);
    // Nothing to move where the right side is 0 already: brackets opened,
    // or its fractions cleared by the polynomial's own step.
    const bool moved = denominator.degree(x) > 0 || !rightValue.is_zero();
    const bool opened = writtenText(in->left.written).contains(QLatin1Char('('));
    if (!shownAsPolynomial && (moved || opened)) {
        Step &said = steps.add(moved ? Move::MoveAllToTheLeft : Move::OpenBrackets);
        said.sides = { Expression::polynomial(polynomial, name), Expression::ofNumber(0) };
    }
    const Roots values = solvePolynomial(polynomial, steps, name);
    if (values.everyX)
        throw refusalFor(Unsolved::NewUnknownAnyValue);
    Roots roots;
    if (values.values.empty())
        return roots;
    for (const Surd &value : values.values) {
        if (value.isRational() && value.p.is_zero() && denominator.degree(x) > 0)
            throw refusalFor(Unsolved::NewUnknownZero);
    }

    Step &back = steps.add(Move::BackToUnknown);
    back.parts = { Expression::written(writtenText(*u)) };
    back.roots = values.values;
    const ex uValue = u->value.expand();
    const bool linear = GiNaC::is_polynomial(uValue, x) && uValue.degree(x) == 1;
    int withRoots = 0;
    for (const Surd &value : values.values) {
        Step &equation = steps.add(Move::EquationForValue);
        equation.parts = { Expression::written(writtenText(*u)) };
        equation.roots = { value };
        Roots found;
        if (linear) {
            // a·x + b = value
            const numeric a = GiNaC::ex_to<numeric>(uValue.coeff(x, 1));
            const numeric b = GiNaC::ex_to<numeric>(uValue.coeff(x, 0));
            const Surd root = value.shifted(-b).scaled(1 / a);
            equation.roots.push_back(root);
            found.add(root);
        } else if (!value.isRational()) {
            found = quadraticAtRoot(*u, value, equation);
        } else {
            std::vector<Excluded> inner;
            Written expression = *u;
            evaluate(expression, inner);
            const Written number = numberSide(value.p);
            if (inner.empty()) {
                found = solveEquation(expression, number, steps);
            } else {
                // The domain is said once, for the whole task.
                Steps solved;
                found = solveRationalEquation(expression, number, inner, solved, struck);
                for (const Step &step : solved.list()) {
                    if (step.move != Move::Domain)
                        steps.add(step);
                }
            }
            if (found.everyX)
                throw refusalFor(Unsolved::NewUnknownAnyX);
        }
        withRoots += found.values.empty() ? 0 : 1;
        roots.add(found);
    }
    if (withRoots > 1) {
        Step &all = steps.add(Move::Roots);
        all.roots = roots.values;
    }
    Roots kept;
    for (const Surd &root : roots.values) {
        const bool outside = std::any_of(excluded.values.begin(), excluded.values.end(),
            [&root](const Surd &value) { return compare(value, root) == 0; });
        if (outside) {
            steps.add(Move::StruckByDomain).roots = { root };
            if (struck)
                struck->push_back(root);
        } else {
            kept.add(root);
        }
    }
    return kept;
}

} // namespace exact
