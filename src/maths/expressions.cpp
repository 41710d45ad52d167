/*
 * Works out the exact value of a parsed numeric expression by walking its tree and writing each
 * school action as a step with its successive forms. Evaluation::value sends each node kind to its
 * own method. Each method returns a Valued that carries the exact RootSum, the printed text and
 * flags for bracketing. A power of a number stays as printed, with its base and exponent, so that
 * products, quotients and powers of one base can use the rules of powers; settle must be called
 * before such a value is used as a plain number. A chosen Slip makes the evaluation follow one
 * pupil mistake and records whether it applied. The public functions number the actions, put given
 * letter values in (trying a GiNaC simplification first for a single letter), or give the value a
 * slip would produce.
 */
#include "maths/solver_p.h"

#include <QLocale>

// The value of a numeric expression, found as a textbook finds it: action
// by action in their order, each action written from what it takes through
// what it becomes to what it gives; the rules of powers and the formulas of
// short multiplication where the expression is written for them.

namespace exact {

namespace {

using Kind = Written::Kind;

// Results longer than this are not written out.
constexpr long long longestResult = 10000;
// Roots in one number beyond this are no school number.
constexpr std::size_t mostRoots = 8;

// Sign looked for at the start of printed texts to tell negatives, which then get brackets as
// factors and bases.
const QChar minusSign(0x2212);
// Sign looked for in printed texts to tell roots, which result() marks compound.
const QChar rootSign(0x221A);

// A part of the expression with its value, and how an action that takes it
// writes it.
struct Valued {
    // The exact value; for a kept power it is already worked out, so reading it does not need
    // settle.
    RootSum value;
    // The text that later forms use for this part, as typed or as rootSumText prints the value.
    QString text;
    // The text is a sum or a difference: in brackets as a factor or a base.
    bool sum = false;
    // A fraction, a root or a negative number: in brackets as a base.
    bool compound = false;
    // A power of a number as printed, 6⁴, 10⁻³, kept for the rules of
    // powers until an action needs its value.
    bool power = false;
    // Base and exponent mean something only while power is true; settle clears them by replacing
    // the whole Valued.
    numeric base;
    long long exponent = 0;
};

// True only for a Number node whose text is digits alone, so a decimal, a signed number or a
// fraction is not whole; a Number with empty text also passes.
bool isWhole(const Written &written)
{
    if (written.kind != Kind::Number)
        return false;
    for (const QChar c : written.text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

// A whole exponent as typed, 3 or −3.
std::optional<long long> typedExponent(const Written &written)
{
    // A Negative node is read through its single part, so −3 gives −3, while 2,5 or a letter gives
    // none.
    const bool negative = written.kind == Kind::Negative;
    const Written &digits = negative ? written.parts.front() : written;
    // More than six digits is refused, which keeps toLongLong far from overflow and keeps
    // exponents below a million.
    if (!isWhole(digits) || digits.text.size() > 6)
        return std::nullopt;
    const long long n = digits.text.toLongLong();
    return negative ? -n : n;
}

QString bracketed(const QString &text)
{
    return QLatin1Char('(') + text + QLatin1Char(')');
}

// An exponent added to or subtracted from others in a rule of powers:
// "⁺³", "⁻¹⁰", "⁺⁽⁻³⁾".
QString exponentTerm(long long exponent, bool subtracted)
{
    // A negative exponent goes in superscript brackets so that its own minus is not read as the
    // subtraction in front of it; the given signature comment shows the three shapes.
    const QString shown = exponent < 0 ? QChar(0x207D) + superscript(exponent) + QChar(0x207E)
                                       : superscript(exponent);
    return (subtracted ? QChar(0x207B) : QChar(0x207A)) + shown;
}

// Recursive evaluator over Written trees. It writes into a Steps object it holds by reference, so
// that object must outlive it, and it keeps the letters' values and the chosen slip.
class Evaluation
{
public:
    // decimals only reaches rootSumText and so decides how results are printed, not how they are
    // computed.
    Evaluation(bool decimals, Steps &steps, Slip slip = Slip::None)
        : m_decimals(decimals)
        , m_steps(steps)
        , m_slip(slip)
    {
    }

    // Whether the slip asked for had its place in the expression.
    bool slipped() const { return m_slipped; }

    // The letters' values, and how the sentence that names them writes them
    // ("a = −3, b = 2").
    void give(const std::vector<std::pair<QString, RootSum>> &letters, const QString &at)
    {
        // Both are used later by value() for Letter and Unknown nodes and by division checks; a
        // non-empty m_at turns a zero denominator into an error that names the given values.
        m_letters = letters;
        m_at = at;
    }

    // Throws for constants, remainders, letters without a value and functions other than √ and
    // sqrt, so callers must be ready for refusals.
    Valued value(const Written &written);
    // A power kept as printed worked out, in the action that made it when
    // there was one: 6¹² : 6¹⁰ = 6² = 36.
    void settle(Valued &valued);

private:
    Valued number(const Written &written);
    Valued negative(const Written &written);
    Valued root(const Written &written);
    Valued sum(const Written &written);
    Valued product(const Written &written);
    std::optional<Valued> differenceOfSquares(const Written &written);
    Valued samePowers(std::vector<Valued> &factors, const numeric &base, const QString &typed);
    Valued rootProduct(const Written &written);
    Valued quotient(const Written &written);
    Valued power(const Written &written);
    std::optional<Valued> squareOfSum(const Written &written, long long exponent);

    // The value as the next action takes it.
    Valued result(const RootSum &value) const;
    Valued powerOf(const numeric &base, long long exponent) const;
    QString text(const RootSum &value) const { return rootSumText(value, m_decimals); }
    QString square(const Valued &valued) const;
    void action(QStringList forms);
    static QString factor(const Valued &valued);
    static void checkSize(const RootSum &value);
    [[noreturn]] static void noSense(const QString &root);

    // Passed to rootSumText for each printed result.
    bool m_decimals;
    // settle may replace the whole referenced Steps object, not only append to it.
    Steps &m_steps;
    Slip m_slip;
    // Set once any slip branch is taken and never cleared.
    bool m_slipped = false;
    // Searched in order by value(); the first pair with a matching letter wins.
    std::vector<std::pair<QString, RootSum>> m_letters;
    QString m_at;
};

// Called after every multiplication and on each result, so a number over 10000 digits or with more
// than 8 root terms is refused before it grows further.
void Evaluation::checkSize(const RootSum &value)
{
    if (value.digits() > longestResult)
        throw refusalFor(Unsolved::NumberTooLong);
    if (value.terms().size() > mostRoots)
        throw refusalFor(Unsolved::TooManyRoots);
}

void Evaluation::noSense(const QString &root)
{
    throw negativeUnderRoot(root);
}

// Every worked-out value passes through here, so the size check and the bracketing flags are set
// in one place.
Valued Evaluation::result(const RootSum &value) const
{
    checkSize(value);
    Valued valued;
    valued.value = value;
    valued.text = text(value);
    // A space outside a leading bracket marks a sum, as in "2 − √3" or "3 + 2√3"; a text that
    // starts with a bracket counts as one piece.
    valued.sum
        = valued.text.contains(QLatin1Char(' ')) && !valued.text.startsWith(QLatin1Char('('));
    // A fraction, a root or a leading minus needs brackets only as a base: "−5", "3/4" and "√2"
    // are compound, "7" is neither.
    valued.compound = !valued.sum
        && (valued.text.contains(QLatin1Char('/')) || valued.text.contains(rootSign)
            || valued.text.startsWith(minusSign));
    return valued;
}

// Builds a power kept as printed. Both zero cases are caught before GiNaC::pow is reached.
Valued Evaluation::powerOf(const numeric &base, long long exponent) const
{
    if (base.is_zero() && exponent == 0)
        throw zeroToTheZero();
    if (base.is_zero() && exponent < 0)
        throw divisionByZero();
    // The digits of the result, before it is worked out.
    const numeric size = GiNaC::abs(base);
    if (size != 1 && !size.is_zero()) {
        // At least this many decimal digits, before the power is worked out.
        const double bits
            = double(size.numer().int_length() - 1) + double(size.denom().int_length() - 1);
        // 0.30103 turns bits into decimal digits. For base 10 (4 bits, so 3): with exponent 4000
        // the estimate is about 3612 and allowed; with exponent 12000 it is about 10837, which is
        // over 10010 and refused.
        if (bits * 0.30103 * double(std::llabs(exponent)) > double(longestResult) + 10)
            throw refusalFor(Unsolved::NumberTooLong);
    }
    // result() prints the worked-out value, but its text is replaced below by the power as
    // printed.
    Valued valued = result(RootSum::rational(GiNaC::pow(base, numeric(exponent))));
    valued.power = true;
    valued.base = base;
    valued.exponent = exponent;
    // A negative or non-whole base is bracketed, giving (−2)³ and (1/2)⁴; a whole positive base
    // gives 6⁴.
    valued.text
        = (base.is_negative() || !base.is_integer() ? bracketed(text(RootSum::rational(base)))
                                                    : text(RootSum::rational(base)))
        + superscript(exponent);
    // Marked compound, so putting this power under another power brackets it.
    valued.sum = false;
    valued.compound = true;
    return valued;
}

// Takes forms by value because it changes them while removing duplicates.
void Evaluation::action(QStringList forms)
{
    // Removing duplicates means an action whose forms all print alike (3 = 3) writes no step.
    forms.removeDuplicates();
    if (forms.size() < 2)
        return;
    Step &step = m_steps.add(Move::Action);
    for (const QString &form : forms)
        step.parts.push_back(Expression::written(form));
}

// Does nothing for values that are not kept powers, so it can be called on anything and called
// twice.
void Evaluation::settle(Valued &valued)
{
    if (!valued.power)
        return;
    QStringList forms { valued.text };
    // A negative exponent adds the reciprocal form: 10⁻³ = 1/10³ = 1/1000.
    if (valued.exponent < 0)
        forms << QStringLiteral("1/") + powerOf(valued.base, 0 - valued.exponent).text;
    const Valued found = result(valued.value);
    forms << found.text;
    const std::vector<Step> &list = m_steps.list();
    // If the last step ends with this very power, as "6¹² : 6¹⁰ = 6²" does, the value is added to
    // that step instead of a new step being written.
    if (!list.empty() && list.back().parts.back().text == valued.text) {
        // The action that gave the power goes on to its value.
        Step step = list.back();
        forms.removeFirst();
        for (const QString &form : forms)
            step.parts.push_back(Expression::written(form));
        // Steps offers only a const list, so the steps are copied into a new object with the
        // changed last step and assigned back.
        Steps kept;
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            kept.add(list[i]);
        kept.add(std::move(step));
        m_steps = std::move(kept);
    } else {
        action(forms);
    }
    // The plain result has power false, so rules of powers no longer apply to this value.
    valued = found;
}

// Sums and negatives are bracketed as factors; fractions and roots are not, so 2 · 3/4 and 2 · √3
// stay bare.
QString Evaluation::factor(const Valued &valued)
{
    return valued.sum || valued.text.startsWith(minusSign) ? bracketed(valued.text) : valued.text;
}

// a² as a formula writes it: 3², (√7)², (2/3)².
QString Evaluation::square(const Valued &valued) const
{
    // Sums and compound values are bracketed before the square sign.
    return (valued.sum || valued.compound ? bracketed(valued.text) : valued.text) + superscript(2);
}

// Does not go through result(), so the text stays as typed and no size check or bracketing flags
// are applied.
Valued Evaluation::number(const Written &written)
{
    Valued valued;
    valued.value = RootSum::rational(exactNumber(typedFromFormula(written.text)));
    valued.text = writtenText(written);
    return valued;
}

Valued Evaluation::value(const Written &written)
{
    switch (written.kind) {
    case Kind::Number:
        return number(written);
    case Kind::Negative:
        return negative(written);
    case Kind::Sum:
        return sum(written);
    case Kind::Product:
        return product(written);
    case Kind::Quotient:
        return quotient(written);
    case Kind::Power:
        return power(written);
    case Kind::Function:
        // Only √ and sqrt are worked out; any other function ends the evaluation with an error.
        if (written.text == u"√" || written.text == u"sqrt")
            return root(written);
        if (written.isModulus())
            throw refusalFor(Unsolved::ModulusInExpression);
        throw functionInTask(written.text);
    case Kind::Constant:
        throw refusalFor(written.text == u"pi" ? Unsolved::NumberPi : Unsolved::NumberE);
    case Kind::Remainder:
        throw refusalFor(Unsolved::Remainder);
    case Kind::Unknown:
    case Kind::Letter:
        // A letter's value goes through result(), so it is printed as a computed value rather than
        // as it was typed.
        for (const auto &[letter, given] : m_letters) {
            if (letter == written.text)
                return result(given);
        }
        break;
    }
    // Reached only when a Letter or Unknown node has no given value.
    throw letterNotGiven(written.text);
}

// The inner part is settled first, so −10³ becomes −1000 and not a kept power.
Valued Evaluation::negative(const Written &written)
{
    const Written &inner = written.parts.front();
    Valued part = value(inner);
    settle(part);
    const std::optional<long long> exponent
        = inner.kind == Kind::Power ? typedExponent(inner.parts[1]) : std::nullopt;
    // The slip applies only when the inner part is a power with an even typed exponent; it drops
    // the minus, so −3² gives 9.
    if (m_slip == Slip::SquareSign && exponent && *exponent % 2 == 0) {
        // −3² taken for (−3)².
        m_slipped = true;
        return part;
    }
    // A leading minus inside the text makes later factors and bases bracket it.
    part.value = -part.value;
    // A sum under the minus is bracketed: −(2 + √3).
    part.text = minusSign + (part.sum ? bracketed(part.text) : part.text);
    part.sum = false;
    part.compound = true;
    return part;
}

// √ of a number: as printed where nothing comes out of it (√3), otherwise
// an action: √50 = √(25 · 2) = 5√2, √324 = 18.
Valued Evaluation::root(const Written &written)
{
    // What is under the root is settled, so √(2⁴) works on 16.
    Valued under = value(written.parts.front());
    settle(under);
    // Only a rational radicand can be handled; a root inside a root is refused.
    if (!under.value.isRational())
        throw refusalFor(Unsolved::RootUnderRoot);
    const numeric radicand = under.value.rationalValue();
    // A sum, fraction or negative under the root is shown in brackets: √(1/2), √(2 + 7).
    const bool bare = !under.sum && !under.compound;
    const QString shown = rootSign + (bare ? under.text : bracketed(under.text));
    // A negative radicand throws with the root as written.
    if (radicand.is_negative())
        noSense(shown);
    // rootOf gives none for radicands it cannot handle, which is refused as too large.
    const std::optional<RootSum> found = RootSum::rootOf(radicand);
    if (!found)
        throw refusalFor(Unsolved::RootOfTooLarge);
    Valued valued = result(*found);
    // Square-free means a single irrational term with coefficient 1, as in √3 or √7.
    const bool squareFree = !found->isRational() && found->terms().back().coefficient == 1;
    // A whole square-free radicand typed bare is a number as printed and writes no step.
    if (squareFree && radicand.is_integer() && bare) {
        valued.text = shown;
        return valued;
    }
    QStringList forms { shown };
    // Only a whole radicand with a square factor gets the middle form: √50 gives 5√2 with term
    // coefficient 5 and radicand 2, so the form is √(25 · 2).
    if (!found->isRational() && radicand.is_integer() && !squareFree) {
        // The square factor taken out of the root.
        const RootSum::Term &term = found->terms().back();
        forms << QStringLiteral("√(") + fractionText(term.coefficient * term.coefficient)
                + QStringLiteral(" · ") + fractionText(term.radicand) + QLatin1Char(')');
    }
    // For √324 the forms are "√324" and "18"; for √50, "√50", "√(25 · 2)" and "5√2".
    forms << valued.text;
    action(forms);
    return valued;
}

// Terms are valued and settled first, so their own actions come before the addition step.
Valued Evaluation::sum(const Written &written)
{
    std::vector<Valued> terms;
    bool printed = true;
    for (const Written &part : written.parts) {
        // printed stays true only while no term wrote a step; it decides below whether the sum is
        // just a number as written.
        const std::size_t before = m_steps.list().size();
        Valued term = value(part);
        settle(term);
        printed = printed && m_steps.list().size() == before;
        terms.push_back(std::move(term));
    }
    RootSum total;
    QString typed;
    bool rational = true;
    numeric common = 1;
    bool fractions = false;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const Valued &term = terms[i];
        const bool subtracted = written.subtracted[i];
        const Written &part = written.parts[i];
        const std::optional<long long> exponent
            = part.kind == Kind::Power ? typedExponent(part.parts[1]) : std::nullopt;
        // The slip applies only to a subtracted first term that is an even power: −3² + 10 is
        // taken as 9 + 10 = 19. Such a term is left out of the typed text and the fraction check.
        if (m_slip == Slip::SquareSign && i == 0 && subtracted && exponent && *exponent % 2 == 0) {
            // −3² + 10 taken for (−3)² + 10.
            m_slipped = true;
            total = total + term.value;
            continue;
        }
        total = subtracted ? total - term.value : total + term.value;
        // A subtracted sum is bracketed, as in 5 − (2 + √3), and a negative term after the first
        // is bracketed, as in 2 + (−3).
        const QString piece = (term.sum && subtracted) || (i > 0 && term.text.startsWith(minusSign))
            ? bracketed(term.text)
            : term.text;
        typed += i == 0 ? (subtracted ? QString(minusSign) : QString()) + piece
                        : (subtracted ? QStringLiteral(" − ") : QStringLiteral(" + ")) + piece;
        rational = rational && term.value.isRational();
        if (term.value.isRational()) {
            const numeric denominator = term.value.rationalValue().denom();
            // Fraction forms are written only when some term is a non-whole rational whose text
            // shows a slash; a decimal such as 0,5 alone does not trigger them.
            fractions = fractions || (denominator != 1 && term.text.contains(QLatin1Char('/')));
            // Every rational term's denominator, including those of decimals, goes into the least
            // common multiple: for 1/2 + 3/4, common becomes 2 and then 4.
            common = GiNaC::lcm(common, denominator);
        }
    }
    checkSize(total);
    // With no step inside, an irrational term and no like roots merged (the total keeps as many
    // terms as were typed), the sum is a number such as 2 − √3 and writes no step.
    if (printed && !rational && total.terms().size() == terms.size()) {
        // A number written with its roots, 2 − √3: nothing to add up.
        Valued same = result(total);
        same.text = typed;
        return same;
    }
    QStringList forms { typed };
    // The common-denominator form is written only when every term is rational.
    if (rational && fractions) {
        // To the common denominator: 1/2 + 3/4 = 2/4 + 3/4.
        QString alike;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            // Each numerator is the term times the common denominator: for 1/2 + 3/4 with common
            // 4, these are 2 and 3.
            const numeric numerator = terms[i].value.rationalValue() * common;
            // A negative numerator flips the sign shown, so the fraction itself is printed without
            // a minus.
            const bool subtracted = written.subtracted[i] != numerator.is_negative();
            const QString piece
                = fractionText(GiNaC::abs(numerator)) + QLatin1Char('/') + fractionText(common);
            alike += i == 0 ? (subtracted ? QString(minusSign) : QString()) + piece
                            : (subtracted ? QStringLiteral(" − ") : QStringLiteral(" + ")) + piece;
        }
        forms << alike;
    }
    const Valued found = result(total);
    forms << found.text;
    action(forms);
    return found;
}

// (a − b)(a + b) = a² − b².
std::optional<Valued> Evaluation::differenceOfSquares(const Written &written)
{
    // Only the exact shape (a − b)(a + b) or (a + b)(a − b) qualifies: two factors, each a
    // two-term sum, no leading minus, and opposite signs on the second terms.
    if (written.parts.size() != 2)
        return std::nullopt;
    const Written &first = written.parts[0];
    const Written &second = written.parts[1];
    const auto twoTerms
        = [](const Written &part) { return part.kind == Kind::Sum && part.parts.size() == 2; };
    // The subtracted flags are read per term, and the second term's flags must differ between the
    // brackets.
    if (!twoTerms(first) || !twoTerms(second) || first.subtracted[0] || second.subtracted[0]
        || first.subtracted[1] == second.subtracted[1])
        return std::nullopt;
    QString a = writtenText(first.parts[0]);
    QString b = writtenText(first.parts[1]);
    const QString c = writtenText(second.parts[0]);
    const QString d = writtenText(second.parts[1]);
    // The terms are compared by their written text, so (√5 − 2)(2 + √5) does not match.
    if (a != c || b != d)
        return std::nullopt;
    Valued x = value(first.parts[0]);
    settle(x);
    Valued y = value(first.parts[1]);
    settle(y);
    // The squares are formed from exact values: for (√5 − 2)(√5 + 2), x² = 5 and y² = 4.
    const RootSum xx = x.value * x.value;
    const RootSum yy = y.value * y.value;
    const Valued found = result(xx - yy);
    // Forms for that example: "(√5 − 2)(√5 + 2)", "(√5)² − 2²", "5 − 4", "1".
    action({ bracketed(writtenText(first)) + bracketed(writtenText(second)),
        square(x) + QStringLiteral(" − ") + square(y),
        factor(result(xx)) + QStringLiteral(" − ") + factor(result(yy)), found.text });
    return found;
}

// Tries the special shapes in order (only roots, then the difference of squares, then the slip);
// otherwise it multiplies factor by factor.
Valued Evaluation::product(const Written &written)
{
    // A product is treated as roots only when it has two or more factors and each is a function
    // whose text is exactly √.
    bool roots = written.parts.size() > 1;
    for (const Written &part : written.parts)
        roots = roots && part.kind == Kind::Function && part.text == u"√";
    if (roots)
        return rootProduct(written);
    // Returns early with the formula's steps when the shape matches.
    if (std::optional<Valued> formula = differenceOfSquares(written))
        return *formula;
    const Written &first = written.parts.front();
    // The slip needs a first factor that is a division written with ":" rather than "/", as in 24
    // : 4 · 2, which then gives 24 : 8 = 3.
    if (m_slip == Slip::DivisionAfterProduct && first.kind == Kind::Quotient
        && first.text != u"/") {
        // 24 : 4 · 2 taken for 24 : (4 · 2).
        m_slipped = true;
        Valued top = value(first.parts[0]);
        settle(top);
        // The divisor's first part is not settled; a kept power's value is already worked out, so
        // its value can be multiplied directly.
        RootSum divisor = value(first.parts[1]).value;
        for (std::size_t i = 1; i < written.parts.size(); ++i) {
            Valued each = value(written.parts[i]);
            settle(each);
            divisor = divisor * each.value;
            checkSize(divisor);
        }
        // reciprocal gives none for a divisor it cannot invert, which is refused here as division
        // by zero.
        const std::optional<RootSum> inverse = divisor.reciprocal();
        if (!inverse)
            throw refusalFor(Unsolved::DivisionByZero);
        return result(top.value * *inverse);
    }
    // Factors are valued but not yet settled, so powers stay as printed for the rules below;
    // actionsBefore records the step count before each factor.
    std::vector<Valued> factors;
    std::vector<std::size_t> actionsBefore;
    for (const Written &part : written.parts) {
        actionsBefore.push_back(m_steps.list().size());
        factors.push_back(value(part));
    }
    // A number and a root as printed: 2√3.
    if (factors.size() == 2 && written.parts[0].kind == Kind::Number
        && written.parts[1].kind == Kind::Function && factors[1].text.startsWith(rootSign)
        && !factors[1].text.contains(QLatin1Char('(')) && factors[0].value.isRational()
        && m_steps.list().size() == actionsBefore.front()) {
        Valued printed = result(factors[0].value * factors[1].value);
        printed.text = factors[0].text + factors[1].text;
        return printed;
    }
    // The product's typed text is built from the unsettled factors, so powers appear as printed,
    // like 10⁻³.
    QStringList pieces;
    for (const Valued &each : factors)
        pieces << factor(each);
    const QString typed = pieces.join(QStringLiteral(" · "));
    // Powers of one number multiplied by the rule aᵐ · aⁿ = aᵐ⁺ⁿ.
    for (std::size_t i = 0; i < factors.size(); ++i) {
        for (std::size_t j = i + 1; j < factors.size() && factors[i].power; ++j) {
            if (factors[j].power && factors[j].base == factors[i].base)
                return samePowers(factors, factors[i].base, typed);
        }
    }
    RootSum total = RootSum::rational(1);
    pieces.clear();
    // Settling here may write a power's own step before the product step; the size is checked
    // after each multiplication.
    for (Valued &each : factors) {
        settle(each);
        total = total * each.value;
        checkSize(total);
        pieces << factor(each);
    }
    // For 2 · 3 · 5 the action is "2 · 3 · 5 = 30".
    const Valued found = result(total);
    action({ pieces.join(QStringLiteral(" · ")), found.text });
    return found;
}

// 2,7 · 10⁻³ · 4 · 10⁵ = 2,7 · 4 · 10⁻³ · 10⁵ = 10,8 · 10² = 1080.
Valued Evaluation::samePowers(
    std::vector<Valued> &factors, const numeric &base, const QString &typed)
{
    // Powers of the given base are gathered in their typed order while every other factor is
    // settled and multiplied into rest.
    QStringList others;
    QStringList powers;
    RootSum rest = RootSum::rational(1);
    long long exponent = 0;
    QString exponents;
    bool first = true;
    for (Valued &each : factors) {
        // Exponents are shown as a chain, 10⁻³⁺⁵, while the sum is computed alongside.
        if (each.power && each.base == base) {
            powers << each.text;
            exponents += first ? superscript(each.exponent) : exponentTerm(each.exponent, false);
            // With the slip, exponents after the first are multiplied in: 2³ · 2⁴ is taken as 2¹².
            if (m_slip == Slip::PowerRules && !first) {
                // aᵐ · aⁿ taken for aᵐⁿ.
                m_slipped = true;
                exponent *= each.exponent;
            } else {
                exponent += each.exponent;
            }
            first = false;
            continue;
        }
        settle(each);
        rest = rest * each.value;
        others << factor(each);
    }
    // Exponents over 40000 in size are refused before powerOf estimates digits.
    if (std::llabs(exponent) > longestResult * 4)
        throw refusalFor(Unsolved::NumberTooLong);
    // The joined result is still a kept power, so a later settle adds its value to the step
    // written here: 10⁻³ · 10⁵ = 10⁻³⁺⁵ = 10² = 100.
    const Valued joined = powerOf(base, exponent);
    // Cutting the final exponent's superscript off the joined text leaves the base as powerOf
    // printed it, such as "10" or "(−2)".
    const QString baseShown = joined.text.left(joined.text.size() - superscript(exponent).size());
    QStringList forms { typed };
    // With only powers of the base, the forms are the typed product, the exponent chain and the
    // joined power.
    if (others.isEmpty()) {
        forms << baseShown + exponents << joined.text;
        action(forms);
        return joined;
    }
    // Otherwise the other factors are moved in front of the powers, then multiplied out, then
    // combined: as in the comment above, 10,8 · 10² and then 1080.
    const Valued restValue = result(rest);
    forms << (others + powers).join(QStringLiteral(" · "))
          << factor(restValue) + QStringLiteral(" · ") + joined.text;
    const Valued found = result(rest * joined.value);
    forms << found.text;
    action(forms);
    return found;
}

// √a · √b = √(a · b): the roots of numbers multiplied under one root.
Valued Evaluation::rootProduct(const Written &written)
{
    // Each radicand must be rational and non-negative; the radicands are multiplied under one root
    // and the product is size-checked at each step.
    QStringList typed;
    QStringList under;
    numeric radicand = 1;
    for (const Written &part : written.parts) {
        // Each part is a root, so its single inner part is what is valued.
        Valued inside = value(part.parts.front());
        settle(inside);
        if (!inside.value.isRational())
            throw refusalFor(Unsolved::RootUnderRoot);
        const numeric number = inside.value.rationalValue();
        const bool bare = !inside.sum && !inside.compound;
        const QString shown = rootSign + (bare ? inside.text : bracketed(inside.text));
        if (number.is_negative())
            noSense(shown);
        typed << shown;
        // Inside the shared root, only sums get brackets, so fractions and negatives stay bare:
        // √(2 · 8).
        under << (inside.sum ? bracketed(inside.text) : inside.text);
        radicand *= number;
        checkSize(RootSum::rational(radicand));
    }
    // Same limit as a single root: none from rootOf is refused as too large.
    const std::optional<RootSum> found = RootSum::rootOf(radicand);
    if (!found)
        throw refusalFor(Unsolved::RootOfTooLarge);
    const Valued valued = result(*found);
    // For √2 · √8 the forms are "√2 · √8", "√(2 · 8)", "√16" and "4".
    QStringList forms { typed.join(QStringLiteral(" · ")),
        QStringLiteral("√(") + under.join(QStringLiteral(" · ")) + QLatin1Char(')'),
        QStringLiteral("√") + fractionText(radicand) };
    // A whole radicand with a square factor adds the taken-out form: √12 · √6 gives √72, then √(36
    // · 2), then 6√2.
    if (!found->isRational() && found->terms().back().coefficient != 1 && radicand.is_integer()) {
        const RootSum::Term &term = found->terms().back();
        forms << QStringLiteral("√(") + fractionText(term.coefficient * term.coefficient)
                + QStringLiteral(" · ") + fractionText(term.radicand) + QLatin1Char(')');
    }
    forms << valued.text;
    action(forms);
    return valued;
}

Valued Evaluation::quotient(const Written &written)
{
    // A quotient node has exactly two parts: the dividend and the divisor.
    const Written &top = written.parts[0];
    const Written &bottom = written.parts[1];
    // Only "/" between two whole typed numbers counts as a printed fraction; 3 : 4 or 0,5/2 is an
    // action.
    const bool fraction = written.text == u"/" && isWhole(top) && isWhole(bottom);
    Valued a = value(top);
    Valued b = value(bottom);
    // A zero divisor is caught before any rule is tried; with letters given, the error names their
    // values.
    if (b.value.isZero() && !m_at.isEmpty())
        throw zeroDenominatorAt(m_at);
    if (b.value.isZero())
        throw divisionByZero();
    // Same-base powers are divided before they are settled, so the exponents are still known.
    if (a.power && b.power && a.base == b.base) {
        // aᵐ : aⁿ = aᵐ⁻ⁿ.
        long long exponent = a.exponent - b.exponent;
        // The slip divides the exponents only when they divide evenly: 6¹² : 6⁴ is taken as 6³
        // instead of 6⁸.
        if (m_slip == Slip::PowerRules && b.exponent != 0 && a.exponent % b.exponent == 0) {
            // aᵐ : aⁿ taken for aᵐ⸍ⁿ.
            m_slipped = true;
            exponent = a.exponent / b.exponent;
        }
        // The joined power stays kept, so its value is added to this step when it is settled
        // later.
        const Valued joined = powerOf(a.base, exponent);
        const QString baseShown
            = joined.text.left(joined.text.size() - superscript(exponent).size());
        // The middle form uses a subtracted exponent term: 6¹² : 6¹⁰, then 6¹²⁻¹⁰, then 6²; a
        // negative divisor exponent shows as 6¹²⁻⁽⁻³⁾.
        action({ a.text + QStringLiteral(" : ") + b.text,
            baseShown + superscript(a.exponent) + exponentTerm(b.exponent, true), joined.text });
        return joined;
    }
    settle(a);
    settle(b);
    // A divisor with several roots may have no reciprocal here; that is refused by name.
    const std::optional<RootSum> inverse = b.value.reciprocal();
    if (!inverse)
        throw refusalFor(Unsolved::DivisionByManyRoots);
    const RootSum total = a.value * *inverse;
    checkSize(total);
    // A printed fraction's text is kept as typed and it is marked compound so that a power of it
    // is bracketed.
    if (fraction) {
        // A fraction as printed, 3/4: a number, not an action.
        Valued printed = result(total);
        printed.text = a.text + QLatin1Char('/') + b.text;
        printed.compound = true;
        printed.sum = false;
        return printed;
    }
    const Valued found = result(total);
    QStringList forms { factor(a) + QStringLiteral(" : ") + factor(b) };
    // Only a rational divisor that is not whole and is written with a slash gets the reciprocal
    // form: 2 : 3/4, then 2 · 4/3, then 8/3.
    if (b.value.isRational() && a.value.isRational() && !b.value.rationalValue().is_integer()
        && b.text.contains(QLatin1Char('/'))) {
        // Dividing by a fraction is multiplying by its reciprocal.
        const numeric divisor = b.value.rationalValue();
        forms << factor(a) + QStringLiteral(" · ") + factor(result(RootSum::rational(1 / divisor)));
    }
    forms << found.text;
    action(forms);
    return found;
}

// (a ± b)² = a² ± 2ab + b².
std::optional<Valued> Evaluation::squareOfSum(const Written &written, long long exponent)
{
    // The formula is used only for a square of a two-term sum without a leading minus.
    const Written &base = written.parts[0];
    // Any other exponent or base shape returns none and power() works it out in the usual way.
    if (exponent != 2 || base.kind != Kind::Sum || base.parts.size() != 2 || base.subtracted[0])
        return std::nullopt;
    Valued x = value(base.parts[0]);
    settle(x);
    Valued y = value(base.parts[1]);
    settle(y);
    // When both terms are rational, power() works the sum out first and squares the number
    // instead.
    if (x.value.isRational() && y.value.isRational())
        return std::nullopt;
    const bool minus = base.subtracted[1];
    const RootSum xx = x.value * x.value;
    const RootSum yy = y.value * y.value;
    // The middle term 2ab is kept apart so that its sign can be shown and used in the total.
    RootSum middle = RootSum::rational(2) * x.value * y.value;
    const QString sign = minus ? QStringLiteral(" − ") : QStringLiteral(" + ");
    const Valued found = result(minus ? xx - middle + yy : xx + middle + yy);
    // For (√3 + 1)² the forms are "(√3 + 1)²", "(√3)² + 2 · √3 · 1 + 1²", "3 + 2√3 + 1" and "4 +
    // 2√3".
    action({ bracketed(writtenText(base)) + superscript(2),
        square(x) + sign + QStringLiteral("2 · ") + factor(x) + QStringLiteral(" · ") + factor(y)
            + QStringLiteral(" + ") + square(y),
        factor(result(xx)) + sign + factor(result(middle)) + QStringLiteral(" + ")
            + factor(result(yy)),
        found.text });
    return found;
}

Valued Evaluation::power(const Written &written)
{
    // The first part is the base, the second the exponent as written.
    const Written &base = written.parts[0];
    const Written &exponentWritten = written.parts[1];
    // A whole typed exponent lets the square-of-a-sum formula be tried first.
    std::optional<long long> typed = typedExponent(exponentWritten);
    if (typed) {
        if (std::optional<Valued> formula = squareOfSum(written, *typed))
            return *formula;
    }
    Valued b = value(base);
    Valued n = value(exponentWritten);
    settle(n);
    // The exponent may be any expression, but its value must be a whole number.
    if (!n.value.isRational() || !n.value.rationalValue().is_integer())
        throw refusalFor(Unsolved::FractionalPower);
    const numeric power = n.value.rationalValue();
    // Exponents over 40000 in size are refused before they are converted to long.
    if (GiNaC::abs(power) > numeric(longestResult) * 4)
        throw refusalFor(Unsolved::NumberTooLong);
    const long long k = power.to_long();
    // A base that is itself a kept power uses (aᵐ)ⁿ = aᵐⁿ, so (2³)⁴ gives 2¹²; the product of the
    // sizes is bounded first.
    if (b.power) {
        // (aᵐ)ⁿ = aᵐⁿ.
        if (std::llabs(b.exponent) * std::llabs(k) > longestResult * 4)
            throw refusalFor(Unsolved::NumberTooLong);
        long long exponent = b.exponent * k;
        if (m_slip == Slip::PowerRules) {
            // (aᵐ)ⁿ taken for aᵐ⁺ⁿ.
            m_slipped = true;
            exponent = b.exponent + k;
        }
        const Valued joined = powerOf(b.base, exponent);
        action({ bracketed(b.text) + superscript(k), joined.text });
        return joined;
    }
    // A typed number raised to a power is kept as printed rather than worked out, so that later
    // rules of powers can see it.
    if (base.kind == Written::Kind::Number && b.value.isRational()) {
        // A power of a number as printed, 10⁻³: worked out when needed.
        Valued printed = powerOf(b.value.rationalValue(), k);
        // A decimal base is bracketed, found by the current QLocale decimal point: (0,5)³.
        printed.text = b.text.contains(QLocale().decimalPoint())
            ? bracketed(b.text) + superscript(k)
            : b.text + superscript(k);
        return printed;
    }
    // Any other base is worked out before it is raised.
    settle(b);
    if (b.value.isZero() && k < 0 && !m_at.isEmpty())
        throw zeroDenominatorAt(m_at);
    // A zero base with exponent zero or below makes powerOf throw its 0⁰ or division-by-zero
    // error; the result is never used.
    if (b.value.isZero() && k <= 0)
        powerOf(0, k);
    // The slip applies only to a bracketed negative rational base with an even exponent: (−3)² is
    // taken as −9.
    if (m_slip == Slip::SquareSign && base.kind == Kind::Negative && k % 2 == 0
        && b.value.isRational()) {
        // (−3)² taken for −3².
        m_slipped = true;
        return result(-powerOf(b.value.rationalValue(), k).value);
    }
    // A rational base goes through powerOf so the digit estimate runs first; roots are multiplied
    // out at most 100 times, with a size check each time.
    RootSum raised = RootSum::rational(1);
    if (b.value.isRational()) {
        raised = powerOf(b.value.rationalValue(), std::llabs(k)).value;
    } else {
        if (std::llabs(k) > 100)
            throw refusalFor(Unsolved::NumberTooLong);
        for (long long i = 0; i < std::llabs(k); ++i) {
            raised = raised * b.value;
            checkSize(raised);
        }
    }
    // For a negative exponent the forms are aⁿ, 1/aⁿ and the value: (√2)⁻², 1/(√2)², 1/2.
    const QString shownBase = b.sum || b.compound ? bracketed(b.text) : b.text;
    QStringList forms { shownBase + superscript(k) };
    Valued found;
    if (k < 0) {
        // a⁻ⁿ = 1/aⁿ.
        const std::optional<RootSum> inverse = raised.reciprocal();
        if (!inverse)
            throw refusalFor(Unsolved::DivisionByManyRoots);
        found = result(*inverse);
        forms << QStringLiteral("1/") + shownBase + superscript(-k);
    } else {
        found = result(raised);
    }
    forms << found.text;
    action(forms);
    return found;
}

// A number put in place of a letter: in brackets where it is negative, a
// fraction, a decimal under a power or a sum.
QString putIn(const QString &value, bool first, bool powered)
{
    // Bracketed when the value has a space, a slash, or a leading minus (except in first place
    // when not under a power), or when it is under a power and has a decimal point or a root: −2
    // first gives −2 + 1, but (−2)² under a square.
    const bool plain = !value.contains(QLatin1Char(' ')) && !value.contains(QLatin1Char('/'))
        && (!value.startsWith(minusSign) || (first && !powered))
        && (!powered || (!value.contains(QLocale().decimalPoint()) && !value.contains(rootSign)));
    return plain ? value : bracketed(value);
}

// A polynomial in the letter with a number in its place: "−20 · (−1/20) + 25".
QString polynomialAt(const ex &polynomial, const QString &value)
{
    // termsOf gives coefficients and powers; the sign of each term is written as the joining
    // minus, so its coefficient is shown by size.
    const Terms terms = termsOf(polynomial);
    QString text;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const Monomial &term = terms[i];
        const numeric size = GiNaC::abs(term.coefficient);
        QString piece;
        // A constant term is just its number; otherwise a coefficient of 1 is left out and others
        // are joined with a dot.
        if (term.power == 0) {
            piece = fractionText(size);
        } else {
            // Only a leading term with coefficient exactly 1 may show a negative value without
            // brackets.
            const bool first = i == 0 && size == 1 && !term.coefficient.is_negative();
            piece = (size == 1 ? QString() : fractionText(size) + QStringLiteral(" · "))
                + putIn(value, first, term.power > 1)
                + (term.power > 1 ? superscript(term.power) : QString());
        }
        if (i == 0)
            text = (term.coefficient.is_negative() ? QString(minusSign) : QString()) + piece;
        else
            text += (term.coefficient.is_negative() ? QStringLiteral(" − ") : QStringLiteral(" + "))
                + piece;
    }
    // A polynomial with no terms prints as 0: x² − 3x + 2 at −1 prints (−1)² − 3 · (−1) + 2.
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Sums each coefficient times the value raised by repeated multiplication, with no size check; an
// empty polynomial gives the default RootSum.
RootSum polynomialValue(const ex &polynomial, const RootSum &at)
{
    RootSum total;
    for (const Monomial &term : termsOf(polynomial)) {
        RootSum power = RootSum::rational(term.coefficient);
        for (int k = 0; k < term.power; ++k)
            power = power * at;
        total = total + power;
    }
    return total;
}

// Deep copy that renames the chosen letter to the unknown x so that GiNaC sees it as its unknown;
// only kind, text, subtracted and parts are copied.
Written withLetterAsX(const Written &written, const QString &letter)
{
    Written copy;
    copy.kind = written.kind;
    copy.text = written.text;
    copy.subtracted = written.subtracted;
    if ((written.kind == Kind::Letter || written.kind == Kind::Unknown) && written.text == letter) {
        copy.kind = Kind::Unknown;
        copy.text = QStringLiteral("x");
    }
    for (const Written &part : written.parts)
        copy.parts.push_back(withLetterAsX(part, letter));
    return copy;
}

// a² − b² = (a − b)(a + b), as the formula writes it.
std::vector<Factor> differenceFirst(std::vector<Factor> factors)
{
    // Only two distinct factors, each to the first power, can be reordered.
    if (factors.size() != 2 || factors[0].power != 1 || factors[1].power != 1)
        return factors;
    const ex sum = (factors[0].polynomial + factors[1].polynomial).expand();
    const ex difference = (factors[0].polynomial - factors[1].polynomial).expand();
    // A zero sum at x = 0 and a positive number as difference mark a pair like (x + 3)(x − 3): the
    // sum 2x is zero at 0, the difference is 6, so they swap to (x − 3)(x + 3).
    if (sum.subs(unknown() == 0).is_zero() && GiNaC::is_a<numeric>(difference)
        && GiNaC::ex_to<numeric>(difference).is_positive())
        std::swap(factors[0], factors[1]);
    return factors;
}

// Whether factoring a polynomial shows more than the polynomial itself.
bool split(const std::vector<Factor> &factors, const numeric &content)
{
    // A product such as 2(x + 2) shows more through its content 2, and (x + 1)² through its power.
    return factors.size() > 1 || (factors.size() == 1 && factors.front().power > 1) || content != 1;
}

// c · x^k with a whole k below zero, as GiNaC keeps a product of powers of
// x; none for anything else.
std::optional<std::pair<numeric, long long>> negativePower(const ex &value)
{
    // Only exponents from −1 to −1000 qualify, and only a single power of x or a positive rational
    // times it.
    const GiNaC::symbol &x = unknown();
    const auto powerOfX = [&x](const ex &part) -> std::optional<long long> {
        if (!GiNaC::is_a<GiNaC::power>(part) || !part.op(0).is_equal(x)
            || !GiNaC::is_a<numeric>(part.op(1)))
            return std::nullopt;
        const numeric k = GiNaC::ex_to<numeric>(part.op(1));
        if (!k.is_integer() || !k.is_negative() || k < -1000)
            return std::nullopt;
        return k.to_long();
    };
    if (const std::optional<long long> k = powerOfX(value))
        return std::make_pair(numeric(1), *k);
    // A product must have exactly two operands, one a numeric coefficient and the other the power
    // of x.
    if (!GiNaC::is_a<GiNaC::mul>(value) || value.nops() != 2)
        return std::nullopt;
    for (std::size_t i = 0; i < 2; ++i) {
        const ex other = value.op(1 - i);
        const std::optional<long long> k = powerOfX(value.op(i));
        if (k && GiNaC::is_a<numeric>(other) && GiNaC::ex_to<numeric>(other).is_rational()
            && GiNaC::ex_to<numeric>(other).is_positive())
            return std::make_pair(GiNaC::ex_to<numeric>(other), *k);
    }
    return std::nullopt;
}

bool hasBrackets(const QString &text)
{
    // Used to tell a simplification that opens brackets from one that only collects terms.
    return text.contains(QLatin1Char('('));
}

// The textbook's simplification of an expression in one letter before its
// value is found: a fraction factored and cancelled, brackets opened and
// like terms collected. The steps go into steps; the value of what is left
// at the given number, none where nothing is simplified or the simplified
// form cannot be worked out at it.
std::optional<RootSum> simplified(const Written &expression, const QString &letter,
    const QString &valueText, const RootSum &value, const QString &at, Steps &steps)
{
    // evaluate fills the copy's values and any excluded values; domain is only checked in the
    // polynomial branch at the end.
    Written inX = withLetterAsX(expression, letter);
    std::vector<Excluded> domain;
    // Steps go into a local list first and are copied into steps only on success, so returning
    // none leaves steps untouched.
    evaluate(inX, domain);
    const GiNaC::symbol &x = unknown();
    Steps found;
    // The fraction branch needs a polynomial top and bottom, with the unknown in the bottom.
    if (inX.kind == Kind::Quotient && inX.parts[0].value.is_polynomial(x)
        && inX.parts[1].value.is_polynomial(x) && inX.parts[1].hasUnknown) {
        const ex top = inX.parts[0].value.expand();
        const ex bottom = inX.parts[1].value.expand();
        numeric topContent;
        numeric bottomContent;
        std::vector<Factor> topFactors = factorList(top, topContent);
        std::vector<Factor> bottomFactors = factorList(bottom, bottomContent);
        std::vector<Factor> common;
        // Factors match when their difference expands to zero; the smaller power is cancelled from
        // both sides, so (x − 3)² over (x − 3) leaves one x − 3 on top.
        for (Factor &b : bottomFactors) {
            for (Factor &t : topFactors) {
                if (!(t.polynomial - b.polynomial).expand().is_zero())
                    continue;
                const int power = std::min(t.power, b.power);
                common.push_back({ b.polynomial, power });
                t.power -= power;
                b.power -= power;
            }
        }
        // With nothing in common, nothing is simplified here and the caller puts the values in as
        // written.
        if (common.empty())
            return std::nullopt;
        const auto kept = [](std::vector<Factor> factors) {
            factors.erase(std::remove_if(factors.begin(), factors.end(),
                              [](const Factor &f) { return f.power == 0; }),
                factors.end());
            return factors;
        };
        // The top and bottom are factored again because the first lists were reduced by cancelling
        // and the steps must show the whole factorisation.
        numeric c1;
        numeric c2;
        const std::vector<Factor> wholeTop = factorList(top, c1);
        const std::vector<Factor> wholeBottom = factorList(bottom, c2);
        const QString topText = productText(c1, differenceFirst(wholeTop), letter);
        const QString bottomText = productText(c2, differenceFirst(wholeBottom), letter);
        const QString typedTop = writtenText(expression.parts[0]);
        const QString typedBottom = writtenText(expression.parts[1]);
        // A factoring step is written only when the factored text shows more and differs from what
        // was typed.
        if (split(wholeTop, c1) && topText != typedTop) {
            Step &step = found.add(Move::FactorPart);
            step.parts = { Expression::written(typedTop), Expression::written(topText) };
        }
        if (split(wholeBottom, c2) && bottomText != typedBottom) {
            Step &step = found.add(Move::FactorPart);
            // which 1 marks the denominator's factoring; the numerator keeps the default.
            step.which = 1;
            step.parts = { Expression::written(typedBottom), Expression::written(bottomText) };
        }
        // The denominator is bracketed when it is a product of several factors or has a content.
        const auto asDenominator = [](const QString &text, std::size_t factors, const numeric &c) {
            return factors > 1 || c != 1 ? bracketed(text) : text;
        };
        const std::vector<Factor> leftTop = kept(topFactors);
        const std::vector<Factor> leftBottom = kept(bottomFactors);
        // The ratio of the contents becomes the coefficient when the whole denominator cancels.
        const numeric ratio = c1 / c2;
        QString result;
        ex rest;
        // With nothing left below, the rest is a polynomial: (x² − 9)/(x − 3) cancels x − 3 and
        // leaves x + 3.
        if (leftBottom.empty()) {
            rest = (ratio * GiNaC::ex(1)).expand();
            for (const Factor &f : leftTop)
                rest = (rest * GiNaC::pow(f.polynomial, f.power)).expand();
            result = polynomialText(rest, letter);
        } else {
            // Otherwise the rest stays a fraction of what is left on each side.
            ex restTop = c1;
            for (const Factor &f : leftTop)
                restTop = restTop * GiNaC::pow(f.polynomial, f.power);
            ex restBottom = c2;
            for (const Factor &f : leftBottom)
                restBottom = restBottom * GiNaC::pow(f.polynomial, f.power);
            rest = restTop / restBottom;
            const QString a = productText(c1, leftTop, letter);
            // The numerator is bracketed when it has more than one factor, the content counting as
            // one.
            result = (leftTop.size() + (c1 != 1 ? 1 : 0) > 1 ? bracketed(a) : a) + QLatin1Char('/')
                + asDenominator(productText(c2, leftBottom, letter), leftBottom.size(), c2);
        }
        // A single common factor to the first power is printed as a polynomial; otherwise as a
        // product.
        const QString commonText = common.size() == 1 && common.front().power == 1
            ? polynomialText(common.front().polynomial, letter)
            : productText(1, common, letter);
        // The cancel step holds the common factor, the factored fraction, what is left, and the
        // values put in.
        Step &cancel = found.add(Move::CancelFraction);
        cancel.parts = { Expression::written(commonText),
            Expression::written(
                topText + QLatin1Char('/') + asDenominator(bottomText, wholeBottom.size(), c2)),
            Expression::written(result), Expression::written(at) };
        // The value of what is left.
        std::optional<RootSum> left;
        QString shown;
        // A polynomial rest is valued directly; a fraction is valued as its numerator times the
        // reciprocal of its denominator at the value.
        if (rest.is_polynomial(x)) {
            left = polynomialValue(rest, value);
            shown = polynomialAt(rest, valueText);
        } else {
            const ex n = GiNaC::numer(rest).expand();
            const ex d = GiNaC::denom(rest).expand();
            // A denominator without a reciprocal at the value, as at zero, gives none.
            const std::optional<RootSum> inverse = polynomialValue(d, value).reciprocal();
            if (!inverse)
                return std::nullopt;
            left = polynomialValue(n, value) * *inverse;
            const QString nt = polynomialAt(n, valueText);
            const QString dt = polynomialAt(d, valueText);
            shown = (termsOf(n).size() > 1 ? bracketed(nt) : nt) + QLatin1Char('/')
                + (termsOf(d).size() > 1 || dt.contains(QLatin1Char(' ')) ? bracketed(dt) : dt);
        }
        // The value put in step; solveExpressionAt adds the final value to it.
        Step &put = found.add(Move::ValueAt);
        put.parts = { Expression::written(at), Expression::written(shown) };
        for (const Step &step : found.list())
            steps.add(step);
        return left;
    }
    // Negative powers of the letter are worked out as a coefficient over a power: a⁻⁵ · a³ becomes
    // a⁻².
    if (const std::optional<std::pair<numeric, long long>> power = negativePower(inX.value)) {
        // a⁻⁵ · a³ = a⁻² by the rules of powers.
        const auto &[coefficient, exponent] = *power;
        // A simplify step is written only when the rule's form differs from what was typed.
        const QString typed = writtenText(expression);
        const QString size = coefficient == 1 ? QString() : fractionText(coefficient);
        const QString rule = size + letter + superscript(exponent);
        if (rule != typed) {
            Step &step = found.add(Move::Simplify);
            step.which = 2;
            step.parts = { Expression::written(typed), Expression::written(rule) };
        }
        // The value is raised to the exponent's size and inverted; no reciprocal, as at zero,
        // gives none.
        RootSum raised = RootSum::rational(1);
        for (long long k = 0; k < -exponent; ++k)
            raised = raised * value;
        const std::optional<RootSum> inverse = raised.reciprocal();
        if (!inverse)
            return std::nullopt;
        Step &put = found.add(Move::ValueAt);
        // The value is bracketed as needed under the power: 2 · (−1)⁻².
        put.parts = { Expression::written(at),
            Expression::written((size.isEmpty() ? QString() : size + QStringLiteral(" · "))
                + putIn(valueText, false, true) + superscript(exponent)) };
        for (const Step &step : found.list())
            steps.add(step);
        return RootSum::rational(coefficient) * *inverse;
    }
    // Only plain polynomials without excluded values get the collected form.
    if (!domain.empty() || !inX.value.is_polynomial(x))
        return std::nullopt;
    const ex polynomial = inX.value.expand();
    const QString typed = writtenText(expression);
    const QString collected = polynomialText(polynomial, letter);
    if (collected != typed) {
        Step &step = found.add(Move::Simplify);
        // which 0 marks opening brackets and 1 marks only collecting like terms.
        step.which = hasBrackets(typed) ? 0 : 1;
        step.parts = { Expression::written(typed), Expression::written(collected) };
    }
    // The value put in step closes every successful path.
    Step &put = found.add(Move::ValueAt);
    put.parts
        = { Expression::written(at), Expression::written(polynomialAt(polynomial, valueText)) };
    for (const Step &step : found.list())
        steps.add(step);
    return polynomialValue(polynomial, value);
}

} // namespace

// Gives the exact value of the expression with the letters' values put in, and writes the
// substitution steps with that value at the end.
RootSum solveExpressionAt(
    const Written &expression, const std::vector<GivenValue> &given, bool decimals, Steps &steps)
{
    std::vector<std::pair<QString, RootSum>> letters;
    QStringList named;
    // Each given value is worked out on its own and its steps are dropped, so a letter given as
    // 1/2 + 1/4 is put in as 3/4 exactly.
    for (const GivenValue &each : given) {
        Steps unused;
        Evaluation evaluation(decimals, unused);
        Valued found = evaluation.value(each.value);
        evaluation.settle(found);
        letters.emplace_back(each.letter, found.value);
        named << each.letter + QStringLiteral(" = ") + each.text;
    }
    // The sentence naming the values, such as "a = −3, b = 2", also names them in zero-denominator
    // errors.
    const QString at = named.join(QStringLiteral(", "));
    Steps unused;
    Evaluation evaluation(decimals, unused);
    evaluation.give(letters, at);
    // The value comes from a full evaluation whose actions are dropped; only substitution steps
    // are shown.
    Valued total = evaluation.value(expression);
    evaluation.settle(total);

    Steps shown;
    std::optional<RootSum> left;
    // The simplified route is tried only for a single letter, and any error it raises is
    // swallowed.
    if (given.size() == 1) {
        try {
            left = simplified(expression, given.front().letter, given.front().text,
                letters.front().second, at, shown);
        } catch (const Refusal &) {
        } catch (const Senseless &) {
        } catch (const std::exception &) {
        }
    }
    // Its steps are kept only when its value equals the direct value; otherwise a single step puts
    // the typed values in, bracketed as putIn decides for terms not in first place.
    if (!left || !(*left == total.value)) {
        // Put in as written.
        std::vector<std::pair<QString, QString>> values;
        for (const GivenValue &each : given)
            values.emplace_back(each.letter, putIn(each.text, false, false));
        shown = Steps();
        Step &put = shown.add(Move::ValueAt);
        put.parts
            = { Expression::written(at), Expression::written(writtenText(expression, values)) };
    }
    // Each value put in step gets the final value appended as its last form.
    for (Step step : shown.list()) {
        if (step.move == Move::ValueAt)
            step.parts.push_back(Expression::written(rootSumText(total.value, decimals)));
        steps.add(std::move(step));
    }
    return total.value;
}

// Gives the value the expression would have under the slip, or none when the slip had no place in
// it or the evaluation fails.
std::optional<RootSum> valueWithSlip(const Written &expression, Slip slip)
{
    Steps unused;
    // Steps and decimals do not matter here, since only the exact value is returned.
    Evaluation evaluation(false, unused, slip);
    try {
        Valued found = evaluation.value(expression);
        evaluation.settle(found);
        // A slip that never applied gives none, even though a value was found.
        if (!evaluation.slipped())
            return std::nullopt;
        return found.value;
    } catch (const Refusal &) {
    } catch (const Senseless &) {
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

// Works out the value and adds the actions to steps.
RootSum solveExpression(const Written &expression, bool decimals, Steps &steps)
{
    // Actions are collected separately first so that settle can rebuild them, and only then copied
    // into steps with their numbers.
    Steps actions;
    Evaluation evaluation(decimals, actions);
    Valued found = evaluation.value(expression);
    evaluation.settle(found);
    // The actions numbered in their order when there are more than one.
    const std::size_t count = actions.list().size();
    for (std::size_t i = 0; i < count; ++i) {
        Step action = actions.list()[i];
        // A single action is left unnumbered with 0; with several they are numbered 1, 2, 3 in
        // order.
        action.which = count > 1 ? int(i + 1) : 0;
        steps.add(std::move(action));
    }
    return found.value;
}

} // namespace exact
