/*
 * Solves an equation or inequality in x whose sides hold roots of expressions in x. collectRoots
 * first gathers each distinct root with its radicand and text. For equations, RootEquation then
 * turns the difference of the sides into c·√f terms plus a root-free rest, and picks a method by
 * how many roots remain and whether their coefficients are numbers. Each method records its moves
 * in Steps and squares where needed, and every candidate passes through checked, which keeps it or
 * strikes it. Inequalities are passed on to solveRootInequality, and rootsForGraph separately
 * rewrites √ text into sqrt(...) form for drawing.
 */
#include "maths/rootforms_p.h"
#include "maths/task_p.h"

#include <algorithm>

namespace exact {

namespace {

// Reference to the unknown, used as the polynomial variable in rootForm and as the x in
// solvePolynomial calls.
const GiNaC::symbol &x = unknown();

// Radicands that are a single number, the unknown or a letter are written bare, as √x or √5;
// anything else is bracketed, as √(x − 2).
QString rootText(const Written &radicand)
{
    const bool bare = radicand.kind == Written::Kind::Number
        || radicand.kind == Written::Kind::Unknown || radicand.kind == Written::Kind::Letter;
    const QString text = writtenText(radicand);
    return QChar(0x221A) + (bare ? text : QLatin1Char('(') + text + QLatin1Char(')'));
}

} // namespace

// Walks the whole expression tree, so a root of x nested anywhere inside value counts, not only at
// the top.
bool holdsRoot(const ex &value)
{
    if (isRootOfX(value))
        return true;
    for (std::size_t i = 0; i < value.nops(); ++i) {
        if (holdsRoot(value.op(i)))
            return true;
    }
    return false;
}

// Children are visited before the node itself. Each stored RootInTask points into written.parts,
// so the sides passed here must outlive roots.
void collectRoots(const Written &written, std::vector<RootInTask> &roots)
{
    for (const Written &part : written.parts)
        collectRoots(part, roots);
    if (written.kind != Written::Kind::Function || !isRootOfX(written.value))
        return;
    // A root whose radicand itself holds a root of x, such as √(x + √x), is refused rather than
    // collected.
    if (holdsRoot(written.value.op(0)))
        throw refusalFor(Unsolved::RootOfXUnderRoot);
    // Equal roots are stored once, so √x on both sides of √x + 1 = 2√x gives a single entry.
    if (std::none_of(roots.begin(), roots.end(),
            [&written](const RootInTask &seen) { return seen.root.is_equal(written.value); }))
        roots.push_back({ written.value, &written.parts.front(), rootText(written.parts.front()) });
}

// Each distinct root is replaced by a fresh symbol, so the difference can be read as a polynomial
// in x and those symbols. Example: √x + 2√(x+1) − x − 3 gives coefficients 1 and 2 and rest −x −
// 3.
RootForm rootForm(const ex &difference, const std::vector<RootInTask> &roots)
{
    GiNaC::exmap named;
    GiNaC::lst letters = { x };
    std::vector<GiNaC::symbol> symbols(roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i) {
        named[roots[i].root] = symbols[i];
        letters.append(symbols[i]);
    }
    const ex replaced = difference.subs(named);
    requireExpandable(replaced);
    const ex expanded = replaced.expand();
    // A root left in a denominator after expansion makes the result non-polynomial in the letters,
    // so it is refused.
    if (!expanded.is_polynomial(letters))
        throw refusalFor(Unsolved::RootOfXInDenominator);
    RootForm form;
    GiNaC::exmap none;
    for (const GiNaC::symbol &symbol : symbols)
        none[symbol] = 0;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const ex coefficient = expanded.coeff(symbols[i], 1);
        // A root squared, or one coefficient holding another root's symbol (a product √f·√g), is
        // refused. Zeroing every root symbol must leave the coefficient unchanged.
        if (expanded.degree(symbols[i]) > 1 || coefficient.subs(none).expand() != coefficient)
            throw refusalFor(Unsolved::RootsOfXMultiplied);
        form.coefficients.push_back(coefficient);
    }
    // The rest is what stays once every root symbol is set to zero, which is the part of the
    // difference free of roots.
    form.rest = expanded.subs(none).expand();
    return form;
}

