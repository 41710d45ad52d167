// Systems of two equations in x and y: substitution, addition, and the
// sum or difference that leaves one unknown.

#include "maths/solver_p.h"

#include <algorithm>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();
const GiNaC::symbol &y = secondUnknown();

const QChar minusSign(0x2212);

QString ordinal(int index)
{
    return index == 0 ? QStringLiteral("первого") : QStringLiteral("второго");
}

// "в первое уравнение", "во второе уравнение".
QString intoEquation(int index)
{
    return index == 0 ? QStringLiteral("в первое уравнение")
                      : QStringLiteral("во второе уравнение");
}

// The degree of a polynomial in x and y together.
int totalDegree(const ex &polynomial)
{
    const GiNaC::symbol t;
    return polynomial.subs(GiNaC::lst { x == t * x, y == t * y }).expand().degree(t);
}

// The coefficient of x^i·y^k of an expanded polynomial.
numeric coefficient(const ex &polynomial, int i, int k)
{
    const ex c = polynomial.coeff(x, i).coeff(y, k);
    if (!GiNaC::is_a<numeric>(c))
        throw Refusal { QStringLiteral("в нём есть выражение, которое не многочлен") };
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
    std::sort(terms.begin(), terms.end(), [](const Term &a, const Term &b) {
        return a.i + a.k != b.i + b.k ? a.i + a.k > b.i + b.k : a.i > b.i;
    });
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

// One unknown expressed through the other: v = k0 + k1·u.
struct Expressed {
    const GiNaC::symbol *variable;
    const GiNaC::symbol *through;
    numeric k0;
    numeric k1;

    QString name() const { return variable == &y ? QStringLiteral("y") : QStringLiteral("x"); }
    QString throughName() const
    {
        return through == &y ? QStringLiteral("y") : QStringLiteral("x");
    }
    ex value() const { return k0 + k1 * *through; }
    // "5 − x", "2x + 3": the number first where the letter would take a
    // minus in front.
    QString text() const
    {
        if (k1.is_positive() && !k0.is_zero())
            return termsText({ { k1, 1 }, { k0, 0 } }, throughName());
        return textWith(throughName(), false);
    }
    // The same with u replaced: "5 − 2", "5 − (−1)", "2 · 3".
    QString textWith(const QString &u, bool bracketed) const
    {
        const QString shown = bracketed ? QLatin1Char('(') + u + QLatin1Char(')') : u;
        QString term;
        if (u == throughName())
            term = termsText({ { GiNaC::abs(k1), 1 } }, u);
        else
            term = (GiNaC::abs(k1) == 1 ? QString()
                                        : numberText(GiNaC::abs(k1)) + QStringLiteral(" · "))
                + shown;
        if (k1.is_zero())
            return numberText(k0);
        if (k0.is_zero())
            return k1.is_negative() ? minusSign + term : term;
        return numberText(k0) + (k1.is_negative() ? QStringLiteral(" − ") : QStringLiteral(" + "))
            + term;
    }
    Surd at(const Surd &u) const { return { k0 + k1 * u.p, k1 * u.q, u.m }; }
};

// The text that takes the place of the expressed letter in a side: bracketed
// unless it is a single letter.
QString substitutionText(const Expressed &expressed)
{
    const QString text = expressed.text();
    return expressed.k0.is_zero() && expressed.k1 == 1 ? text
                                                       : QLatin1Char('(') + text + QLatin1Char(')');
}

QString equationText(const std::vector<Written> &sides, const QString &letter = QString(),
    const QString &letterText = QString())
{
    // A side that is the letter alone takes the expression without brackets.
    const auto side = [&](const Written &written) {
        if (written.kind == Written::Kind::Letter && written.text == letter
            && letterText.startsWith(QLatin1Char('(')))
            return letterText.mid(1, letterText.size() - 2);
        return writtenText(written, letter, letterText);
    };
    return side(sides[0]) + QStringLiteral(" = ") + side(sides[1]);
}

bool needsBracket(const Surd &value)
{
    return value.p.is_negative() || !value.isRational();
}

QString pairText(const Pair &pair)
{
    return QLatin1Char('(') + surdText(pair.x) + QStringLiteral("; ") + surdText(pair.y)
        + QLatin1Char(')');
}

void sortPairs(std::vector<Pair> &pairs)
{
    std::sort(pairs.begin(), pairs.end(), [](const Pair &a, const Pair &b) {
        const int byX = compare(a.x, b.x);
        return byX != 0 ? byX < 0 : compare(a.y, b.y) < 0;
    });
}

// A polynomial in one unknown of at most the second degree, solved in one
// sentence as a system's solution writes it: "D = (−5)² − 4 · 1 · 6 = 1,
// x₁ = 2, x₂ = 3".
std::vector<Surd> solveShortly(
    const ex &polynomial, const GiNaC::symbol &variable, const QString &name, QString &sentence)
{
    const ex inX = polynomial.subs(variable == x).expand();
    std::vector<numeric> c = coefficientsOf(inX);
    std::vector<Surd> roots;
    Roots found;
    if (c.size() > 3)
        throw Refusal { QStringLiteral(
            "после подстановки получается уравнение выше второй степени") };
    if (c.size() <= 1) {
        sentence = c.empty() ? QString() : QStringLiteral("корней нет");
        return roots;
    }
    if (c.size() == 2) {
        found.add(Surd::rational(-c[0] / c[1]));
        sentence = rootsText(found, name, QStringLiteral(", "));
        return found.values;
    }
    const numeric a = c[2];
    const numeric b = c[1];
    const numeric free = c[0];
    if (free.is_zero()) {
        found.add(Surd::rational(0));
        found.add(Surd::rational(-b / a));
        sentence = productText(a, { { x, 1 }, { (x + b / a).expand(), 1 } }, name)
            + QStringLiteral(" = 0, ") + rootsText(found, name, QStringLiteral(", "));
        return found.values;
    }
    if (b.is_zero()) {
        const numeric value = -free / a;
        sentence = name + QStringLiteral("² = ") + numberText(value);
        if (value.is_negative()) {
            sentence += QStringLiteral(" — корней нет");
            return roots;
        }
        for (const Surd &root : quadraticRoots(a, b, free))
            found.add(root);
        sentence += QStringLiteral(", ") + rootsText(found, name, QStringLiteral(", "));
        return found.values;
    }
    const numeric D = b * b - 4 * a * free;
    sentence = QStringLiteral("D = ") + bracketedIfNegative(b) + QStringLiteral("² − 4 · ")
        + bracketedIfNegative(a) + QStringLiteral(" · ") + bracketedIfNegative(free)
        + QStringLiteral(" = ") + numberText(D);
    if (D.is_negative()) {
        sentence += QStringLiteral(" < 0, корней нет");
        return roots;
    }
    if (D.is_zero())
        found.add(Surd::rational(-b / (2 * a)));
    else
        for (const Surd &root : quadraticRoots(a, b, free))
            found.add(root);
    sentence += QStringLiteral(", ") + rootsText(found, name, QStringLiteral(", "));
    return found.values;
}

// Multiplies both sides so that the coefficients are whole, coprime and the
// leading one positive; the factor used.
ex primitive(const ex &polynomial, const GiNaC::symbol &variable)
{
    const std::vector<numeric> c = coefficientsOf(polynomial.subs(variable == x).expand());
    if (c.empty())
        return polynomial;
    return (polynomial / contentOf(c)).expand();
}

QString oneVariableText(const ex &polynomial, const GiNaC::symbol &variable)
{
    return polynomialText(polynomial.subs(variable == x),
        &variable == &y ? QStringLiteral("y") : QStringLiteral("x"));
}

// v expressed from a·x + b·y = c: y where it stands alone or with the
// smaller coefficient.
Expressed expressedFrom(const numeric &a, const numeric &b, const numeric &c)
{
    const bool byY = !b.is_zero() && (GiNaC::abs(b) == 1 || GiNaC::abs(a) != 1 || a.is_zero());
    if (byY)
        return { &y, &x, c / b, -a / b };
    return { &x, &y, c / a, -b / a };
}

struct Linear {
    numeric a;
    numeric b;
    numeric c;
};

Linear linearOf(const ex &polynomial)
{
    return { coefficient(polynomial, 1, 0), coefficient(polynomial, 0, 1),
        -coefficient(polynomial, 0, 0) };
}

QString linearText(const Linear &line)
{
    return twoVariableText(line.a * x + line.b * y) + QStringLiteral(" = ") + numberText(line.c);
}

// Substitutes the expression into the other equation and solves it.
Pairs bySubstitution(const Expressed &expressed, const QString &from,
    const std::vector<Written> &other, const QString &into, Steps &steps)
{
    steps.add(QStringLiteral("Выразим ") + expressed.name() + QStringLiteral(" из ") + from
        + QStringLiteral(": ") + expressed.name() + QStringLiteral(" = ") + expressed.text()
        + QLatin1Char('.'));
    steps.add(QStringLiteral("Подставим ") + into + QStringLiteral(": ")
        + equationText(other, expressed.name(), substitutionText(expressed)) + QLatin1Char('.'));
    const GiNaC::symbol &through = *expressed.through;
    const QString name = expressed.throughName();
    const ex reduced
        = (other[0].value - other[1].value).subs(*expressed.variable == expressed.value()).expand();
    const ex whole = primitive(reduced, through);
    QString collected = QStringLiteral("Раскроем скобки и приведём подобные слагаемые: ")
        + oneVariableText(reduced, through) + QStringLiteral(" = 0");
    if (!(whole - reduced).expand().is_zero() && !reduced.is_zero())
        collected
            += QStringLiteral(", ") + oneVariableText(whole, through) + QStringLiteral(" = 0");
    Pairs pairs;
    if (!reduced.has(through)) {
        steps.add(collected
            + (reduced.is_zero() ? QStringLiteral(" — верно при любом ") + name + QLatin1Char('.')
                                 : QStringLiteral(" — неверно.")));
        if (reduced.is_zero())
            pairs.line = expressed.name() + QStringLiteral(" = ") + expressed.text();
        return pairs;
    }
    steps.add(collected + QLatin1Char('.'));
    QString sentence;
    const std::vector<Surd> roots = solveShortly(whole, through, name, sentence);
    steps.add(sentence + QLatin1Char('.'));
    QStringList backs;
    for (const Surd &root : roots) {
        const Surd value = expressed.at(root);
        backs << name + QStringLiteral(" = ") + surdText(root) + QStringLiteral(", то ")
                + expressed.name() + QStringLiteral(" = ")
                + expressed.textWith(surdText(root), needsBracket(root))
                + (expressed.k1.is_zero() ? QString() : QStringLiteral(" = ") + surdText(value));
        pairs.values.push_back(&through == &x ? Pair { root, value } : Pair { value, root });
    }
    if (!backs.isEmpty())
        steps.add(
            QStringLiteral("Если ") + backs.join(QStringLiteral("; если ")) + QLatin1Char('.'));
    sortPairs(pairs.values);
    return pairs;
}

// Two linear equations.
Pairs linearSystem(const std::vector<Written> &first, const std::vector<Written> &second,
    const ex &p1, const ex &p2, Steps &steps)
{
    Linear l1 = linearOf(p1);
    Linear l2 = linearOf(p2);
    if (linearText(l1) != equationText(first) || linearText(l2) != equationText(second))
        steps.add(QStringLiteral("Запишем уравнения в виде ax + by = c: ") + linearText(l1)
            + QStringLiteral(", ") + linearText(l2) + QLatin1Char('.'));
    const numeric D = l1.a * l2.b - l2.a * l1.b;
    Pairs pairs;
    if (D.is_zero()) {
        // Proportional coefficients: one line, or two parallel lines.
        const bool same
            = (l1.a * l2.c - l2.a * l1.c).is_zero() && (l1.b * l2.c - l2.b * l1.c).is_zero();
        if (same) {
            steps.add(QStringLiteral("Коэффициенты и свободные члены уравнений пропорциональны: "
                                     "оба уравнения задают одну и ту же прямую."));
            const Linear &line = l1.a.is_zero() && l1.b.is_zero() ? l2 : l1;
            const Expressed expressed = expressedFrom(line.a, line.b, line.c);
            pairs.line = expressed.name() + QStringLiteral(" = ") + expressed.text();
        } else {
            steps.add(QStringLiteral("Коэффициенты при x и y пропорциональны, а свободные члены — "
                                     "нет: прямые ")
                + linearText(l1) + QStringLiteral(" и ") + linearText(l2)
                + QStringLiteral(" параллельны и не пересекаются."));
        }
        return pairs;
    }
    const auto unit = [](const numeric &value) { return GiNaC::abs(value) == 1; };
    if (unit(l1.b) || unit(l1.a) || unit(l2.b) || unit(l2.a)) {
        const bool fromFirst = unit(l1.b) || (unit(l1.a) && !unit(l2.b));
        const Linear &line = fromFirst ? l1 : l2;
        const Expressed expressed = unit(line.b)
            ? Expressed { &y, &x, line.c / line.b, -line.a / line.b }
            : Expressed { &x, &y, line.c / line.a, -line.b / line.a };
        const std::vector<Written> &other = fromFirst ? second : first;
        const QString name = expressed.throughName();
        steps.add(QStringLiteral("Выразим ") + expressed.name() + QStringLiteral(" из ")
            + ordinal(fromFirst ? 0 : 1) + QStringLiteral(" уравнения: ") + expressed.name()
            + QStringLiteral(" = ") + expressed.text() + QLatin1Char('.'));
        steps.add(QStringLiteral("Подставим ") + intoEquation(fromFirst ? 1 : 0)
            + QStringLiteral(": ")
            + equationText(other, expressed.name(), substitutionText(expressed))
            + QLatin1Char('.'));
        Side left;
        Side right;
        for (int s = 0; s < 2; ++s) {
            Side side = sideOf(other[std::size_t(s)]);
            for (Piece &piece : side) {
                piece.text
                    = writtenText(*piece.written, expressed.name(), substitutionText(expressed));
                if (piece.written->kind == Written::Kind::Sum)
                    piece.text = QLatin1Char('(') + piece.text + QLatin1Char(')');
                piece.value = piece.value.subs(*expressed.variable == expressed.value())
                                  .subs(*expressed.through == x);
                piece.written = nullptr;
            }
            (s == 0 ? left : right) = side;
        }
        Steps solving;
        const LinearResult result = solveLinear(left, right, FormulaRelation::Equal, solving);
        for (QString line : solving.lines()) {
            if (name == u"y")
                line.replace(QLatin1Char('x'), QLatin1Char('y'));
            steps.add(line);
        }
        const Surd root = Surd::rational(result.root);
        const Surd value = expressed.at(root);
        steps.add(expressed.name() + QStringLiteral(" = ")
            + expressed.textWith(surdText(root), needsBracket(root)) + QStringLiteral(" = ")
            + surdText(value) + QLatin1Char('.'));
        pairs.values.push_back(name == u"x" ? Pair { root, value } : Pair { value, root });
        return pairs;
    }
    // By addition: opposite coefficients of x.
    const numeric g = GiNaC::gcd(l1.a.numer() * l2.a.denom(), l2.a.numer() * l1.a.denom());
    numeric m1 = l2.a / g;
    numeric m2 = -l1.a / g;
    if (m1.is_negative()) {
        m1 = -m1;
        m2 = -m2;
    }
    const Linear s1 { l1.a * m1, l1.b * m1, l1.c * m1 };
    const Linear s2 { l2.a * m2, l2.b * m2, l2.c * m2 };
    QString multiply;
    if (m1 != 1 && m2 != 1)
        multiply = QStringLiteral("Умножим первое уравнение на ") + numberText(m1)
            + QStringLiteral(", а второе — на ") + numberText(m2);
    else if (m1 != 1)
        multiply = QStringLiteral("Умножим первое уравнение на ") + numberText(m1);
    else
        multiply = QStringLiteral("Умножим второе уравнение на ") + numberText(m2);
    steps.add(multiply + QStringLiteral(": ") + linearText(s1) + QStringLiteral(", ")
        + linearText(s2) + QLatin1Char('.'));
    const numeric b = s1.b + s2.b;
    const numeric c = s1.c + s2.c;
    const numeric yValue = c / b;
    steps.add(QStringLiteral("Сложим уравнения: ") + termsText({ { b, 1 } }, QStringLiteral("y"))
        + QStringLiteral(" = ") + numberText(c) + QStringLiteral(", y = ") + numberText(yValue)
        + QLatin1Char('.'));
    const numeric xValue = (l1.c - l1.b * yValue) / l1.a;
    const QString shownY = yValue.is_negative()
        ? QLatin1Char('(') + numberText(yValue) + QLatin1Char(')')
        : numberText(yValue);
    steps.add(QStringLiteral("Подставим y = ") + numberText(yValue)
        + QStringLiteral(" в первое уравнение: ") + termsText({ { l1.a, 1 } })
        + (l1.b.is_negative() ? QStringLiteral(" − ") : QStringLiteral(" + "))
        + (GiNaC::abs(l1.b) == 1 ? QString() : numberText(GiNaC::abs(l1.b)) + QStringLiteral(" · "))
        + shownY + QStringLiteral(" = ") + numberText(l1.c) + QStringLiteral(", x = ")
        + numberText(xValue) + QLatin1Char('.'));
    pairs.values.push_back({ Surd::rational(xValue), Surd::rational(yValue) });
    return pairs;
}

// Two equations of the second degree whose sum or difference leaves a
// linear equation or one unknown.
Pairs byCombination(const std::vector<Written> &first, const ex &p1, const ex &p2, Steps &steps)
{
    for (const bool subtract : { true, false }) {
        const ex combined = (subtract ? p1 - p2 : p1 + p2).expand();
        if (combined.is_zero())
            continue;
        const QString said = subtract ? QStringLiteral("Вычтем из первого уравнения второе: ")
                                      : QStringLiteral("Сложим уравнения: ");
        if (totalDegree(combined) == 1) {
            steps.add(said + twoVariableText(combined) + QStringLiteral(" = 0."));
            const Linear line = linearOf(combined);
            return bySubstitution(expressedFrom(line.a, line.b, line.c),
                QStringLiteral("полученного уравнения"), first, intoEquation(0), steps);
        }
        const bool onlyX = !combined.has(y);
        const bool onlyY = !combined.has(x);
        if (!onlyX && !onlyY)
            continue;
        const GiNaC::symbol &one = onlyX ? x : y;
        const GiNaC::symbol &other = onlyX ? y : x;
        const QString oneName = onlyX ? QStringLiteral("x") : QStringLiteral("y");
        const QString otherName = onlyX ? QStringLiteral("y") : QStringLiteral("x");
        steps.add(said + oneVariableText(combined, one) + QStringLiteral(" = 0."));
        QString sentence;
        const std::vector<Surd> values
            = solveShortly(primitive(combined, one), one, oneName, sentence);
        steps.add(sentence + QLatin1Char('.'));
        Pairs pairs;
        for (const Surd &value : values) {
            const ex rest = p1.subs(one == value.value()).expand();
            QString restSentence;
            const std::vector<Surd> others
                = solveShortly(primitive(rest, other), other, otherName, restSentence);
            steps.add(QStringLiteral("При ") + oneName + QStringLiteral(" = ") + surdText(value)
                + QStringLiteral(" из первого уравнения: ") + oneVariableText(rest, other)
                + QStringLiteral(" = 0, ")
                + (restSentence.isEmpty() ? QStringLiteral("корней нет") : restSentence)
                + QLatin1Char('.'));
            for (const Surd &found : others)
                pairs.values.push_back(onlyX ? Pair { value, found } : Pair { found, value });
        }
        sortPairs(pairs.values);
        return pairs;
    }
    throw Refusal { QStringLiteral("уравнения системы не сводятся к одному уравнению с одним "
                                   "неизвестным ни сложением, ни вычитанием") };
}

} // namespace

