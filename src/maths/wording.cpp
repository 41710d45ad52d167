// The solver's sentences, every one of them: the steps in full and in the
// short form a system's solution uses, the answer, the refusal, the check
// lines and the answer check's reasons. A new kind of step is worded here,
// in say() and, when a system's solution may say it in one sentence, in
// clause().

#include "maths/wording_p.h"

#include "maths/check_p.h"

#include <QStringList>

#include <algorithm>

namespace exact {

namespace {

// U+2212, the typographic minus used throughout these sentences. bracketedFactor tests text for
// it, rootPolynomial puts it before a negative leading term, and FactorLeft writes it alone for a
// leading coefficient of −1.
const QChar minusSign(0x2212);

// "a, b и c".
QString listText(QStringList items)
{
    // No items give an empty string through QStringList::value's default, and one item comes back
    // as it is. The list is taken by value because takeLast removes the last item from it before
    // the join.
    if (items.size() <= 1)
        return items.value(0);
    const QString last = items.takeLast();
    return items.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
}

// An unknown's expression with a value put in, or the value alone where
// that is all the expression holds: "(−2)" for y = x at x = −2 is "−2".
QString substitutedOrValue(const QString &substituted, const QString &value)
{
    // Only an exact match with the whole value in brackets collapses: "(−2)" with value "−2" gives
    // "−2", while "2 · (−2)" is kept as written.
    return substituted == QLatin1Char('(') + value + QLatin1Char(')') ? value : substituted;
}

// Decides the bracketed flag that expressedTextAt receives, so a negative root reads "5 − (−1)"
// and an irrational one is bracketed too; zero and positive rational roots stay bare.
bool needsBracket(const Surd &value)
{
    return value.p.is_negative() || !value.isRational();
}

// Shared pieces of sentences, each written once.
const QString squareNotNegative = QStringLiteral("квадрат числа не бывает отрицательным");
const QString addEquations = QStringLiteral("Сложим уравнения: ");
const QString multiplyPrefix = QStringLiteral("Умножим ");
const QString everyNumber = QStringLiteral("x — любое число");
const QString noSolutions = QStringLiteral("решений нет");
const QString collectLikeTerms = QStringLiteral("Приведём подобные слагаемые: ");
const QString openAndCollect = QStringLiteral("Раскроем скобки и приведём подобные слагаемые: ");

// "Решим неравенство методом интервалов.", with the task named or without.
QString letUsSolve(const QString &task, bool byIntervals)
{
    // An empty task leaves out the name, and byIntervals only changes the ending. wordedSteps uses
    // the named form; the IntervalMethod step on its own uses the unnamed one.
    return QStringLiteral("Решим неравенство")
        + (task.isEmpty() ? QString() : QLatin1Char(' ') + task)
        + (byIntervals ? QStringLiteral(" методом интервалов.") : QStringLiteral("."));
}

// Turns solver steps into sentences under one WordingForm. Every method is const and reads only
// the form, so callers build a Wording for a single call. say() dispatches on the step's move and
// hands whole groups of moves to progression, modulus, rootStep and rootCoefficient. clause()
// reuses say() for any move it has no short form for.
class Wording
{
public:
    explicit Wording(const WordingForm &form)
        : m_form(form)
    {
    }

    // Every surd in these sentences passes through here, so the form's spacedSlashes choice, "(5 −
    // √13) / 2" or "(5 − √13)/2", holds across all steps, answers and checks.
    QString surd(const Surd &value) const { return surdText(value, m_form.spacedSlashes); }
    QString expression(const Expression &shown) const;
    // The sides of a step with the signs between them.
    QString sides(const Step &step) const;
    // "x = 16", "x₁ = 0, x₂ = 4" with "≈" beside an irrational root; the
    // answer's "x₁ = 0; x₂ = 4" without it, unless asked for.
    QString roots(const std::vector<Surd> &values, const QString &letter, bool inAnswer = false,
        bool approximate = false) const;
    QString zeros(const std::vector<Surd> &values) const;
    NumberLine numberLine(const ExactLine &line) const;

    // The sentences of a step, in full.
    void say(const Step &step, QStringList &lines) const;
    // A step of a system's solution in one clause, without its full stop.
    QString clause(const Step &step) const;
    // The sentences of a step of a progression task.
    void progression(const Step &step, QStringList &lines) const;
    // The sentences of a step of an equation or inequality with moduli.
    void modulus(const Step &step, QStringList &lines) const;
    // The sentences of a step with roots of x.
    void rootStep(const Step &step, QStringList &lines) const;
    // The sentences of a step with roots of numbers as coefficients.
    void rootCoefficient(const Step &step, QStringList &lines) const;

    QString answer(const SolvedTask &solved) const;
    QString pairs(const Pairs &pairs) const;
    QStringList check(const SolvedTask &solved) const;

private:
    QString discriminantSum(const Step &step) const;
    // A polynomial whose coefficients hold roots: "x² − (1 + √3)x + √3".
    QString rootPolynomial(const std::vector<Surd> &coefficients) const;
    // b/a worked out, a freed of its root: "3/√3 = 3√3/3 = √3".
    QString rootQuotient(const Surd &a, const Surd &b, const Surd &result) const;
    QString commonPart(const NumberLine &line) const;

