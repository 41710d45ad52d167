/*
 * Solves rational equations step by step and provides the factoring helpers it needs. factorList
 * expands a polynomial, factors it with GiNaC, rescales each factor to whole coprime coefficients
 * with a positive leading one, and sorts the factors into a fixed order. zerosOf turns those
 * factors into sorted real roots, and excludedValues applies it to every written denominator.
 * solveRationalEquation first writes the domain step. It then either solves numerator = 0, when
 * one side is zero and the other is a single fraction, or multiplies both sides by the common
 * denominator. Finally it strikes any root that falls among the excluded values.
 */
#include "tasks/solver_p.h"

#include <algorithm>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();

// Above this degree factorList refuses the task instead of calling GiNaC's factoring.
constexpr int highestFactoredDegree = 12;

} // namespace

// content receives the constant factor pulled out of every factor. For example, a factor 2x − 4
// with power 2 has scale 2, becomes x − 2, and multiplies content by 2² = 4.
std::vector<Factor> factorList(const ex &polynomial, numeric &content)
{
    const ex expanded = polynomial.expand();
    content = 1;
    std::vector<Factor> factors;
    // A constant polynomial, zero included, has no factors: all of it goes into content.
    if (GiNaC::is_a<numeric>(expanded)) {
        content = GiNaC::ex_to<numeric>(expanded);
        return factors;
    }
    // The reason text follows the refusal prefix shown to the pupil.
    if (expanded.degree(x) > highestFactoredDegree)
        throw Refusal { QStringLiteral("степень слишком высока") };
    for (const Factor &factor : factorsOfProduct(GiNaC::factor(expanded), content)) {
        std::vector<numeric> coefficients = coefficientsOf(factor.polynomial);
        const numeric scale = contentOf(coefficients);
        for (numeric &c : coefficients)
            c /= scale;
        content *= scale.power(factor.power);
        factors.push_back({ polynomialOf(coefficients), factor.power });
    }
    // Lower degree comes first, then the larger constant term. For x − 3 and x + 2, the constant 2
    // > −3 puts x + 2 first, and its root −2 is the smaller one.
    std::sort(factors.begin(), factors.end(), [](const Factor &a, const Factor &b) {
        const int da = a.polynomial.degree(x);
        const int db = b.polynomial.degree(x);
        if (da != db)
            return da < db;
        // The factor of the smaller root first: x − 3 before x + 2 would be
        // against the number line, so compare the constant terms, reversed.
        const numeric ca = GiNaC::ex_to<numeric>(a.polynomial.coeff(x, 0));
        const numeric cb = GiNaC::ex_to<numeric>(b.polynomial.coeff(x, 0));
        if (ca != cb)
            return ca > cb;
        // The same constant term (x − 1 and 3x − 1): a line of the smaller
        // root first; other factors in an order of their coefficients, never
        // in GiNaC's, which changes from run to run.
        const auto at = [](const Factor &factor, int k) {
            return GiNaC::ex_to<numeric>(factor.polynomial.coeff(x, k));
        };
        // Two lines with the same constant are ordered by their roots −c/a. For x − 1 (root 1) and
        // 3x − 1 (root 1/3), 3x − 1 comes first.
        if (da == 1)
            return -ca / at(a, 1) < -cb / at(b, 1);
        for (int k = da; k >= 1; --k) {
            if (at(a, k) != at(b, k))
                return at(a, k) < at(b, k);
        }
        // Equal factors compare as not less, which keeps the ordering strict for std::sort.
        return false;
    });
    return factors;
}

namespace {

QString notEqualZero(const QString &text)
{
    return text + QStringLiteral(" ≠ 0");
}

Written zeroSide()
{
    Written zero;
    zero.kind = Written::Kind::Number;
    zero.text = QStringLiteral("0");
    zero.value = 0;
    return zero;
}

// The fraction of a side written as one fraction, with its sign.
const Written *writtenFraction(const Written &side)
{
    if (side.kind == Written::Kind::Quotient)
        return &side;
    return nullptr;
}

} // namespace

