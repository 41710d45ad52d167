// Systems of two equations with x or y in a denominator, and with a product
// equal to zero: the domain first, each equation cleared of its
// denominators, a product split into cases, and each pair found checked
// against the domain.

#include "maths/solver_p.h"

#include <algorithm>
#include <sstream>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();
const GiNaC::symbol &y = secondUnknown();

// Systems split into more cases than this are no school task.
constexpr std::size_t mostCases = 6;

Written number(const numeric &value)
{
    Written written;
    if (value.is_integer()) {
        std::ostringstream digits;
        digits << value;
        written.text = QString::fromStdString(digits.str());
        return written;
    }
    written.kind = Written::Kind::Quotient;
    written.text = QStringLiteral("/");
    written.parts = { number(value.numer()), number(value.denom()) };
    return written;
}

Written letterPower(Written::Kind kind, const QString &name, int power)
{
    Written letter;
    letter.kind = kind;
    letter.text = name;
    if (power == 1)
        return letter;
    Written raised;
    raised.kind = Written::Kind::Power;
    raised.parts = { letter, number(power) };
    return raised;
}

// A polynomial in x and y = 0 as the pupil would write it, with whole
// coprime coefficients.
std::vector<Written> equationOf(const ex &polynomial)
{
    const ex expanded = polynomial.expand();
    const ex whole = (expanded / expanded.integer_content()).expand();
    struct Term {
        numeric c;
        int i;
        int k;
    };
    std::vector<Term> terms;
    for (int i = std::max(0, whole.degree(x)); i >= 0; --i) {
        const ex inX = whole.coeff(x, i);
        for (int k = std::max(0, inX.degree(y)); k >= 0; --k) {
            const ex c = inX.coeff(y, k);
            if (!GiNaC::is_a<numeric>(c))
                throw refusalFor(Unsolved::NotAPolynomial);
            if (!c.is_zero())
                terms.push_back({ GiNaC::ex_to<numeric>(c), i, k });
        }
    }
    std::stable_sort(terms.begin(), terms.end(),
        [](const Term &a, const Term &b) { return a.i + a.k > b.i + b.k; });
    // GiNaC gives a factor either sign: the first term is written positive.
    if (!terms.empty() && terms.front().c.is_negative()) {
        for (Term &term : terms)
            term.c = -term.c;
    }
    Written sum;
    sum.kind = Written::Kind::Sum;
    for (const Term &term : terms) {
        std::vector<Written> factors;
        const numeric size = GiNaC::abs(term.c);
        if (size != 1 || (term.i == 0 && term.k == 0))
            factors.push_back(number(size));
        if (term.i > 0)
            factors.push_back(letterPower(Written::Kind::Unknown, QStringLiteral("x"), term.i));
        if (term.k > 0)
            factors.push_back(letterPower(Written::Kind::Letter, QStringLiteral("y"), term.k));
        Written product;
        if (factors.size() == 1) {
            product = factors.front();
        } else {
            product.kind = Written::Kind::Product;
            product.parts = factors;
        }
        sum.parts.push_back(product);
        sum.subtracted.push_back(term.c.is_negative());
    }
    std::vector<Written> sides = { sum, number(0) };
    if (sum.parts.size() == 1 && !sum.subtracted.front())
        sides.front() = sum.parts.front();
    std::vector<Excluded> none;
    evaluate(sides, none, true);
    return sides;
}

QString equationText(const std::vector<Written> &sides)
{
    return writtenText(sides[0]) + QStringLiteral(" = ") + writtenText(sides[1]);
}

bool inDomain(const std::vector<Excluded> &domain, const Pair &pair)
{
    for (const Excluded &denominator : domain) {
        const std::optional<Surd> value = valueAt(denominator.value, { pair.x, pair.y });
        if (!value)
            throw refusalFor(Unsolved::PairNotChecked);
        if (value->p.is_zero() && value->q.is_zero())
            return false;
    }
    return true;
}

// The factors with an unknown of an equation's polynomial, each with its
// power, when it is a product of two or more of them.
std::vector<Factor> productFactors(const ex &polynomial)
{
    numeric content = 1;
    std::vector<Factor> factors;
    for (const Factor &factor : factorsOfProduct(GiNaC::factor(polynomial.expand()), content)) {
        if (factor.polynomial.has(x) || factor.polynomial.has(y))
            factors.push_back(factor);
    }
    return factors.size() > 1 ? factors : std::vector<Factor> {};
}

// Whether an equation stands as the pupil wrote it as a product equal to
// zero.
bool writtenAsProduct(const std::vector<Written> &sides)
{
    for (int side = 0; side < 2; ++side) {
        const Written &other = sides[std::size_t(1 - side)];
        if (sides[std::size_t(side)].kind == Written::Kind::Product && other.isZeroNumber())
            return true;
    }
    return false;
}

// One case of a product equal to zero: its factor = 0 as a pupil writes it,
// and the factor's power in the product.
struct ProductCase {
    std::vector<Written> sides;
    int power;
};

// The product of the cases' factors with the number before it that makes
// it the polynomial: "(x − 2y)(x − y)"; none where no number does.
std::optional<QString> productText(const ex &polynomial, const std::vector<ProductCase> &cases)
{
    ex product = 1;
    QString factors;
    for (const ProductCase &each : cases) {
        product *= GiNaC::pow(each.sides[0].value - each.sides[1].value, each.power);
        const QString text = writtenText(each.sides[0]);
        const bool bracketed = each.sides[0].kind == Written::Kind::Sum;
        factors += (bracketed ? QLatin1Char('(') + text + QLatin1Char(')') : text)
            + (each.power > 1 ? superscript(each.power) : QString());
    }
    const ex content = (polynomial / product).normal();
    if (!GiNaC::is_a<numeric>(content))
        return std::nullopt;
    const numeric number = GiNaC::ex_to<numeric>(content);
    if (number == 1)
        return factors;
    if (number == -1)
        return QString(QChar(0x2212)) + factors;
    return numberText(number)
        + (factors.startsWith(QLatin1Char('(')) ? QString() : QStringLiteral(" · ")) + factors;
}

