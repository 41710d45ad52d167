#include "maths/solver_p.h"

#include <algorithm>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();

bool isEquation(FormulaRelation relation)
{
    return relation == FormulaRelation::Equal;
}

QString ofBothSides(FormulaRelation relation)
{
    return isEquation(relation) ? QStringLiteral("обе части уравнения")
                                : QStringLiteral("обе части неравенства");
}

QString sidesText(const QString &left, FormulaRelation relation, const QString &right)
{
    return left + QLatin1Char(' ') + relationText(relation) + QLatin1Char(' ') + right;
}

// One piece of a side multiplied by a whole number, as a textbook writes
// it: (x + 1)/2 · 6 is 3(x + 1).
QString multipliedText(const Piece &piece, const numeric &by)
{
    const Written *written = piece.written;
    const Terms terms = termsOf(piece.value);
    if (terms.size() <= 1 || !written) {
        Terms product = termsOf((piece.value * by).expand());
        if (piece.subtracted)
            for (Monomial &term : product)
                term.coefficient = -term.coefficient;
        return termsText(product);
    }
    const auto times = [](const numeric &k, const QString &text, bool sum) {
        if (sum)
            return (k == 1 ? QString() : numberText(k)) + QLatin1Char('(') + text
                + QLatin1Char(')');
        const bool joins = !text.isEmpty() && (text.front().isLetter() || text.front() == u'(');
        return k == 1 ? text : numberText(k) + (joins ? QString() : QStringLiteral(" · ")) + text;
    };
    if (written->kind == Written::Kind::Quotient && !written->parts[1].hasUnknown) {
        const numeric k = by / GiNaC::ex_to<numeric>(written->parts[1].value);
        const Written &top = written->parts[0];
        return times(k, writtenText(top), top.kind == Written::Kind::Sum);
    }
    if (written->kind == Written::Kind::Product
        && written->parts.front().kind == Written::Kind::Number && written->parts.size() == 2) {
        const Written &rest = written->parts[1];
        const numeric k = by * GiNaC::ex_to<numeric>(written->parts.front().value);
        return times(k, writtenText(rest), rest.kind == Written::Kind::Sum);
    }
    return times(by, writtenText(*written), written->kind == Written::Kind::Sum);
}

QString termList(const Terms &terms)
{
    QStringList items;
    for (const Monomial &term : terms)
        items << termsText({ term });
    if (items.size() == 1)
        return items.front();
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" и ")
        + items.back();
}

QString linearText(const numeric &a)
{
    return a.is_zero() ? QStringLiteral("0 · x") : termsText({ { a, 1 } });
}

} // namespace

bool hasNumericFraction(const Written &written)
{
    if (written.kind == Written::Kind::Quotient && !written.parts[1].hasUnknown)
        return true;
    return std::any_of(written.parts.begin(), written.parts.end(), hasNumericFraction);
}