// Each zero carries its factor's power as its multiplicity. A constant or zero polynomial yields
// no zeros. A factor above degree two refuses the whole task.
std::vector<Zero> zerosOf(const ex &polynomial)
{
    numeric content;
    std::vector<Zero> zeros;
    for (const Factor &factor : factorList(polynomial, content)) {
        const std::vector<numeric> c = coefficientsOf(factor.polynomial);
        if (c.size() == 2) {
            zeros.push_back({ Surd::rational(-c[0] / c[1]), factor.power });
        } else if (c.size() == 3) {
            // A quadratic factor with a negative discriminant has no real roots and adds nothing.
            if ((c[1] * c[1] - 4 * c[2] * c[0]).is_negative())
                continue;
            for (const Surd &root : quadraticRoots(c[2], c[1], c[0]))
                zeros.push_back({ root, factor.power });
        } else {
            throw Refusal { QStringLiteral("корни многочлена ") + polynomialText(factor.polynomial)
                + QStringLiteral(" не выражаются через квадратные корни") };
        }
    }
    std::sort(zeros.begin(), zeros.end(),
        [](const Zero &a, const Zero &b) { return compare(a.root, b.root) < 0; });
    return zeros;
}

// Writes x minus the root as one bracketed factor. Root 0 gives "x" and root 3 gives "(x − 3)".
// "−√5/2" gives "(x + √5/2)", "(5 − √13)/2" gives "(x − (5 − √13)/2)", and "1 + √5" gives "(x − (1
// + √5))".
QString rootFactorText(const Surd &root)
{
    if (root.isRational())
        return root.p.is_zero() ? QStringLiteral("x")
                                : QLatin1Char('(') + polynomialText(x - root.p) + QLatin1Char(')');
    const QString text = surdText(root);
    // (5 − √13)/2 needs no bracket of its own; 1 + √5 does.
    const bool single = !text.contains(QLatin1Char(' ')) || text.startsWith(QLatin1Char('('));
    if (single && text.startsWith(QChar(0x2212)))
        return QStringLiteral("(x + ") + text.mid(1) + QLatin1Char(')');
    return QStringLiteral("(x − ") + (single ? text : QLatin1Char('(') + text + QLatin1Char(')'))
        + QLatin1Char(')');
}

Roots excludedValues(const std::vector<Excluded> &domain)
{
    Roots excluded;
    // Collects the zeros of every denominator as the pupil wrote it, so values cancelled by
    // simplification are still excluded.
    for (const Excluded &denominator : domain) {
        for (const Zero &zero : zerosOf(denominator.value))
            excluded.add(zero.root);
    }
    return excluded;
}