QStringList graphFormulasOf(const ex &equation)
{
    // y from the equation where it is of the first or second degree in y
    // with a number before its highest power: a line, a parabola, a
    // hyperbola, a circle as its two halves.
    const ex polynomial = equation.expand();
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
    if (degree < 1 || degree > 2 || (degree == 2 && !GiNaC::is_a<numeric>(a)))
        return {};
    if (degree == 1)
        return { formula(-polynomial.coeff(y, 0) / a) };
    const ex b = polynomial.coeff(y, 1);
    const ex c = polynomial.coeff(y, 0);
    const ex middle = -b / (2 * a);
    const ex under = ((b * b - 4 * a * c) / (4 * a * a)).expand();
    const QString root = QStringLiteral("sqrt(") + formula(under) + QLatin1Char(')');
    QString shift;
    if (!middle.is_zero())
        shift = termsOf(middle.expand()).size() == 1
            ? formula(middle) + QLatin1Char(' ')
            : QLatin1Char('(') + formula(middle) + QStringLiteral(") ");
    if (shift.isEmpty())
        return { root, QStringLiteral("−") + root };
    return { shift + QStringLiteral("+ ") + root, shift + QStringLiteral("− ") + root };
}

QString pairsText(const Pairs &pairs)
{
    if (!pairs.line.isEmpty())
        return QStringLiteral("бесконечно много решений: ") + pairs.line;
    if (pairs.values.empty())
        return QStringLiteral("решений нет");
    QStringList items;
    for (const Pair &pair : pairs.values)
        items << pairText(pair);
    return items.join(QStringLiteral(", "));
}