// Records one RootDomain step listing each radicand text once, even when several roots share the
// same radicand text.
void addRootDomain(const std::vector<RootInTask> &roots, Steps &steps)
{
    Step &domain = steps.add(Move::RootDomain);
    for (const RootInTask &root : roots) {
        const Expression radicand = Expression::written(writtenText(*root.radicand));
        if (std::none_of(domain.parts.begin(), domain.parts.end(),
                [&radicand](const Expression &seen) { return seen.text == radicand.text; }))
            domain.parts.push_back(radicand);
    }
}

namespace {

// A candidate is out of the domain when any radicand is negative there. A sign that cannot be
// settled exactly refuses the whole task instead of guessing.
bool inDomain(const std::vector<RootInTask> &roots, const Surd &at)
{
    for (const RootInTask &root : roots) {
        const std::optional<int> sign = signWithRootsAt(root.radicand->value, at);
        if (!sign)
            throw refusalFor(Unsolved::RootNotChecked);
        if (*sign < 0)
            return false;
    }
    return true;
}

Piece pieceOf(const QString &text, const ex &value)
{
    return { text, value, false, nullptr };
}

QString bracketed(const QString &text, bool bracket)
{
    return bracket ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// An expression c·√f + p of the steps, written: the polynomial first,
// then the root with its coefficient, "x − 1 + 2√(x − 2)".
QString withRootText(const ex &polynomial, const numeric &coefficient, const QString &root)
{
    // The coefficient's sign picks the joining "+" or "−". A magnitude of 1 is omitted, and a
    // non-integer magnitude is bracketed before the root.
    QString text = polynomial.is_zero() ? QString() : polynomialText(polynomial);
    const numeric size = GiNaC::abs(coefficient);
    const QString term
        = (size == 1 ? QString() : bracketed(numberText(size), !size.is_integer())) + root;
    if (text.isEmpty())
        return coefficient.is_negative() ? QChar(0x2212) + term : term;
    return text + (coefficient.is_negative() ? QStringLiteral(" − ") : QStringLiteral(" + "))
        + term;
}

// Unless single, the text is bracketed before squaring: "x − 1" becomes "(x − 1)²".
QString squaredText(const QString &text, bool single)
{
    return bracketed(text, !single) + QStringLiteral("²");
}

// Whether a polynomial is squared without brackets: x², 4².
bool squaredBare(const ex &polynomial)
{
    return GiNaC::is_a<GiNaC::symbol>(polynomial)
        || (GiNaC::is_a<numeric>(polynomial) && !GiNaC::ex_to<numeric>(polynomial).is_negative());
}

numeric numberOf(const ex &value)
{
    return GiNaC::ex_to<numeric>(value);
}

// Holds references to the two sides, the collected roots, the step list and the struck list for
// one equation. The caller's objects must outlive solve(), which fills steps and struck as it
// goes.
class RootEquation
{
public:
    RootEquation(const Written &left, const Written &right, const std::vector<RootInTask> &roots,
        Steps &steps, std::vector<Surd> &struck)
        : m_left(left)
        , m_right(right)
        , m_roots(roots)
        , m_steps(steps)
        , m_struck(struck)
    {
    }

    Roots solve();

private:
    Roots cancelled(const RootForm &form);
    Roots oneRoot(const RootInTask &root, const numeric &coefficient, const ex &rest);
    Roots product(const RootInTask &root, const ex &factor);
    Roots twoRoots(const RootInTask &first, const numeric &a, const RootInTask &second,
        const numeric &b, const ex &rest);
    // The roots found kept where they are in the domain and hold in the
    // task, the others struck in words.
    Roots checked(const Roots &found, bool byCondition = false, const ex &condition = 0,
        const QString &conditionText = QString());
    bool holdsAt(const Surd &root) const;
    Roots everyXRefused(const Roots &roots) const;

    const Written &m_left;
    const Written &m_right;
    const std::vector<RootInTask> &m_roots;
    Steps &m_steps;
    std::vector<Surd> &m_struck;
};

// A method that finds every real x a solution cannot be checked root by root, so that case is
// refused.
Roots RootEquation::everyXRefused(const Roots &roots) const
{
    if (roots.everyX)
        throw refusalFor(Unsolved::WholeInterval);
    return roots;
}

// Substitutes the candidate into left − right and requires an exact zero; an undecidable result
// refuses the task.
bool RootEquation::holdsAt(const Surd &root) const
{
    const std::optional<bool> holds = vanishesWithRootsAt(m_left.value - m_right.value, root);
    if (!holds)
        throw refusalFor(Unsolved::RootNotChecked);
    return *holds;
}

// Every candidate gets three tests in order: domain, then the optional sign condition (the squared
// side must be non-negative), then the original equation. Each failure adds its own step and
// appends to m_struck; only candidates passing all three are kept.
Roots RootEquation::checked(
    const Roots &found, bool byCondition, const ex &condition, const QString &conditionText)
{
    Roots kept;
    for (const Surd &root : found.values) {
        if (!inDomain(m_roots, root)) {
            m_steps.add(Move::StruckByDomain).roots = { root };
            m_struck.push_back(root);
            continue;
        }
        if (byCondition) {
            // The condition is evaluated at the candidate, a value p + q√m. When it cannot be
            // evaluated, the candidate goes on to the full check in holdsAt.
            const std::optional<Surd> value = valueAt(condition, { root, Surd::rational(0) });
            if (value && signOf(value->p, value->q, value->m) < 0) {
                Step &step = m_steps.add(Move::Extraneous);
                step.roots = { root };
                step.parts = { Expression::written(conditionText) };
                m_struck.push_back(root);
                continue;
            }
        }
        if (!holdsAt(root)) {
            Step &step = m_steps.add(Move::Extraneous);
            step.roots = { root };
            // Both side values are kept on the step when they can be computed, so the written
            // check shows why the equality fails.
            const std::optional<Surd> left = valueAt(m_left.value, { root, Surd::rational(0) });
            const std::optional<Surd> right = valueAt(m_right.value, { root, Surd::rational(0) });
            if (left && right)
                step.values = { *left, *right };
            m_struck.push_back(root);
            continue;
        }
        kept.add(root);
    }
    return kept;
}

// Dispatch by the nonzero root coefficients: none gives cancelled, one numeric gives oneRoot, one
// non-numeric with zero rest gives product, two numeric gives twoRoots. Every other shape, and
// more than two roots, is refused.
Roots RootEquation::solve()
{
    addRootDomain(m_roots, m_steps);
    const RootForm form = rootForm(m_left.value - m_right.value, m_roots);
    std::vector<std::size_t> present;
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        if (!form.coefficients[i].is_zero())
            present.push_back(i);
    }
    if (present.empty())
        return cancelled(form);
    if (present.size() > 2)
        throw refusalFor(Unsolved::MoreThanTwoRootsOfX);
    const std::size_t i = present.front();
    const ex &c = form.coefficients[i];
    if (present.size() == 1) {
        if (GiNaC::is_a<numeric>(c))
            return oneRoot(m_roots[i], numberOf(c), form.rest);
        if (form.rest.is_zero())
            return product(m_roots[i], c);
    } else {
        const std::size_t j = present.back();
        const ex &d = form.coefficients[j];
        if (GiNaC::is_a<numeric>(c) && GiNaC::is_a<numeric>(d))
            return twoRoots(m_roots[i], numberOf(c), m_roots[j], numberOf(d), form.rest);
    }
    throw refusalFor(Unsolved::RootOfXTimesX);
}

// Used when the roots cancel out, as in √x + x = √x + 1. The root-free pieces of both sides are
// kept, and an empty side is written as 0.
Roots RootEquation::cancelled(const RootForm &form)
{
    // The roots stand alike on both sides: they go, their domain stays.
    Side left;
    Side right;
    Step &step = m_steps.add(Move::RootsCancel);
    for (const auto &[side, kept] : { std::pair { &m_left, &left }, { &m_right, &right } }) {
        for (const Piece &piece : sideOf(*side)) {
            if (!holdsRoot(piece.value))
                kept->push_back(piece);
        }
    }
    for (const RootInTask &root : m_roots)
        step.parts.push_back(Expression::written(root.text));
    ex difference = 0;
    for (const Piece &piece : left)
        difference += piece.value;
    for (const Piece &piece : right)
        difference -= piece.value;
    Roots found;
    // The written leftover sides are solved only if their difference equals the computed rest.
    // Otherwise the task falls back to the polynomial rest = 0.
    if ((difference - form.rest).expand().is_zero()) {
        if (left.empty())
            left.push_back(pieceOf(QStringLiteral("0"), 0));
        if (right.empty())
            right.push_back(pieceOf(QStringLiteral("0"), 0));
        step.sides = { Expression::written(sideText(left)), Expression::written(sideText(right)) };
        found = solveEquation(left, right, m_steps);
    } else {
        step.sides = { Expression::polynomial(form.rest), Expression::ofNumber(0) };
        found = solvePolynomial(form.rest, m_steps, QStringLiteral("x"));
    }
    return checked(everyXRefused(found));
}

// The equation becomes √f = g with g = −rest/c. If one side is exactly this root, the other side's
// own text is reused; otherwise an IsolateRoot step is added first.
Roots RootEquation::oneRoot(const RootInTask &root, const numeric &coefficient, const ex &rest)
{
    // c·√f + rest = 0: √f = g.
    const ex g = (-rest / coefficient).expand();
    const Written *other = nullptr;
    if (m_left.kind == Written::Kind::Function && m_left.value.is_equal(root.root))
        other = &m_right;
    else if (m_right.kind == Written::Kind::Function && m_right.value.is_equal(root.root))
        other = &m_left;
    QString gText;
    Side gSide;
    if (other) {
        gText = writtenText(*other);
        gSide = sideOf(*other);
    } else {
        gText = polynomialText(g);
        Step &isolated = m_steps.add(Move::IsolateRoot);
        isolated.sides = { Expression::written(root.text), Expression::polynomial(g) };
    }
    const Side radicand = sideOf(*root.radicand);
    // A numeric g needs no sign condition. A negative g means no solution, and the empty result is
    // returned with a RootNotNegative step.
    if (GiNaC::is_a<numeric>(g)) {
        const numeric value = numberOf(g);
        if (value.is_negative()) {
            Step &step = m_steps.add(Move::RootNotNegative);
            step.parts = { Expression::written(gText) };
            return {};
        }
        Step &squared = m_steps.add(Move::SquareBoth);
        squared.sides = { Expression::written(writtenText(*root.radicand)),
            Expression::ofNumber(value * value) };
        const Side right = { pieceOf(numberText(value * value), value * value) };
        return checked(everyXRefused(solveEquation(radicand, right, m_steps)));
    }
    // A non-numeric g must be non-negative, so g is passed to checked as the condition. Example:
    // √(x + 2) = x squares to x + 2 = x², giving 2 and −1, and −1 is struck because g = −1 < 0.
    m_steps.add(Move::RootCondition).parts = { Expression::written(gText) };
    // A bare unknown on the other side, or a g that squaredBare accepts, is squared without
    // brackets.
    const bool single = other ? other->kind == Written::Kind::Unknown : squaredBare(g);
    const QString square = squaredText(gText, single);
    Step &squared = m_steps.add(Move::SquareBoth);
    squared.sides
        = { Expression::written(writtenText(*root.radicand)), Expression::written(square) };
    const Side right = { pieceOf(square, (g * g).expand()) };
    const Roots found = everyXRefused(solveEquation(radicand, right, m_steps));
    return checked(found, true, g, gText);
}

// Handles c·√f = 0 with polynomial c. Example: x·√(x − 1) = 0 gives x = 0 and x = 1, and checked
// strikes 0 because the radicand −1 is negative there.
Roots RootEquation::product(const RootInTask &root, const ex &factor)
{
    // c·√f = 0: c = 0 where √f has a value, or f = 0.
    const Expression radicand = Expression::written(writtenText(*root.radicand));
    Step &step = m_steps.add(Move::RootProduct);
    step.parts = { Expression::polynomial(factor), radicand };
    Roots found;
    for (const Expression &each : { Expression::polynomial(factor), radicand }) {
        m_steps.add(Move::SolveFactor).parts = { each };
        // The radicand entry is made with Expression::written and the factor with
        // Expression::polynomial; the Text form test tells the two apart and picks the polynomial
        // to solve.
        const ex value
            = each.form == Expression::Form::Text ? root.radicand->value.expand() : factor;
        found.add(everyXRefused(solvePolynomial(value, m_steps, QStringLiteral("x"))));
    }
    return checked(found);
}

// Divides by a, which is nonzero because solve only passes coefficients that are not zero.
// Extraneous values from either squaring are caught by the holdsAt check inside checked.
Roots RootEquation::twoRoots(const RootInTask &first, const numeric &a, const RootInTask &second,
    const numeric &b, const ex &rest)
{
    // a·√f + b·√g + rest = 0: √f = B·√g + Q.
    const numeric B = -b / a;
    const ex Q = (-rest / a).expand();
    const ex f = first.radicand->value.expand();
    const ex g = second.radicand->value.expand();
    const QString fText = writtenText(*first.radicand);
    const QString gText = writtenText(*second.radicand);
    const QString isolatedText = withRootText(Q, B, second.text);
    // When the task already reads √f = B·√g + Q, the IsolateRoot step is skipped and the right
    // side's own text is squared.
    const bool written = m_left.kind == Written::Kind::Function && m_left.value.is_equal(first.root)
        && (m_right.value - (B * second.root + Q)).expand().is_zero();
    if (!written) {
        Step &isolated = m_steps.add(Move::IsolateRoot);
        isolated.sides = { Expression::written(first.text), Expression::written(isolatedText) };
    }
    // Only a plain √g (Q = 0, B = 1) is squared without brackets.
    const bool single = Q.is_zero() && B == 1;
    const QString square = squaredText(written ? writtenText(m_right) : isolatedText, single);
    Step &squared = m_steps.add(Move::SquareBoth);
    squared.sides = { Expression::written(fText), Expression::written(square) };
    if (Q.is_zero()) {
        // √f = B·√g: f = B²·g.
        const numeric k = B * B;
        const Side left = sideOf(*first.radicand);
        const bool bare = second.radicand->kind == Written::Kind::Unknown;
        // Example: √(2x) = 3√x has k = 9, and the right side is written "9x" because x is a bare
        // unknown.
        const Side right = k == 1
            ? sideOf(*second.radicand)
            : Side { pieceOf(numberText(k) + bracketed(gText, !bare), (k * g).expand()) };
        if (k != 1)
            squared.sides.back() = Expression::written(right.front().text);
        else
            squared.sides.back() = Expression::written(gText);
        return checked(everyXRefused(solveEquation(left, right, m_steps)));
    }
    // f = B²·g + 2BQ·√g + Q²: 2BQ·√g = f − B²·g − Q², squared once more.
    const ex polynomial = (B * B * g + Q * Q).expand();
    const ex A = (2 * B * Q).expand();
    Step &opened = m_steps.add(Move::OpenBrackets);
    if (GiNaC::is_a<numeric>(A)) {
        opened.sides = { Expression::written(fText),
            Expression::written(withRootText(polynomial, numberOf(A), second.text)) };
    } else {
        opened.sides = { Expression::written(fText),
            Expression::written(
                polynomialText(polynomial) + QStringLiteral(" + ") + factorText(A) + second.text) };
    }
    // H = f − B²g − Q², which leaves A·√g = H. Example: √(x + 5) = √x + 1 has B = 1 and Q = 1, so
    // A = 2 and H = 4; then 4x = 16 gives x = 4, and √9 = √4 + 1 holds.
    const ex H = (f - polynomial).expand();
    const bool numericA = GiNaC::is_a<numeric>(A);
    Step &isolated = m_steps.add(Move::IsolateRoot);
    isolated.sides = { Expression::written(numericA ? withRootText(0, numberOf(A), second.text)
                                                    : factorText(A) + second.text),
        Expression::polynomial(H) };
    // Squaring A·√g gives A²·g as the new left side, with A² written before the radicand text.
    const ex leftValue = (A * A * g).expand();
    QString leftText;
    if (numericA) {
        const numeric k = numberOf(A) * numberOf(A);
        leftText = (k == 1 ? QString() : numberText(k))
            + bracketed(gText, k != 1 && second.radicand->kind != Written::Kind::Unknown);
    } else {
        leftText = squaredText(polynomialText(A), false) + bracketed(gText, true);
    }
    const QString rightText = squaredText(polynomialText(H), squaredBare(H));
    Step &again = m_steps.add(Move::SquareBoth);
    again.which = 1;
    again.sides = { Expression::written(leftText), Expression::written(rightText) };
    const Side left = { pieceOf(leftText, leftValue) };
    const Side right = { pieceOf(rightText, (H * H).expand()) };
    return checked(everyXRefused(solveEquation(left, right, m_steps)));
}

// Copies the number line's points with their filled flags, then each interval's shaded flag, in
// the order they are stored.
RealSet setOf(const ExactLine &line)
{
    RealSet set;
    for (const ExactLine::Point &point : line.points) {
        set.points.push_back(point.value);
        set.pointIn.push_back(point.filled);
    }
    for (const NumberLineInterval &interval : line.intervals)
        set.stretchIn.push_back(interval.shaded);
    return set;
}

// An equation's solution set contains only its roots as filled points. With n roots there are n +
// 1 stretches around them, all left unshaded.
RealSet pointsOf(const Roots &roots)
{
    RealSet set;
    set.points = roots.values;
    set.pointIn.assign(set.points.size(), true);
    set.stretchIn.assign(set.points.size() + 1, false);
    return set;
}

} // namespace

