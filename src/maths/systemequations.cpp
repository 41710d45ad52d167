// Systems of two equations in x and y: substitution, addition, and the
// sum or difference that leaves one unknown.

#include "maths/solver_p.h"

#include <algorithm>
#include <array>

namespace exact {

namespace {

// Every polynomial here is in these two symbols. Helpers that work on one unknown first rename it
// to x, so coefficientsOf and Expression::polynomial always read powers of x, and the display
// letter is passed separately.
const GiNaC::symbol &x = unknown();
const GiNaC::symbol &y = secondUnknown();

// Only a negative leading term takes this sign directly. Later terms are joined with spaced " − "
// or " + " and their absolute value.
const QChar minusSign(0x2212);

// Which equation a step names.
constexpr int firstEquation = 0;
constexpr int secondEquation = 1;
// Names an equation got by combining the given two rather than one of them. byCombination and
// bySquareOfSum pass it as the source of the expressed unknown.
constexpr int foundEquation = 2;

// Any symbol other than y reads as "x", including a symbol that has been renamed to x.
QString letterOf(const GiNaC::symbol &symbol)
{
    return &symbol == &y ? QStringLiteral("y") : QStringLiteral("x");
}

// The degree of a polynomial in x and y together.
int totalDegree(const ex &polynomial)
{
    // Scaling both unknowns by a fresh t gives each term x^i·y^k the factor t^(i+k), so the degree
    // in t is the total degree. For example, x²y − 3x becomes t³x²y − 3tx, so the degree is 3. A
    // constant gives 0.
    const GiNaC::symbol t;
    return polynomial.subs(GiNaC::lst { x == t * x, y == t * y }).expand().degree(t);
}

// The coefficient of x^i·y^k of an expanded polynomial.
numeric coefficient(const ex &polynomial, int i, int k)
{
    // A coefficient that is not a number, such as one still holding another symbol, is refused
    // rather than read.
    const ex c = polynomial.coeff(x, i).coeff(y, k);
    if (!GiNaC::is_a<numeric>(c))
        throw refusalFor(Unsolved::NotAPolynomial);
    return GiNaC::ex_to<numeric>(c);
}

// "x² + y² − 13", "xy − 6", "2x + 3y": higher total degree first, then the
// higher power of x.
QString twoVariableText(const ex &polynomial)
{
    struct Term {
        numeric c;
        int i;
        int k;
    };
    // Terms are gathered over the whole rectangle of powers up to the degrees in x and y. Zero
    // coefficients are dropped.
    std::vector<Term> terms;
    const ex expanded = polynomial.expand();
    const int dx = std::max(0, expanded.degree(x));
    const int dy = std::max(0, expanded.degree(y));
    for (int i = 0; i <= dx; ++i) {
        for (int k = 0; k <= dy; ++k) {
            const numeric c = coefficient(expanded, i, k);
            if (!c.is_zero())
                terms.push_back({ c, i, k });
        }
    }
    // No two terms share both (i + k) and i, so the order is fully fixed even though std::sort is
    // not stable. For example, y², x, xy and x² come out as x², xy, y², x.
    std::sort(terms.begin(), terms.end(), [](const Term &a, const Term &b) {
        return a.i + a.k != b.i + b.k ? a.i + a.k > b.i + b.k : a.i > b.i;
    });
    // The zero polynomial is written "0" rather than as an empty string.
    if (terms.empty())
        return QStringLiteral("0");
    QString text;
    for (const Term &term : terms) {
        const bool negative = term.c.is_negative();
        const numeric size = GiNaC::abs(term.c);
        QString letters;
        if (term.i > 0)
            letters
                += term.i == 1 ? QStringLiteral("x") : QStringLiteral("x") + superscript(term.i);
        if (term.k > 0)
            letters
                += term.k == 1 ? QStringLiteral("y") : QStringLiteral("y") + superscript(term.k);
        QString piece;
        // A constant term is written as its number. A coefficient of size 1 before letters is
        // dropped, so 1·xy reads "xy" and −1·y reads "− y".
        if (letters.isEmpty())
            piece = numberText(size);
        else if (size == 1)
            piece = letters;
        else {
            // The coefficient as a term of x writes it, then the letters.
            piece = termsText({ { size, 1 } }, letters);
        }
        if (text.isEmpty())
            text = negative ? minusSign + piece : piece;
        else
            text += (negative ? QStringLiteral(" − ") : QStringLiteral(" + ")) + piece;
    }
    return text;
}

// The symbols of an expressed unknown.
const GiNaC::symbol &symbolOf(const QString &name)
{
    // Any name other than "y" means x.
    return name == u"y" ? y : x;
}

ex valueOf(const Expressed &expressed)
{
    // An Expressed holds name = k0 + k1·through. For y = 5 − 2x, k0 is 5 and k1 is −2, and this
    // gives the expression 5 − 2x in x.
    return expressed.k0 + expressed.k1 * symbolOf(expressed.through);
}

QString equationText(const std::vector<Written> &sides, const QString &letter = QString(),
    const QString &letterText = QString())
{
    // A side that is the letter alone takes the expression without brackets.
    const auto side = [&](const Written &written) {
        // The substitution text is taken as bracketed when it starts with "(". Its first and last
        // characters are then cut away, so "y = (5 − 2x)" reads "y = 5 − 2x".
        if (written.kind == Written::Kind::Letter && written.text == letter
            && letterText.startsWith(QLatin1Char('(')))
            return letterText.mid(1, letterText.size() - 2);
        return writtenText(written, letter, letterText);
    };
    return side(sides[0]) + QStringLiteral(" = ") + side(sides[1]);
}

void sortPairs(std::vector<Pair> &pairs)
{
    std::sort(pairs.begin(), pairs.end(), [](const Pair &a, const Pair &b) {
        // Pairs are ordered by x, then by y, and compare's sign decides which comes first.
        const int byX = compare(a.x, b.x);
        return byX != 0 ? byX < 0 : compare(a.y, b.y) < 0;
    });
}

// A polynomial in one unknown of at most the second degree, solved in one
// sentence as a system's solution writes it: "D = (−5)² − 4 · 1 · 6 = 1,
// x₁ = 2, x₂ = 3". The step holds the roots.
Step solveShortly(const ex &polynomial, const GiNaC::symbol &variable, const QString &name)
{
    // The code reads c[i] as the coefficient of the i-th power. More than three entries means a
    // degree above two, which is refused.
    const ex inX = polynomial.subs(variable == x).expand();
    std::vector<numeric> c = coefficientsOf(inX);
    if (c.size() > 3)
        throw refusalFor(Unsolved::SubstitutedAboveSecond);
    Step roots(Move::Roots);
    roots.letter = name;
    // A constant or zero polynomial gives a Roots step with no roots.
    if (c.size() <= 1)
        return roots;
    if (c.size() == 2) {
        // A linear polynomial has the root −c0/c1, so 2t − 6 gives 3.
        roots.roots = { Surd::rational(-c[0] / c[1]) };
        return roots;
    }
    const numeric a = c[2];
    const numeric b = c[1];
    const numeric free = c[0];
    // With no free term, t·(a·t + b) = 0 gives 0 and −b/a. For 2t² − 6t these are 0 and 3.
    if (free.is_zero() && !b.is_zero()) {
        Step step(Move::CommonFactor);
        step.letter = name;
        step.parts = { Expression::product(a, { { x, 1 }, { (x + b / a).expand(), 1 } }, name) };
        Roots found;
        found.add(Surd::rational(0));
        found.add(Surd::rational(-b / a));
        step.roots = found.values;
        return step;
    }
    if (b.is_zero()) {
        Step step(Move::SquareRoot);
        step.letter = name;
        // The third number is t² = −free/a. For 2t² − 8 it is 4, giving ±2. A negative value
        // leaves the roots empty, and a zero free term gives the single root 0.
        step.numbers = { a, free, -free / a };
        if (free.is_zero())
            step.roots = { Surd::rational(0) };
        else if (step.numbers[2].is_positive())
            step.roots = quadraticRoots(a, b, free);
        return step;
    }
    // Only here are both b and the free term nonzero, so the full discriminant is needed.
    return discriminantStep(a, b, free, name);
}

// Multiplies both sides so that the coefficients are whole, coprime and the
// leading one positive; the factor used.
ex primitive(const ex &polynomial, const GiNaC::symbol &variable)
{
    const std::vector<numeric> c = coefficientsOf(polynomial.subs(variable == x).expand());
    // The zero polynomial has no coefficients and is returned as it is, so nothing divides by its
    // content.
    if (c.empty())
        return polynomial;
    return (polynomial / contentOf(c)).expand();
}

Expression oneVariable(const ex &polynomial, const GiNaC::symbol &variable)
{
    return Expression::polynomial(polynomial.subs(variable == x), letterOf(variable));
}

// v expressed from a·x + b·y = c: y where it stands alone or with the
// smaller coefficient.
Expressed expressedFrom(const numeric &a, const numeric &b, const numeric &c)
{
    // y is expressed unless b is zero, or x stands alone while y does not. For 2x + 3y = 7 this
    // gives y = 7/3 − 2/3·x. For x + 3y = 7 it gives x = 7 − 3y. For 3y = 6 it gives y.
    const bool byY = !b.is_zero() && (GiNaC::abs(b) == 1 || GiNaC::abs(a) != 1 || a.is_zero());
    if (byY)
        return { QStringLiteral("y"), QStringLiteral("x"), c / b, -a / b };
    return { QStringLiteral("x"), QStringLiteral("y"), c / a, -b / a };
}

// The line is a·x + b·y = c with c on the right, so c is the negated constant term.
struct Linear {
    numeric a;
    numeric b;
    numeric c;
};

Linear linearOf(const ex &polynomial)
{
    // Only the terms of degree 0 and 1 are read, and every caller passes a polynomial of total
    // degree 1. For 2x + 3y − 7 this gives a 2, b 3 and c 7.
    return { coefficient(polynomial, 1, 0), coefficient(polynomial, 0, 1),
        -coefficient(polynomial, 0, 0) };
}

QString linearText(const Linear &line)
{
    return twoVariableText(line.a * x + line.b * y) + QStringLiteral(" = ") + numberText(line.c);
}

// Says where the expressed unknown comes from and puts it into the other
// equation.
void expressedAndPut(
    const Expressed &expressed, int from, const std::vector<Written> &other, int into, Steps &steps)
{
    // The Express step names the source equation. The Substitute step then shows the other
    // equation with the expressed letter replaced. bracketsPutIn depends on Substitute being the
    // step added last.
    Step &said = steps.add(Move::Express);
    said.expressed = expressed;
    said.which = from;
    Step &put = steps.add(Move::Substitute);
    put.which = into;
    put.parts
        = { Expression::written(equationText(other, expressed.name, substitutionText(expressed))) };
}

// Whether the equation just put in has brackets to open.
bool bracketsPutIn(const Steps &steps)
{
    // This holds only straight after expressedAndPut, whose Substitute step has exactly one part.
    return steps.back().parts.front().text.contains(QLatin1Char('('));
}

// Substitutes the expression into the other equation and solves it.
Pairs bySubstitution(
    const Expressed &expressed, int from, const std::vector<Written> &other, int into, Steps &steps)
{
    expressedAndPut(expressed, from, other, into, steps);
    const GiNaC::symbol &through = symbolOf(expressed.through);
    const QString name = expressed.through;
    // Replacing the expressed unknown leaves one unknown, through, in the other equation's
    // polynomial.
    const ex reduced = (other[0].value - other[1].value)
                           .subs(symbolOf(expressed.name) == valueOf(expressed))
                           .expand();
    const ex whole = primitive(reduced, through);
    // This is read before CollectSubstituted is added, because after that steps.back() is no
    // longer the Substitute step.
    const bool brackets = bracketsPutIn(steps);
    Step &collected = steps.add(Move::CollectSubstituted);
    collected.brackets = brackets;
    collected.letter = name;
    collected.parts = { oneVariable(reduced, through) };
    // The whole-coefficient form is shown only when primitive changed the polynomial and it is not
    // zero.
    if (!(whole - reduced).expand().is_zero() && !reduced.is_zero())
        collected.parts.push_back(oneVariable(whole, through));
    Pairs pairs;
    // If through cancels, the system has no pairs, or every point of the expressed line solves it.
    // The zero case records that line, such as "y = 5 − 2x", instead of pairs.
    if (!reduced.has(through)) {
        collected.none = true;
        collected.holds = reduced.is_zero();
        if (reduced.is_zero())
            pairs.line = expressed.name + QStringLiteral(" = ") + expressedText(expressed);
        return pairs;
    }
    Step solved = solveShortly(whole, through, name);
    // The roots are copied out before the step is moved into the SolvedShortly substep.
    const std::vector<Surd> roots = solved.roots;
    steps.add(Move::SolvedShortly).substeps = { std::move(solved) };
    for (const Surd &root : roots) {
        const Surd value = expressed.at(root);
        // The expressed unknown's value comes from expressed.at. The pair's order depends on which
        // symbol was solved for.
        pairs.values.push_back(&through == &x ? Pair { root, value } : Pair { value, root });
    }
    if (!roots.empty()) {
        Step &back = steps.add(Move::BackSubstitute);
        back.expressed = expressed;
        back.roots = roots;
    }
    sortPairs(pairs.values);
    return pairs;
}

// Two linear equations.
Pairs linearSystem(const std::vector<Written> &first, const std::vector<Written> &second,
    const ex &p1, const ex &p2, Steps &steps)
{
    Linear l1 = linearOf(p1);
    Linear l2 = linearOf(p2);
    // The standard form is shown only when an equation as written differs from its a·x + b·y = c
    // text.
    if (linearText(l1) != equationText(first) || linearText(l2) != equationText(second))
        steps.add(Move::StandardForm).parts
            = { Expression::written(linearText(l1)), Expression::written(linearText(l2)) };
    // For 2x + 3y = 7 and 4x + 6y = 1, D = 2·6 − 4·3 = 0.
    const numeric D = l1.a * l2.b - l2.a * l1.b;
    Pairs pairs;
    if (D.is_zero()) {
        // Proportional coefficients: one line, or two parallel lines.
        const bool same
            = (l1.a * l2.c - l2.a * l1.c).is_zero() && (l1.b * l2.c - l2.b * l1.c).is_zero();
        // For the example, 2·1 − 4·7 ≠ 0, so the lines are parallel. 2x + 3y = 7 with 4x + 6y = 14
        // would be one line.
        if (same) {
            steps.add(Move::SameLine);
            // If the first equation has no unknowns left, its line cannot be expressed, so the
            // second equation is used.
            const Linear &line = l1.a.is_zero() && l1.b.is_zero() ? l2 : l1;
            const Expressed expressed = expressedFrom(line.a, line.b, line.c);
            pairs.line = expressed.name + QStringLiteral(" = ") + expressedText(expressed);
        } else {
            steps.add(Move::ParallelLines).parts
                = { Expression::written(linearText(l1)), Expression::written(linearText(l2)) };
        }
        return pairs;
    }
    const auto unit = [](const numeric &value) { return GiNaC::abs(value) == 1; };
    if (unit(l1.b) || unit(l1.a) || unit(l2.b) || unit(l2.a)) {
        // Substitution is preferred whenever a coefficient is ±1. For 3x + y = 5 and x + 2y = 5, y
        // = 5 − 3x is taken from the first. For 2x + 3y = 7 and x + 3y = 4, x = 4 − 3y is taken
        // from the second.
        const bool fromFirst = unit(l1.b) || (unit(l1.a) && !unit(l2.b));
        const Linear &line = fromFirst ? l1 : l2;
        const Expressed expressed = unit(line.b)
            ? Expressed { QStringLiteral("y"), QStringLiteral("x"), line.c / line.b,
                  -line.a / line.b }
            : Expressed { QStringLiteral("x"), QStringLiteral("y"), line.c / line.a,
                  -line.b / line.a };
        const std::vector<Written> &other = fromFirst ? second : first;
        const QString name = expressed.through;
        expressedAndPut(expressed, fromFirst ? firstEquation : secondEquation, other,
            fromFirst ? secondEquation : firstEquation, steps);
        const QString put = substitutionText(expressed);
        Side left;
        Side right;
        // Each piece of the other equation's sides gets its text with the substitution put in, and
        // a Sum piece is bracketed. Its value is rewritten in x, so solveLinear works in one
        // unknown shown under its own name.
        for (int s = 0; s < 2; ++s) {
            Side side = sideOf(other[std::size_t(s)]);
            for (Piece &piece : side) {
                piece.text = writtenText(*piece.written, expressed.name, put);
                if (piece.written->kind == Written::Kind::Sum)
                    piece.text = QLatin1Char('(') + piece.text + QLatin1Char(')');
                piece.value = piece.value.subs(symbolOf(expressed.name) == valueOf(expressed))
                                  .subs(symbolOf(expressed.through) == x);
                piece.written = nullptr;
            }
            (s == 0 ? left : right) = side;
        }
        // The root is rational because both equations are linear with number coefficients.
        const LinearResult result = solveLinear(left, right, FormulaRelation::Equal, steps, name);
        const Surd root = Surd::rational(result.root);
        const Surd value = expressed.at(root);
        Step &found = steps.add(Move::ExpressedValue);
        found.expressed = expressed;
        found.roots = { root };
        pairs.values.push_back(name == u"x" ? Pair { root, value } : Pair { value, root });
        return pairs;
    }
    // By addition: opposite coefficients of x.
    const numeric g = GiNaC::gcd(l1.a.numer() * l2.a.denom(), l2.a.numer() * l1.a.denom());
    numeric m1 = l2.a / g;
    numeric m2 = -l1.a / g;
    // The multipliers are flipped so that the first is positive. For a1 = 2 and a2 = −2, g = 2 and
    // −1, −1 become 1, 1.
    if (m1.is_negative()) {
        m1 = -m1;
        m2 = -m2;
    }
    // For 2x + 3y = 7 and 3x − 5y = 1, g = 1, m1 = 3 and m2 = −2. This gives 6x + 9y = 21 and −6x
    // + 10y = −2.
    const Linear s1 { l1.a * m1, l1.b * m1, l1.c * m1 };
    const Linear s2 { l2.a * m2, l2.b * m2, l2.c * m2 };
    // Coefficients of x already opposite are added as they stand.
    if (m1 != 1 || m2 != 1) {
        Step &multiplied = steps.add(Move::MultiplyEquations);
        multiplied.numbers = { m1, m2 };
        multiplied.parts
            = { Expression::written(linearText(s1)), Expression::written(linearText(s2)) };
    }
    // The sum is b = −D/g, which is never zero on this path because D is nonzero. In the example,
    // 19y = 19, so y = 1.
    const numeric b = s1.b + s2.b;
    const numeric c = s1.c + s2.c;
    const numeric yValue = c / b;
    steps.add(Move::AddEquations).numbers = { b, c, yValue };
    // x is taken from the first equation: (7 − 3·1)/2 = 2.
    const numeric xValue = (l1.c - l1.b * yValue) / l1.a;
    steps.add(Move::SubstituteFound).numbers = { l1.a, l1.b, l1.c, yValue, xValue };
    pairs.values.push_back({ Surd::rational(xValue), Surd::rational(yValue) });
    return pairs;
}

// Two equations of the second degree whose sum or difference leaves a
// linear equation or one unknown.
Pairs byCombination(const std::vector<Written> &first, const ex &p1, const ex &p2, Steps &steps)
{
    // The difference is tried before the sum. A zero combination, from identical or opposite
    // equations, is skipped.
    for (const bool subtract : { true, false }) {
        const ex combined = (subtract ? p1 - p2 : p1 + p2).expand();
        if (combined.is_zero())
            continue;
        // Each try records a CombineEquations step, where turns marks the difference.
        const auto said = [&steps, subtract](Expression result) -> Step & {
            Step &step = steps.add(Move::CombineEquations);
            step.turns = subtract;
            step.parts = { std::move(result) };
            return step;
        };
        // A linear combination gives an unknown that is put into the first equation.
        if (totalDegree(combined) == 1) {
            said(Expression::written(twoVariableText(combined)));
            const Linear line = linearOf(combined);
            return bySubstitution(
                expressedFrom(line.a, line.b, line.c), foundEquation, first, firstEquation, steps);
        }
        if (GiNaC::is_a<numeric>(combined)) {
            // Both unknowns cancel and a false equality is left: no pair
            // makes both equations true.
            said(Expression::written(numberText(GiNaC::ex_to<numeric>(combined)))).none = true;
            return Pairs {};
        }
        const bool onlyX = !combined.has(y);
        const bool onlyY = !combined.has(x);
        // A combination still holding both unknowns at degree two is of no use, so the next sign
        // is tried.
        if (!onlyX && !onlyY)
            continue;
        const GiNaC::symbol &one = onlyX ? x : y;
        const GiNaC::symbol &other = onlyX ? y : x;
        const QString oneName = letterOf(one);
        const QString otherName = letterOf(other);
        said(oneVariable(combined, one));
        // For x² + y² = 13 and x² − y² = 5, the difference 2y² − 8 gives y = ±2. Each value put
        // into the first equation gives x² − 9, so x = ±3, and there are four pairs.
        Step solved = solveShortly(primitive(combined, one), one, oneName);
        const std::vector<Surd> values = solved.roots;
        steps.add(Move::SolvedShortly).substeps = { std::move(solved) };
        Pairs pairs;
        for (const Surd &value : values) {
            const ex rest = p1.subs(one == value.value()).expand();
            Step restSolved = solveShortly(primitive(rest, other), other, otherName);
            const std::vector<Surd> others = restSolved.roots;
            Step &at = steps.add(Move::OtherUnknownAt);
            at.letter = oneName;
            at.roots = { value };
            at.parts = { oneVariable(rest, other) };
            at.substeps = { std::move(restSolved) };
            for (const Surd &found : others)
                pairs.values.push_back(onlyX ? Pair { value, found } : Pair { found, value });
        }
        sortPairs(pairs.values);
        return pairs;
    }
    // Neither the difference nor the sum left a linear equation or one unknown.
    throw refusalFor(Unsolved::NotReducedToOneUnknown);
}

// Two equations of the second degree, one added to the other λ times, come
// to (x + y)² = c or (x − y)² = c, as x² + y² = 25; xy = 12 with λ = 2 or
// x² + xy = 15; y² + xy = 10 with λ = 1: x ± y = ±√c, each a linear
// equation put into the first. None where no such λ is found or √c is no
// rational number.
std::optional<Pairs> bySquareOfSum(
    const std::vector<Written> &first, const ex &p1, const ex &p2, Steps &steps)
{
    const auto quadratic = [](const ex &p) {
        // These are the coefficients of x², xy and y², in that order.
        return std::array<numeric, 3> { coefficient(p, 2, 0), coefficient(p, 1, 1),
            coefficient(p, 0, 2) };
    };
    const std::array<numeric, 3> q1 = quadratic(p1);
    const std::array<numeric, 3> q2 = quadratic(p2);
    // λ where the x² and y² coefficients of p1 + λ·p2 agree, or, where they
    // agree for every λ, where the xy coefficient is twice theirs.
    std::vector<numeric> candidates;
    if (q2[0] != q2[2]) {
        // λ solves q1[0] + λ·q2[0] = q1[2] + λ·q2[2]. For x² + xy = 15 and y² + xy = 10, λ = (0 −
        // 1)/(0 − 1) = 1, and the sum is x² + 2xy + y² = 25.
        candidates.push_back((q1[2] - q1[0]) / (q2[0] - q2[2]));
    } else if (q1[0] == q1[2]) {
        // For x² + y² = 25 and xy = 12, the sign 1 gives λ = 2/1 = 2 and the sign −1 gives λ = −2.
        // If only the second equation's diagonal agrees, there is no candidate.
        for (const int sign : { 1, -1 }) {
            const numeric divisor = q2[1] - sign * 2 * q2[0];
            if (!divisor.is_zero())
                candidates.push_back((sign * 2 * q1[0] - q1[1]) / divisor);
        }
    }
    for (const numeric &lambda : candidates) {
        const ex combined = (p1 + lambda * p2).expand();
        const numeric k = coefficient(combined, 2, 0);
        const numeric middle = coefficient(combined, 1, 1);
        // The combination must be k·(x ± y)² plus a number, with no linear terms. Otherwise the
        // candidate is dropped.
        if (k.is_zero() || coefficient(combined, 0, 2) != k
            || GiNaC::abs(middle) != GiNaC::abs(2 * k) || !coefficient(combined, 1, 0).is_zero()
            || !coefficient(combined, 0, 1).is_zero())
            continue;
        const int sign = (middle / k).is_positive() ? 1 : -1;
        // k·(x ± y)² + free = 0.
        const numeric square = -coefficient(combined, 0, 0) / k;
        // A negative square gets root 0 so that the rational check passes. The step then reports
        // that there are no pairs.
        const Surd root = square.is_positive() ? squareRoot(square) : Surd::rational(0);
        if (!root.isRational())
            continue;
        Step &step = steps.add(Move::SquareOfSum);
        step.numbers = { lambda, square };
        step.turns = sign < 0;
        // The first equation added to the second 1/λ times where that is
        // the whole number.
        const bool toSecond = !lambda.is_integer() && lambda.inverse().is_integer();
        const numeric scale = toSecond ? lambda.inverse() : numeric(1);
        if (toSecond) {
            step.which = 1;
            step.numbers.front() = scale;
        }
        // The square side is written without its free term against the number, as "x² + 2xy + y² =
        // 49".
        step.parts = { Expression::written(twoVariableText((combined + k * square) * scale)
            + QStringLiteral(" = ") + numberText(k * square * scale)) };
        Pairs pairs;
        if (square.is_negative()) {
            step.none = true;
            return pairs;
        }
        Roots sums;
        sums.add(root);
        sums.add(negatedSurd(root));
        step.roots = sums.values;
        for (const Surd &sum : sums.values) {
            // x + y = s: y = s − x; x − y = s: y = x − s.
            const Expressed expressed { QStringLiteral("y"), QStringLiteral("x"),
                sign > 0 ? sum.p : -sum.p, numeric(-sign) };
            // SumCase steps are added only when more than one sum is kept.
            if (sums.values.size() > 1) {
                Step &taken = steps.add(Move::SumCase);
                taken.roots = { sum };
                taken.turns = sign < 0;
            }
            // For x + y = 7, y = 7 − x put into x² + y² = 25 gives x = 3 or 4.
            const Pairs found
                = bySubstitution(expressed, foundEquation, first, firstEquation, steps);
            // An identity in any case gives infinitely many pairs, so the whole method gives up.
            if (!found.line.isEmpty())
                return std::nullopt;
            pairs.values.insert(pairs.values.end(), found.values.begin(), found.values.end());
        }
        sortPairs(pairs.values);
        return pairs;
    }
    return std::nullopt;
}

} // namespace

QStringList graphFormulasOf(const ex &equation)
{
    // y from the equation where it is of the first or second degree in y
    // with a number before its highest power: a line, a parabola, a
    // hyperbola, a circle as its two halves.
    const ex polynomial = equation.expand();
    // The value is split into numerator and denominator. Each part with more than one term is
    // bracketed around "/".
    const auto formula = [](const ex &value) {
        const ex pair = value.normal().numer_denom();
        const ex top = pair.op(0).expand();
        const ex bottom = pair.op(1).expand();
        const QString numerator = polynomialText(top);
        if (bottom == 1)
            return numerator;
        const QString denominator = polynomialText(bottom);
        const auto bracketed = [](const ex &part, const QString &text) {
            return termsOf(part).size() == 1 ? text : QLatin1Char('(') + text + QLatin1Char(')');
        };
        return bracketed(top, numerator) + QLatin1Char('/') + bracketed(bottom, denominator);
    };
    const int degree = polynomial.degree(y);
    const ex a = polynomial.coeff(y, degree);
    // No y, a degree above two, or a leading y² coefficient that holds x gives no formulas.
    if (degree < 1 || degree > 2 || (degree == 2 && !GiNaC::is_a<numeric>(a)))
        return {};
    if (degree == 1)
        return { formula(-polynomial.coeff(y, 0) / a) };
    const ex b = polynomial.coeff(y, 1);
    const ex c = polynomial.coeff(y, 0);
    // Completing the square gives y = −b/(2a) ± √((b² − 4ac)/(4a²)). For x² + y² − 25 the shift is
    // zero and the root is of 25 − x², which gives the circle's two halves.
    const ex middle = -b / (2 * a);
    const ex under = ((b * b - 4 * a * c) / (4 * a * a)).expand();
    const QString root = QStringLiteral("sqrt(") + formula(under) + QLatin1Char(')');
    QString shift;
    // A shift of more than one term is bracketed before the ± root.
    if (!middle.is_zero())
        shift = termsOf(middle.expand()).size() == 1
            ? formula(middle) + QLatin1Char(' ')
            : QLatin1Char('(') + formula(middle) + QStringLiteral(") ");
    if (shift.isEmpty())
        return { root, QStringLiteral("−") + root };
    return { shift + QStringLiteral("+ ") + root, shift + QStringLiteral("− ") + root };
}

Pairs solveEquationSystem(
    const std::vector<Written> &first, const std::vector<Written> &second, Steps &steps)
{
    const ex p1 = (first[0].value - first[1].value).expand();
    const ex p2 = (second[0].value - second[1].value).expand();
    for (const ex &p : { p1, p2 }) {
        // Denominators must be cleared first, as solveSystemOfEquations does. Here a
        // non-polynomial equation is refused.
        if (!p.is_polynomial(GiNaC::lst { x, y }))
            throw refusalFor(Unsolved::UnknownInDenominatorOfSystem);
    }
    if (!p1.has(y) && !p2.has(y))
        throw refusalFor(Unsolved::NoYInSystem);
    const int d1 = totalDegree(p1);
    const int d2 = totalDegree(p2);
    // The total degrees choose the method: both linear, one linear and one quadratic, or both
    // quadratic. Anything else is refused below.
    if (d1 == 0 || d2 == 0)
        throw refusalFor(Unsolved::EquationWithoutUnknowns);
    if (d1 == 1 && d2 == 1)
        return linearSystem(first, second, p1, p2, steps);
    if ((d1 == 1 && d2 == 2) || (d1 == 2 && d2 == 1)) {
        const bool firstLinear = d1 == 1;
        const Linear line = linearOf(firstLinear ? p1 : p2);
        // The linear equation gives the expressed unknown, which goes into the other, quadratic
        // equation.
        return bySubstitution(expressedFrom(line.a, line.b, line.c),
            firstLinear ? firstEquation : secondEquation, firstLinear ? second : first,
            firstLinear ? secondEquation : firstEquation, steps);
    }
    if (d1 == 2 && d2 == 2) {
        // Tried first as before; where it comes to nothing, by the square
        // of a sum.
        Steps combined;
        try {
            const Pairs pairs = byCombination(first, p1, p2, combined);
            for (const Step &step : combined.list())
                steps.add(step);
            return pairs;
        } catch (const Refusal &) {
            Steps squared;
            const std::optional<Pairs> pairs = bySquareOfSum(first, p1, p2, squared);
            // The refusal from byCombination is rethrown when the square of a sum also finds
            // nothing.
            if (!pairs)
                throw;
            for (const Step &step : squared.list())
                steps.add(step);
            return *pairs;
        }
    }
    throw refusalFor(Unsolved::SystemAboveSecond);
}

} // namespace exact