Pairs solveEquationSystem(
    const std::vector<Written> &first, const std::vector<Written> &second, Steps &steps)
{
    const ex p1 = (first[0].value - first[1].value).expand();
    const ex p2 = (second[0].value - second[1].value).expand();
    for (const ex &p : { p1, p2 }) {
        if (!p.is_polynomial(GiNaC::lst { x, y }))
            throw Refusal { QStringLiteral("в системе есть неизвестное в знаменателе") };
    }
    if (!p1.has(y) && !p2.has(y))
        throw Refusal { QStringLiteral("в системе уравнений нет буквы y") };
    const int d1 = totalDegree(p1);
    const int d2 = totalDegree(p2);
    if (d1 == 0 || d2 == 0)
        throw Refusal { QStringLiteral("в одном из уравнений системы нет неизвестных") };
    if (d1 == 1 && d2 == 1)
        return linearSystem(first, second, p1, p2, steps);
    if ((d1 == 1 && d2 == 2) || (d1 == 2 && d2 == 1)) {
        const bool firstLinear = d1 == 1;
        const Linear line = linearOf(firstLinear ? p1 : p2);
        return bySubstitution(expressedFrom(line.a, line.b, line.c),
            ordinal(firstLinear ? 0 : 1) + QStringLiteral(" уравнения"),
            firstLinear ? second : first, intoEquation(firstLinear ? 1 : 0), steps);
    }
    if (d1 == 2 && d2 == 2)
        return byCombination(first, p1, p2, steps);
    throw Refusal { QStringLiteral("в системе есть уравнение выше второй степени") };
}

} // namespace exact
