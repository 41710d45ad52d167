/*
 * Solves equations in x and records each move as it goes, appending to Steps in the order a
 * written solution would read. solveEquation on written sides first tries methods that depend on
 * the equation's shape: a zero product on either side, a squared bracket, a power of a bracket,
 * then a difference of squares. Otherwise it falls back to summed pieces, where an equation of
 * degree at most one goes to solveLinear. Anything of higher degree is opened into one polynomial
 * equal to zero by movedToTheLeft and passed to solvePolynomial, which picks a method from the
 * degree and the zero coefficients. The factoring methods end in productIsZero, whose factors go
 * back through solveFactor and solvePolynomial, so each split lowers the degree.
 */
#include "maths/solver_p.h"

#include <algorithm>

namespace exact {

namespace {

// Every coefficient and degree below is taken in this one symbol, the same object that unknown()
// returns to the rest of the folder.
const GiNaC::symbol &x = unknown();

// The integer coefficients of a polynomial, made whole and primitive, with
// the sentences that say so.
std::vector<numeric> wholeCoefficients(
    std::vector<numeric> coefficients, Steps &steps, const QString &name, bool positiveLead)
{
    // Coefficients are indexed by power, so back() is the leading one. The lcm of all denominators
    // clears the fractions: for x²/2 − 1/3 the lcm is 6, which gives 3x² − 2.
    numeric denominators = 1;
    for (const numeric &c : coefficients)
        denominators = GiNaC::lcm(denominators, c.denom());
    numeric factor = denominators;
    // With positiveLead a negative leading coefficient flips the factor, so −x² + 4 is shown
    // multiplied by −1 rather than left negative.
    if (positiveLead && coefficients.back().is_negative())
        factor = -factor;
    const auto scaled = [&coefficients](const numeric &by) {
        for (numeric &c : coefficients)
            c *= by;
    };
    // said shows the polynomial as it stands after scaling, so each call must follow its scaled()
    // call.
    const auto said = [&coefficients, &steps, &name](Move move, const numeric &by) {
        Step &step = steps.add(move);
        step.numbers = { by };
        step.sides
            = { Expression::polynomial(polynomialOf(coefficients), name), Expression::ofNumber(0) };
    };
    if (factor != 1) {
        scaled(factor);
        said(Move::MultiplyBoth, factor);
    }
    // The gcd starts from 0 because gcd(0, c) is |c|; after the scaling every coefficient is
    // whole, so 6x² + 4x − 2 gives 2 and becomes 3x² + 2x − 1.
    numeric common = 0;
    for (const numeric &c : coefficients)
        common = GiNaC::gcd(common, c);
    if (common > 1) {
        scaled(1 / common);
        said(Move::DivideBoth, common);
    }
    return coefficients;
}

// a·x² + b·x + c = 0 by the discriminant.
Roots byDiscriminant(std::vector<numeric> coefficients, Steps &steps, const QString &name)
{
    coefficients = wholeCoefficients(coefficients, steps, name, true);
    // The step is built apart from steps so that its roots can be copied before it is moved in. It
    // takes a, b and c from the powers 2, 1 and 0.
    Step step = discriminantStep(coefficients[2], coefficients[1], coefficients[0], name);
    Roots roots;
    for (const Surd &root : step.roots)
        roots.add(root);
    steps.add(std::move(step));
    return roots;
}

// a·x² + c = 0: x² = −c/a.
Roots bySquareRoot(const std::vector<numeric> &coefficients, Steps &steps, const QString &name)
{
    const numeric a = coefficients[2];
    const numeric c = coefficients[0];
    // For 2x² − 8 = 0 the value is −(−8)/2 = 4, which gives the roots 2 and −2. A negative value
    // gives no root, but the step is still added, with an empty list.
    const numeric value = -c / a;
    Roots roots;
    if (value.is_zero()) {
        roots.add(Surd::rational(0));
    } else if (value.is_positive()) {
        const Surd root = squareRoot(value);
        roots.add(root);
        roots.add(negatedSurd(root));
    }
    Step &step = steps.add(Move::SquareRoot);
    step.letter = name;
    step.numbers = { a, c, value };
    step.roots = roots.values;
    return roots;
}

// a·xᵏ = 0 (k above 2): xᵏ = 0, so x = 0.
Roots byPowerIsZero(const std::vector<numeric> &coefficients, Steps &steps, const QString &name)
{
    // Dividing is shown only when the leading coefficient is not 1: for 3x³ = 0 it shows x³ = 0.
    const numeric &a = coefficients.back();
    if (a != 1) {
        Step &divided = steps.add(Move::DivideBoth);
        divided.numbers = { a };
        divided.sides = { Expression::polynomial(polynomialOf(coefficients) / a, name),
            Expression::ofNumber(0) };
    }
    steps.add(Move::PowerIsZero).parts = { Expression::written(name) };
    Roots roots;
    roots.add(Surd::rational(0));
    return roots;
}

// One factor = 0 among several: a linear one is solved at once.
Roots solveFactor(const ex &factor, Steps &steps, const QString &name)
{
    const std::vector<numeric> coefficients = coefficientsOf(factor);
    Roots roots;
    // Two coefficients make the factor linear. Its root −b/a gets no step of its own, because the
    // ZeroProduct sentence has already listed the factor.
    if (coefficients.size() == 2) {
        roots.add(Surd::rational(-coefficients[0] / coefficients[1]));
        return roots;
    }
    const Terms terms = termsOf(factor);
    // A single term here has degree two or more, so a·xᵏ = 0 gives only x = 0.
    if (terms.size() == 1) { // x^k = 0
        roots.add(Surd::rational(0));
        return roots;
    }
    // A harder factor is announced and then solved in full by a recursive call on its expanded
    // form.
    steps.add(Move::SolveFactor).parts = { Expression::polynomial(factor, name) };
    return solvePolynomial(factor.expand(), steps, name);
}

bool sameRoots(const std::vector<Surd> &a, const std::vector<Surd> &b)
{
    // The four-iterator std::equal also requires equal lengths, and the roots are compared in
    // order.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const Surd &x, const Surd &y) { return compare(x, y) == 0; });
}

// Whether the step's last sentence names these roots of the letter as the
// roots found.
bool saysRoots(const Step &step, const Roots &roots, const QString &name)
{
    // numbers[3] is D, as discriminantStep stores a, b, c, D; a discriminant step names roots only
    // when D is positive.
    const bool named = step.move == Move::Roots
        || (step.move == Move::Discriminant && step.numbers[3].is_positive());
    return named && step.letter == name && sameRoots(step.roots, roots.values);
}

// A factor that is a number once opened, not zero, gives no root: it is
// named apart from the factors with x.
Roots productIsZero(const std::vector<ex> &factors, Steps &steps, const QString &name)
{
    // said is filled completely before the factors are solved, and those add steps of their own
    // after it. Number factors go into its numbers and factors with x into its parts.
    Step &said = steps.add(Move::ZeroProduct);
    said.letter = name;
    std::vector<ex> withUnknown;
    for (const ex &factor : factors) {
        if (GiNaC::is_a<numeric>(factor)) {
            said.numbers.push_back(GiNaC::ex_to<numeric>(factor));
        } else {
            said.parts.push_back(Expression::polynomial(factor, name));
            withUnknown.push_back(factor);
        }
    }
    Roots roots;
    // Factors that are only numbers cannot be zero here, so the product has no root.
    if (withUnknown.empty()) // said: "поэтому корней нет"
        return roots;
    for (const ex &factor : withUnknown)
        roots.add(solveFactor(factor, steps, name));
    // A last factor that found every root has said them already.
    if (!saysRoots(steps.back(), roots, name)) {
        Step &found = steps.add(Move::Roots);
        found.letter = name;
        found.roots = roots.values;
    }
    return roots;
}

// A polynomial with whole coefficients: its content taken out, its leading
// coefficient positive.
ex primitivePart(const ex &polynomial, numeric &content)
{
    std::vector<numeric> coefficients = coefficientsOf(polynomial);
    // content is an output for the caller, and each coefficient is divided by it.
    content = contentOf(coefficients);
    for (numeric &c : coefficients)
        c /= content;
    return polynomialOf(coefficients);
}

// a·x² + b·x = 0: x(a·x + b) = 0, with the whole common factor in front.
Roots byCommonFactor(const std::vector<numeric> &coefficients, Steps &steps, const QString &name)
{
    // low is the lowest power present. The caller reaches this only with a zero constant term, so
    // low is at least 1.
    const int low
        = int(std::find_if(coefficients.begin(), coefficients.end(), [](const numeric &c) {
              return !c.is_zero();
          }) - coefficients.begin());
    // rest is the polynomial divided by x^low: 6x³ + 4x² has coefficients {0, 0, 4, 6}, which give
    // low 2 and rest 6x + 4.
    std::vector<numeric> rest(coefficients.begin() + low, coefficients.end());
    numeric content;
    const ex inner = primitivePart(polynomialOf(rest), content);
    const bool whole = std::all_of(
        coefficients.begin(), coefficients.end(), [](const numeric &c) { return c.is_integer(); });
    // The content is moved in front of the bracket only when all coefficients are whole; with
    // fractions the bracket keeps them and the front is 1.
    numeric front = whole ? content : numeric(1);
    const ex shownInner = polynomialOf(rest) / front;
    const ex monomial = GiNaC::pow(x, low);
    steps.add(Move::CommonFactor).parts
        = { Expression::product(front, { { monomial, 1 }, { shownInner.expand(), 1 } }, name) };
    // The number in front is not passed as a factor, so the zero-product sentence lists only x^low
    // and the bracket.
    return productIsZero({ monomial, shownInner.expand() }, steps, name);
}

// a·x⁴ + b·x² + c = 0 by t = x².
Roots byNewUnknown(const std::vector<numeric> &coefficients, Steps &steps, const QString &name)
{
    // The coefficients of x⁰, x² and x⁴ become c + b·t + a·t², a quadratic in t.
    const std::vector<numeric> inT = { coefficients[0], coefficients[2], coefficients[4] };
    // The new letter must differ from the task's own, so u is used when the task already writes t.
    const QString t = name == u"t" ? QStringLiteral("u") : QStringLiteral("t");
    Step &introduced = steps.add(Move::NewUnknown);
    introduced.letter = name;
    introduced.parts = { Expression::polynomial(polynomialOf(inT), t) };
    const Roots values = solvePolynomial(polynomialOf(inT), steps, t);
    Roots roots;
    // For x⁴ − 5x² + 4 the values of t are 1 and 4, which give x = ±1 and x = ±2. A negative t
    // gives no x but still gets its BackFromNewUnknown step, with an empty list.
    for (const Surd &value : values.values) {
        Roots found;
        const int sign = signOf(value);
        if (sign == 0) {
            found.add(Surd::rational(0));
        } else if (sign > 0) {
            // √(5 − √22) where t is irrational.
            const Surd root = squareRootOf(value);
            found.add(root);
            found.add(negatedSurd(root));
        }
        roots.add(found);
        Step &back = steps.add(Move::BackFromNewUnknown);
        back.letter = name;
        back.parts = { Expression::written(t) };
        // A rational t is recorded as its number p, and an irrational one as the whole Surd.
        if (value.isRational())
            back.numbers = { value.p };
        else
            back.values = { value };
        back.roots = found.values;
    }
    return roots;
}

// Four terms that pair off with a common bracket:
// x³ + 2x² − 9x − 18 = x²(x + 2) − 9(x + 2).
std::optional<Roots> byGrouping(const ex &polynomial, Steps &steps, const QString &name)
{
    const Terms terms = termsOf(polynomial);
    // Only exactly four terms with whole coefficients are tried. Any other polynomial returns
    // nullopt so that solvePolynomial moves on to byRationalRoot.
    if (terms.size() != 4)
        return std::nullopt;
    for (const Monomial &term : terms) {
        if (!term.coefficient.is_integer())
            return std::nullopt;
    }
    // The gcd of the two coefficients is taken out with the sign of the first term, together with
    // the lower of the two powers. The pair −9x − 18 gives common −9, power 0 and bracket x + 2.
    const auto pair = [](const Monomial &a, const Monomial &b, numeric &common, int &power) {
        common = GiNaC::gcd(a.coefficient, b.coefficient);
        if (a.coefficient.is_negative())
            common = -common;
        power = std::min(a.power, b.power);
        return (a.coefficient / common) * GiNaC::pow(x, a.power - power)
            + (b.coefficient / common) * GiNaC::pow(x, b.power - power);
    };
    numeric first;
    numeric second;
    int firstPower = 0;
    int secondPower = 0;
    const ex left = pair(terms[0], terms[1], first, firstPower).expand();
    const ex right = pair(terms[2], terms[3], second, secondPower).expand();
    // The two brackets must be equal and hold x. Pairs such as x³ + 2x² and 3x + 1 give different
    // brackets, and then nullopt is returned.
    if (!(left - right).expand().is_zero() || left.degree(x) < 1)
        return std::nullopt;
    const ex firstFactor = first * GiNaC::pow(x, firstPower);
    const ex secondFactor = second * GiNaC::pow(x, secondPower);
    Step &grouped = steps.add(Move::Grouping);
    grouped.parts
        = { Expression::product(first, { { GiNaC::pow(x, firstPower), 1 }, { left, 1 } }, name),
              Expression::product(
                  GiNaC::abs(second), { { GiNaC::pow(x, secondPower), 1 }, { left, 1 } }, name) };
    grouped.turns = second.is_negative();
    // other collects the two multipliers, here x² − 9, so the product becomes (x + 2)(x² − 9).
    const ex other = (firstFactor + secondFactor).expand();
    steps.add(Move::CommonFactor).parts
        = { Expression::product(1, { { left, 1 }, { other, 1 } }, name),
              Expression::polynomial(left, name) };
    return productIsZero({ left, other }, steps, name);
}

// A rational root found among the divisors, then the division by its
// factor.
std::optional<Roots> byRationalRoot(const ex &polynomial, Steps &steps, const QString &name)
{
    // The degree is checked before factorList runs; a polynomial above highestFactoredDegree is
    // refused.
    if (polynomial.degree(x) > highestFactoredDegree)
        throw refusalFor(Unsolved::DegreeAboveFour);
    numeric content;
    std::optional<numeric> best;
    for (const Factor &factor : factorList(polynomial, content)) {
        // Only linear factors of the factorisation give rational roots; the factors of higher
        // degree are skipped.
        if (factor.polynomial.degree(x) != 1)
            continue;
        const std::vector<numeric> c = coefficientsOf(factor.polynomial);
        const numeric root = -c[0] / c[1];
        // Among −1, 2 and 1/2 the choice is −1: whole roots come first, then the smaller modulus,
        // and 1 wins over −1.
        const auto preferred = [](const numeric &a, const numeric &b) {
            // Whole roots first, small ones first, positive before negative.
            if (a.is_integer() != b.is_integer())
                return a.is_integer();
            if (GiNaC::abs(a) != GiNaC::abs(b))
                return GiNaC::abs(a) < GiNaC::abs(b);
            return a.is_positive();
        };
        if (!best || preferred(root, *best))
            best = root;
    }
    if (!best)
        return std::nullopt;
    std::vector<numeric> coefficients = coefficientsOf(polynomial);
    // The coefficients are made whole but their sign is kept, so that the division by a factor
    // with whole coefficients gives a quotient that is shown cleanly.
    coefficients = wholeCoefficients(coefficients, steps, name, false);
    const ex whole = polynomialOf(coefficients);
    const numeric r = *best;
    Step &found = steps.add(Move::RationalRoot);
    found.letter = name;
    found.numbers = { r };
    // The factor is kept whole: a root 3/2 gives 2x − 3 rather than x − 3/2.
    const ex divisor = r.denom() * x - r.numer();
    // Since r is a root, the divisor divides the polynomial, and quo gives the quotient of one
    // degree less.
    const ex quotient = GiNaC::quo(whole, divisor, x).expand();
    steps.add(Move::DivideByRootFactor).parts
        = { Expression::polynomial(whole, name), Expression::polynomial(divisor, name),
              Expression::product(1, { { divisor, 1 }, { quotient, 1 } }, name) };
    return productIsZero({ divisor, quotient }, steps, name);
}

} // namespace

Terms openedTerms(const Side &side)
{
    // Piece values already carry the sign of subtraction, from sideOf, so the concatenated terms
    // are signed and keep the pieces' order.
    Terms terms;
    for (const Piece &piece : side) {
        const Terms pieceTerms = termsOf(piece.value);
        terms.insert(terms.end(), pieceTerms.begin(), pieceTerms.end());
    }
    return terms;
}

bool isOpened(const Piece &piece)
{
    const Terms terms = termsOf(piece.value);
    // A piece with no terms has value zero, and it counts as opened only when it is written as
    // "0".
    if (terms.empty())
        return piece.text == u"0";
    if (terms.size() != 1)
        return false;
    // A subtracted piece holds the negated value, so its text is compared with a minus sign in
    // front.
    return termsText({ terms.front() })
        == (piece.subtracted ? QChar(0x2212) + piece.text : piece.text);
}

Step discriminantStep(const numeric &a, const numeric &b, const numeric &c, const QString &name)
{
    Step step(Move::Discriminant);
    step.letter = name;
    // numbers holds a, b, c and D in that order, and saysRoots reads D at index 3. For x² − 5x +
    // 6, D = 25 − 24 = 1. A negative D leaves the roots empty.
    const numeric D = b * b - 4 * a * c;
    step.numbers = { a, b, c, D };
    if (D.is_zero())
        step.roots = { Surd::rational(-b / (2 * a)) };
    else if (D.is_positive())
        step.roots = rootsByDiscriminant(a, b, D);
    return step;
}

Side sideOf(const Written &written)
{
    Side side;
    for (const WrittenTerm &term : termsOfSide(written)) {
        QString text = writtenText(*term.written);
        // Sums are always bracketed, and so are negatives that are subtracted, so that the text
        // shows "− (−3)" and not "− −3".
        if (term.written->kind == Written::Kind::Sum
            || (term.subtracted && term.written->kind == Written::Kind::Negative))
            text = QLatin1Char('(') + text + QLatin1Char(')');
        // The value is negated when the term is subtracted, so the pieces' values add up to the
        // side's value, while the text stays unsigned.
        side.push_back({ text, term.subtracted ? -term.written->value : term.written->value,
            term.subtracted, term.written });
    }
    return side;
}

QString sideText(const Side &side)
{
    QString text;
    for (const Piece &piece : side) {
        if (text.isEmpty())
            text = piece.subtracted ? QChar(0x2212) + piece.text : piece.text;
        else
            text += (piece.subtracted ? QStringLiteral(" − ") : QStringLiteral(" + ")) + piece.text;
    }
    // An empty side reads "0".
    return text.isEmpty() ? QStringLiteral("0") : text;
}

ex movedToTheLeft(const Side &left, const Side &right, FormulaRelation relation, Steps &steps)
{
    // Every piece must pass requireExpandable before any expansion is done.
    for (const Piece &piece : left)
        requireExpandable(piece.value);
    for (const Piece &piece : right)
        requireExpandable(piece.value);
    const bool opened = std::all_of(left.begin(), left.end(), isOpened)
        && std::all_of(right.begin(), right.end(), isOpened);
    const Terms leftTerms = openedTerms(left);
    const Terms rightTerms = openedTerms(right);
    // The opening step is added only when some piece is not yet a single written term and
    // numberModuliWorkedOut returns false.
    if (!opened
        && !numberModuliWorkedOut(left, right, relation, QStringLiteral("x"),
            { Expression::ofTerms(leftTerms), Expression::ofTerms(rightTerms) }, steps)) {
        Step &step = steps.add(Move::OpenBrackets);
        step.relation = relation;
        step.sides = { Expression::ofTerms(leftTerms), Expression::ofTerms(rightTerms) };
    }
    Terms all = leftTerms;
    // The right side's terms are negated and appended. The step appears only when that side had
    // terms, so x² = 4 is shown as x² − 4 = 0.
    if (!rightTerms.empty()) {
        const Terms moved = negated(rightTerms);
        all.insert(all.end(), moved.begin(), moved.end());
        Step &step = steps.add(Move::MoveAllToTheLeft);
        step.relation = relation;
        step.sides = { Expression::ofTerms(all), Expression::ofNumber(0) };
    }
    // The expanded polynomial is returned whether or not a collecting step was shown.
    const ex polynomial = valueOfTerms(all).expand();
    if (hasLikeTerms(all)) {
        Step &step = steps.add(Move::CollectLikeTerms);
        step.relation = relation;
        step.sides = { Expression::polynomial(polynomial), Expression::ofNumber(0) };
    }
    return polynomial;
}

Roots solvePolynomial(const ex &polynomial, Steps &steps, const QString &name)
{
    const std::vector<numeric> coefficients = coefficientsOf(polynomial);
    // The index of a coefficient is its power. An empty list gives degree −1, the zero polynomial,
    // so every x is a root.
    const int degree = int(coefficients.size()) - 1;
    Roots roots;
    if (degree < 0) {
        roots.everyX = true;
        return roots;
    }
    // A nonzero constant equal to zero has no root and adds no step.
    if (degree == 0)
        return roots;
    if (degree == 1) {
        const Surd root = Surd::rational(-coefficients[0] / coefficients[1]);
        roots.add(root);
        // The step is left out only for plain x = 0. For 2x − 6 its numbers are {2, 6} and the
        // root is 3.
        if (coefficients[1] != 1 || !coefficients[0].is_zero()) {
            Step &step = steps.add(Move::LinearRoot);
            step.letter = name;
            step.numbers = { coefficients[1], -coefficients[0] };
            step.roots = { root };
        }
        return roots;
    }
    // This comes before the power-is-zero check, so a·x² = 0 reaches bySquareRoot and yields the
    // single root 0.
    if (degree == 2 && coefficients[1].is_zero())
        return bySquareRoot(coefficients, steps, name);
    // Here every coefficient but the leading one is zero, so the degree is three or more, as in
    // a·xᵏ = 0.
    if (std::all_of(coefficients.begin(), coefficients.end() - 1,
            [](const numeric &c) { return c.is_zero(); }))
        return byPowerIsZero(coefficients, steps, name);
    if (coefficients[0].is_zero())
        return byCommonFactor(coefficients, steps, name);
    if (degree == 2)
        return coefficients[1].is_zero() ? bySquareRoot(coefficients, steps, name)
                                         : byDiscriminant(coefficients, steps, name);
    // Only the leading and constant terms are nonzero, as in x³ − 8.
    if (std::all_of(coefficients.begin() + 1, coefficients.end() - 1,
            [](const numeric &c) { return c.is_zero(); }))
        return solveByPowerRoot(coefficients, steps, name);
    if (degree == 4 && coefficients[1].is_zero() && coefficients[3].is_zero())
        return byNewUnknown(coefficients, steps, name);
    if (std::optional<Roots> grouped = byGrouping(polynomial, steps, name))
        return *grouped;
    if (std::optional<Roots> split = byRationalRoot(polynomial, steps, name))
        return *split;
    // Above the fourth degree the reason is general; otherwise it names the polynomial that has no
    // rational root.
    throw degree > 4 ? refusalFor(Unsolved::HighDegreeNoRationalRoot)
                     : noRationalRoot(polynomialText(polynomial, name));
}

namespace {

// A bracket squared and a number: (x − 2)² = 9.
std::optional<Roots> bySquaredBracket(const Written &left, const Written &right, Steps &steps)
{
    // The left side must be a power and the right side must be free of x.
    if (left.kind != Written::Kind::Power || right.hasUnknown)
        return std::nullopt;
    const Written &base = left.parts[0];
    const std::vector<numeric> inner = coefficientsOf(base.value);
    // The base must be linear with a nonzero constant, squared, and equal to a plain number.
    if (inner.size() != 2 || left.parts[1].value != 2 || inner[0].is_zero()
        || !GiNaC::is_a<numeric>(right.value))
        return std::nullopt;
    const numeric k = GiNaC::ex_to<numeric>(right.value);
    // With b = inner[0] and a = inner[1], a·x + b = p + q√m gives x = (p − b)/a + (q/a)√m.
    const auto solveLinear = [&inner](const Surd &value) {
        // a·x + b = value
        return Surd { (value.p - inner[0]) / inner[1], value.q / inner[1], value.m };
    };
    // The step is added before the sign test, so a negative k still records the equation with no
    // roots. For (x − 2)² = 9 the bracket is ±3, which gives x = 5 and x = −1.
    Step &step = steps.add(Move::SquaredBracket);
    step.parts = { Expression::polynomial(base.value) };
    step.numbers = { k };
    Roots roots;
    if (k.is_negative())
        return roots;
    if (k.is_zero()) {
        roots.add(solveLinear(Surd::rational(0)));
        step.roots = roots.values;
        return roots;
    }
    const Surd root = squareRoot(k);
    step.roots = { negatedSurd(root), root };
    roots.add(solveLinear(root));
    roots.add(solveLinear(negatedSurd(root)));
    steps.add(Move::Roots).roots = roots.values;
    return roots;
}

// What is squared in a side written as a square: A² or x⁴ = (x²)².
std::optional<ex> squaredPart(const Written &side)
{
    // Both sides must hold x; a square equal to a number is left to bySquaredBracket.
    if (side.kind != Written::Kind::Power || !side.hasUnknown)
        return std::nullopt;
    const ex exponent = side.parts[1].value;
    if (!GiNaC::is_a<numeric>(exponent) || !GiNaC::ex_to<numeric>(exponent).is_even())
        return std::nullopt;
    // An even exponent n gives base^(n/2), so x⁴ yields x².
    return GiNaC::pow(side.parts[0].value, GiNaC::ex_to<numeric>(exponent) / 2);
}

// A² = B²: (A − B)(A + B) = 0.
std::optional<Roots> byDifferenceOfSquares(const Written &left, const Written &right, Steps &steps)
{
    const std::optional<ex> a = squaredPart(left);
    const std::optional<ex> b = squaredPart(right);
    if (!a || !b)
        return std::nullopt;
    requireExpandable(*a);
    requireExpandable(*b);
    const ex difference = (*a - *b).expand();
    const ex sum = (*a + *b).expand();
    // If A − B or A + B is zero or has no x, as in (x + 1)² = (x − 1)², where A − B is 2, the
    // equation is left to be opened as a whole.
    if (difference.is_zero() || sum.is_zero() || !difference.has(x) || !sum.has(x))
        return std::nullopt;
    steps.add(Move::DifferenceOfSquares).parts
        = { Expression::product(1, { { difference, 1 }, { sum, 1 } }) };
    return productIsZero({ difference, sum }, steps, QStringLiteral("x"));
}

// A product with x in at least two factors, equal to zero; or a power of
// a bracket with x.
std::optional<Roots> byZeroProduct(const Written &left, const Written &right, Steps &steps)
{
    if (!right.isZeroNumber())
        return std::nullopt;
    // (expr)ⁿ = 0 with n a positive integer is the same as expr = 0, which is solved by a
    // recursive call on the base.
    if (left.kind == Written::Kind::Power && left.parts[0].hasUnknown
        && left.parts[1].value.info(GiNaC::info_flags::posint)) {
        const Written &base = left.parts[0];
        steps.add(Move::PowerIsZero).parts = { Expression::written(writtenText(base)) };
        Written zero;
        zero.text = QStringLiteral("0");
        zero.value = 0;
        return solveEquation(base, zero, steps);
    }
    if (left.kind != Written::Kind::Product)
        return std::nullopt;
    std::vector<ex> factors;
    for (const Written &part : left.parts) {
        requireExpandable(part.value);
        // A factor that is 0 (0x, or the number 0) makes the product 0 at
        // every x: said by the equation opened as a whole.
        if (part.value.expand().is_zero())
            return std::nullopt;
        // A factor without x is dropped, and a power factor with x contributes its base, since (x
        // − 1)² is zero where x − 1 is.
        if (part.hasUnknown)
            factors.push_back(part.kind == Written::Kind::Power ? part.parts[0].value.expand()
                                                                : part.value.expand());
    }
    // With fewer than two factors holding x there is nothing to split, and the general route is
    // used.
    if (factors.size() < 2)
        return std::nullopt;
    return productIsZero(factors, steps, QStringLiteral("x"));
}

} // namespace

Roots solveEquation(const Side &left, const Side &right, Steps &steps)
{
    ex difference = 0;
    for (const Piece &piece : left)
        difference += piece.value;
    for (const Piece &piece : right)
        difference -= piece.value;
    requireExpandable(difference);
    Roots roots;
    // At degree one or less the linear solver decides between no root, every x and the one root.
    if (difference.expand().degree(x) <= 1) {
        const LinearResult result = solveLinear(left, right, FormulaRelation::Equal, steps);
        roots.everyX = result.everyX;
        if (!result.everyX && !result.none)
            roots.add(Surd::rational(result.root));
        return roots;
    }
    return solvePolynomial(
        movedToTheLeft(left, right, FormulaRelation::Equal, steps), steps, QStringLiteral("x"));
}

Roots solveEquation(const Written &left, const Written &right, Steps &steps)
{
    // The zero product is tried on both sides so that 0 = x(x − 1) is caught too. These shape
    // methods come before sideOf, which would open the brackets.
    if (std::optional<Roots> roots = byZeroProduct(left, right, steps))
        return *roots;
    if (std::optional<Roots> roots = byZeroProduct(right, left, steps))
        return *roots;
    if (std::optional<Roots> roots = bySquaredBracket(left, right, steps))
        return *roots;
    if (std::optional<Roots> roots = solvePowerOfBracket(left, right, steps))
        return *roots;
    if (std::optional<Roots> roots = byDifferenceOfSquares(left, right, steps))
        return *roots;
    return solveEquation(sideOf(left), sideOf(right), steps);
}

} // namespace exact