    // Held by reference. The WordingForm must outlive the Wording, which worded, wordedSteps and
    // checkLines ensure by keeping the Wording local to one call.
    const WordingForm &m_form;
};

// Renders a shown expression by its form. A LinearTerm with a zero coefficient is written as "0 ·
// x" directly, not through termsText. Any other coefficient goes through termsText as one term of
// power 1.
QString Wording::expression(const Expression &shown) const
{
    using Form = Expression::Form;
    switch (shown.form) {
    case Form::Text:
        return shown.text;
    case Form::Terms:
        return termsText(shown.terms, shown.letter);
    case Form::Polynomial:
        return polynomialText(shown.value, shown.letter);
    case Form::Factor:
        return factorText(shown.value, shown.letter);
    case Form::Product:
        return productText(shown.number, shown.factors, shown.letter);
    case Form::Number:
        return numberText(shown.number);
    case Form::LinearTerm:
        return shown.number.is_zero() ? QStringLiteral("0 · ") + shown.letter
                                      : termsText({ { shown.number, 1 } }, shown.letter);
    }
    // Reached only for a form value outside the listed enumerators; such a value gives an empty
    // string.
    return QString();
}

// Joins sides[0] rel sides[1] rel … When relations is empty, every gap uses step.relation;
// otherwise gap i uses relations[i − 1], which gives double inequalities such as "−1 < x ≤ 3". At
// least one side is needed, since the text starts from front().
QString Wording::sides(const Step &step) const
{
    QString text = expression(step.sides.front());
    for (std::size_t i = 1; i < step.sides.size(); ++i) {
        const FormulaRelation relation
            = step.relations.empty() ? step.relation : step.relations[i - 1];
        text += QLatin1Char(' ') + relationText(relation) + QLatin1Char(' ')
            + expression(step.sides[i]);
    }
    return text;
}

// Subscripts number the roots only when there are two or more, so one root reads "x = 16" and two
// read "x₁ = 0, x₂ = 4". An irrational root always gets "≈ …" in a step, but in the answer only
// when approximate is set. Answer items are joined by "; ", step items by ", ".
QString Wording::roots(
    const std::vector<Surd> &values, const QString &letter, bool inAnswer, bool approximate) const
{
    QStringList items;
    const bool numbered = values.size() > 1;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Surd &root = values[i];
        QString item = letter + (numbered ? subscript(i + 1) : QString()) + QStringLiteral(" = ")
            + surd(root);
        if (!root.isRational() && (!inAnswer || approximate))
            item += QLatin1Char(' ') + approximateText(root);
        items << item;
    }
    return items.join(inAnswer ? QStringLiteral("; ") : QStringLiteral(", "));
}

// Duplicates are found by comparing the finished text, not the surds. Two equal zeros, as (x − 4)²
// gives, therefore yield one "x = 4", and zeros keep the order in which they first appear.
QString Wording::zeros(const std::vector<Surd> &values) const
{
    // A zero of a square, (x − 4)(x − 4), is named once.
    QStringList items;
    for (const Surd &zero : values) {
        const QString item = QStringLiteral("x = ") + surd(zero);
        if (!items.contains(item))
            items << item;
    }
    return items.join(QStringLiteral(", "));
}

// Each exact point becomes a drawing value for placing it and a surd text for labelling it, and
// keeps whether it is filled. The intervals are copied as they are, so their order stays matched
// to the points.
NumberLine Wording::numberLine(const ExactLine &exact) const
{
    NumberLine line;
    for (const ExactLine::Point &point : exact.points)
        line.points.push_back({ drawingValue(point.value), surd(point.value), point.filled });
    line.intervals = exact.intervals;
    return line;
}

// Any relation other than Equal, strict or not, is worded as "обе части неравенства".
QString bothSides(FormulaRelation relation)
{
    return relation == FormulaRelation::Equal ? QStringLiteral("обе части уравнения")
                                              : QStringLiteral("обе части неравенства");
}

// "первого уравнения", "второго уравнения", "полученного уравнения".
QString fromEquation(int which)
{
    // Index 0 is the first equation and 1 the second; any other value, including a negative one,
    // is worded as the obtained equation.
    return which == 0 ? QStringLiteral("первого уравнения")
        : which == 1  ? QStringLiteral("второго уравнения")
                      : QStringLiteral("полученного уравнения");
}

// What "= 0" means for a factor in a sentence: x^k = 0 is said as x = 0.
QString factorEquation(const Expression &factor)
{
    // A factor with one term keeps only its letter, dropping both coefficient and power, so 3x² =
    // 0 is said as "x = 0". A factor with two or more terms is written out in full by termsText.
    const Terms terms = termsOf(factor.value);
    return (terms.size() == 1 ? factor.letter : termsText(terms, factor.letter))
        + QStringLiteral(" = 0");
}

// Appends one or more sentences for a step to lines, each ending in its own full stop. Steps are
// read by fixed index per move, so a step must carry the parts, numbers, roots and values its move
// reads. FindZeros and ForRatio word their substeps after their own sentence, and SolvedShortly
// and others fold a substep in through clause().
void Wording::say(const Step &step, QStringList &lines) const
{
    const auto add = [&lines](const QString &sentence) { lines << sentence; };
    const QString &letter = step.letter;
    switch (step.move) {
    case Move::OpenBrackets:
        add(QStringLiteral("Раскроем скобки: ") + sides(step) + QLatin1Char('.'));
        return;
    case Move::CollectLikeTerms:
        add(collectLikeTerms + sides(step) + QLatin1Char('.'));
        return;
    case Move::Restated:
        add(sides(step) + QLatin1Char('.'));
        return;
    case Move::MoveTerms: {
        // parts[0] holds the terms carried to the left side and parts[1] those carried to the
        // right; each term is written separately and the list is joined with "и".
        const Terms &toLeft = step.parts[0].terms;
        const Terms &toRight = step.parts[1].terms;
        const auto termList = [&letter](const Terms &terms) {
            QStringList items;
            for (const Monomial &term : terms)
                items << termsText({ term }, letter);
            return listText(items);
        };
        // The plural "с противоположными знаками" is used once two or more terms move in total,
        // counting both sides. One term to the left and one to the right already makes two.
        const QString signs = toLeft.size() + toRight.size() > 1
            ? QStringLiteral(" с противоположными знаками: ")
            : QStringLiteral(" с противоположным знаком: ");
        // With terms on both sides the sentence reads "a в левую часть, а b — в правую"; otherwise
        // only the side that receives terms is named.
        QString moved;
        if (!toLeft.empty() && !toRight.empty())
            moved = termList(toLeft) + QStringLiteral(" в левую часть, а ") + termList(toRight)
                + QStringLiteral(" — в правую");
        else if (!toLeft.empty())
            moved = termList(toLeft) + QStringLiteral(" в левую часть");
        else
            moved = termList(toRight) + QStringLiteral(" в правую часть");
        add(QStringLiteral("Перенесём ") + moved + signs + sides(step) + QLatin1Char('.'));
        return;
    }
    case Move::MoveAllToTheLeft:
        add(QStringLiteral("Перенесём все слагаемые в левую часть: ") + sides(step)
            + QLatin1Char('.'));
        return;
    case Move::MultiplyBoth:
        // numbers[0] is the multiplier. bothSides picks "уравнения" or "неравенства" from the
        // step's relation, so the same move serves both kinds of task.
        add(multiplyPrefix + bothSides(step.relation) + QStringLiteral(" на ")
            + numberText(step.numbers[0]) + QStringLiteral(": ") + sides(step) + QLatin1Char('.'));
        return;
    case Move::MultiplyByCommonDenominator:
        add(multiplyPrefix + bothSides(step.relation) + QStringLiteral(" на общий знаменатель ")
            + expression(step.parts[0]) + QStringLiteral(": ") + sides(step) + QLatin1Char('.'));
        return;
    case Move::DivideBoth:
        // numbers[0] is the divisor. turns adds the clause about reversing the inequality sign;
        // the sides shown after the colon come from the step as given.
        add(QStringLiteral("Разделим ") + bothSides(step.relation) + QStringLiteral(" на ")
            + numberText(step.numbers[0])
            + (step.turns ? QStringLiteral(" и сменим знак неравенства на противоположный")
                          : QString())
            + QStringLiteral(": ") + sides(step) + QLatin1Char('.'));
        return;
    case Move::Verdict:
        // A step with per-gap relations is called an inequality even when its main relation is
        // Equal. holds chooses between "верно при любом" and "неверно ни при каком", each followed
        // by the step's letter.
        add((step.relation == FormulaRelation::Equal && step.relations.empty()
                    ? QStringLiteral("Равенство ")
                    : QStringLiteral("Неравенство "))
            + sides(step)
            + (step.holds ? QStringLiteral(" верно при любом ") + letter + QLatin1Char('.')
                          : QStringLiteral(" неверно ни при каком ") + letter + QLatin1Char('.')));
        return;
    case Move::LinearRoot: {
        // numbers[0] is the coefficient and numbers[1] the right side of a·x = b. With a = 1 the
        // first equation already reads "x = b" and the root is not repeated; otherwise roots[0]
        // follows, as in "3x = 6, x = 2.".
        const numeric &a = step.numbers[0];
        add(termsText({ { a, 1 } }, letter) + QStringLiteral(" = ") + numberText(step.numbers[1])
            + (a == 1 ? QString()
                      : QStringLiteral(", ") + letter + QStringLiteral(" = ") + surd(step.roots[0]))
            + QLatin1Char('.'));
        return;
    }
    case Move::Roots:
        add(step.roots.empty() ? QStringLiteral("Корней нет.")
                               : roots(step.roots, letter) + QLatin1Char('.'));
        return;
    case Move::Discriminant: {
        // numbers hold a, b, c and D in that order; c is read only by discriminantSum. roots holds
        // the roots already found: one when D is zero and two when it is positive.
        const numeric &a = step.numbers[0];
        const numeric &b = step.numbers[1];
        const numeric &D = step.numbers[3];
        add(QStringLiteral("D = b² − 4ac = ") + discriminantSum(step) + QLatin1Char('.'));
        if (D.is_negative()) {
            add(QStringLiteral("D < 0, поэтому корней нет."));
            return;
        }
        // −b and 2a are formatted once and shared by the single-root and two-root sentences. For
        // x² − 5x + 6, top is "5" and bottom "2".
        const QString top = numberText(-b);
        const QString bottom = numberText(2 * a);
        if (D.is_zero()) {
            // The fraction −b/(2a) is shown before the root unless it already prints the same as
            // the root, or unless a is 1/2, where the denominator would be 1. For x² − 4x + 4 the
            // sentence reads "x = −b/(2a) = 4/2 = 2".
            const QString root = surd(step.roots.front());
            const QString fraction = top + QLatin1Char('/') + bottom;
            add(QStringLiteral("D = 0, поэтому уравнение имеет один корень: ") + letter
                + QStringLiteral(" = −b/(2a) = ")
                + (a == numeric(1, 2) || fraction == root ? QString()
                                                          : fraction + QStringLiteral(" = "))
                + root + QLatin1Char('.'));
            return;
        }
        // √D is taken as a surd, and b = 0 leaves out −b so that the sum reads "± √D". For b = −5
        // and D = 1 the sum is "5 ± 1".
        const Surd rootOfD = squareRoot(D);
        const QString sum = (b.is_zero() ? QString() : top + QLatin1Char(' '))
            + QStringLiteral("± ") + surd(rootOfD);
        // A spaced slash is used only when the form asks for one and √D is irrational; a rational
        // √D keeps the tight "/" in either form.
        const QString slash = m_form.spacedSlashes && !rootOfD.isRational() ? QStringLiteral(" / ")
                                                                            : QStringLiteral("/");
        // With 2a = 1 the sum stands alone without a denominator; otherwise it is bracketed over
        // 2a. The roots themselves follow as a second sentence.
        add(QStringLiteral("D > 0, поэтому уравнение имеет два корня: ") + letter
            + QStringLiteral(" = (−b ± √D)/(2a) = ")
            + (2 * a == 1 ? sum : QLatin1Char('(') + sum + QLatin1Char(')') + slash + bottom)
            + QLatin1Char('.'));
        add(roots(step.roots, letter) + QLatin1Char('.'));
        return;
    }
    case Move::SquareRoot: {
        // numbers hold a, c and the value of x², in that order. When a is 1, the first equation is
        // skipped. A negative value gives no roots, zero gives "x = 0" without reading roots, and
        // a positive value names roots[0] and roots[1].
        const numeric &a = step.numbers[0];
        const numeric &c = step.numbers[1];
        const numeric &value = step.numbers[2];
        QString sentence;
        if (a != 1)
            sentence = termsText({ { a, 2 } }, letter) + QStringLiteral(" = ") + numberText(-c)
                + QStringLiteral(", ");
        sentence += letter + QStringLiteral("² = ") + numberText(value);
        if (value.is_negative())
            add(sentence + QStringLiteral(" — корней нет, так как ") + squareNotNegative
                + QLatin1Char('.'));
        else if (value.is_zero())
            add(sentence + QStringLiteral(", ") + letter + QStringLiteral(" = 0."));
        else
            add(sentence + QStringLiteral(", ") + letter + QStringLiteral(" = ")
                + surd(step.roots[0]) + QStringLiteral(" или ") + letter + QStringLiteral(" = ")
                + surd(step.roots[1]) + QLatin1Char('.'));
        return;
    }
    case Move::CommonFactor:
        // parts[0] is the factored product and an optional parts[1] the factor taken out, which
        // the sentence names only when it is present.
        add(step.parts.size() > 1 ? QStringLiteral("Вынесем общий множитель ")
                    + expression(step.parts[1]) + QStringLiteral(" за скобки: ")
                    + expression(step.parts[0]) + QStringLiteral(" = 0.")
                                  : QStringLiteral("Вынесем общий множитель за скобки: ")
                    + expression(step.parts[0]) + QStringLiteral(" = 0."));
        return;
    case Move::ZeroProduct: {
        QStringList equations;
        for (const Expression &factor : step.parts)
            equations << factorEquation(factor);
        const QString rule = QStringLiteral(
            "Произведение равно нулю, когда хотя бы один из множителей равен нулю");
        // numbers holds the factors that are plain numbers. With none of them, the rule lists one
        // equation per factor. Otherwise those numbers are first said not to be zero, and if no
        // factor with a letter remains the sentence ends in "корней нет".
        if (step.numbers.empty()) {
            add(rule + QStringLiteral(": ") + equations.join(QStringLiteral(" или "))
                + QLatin1Char('.'));
            return;
        }
        // A factor that is a number gives no root: "множитель 1 не равен нулю".
        QStringList numbers;
        for (const numeric &factor : step.numbers)
            numbers << numberText(factor);
        add(rule
            + (numbers.size() == 1 ? QStringLiteral("; множитель ") + numbers.front()
                        + QStringLiteral(" не равен нулю, поэтому ")
                                   : QStringLiteral("; множители ") + listText(numbers)
                        + QStringLiteral(" не равны нулю, поэтому "))
            + (equations.isEmpty() ? QStringLiteral("корней нет")
                                   : equations.join(QStringLiteral(" или ")))
            + QLatin1Char('.'));
        return;
    }
    case Move::SolveFactor:
        add(QStringLiteral("Решим уравнение ") + expression(step.parts[0])
            + QStringLiteral(" = 0."));
        return;
    case Move::PowerIsZero:
        add(QStringLiteral("Степень равна нулю, только когда её основание равно нулю: ")
            + expression(step.parts[0]) + QStringLiteral(" = 0."));
        return;
    case Move::SquaredBracket: {
        // numbers[0] is the value k in (base)² = k. A negative k gives no roots. Zero writes "base
        // = 0" and then "x = " with roots[0]. A positive k sets the base equal to each of roots[0]
        // and roots[1].
        const QString base = expression(step.parts[0]);
        const numeric &k = step.numbers[0];
        // squareNotNegative is shared with mid-sentence uses, so here, where it opens the
        // sentence, its first letter is raised by hand.
        if (k.is_negative())
            add(squareNotNegative.front().toUpper() + squareNotNegative.mid(1)
                + QStringLiteral(", поэтому корней нет."));
        else if (k.is_zero())
            add(base + QStringLiteral(" = 0, x = ") + surd(step.roots[0]) + QLatin1Char('.'));
        else
            add(base + QStringLiteral(" = ") + surd(step.roots[0]) + QStringLiteral(" или ") + base
                + QStringLiteral(" = ") + surd(step.roots[1]) + QLatin1Char('.'));
        return;
    }
    case Move::DifferenceOfSquares:
        add(QStringLiteral("Перенесём всё в левую часть и разложим разность квадратов: ")
            + expression(step.parts[0]) + QStringLiteral(" = 0."));
        return;
    case Move::NewUnknown: {
        // parts[0] carries the new letter in its letter field and the equation in that letter; the
        // sentence defines the new letter as the square of the step's letter.
        const Expression &inT = step.parts[0];
        add(QStringLiteral("Введём новую переменную ") + inT.letter + QStringLiteral(" = ") + letter
            + QStringLiteral("². Тогда ") + expression(inT) + QStringLiteral(" = 0."));
        return;
    }
    case Move::BackFromNewUnknown: {
        // The value is a number, or an irrational one among the values.
        const bool rational = !step.numbers.empty();
        const QString valueText = rational ? numberText(step.numbers[0]) : surd(step.values[0]);
        // The sign comes from csgn for a number and from signOf for a surd. A negative value is
        // rejected because a square is never negative, zero gives x = 0 once, and a positive value
        // gives two roots from roots[0] and roots[1].
        const int sign = rational ? step.numbers[0].csgn() : signOf(step.values[0]);
        const QString square = letter + QStringLiteral("² = ") + valueText;
        // A root under a root is said with its value beside it.
        const auto root = [this](const Surd &value) {
            return surd(value)
                + (value.isRadical() ? QLatin1Char(' ') + approximateText(value) : QString());
        };
        if (sign < 0)
            add(expression(step.parts[0]) + QStringLiteral(" = ") + valueText
                + QStringLiteral(" не подходит: ") + square
                + QStringLiteral(" невозможно, так как ") + squareNotNegative + QLatin1Char('.'));
        else if (sign == 0)
            add(square + QStringLiteral(", ") + letter + QStringLiteral(" = 0."));
        else
            add(square + QStringLiteral(", ") + letter + QStringLiteral(" = ") + root(step.roots[0])
                + QStringLiteral(" или ") + letter + QStringLiteral(" = ") + root(step.roots[1])
                + QLatin1Char('.'));
        return;
    }
    case Move::Grouping:
        // turns puts " − " between the two groups instead of " + "; the groups themselves are
        // parts[0] and parts[1].
        add(QStringLiteral("Сгруппируем слагаемые: ") + expression(step.parts[0])
            + (step.turns ? QStringLiteral(" − ") : QStringLiteral(" + "))
            + expression(step.parts[1]) + QStringLiteral(" = 0."));
        return;
    case Move::RationalRoot: {
        // A whole candidate is said to come from the divisors of the free term and is called a
        // root. A fractional one is named by the p/q rule, and its sentence ends at "левая часть
        // равна нулю".
        const numeric &r = step.numbers[0];
        const QString at = letter + QStringLiteral(" = ") + numberText(r);
        add(r.is_integer()
                ? QStringLiteral("Подберём корень среди делителей свободного члена: при ") + at
                    + QStringLiteral(" левая часть равна нулю, значит, ") + at
                    + QStringLiteral(" — корень.")
                : QStringLiteral("Подберём корень среди дробей p/q, где p — делитель свободного "
                                 "члена, q — делитель старшего коэффициента: при ")
                    + at + QStringLiteral(" левая часть равна нулю."));
        return;
    }
    case Move::DivideByRootFactor: {
        // parts hold the dividend, the divisor and the quotient. The dividend is written twice,
        // once in the announcement and once as the left side of the division result.
        const QString whole = expression(step.parts[0]);
        add(QStringLiteral("Разделим ") + whole + QStringLiteral(" на ") + expression(step.parts[1])
            + QStringLiteral(": ") + whole + QStringLiteral(" = ") + expression(step.parts[2])
            + QLatin1Char('.'));
        return;
    }
    case Move::Domain: {
        // Conditions are deduplicated by their text across both loops, so a denominator and an
        // excluded value that print alike give a single condition. Denominators come first, in the
        // order given, then excluded values.
        QStringList conditions;
        for (const Expression &denominator : step.parts) {
            const QString condition = expression(denominator) + QStringLiteral(" ≠ 0");
            if (!conditions.contains(condition))
                conditions << condition;
        }
        // "x ≠ 0" once where the denominator is x itself.
        for (const Surd &value : step.roots) {
            const QString condition = QStringLiteral("x ≠ ") + surd(value);
            if (!conditions.contains(condition))
                conditions << condition;
        }
        add(QStringLiteral("ОДЗ: ") + conditions.join(QStringLiteral(", ")) + QLatin1Char('.'));
        return;
    }
    case Move::FractionIsZero:
        add(QStringLiteral("Дробь равна нулю, когда числитель равен нулю, а знаменатель не равен "
                           "нулю: ")
            + expression(step.parts[0]) + QStringLiteral(" = 0."));
        return;
    case Move::StruckByDomain:
        add(QStringLiteral("x = ") + surd(step.roots[0]) + QStringLiteral(" не входит в ОДЗ."));
        return;
    case Move::IntervalMethod:
        // Said without the task's text. When the form names the task, wordedSteps writes the named
        // form itself and skips this step.
        add(letUsSolve(QString(), true));
        return;
    case Move::CommonDenominator: {
        // sides[0] is the numerator and parts[0] the denominator. A numerator of more than one
        // term is bracketed before the slash, as in "(x − 1)/", while a single term stays bare.
        const Expression &numerator = step.sides[0];
        QString top = expression(numerator);
        if (termsOf(numerator.value).size() > 1)
            top = QLatin1Char('(') + top + QLatin1Char(')');
        add(QStringLiteral("Приведём к общему знаменателю: ") + top + QLatin1Char('/')
            + expression(step.parts[0]) + QLatin1Char(' ') + relationText(step.relation)
            + QStringLiteral(" 0."));
        return;
    }
    case Move::FindZeros:
        // The announcement comes first, then every substep is said in full by a recursive say(),
        // so the zeros' own solution appears as its usual sentences.
        add(QStringLiteral("Найдём нули левой части: решим уравнение ") + expression(step.parts[0])
            + QStringLiteral(" = 0."));
        for (const Step &substep : step.substeps)
            say(substep, lines);
        return;
    case Move::FactorLeft: {
        // numbers[0] is the leading coefficient written before the factors: 1 gives nothing, −1 a
        // bare minus sign, any other value its number. Each root then becomes a factor, with its
        // multiplicity as a superscript when above one, as in "−(x − 2)²(x + 1)".
        const numeric &lead = step.numbers[0];
        QString text = lead == 1 ? QString() : lead == -1 ? QString(minusSign) : numberText(lead);
        for (std::size_t i = 0; i < step.roots.size(); ++i) {
            const int multiplicity = step.multiplicities[i];
            text += rootFactorText(step.roots[i], m_form.spacedSlashes)
                + (multiplicity > 1 ? superscript(multiplicity) : QString());
        }
        add(QStringLiteral("Разложим левую часть на множители: ") + text + QLatin1Char(' ')
            + relationText(step.relation) + QStringLiteral(" 0."));
        return;
    }
    case Move::ZerosOfLeft:
        add(step.roots.empty()
                ? QStringLiteral("Левая часть не обращается в нуль.")
                : QStringLiteral("Нули левой части: ") + zeros(step.roots) + QLatin1Char('.'));
        return;
    case Move::ZerosOfFraction: {
        // roots are the numerator's zeros and values the denominator's. The denominator's note is
        // worded in the singular or plural by count and says those points do not belong to the
        // answer.
        const QString top = step.roots.empty()
            ? QStringLiteral("Числитель не обращается в нуль.")
            : QStringLiteral("Нули числителя: ") + zeros(step.roots) + QLatin1Char('.');
        const QString bottom = step.values.empty()
            ? QStringLiteral(" Знаменатель не обращается в нуль.")
            : QStringLiteral(" Нули знаменателя: ") + zeros(step.values)
                + (step.values.size() == 1 ? QStringLiteral(" (эта точка не входит в ответ).")
                                           : QStringLiteral(" (эти точки не входят в ответ)."));
        add(top + bottom);
        return;
    }
    case Move::EvenPower: {
        const Surd &point = step.roots[0];
        add(QStringLiteral("При переходе через x = ") + surd(point)
            + QStringLiteral(" знак не меняется: множитель ")
            + rootFactorText(point, m_form.spacedSlashes) + superscript(step.multiplicities[0])
            + QStringLiteral(" стоит в чётной степени."));
        return;
    }
    case Move::Signs: {
        // With no points, the line has one interval whose sign covers the whole axis. Otherwise
        // interval i runs from point i − 1 to point i, the first from −∞ and the last to +∞. This
        // needs exactly one interval more than there are points, giving "(−∞; 2): +; (2; 5): −;
        // (5; +∞): +".
        const NumberLine line = numberLine(step.line);
        if (line.points.empty()) {
            add(QStringLiteral("Знак на всей прямой: ") + line.intervals.front().sign
                + QLatin1Char('.'));
            return;
        }
        QStringList signs;
        for (std::size_t i = 0; i < line.intervals.size(); ++i) {
            const QString left
                = i == 0 ? QStringLiteral("(−∞") : QLatin1Char('(') + line.points[i - 1].text;
            const QString right = i == line.points.size() ? QStringLiteral("+∞)")
                                                          : line.points[i].text + QLatin1Char(')');
            signs << left + QStringLiteral("; ") + right + QStringLiteral(": ")
                    + line.intervals[i].sign;
        }
        add(QStringLiteral("Знаки на промежутках: ") + signs.join(QStringLiteral("; "))
            + QLatin1Char('.'));
        return;
    }
    case Move::ChangeAllParts: {
        // A positive m is subtracted from every part, and any other m is worded as adding −m. So m
        // = −3 reads "Прибавим 3", and m = 0 also takes the adding branch.
        const numeric &m = step.numbers[0];
        add((m.is_positive() ? QStringLiteral("Вычтем ") + numberText(m)
                        + QStringLiteral(" из всех частей неравенства: ")
                             : QStringLiteral("Прибавим ") + numberText(-m)
                        + QStringLiteral(" ко всем частям неравенства: "))
            + sides(step) + QLatin1Char('.'));
        return;
    }
    case Move::DivideAllParts:
        // numbers[0] is the divisor of every part; turns adds that all the inequality signs are
        // reversed.
        add(QStringLiteral("Разделим все части неравенства на ") + numberText(step.numbers[0])
            + (step.turns ? QStringLiteral(" и сменим знаки неравенства на противоположные")
                          : QString())
            + QStringLiteral(": ") + sides(step) + QLatin1Char('.'));
        return;
    case Move::InIncreasingOrder:
        add(QStringLiteral("Запишем в порядке возрастания: ") + sides(step) + QLatin1Char('.'));
        return;
    case Move::NoSuchX:
        add(QStringLiteral("Таких чисел x нет."));
        return;
    case Move::EachInequality:
        add(QStringLiteral("Решим каждое неравенство системы."));
        return;
    case Move::InequalityShortly: {
        // text is the inequality as given. When numbers are present they are the coefficient, the
        // right side and the result. a·x rel b is added only if a ≠ 1 and it differs from the
        // given text, and then x rel result follows with the relation turned when turns is set.
        // Without numbers, the answer comes from the step's number line.
        const QString text = expression(step.parts[0]) + QLatin1Char(' ')
            + relationText(step.relation) + QLatin1Char(' ') + expression(step.parts[1]);
        QStringList results;
        if (!step.numbers.empty()) {
            const numeric &a = step.numbers[0];
            const QString moved = termsText({ { a, 1 } }) + QLatin1Char(' ')
                + relationText(step.relation) + QLatin1Char(' ') + numberText(step.numbers[1]);
            if (a != 1 && moved != text)
                results << moved;
            results << QStringLiteral("x ")
                    + relationText(step.turns ? turned(step.relation) : step.relation)
                    + QLatin1Char(' ') + numberText(step.numbers[2]);
        } else {
            results << NumberLineAnswer(numberLine(step.line));
        }
        // When the only result repeats the given inequality, the colon and the repetition are
        // dropped. For "2x > 6", the move line "2x > 6" matches text and is skipped, leaving "2x >
        // 6: x > 3.".
        if (results.size() == 1 && results.front() == text)
            add(text + QLatin1Char('.'));
        else
            add(text + QStringLiteral(": ") + results.join(QStringLiteral(", "))
                + QLatin1Char('.'));
        return;
    }
    case Move::CommonPart: {
        const NumberLine line = numberLine(step.line);
        // The common part is empty only when no interval is shaded and no point is filled; a lone
        // filled point still counts as a common part.
        const bool empty = std::none_of(line.intervals.begin(), line.intervals.end(),
                               [](const NumberLineInterval &i) { return i.shaded; })
            && std::none_of(line.points.begin(), line.points.end(),
                [](const NumberLinePoint &p) { return p.filled; });
        add(empty ? QStringLiteral("Общей части у решений нет.")
                  : QStringLiteral("Общая часть решений: ") + commonPart(line) + QLatin1Char('.'));
        return;
    }
    case Move::StandardForm:
        add(QStringLiteral("Запишем уравнения в виде ax + by = c: ") + expression(step.parts[0])
            + QStringLiteral(", ") + expression(step.parts[1]) + QLatin1Char('.'));
        return;
    case Move::SameLine:
        add(QStringLiteral(
            "Коэффициенты и свободные члены уравнений пропорциональны: оба уравнения "
            "задают одну и ту же прямую."));
        return;
    case Move::ParallelLines:
        add(QStringLiteral("Коэффициенты при x и y пропорциональны, а свободные члены — нет: "
                           "прямые ")
            + expression(step.parts[0]) + QStringLiteral(" и ") + expression(step.parts[1])
            + QStringLiteral(" параллельны и не пересекаются."));
        return;
    case Move::Express: {
        // step.which names the equation the unknown is taken from, through fromEquation. The
        // expressed text leaves out the name, which is why "name = " is written here.
        const Expressed &expressed = step.expressed;
        add(QStringLiteral("Выразим ") + expressed.name + QStringLiteral(" из ")
            + fromEquation(step.which) + QStringLiteral(": ") + expressed.name
            + QStringLiteral(" = ") + expressedText(expressed) + QLatin1Char('.'));
        return;
    }
    case Move::Substitute:
        // which 0 substitutes into the first equation; any other value is worded as the second.
        add(QStringLiteral("Подставим ")
            + (step.which == 0 ? QStringLiteral("в первое уравнение")
                               : QStringLiteral("во второе уравнение"))
            + QStringLiteral(": ") + expression(step.parts[0]) + QLatin1Char('.'));
        return;
    case Move::CollectSubstituted: {
        // brackets picks the wording that also opens brackets. A second part adds another "= 0"
        // equation. none marks a result with no unknown left, and then holds decides between
        // "верно при любом" plus the letter and "неверно".
        QString text = (step.brackets ? openAndCollect : collectLikeTerms)
            + expression(step.parts[0]) + QStringLiteral(" = 0");
        if (step.parts.size() > 1)
            text += QStringLiteral(", ") + expression(step.parts[1]) + QStringLiteral(" = 0");
        if (step.none)
            add(text
                + (step.holds ? QStringLiteral(" — верно при любом ") + letter + QLatin1Char('.')
                              : QStringLiteral(" — неверно.")));
        else
            add(text + QLatin1Char('.'));
        return;
    }
    case Move::SolvedShortly: {
        // A sentence of its own: «Корней нет.», while «x² = −1 — …» keeps
        // its letter.
        QString text = clause(step.substeps.front());
        // Only a lowercase Cyrillic first letter is raised, so a clause opening with a formula
        // keeps its Latin letter. An empty clause is left alone and yields a bare full stop.
        if (!text.isEmpty() && text.front().isLower()
            && text.front().script() == QChar::Script_Cyrillic)
            text.front() = text.front().toUpper();
        add(text + QLatin1Char('.'));
        return;
    }
    case Move::BackSubstitute: {
        const Expressed &expressed = step.expressed;
        QStringList backs;
        for (const Surd &root : step.roots) {
            // For each root of the through-unknown, the value of the expressed one is found
            // exactly with expressed.at, and then the substitution is written out. For y = 5 − x
            // and x = −1, this gives "x = −1, то y = 5 − (−1) = 6". The final "= value" is dropped
            // when the substitution already prints as the value.
            const QString value = surd(expressed.at(root));
            const QString put = substitutedOrValue(
                expressedTextAt(expressed, surd(root), needsBracket(root)), value);
            // "y = 2", not "y = 2 = 2", where y = x.
            backs << expressed.through + QStringLiteral(" = ") + surd(root)
                    + QStringLiteral(", то ") + expressed.name + QStringLiteral(" = ") + put
                    + (expressed.k1.is_zero() || put == value ? QString()
                                                              : QStringLiteral(" = ") + value);
        }
        add(QStringLiteral("Если ") + backs.join(QStringLiteral("; если ")) + QLatin1Char('.'));
        return;
    }
    case Move::ExpressedValue: {
        const Expressed &expressed = step.expressed;
        const Surd &root = step.roots[0];
        const QString value = surd(expressed.at(root));
        // The same as one entry of BackSubstitute, without the "Если … то": it gives the name, the
        // substitution and, if it differs, the exact value from expressed.at.
        const QString put
            = substitutedOrValue(expressedTextAt(expressed, surd(root), needsBracket(root)), value);
        add(expressed.name + QStringLiteral(" = ") + put
            + (put == value ? QString() : QStringLiteral(" = ") + value) + QLatin1Char('.'));
        return;
    }
    case Move::MultiplyEquations: {
        // m1 and m2 multiply the first and second equations. Only the equations with a multiplier
        // other than 1 are named; when m1 is 1 the sentence names the second equation. The two
        // resulting equations follow after the colon.
        const numeric &m1 = step.numbers[0];
        const numeric &m2 = step.numbers[1];
        QString multiply;
        if (m1 != 1 && m2 != 1)
            multiply = multiplyPrefix + QStringLiteral("первое уравнение на ") + numberText(m1)
                + QStringLiteral(", а второе — на ") + numberText(m2);
        else if (m1 != 1)
            multiply = multiplyPrefix + QStringLiteral("первое уравнение на ") + numberText(m1);
        else
            multiply = multiplyPrefix + QStringLiteral("второе уравнение на ") + numberText(m2);
        add(multiply + QStringLiteral(": ") + expression(step.parts[0]) + QStringLiteral(", ")
            + expression(step.parts[1]) + QLatin1Char('.'));
        return;
    }
    case Move::AddEquations:
        // numbers hold the coefficient of y after adding, the sum's right side and y itself. The
        // sum is always written in y, as in "Сложим уравнения: 5y = 10, y = 2.".
        add(addEquations + termsText({ { step.numbers[0], 1 } }, QStringLiteral("y"))
            + QStringLiteral(" = ") + numberText(step.numbers[1]) + QStringLiteral(", y = ")
            + numberText(step.numbers[2]) + QLatin1Char('.'));
        return;
    case Move::SubstituteFound: {
        // numbers hold a, b, the first equation's right side, y and x, in that order. A
        // coefficient b of ±1 is not written, and a negative y is bracketed. With a = 3, b = −2, a
        // right side of 4 and y = −1, this gives "3x − 2 · (−1) = 4, x = 2/3".
        const numeric &a = step.numbers[0];
        const numeric &b = step.numbers[1];
        const numeric &yValue = step.numbers[3];
        const QString shownY = yValue.is_negative()
            ? QLatin1Char('(') + numberText(yValue) + QLatin1Char(')')
            : numberText(yValue);
        add(QStringLiteral("Подставим y = ") + numberText(yValue)
            + QStringLiteral(" в первое уравнение: ") + termsText({ { a, 1 } })
            + (b.is_negative() ? QStringLiteral(" − ") : QStringLiteral(" + "))
            + (GiNaC::abs(b) == 1 ? QString() : numberText(GiNaC::abs(b)) + QStringLiteral(" · "))
            + shownY + QStringLiteral(" = ") + numberText(step.numbers[2])
            + QStringLiteral(", x = ") + numberText(step.numbers[4]) + QLatin1Char('.'));
        return;
    }
    case Move::CombineEquations:
        // turns subtracts the second equation from the first instead of adding them. none marks a
        // combined equation "… = 0" that is false, which ends the sentence with no solutions.
        add((step.turns ? QStringLiteral("Вычтем из первого уравнения второе: ") : addEquations)
            + expression(step.parts[0])
            + (step.none ? QStringLiteral(" = 0 — неверно, поэтому решений нет.")
                         : QStringLiteral(" = 0.")));
        return;
    case Move::Action: {
        // A which above zero numbers the action as "1) …". The parts are the action's successive
        // forms, chained with " = ".
        QStringList forms;
        for (const Expression &form : step.parts)
            forms << expression(form);
        add((step.which > 0 ? QString::number(step.which) + QStringLiteral(") ") : QString())
            + forms.join(QStringLiteral(" = ")) + QLatin1Char('.'));
        return;
    }
    case Move::FactorPart:
        // which 0 factors the numerator and any other value the denominator. parts[0] is the part
        // before factoring and parts[1] the part after.
        add((step.which == 0 ? QStringLiteral("Разложим числитель на множители: ")
                             : QStringLiteral("Разложим знаменатель на множители: "))
            + expression(step.parts[0]) + QStringLiteral(" = ") + expression(step.parts[1])
            + QLatin1Char('.'));
        return;
    case Move::CancelFraction:
        // parts hold the common factor, the fraction before, the fraction after and the condition
        // under which the factor is not zero. parts[3] is said second, although it is last in the
        // vector.
        add(QStringLiteral("Сократим дробь на ") + expression(step.parts[0])
            + QStringLiteral(" (при ") + expression(step.parts[3])
            + QStringLiteral(" это выражение не равно нулю): ") + expression(step.parts[1])
            + QStringLiteral(" = ") + expression(step.parts[2]) + QLatin1Char('.'));
        return;
    case Move::Simplify:
        // which 0 opens brackets and collects terms, 1 only collects, and any other value applies
        // the power rules; parts[0] becomes parts[1].
        add((step.which == 0          ? openAndCollect
                    : step.which == 1 ? collectLikeTerms
                                      : QStringLiteral("Применим свойства степеней: "))
            + expression(step.parts[0]) + QStringLiteral(" = ") + expression(step.parts[1])
            + QLatin1Char('.'));
        return;
    case Move::ValueAt: {
        // parts hold the point, the expression with the value put in, and the result. The result
        // is not repeated when the substitution already prints the same.
        const QString put = expression(step.parts[1]);
        const QString value = expression(step.parts[2]);
        add(QStringLiteral("При ") + expression(step.parts[0]) + QStringLiteral(": ") + put
            + (put == value ? QString() : QStringLiteral(" = ") + value) + QLatin1Char('.'));
        return;
    }
    case Move::RepeatedExpression: {
        // parts hold the repeated expression and the two sides of the new equation. A fourth part,
        // when present, is the other expression that equals 1 over the new letter.
        const QString equation = expression(step.parts[1]) + QStringLiteral(" = ")
            + expression(step.parts[2]) + QLatin1Char('.');
        QString let
            = QStringLiteral("Пусть ") + letter + QStringLiteral(" = ") + expression(step.parts[0]);
        if (step.parts.size() > 3)
            let += QStringLiteral(", тогда ") + expression(step.parts[3]) + QStringLiteral(" = 1/")
                + letter;
        add(let + QStringLiteral(". Уравнение примет вид ") + equation);
        return;
    }
    case Move::BackToUnknown: {
        QStringList equations;
        // Every value of the new unknown gives one equation with the same expression parts[0], and
        // the equations are joined by "или".
        for (const Surd &value : step.roots)
            equations << expression(step.parts[0]) + QStringLiteral(" = ") + surd(value);
        add(QStringLiteral("Вернёмся к переменной x: ") + equations.join(QStringLiteral(" или "))
            + QLatin1Char('.'));
        return;
    }
    case Move::EquationForValue: {
        // roots[0] is the value the expression must take. With values present, values[0] is the
        // discriminant of that equation and the roots from the second onward are its solutions;
        // none gives "D < 0". Without values, a second root is reported as a single x; otherwise
        // only the equation is announced.
        const QString equation
            = expression(step.parts[0]) + QStringLiteral(" = ") + surd(step.roots[0]);
        if (!step.values.empty()) {
            // A quadratic whose discriminant holds a root.
            const Surd &D = step.values[0];
            const std::vector<Surd> found(step.roots.begin() + 1, step.roots.end());
            add(QStringLiteral("Решим уравнение ") + equation + QStringLiteral(": D = ") + surd(D)
                + (found.empty() ? QStringLiteral(" < 0, корней нет.")
                                 : QStringLiteral(" > 0, ") + roots(found, QStringLiteral("x"))
                            + QLatin1Char('.')));
            return;
        }
        add(step.roots.size() > 1
                ? equation + QStringLiteral(", ") + roots({ step.roots[1] }, QStringLiteral("x"))
                    + QLatin1Char('.')
                : QStringLiteral("Решим уравнение ") + equation + QLatin1Char('.'));
        return;
    }
    case Move::PowerRoot: {
        // numbers hold n, the coefficient a, the constant whose negation stands on the right, and
        // the value of the power. A coefficient of 1 skips the first equation. An empty root list
        // is worded as an even power being negative.
        const int n = step.numbers[0].to_int();
        const numeric &a = step.numbers[1];
        const numeric &value = step.numbers[3];
        const QString base = expression(step.parts[0]);
        // Any space in the base's text marks a sum, which is bracketed before the superscript, so
        // the power reads "(x − 1)⁴" but "x⁴".
        const bool bracket = base.contains(QLatin1Char(' '));
        const QString power
            = (bracket ? QLatin1Char('(') + base + QLatin1Char(')') : base) + superscript(n);
        QString sentence;
        if (a != 1)
            sentence = numberText(a) + power + QStringLiteral(" = ") + numberText(-step.numbers[2])
                + QStringLiteral(", ");
        sentence += power + QStringLiteral(" = ") + numberText(value);
        if (step.roots.empty()) {
            add(sentence
                + QStringLiteral(" — корней нет, так как чётная степень числа не бывает "
                                 "отрицательной."));
            return;
        }
        // ⁿ√value as the rule gives it, then what it comes to.
        QString radicand = numberText(value);
        // A negative or fractional radicand is bracketed after the root sign, as in "∛(−8)"; a
        // whole positive one stays bare.
        if (value.is_negative() || !value.is_integer())
            radicand = QLatin1Char('(') + radicand + QLatin1Char(')');
        const QString rule = rootSign(n) + radicand;
        const auto said = [this, &base](const Surd &root) {
            return base + QStringLiteral(" = ") + surd(root)
                + (root.isRational() ? QString() : QLatin1Char(' ') + approximateText(root));
        };
        // ⁿ√1 is not written.
        const bool one = GiNaC::abs(value) == 1;
        // With one root, the rule is shown and then "= root" only if the root prints differently.
        // For |value| = 1 the rule is skipped and the root follows directly. x³ = 8 gives "x³ = 8,
        // x = ∛8 = 2.".
        if (step.roots.size() == 1) {
            const QString root = surd(step.roots[0]);
            add(sentence + QStringLiteral(", ") + base + QStringLiteral(" = ")
                + (one ? QString() : rule)
                + (root == rule ? QString() : (one ? QString() : QStringLiteral(" = ")) + root)
                + (step.roots[0].isRational() ? QString()
                                              : QLatin1Char(' ') + approximateText(step.roots[0]))
                + QLatin1Char('.'));
            return;
        }
        // With two roots, "base = ±rule" comes first unless the value is ±1 or the second root
        // already prints as the rule. Each root is then given with its approximation when
        // irrational, so x⁴ = 16 starts "x = ±⁴√16, ".
        const bool shown = one || surd(step.roots[1]) == rule;
        add(sentence + QStringLiteral(", ")
            + (shown ? QString() : base + QStringLiteral(" = ±") + rule + QStringLiteral(", "))
            + said(step.roots[0]) + QStringLiteral(" или ") + said(step.roots[1])
            + QLatin1Char('.'));
        return;
    }
    case Move::OtherUnknownAt:
        // substeps.front() solves the equation in the other unknown and is folded in through
        // clause(), so the sentence ends with that solution's short form.
        add(QStringLiteral("При ") + letter + QStringLiteral(" = ") + surd(step.roots[0])
            + QStringLiteral(" из первого уравнения: ") + expression(step.parts[0])
            + QStringLiteral(" = 0, ") + clause(step.substeps.front()) + QLatin1Char('.'));
        return;
    case Move::TermsDecideKind:
    case Move::RecurrenceDecidesKind:
    case Move::StepFromFirstTwo:
    case Move::StepFromTwoTerms:
    case Move::FirstFromTerm:
    case Move::NthTermRule:
    case Move::NthTermAt:
    case Move::TermFromFirst:
    case Move::TermsWrittenOut:
    case Move::FormulaAt:
    case Move::SumRule:
    case Move::SumAt:
    case Move::TwoRatios:
    case Move::ForRatio:
        progression(step, lines);
        return;
    case Move::ModulusEquation:
    case Move::ModulusIsolated:
    case Move::ModulusCase:
    case Move::ModulusCondition:
    case Move::ModulusNewUnknown:
    case Move::BackFromModulus:
    case Move::ModulusBound:
    case Move::ModulusZeros:
    case Move::ModulusRange:
    case Move::ModulusRangeAnswer:
        modulus(step, lines);
        return;
    case Move::RootDomain:
    case Move::RootsCancel:
    case Move::IsolateRoot:
    case Move::RootNotNegative:
    case Move::RootCondition:
    case Move::SquareBoth:
    case Move::RootProduct:
    case Move::Extraneous:
    case Move::RootAgainstNumber:
    case Move::RootSystems:
    case Move::SolveSystem:
    case Move::RootUnion:
        rootStep(step, lines);
        return;
    case Move::SquareOfSum: {
        // numbers[0] is the multiplier of the added equation: 1 is worded as adding, −1 as
        // subtracting in the order which picks, and anything else as adding the other equation
        // times that number, bracketed when negative. numbers[1] is the value of the square, and
        // turns writes x − y instead of x + y.
        const numeric &lambda = step.numbers[0];
        const QString sum = step.turns ? QStringLiteral("x − y") : QStringLiteral("x + y");
        const QString how = lambda == 1 ? QStringLiteral("Сложим уравнения: ")
            : lambda == -1
            ? (step.which == 0 ? QStringLiteral("Вычтем из первого уравнения второе: ")
                               : QStringLiteral("Вычтем из второго уравнения первое: "))
            : (step.which == 0
                      ? QStringLiteral("Прибавим к первому уравнению второе, умноженное на ")
                      : QStringLiteral("Прибавим ко второму уравнению первое, умноженное на "))
                + bracketedIfNegative(lambda) + QStringLiteral(": ");
        const QString square
            = QLatin1Char('(') + sum + QStringLiteral(")² = ") + numberText(step.numbers[1]);
        QString result;
        // none means the square equals a negative number. One root means the square is zero and
        // the sum is zero. Otherwise the sum takes roots[0] or roots[1].
        if (step.none)
            result = QStringLiteral(", а ") + squareNotNegative
                + QStringLiteral(", поэтому решений нет");
        else if (step.roots.size() == 1)
            result = QStringLiteral(", откуда ") + sum + QStringLiteral(" = 0");
        else
            result = QStringLiteral(", откуда ") + sum + QStringLiteral(" = ") + surd(step.roots[0])
                + QStringLiteral(" или ") + sum + QStringLiteral(" = ") + surd(step.roots[1]);
        add(how + expression(step.parts[0]) + QStringLiteral(", то есть ") + square + result
            + QLatin1Char('.'));
        return;
    }
    case Move::ClearEquation:
        // which 0 clears the first equation of denominators and any other value the second;
        // parts[0] is the equation that results.
        add(QStringLiteral("Освободим ")
            + (step.which == 0 ? QStringLiteral("первое") : QStringLiteral("второе"))
            + QStringLiteral(" уравнение от знаменателей: ") + expression(step.parts[0])
            + QLatin1Char('.'));
        return;
    case Move::ProductCases: {
        QStringList cases;
        for (const Expression &part : step.parts)
            cases << expression(part);
        add(QStringLiteral("Произведение в ")
            + (step.which == 0 ? QStringLiteral("первом") : QStringLiteral("втором"))
            + QStringLiteral(" уравнении равно нулю, когда ") + cases.join(QStringLiteral(" или "))
            + QLatin1Char('.'));
        return;
    }
    case Move::FactoredCases: {
        // parts[0] is the factored left side and every later part one case. holds words only the
        // factoring; without it, moving all terms to the left is said first.
        QStringList cases;
        for (std::size_t i = 1; i < step.parts.size(); ++i)
            cases << expression(step.parts[i]);
        const QString which
            = step.which == 0 ? QStringLiteral("первого") : QStringLiteral("второго");
        add((step.holds ? QStringLiteral("Разложим левую часть ") + which
                        + QStringLiteral(" уравнения на множители: ")
                        : QStringLiteral("Перенесём все слагаемые ") + which
                        + QStringLiteral(" уравнения в левую часть и разложим её на множители: "))
            + expression(step.parts[0]) + QStringLiteral(" = 0, откуда ")
            + cases.join(QStringLiteral(" или ")) + QLatin1Char('.'));
        return;
    }
    case Move::SystemCase:
        add(QStringLiteral("Решим систему {") + expression(step.parts[0]) + QStringLiteral("; ")
            + expression(step.parts[1]) + QStringLiteral("}."));
        return;
    case Move::PairStruck:
        add(QStringLiteral("Пара (") + surd(step.roots[0]) + QStringLiteral("; ")
            + surd(step.roots[1]) + QStringLiteral(") не входит в ОДЗ."));
        return;
    case Move::SumCase:
        add(QStringLiteral("Пусть ")
            + QString(step.turns ? QStringLiteral("x − y") : QStringLiteral("x + y"))
            + QStringLiteral(" = ") + surd(step.roots[0]) + QLatin1Char('.'));
        return;
    case Move::SumAndProductUnknowns: {
        // parts[0] and parts[1] are the new system in u and v. Any parts from index 2 are
        // identities, cited after "Так как" to justify the rewriting. With none of them the system
        // follows directly after a semicolon.
        const QStringList identities = [&step, this] {
            QStringList said;
            for (std::size_t i = 2; i < step.parts.size(); ++i)
                said << expression(step.parts[i]);
            return said;
        }();
        const QString system = QStringLiteral("система примет вид {") + expression(step.parts[0])
            + QStringLiteral("; ") + expression(step.parts[1]) + QStringLiteral("}.");
        add(QStringLiteral("Пусть x + y = u, xy = v")
            + (identities.isEmpty() ? QStringLiteral("; ") + system
                                    : QStringLiteral(". Так как ") + listText(identities)
                        + QStringLiteral(", ") + system));
        return;
    }
    case Move::SumAndProductSubstituted:
        add(QStringLiteral("Выразим ") + letter + QStringLiteral(" из ") + fromEquation(step.which)
            + QStringLiteral(": ") + letter + QStringLiteral(" = ") + expression(step.parts[0])
            + QStringLiteral(", и подставим ")
            + (step.which == 0 ? QStringLiteral("во второе: ") : QStringLiteral("в первое: "))
            + expression(step.parts[1]) + QStringLiteral(" = 0."));
        return;
    case Move::PairFromSumAndProduct: {
        // x and y are taken as the roots of t² − ut + v = 0, built from the unknown and printed
        // with the letter t; u = 5, v = 6 gives "t² − 5t + 6". One root gives the pair (r; r). Two
        // roots give both orders. Any other count adds no pairs.
        const numeric &u = step.numbers[0];
        const numeric &v = step.numbers[1];
        const Step &solved = step.substeps.front();
        QString found;
        if (solved.roots.size() == 1)
            found = QStringLiteral(", откуда (") + surd(solved.roots[0]) + QStringLiteral("; ")
                + surd(solved.roots[0]) + QLatin1Char(')');
        else if (solved.roots.size() == 2)
            found = QStringLiteral(", откуда (") + surd(solved.roots[0]) + QStringLiteral("; ")
                + surd(solved.roots[1]) + QStringLiteral("), (") + surd(solved.roots[1])
                + QStringLiteral("; ") + surd(solved.roots[0]) + QLatin1Char(')');
        add(QStringLiteral("Если u = ") + numberText(u) + QStringLiteral(", v = ") + numberText(v)
            + QStringLiteral(", то x + y = ") + numberText(u) + QStringLiteral(", xy = ")
            + numberText(v) + QStringLiteral(", и x, y — корни уравнения ")
            + polynomialText(GiNaC::pow(unknown(), 2) - u * unknown() + v, QStringLiteral("t"))
            + QStringLiteral(" = 0: ") + clause(solved) + found + QLatin1Char('.'));
        return;
    }
    case Move::HomogeneousAtZero: {
        // The other letter is y when the step's letter is x, and x otherwise. With the step's
        // letter at zero, each equation is written as c times the other letter squared equals r.
        // numbers hold c and r for both equations, and a zero c is written as "0".
        const QString other = letter == u"x" ? QStringLiteral("y") : QStringLiteral("x");
        const auto atZero = [&other](const numeric &c, const numeric &r) {
            return (c.is_zero() ? QStringLiteral("0") : termsText({ { c, 2 } }, other))
                + QStringLiteral(" = ") + numberText(r);
        };
        add(QStringLiteral("Если ") + letter + QStringLiteral(" = 0, то система примет вид {")
            + atZero(step.numbers[0], step.numbers[1]) + QStringLiteral("; ")
            + atZero(step.numbers[2], step.numbers[3])
            + QStringLiteral("} и решений не имеет, поэтому ") + letter + QStringLiteral(" ≠ 0."));
        return;
    }
    case Move::ProportionalUnknowns: {
        // Puts the other unknown as k times the letter. times writes each equation's left side
        // after that substitution as the letter squared times a factor. A one-term factor folds
        // into a single monomial, and a longer one is bracketed behind the square. Dividing the
        // first equation by the second gives parts[2] = 0.
        const QString other = letter == u"x" ? QStringLiteral("y") : QStringLiteral("x");
        const QString square = letter + QStringLiteral("²");
        const auto times = [&square](const Expression &factor) {
            const Terms terms = termsOf(factor.value);
            if (terms.size() != 1)
                return square + QLatin1Char('(') + polynomialText(factor.value, factor.letter)
                    + QLatin1Char(')');
            const Monomial &term = terms.front();
            const QString letters = (term.power > 0 ? factor.letter : QString())
                + (term.power > 1 ? superscript(term.power) : QString()) + square;
            return termsText({ { term.coefficient, 1 } }, letters);
        };
        // Used in the division sentence: a factor of more than one term is bracketed so the slash
        // takes it whole.
        const auto over = [](const Expression &factor) {
            const QString text = polynomialText(factor.value, factor.letter);
            return termsOf(factor.value).size() == 1 ? text
                                                     : QLatin1Char('(') + text + QLatin1Char(')');
        };
        add(QStringLiteral("Пусть ") + other + QStringLiteral(" = k") + letter
            + QStringLiteral(", тогда ") + times(step.parts[0]) + QStringLiteral(" = ")
            + numberText(step.numbers[0]) + QStringLiteral(", ") + times(step.parts[1])
            + QStringLiteral(" = ") + numberText(step.numbers[1]) + QLatin1Char('.'));
        add(QStringLiteral("Разделим первое уравнение на второе: ") + over(step.parts[0])
            + QLatin1Char('/') + over(step.parts[1]) + QStringLiteral(" = ")
            + numberText(step.numbers[0]) + QLatin1Char('/') + bracketedIfNegative(step.numbers[1])
            + QStringLiteral(", откуда ") + expression(step.parts[2]) + QStringLiteral(" = 0."));
        return;
    }
    case Move::ProportionalCase: {
        // numbers hold k, the coefficient a of the letter squared, and its right side; a = 1 skips
        // that equation. The substep's clause solves for the letter, and values, when present, are
        // the values of the other unknown listed after it.
        const QString other = letter == u"x" ? QStringLiteral("y") : QStringLiteral("x");
        const numeric &k = step.numbers[0];
        const numeric &a = step.numbers[1];
        const QString proportional
            = k.is_zero() ? QStringLiteral("0") : termsText({ { k, 1 } }, letter);
        add(QStringLiteral("Если k = ") + numberText(k) + QStringLiteral(", то ") + other
            + QStringLiteral(" = ") + proportional + QStringLiteral(" и ")
            + (a == 1 ? QString()
                      : termsText({ { a, 2 } }, letter) + QStringLiteral(" = ")
                        + numberText(step.numbers[2]) + QStringLiteral(", "))
            + clause(step.substeps.front())
            + (step.values.empty() ? QString() : QStringLiteral(", ") + roots(step.values, other))
            + QLatin1Char('.'));
        return;
    }
    case Move::NumberModulus: {
        // parts and numbers run in step: numbers[i] is the value of parts[i]. When sides are
        // present, the resulting relation is added after "значит".
        QStringList values;
        for (std::size_t i = 0; i < step.parts.size(); ++i)
            values << expression(step.parts[i]) + QStringLiteral(" = ")
                    + numberText(step.numbers[i]);
        add((values.size() > 1 ? QStringLiteral("Вычислим модули: ")
                               : QStringLiteral("Вычислим модуль: "))
            + values.join(QStringLiteral(", "))
            + (step.sides.empty() ? QString() : QStringLiteral(", значит, ") + sides(step))
            + QLatin1Char('.'));
        return;
    }
    case Move::RootOfNumber:
    case Move::RootCoefficientsForm:
    case Move::RootCoefficientLinear:
    case Move::RootCoefficientQuadratic:
    case Move::RootCoefficientZeros:
    case Move::RootCoefficientsCleared:
    case Move::RootCoefficientAllParts:
    case Move::RootCoefficientProduct:
        rootCoefficient(step, lines);
        return;
    }
}

// Wording for moves with roots of expressions in x. Moves it does not list fall to default and add
// nothing.
void Wording::rootStep(const Step &step, QStringList &lines) const
{
    const auto add = [&lines](const QString &sentence) { lines << sentence; };
    const auto texts = [this](const std::vector<Expression> &parts) {
        QStringList items;
        for (const Expression &part : parts)
            items << expression(part);
        return items;
    };
    switch (step.move) {
    case Move::RootDomain: {
        QStringList conditions;
        // Every radicand in parts must be non-negative: each one gets its own "≥ 0", and they are
        // joined by commas.
        for (const QString &radicand : texts(step.parts))
            conditions << radicand + QStringLiteral(" ≥ 0");
        add(QStringLiteral("ОДЗ: ") + conditions.join(QStringLiteral(", ")) + QLatin1Char('.'));
        return;
    }
    case Move::RootsCancel:
        // The radicands found on both sides are listed with "и", and the verb is singular or
        // plural by how many there are.
        add(listText(texts(step.parts))
            + (step.parts.size() > 1 ? QStringLiteral(" стоят") : QStringLiteral(" стоит"))
            + QStringLiteral(" в обеих частях уравнения; уберём, помня об ОДЗ: ") + sides(step)
            + QLatin1Char('.'));
        return;
    case Move::IsolateRoot:
        add((step.relation == FormulaRelation::Equal
                    ? QStringLiteral("Оставим корень в одной части уравнения: ")
                    : QStringLiteral("Оставим корень в одной части неравенства: "))
            + sides(step) + QLatin1Char('.'));
        return;
    case Move::RootNotNegative:
        add(QStringLiteral("Корень не бывает отрицательным, а ") + expression(step.parts[0])
            + QStringLiteral(" < 0, поэтому корней нет."));
        return;
    case Move::RootCondition:
        add(QStringLiteral("Корень не бывает отрицательным, поэтому ") + expression(step.parts[0])
            + QStringLiteral(" ≥ 0."));
        return;
    case Move::SquareBoth:
        // which 0 is the first squaring, and any other value is worded as squaring once more.
        add((step.which == 0 ? QStringLiteral("Возведём обе части уравнения в квадрат: ")
                             : QStringLiteral("Возведём обе части в квадрат ещё раз: "))
            + sides(step) + QLatin1Char('.'));
        return;
    case Move::RootProduct:
        // parts[0] is the factor outside the root, shortened by factorEquation when it has one
        // term. parts[1] is the expression that must also make sense, said as "= 0".
        add(QStringLiteral("Произведение равно нулю, когда один из множителей равен нулю, а "
                           "другой при этом имеет смысл: ")
            + factorEquation(step.parts[0]) + QStringLiteral(" или ") + expression(step.parts[1])
            + QStringLiteral(" = 0."));
        return;
    case Move::Extraneous: {
        // There are three explanations in order. A part present means that expression is negative
        // at the root. Two values are the sides that differ after substitution. Otherwise a plain
        // statement that the equality fails.
        const QString root = QStringLiteral("x = ") + surd(step.roots[0])
            + QStringLiteral(" — посторонний корень: ");
        if (!step.parts.empty())
            add(root + QStringLiteral("при нём ") + expression(step.parts[0])
                + QStringLiteral(" < 0."));
        else if (step.values.size() == 2)
            add(root + QStringLiteral("при подстановке получается ") + surd(step.values[0])
                + QStringLiteral(" = ") + surd(step.values[1]) + QLatin1Char('.'));
        else
            add(root + QStringLiteral("при подстановке равенство неверно."));
        return;
    }
    case Move::RootAgainstNumber:
        add(step.none ? QStringLiteral("Корень не бывает отрицательным, поэтому решений нет.")
                      : QStringLiteral("Корень не бывает отрицательным, поэтому неравенство "
                                       "верно при всех x из ОДЗ."));
        return;
    case Move::RootSystems: {
        // Each substep is one system, whose own substeps are its conditions, each written "left
        // rel right". A single system with one condition is written bare; anything else goes in
        // braces. step.substeps must not be empty, since front() is read for the naming.
        QStringList systems;
        for (const Step &system : step.substeps) {
            QStringList conditions;
            for (const Step &condition : system.substeps)
                conditions << expression(condition.parts[0]) + QLatin1Char(' ')
                        + relationText(condition.relation) + QLatin1Char(' ')
                        + expression(condition.parts[1]);
            systems << (step.substeps.size() == 1 && conditions.size() == 1
                    ? conditions.front()
                    : QLatin1Char('{') + conditions.join(QStringLiteral("; ")) + QLatin1Char('}'));
        }
        // The target is named by count: several systems form a set of systems, one system of
        // several conditions is a system, and a single condition is just an inequality.
        const QString which = step.substeps.size() > 1 ? QStringLiteral("совокупности систем ")
            : step.substeps.front().substeps.size() > 1 ? QStringLiteral("системе ")
                                                        : QStringLiteral("неравенству ");
        add(QStringLiteral("Неравенство ") + sides(step) + QStringLiteral(" равносильно ") + which
            + systems.join(QStringLiteral(" или ")) + QLatin1Char('.'));
        return;
    }
    case Move::SolveSystem:
        add(step.which == 0 ? QStringLiteral("Решим первую систему.")
                            : QStringLiteral("Решим вторую систему."));
        return;
    case Move::RootUnion:
        add(QStringLiteral("Объединим решения систем: ") + NumberLineAnswer(numberLine(step.line))
            + QLatin1Char('.'));
        return;
    default:
        return;
    }
}

// Roots of numbers as coefficients.

namespace {

// A number p + q√m after a sign or a slash: in brackets when it is a sum.
QString bracketedSum(const QString &text)
{
    // A space is taken as the mark of a sum, so "1 + √2" becomes "(1 + √2)" while "−√2" and "2√3"
    // stay bare. A spaced slash also counts as a space.
    return text.contains(QLatin1Char(' ')) ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// The same as a factor: in brackets also when it is negative or a fraction.
QString bracketedFactor(const QString &text)
{
    // A leading U+2212 or a slash also brings brackets: "−√3" becomes "(−√3)" and a fraction is
    // bracketed whole. A plain "2√3" stays bare.
    return text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('/'))
            || text.startsWith(minusSign)
        ? QLatin1Char('(') + text + QLatin1Char(')')
        : text;
}

// The same as a denominator: bare only as a number or a root alone, "2",
// "√3"; "(2√3)".
QString bracketedDenominator(const QString &text)
{
    // Bare only if every character is a digit, a comma or a dot, except that a √ may stand first.
    // "√3" stays bare, "2√3" gets brackets because its √ is not first, and an empty text gives
    // "()".
    bool bare = !text.isEmpty();
    for (qsizetype i = 0; i < text.size(); ++i)
        bare = bare
            && (text[i].isDigit() || text[i] == QLatin1Char(',') || text[i] == QLatin1Char('.')
                || (i == 0 && text[i] == QChar(0x221A)));
    return bare ? text : QLatin1Char('(') + text + QLatin1Char(')');
}

// Tests only the p and q fields; m is not read, so any m counts as zero when both of the others
// are zero.
bool isZeroSurd(const Surd &value)
{
    return value.p.is_zero() && value.q.is_zero();
}

int signOfSurd(const Surd &value)
{
    return signOf(value.p, value.q, value.m);
}

} // namespace

// coefficients[k] is the coefficient of xᵏ. Terms are written from the highest power down, zero
// ones are skipped, the first term carries a bare leading minus sign and later ones " − " or " +
// ". An empty or all-zero list gives "0".
QString Wording::rootPolynomial(const std::vector<Surd> &coefficients) const
{
    QString text;
    const auto put = [&text](bool negative, const QString &body) {
        if (text.isEmpty())
            text = negative ? minusSign + body : body;
        else
            text += (negative ? QStringLiteral(" − ") : QStringLiteral(" + ")) + body;
    };
    // Counting k down from the size avoids an unsigned wrap: the test k-- > 0 stops after k = 0.
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        const Surd &c = coefficients[k];
        if (isZeroSurd(c))
            continue;
        const bool negative = signOfSurd(c) < 0;
        const Surd size = negative ? c.scaled(-1) : c;
        // An irrational constant term whose p field is not zero is split into two terms, each with
        // its own sign. It is written as "… + 1 − √3" instead of bracketing the whole sum after a
        // sign.
        if (k == 0 && !c.isRational() && !c.p.is_zero()) {
            put(c.p.is_negative(), numberText(GiNaC::abs(c.p)));
            put(c.q.is_negative(), surd(Surd(0, GiNaC::abs(c.q), c.m)));
        } else if (k == 0) {
            put(negative, surd(size));
        } else {
            const QString power = QStringLiteral("x") + (k == 1 ? QString() : superscript(k));
            // size is the value with its sign removed, so a coefficient of 1 or −1 writes only the
            // power of x and the sign comes from put. Any other coefficient goes through
            // bracketedFactor.
            const bool one = size.isRational() && size.p == 1;
            put(negative, (one ? QString() : bracketedFactor(surd(size))) + power);
        }
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Writes b/a and then its successive forms joined by " = ", ending at result. Rational a and b
// give only the result. A denominator whose p field is zero multiplies top and bottom by the root.
// A denominator with whole parts on both sides is multiplied by its conjugate.
QString Wording::rootQuotient(const Surd &a, const Surd &b, const Surd &result) const
{
    if (a.isRational() && b.isRational())
        return surd(result);
    QStringList forms { bracketedSum(surd(b)) + QLatin1Char('/') + bracketedDenominator(surd(a)) };
    if (!a.isRational() && a.p.is_zero() && b.isRational() && a.q.is_integer()) {
        // b/(q√m) = b√m/(qm).
        const QString times = b.p == 1 ? QString()
            : b.p == -1                ? QString(minusSign)
                                       : numberText(b.p);
        forms << times + surd(Surd(0, 1, a.m)) + QLatin1Char('/')
                + bracketedFactor(numberText(a.q * a.m));
    } else if (!a.isRational() && !a.p.is_zero() && a.p.is_integer() && a.q.is_integer()) {
        // Both parts multiplied by the conjugate of the denominator.
        const Surd conjugate(a.p, -a.q, a.m);
        // A rational b of 1 disappears before the conjugate, any other rational b is written as
        // its number, and an irrational b is bracketed as a factor.
        const QString times = b.isRational() && b.p == 1 ? QString()
            : b.isRational()                             ? numberText(b.p)
                                                         : bracketedFactor(surd(b));
        const QString top = times + QLatin1Char('(') + surd(conjugate) + QLatin1Char(')');
        forms << top + QStringLiteral("/((") + surd(a) + QStringLiteral(")(") + surd(conjugate)
                + QStringLiteral("))");
        // norm is computed from a's fields as p·p − q·q·m. The line over it is left out when the
        // norm is 1, and a negative norm is bracketed by bracketedIfNegative.
        const numeric norm = a.p * a.p - a.q * a.q * a.m;
        if (norm != 1)
            forms << top + QLatin1Char('/') + bracketedIfNegative(norm);
    }
    forms << surd(result);
    // A form can print the same as an earlier one or as the result. removeDuplicates keeps only
    // the first occurrence of each, so the chain never shows one text twice.
    forms.removeDuplicates();
    return forms.join(QStringLiteral(" = "));
}

// Wording for steps whose coefficients hold roots of numbers. The relation text is computed once
// for the cases that need it, and moves not listed add nothing.
void Wording::rootCoefficient(const Step &step, QStringList &lines) const
{
    const auto add = [&lines](const QString &sentence) { lines << sentence; };
    const QString relation = relationText(step.relation);
    switch (step.move) {
    case Move::RootOfNumber: {
        // parts[0] is the root as written. With numbers present, the radicand is shown as the
        // product numbers[0] · numbers[1] before the simplified surd roots[0], as in "√(4 · 3)".
        QString text = expression(step.parts[0]);
        if (!step.numbers.empty())
            text += QStringLiteral(" = √(") + numberText(step.numbers[0]) + QStringLiteral(" · ")
                + numberText(step.numbers[1]) + QLatin1Char(')');
        add(text + QStringLiteral(" = ") + surd(step.roots[0]) + QLatin1Char('.'));
        return;
    }
    case Move::RootCoefficientsForm:
        // values are the coefficients by power, handed straight to rootPolynomial; the relation is
        // written both in the "ax² + bx + c" pattern and after the task.
        add((step.relation == FormulaRelation::Equal
                    ? QStringLiteral("Приведём уравнение к виду ")
                    : QStringLiteral("Приведём неравенство к виду "))
            + QStringLiteral("ax² + bx + c ") + relation + QStringLiteral(" 0: ")
            + rootPolynomial(step.values) + QLatin1Char(' ') + relation + QStringLiteral(" 0."));
        return;
    case Move::RootCoefficientLinear: {
        // values hold a and b of a·x rel b, and roots[0] is their quotient. A coefficient of
        // exactly 1 ends at the given equation. An equation adds "x = " and the worked quotient.
        // An inequality divides both sides by a, turning the sign when turns is set.
        const Surd &a = step.values[0];
        const Surd &b = step.values[1];
        const Surd &root = step.roots[0];
        const QString given = rootPolynomial({ Surd(0), a }) + QLatin1Char(' ') + relation
            + QLatin1Char(' ') + surd(b);
        const bool one = a.isRational() && a.p == 1;
        if (one) {
            add(given + QLatin1Char('.'));
            return;
        }
        const QString found = rootQuotient(a, b, root);
        if (step.relation == FormulaRelation::Equal) {
            add(given + QStringLiteral(", x = ") + found + QLatin1Char('.'));
            return;
        }
        add(given + QStringLiteral(". Разделим обе части неравенства на ") + bracketedSum(surd(a))
            + (step.turns ? QStringLiteral(" и сменим знак неравенства на противоположный")
                          : QString())
            + QStringLiteral(": x ")
            + relationText(step.turns ? turned(step.relation) : step.relation) + QLatin1Char(' ')
            + found + QLatin1Char('.'));
        return;
    }
    case Move::RootCoefficientQuadratic: {
        const Surd &a = step.values[0];
        const Surd &b = step.values[1];
        const Surd &c = step.values[2];
        const Surd &D = step.values[3];
        // values hold a, b, c, D and, for a positive D, √D at index 4. With c zero and b not, x is
        // taken out of the brackets and {b, a} prints the bracket as a·x + b.
        if (isZeroSurd(c) && !isZeroSurd(b)) {
            // a·x² + b·x = 0 as x(a·x + b) = 0.
            add(QStringLiteral("Вынесем общий множитель за скобки: ") + step.letter
                + QLatin1Char('(') + rootPolynomial({ b, a }) + QStringLiteral(") = 0, ")
                + roots(step.roots, step.letter) + QLatin1Char('.'));
            return;
        }
        if (isZeroSurd(b)) {
            // a·x² + c = 0 as x² = −c/a.
            const Surd k = quotient(c.scaled(-1), a).value_or(Surd());
            const bool one = a.isRational() && a.p == 1;
            const QString said
                = (one ? QString()
                       : rootPolynomial({ Surd(0), Surd(0), a }) + QStringLiteral(" = ")
                              + surd(c.scaled(-1)) + QStringLiteral(", "))
                + step.letter + QStringLiteral("² = ") + surd(k);
            if (step.roots.empty()) {
                add(said + QStringLiteral(" — корней нет, так как ") + squareNotNegative
                    + QLatin1Char('.'));
            } else if (step.roots.size() == 1) {
                add(said + QStringLiteral(", ") + roots(step.roots, step.letter)
                    + QLatin1Char('.'));
            } else {
                const QString rule = QStringLiteral("√") + bracketedFactor(surd(k));
                const QString root = surd(step.roots[1]);
                add(said + QStringLiteral(", ") + step.letter + QStringLiteral(" = ±") + rule
                    + (root == rule ? QString() : QStringLiteral(" = ±") + bracketedSum(root))
                    + QLatin1Char('.'));
                add(roots(step.roots, step.letter) + QLatin1Char('.'));
            }
            return;
        }
        // The worked discriminant rebuilds 4ac as b² − D instead of multiplying a and c. The
        // middle step in numbers is shown only when b or that 4ac is irrational, and a negative
        // 4ac is written as "+" and its absolute value.
        const Surd square = product(b, b).value_or(Surd());
        const Surd fourAC = sum(square, D.scaled(-1)).value_or(Surd());
        QString worked = (b.isRational() ? bracketedIfNegative(b.p)
                                         : QLatin1Char('(') + surd(b) + QLatin1Char(')'))
            + QStringLiteral("² − 4 · ") + bracketedFactor(surd(a)) + QStringLiteral(" · ")
            + bracketedFactor(surd(c));
        // For rational b and rational 4ac, the line goes straight from the substituted formula to
        // D, as discriminantSum does for plain numbers.
        if (!b.isRational() || !fourAC.isRational())
            worked += QStringLiteral(" = ") + surd(square)
                + (signOfSurd(fourAC) < 0
                        ? QStringLiteral(" + ") + bracketedSum(surd(fourAC.scaled(-1)))
                        : QStringLiteral(" − ") + bracketedSum(surd(fourAC)));
        add(QStringLiteral("D = b² − 4ac = ") + worked + QStringLiteral(" = ") + surd(D)
            + QLatin1Char('.'));
        const int sign = signOfSurd(D);
        if (sign < 0) {
            add(QStringLiteral("D < 0, поэтому корней нет."));
            return;
        }
        const QString minusB = surd(b.scaled(-1));
        const Surd twoA = a.scaled(2);
        // 2a equal to 1 means the denominator would be 1, so both the single root's fraction and
        // the two-root formula leave it out.
        const bool half = twoA.isRational() && twoA.p == 1;
        if (sign == 0) {
            const QString root = surd(step.roots[0]);
            const QString fraction
                = bracketedSum(minusB) + QLatin1Char('/') + bracketedDenominator(surd(twoA));
            add(QStringLiteral("D = 0, поэтому уравнение имеет один корень: ") + step.letter
                + QStringLiteral(" = −b/(2a) = ")
                + (half || fraction == root ? QString() : fraction + QStringLiteral(" = ")) + root
                + QLatin1Char('.'));
            return;
        }
        const Surd &rootOfD = step.values[4];
        // An irrational D gets an extra sentence simplifying √D before the formula, so that the
        // sum after "±" uses the simplified values[4].
        if (!D.isRational())
            add(QStringLiteral("√D = √(") + surd(D) + QStringLiteral(") = ") + surd(rootOfD)
                + QLatin1Char('.'));
        const QString top = (isZeroSurd(b) ? QString() : minusB + QLatin1Char(' '))
            + QStringLiteral("± ") + bracketedSum(surd(rootOfD));
        add(QStringLiteral("D > 0, поэтому уравнение имеет два корня: ") + step.letter
            + QStringLiteral(" = (−b ± √D)/(2a) = ")
            + (half ? top
                    : QLatin1Char('(') + top + QStringLiteral(")/")
                        + bracketedDenominator(surd(twoA)))
            + QLatin1Char('.'));
        add(roots(step.roots, step.letter) + QLatin1Char('.'));
        return;
    }
    case Move::RootCoefficientProduct: {
        QStringList equations;
        for (const Expression &factor : step.parts)
            equations << expression(factor) + QStringLiteral(" = 0");
        add(QStringLiteral("Произведение равно нулю, когда хотя бы один из множителей равен нулю: ")
            + equations.join(QStringLiteral(" или ")) + QLatin1Char('.'));
        return;
    }
    case Move::RootCoefficientAllParts: {
        // values hold the amount by which every part changes, then the left part, the coefficient
        // of x and the right part; relations hold the two signs. which 0 shifts by the amount, 1
        // divides by it, and any other value rewrites the parts in increasing order.
        const Surd &by = step.values[0];
        const QString parts = surd(step.values[1]) + QLatin1Char(' ')
            + relationText(step.relations[0]) + QLatin1Char(' ')
            + rootPolynomial({ Surd(0), step.values[2] }) + QLatin1Char(' ')
            + relationText(step.relations[1]) + QLatin1Char(' ') + surd(step.values[3]);
        if (step.which == 0)
            add((signOfSurd(by) > 0
                        ? QStringLiteral("Вычтем ") + bracketedSum(surd(by))
                            + QStringLiteral(" из всех частей неравенства: ")
                        : QStringLiteral("Прибавим ") + bracketedSum(surd(by.scaled(-1)))
                            + QStringLiteral(" ко всем частям неравенства: "))
                + parts + QLatin1Char('.'));
        else if (step.which == 1)
            add(QStringLiteral("Разделим все части неравенства на ") + bracketedSum(surd(by))
                + (step.turns ? QStringLiteral(" и сменим знаки неравенства на противоположные")
                              : QString())
                + QStringLiteral(": ") + parts + QLatin1Char('.'));
        else
            add(QStringLiteral("Запишем в порядке возрастания: ") + parts + QLatin1Char('.'));
        return;
    }
    case Move::RootCoefficientsCleared:
        // values are the cleared polynomial's coefficients by power, written by rootPolynomial
        // with "= 0".
        add(QStringLiteral("Умножим обе части уравнения на общий знаменатель и перенесём все "
                           "слагаемые в левую часть: ")
            + rootPolynomial(step.values) + QStringLiteral(" = 0."));
        return;
    case Move::RootCoefficientZeros:
        // Like FindZeros: the announcement comes first, then every substep is said in full through
        // say().
        add(QStringLiteral("Найдём нули левой части: решим уравнение ")
            + rootPolynomial(step.values) + QStringLiteral(" = 0."));
        for (const Step &substep : step.substeps)
            say(substep, lines);
        return;
    default:
        return;
    }
}

// The discriminant's arithmetic: "(−5)² − 4 · 1 · 6 = 1".
QString Wording::discriminantSum(const Step &step) const
{
    // Needs numbers[0] to numbers[3] to be a, b, c and D. b is read first because the formula
    // starts with b², and each of a, b and c is bracketed when negative.
    return bracketedIfNegative(step.numbers[1]) + QStringLiteral("² − 4 · ")
        + bracketedIfNegative(step.numbers[0]) + QStringLiteral(" · ")
        + bracketedIfNegative(step.numbers[2]) + QStringLiteral(" = ")
        + numberText(step.numbers[3]);
}

// Gives a short form without a full stop for Roots, CommonFactor, SquareRoot and Discriminant.
// Every other move is said in full by say() into a scratch list and the sentences are joined with
// spaces, so such a clause keeps their capitals and full stops.
QString Wording::clause(const Step &step) const
{
    const QString &letter = step.letter;
    switch (step.move) {
    case Move::Roots:
        return step.roots.empty() ? QStringLiteral("корней нет") : roots(step.roots, letter);
    case Move::CommonFactor:
        return expression(step.parts[0]) + QStringLiteral(" = 0, ") + roots(step.roots, letter);
    case Move::SquareRoot: {
        // a·x² = 0 stands written before the clause: x = 0 follows at once.
        if (step.numbers[2].is_zero())
            return roots(step.roots, letter);
        const QString square = letter + QStringLiteral("² = ") + numberText(step.numbers[2]);
        return step.roots.empty() ? square + QStringLiteral(" — корней нет")
                                  : square + QStringLiteral(", ") + roots(step.roots, letter);
    }
    case Move::Discriminant:
        // A negative D ends in "корней нет". Zero and positive D go straight to the roots, without
        // the "D = 0" or "D > 0" sentence that say() writes.
        return QStringLiteral("D = ") + discriminantSum(step)
            + (step.numbers[3].is_negative() ? QStringLiteral(" < 0, корней нет")
                                             : QStringLiteral(", ") + roots(step.roots, letter));
    default:
        break;
    }
    QStringList lines;
    say(step, lines);
    return lines.join(QLatin1Char(' '));
}

// Progressions: the textbook's formulas and the numbers put into them.

// A term's number as an index: "₁₀".
QString indexOf(const numeric &number)
{
    // Maps each decimal digit of numberText to its subscript by offset from ₀, which works because
    // U+2080 to U+2089 are consecutive. Other characters, such as a minus sign, pass through
    // unchanged.
    QString text;
    for (const QChar c : numberText(number))
        text += c.isDigit() ? QChar(u'₀' + (c.unicode() - u'0')) : c;
    return text;
}

// "a + b", or "a − |b|" for a negative b.
QString sumOf(const numeric &a, const numeric &b)
{
    // a = 2 and b = −3 give "2 − 3"; b = 3 gives "2 + 3".
    return numberText(a)
        + (b.is_negative() ? QStringLiteral(" − ") + numberText(-b)
                           : QStringLiteral(" + ") + numberText(b));
}

// "a − b", b in brackets when negative.
QString differenceOf(const numeric &a, const numeric &b)
{
    // a = 5 and b = −3 give "5 − (−3)"; b = 3 gives "5 − 3".
    return numberText(a) + QStringLiteral(" − ") + bracketedIfNegative(b);
}

// A number that a fraction bar or a power takes: in brackets when it is
// negative or a fraction itself.
QString operandOf(const numeric &value)
{
    // Because numberText writes finite fractions as decimals, only a fraction that stays a
    // fraction has a slash. −2 gives "(−2)" and 1/3 gives "(1/3)", while "3,5" stays bare.
    const QString text = numberText(value);
    return value.is_negative() || text.contains(QLatin1Char('/'))
        ? QLatin1Char('(') + text + QLatin1Char(')')
        : text;
}

QString quotientOf(const numeric &a, const numeric &b)
{
    // A fractional numerator is bracketed as well: 1/3 over −3 gives "(1/3)/(−3)", and 54 over 2
    // gives "54/2".
    const QString top = numberText(a);
    return (top.contains(QLatin1Char('/')) ? QLatin1Char('(') + top + QLatin1Char(')') : top)
        + QLatin1Char('/') + operandOf(b);
}

// A whole exponent of any size in superscript digits.
QString exponentOf(const numeric &exponent)
{
    // The superscript digits are not consecutive in Unicode, since ¹, ² and ³ stand apart from the
    // rest, so a table indexed by digit replaces the offset used in indexOf. Other characters are
    // copied as they are.
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString power;
    for (const QChar c : numberText(exponent))
        power += c.isDigit() ? QChar(digits[c.unicode() - u'0']) : c;
    return power;
}

// "3⁶", "(−3)⁶", "(1/2)⁶"; the number alone for the power 1.
QString powerOf(const numeric &base, const numeric &exponent)
{
    // For the power 1 the number is written bare, so "−3" rather than "(−3)¹".
    return exponent == 1 ? numberText(base) : operandOf(base) + exponentOf(exponent);
}

// "q⁴", "q" for the power 1.
QString letterPower(const QString &letter, const numeric &exponent)
{
    return exponent == 1 ? letter : letter + exponentOf(exponent);
}

// "= b = c." with a link that says nothing new left out.
QString equalities(const QStringList &texts)
{
    // Only neighbouring repeats are dropped: {"a₅", "2 + 4 · 3", "14", "14"} gives "a₅ = 2 + 4 · 3
    // = 14.".
    QStringList shown;
    for (const QString &text : texts) {
        if (shown.isEmpty() || shown.back() != text)
            shown << text;
    }
    return shown.join(QStringLiteral(" = ")) + QLatin1Char('.');
}

// step.letter names the sequence. which 1 marks a geometric progression and any other value an
// arithmetic one, and the step's name is q or d to match. numbers carry each move's values in
// fixed positions.
void Wording::progression(const Step &step, QStringList &lines) const
{
    const auto add = [&lines](const QString &sentence) { lines << sentence; };
    const QString &a = step.letter;
    const bool geometric = step.which == 1;
    const QString d = geometric ? QStringLiteral("q") : QStringLiteral("d");
    const std::vector<numeric> &numbers = step.numbers;
    switch (step.move) {
    case Move::TermsDecideKind: {
        // numbers[0] is the common step and the rest are the terms, joined by "; " before the
        // verdict.
        QStringList terms;
        for (std::size_t i = 1; i < numbers.size(); ++i)
            terms << numberText(numbers[i]);
        add(terms.join(QStringLiteral("; "))
            + (geometric ? QStringLiteral(": отношение соседних членов одно и то же, q = ")
                         : QStringLiteral(": разность соседних членов одна и та же, d = "))
            + numberText(numbers[0])
            + (geometric ? QStringLiteral(" — прогрессия геометрическая.")
                         : QStringLiteral(" — прогрессия арифметическая.")));
        return;
    }
    case Move::RecurrenceDecidesKind:
        add((geometric
                    ? QStringLiteral("Каждый член получается из предыдущего умножением на ")
                    : QStringLiteral("Каждый член получается из предыдущего прибавлением числа "))
            + numberText(numbers[0])
            + (geometric ? QStringLiteral(": прогрессия геометрическая, q = ")
                         : QStringLiteral(": прогрессия арифметическая, d = "))
            + numberText(numbers[0]) + QLatin1Char('.'));
        return;
    case Move::StepFromFirstTwo:
        // numbers hold the first term, the second and the step: "d = a₂ − a₁ = 7 − 3 = 4." or, for
        // a geometric progression, the quotient.
        add(equalities({ geometric
                ? d + QStringLiteral(" = ") + a + QStringLiteral("₂/") + a + QStringLiteral("₁")
                : d + QStringLiteral(" = ") + a + QStringLiteral("₂ − ") + a + QStringLiteral("₁"),
            geometric ? quotientOf(numbers[1], numbers[0]) : differenceOf(numbers[1], numbers[0]),
            numberText(numbers[2]) }));
        return;
    case Move::StepFromTwoTerms: {
        // numbers hold the two indices, their terms, and then every possible step from index 4 on.
        // The arithmetic form "a₇ − a₃ = 4d, 19 − 7 = 4d, d = 3." joins steps with nothing between
        // them, so it expects one.
        const numeric gap = numbers[1] - numbers[0];
        const QString low = a + indexOf(numbers[0]);
        const QString high = a + indexOf(numbers[1]);
        QStringList values;
        for (std::size_t i = 4; i < numbers.size(); ++i)
            values << d + QStringLiteral(" = ") + numberText(numbers[i]);
        if (!geometric) {
            const QString times = gap == 1 ? d : numberText(gap) + d;
            add(high + QStringLiteral(" − ") + low + QStringLiteral(" = ") + times
                + QStringLiteral(", ") + differenceOf(numbers[3], numbers[2])
                + QStringLiteral(" = ") + times + QStringLiteral(", ") + values.join(QString())
                + QLatin1Char('.'));
            return;
        }
        // The geometric form uses the power of q for the gap and lists several possible values
        // with "или": "a₅/a₂ = q³, 54/2 = q³, q³ = 27, q = 3.". With a gap of 1 the middle
        // equation is skipped.
        const QString power = letterPower(d, gap);
        add(high + QLatin1Char('/') + low + QStringLiteral(" = ") + power + QStringLiteral(", ")
            + quotientOf(numbers[3], numbers[2]) + QStringLiteral(" = ") + power
            + (gap == 1 ? QString()
                        : QStringLiteral(", ") + power + QStringLiteral(" = ")
                        + numberText(numbers[3] / numbers[2]))
            + QStringLiteral(", ") + values.join(QStringLiteral(" или ")) + QLatin1Char('.'));
        return;
    }
    case Move::FirstFromTerm: {
        // numbers hold n, the nth term, the step and the first term found. In the arithmetic case
        // the product is worked out before the subtraction: "a₁ = a₅ − 4d = 20 − 12 = 8.".
        const numeric before = numbers[0] - 1;
        const QString from = a + QStringLiteral("₁ = ") + a + indexOf(numbers[0]);
        if (!geometric) {
            add(equalities(
                { from + QStringLiteral(" − ") + (before == 1 ? d : numberText(before) + d),
                    differenceOf(numbers[1], before * numbers[2]), numberText(numbers[3]) }));
            return;
        }
        // For a geometric progression, q raised to n − 1 is worked out first, giving "a₁ = a₄/q³ =
        // 54/27 = 2.".
        const numeric power = GiNaC::pow(numbers[2], before);
        add(equalities({ from + QLatin1Char('/') + letterPower(d, before),
            quotientOf(numbers[1], power), numberText(numbers[3]) }));
        return;
    }
    case Move::NthTermRule:
        add(geometric ? a + QStringLiteral("ₙ = ") + a + QStringLiteral("₁ · qⁿ⁻¹.")
                      : a + QStringLiteral("ₙ = ") + a + QStringLiteral("₁ + (n − 1)d."));
        return;
    case Move::NthTermAt: {
        // numbers hold the first term, the step, n, the result and, for a geometric progression, q
        // to the power n − 1. Arithmetic: "a₁₀ = 2 + (10 − 1) · 3 = 2 + 27 = 29.".
        const numeric &n = numbers[2];
        const QString term = a + indexOf(n);
        if (!geometric) {
            add(equalities({ term,
                numberText(numbers[0]) + QStringLiteral(" + (") + numberText(n)
                    + QStringLiteral(" − 1) · ") + bracketedIfNegative(numbers[1]),
                sumOf(numbers[0], (n - 1) * numbers[1]), numberText(numbers[3]) }));
            return;
        }
        add(equalities(
            { term, numberText(numbers[0]) + QStringLiteral(" · ") + powerOf(numbers[1], n - 1),
                numberText(numbers[0]) + QStringLiteral(" · ") + bracketedIfNegative(numbers[4]),
                numberText(numbers[3]) }));
        return;
    }
    case Move::TermFromFirst: {
        // The same numbers as NthTermAt, but the first line is written with the letter, giving
        // "a₁₀ = a₁ + 9d = 2 + 27 = 29.".
        const numeric &n = numbers[2];
        const numeric before = n - 1;
        const QString term = a + indexOf(n);
        if (!geometric) {
            add(equalities(
                { term, a + QStringLiteral("₁ + ") + (before == 1 ? d : numberText(before) + d),
                    sumOf(numbers[0], before * numbers[1]), numberText(numbers[3]) }));
            return;
        }
        add(equalities({ term, a + QStringLiteral("₁ · ") + letterPower(d, before),
            numberText(numbers[0]) + QStringLiteral(" · ") + bracketedIfNegative(numbers[4]),
            numberText(numbers[3]) }));
        return;
    }
    case Move::TermsWrittenOut: {
        QStringList terms;
        // numbers[0] is the step, numbers[1] the index before the first term computed, and
        // numbers[2] that earlier term. Each later term is built from the one before it, as in "a₂
        // = 3 + 2 = 5".
        numeric index = numbers[1];
        for (std::size_t i = 3; i < numbers.size(); ++i) {
            index += 1;
            const numeric &before = numbers[i - 1];
            terms << a + indexOf(index) + QStringLiteral(" = ")
                    + (geometric ? numberText(before) + QStringLiteral(" · ")
                                + bracketedIfNegative(numbers[0])
                                 : sumOf(before, numbers[0]))
                    + QStringLiteral(" = ") + numberText(numbers[i]);
        }
        add(QStringLiteral("Выпишем члены по порядку: ") + terms.join(QStringLiteral(", "))
            + QLatin1Char('.'));
        return;
    }
    case Move::FormulaAt:
        // numbers[0] is the index, parts[0] the formula with that index put in, and numbers[1] its
        // value.
        add(equalities(
            { a + indexOf(numbers[0]), expression(step.parts[0]), numberText(numbers[1]) }));
        return;
    case Move::SumRule:
        // holds marks the geometric case q = 1, where every term equals the first; turns picks the
        // (a₁ + aₙ)/2 · n form for an arithmetic sum.
        if (geometric && step.holds)
            add(QStringLiteral("При q = 1 все члены равны ") + a
                + QStringLiteral("₁, поэтому Sₙ = n · ") + a + QStringLiteral("₁."));
        else if (geometric)
            add(QStringLiteral("Sₙ = ") + a + QStringLiteral("₁(qⁿ − 1)/(q − 1)."));
        else if (step.turns)
            add(QStringLiteral("Sₙ = (") + a + QStringLiteral("₁ + ") + a
                + QStringLiteral("ₙ)/2 · n."));
        else
            add(QStringLiteral("Sₙ = (2") + a + QStringLiteral("₁ + (n − 1)d)/2 · n."));
        return;
    case Move::SumAt: {
        // numbers hold the first term, the step or last term, n, the sum and, for a geometric
        // progression, qⁿ at index 4. holds writes n times the first term.
        const numeric &first = numbers[0];
        const numeric &n = numbers[2];
        const QString sum = QStringLiteral("S") + indexOf(n);
        if (geometric && step.holds) {
            add(equalities(
                { sum, numberText(n) + QStringLiteral(" · ") + bracketedIfNegative(first),
                    numberText(numbers[3]) }));
        } else if (geometric) {
            // Geometric: "S₅ = 2 · (3⁵ − 1)/(3 − 1) = 2 · 242/2 = 242.". When q − 1 is 1, the
            // divisor is left out.
            const numeric &q = numbers[1];
            add(equalities({ sum,
                numberText(first) + QStringLiteral(" · (") + powerOf(q, n)
                    + QStringLiteral(" − 1)/(") + numberText(q) + QStringLiteral(" − 1)"),
                numberText(first) + QStringLiteral(" · ") + operandOf(numbers[4] - 1)
                    + (q - 1 == 1 ? QString() : QLatin1Char('/') + operandOf(q - 1)),
                numberText(numbers[3]) }));
        } else {
            // Arithmetic without turns: first 2, d 3, n 10 gives top 4 + 27 = 31 and "S₁₀ = (2 · 2
            // + (10 − 1) · 3)/2 · 10 = 31/2 · 10 = 155.". A fractional top is bracketed before
            // "/2".
            const numeric top = step.turns ? first + numbers[1] : 2 * first + (n - 1) * numbers[1];
            const QString written = step.turns
                ? sumOf(first, numbers[1])
                : QStringLiteral("2 · ") + bracketedIfNegative(first) + QStringLiteral(" + (")
                    + numberText(n) + QStringLiteral(" − 1) · ") + bracketedIfNegative(numbers[1]);
            const QString topText = numberText(top);
            add(equalities({ sum,
                QLatin1Char('(') + written + QStringLiteral(")/2 · ") + numberText(n),
                (topText.contains(QLatin1Char('/')) ? QLatin1Char('(') + topText + QLatin1Char(')')
                                                    : topText)
                    + QStringLiteral("/2 · ") + numberText(n),
                numberText(numbers[3]) }));
        }
        return;
    }
    case Move::TwoRatios:
        // The two candidate ratios are numbers[0] and numbers[1]. Each is then worded through a
        // ForRatio step.
        add(QStringLiteral("Знаменатель может быть равен ") + numberText(numbers[0])
            + QStringLiteral(" или ") + numberText(numbers[1])
            + QStringLiteral(": условию отвечают две прогрессии."));
        return;
    case Move::ForRatio:
        // A heading with a colon for one ratio, followed by that progression's substeps said in
        // full.
        add(QStringLiteral("При q = ") + numberText(numbers[0]) + QLatin1Char(':'));
        for (const Step &substep : step.substeps)
            say(substep, lines);
        return;
    default:
        return;
    }
}

// Capitalised because it opens sentences. BackFromModulus uses it after a colon through toLower,
// which lowers the whole string.
const QString modulusNotNegative = QStringLiteral("Модуль не бывает отрицательным");

// bars writes |f|, either writes "f = a или f = b", and task names an equation or an inequality by
// the relation.
void Wording::modulus(const Step &step, QStringList &lines) const
{
    const auto add = [&lines](const QString &sentence) { lines << sentence; };
    const auto bars = [this](const Expression &inside) {
        return QLatin1Char('|') + expression(inside) + QLatin1Char('|');
    };
    const auto either = [this](const Expression &f, const QString &a, const QString &b) {
        const QString left = expression(f);
        return left + QStringLiteral(" = ") + a + QStringLiteral(" или ") + left
            + QStringLiteral(" = ") + b;
    };
    const auto task = [](FormulaRelation relation) {
        return relation == FormulaRelation::Equal ? QStringLiteral("уравнение")
                                                  : QStringLiteral("неравенство");
    };
    switch (step.move) {
    case Move::ModulusEquation: {
        const Expression &f = step.parts[0];
        // which 1 is |f| = |g|, split into parts[1] and parts[2]. which 2 is |f| = g, which also
        // needs g ≥ 0. Any other value compares |f| with the number numbers[0].
        if (step.which == 1) {
            add(QStringLiteral("Модули равны, когда выражения под ними равны или противоположны: ")
                + either(f, expression(step.parts[1]), expression(step.parts[2]))
                + QLatin1Char('.'));
            return;
        }
        if (step.which == 2) {
            const QString g = expression(step.parts[1]);
            add(QStringLiteral("По определению модуля ") + bars(f) + QStringLiteral(" = ") + g
                + QStringLiteral(", когда ") + g + QStringLiteral(" ≥ 0 и ")
                + either(f, g, expression(step.parts[2])) + QLatin1Char('.'));
            return;
        }
        // A negative number gives no roots, and zero means f = 0. A positive number splits into ±
        // it, so |x − 1| = 3 gives "x − 1 = 3 или x − 1 = −3".
        const numeric &a = step.numbers[0];
        if (a.is_negative())
            add(modulusNotNegative + QStringLiteral(", поэтому корней нет."));
        else if (a.is_zero())
            add(QStringLiteral("Модуль равен нулю, только когда выражение под ним равно нулю: ")
                + expression(f) + QStringLiteral(" = 0."));
        else
            add(bars(f) + QStringLiteral(" = ") + numberText(a) + QStringLiteral(", когда ")
                + either(f, numberText(a), numberText(-a)) + QLatin1Char('.'));
        return;
    }
    case Move::ModulusIsolated:
        add(QStringLiteral("Оставим модуль в одной части, а числа перенесём в другую: ")
            + sides(step) + QLatin1Char('.'));
        return;
    case Move::ModulusCase:
        add(QStringLiteral("Решим ") + task(step.relation) + QLatin1Char(' ') + sides(step)
            + QLatin1Char('.'));
        return;
    case Move::ModulusCondition: {
        // values[0] is the value of parts[0] at roots[0]. holds says whether that value is at
        // least zero, and so whether the root stays.
        const Surd &value = step.values[0];
        const QString at = QStringLiteral("x = ") + surd(step.roots[0]);
        add(QStringLiteral("При ") + at + QStringLiteral(": ") + expression(step.parts[0])
            + QStringLiteral(" = ") + surd(value)
            + (step.holds
                    ? QStringLiteral(" ≥ 0, корень подходит.")
                    : QStringLiteral(" < 0, поэтому ") + at + QStringLiteral(" не подходит.")));
        return;
    }
    case Move::ModulusNewUnknown:
        add(QStringLiteral("Введём новую переменную t = |x|, t ≥ 0")
            + (step.holds ? QStringLiteral(" (x² = |x|² = t²)") : QString())
            + QStringLiteral(". Тогда ") + expression(step.parts[0]) + QStringLiteral(" = 0."));
        return;
    case Move::BackFromModulus: {
        // No roots means t was negative and is rejected. One root is worded as the fixed "|x| = 0,
        // x = 0." Two roots are the two x from |x| = t.
        const Surd &t = step.values[0];
        if (step.roots.empty())
            add(QStringLiteral("t = ") + surd(t) + QStringLiteral(" не подходит: ")
                + modulusNotNegative.toLower() + QLatin1Char('.'));
        else if (step.roots.size() == 1)
            add(QStringLiteral("|x| = 0, x = 0."));
        else
            add(QStringLiteral("|x| = ") + surd(t) + QStringLiteral(", x = ") + surd(step.roots[0])
                + QStringLiteral(" или x = ") + surd(step.roots[1]) + QLatin1Char('.'));
        return;
    }
    case Move::ModulusBound: {
        const Expression &f = step.parts[0];
        const numeric &a = step.numbers[0];
        const FormulaRelation relation = step.relation;
        const QString given = bars(f) + QLatin1Char(' ') + relationText(relation) + QLatin1Char(' ')
            + numberText(a);
        // The cases are tried in order. Less with a negative bound, or strictly less than 0, gives
        // no solutions. Greater with a negative bound, or at least 0, gives every x. At most 0
        // means f = 0, and greater than 0 means every x where f is not zero. A positive bound
        // gives "−a < f < a" or "f < −a или f > a".
        const bool less = isLessKind(relation);
        if (less && (a.is_negative() || (a.is_zero() && isStrict(relation))))
            add(modulusNotNegative + QStringLiteral(", поэтому решений нет."));
        else if (!less && (a.is_negative() || (a.is_zero() && !isStrict(relation))))
            add(modulusNotNegative + QStringLiteral(", поэтому неравенство верно при любом x."));
        else if (a.is_zero() && less)
            add(modulusNotNegative + QStringLiteral(", поэтому ") + given
                + QStringLiteral(" только при ") + expression(f) + QStringLiteral(" = 0."));
        else if (a.is_zero())
            add(given + QStringLiteral(" при всех x, кроме тех, где ") + expression(f)
                + QStringLiteral(" = 0."));
        else if (less)
            add(QStringLiteral("Неравенство ") + given
                + QStringLiteral(" равносильно двойному неравенству ") + numberText(-a)
                + QLatin1Char(' ') + relationText(relation) + QLatin1Char(' ') + expression(f)
                + QLatin1Char(' ') + relationText(relation) + QLatin1Char(' ') + numberText(a)
                + QLatin1Char('.'));
        else
            add(QStringLiteral("Неравенство ") + given + QStringLiteral(" выполняется, когда ")
                + expression(f) + QLatin1Char(' ') + relationText(turned(relation))
                + QLatin1Char(' ') + numberText(-a) + QStringLiteral(" или ") + expression(f)
                + QLatin1Char(' ') + relationText(relation) + QLatin1Char(' ') + numberText(a)
                + QLatin1Char('.'));
        return;
    }
    case Move::ModulusZeros: {
        // roots are the zeros of the expressions under the moduli. The wording is singular or
        // plural by the number of parts and of points.
        const bool one = step.parts.size() == 1;
        if (step.roots.empty()) {
            add(one ? QStringLiteral("Выражение под модулем не обращается в нуль, поэтому его знак "
                                     "один на всей числовой прямой.")
                    : QStringLiteral("Выражения под модулями не обращаются в нуль, поэтому знак "
                                     "каждого из них один на всей числовой прямой."));
            return;
        }
        QStringList points;
        for (const Surd &zero : step.roots)
            points << QStringLiteral("x = ") + surd(zero);
        add((one ? QStringLiteral("Выражение под модулем обращается в нуль при ")
                 : QStringLiteral("Выражения под модулями обращаются в нуль при "))
            + listText(points)
            + (points.size() == 1 ? QStringLiteral("; эта точка делит")
                                  : QStringLiteral("; эти точки делят"))
            + QStringLiteral(" числовую прямую на промежутки."));
        return;
    }
    case Move::ModulusRange: {
        // roots hold the range's left end and values its right end; either may be missing, and a
        // missing both means the whole line.
        QString range;
        if (!step.roots.empty() && !step.values.empty())
            range = surd(step.roots[0]) + QStringLiteral(" ≤ x < ") + surd(step.values[0]);
        else if (!step.roots.empty())
            range = QStringLiteral("x ≥ ") + surd(step.roots[0]);
        else if (!step.values.empty())
            range = QStringLiteral("x < ") + surd(step.values[0]);
        QStringList opened;
        for (const Expression &part : step.parts)
            opened << expression(part);
        // A range within a range: "1.2)".
        QString number;
        // The range number is built from multiplicities as its outer numbers, then which: {1} with
        // which 2 gives "1.2)".
        for (const int outer : step.multiplicities)
            number += QString::number(outer) + QLatin1Char('.');
        number += QString::number(step.which);
        // The relation word comes from step.relation only when relations has exactly one entry;
        // otherwise Less is passed, which task words as "неравенство".
        add((range.isEmpty() ? QStringLiteral("На всей числовой прямой ")
                             : number + QStringLiteral(") ") + range + QStringLiteral(": "))
            + opened.join(QStringLiteral(", ")) + QStringLiteral(", и ")
            + task(step.relations.size() == 1 ? step.relation : FormulaRelation::Less)
            + QStringLiteral(" примет вид ") + sides(step) + QLatin1Char('.'));
        return;
    }
    case Move::ModulusRangeAnswer: {
        // empty means no points and a single unshaded interval, so at least one interval is
        // needed. An inequality, or an equation true throughout, is answered by its common part.
        // For an equation, each root in roots lies inside the range and each in values outside it.
        const ExactLine &line = step.line;
        const bool empty = line.points.empty() && !line.intervals.front().shaded;
        if (step.relation != FormulaRelation::Equal || step.holds) {
            if (step.holds && !empty)
                add(QStringLiteral("Равенство верно при всех x этого промежутка: ")
                    + commonPart(numberLine(line)) + QLatin1Char('.'));
            else if (empty)
                add(QStringLiteral("На этом промежутке решений нет."));
            else
                add(QStringLiteral("На этом промежутке: ") + commonPart(numberLine(line))
                    + QLatin1Char('.'));
            return;
        }
        for (const Surd &root : step.roots)
            add(QStringLiteral("x = ") + surd(root) + QStringLiteral(" входит в промежуток."));
        for (const Surd &root : step.values)
            add(QStringLiteral("x = ") + surd(root) + QStringLiteral(" не входит в промежуток."));
        return;
    }
    default:
        return;
    }
}

// The common part as a textbook writes it: "2 < x ≤ 4", "x > 2", "x = 3".
QString Wording::commonPart(const NumberLine &line) const
{
    // One point with exactly one of its two intervals shaded gives a one-sided answer, with ≤ or ≥
    // when the point is filled: "x ≤ 2", "x > 2".
    if (line.points.size() == 1 && line.intervals.size() == 2) {
        const NumberLinePoint &point = line.points.front();
        if (line.intervals[0].shaded != line.intervals[1].shaded)
            return QStringLiteral("x ")
                + (line.intervals[0].shaded
                        ? (point.filled ? QStringLiteral("≤ ") : QStringLiteral("< "))
                        : (point.filled ? QStringLiteral("≥ ") : QStringLiteral("> ")))
                + point.text;
    }
    // Two points with only the middle interval shaded give a double inequality, with each sign
    // chosen by whether its point is filled: "2 < x ≤ 4".
    if (line.points.size() == 2 && line.intervals.size() == 3 && !line.intervals[0].shaded
        && line.intervals[1].shaded && !line.intervals[2].shaded)
        return line.points[0].text
            + (line.points[0].filled ? QStringLiteral(" ≤ x ") : QStringLiteral(" < x "))
            + (line.points[1].filled ? QStringLiteral("≤ ") : QStringLiteral("< "))
            + line.points[1].text;
    return NumberLineAnswer(line);
}

// A non-empty line text means infinitely many solutions, and an empty list of values means none.
// Otherwise each pair is written "(x; y)" and the pairs are joined by commas.
QString Wording::pairs(const Pairs &pairs) const
{
    if (!pairs.line.isEmpty())
        return QStringLiteral("бесконечно много решений: ") + pairs.line;
    if (pairs.values.empty())
        return noSolutions;
    QStringList items;
    for (const Pair &pair : pairs.values)
        items << QLatin1Char('(') + surd(pair.x) + QStringLiteral("; ") + surd(pair.y)
                + QLatin1Char(')');
    return items.join(QStringLiteral(", "));
}

// Inequalities use the number line, systems pairs(), progressions their values joined by "или",
// and expressions rootSumText. None gives an empty string, which ShownSolution takes as nothing to
// show.
QString Wording::answer(const SolvedTask &solved) const
{
    QString answer;
    switch (solved.kind) {
    case SolvedTask::Kind::Equation:
        // Unset roots mean every number, with the excluded values listed as "кроме 1, 2 и 3". An
        // empty list of roots means no roots.
        if (!solved.roots) {
            QStringList values;
            for (const Surd &value : solved.excluded)
                values << surd(value);
            if (values.isEmpty()) {
                answer = everyNumber;
            } else {
                const QString last = values.takeLast();
                answer = everyNumber + QStringLiteral(", кроме ")
                    + (values.isEmpty()
                            ? last
                            : values.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last);
            }
        } else if (solved.roots->empty()) {
            answer = QStringLiteral("корней нет");
        } else {
            answer = roots(*solved.roots, QStringLiteral("x"), true, solved.approximateAnswer);
        }
        break;
    case SolvedTask::Kind::Inequality:
        answer = NumberLineAnswer(numberLine(*solved.line));
        break;
    case SolvedTask::Kind::EquationSystem:
        answer = pairs(solved.pairs);
        break;
    case SolvedTask::Kind::Progression: {
        QStringList values;
        for (const numeric &value : solved.progression.values)
            values << numberText(value);
        answer = values.join(QStringLiteral(" или "));
        break;
    }
    case SolvedTask::Kind::Expression:
        answer = rootSumText(*solved.value, solved.decimals);
        break;
    case SolvedTask::Kind::None:
        return QString();
    }
    return QStringLiteral("Ответ: ") + answer;
}

// Only equations and systems produce check lines. For each checked root, a zero denominator or a
// negative radicand is reported in place of the equality.
QStringList Wording::check(const SolvedTask &solved) const
{
    QStringList lines;
    const auto verdict = [](bool holds) {
        return holds ? QStringLiteral(" — верно") : QStringLiteral(" — неверно");
    };
    // Prints both sides, then their values with "=" or "≠" when leftValue is set. rightValue is
    // read in the same branch, so the two come together.
    const auto equality = [this](const CheckedEquality &checked) {
        QString text = checked.left + QStringLiteral(" = ") + checked.right;
        if (checked.leftValue)
            text += QStringLiteral("; ") + surd(*checked.leftValue)
                + (checked.holds ? QStringLiteral(" = ") : QStringLiteral(" ≠ "))
                + surd(*checked.rightValue);
        return text;
    };
    // Each root gives one line. A system gives one line per pair, listing every equation's check
    // and a single verdict for the pair.
    if (solved.kind == SolvedTask::Kind::Equation) {
        for (const CheckedRoot &root : checkedRoots(solved)) {
            const QString at = QStringLiteral("Проверка: при x = ") + surd(root.at.x);
            if (root.zeroDenominator)
                lines << (at + QStringLiteral(" знаменатель ") + root.zeroDenominator->text
                    + QStringLiteral(" обращается в нуль — это не корень"));
            else if (root.negativeRadicand)
                lines << (at + QStringLiteral(" выражение под корнем ")
                    + root.negativeRadicand->text
                    + QStringLiteral(" отрицательно — это не корень"));
            else
                lines << (at + QStringLiteral(": ") + equality(root.equalities.front())
                    + verdict(root.holds));
        }
    } else if (solved.kind == SolvedTask::Kind::EquationSystem) {
        for (const CheckedRoot &pair : checkedPairs(solved)) {
            QStringList equalities;
            for (const CheckedEquality &checked : pair.equalities)
                equalities << equality(checked);
            lines << (QStringLiteral("Проверка: при x = ") + surd(pair.at.x)
                + QStringLiteral(", y = ") + surd(pair.at.y) + QStringLiteral(": ")
                + equalities.join(QStringLiteral("; ")) + verdict(pair.holds));
        }
    }
    return lines;
}

// The answer check's sentences: what is wrong with a pupil's answer, never
// the right answer itself.
class Verdict
{
public:
    // Keeps the solved task so that reasons about an inequality can quote its written sides and
    // relations.
    explicit Verdict(const SolvedTask &solved)
        : m_solved(solved)
    {
    }

    QString reason(const Reason &reason) const;

private:
    QString why(const Why &why) const;
    QString at(const Why &why) const;
    // "посторонний корень: " before the substitution that strikes it.
    static QString extraneous(const Why &why)
    {
        return why.extraneous ? QStringLiteral("посторонний корень: ") : QString();
    }
    // A piece of the line left out or taken too many, said by where to look.
    QString piece(const Reason &reason) const;

    // Held by reference; reasonSentences keeps the Verdict local, so the solved task outlives it.
    const SolvedTask &m_solved;
};

// Stretch gives "на нём " and Substitution gives "при подстановке ". Point, or any other value,
// gives "при x = value ". Each ends in a space, so the caller appends its words directly.
QString Verdict::at(const Why &why) const
{
    switch (why.at) {
    case Why::At::Stretch:
        return QStringLiteral("на нём ");
    case Why::At::Substitution:
        return QStringLiteral("при подстановке ");
    case Why::At::Point:
        break;
    }
    return QStringLiteral("при x = ") + surdText(why.x) + QLatin1Char(' ');
}

QString Verdict::why(const Why &why) const
{
    // Five ordinals: an inequality of a system beyond the fifth, or one outside a system, is
    // quoted in full from the solved lines instead.
    static const QString ordinals[] = { QStringLiteral("первое"), QStringLiteral("второе"),
        QStringLiteral("третье"), QStringLiteral("четвёртое"), QStringLiteral("пятое") };
    switch (why.kind) {
    case Why::Kind::None:
        return QString();
    case Why::Kind::DenominatorZero:
        return QStringLiteral("при x = ") + surdText(why.x)
            + QStringLiteral(" знаменатель обращается в нуль");
    case Why::Kind::Sign:
        if (why.withZero)
            return at(why)
                + (why.sign > 0 ? QStringLiteral("выражение положительно")
                        : why.sign < 0 ? QStringLiteral("выражение отрицательно")
                                       : QStringLiteral("выражение равно нулю"));
        return at(why)
            + (why.sign > 0 ? QStringLiteral("левая часть больше правой")
                    : why.sign < 0 ? QStringLiteral("левая часть меньше правой")
                                   : QStringLiteral("левая часть равна правой"));
    case Why::Kind::Strict:
        return QStringLiteral("неравенство строгое");
    case Why::Kind::NotStrict:
        return QStringLiteral("неравенство нестрогое");
    case Why::Kind::InequalityFails: {
        if (why.inSystem && why.line < std::size(ordinals))
            return at(why) + QStringLiteral("не выполняется ") + ordinals[why.line]
                + QStringLiteral(" неравенство системы");
        // why.line indexes both the solved lines and their relations, and why.side picks a pair of
        // neighbouring sides and the relation between them, so side + 1 must exist in that line.
        const std::vector<Written> &sides = m_solved.lines[why.line];
        return at(why) + QStringLiteral("не выполняется неравенство ")
            + writtenText(sides[why.side]) + QLatin1Char(' ')
            + relationText(m_solved.relations[why.line][why.side]) + QLatin1Char(' ')
            + writtenText(sides[why.side + 1]);
    }
    case Why::Kind::AllHold:
        return at(why) + QStringLiteral("верны все неравенства");
    case Why::Kind::Values:
        return extraneous(why) + at(why) + QStringLiteral("получается ") + surdText(why.left)
            + QStringLiteral(" = ") + surdText(why.right);
    case Why::Kind::NoValue:
        return extraneous(why) + at(why) + QStringLiteral("равенство неверно");
    case Why::Kind::OutsideDomain:
        return QStringLiteral("он не входит в ОДЗ");
    case Why::Kind::HoldsOnStretch:
        return QStringLiteral("равенство верно при каждом x из него");
    case Why::Kind::HoldsAt:
        return QStringLiteral("при x = ") + surdText(why.x) + QStringLiteral(" равенство верно");
    }
    return QString();
}

QString Verdict::reason(const Reason &reason) const
{
    // The explanation is built once up front. ExtraRoot, Out, In and NotEveryX append it; the
    // other kinds ignore it.
    const QString said = why(reason.why);
    switch (reason.kind) {
    case Reason::Kind::MissingRoots:
        return QStringLiteral("Не хватает корней: ")
            + (reason.infinite ? QStringLiteral("их бесконечно много")
                               : QString::number(reason.count));
    case Reason::Kind::InexactRoot:
        if (reason.fraction)
            return QStringLiteral("Корень записан неточно: запишите его обыкновенной дробью");
        return QStringLiteral("Корень ") + surdText(reason.value)
            + QStringLiteral(" записан неточно");
    case Reason::Kind::Approximate:
        return QStringLiteral("Это приближённое значение. Запишите точный ответ через корень: …√…");
    case Reason::Kind::ExtraRoot:
        return QStringLiteral("Лишний корень: ") + surdText(reason.value) + QStringLiteral(" — ")
            + said;
    case Reason::Kind::Out:
    case Reason::Kind::In: {
        const auto end = [](const std::optional<Surd> &value, const QString &infinity) {
            return value ? surdText(*value) : infinity;
        };
        // A stretch is written with "[" or "]" where an end belongs to it and with ∞ where an end
        // is missing, as in "[2; +∞)". Otherwise the single number is named.
        const QString subject = reason.stretch ? QStringLiteral("Промежуток ")
                + (reason.fromIn ? QStringLiteral("[") : QStringLiteral("("))
                + end(reason.from, QStringLiteral("−∞")) + QStringLiteral("; ")
                + end(reason.to, QStringLiteral("+∞"))
                + (reason.toIn ? QStringLiteral("]") : QStringLiteral(")"))
                                               : QStringLiteral("Число ") + surdText(reason.value);
        // Out says "не входит", an included stretch "тоже входит", and an included number "должно
        // входить". The explanation, if any, follows a colon.
        const QString verb = reason.kind == Reason::Kind::Out ? QStringLiteral(" не входит в ответ")
            : reason.stretch ? QStringLiteral(" тоже входит в ответ")
                             : QStringLiteral(" должно входить в ответ");
        return subject + verb + (said.isEmpty() ? QString() : QStringLiteral(": ") + said);
    }
    case Reason::Kind::SignTurned:
        return QStringLiteral(
            "Знак перевёрнут: в ответ взяты промежутки, на которых неравенство неверно");
    case Reason::Kind::RootsNotStretches:
        return QStringLiteral("Корни уравнения — отдельные числа, а не промежутки");
    case Reason::Kind::NotEveryX:
        return QStringLiteral("Равенство верно не при любом x: ") + said;
    case Reason::Kind::NoSolutions:
        return QStringLiteral("Это неверно: у системы нет решений");
    case Reason::Kind::FinitelyMany:
        return QStringLiteral("Это неверно: решений у системы конечное число");
    case Reason::Kind::LineWrong:
        return QStringLiteral("Решений бесконечно много, но их прямая записана неверно");
    case Reason::Kind::PairWrong: {
        const QString which = reason.line == 0 ? QStringLiteral("в первом уравнении")
                                               : QStringLiteral("во втором уравнении");
        const QString broken = reason.why.kind == Why::Kind::DenominatorZero
            ? which + QStringLiteral(" знаменатель обращается в нуль")
            : which + QStringLiteral(" получается ") + surdText(reason.why.left)
                + QStringLiteral(" = ") + surdText(reason.why.right);
        return QStringLiteral("Пара (") + surdText(reason.value) + QStringLiteral("; ")
            + surdText(reason.second) + QStringLiteral(") не подходит: ") + broken
            + (reason.swapped ? QStringLiteral("; первым в паре пишут x") : QString());
    }
    case Reason::Kind::MissingPairs:
        return QStringLiteral("Не хватает решений: ")
            + (reason.infinite ? QStringLiteral("их бесконечно много")
                               : QString::number(reason.count));
    case Reason::Kind::More:
        return QStringLiteral("И ещё ошибок: ") + QString::number(reason.count);
    case Reason::Kind::InexactEnd:
        return QStringLiteral("Число ") + surdText(reason.value)
            + (reason.irrational ? QStringLiteral(
                   " — приближённое значение конца промежутка; запишите его точно")
                                 : QStringLiteral(" записано неточно"));
    case Reason::Kind::Lacking:
    case Reason::Kind::Surplus:
        return piece(reason);
    case Reason::Kind::OneValue:
        return QStringLiteral("Значение выражения — одно число");
    case Reason::Kind::InexactValue:
        return QStringLiteral("Значение записано неточно");
    case Reason::Kind::WrongValue:
        // Each slip has its own rule. Slip::None, or a reason without a slip, gives the plain
        // "Неверно".
        switch (reason.slip) {
        case Slip::DivisionAfterProduct:
            return QStringLiteral("Неверно: «:» и «·» выполняются по порядку, слева направо");
        case Slip::SquareSign:
            return QStringLiteral("Неверно: −a² = −(a²), а (−a)² = a²");
        case Slip::PowerRules:
            return QStringLiteral("Неверно: при умножении степеней показатели складывают, при "
                                  "делении вычитают, при возведении степени в степень "
                                  "перемножают");
        case Slip::None:
            break;
        }
        return QStringLiteral("Неверно");
    }
    return QString();
}

QString Verdict::piece(const Reason &reason) const
{
    // "Не хватает промежутка", "Лишние числа: 2".
    static const QString names[2][2][2] = {
        { { QStringLiteral("Не хватает числа"), QStringLiteral("Не хватает чисел") },
            { QStringLiteral("Не хватает промежутка"), QStringLiteral("Не хватает промежутков") } },
        { { QStringLiteral("Лишнее число"), QStringLiteral("Лишние числа") },
            { QStringLiteral("Лишний промежуток"), QStringLiteral("Лишние промежутки") } },
    };
    // names is indexed by surplus or lacking, stretch or number, and one or many. Three surplus
    // stretches give "Лишние промежутки: 3 — ", and one lacking number gives "Не хватает числа: ".
    const bool many = reason.count > 1;
    QString text = names[reason.kind == Reason::Kind::Surplus][reason.stretch][many]
        + (many ? QStringLiteral(": ") + QString::number(reason.count) + QStringLiteral(" — ")
                : QStringLiteral(": "));
    // What to check depends on the task: an equation, a system with several lines, a double
    // inequality with more than two sides, or a single inequality's sign.
    if (m_solved.kind == SolvedTask::Kind::Equation)
        text += QStringLiteral("проверьте равенство");
    else if (m_solved.lines.size() > 1)
        text += QStringLiteral("проверьте неравенства системы");
    else if (m_solved.lines.front().size() > 2)
        text += QStringLiteral("проверьте оба неравенства");
    else
        text += QStringLiteral("проверьте знак выражения");
    // place adds a point to look from, worded with "правее" or "левее" by placeLeft.
    if (reason.place)
        text += (reason.placeLeft ? QStringLiteral(" правее x = ") : QStringLiteral(" левее x = "))
            + surdText(*reason.place);
    return text;
}

} // namespace

namespace {

// The three grammatical cases kindName can produce; only the endings differ.
enum class Case : std::uint8_t { Nominative, Genitive, Accusative };

// The shared stem takes "ая" in the nominative, "ой" in the genitive and "ую" in the accusative,
// as in "геометрическую прогрессию".
QString kindName(ProgressionKind kind, Case form = Case::Nominative)
{
    const QString stem = kind == ProgressionKind::Geometric ? QStringLiteral("геометрическ")
                                                            : QStringLiteral("арифметическ");
    switch (form) {
    case Case::Genitive:
        return stem + QStringLiteral("ой");
    case Case::Accusative:
        return stem + QStringLiteral("ую");
    case Case::Nominative:
        break;
    }
    return stem + QStringLiteral("ая");
}

const QString conditionsContradict = QStringLiteral("Условия противоречат друг другу: ");

QString stepName(bool geometricKind)
{
    return geometricKind ? QStringLiteral("q = ") : QStringLiteral("d = ");
}

} // namespace

// Senseless texts are full sentences with a capital and a full stop, because refusalSentence
// passes a senseless refusal through unchanged. Every listed fault has its own sentence, and an
// unlisted value gives an empty one.
Senseless progressionFault(ProgressionFault fault)
{
    switch (fault) {
    case ProgressionFault::DivisionByZeroInFormula:
        return { QStringLiteral("В формуле n-го члена есть деление на нуль.") };
    case ProgressionFault::DifferenceOfGeometric:
        return { QStringLiteral(
            "Разность бывает у арифметической прогрессии, а эта прогрессия геометрическая: "
            "найдите её знаменатель q.") };
    case ProgressionFault::RatioOfArithmetic:
        return { QStringLiteral(
            "Знаменатель бывает у геометрической прогрессии, а эта прогрессия арифметическая: "
            "найдите её разность d.") };
    case ProgressionFault::DifferenceAndRatio:
        return { QStringLiteral("Даны и разность d, и знаменатель q: напишите что-то одно — "
                                "прогрессия арифметическая или геометрическая.") };
    case ProgressionFault::ZeroRatio:
        return { QStringLiteral(
            "Знаменатель геометрической прогрессии не может быть равен нулю.") };
    case ProgressionFault::TooFewListed:
        return { QStringLiteral(
            "Не хватает данных: выпишите хотя бы два первых члена прогрессии.") };
    case ProgressionFault::TwoTermsUnclear:
        return { QStringLiteral(
            "По двум членам не понять, какая это прогрессия: напишите «арифметическая "
            "прогрессия» или «геометрическая прогрессия» либо выпишите три члена.") };
    case ProgressionFault::KindNotSaid:
        return { QStringLiteral(
            "Не сказано, какая это прогрессия: напишите «арифметическая прогрессия» или "
            "«геометрическая прогрессия», или дайте разность d или знаменатель q.") };
    case ProgressionFault::NothingAsked:
        return { QStringLiteral(
            "Не сказано, что найти: напишите, например, «найдите a₁₀» или «найдите S₁₀».") };
    }
    return { QString() };
}

Senseless otherLetterInFormula(const QString &formula, const QString &letter)
{
    return { QStringLiteral("В формуле ") + formula + QStringLiteral(" есть буква ") + letter
        + QStringLiteral(", а номер члена обозначают буквой n.") };
}

Senseless formulaDividesByZeroAt(const QString &n)
{
    return { QStringLiteral("При n = ") + n
        + QStringLiteral(" в формуле n-го члена получается деление на нуль.") };
}

// source chooses why the kind was expected. formula is read only for the Formula source, where
// given names the kind the formula sets.
Senseless kindContradiction(
    KindSource source, ProgressionKind given, ProgressionKind decided, const QString &formula)
{
    QString why;
    switch (source) {
    case KindSource::DifferenceGiven:
        why = QStringLiteral("дана разность d");
        break;
    case KindSource::RatioGiven:
        why = QStringLiteral("дан знаменатель q");
        break;
    case KindSource::Formula:
        why = QStringLiteral("формула ") + formula + QStringLiteral(" задаёт ")
            + kindName(given, Case::Accusative) + QStringLiteral(" прогрессию");
        break;
    case KindSource::Recurrence:
        why = QStringLiteral("рекуррентная формула задаёт другую прогрессию");
        break;
    }
    return { conditionsContradict + why + QStringLiteral(", а прогрессия ") + kindName(decided)
        + QLatin1Char('.') };
}

Senseless twoValues(const QString &named, const QString &first, const QString &second)
{
    return { conditionsContradict + named + QStringLiteral(" = ") + first + QStringLiteral(" и ")
        + named + QStringLiteral(" = ") + second + QLatin1Char('.') };
}

// Builds, for example, "Условия противоречат друг другу: при a₁ = 2 и d = 3 получается a₅ = 14, а
// дано 15.".
Senseless termContradiction(const QString &first, bool geometricKind, const QString &step,
    const QString &term, const QString &expected, const QString &given)
{
    return { conditionsContradict + QStringLiteral("при ") + first
        + (geometricKind ? QStringLiteral(" и q = ") : QStringLiteral(" и d = ")) + step
        + QStringLiteral(" получается ") + term + QStringLiteral(" = ") + expected
        + QStringLiteral(", а дано ") + given + QLatin1Char('.') };
}

Senseless noProgressionFormula(const QString &formula, bool recurrence)
{
    return { (recurrence ? QStringLiteral("Рекуррентная формула ") : QStringLiteral("Формула "))
        + formula + QStringLiteral(" задаёт не арифметическую и не геометрическую прогрессию.") };
}

Senseless stepContradiction(
    bool byRecurrence, bool geometricKind, const QString &found, const QString &given)
{
    return { conditionsContradict
        + (byRecurrence ? QStringLiteral("по рекуррентной формуле ")
                        : QStringLiteral("по выписанным членам "))
        + stepName(geometricKind) + found + QStringLiteral(", а дано ") + given
        + QLatin1Char('.') };
}

Senseless firstTermNeeded(const QString &name)
{
    return { QStringLiteral("Не хватает данных: рекуррентная формула задаёт "
                            "прогрессию вместе с её первым членом, напишите, "
                            "например, ")
        + name + QStringLiteral("₁ = 2.") };
}

Senseless notAProgression(const QStringList &numbers, ProgressionKind kind)
{
    return { QStringLiteral("Числа ") + numbers.join(QStringLiteral("; "))
        + (kind == ProgressionKind::Unknown
                ? QStringLiteral(" не образуют ни арифметической, ни геометрической прогрессии.")
                : QStringLiteral(" не образуют ") + kindName(kind, Case::Genitive)
                    + QStringLiteral(" прогрессии.")) };
}

Senseless zeroTermOfGeometric(const QString &term)
{
    return { QStringLiteral("Члены геометрической прогрессии не равны нулю, а дано ") + term
        + QStringLiteral(" = 0.") };
}

Senseless onlyStepGiven(bool geometricKind, const QString &step)
{
    return { QStringLiteral("Не хватает данных: ")
        + (geometricKind ? QStringLiteral("известен только знаменатель q = ")
                         : QStringLiteral("известна только разность d = "))
        + step + QStringLiteral(", нужен ещё хотя бы один член прогрессии.") };
}

Senseless twoTermsNeeded(bool geometricKind)
{
    return { QStringLiteral("Не хватает данных: нужны два члена прогрессии или член и ")
        + (geometricKind ? QStringLiteral("знаменатель q.") : QStringLiteral("разность d.")) };
}

Senseless onlyTermGiven(bool geometricKind, const QString &term, const QString &value)
{
    return { QStringLiteral("Не хватает данных: известен только ") + term + QStringLiteral(" = ")
        + value + QStringLiteral(", нужен ещё ")
        + (geometricKind ? QStringLiteral("знаменатель q") : QStringLiteral("разность d"))
        + QStringLiteral(" или другой член.") };
}

Senseless evenPowerNegative(int power, const QString &value)
{
    return { conditionsContradict + QStringLiteral("q") + superscript(power) + QStringLiteral(" = ")
        + value + QStringLiteral(", а чётная степень числа не бывает отрицательной.") };
}

Senseless twoSequences(const QStringList &names)
{
    return { QStringLiteral("В условии две последовательности, ")
        + names.join(QStringLiteral(" и "))
        + QStringLiteral(": напишите члены одной прогрессии одной буквой.") };
}

QString progressionSlipSentence(const ProgressionAnswer &answer, ProgressionSlip slip)
{
    const QString &a = answer.name;
    switch (slip) {
    case ProgressionSlip::None:
        return QString();
    case ProgressionSlip::ShiftedIndex:
        return QStringLiteral("Похоже, номер члена сдвинут на единицу: ")
            + (answer.kind == ProgressionKind::Geometric
                    ? a + QStringLiteral("ₙ = ") + a + QStringLiteral("₁ · qⁿ⁻¹")
                    : a + QStringLiteral("ₙ = ") + a + QStringLiteral("₁ + (n − 1)d"));
    case ProgressionSlip::ShiftedCount:
        return QStringLiteral("Похоже, число членов сдвинуто на единицу: в сумму Sₙ входят n "
                              "членов, от ")
            + a + QStringLiteral("₁ до ") + a + QStringLiteral("ₙ");
    case ProgressionSlip::OneOfTwo:
        return QStringLiteral("Ответов два: знаменатель q может быть и положительным, и "
                              "отрицательным");
    case ProgressionSlip::Wrong:
        break;
    }
    return QStringLiteral("Неверно");
}

// Refusal texts are lowercase fragments without a full stop. This wraps them in "Это задание пока
// не решается: … ." unless the refusal is empty or marked senseless, in which case it is returned
// as it is.
QString refusalSentence(const SolvedTask &solved)
{
    if (solved.refusal.isEmpty() || solved.senseless)
        return solved.refusal;
    return QStringLiteral("Это задание пока не решается: ") + solved.refusal + QLatin1Char('.');
}

// Copies the reading error, refusal, graph formulas, answer and number lines into a TaskSolution.
// The steps are not worded here; ShownSolution words them later from exact and form, which is why
// both are stored.
TaskSolution worded(std::shared_ptr<const SolvedTask> solved, const WordingForm &form)
{
    TaskSolution solution;
    solution.readingError = solved->readingError;
    solution.errorPosition = solved->errorPosition;
    solution.errorLength = solved->errorLength;
    solution.refusal = refusalSentence(*solved);
    solution.graphFormulas = solved->graphFormulas;
    const Wording wording(form);
    solution.answer = wording.answer(*solved);
    if (solved->line)
        solution.line = wording.numberLine(*solved->line);
    for (const ExactLine &row : solved->systemLines)
        solution.systemLines.push_back(wording.numberLine(row));
    solution.form = form;
    // Moved last, because the lines before it read through solved.
    solution.exact = std::move(solved);
    return solution;
}

// A negative limit means no limit. The opening lines come first and count towards the limit.
QStringList wordedSteps(const SolvedTask &solved, const WordingForm &form, qsizetype limit)
{
    QStringList lines;
    if (solved.kind == SolvedTask::Kind::None)
        return lines;
    const std::vector<Step> &steps = solved.steps.list();
    auto step = steps.begin();
    // A zero leading coefficient adds a note that names the task, so the plain "Решим неравенство"
    // is left out after it.
    if (form.zeroLeadingCoefficient)
        lines << (QStringLiteral("Так как a = 0, неравенство ") + solved.text
            + QStringLiteral(" не квадратное, а линейное."));
    // When the first step is IntervalMethod, its sentence is replaced by the named form and the
    // step is skipped, so that sentence is not said twice.
    if (form.namingTheTask) {
        if (step != steps.end() && step->move == Move::IntervalMethod) {
            lines << letUsSolve(solved.text, true);
            ++step;
        } else if (!form.zeroLeadingCoefficient) {
            lines << letUsSolve(solved.text, false);
        }
    }
    const Wording wording(form);
    // The limit is checked between steps, but one step may add several lines, so the list can
    // overshoot and is trimmed below.
    for (; step != steps.end() && (limit < 0 || lines.size() < limit); ++step)
        wording.say(*step, lines);
    if (limit >= 0 && lines.size() > limit)
        lines.resize(limit);
    return lines;
}

// A temporary Wording is enough, since check() keeps nothing between calls.
QStringList checkLines(const SolvedTask &solved, const WordingForm &form)
{
    return Wording(form).check(solved);
}

// A reading error takes precedence over any refusal.
QString taskProblemSentence(const SolvedTask &solved)
{
    return solved.readingError.isEmpty() ? refusalSentence(solved)
                                         : TaskNotReadSentence(solved.readingError);
}

QString uncheckedAnswerSentence()
{
    return QStringLiteral("Этот ответ не удалось проверить: его не удалось вычислить точно.");
}

// One sentence per reason, in the order the reasons were found.
QStringList reasonSentences(const std::vector<Reason> &reasons, const SolvedTask &solved)
{
    const Verdict verdict(solved);
    QStringList sentences;
    for (const Reason &reason : reasons)
        sentences << verdict.reason(reason);
    return sentences;
}

// Each reason is a lowercase fragment that refusalSentence completes. An unlisted value gives an
// empty one.
Refusal refusalFor(Unsolved why)
{
    switch (why) {
    case Unsolved::NotExact:
        return { QStringLiteral("его не удалось вычислить точно") };
    case Unsolved::NotConfirmed:
        return { QStringLiteral("проверка подстановкой не подтвердила ответ") };
    case Unsolved::ProgressionNotConfirmed:
        return { QStringLiteral("проверка не подтвердила ответ") };
    case Unsolved::AnswerTooLong:
        return { QStringLiteral("в ответе больше 10 000 цифр") };
    case Unsolved::FractionalPowerInFormula:
        return { QStringLiteral("в формуле есть степень с дробным показателем") };
    case Unsolved::PowerTooComplex:
        return { QStringLiteral("в формуле n-го члена слишком сложная степень") };
    case Unsolved::FormulaNotExact:
        return { QStringLiteral("в формуле n-го члена есть то, что не вычислить точно") };
    case Unsolved::NthTermNotExact:
        return { QStringLiteral("формулу n-го члена не вычислить точно") };
    case Unsolved::RecurrenceNotExact:
        return { QStringLiteral("рекуррентную формулу не вычислить точно") };
    case Unsolved::TermsTooFarApart:
        return { QStringLiteral("номера данных членов слишком далеки друг от друга") };
    case Unsolved::MoreThanOneQuestion:
        return { QStringLiteral("в нём больше одного вопроса") };
    case Unsolved::SumGiven:
        return { QStringLiteral("в нём дана сумма членов") };
    case Unsolved::RadicandTooLarge:
        return { QStringLiteral("в нём слишком большое число под корнем") };
    case Unsolved::RootsNotWritten:
        return { QStringLiteral("его корни не удалось записать точно") };
    case Unsolved::RootsOfRoots:
        return { QStringLiteral("его корни записываются через корни из корней") };
    case Unsolved::TooManyFractions:
        return { QStringLiteral("в нём слишком много дробей с x") };
    case Unsolved::CommonDenominatorTooHigh:
        return { QStringLiteral("общий знаменатель его дробей слишком высокой степени") };
    case Unsolved::NotAPolynomial:
        return { QStringLiteral("в нём есть выражение, которое не многочлен") };
    case Unsolved::EquationDegreeTooHigh:
        return { QStringLiteral("степень уравнения слишком высока") };
    case Unsolved::NumberTooLong:
        return { QStringLiteral("в нём получается число больше чем из 10 000 цифр") };
    case Unsolved::TooManyRoots:
        return { QStringLiteral("в нём слишком много разных корней") };
    case Unsolved::ModulusInExpression:
        return { QStringLiteral("в нём есть модуль") };
    case Unsolved::NumberPi:
        return { QStringLiteral("в нём есть число π") };
    case Unsolved::NumberE:
        return { QStringLiteral("в нём есть число e") };
    case Unsolved::Remainder:
        return { QStringLiteral("в нём есть остаток от деления («%»)") };
    case Unsolved::RootUnderRoot:
        return { QStringLiteral("в нём корень из числа, в котором тоже есть корень") };
    case Unsolved::RootOfTooLarge:
        return { QStringLiteral("в нём корень из слишком большого числа") };
    case Unsolved::DivisionByZero:
        return { QStringLiteral("в нём деление на нуль") };
    case Unsolved::DivisionByManyRoots:
        return { QStringLiteral("в нём деление на число со многими корнями") };
    case Unsolved::FractionalPower:
        return { QStringLiteral("в нём есть степень с дробным показателем") };
    case Unsolved::EqualsBesideInequality:
        return { QStringLiteral("в нём знак «=» стоит рядом со знаком неравенства") };
    case Unsolved::DoubleInequalityTurns:
        return { QStringLiteral("знаки двойного неравенства смотрят в разные стороны") };
    case Unsolved::UnknownOutsideMiddle:
        return { QStringLiteral("в двойном неравенстве x есть не только в средней части") };
    case Unsolved::MiddleNotLinear:
        return { QStringLiteral("средняя часть двойного неравенства не линейна, а такие "
                                "неравенства решаются как системы") };
    case Unsolved::RootOfXUnderRoot:
        return { QStringLiteral("в нём корень под корнем") };
    case Unsolved::RootOfXInDenominator:
        return { QStringLiteral("в нём корень из выражения с x стоит в знаменателе") };
    case Unsolved::RootsOfXMultiplied:
        return { QStringLiteral(
            "в нём корни из выражений с x перемножаются или возводятся в степень") };
    case Unsolved::RootNotChecked:
        return { QStringLiteral("корень не удалось проверить подстановкой") };
    case Unsolved::WholeInterval:
        return { QStringLiteral("его решения — целый промежуток, а не отдельные корни") };
    case Unsolved::MoreThanTwoRootsOfX:
        return { QStringLiteral("в нём больше двух корней из выражений с x") };
    case Unsolved::RootOfXTimesX:
        return { QStringLiteral("в нём корень из выражения с x умножен на выражение с x") };
    case Unsolved::RootOfXAndFraction:
        return { QStringLiteral(
            "в нём есть и корень из выражения с x, и дробь с x в знаменателе") };
    case Unsolved::RootOfXInDoubleInequality:
        return { QStringLiteral("в двойном неравенстве есть корень из выражения с x") };
    case Unsolved::MoreThanOneRootOfXInInequality:
        return { QStringLiteral("в неравенстве больше одного корня из выражения с x") };
    case Unsolved::RootOnBothSides:
        return { QStringLiteral("корень стоит в обеих частях неравенства") };
    case Unsolved::RootTimesXInInequality:
        return { QStringLiteral("в неравенстве корень умножен на выражение с x") };
    case Unsolved::DegreeAboveFour:
        return { QStringLiteral("степень уравнения выше четвёртой") };
    case Unsolved::PairNotChecked:
        return { QStringLiteral("пару не удалось проверить подстановкой") };
    case Unsolved::TooManyCases:
        return { QStringLiteral("в системе слишком много случаев") };
    case Unsolved::CaseWithManySolutions:
        return { QStringLiteral("в одном из случаев у системы бесконечно много решений") };
    case Unsolved::SystemWithManySolutions:
        return { QStringLiteral("у системы бесконечно много решений") };
    case Unsolved::SubstitutedAboveSecond:
        return { QStringLiteral("после подстановки получается уравнение выше второй степени") };
    case Unsolved::NotReducedToOneUnknown:
        return { QStringLiteral("уравнения системы не сводятся к одному уравнению с одним "
                                "неизвестным ни сложением, ни вычитанием") };
    case Unsolved::UnknownInDenominatorOfSystem:
        return { QStringLiteral("в системе есть неизвестное в знаменателе") };
    case Unsolved::NoYInSystem:
        return { QStringLiteral("в системе уравнений нет буквы y") };
    case Unsolved::EquationWithoutUnknowns:
        return { QStringLiteral("в одном из уравнений системы нет неизвестных") };
    case Unsolved::SystemAboveSecond:
        return { QStringLiteral("в системе есть уравнение выше второй степени") };
    case Unsolved::EqualsInInequalities:
        return { QStringLiteral("в системе неравенств есть знак «=»") };
    case Unsolved::YInInequality:
        return { QStringLiteral("в неравенстве системы есть буква y") };
    case Unsolved::NotSymmetric:
        return { QStringLiteral("многочлен не симметричен") };
    case Unsolved::RootOfX:
        return { QStringLiteral("в нём есть корень из выражения с x") };
    case Unsolved::RootOfNumber:
        return { QStringLiteral("в нём есть корень из числа") };
    case Unsolved::SumOfFractionsTooLong:
        return { QStringLiteral("в нём слишком длинная сумма дробей") };
    case Unsolved::PowerTooHigh:
        return { QStringLiteral("в нём слишком высокая степень") };
    case Unsolved::UnknownInExponent:
        return { QStringLiteral("в нём x стоит в показателе степени") };
    case Unsolved::PowerNotExact:
        return { QStringLiteral("в нём есть степень, которую не вычислить точно") };
    case Unsolved::FractionalPowerOfX:
        return { QStringLiteral("в нём есть дробная степень выражения с x") };
    case Unsolved::NumberTooLarge:
        return { QStringLiteral("в нём слишком большое число") };
    case Unsolved::HighDegreeNoRationalRoot:
        return { QStringLiteral(
            "степень уравнения выше четвёртой, а рационального корня у него нет") };
    case Unsolved::TwoEquals:
        return { QStringLiteral("в нём два знака «=»") };
    case Unsolved::ModulusAndDenominator:
        return { QStringLiteral("в нём есть модуль и x в знаменателе") };
    case Unsolved::ModulusInSystem:
        return { QStringLiteral("в системе есть модуль") };
    case Unsolved::ModulusNotOpened:
        return { QStringLiteral("в нём есть модуль, который не раскрыть") };
    case Unsolved::TooManyModuli:
        return { QStringLiteral("в нём слишком много модулей") };
    case Unsolved::TooManyRanges:
        return { QStringLiteral("его решение по промежуткам вышло бы слишком длинным") };
    case Unsolved::MoreThanTwoEquations:
        return { QStringLiteral("в системе больше двух уравнений") };
    case Unsolved::EquationsAndInequalities:
        return { QStringLiteral("в системе есть и уравнения, и неравенства") };
    case Unsolved::NewUnknownZero:
        return { QStringLiteral("новая переменная обратилась в нуль") };
    case Unsolved::NewUnknownAnyValue:
        return { QStringLiteral("уравнение с новой переменной верно при любом её значении") };
    case Unsolved::NewUnknownAnyX:
        return { QStringLiteral("уравнение для новой переменной верно при любом x") };
    case Unsolved::DegreeTooHigh:
        return { QStringLiteral("степень слишком высока") };
    case Unsolved::NumbersTooLong:
        return { QStringLiteral("числа в нём слишком длинные для многочлена такой степени") };
    case Unsolved::RootOfNumberThere:
        return { QStringLiteral("в нём есть корень из числа") };
    case Unsolved::RootsOfDifferentNumbers:
        return { QStringLiteral("в нём корни из разных чисел") };
    case Unsolved::RootOfDiscriminant:
        return { QStringLiteral("корень из дискриминанта не выражается точно") };
    case Unsolved::RootCoefficientDegree:
        return { QStringLiteral("в нём корень из числа и x в степени выше второй") };
    case Unsolved::RootOfLargeNumber:
        return { QStringLiteral("в нём корень из слишком большого числа") };
    case Unsolved::RootUnderRootOfNumber:
        return { QStringLiteral("в нём корень из числа, в котором тоже есть корень") };
    case Unsolved::RootsOfTwoRoots:
        return { QStringLiteral("его корни не записываются через корень из одного числа") };
    }
    return { QString() };
}

Refusal irrationalRightSide(const QString &equation)
{
    return { QStringLiteral("в уравнении ") + equation
        + QStringLiteral(" справа иррациональное число") };
}

Senseless negativeUnderRoot(const QString &root)
{
    return { root + QStringLiteral(" не имеет смысла: под корнем отрицательное число.") };
}

Refusal noSquareRootsFor(const QString &polynomial)
{
    return { QStringLiteral("корни многочлена ") + polynomial
        + QStringLiteral(" не выражаются через квадратные корни") };
}

Refusal noRationalRoot(const QString &polynomial)
{
    return { QStringLiteral("у многочлена ") + polynomial
        + QStringLiteral(" нет рационального корня, а другие способы к нему не подходят") };
}

Refusal otherLetter(const QString &letter, bool withY)
{
    return { (withY ? QStringLiteral("кроме x и y, в нём есть буква ")
                    : QStringLiteral("кроме x, в нём есть буква "))
        + letter };
}

Refusal tooManyFactors(int most)
{
    return { QStringLiteral("в нём слишком много множителей (больше %1)").arg(most) };
}

Refusal functionInTask(const QString &name)
{
    return { QStringLiteral("в нём есть функция ") + name };
}

Refusal letterNotGiven(const QString &letter)
{
    return { QStringLiteral("в выражении не дано значение буквы ") + letter };
}

Senseless divisionByZero()
{
    return { QStringLiteral("В задании есть деление на нуль.") };
}

Senseless zeroToTheZero()
{
    return { QStringLiteral("В задании есть 0⁰, а такое выражение не имеет смысла.") };
}

Senseless zeroDenominatorAt(const QString &at)
{
    return { QStringLiteral("При ") + at
        + QStringLiteral(" знаменатель обращается в нуль: выражение не имеет смысла.") };
}

Refusal letterInGivenValue(const QString &given)
{
    return { QStringLiteral("в значении ") + given + QStringLiteral(" есть буква") };
}

Refusal givenValueNotExact(const QString &given)
{
    return { QStringLiteral("значение ") + given + QStringLiteral(" не вычислить точно") };
}

Refusal ratioNotAFraction(int power, const QString &value)
{
    return { QStringLiteral("знаменатель q, для которого q") + superscript(power)
        + QStringLiteral(" = ") + value + QStringLiteral(", не записывается точно дробью") };
}

} // namespace exact