// Rewrites √x and √(…) into sqrt(...) text, using either x letter accepted by isX. Returns nullopt
// for anything else: √ over a number, √x followed by a letter, digit or "^", nested roots, a
// bracket without x, or an unclosed bracket. Example: "2√(x+1) − √x" becomes "2sqrt(x+1) −
// sqrt(x)".
std::optional<QString> rootsForGraph(QStringView side)
{
    const auto isX = [](QChar c) { return c == u'x' || c == u'х'; };
    QString drawn;
    for (qsizetype i = 0; i < side.size(); ++i) {
        if (side[i] != QChar(0x221A)) {
            drawn += side[i];
            continue;
        }
        const qsizetype next = i + 1;
        if (next < side.size() && isX(side[next])) {
            // √x alone, not √x² or √xy.
            const QChar after = next + 1 < side.size() ? side[next + 1] : QChar(u' ');
            if (after.isLetterOrNumber() || after == u'^')
                return std::nullopt;
            drawn += QStringLiteral("sqrt(") + side[next] + QLatin1Char(')');
            i = next;
            continue;
        }
        if (next >= side.size() || side[next] != u'(')
            return std::nullopt;
        // depth reaches 1 at the opening bracket, and the loop stops at its matching closing
        // bracket.
        int depth = 0;
        qsizetype close = next;
        for (; close < side.size(); ++close) {
            depth += side[close] == u'(' ? 1 : side[close] == u')' ? -1 : 0;
            if (depth == 0)
                break;
        }
        if (close >= side.size())
            return std::nullopt;
        const QStringView inside = side.mid(next, close - next + 1);
        if (inside.contains(QChar(0x221A))
            || std::none_of(inside.begin(), inside.end(), [&isX](QChar c) { return isX(c); }))
            return std::nullopt;
        drawn += QStringLiteral("sqrt") + inside.toString();
        i = close;
    }
    return drawn;
}