// The system solved with a product equal to zero split into cases.
std::optional<Pairs> byCases(
    const std::vector<Written> &first, const std::vector<Written> &second, Steps &steps)
{
    for (int which = 0; which < 2; ++which) {
        const std::vector<Written> &product = which == 0 ? first : second;
        const std::vector<Written> &other = which == 0 ? second : first;
        const ex polynomial = (product[0].value - product[1].value).expand();
        const std::vector<Factor> factors = productFactors(polynomial);
        if (factors.empty())
            continue;
        if (factors.size() > mostCases)
            throw refusalFor(Unsolved::TooManyCases);
        std::vector<ProductCase> found;
        for (const Factor &factor : factors)
            found.push_back({ equationOf(factor.polynomial), factor.power });
        // In a fixed order: GiNaC's order of factors changes from run to run.
        std::sort(found.begin(), found.end(), [](const ProductCase &a, const ProductCase &b) {
            return equationText(a.sides) < equationText(b.sides);
        });
        // An equation not written as a product is factored in words first.
        const std::optional<QString> factored
            = writtenAsProduct(product) ? std::nullopt : productText(polynomial, found);
        Step &split = steps.add(factored ? Move::FactoredCases : Move::ProductCases);
        split.which = which;
        if (factored) {
            split.holds = product[1].isZeroNumber();
            split.parts.push_back(Expression::written(*factored));
        }
        std::vector<std::vector<Written>> cases;
        for (const ProductCase &each : found)
            cases.push_back(each.sides);
        for (const std::vector<Written> &each : cases)
            split.parts.push_back(Expression::written(equationText(each)));
        Pairs pairs;
        for (const std::vector<Written> &each : cases) {
            Step &taken = steps.add(Move::SystemCase);
            taken.parts = { Expression::written(equationText(each)),
                Expression::written(equationText(other)) };
            const Pairs found = which == 0 ? solveEquationSystem(each, other, steps)
                                           : solveEquationSystem(other, each, steps);
            if (!found.line.isEmpty())
                throw refusalFor(Unsolved::CaseWithManySolutions);
            pairs.values.insert(pairs.values.end(), found.values.begin(), found.values.end());
        }
        return pairs;
    }
    return std::nullopt;
}

Pairs distinctInOrder(std::vector<Pair> pairs)
{
    std::sort(pairs.begin(), pairs.end(), [](const Pair &a, const Pair &b) {
        const int byX = compare(a.x, b.x);
        return byX != 0 ? byX < 0 : compare(a.y, b.y) < 0;
    });
    Pairs distinct;
    for (const Pair &pair : pairs) {
        if (distinct.values.empty() || compare(distinct.values.back().x, pair.x) != 0
            || compare(distinct.values.back().y, pair.y) != 0)
            distinct.values.push_back(pair);
    }
    return distinct;
}

} // namespace

Pairs solveSystemOfEquations(const std::vector<Written> &first, const std::vector<Written> &second,
    const std::vector<Excluded> &domain, Steps &steps)
{
    if (domain.empty()) {
        // As before; a product equal to zero only where that comes to nothing.
        Steps plain;
        try {
            const Pairs pairs = solveEquationSystem(first, second, plain);
            for (const Step &step : plain.list())
                steps.add(step);
            return pairs;
        } catch (const Refusal &) {
            Steps split;
            std::optional<Pairs> pairs = byCases(first, second, split);
            if (!pairs)
                pairs = solveSymmetricSystem(first, second, split);
            if (!pairs)
                pairs = solveHomogeneousSystem(first, second, split);
            if (!pairs)
                throw;
            for (const Step &step : split.list())
                steps.add(step);
            return distinctInOrder(pairs->values);
        }
    }
    Step &said = steps.add(Move::Domain);
    for (const Excluded &denominator : domain)
        said.parts.push_back(Expression::written(denominator.text));
    std::vector<std::vector<Written>> cleared;
    for (int which = 0; which < 2; ++which) {
        const std::vector<Written> &sides = which == 0 ? first : second;
        const ex pair = (sides[0].value - sides[1].value).normal().numer_denom();
        const ex denominator = pair.op(1).expand();
        if (GiNaC::is_a<numeric>(denominator)) {
            cleared.push_back(sides);
            continue;
        }
        cleared.push_back(equationOf(pair.op(0)));
        Step &step = steps.add(Move::ClearEquation);
        step.which = which;
        step.parts = { Expression::written(equationText(cleared.back())) };
    }
    std::optional<Pairs> found = byCases(cleared[0], cleared[1], steps);
    if (!found) {
        Steps plain;
        try {
            found = solveEquationSystem(cleared[0], cleared[1], plain);
        } catch (const Refusal &) {
            plain = Steps();
            found = solveSymmetricSystem(cleared[0], cleared[1], plain);
            if (!found)
                found = solveHomogeneousSystem(cleared[0], cleared[1], plain);
            if (!found)
                throw;
        }
        for (const Step &step : plain.list())
            steps.add(step);
    }
    if (!found->line.isEmpty())
        throw refusalFor(Unsolved::SystemWithManySolutions);
    Pairs kept;
    for (const Pair &pair : distinctInOrder(found->values).values) {
        if (inDomain(domain, pair)) {
            kept.values.push_back(pair);
            continue;
        }
        steps.add(Move::PairStruck).roots = { pair.x, pair.y };
    }
    return kept;
}

} // namespace exact