// Lives outside the namespace and also serves taskProblemSentence for reading errors.
QString TaskNotReadSentence(const QString &error)
{
    return QStringLiteral("Не удалось прочитать задание: ") + error;
}

// Shows nothing without an exact task or an answer. A negative lines shows everything.
QStringList ShownSolution(const TaskSolution &solution, qsizetype lines)
{
    if (!solution.exact || solution.answer.isEmpty())
        return QStringList();
    QStringList shown = exact::wordedSteps(*solution.exact, solution.form, lines);
    // Check lines and the answer are added only if the steps left room, and then everything is cut
    // back to lines. With lines = 3 and five step lines, the three steps are shown without the
    // answer.
    if (lines < 0 || shown.size() < lines)
        shown << exact::checkLines(*solution.exact, solution.form) << solution.answer;
    if (lines >= 0 && shown.size() > lines)
        shown.resize(lines);
    return shown;
}

// Handles four shapes first: everything shaded and filled means every number, nothing shaded or
// filled means no solutions, one filled point alone gives "x = p", and everything but one point
// gives "x ≠ p". Otherwise it walks the intervals and joins each shaded run across filled points
// into one piece.
QString NumberLineAnswer(const NumberLine &line)
{
    const auto &points = line.points;
    const auto &intervals = line.intervals;
    const bool allShaded
        = std::all_of(intervals.begin(), intervals.end(), [](auto i) { return i.shaded; });
    const bool noneShaded
        = std::none_of(intervals.begin(), intervals.end(), [](auto i) { return i.shaded; });
    const bool allFilled
        = std::all_of(points.begin(), points.end(), [](auto p) { return p.filled; });
    const bool noneFilled
        = std::none_of(points.begin(), points.end(), [](auto p) { return p.filled; });
    // With no points, all_of and none_of on the empty list are both true. So a single shaded
    // interval reads as every number, and a single unshaded one as no solutions.
    if (allShaded && allFilled)
        return exact::everyNumber;
    if (noneShaded && noneFilled)
        return exact::noSolutions;
    const auto filledCount
        = std::count_if(points.begin(), points.end(), [](auto p) { return p.filled; });
    if (noneShaded && filledCount == 1) {
        const auto point
            = std::find_if(points.begin(), points.end(), [](auto p) { return p.filled; });
        return QStringLiteral("x = ") + point->text;
    }
    // Every interval is shaded and exactly one point is open. For example, shaded intervals with
    // an open point at 2 give "x ≠ 2".
    if (allShaded && points.size() - std::size_t(filledCount) == 1) {
        const auto point
            = std::find_if(points.begin(), points.end(), [](auto p) { return !p.filled; });
        return QStringLiteral("x ≠ ") + point->text;
    }

    QStringList pieces;
    std::size_t i = 0;
    while (i < intervals.size()) {
        if (!intervals[i].shaded) {
            // A filled point between two stretches outside the answer stands
            // alone: {3}.
            if (i < points.size() && points[i].filled
                && (i + 1 >= intervals.size() || !intervals[i + 1].shaded))
                pieces << QLatin1Char('{') + points[i].text + QLatin1Char('}');
            ++i;
            continue;
        }
        // From the left end of interval i over filled points joining shaded
        // neighbours.
        const std::size_t first = i;
        // Points 1 (open), 3 and 5 (filled) with intervals unshaded, shaded, shaded, unshaded: the
        // run starts at interval 1, passes filled point 3 to interval 2, and ends at point 5,
        // giving "(1; 5]".
        while (i + 1 < intervals.size() && intervals[i + 1].shaded && points[i].filled)
            ++i;
        const QString left = first == 0
            ? QStringLiteral("(−∞")
            : (points[first - 1].filled ? QStringLiteral("[") : QStringLiteral("("))
                + points[first - 1].text;
        // The last interval ends at +∞. Any other run ends at point i, with "]" when that point is
        // filled.
        const QString right = i + 1 == intervals.size()
            ? QStringLiteral("+∞)")
            : points[i].text + (points[i].filled ? QStringLiteral("]") : QStringLiteral(")"));
        pieces << left + QStringLiteral("; ") + right;
        ++i;
    }
    return QStringLiteral("x ∈ ") + pieces.join(QStringLiteral(" ∪ "));
}