// struck may be null. When it is given, it receives each root rejected for lying outside the
// domain.
Roots solveRationalEquation(const Written &left, const Written &right,
    const std::vector<Excluded> &domain, Steps &steps, std::vector<Surd> *struck)
{
    const Roots excluded = excludedValues(domain);
    QStringList conditions;
    for (const Excluded &denominator : domain) {
        const QString condition = notEqualZero(denominator.text);
        // Denominators written alike would repeat the same condition, so each condition text is
        // listed once.
        if (!conditions.contains(condition))
            conditions << condition;
    }
    for (const Surd &value : excluded.values)
        conditions << QStringLiteral("x ≠ ") + surdText(value);
    steps.add(QStringLiteral("ОДЗ: ") + conditions.join(QStringLiteral(", ")) + QLatin1Char('.'));

    Roots roots;
    // The shortcut applies only when one side is the literal number zero and the other side is a
    // Quotient. Any other shape takes the common-denominator path.
    const Written *fraction = right.isZeroNumber() ? writtenFraction(left)
        : left.isZeroNumber()                      ? writtenFraction(right)
                                                   : nullptr;
    if (fraction && GiNaC::is_polynomial(fraction->parts[0].value, x)) {
        const Written &numerator = fraction->parts[0];
        steps.add(QStringLiteral("Дробь равна нулю, когда числитель равен нулю, а знаменатель не "
                                 "равен нулю: ")
            + writtenText(numerator) + QStringLiteral(" = 0."));
        roots = solveEquation(numerator, zeroSide(), steps);
    } else {
        // Both sides times the common denominator of their terms.
        std::vector<std::pair<ex, ex>> terms; // numerator and denominator of each term
        ex common = 1;
        const Side leftSide = sideOf(left);
        const Side rightSide = sideOf(right);
        for (const Side *side : { &leftSide, &rightSide }) {
            for (const Piece &piece : *side) {
                const ex pair = piece.value.normal().numer_denom();
                const ex denominator = pair.op(1).expand();
                requireExpandable(denominator);
                // common is the lcm of every term's expanded denominator across both sides. For
                // 1/(x − 1) = 2/x it is x(x − 1), up to a constant.
                common = GiNaC::lcm(common, denominator);
                terms.emplace_back(pair.op(0).expand(), denominator);
            }
        }
        numeric commonContent;
        const std::vector<Factor> commonFactors = factorList(common, commonContent);
        // index runs across both sides. The left side must be multiplied before the right, because
        // terms were pushed in that same order.
        const auto multiplied = [&](const Side &side, std::size_t &index) {
            Side result;
            for (std::size_t i = 0; i < side.size(); ++i) {
                const auto &[numerator, denominator] = terms[index++];
                // Each term becomes its numerator times common divided by its own denominator. A
                // leading minus in the resulting text moves into the piece's sign flag.
                const ex rest = GiNaC::quo(common, denominator, x);
                numeric restContent;
                std::vector<Factor> factors = factorList(rest, restContent);
                numeric coefficient = restContent;
                // A numeric numerator folds into the coefficient; any other numerator is shown as
                // the first factor.
                if (GiNaC::is_a<numeric>(numerator)) {
                    coefficient *= GiNaC::ex_to<numeric>(numerator);
                } else {
                    factors.insert(factors.begin(), { numerator, 1 });
                }
                QString text = productText(coefficient, factors);
                const bool negative = text.startsWith(QChar(0x2212));
                if (negative)
                    text.remove(0, 1);
                result.push_back({ text, (numerator * rest).expand(), negative, nullptr });
            }
            return result;
        };
        std::size_t index = 0;
        const Side newLeft = multiplied(leftSide, index);
        const Side newRight = multiplied(rightSide, index);
        // A lone monic factor to the first power is written bare, such as "x − 1". Anything else
        // goes through productText.
        const QString commonText
            = commonContent == 1 && commonFactors.size() == 1 && commonFactors.front().power == 1
            ? polynomialText(commonFactors.front().polynomial)
            : productText(commonContent, commonFactors);
        steps.add(QStringLiteral("Умножим обе части уравнения на общий знаменатель ") + commonText
            + QStringLiteral(": ") + sideText(newLeft) + QStringLiteral(" = ") + sideText(newRight)
            + QLatin1Char('.'));
        roots = solveEquation(newLeft, newRight, steps);
    }

    // everyX passes through unchanged. Each found root equal to an excluded value gets its own
    // step saying it lies outside the domain.
    Roots kept;
    kept.everyX = roots.everyX;
    for (const Surd &root : roots.values) {
        const bool outside = std::any_of(excluded.values.begin(), excluded.values.end(),
            [&root](const Surd &value) { return compare(value, root) == 0; });
        if (outside) {
            steps.add(
                QStringLiteral("x = ") + surdText(root) + QStringLiteral(" не входит в ОДЗ."));
            if (struck)
                struck->push_back(root);
        } else
            kept.add(root);
    }
    return kept;
}

} // namespace exact
