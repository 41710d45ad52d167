// Symmetric systems by a new pair of unknowns: x + y = u, xy = v. Each
// equation is written through u and v, the system in u and v is solved by
// substitution, and each pair (u; v) gives x and y as the roots of
// t² − ut + v = 0.

#include "maths/solver_p.h"

#include <algorithm>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();
const GiNaC::symbol &y = secondUnknown();

// The new unknowns, as symbols of their own.
const GiNaC::symbol &sumSymbol()
{
    static const GiNaC::symbol u("u");
    return u;
}
const GiNaC::symbol &productSymbol()
{
    static const GiNaC::symbol v("v");
    return v;
}

// Symmetric polynomials of a higher degree than this are no school task.
constexpr int highestDegree = 6;

bool isSymmetric(const ex &polynomial)
{
    const GiNaC::symbol swap;
    const ex swapped = polynomial.subs(GiNaC::lst { x == swap, y == x }).subs(swap == y);
    return (swapped - polynomial).expand().is_zero();
}

// A symmetric polynomial in x and y written through u = x + y and v = xy:
// the highest term x^a·y^b (a ≥ b) is taken away as u^(a−b)·v^b, until
// nothing is left.
ex throughSumAndProduct(const ex &polynomial)
{
    const GiNaC::symbol &u = sumSymbol();
    const GiNaC::symbol &v = productSymbol();
    ex rest = polynomial.expand();
    ex result = 0;
    while (!rest.is_zero()) {
        const int a = rest.degree(x);
        const ex inY = rest.coeff(x, a);
        const int b = inY.ldegree(y);
        const ex c = inY.coeff(y, b);
        if (!GiNaC::is_a<numeric>(c) || b > a)
            throw refusalFor(Unsolved::NotSymmetric);
        result += c * GiNaC::pow(u, a - b) * GiNaC::pow(v, b);
        rest = (rest - c * GiNaC::pow(x + y, a - b) * GiNaC::pow(x * y, b)).expand();
    }
    return result.expand();
}

// A polynomial in two letters, the higher total degree first, then the
// higher power of the first letter: "u² − 2v + u".
QString twoLettersText(const ex &polynomial, const GiNaC::symbol &first, const QString &firstName,
    const GiNaC::symbol &second, const QString &secondName)
{
    struct Term {
        numeric c;
        int i;
        int k;
    };
    std::vector<Term> terms;
    const ex expanded = polynomial.expand();
    for (int i = std::max(0, expanded.degree(first)); i >= 0; --i) {
        const ex inFirst = expanded.coeff(first, i);
        for (int k = std::max(0, inFirst.degree(second)); k >= 0; --k) {
            const ex c = inFirst.coeff(second, k);
            if (!c.is_zero())
                terms.push_back({ GiNaC::ex_to<numeric>(c), i, k });
        }
    }
    std::stable_sort(terms.begin(), terms.end(),
        [](const Term &a, const Term &b) { return a.i + a.k > b.i + b.k; });
    if (terms.empty())
        return QStringLiteral("0");
    QString text;
    for (const Term &term : terms) {
        QString letters;
        if (term.i > 0)
            letters += firstName + (term.i > 1 ? superscript(term.i) : QString());
        if (term.k > 0)
            letters += secondName + (term.k > 1 ? superscript(term.k) : QString());
        const numeric size = GiNaC::abs(term.c);
        const QString piece = letters.isEmpty() ? numberText(size)
            : size == 1                         ? letters
                                                : termsText({ { size, 1 } }, letters);
        if (text.isEmpty())
            text = term.c.is_negative() ? QChar(0x2212) + piece : piece;
        else
            text += (term.c.is_negative() ? QStringLiteral(" − ") : QStringLiteral(" + ")) + piece;
    }
    return text;
}

QString inXAndY(const ex &polynomial)
{
    return twoLettersText(polynomial, x, QStringLiteral("x"), y, QStringLiteral("y"));
}

QString inUAndV(const ex &polynomial)
{
    return twoLettersText(
        polynomial, sumSymbol(), QStringLiteral("u"), productSymbol(), QStringLiteral("v"));
}

// "u + v = 5": the number on the right.
QString equationInUAndV(const ex &polynomial)
{
    const ex free = polynomial.subs(GiNaC::lst { sumSymbol() == 0, productSymbol() == 0 });
    return inUAndV(polynomial - free) + QStringLiteral(" = ")
        + numberText(-GiNaC::ex_to<numeric>(free));
}

// The sums x^a·y^b + x^b·y^a (a > b, other than x + y) that the equations
// hold, each written through u and v: "x² + y² = u² − 2v".
QStringList identities(const ex &p1, const ex &p2)
{
    std::vector<std::pair<int, int>> seen;
    QStringList said;
    for (const ex &p : { p1, p2 }) {
        for (int a = p.degree(x); a >= 1; --a) {
            const ex inY = p.coeff(x, a);
            for (int b = std::max(0, inY.degree(y)); b >= 0; --b) {
                if (b >= a || (a == 1 && b == 0) || inY.coeff(y, b).is_zero())
                    continue;
                if (std::find(seen.begin(), seen.end(), std::make_pair(a, b)) != seen.end())
                    continue;
                seen.emplace_back(a, b);
                const ex sum
                    = GiNaC::pow(x, a) * GiNaC::pow(y, b) + GiNaC::pow(x, b) * GiNaC::pow(y, a);
                said << inXAndY(sum) + QStringLiteral(" = ") + inUAndV(throughSumAndProduct(sum));
            }
        }
    }
    return said;
}