// Only the last line is solved. A fraction domain already recorded, or more than one relation, is
// refused before any solving.
void solveWithRoots(SolvedTask &solved)
{
    if (!solved.domain.empty())
        throw refusalFor(Unsolved::RootOfXAndFraction);
    const std::vector<Written> &sides = solved.lines.back();
    const std::vector<FormulaRelation> &relations = solved.relations.back();
    std::vector<RootInTask> roots;
    for (const Written &side : sides)
        collectRoots(side, roots);
    if (relations.size() != 1)
        throw refusalFor(Unsolved::RootOfXInDoubleInequality);
    // Any relation other than equality is handed to solveRootInequality, and its number line
    // becomes the solution set.
    if (relations.front() != FormulaRelation::Equal) {
        solved.line
            = solveRootInequality(sides[0], sides[1], relations.front(), roots, solved.steps);
        solved.kind = SolvedTask::Kind::Inequality;
        solved.set = setOf(*solved.line);
        return;
    }
    // sides[0] and sides[1] are the two sides around the single relation. Struck candidates are
    // collected in solved.struck while solving runs.
    const Roots found
        = RootEquation(sides[0], sides[1], roots, solved.steps, solved.struck).solve();
    solved.kind = SolvedTask::Kind::Equation;
    solved.set = pointsOf(found);
    solved.roots = found.values;
}

} // namespace exact