LinearResult solveLinear(
    const Side &givenLeft, const Side &givenRight, FormulaRelation relation, Steps &steps)
{
    Side left = givenLeft;
    Side right = givenRight;

    // Fractions first: both sides times the common denominator.
    const bool fractions = std::any_of(left.begin(), left.end(), [](const Piece &p) {
        return p.written && hasNumericFraction(*p.written);
    }) || std::any_of(right.begin(), right.end(), [](const Piece &p) {
        return p.written && hasNumericFraction(*p.written);
    });
    if (fractions) {
        numeric common = 1;
        for (const Terms &terms : { openedTerms(left), openedTerms(right) }) {
            for (const Monomial &term : terms)
                common = GiNaC::lcm(common, term.coefficient.denom());
        }
        if (common != 1) {
            for (Side *side : { &left, &right }) {
                for (Piece &piece : *side) {
                    piece.text = multipliedText(piece, common);
                    if (piece.text.startsWith(QChar(0x2212))) {
                        piece.text.remove(0, 1);
                        piece.subtracted = !piece.subtracted;
                    }
                    piece.value = (piece.value * common).expand();
                    piece.written = nullptr;
                }
            }
            steps.add(QStringLiteral("Умножим ") + ofBothSides(relation) + QStringLiteral(" на ")
                + numberText(common) + QStringLiteral(": ")
                + sidesText(sideText(left), relation, sideText(right)) + QLatin1Char('.'));
        }
    }

    Terms leftTerms = openedTerms(left);
    Terms rightTerms = openedTerms(right);
    const bool opened = std::all_of(left.begin(), left.end(), isOpened)
        && std::all_of(right.begin(), right.end(), isOpened);
    if (!opened)
        steps.add(QStringLiteral("Раскроем скобки: ")
            + sidesText(termsText(leftTerms), relation, termsText(rightTerms)) + QLatin1Char('.'));
    if (hasLikeTerms(leftTerms) || hasLikeTerms(rightTerms)) {
        leftTerms = collected(leftTerms);
        rightTerms = collected(rightTerms);
        steps.add(QStringLiteral("Приведём подобные слагаемые: ")
            + sidesText(termsText(leftTerms), relation, termsText(rightTerms)) + QLatin1Char('.'));
    }

    const auto withUnknown = [](const Monomial &term) { return term.power > 0; };
    const bool noUnknown = std::none_of(leftTerms.begin(), leftTerms.end(), withUnknown)
        && std::none_of(rightTerms.begin(), rightTerms.end(), withUnknown);
    LinearResult result;
    result.relation = relation;
    if (noUnknown) {
        const numeric difference
            = GiNaC::ex_to<numeric>((valueOfTerms(leftTerms) - valueOfTerms(rightTerms)).expand());
        const bool true_ = holds(difference, relation);
        const QString statement = sidesText(termsText(leftTerms), relation, termsText(rightTerms));
        steps.add(
            (isEquation(relation) ? QStringLiteral("Равенство ") : QStringLiteral("Неравенство "))
            + statement
            + (true_ ? QStringLiteral(" верно при любом x.")
                     : QStringLiteral(" неверно ни при каком x.")));
        result.everyX = true_;
        result.none = !true_;
        return result;
    }

    Terms toLeft;
    Terms toRight;
    Terms newLeft;
    Terms newRight;
    for (const Monomial &term : leftTerms)
        (withUnknown(term) ? newLeft : toRight).push_back(term);
    for (const Monomial &term : rightTerms)
        (withUnknown(term) ? toLeft : newRight).push_back(term);
    for (const Monomial &term : toLeft)
        newLeft.push_back({ -term.coefficient, term.power });
    for (const Monomial &term : toRight)
        newRight.push_back({ -term.coefficient, term.power });
    const QString moved
        = sidesText(termsText(newLeft), relation, termsText(newRight)) + QLatin1Char('.');
    const QString signs = toLeft.size() + toRight.size() > 1
        ? QStringLiteral(" с противоположными знаками: ")
        : QStringLiteral(" с противоположным знаком: ");
    if (!toLeft.empty() && !toRight.empty())
        steps.add(QStringLiteral("Перенесём ") + termList(toLeft)
            + QStringLiteral(" в левую часть, а ") + termList(toRight)
            + QStringLiteral(" — в правую") + signs + moved);
    else if (!toLeft.empty())
        steps.add(QStringLiteral("Перенесём ") + termList(toLeft) + QStringLiteral(" в левую часть")
            + signs + moved);
    else if (!toRight.empty())
        steps.add(QStringLiteral("Перенесём ") + termList(toRight)
            + QStringLiteral(" в правую часть") + signs + moved);

    const numeric a = GiNaC::ex_to<numeric>(valueOfTerms(newLeft).expand().coeff(x, 1));
    const numeric b = GiNaC::ex_to<numeric>(valueOfTerms(newRight).expand());
    const QString reduced = sidesText(linearText(a), relation, numberText(b));
    if (newLeft.size() > 1 || a.is_zero())
        steps.add(QStringLiteral("Приведём подобные слагаемые: ") + reduced + QLatin1Char('.'));
    else if (newRight.size() > 1)
        steps.add(reduced + QLatin1Char('.'));

    if (a.is_zero()) {
        const bool true_ = holds(-b, relation);
        steps.add(
            (isEquation(relation) ? QStringLiteral("Равенство ") : QStringLiteral("Неравенство "))
            + reduced
            + (true_ ? QStringLiteral(" верно при любом x.")
                     : QStringLiteral(" неверно ни при каком x.")));
        result.everyX = true_;
        result.none = !true_;
        return result;
    }
    result.root = b / a;
    if (a.is_negative())
        result.relation = turned(relation);
    if (a != 1) {
        const bool turns = a.is_negative() && !isEquation(relation);
        steps.add(QStringLiteral("Разделим ") + ofBothSides(relation) + QStringLiteral(" на ")
            + numberText(a)
            + (turns ? QStringLiteral(" и сменим знак неравенства на противоположный") : QString())
            + QStringLiteral(": ")
            + sidesText(QStringLiteral("x"), result.relation, numberText(result.root))
            + QLatin1Char('.'));
    }
    return result;
}

} // namespace exact