// One of u and v expressed from an equation where it stands in the first
// degree with a number before it, through the other: the one that comes to
// a number first.
struct FromEquation {
    int which;
    const GiNaC::symbol *name;
    const GiNaC::symbol *through;
    ex value;
};

std::optional<FromEquation> expressed(const std::vector<ex> &equations)
{
    std::optional<FromEquation> best;
    for (int which = 0; which < 2; ++which) {
        const ex &q = equations[std::size_t(which)];
        for (const GiNaC::symbol *name : { &productSymbol(), &sumSymbol() }) {
            const GiNaC::symbol *through
                = name == &productSymbol() ? &sumSymbol() : &productSymbol();
            const ex c = q.coeff(*name, 1);
            if (q.degree(*name) != 1 || !GiNaC::is_a<numeric>(c) || c.is_zero())
                continue;
            const ex value = (-(q - c * *name) / c).expand();
            const int degree = value.has(*through) ? value.degree(*through) : 0;
            const int bestDegree = best
                ? (best->value.has(*best->through) ? best->value.degree(*best->through) : 0)
                : highestDegree + 1;
            if (degree < bestDegree)
                best = FromEquation { which, name, through, value };
        }
    }
    return best;
}

QString nameOf(const GiNaC::symbol &symbol)
{
    return &symbol == &sumSymbol() ? QStringLiteral("u") : QStringLiteral("v");
}

} // namespace

std::optional<Pairs> solveSymmetricSystem(
    const std::vector<Written> &first, const std::vector<Written> &second, Steps &steps)
{
    const ex p1 = (first[0].value - first[1].value).expand();
    const ex p2 = (second[0].value - second[1].value).expand();
    for (const ex &p : { p1, p2 }) {
        if (!p.is_polynomial(GiNaC::lst { x, y }) || !isSymmetric(p) || p.degree(x) > highestDegree
            || !p.has(x))
            return std::nullopt;
    }
    try {
        const std::vector<ex> inNew = { throughSumAndProduct(p1), throughSumAndProduct(p2) };
        const std::optional<FromEquation> from = expressed(inNew);
        if (!from)
            return std::nullopt;
        Steps own;
        Step &said = own.add(Move::SumAndProductUnknowns);
        said.parts = { Expression::written(equationInUAndV(inNew[0])),
            Expression::written(equationInUAndV(inNew[1])) };
        for (const QString &identity : identities(p1, p2))
            said.parts.push_back(Expression::written(identity));

        const GiNaC::symbol &name = *from->name;
        const GiNaC::symbol &through = *from->through;
        const ex other = inNew[std::size_t(1 - from->which)];
        const ex reduced = other.subs(name == from->value).expand().subs(through == x);
        const std::vector<numeric> c = coefficientsOf(reduced);
        if (c.size() < 2)
            return std::nullopt;
        const ex whole = (reduced / contentOf(c)).expand();
        Step &put = own.add(Move::SumAndProductSubstituted);
        put.which = from->which;
        put.letter = nameOf(name);
        const ex value = from->value.subs(through == x);
        // "v = 5 − u" as a linear expression is written.
        const Expressed linear { nameOf(name), nameOf(through),
            GiNaC::ex_to<numeric>(value.coeff(x, 0)), GiNaC::ex_to<numeric>(value.coeff(x, 1)) };
        put.parts = { value.degree(x) <= 1 ? Expression::written(expressedText(linear))
                                           : Expression::polynomial(value, nameOf(through)),
            Expression::polynomial(whole, nameOf(through)) };
        const Roots values = solvePolynomial(whole, own, nameOf(through));
        Pairs pairs;
        for (const Surd &value : values.values) {
            if (!value.isRational())
                return std::nullopt;
            const ex found = from->value.subs(through == value.p);
            if (!GiNaC::is_a<numeric>(found))
                return std::nullopt;
            const numeric sum = &name == &sumSymbol() ? GiNaC::ex_to<numeric>(found) : value.p;
            const numeric product
                = &name == &productSymbol() ? GiNaC::ex_to<numeric>(found) : value.p;
            Step &back = own.add(Move::PairFromSumAndProduct);
            back.numbers = { sum, product };
            Step roots = discriminantStep(numeric(1), -sum, product, QStringLiteral("t"));
            if (roots.roots.size() == 1)
                pairs.values.push_back({ roots.roots[0], roots.roots[0] });
            if (roots.roots.size() == 2) {
                pairs.values.push_back({ roots.roots[0], roots.roots[1] });
                pairs.values.push_back({ roots.roots[1], roots.roots[0] });
            }
            back.substeps = { std::move(roots) };
        }
        std::sort(pairs.values.begin(), pairs.values.end(), [](const Pair &a, const Pair &b) {
            const int byX = compare(a.x, b.x);
            return byX != 0 ? byX < 0 : compare(a.y, b.y) < 0;
        });
        for (const Step &step : own.list())
            steps.add(step);
        return pairs;
    } catch (const Refusal &) {
        return std::nullopt;
    }
}

} // namespace exact
