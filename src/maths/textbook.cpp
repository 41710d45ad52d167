/*
 * Writes exact values as a textbook prints them: rationals as finite decimals or fractions, sums
 * of square roots, surds, polynomials and their products in one letter. It also writes the
 * expressions of one unknown through another that are used in substitution. numberText sits under
 * most of it: asDecimal decides whether a rational has a finite decimal form, and if not a
 * fraction is written. The term, product and surd writers build on numberText and wholeDigits. A
 * minus is written as the typographic minus sign, spaced " − " between terms, and the decimal
 * point comes from the current QLocale.
 */
#include "maths/textbook_p.h"

#include "maths/step_p.h"

#include <QLocale>

#include <algorithm>

#include <sstream>
#include <stdexcept>

namespace exact {

namespace {

// rootFactorText tests for this same character at the start of a surd's text.
const QChar minusSign(0x2212);

// Digits of a whole number, without its sign.
QString wholeDigits(const numeric &whole)
{
    // The absolute value goes through GiNaC's stream output, so the sign is never part of these
    // digits.
    std::ostringstream stream;
    stream << GiNaC::abs(whole);
    return QString::fromStdString(stream.str());
}

QString wholeText(const numeric &whole)
{
    return whole.is_negative() ? minusSign + wholeDigits(whole) : wholeDigits(whole);
}

// A finite decimal m·10^e with m not ending in 0, when value is one.
// How many times base divides n (n ≠ 0), taken out of n: by the largest
// powers of base first, so that a number of tens of thousands of digits
// takes a few dozen divisions, not one a digit.
long long takeOutPowers(numeric &n, long base)
{
    long long count = 0;
    // No power of base above n divides it: start below the number's size.
    long long step = 1;
    // Each step size is tried again and again before it is halved, so any count is reached: n =
    // 384 = 2⁷·3 with base 2 has bit length 9, step starts at 8, and then 16, 4 and 2 divide in
    // turn, giving 7 with n left at 3.
    while (step * 2 <= GiNaC::abs(n).int_length())
        step *= 2;
    for (; step >= 1; step /= 2) {
        const numeric power = numeric(base).power(numeric(step));
        while (GiNaC::irem(n, power).is_zero()) {
            n = n / power;
            count += step;
        }
    }
    return count;
}

// A rational is a finite decimal only when its denominator has no prime factor but 2 and 5, and
// the places needed are the larger of the two counts. For 3/40 = 3/(2³·5) that is 3 places,
// mantissa 75, exponent −3. Trailing zeros of the mantissa then move into the exponent, so 1500
// becomes 15 with exponent 2.
bool asDecimal(const numeric &value, numeric &mantissa, long long &exponent)
{
    numeric denominator = value.denom();
    const long long twos = takeOutPowers(denominator, 2);
    const long long fives = takeOutPowers(denominator, 5);
    if (denominator != 1)
        return false;
    const long long places = std::max(twos, fives);
    mantissa = value * numeric(10).power(numeric(places));
    exponent = -places;
    // Zero keeps exponent 0, since taking powers of 10 out of zero would never end.
    if (mantissa.is_zero())
        return true;
    exponent += takeOutPowers(mantissa, 10);
    return true;
}

} // namespace

QString numberText(const numeric &value)
{
    numeric mantissa;
    long long exponent = 0;
    if (!asDecimal(value, mantissa, exponent))
        return wholeText(value.numer()) + QLatin1Char('/') + wholeDigits(value.denom());
    const QString point = QLocale().decimalPoint();
    const QString sign = value.is_negative() ? QString(minusSign) : QString();
    const QString digits = wholeDigits(mantissa);
    // Long runs of zeros go into the exponent form the program writes large
    // numbers in ("1E+400").
    constexpr qsizetype longest = 40;
    // plainLength counts the characters of the plain form: digits and trailing zeros for a whole
    // number. For a fraction it is the digits padded to at least one before the point, plus the
    // point: 15·10⁻⁴ gives max(2, 5) + 1 = 6 for 0,0015.
    const qsizetype plainLength = exponent >= 0
        ? digits.size() + exponent
        : std::max<qsizetype>(digits.size(), -exponent + 1) + 1;
    // Zero is always written plainly, since its mantissa is zero.
    if (plainLength <= longest || mantissa.is_zero()) {
        if (exponent >= 0)
            return sign + digits + QString(exponent, QLatin1Char('0'));
        const qsizetype places = -exponent;
        // Zeros are added in front so that at least one digit stands before the point: 15 with
        // four places becomes 00015, written 0,0015.
        const QString padded = digits.size() > places
            ? digits
            : QString(places - digits.size() + 1, QLatin1Char('0')) + digits;
        return sign + padded.left(padded.size() - places) + point + padded.right(places);
    }
    // Otherwise one digit stands before the point: 12345·10⁴⁰ has power 40 + 5 − 1 = 44 and is
    // written 1,2345E+44 where the locale's point is a comma; the exponent always has its sign and
    // at least two digits.
    const long long power = exponent + digits.size() - 1;
    QString text = sign + digits.left(1);
    if (digits.size() > 1)
        text += point + digits.mid(1);
    const QString powerDigits = QString::number(std::llabs(power));
    return text + QLatin1Char('E') + (power < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + (powerDigits.size() < 2 ? QStringLiteral("0") : QString()) + powerDigits;
}

QString fractionText(const numeric &value)
{
    // Always a fraction, never a decimal: 3/4, −5/2.
    if (value.is_integer())
        return wholeText(value);
    return wholeText(value.numer()) + QLatin1Char('/') + wholeDigits(value.denom());
}

QString rootSumText(const RootSum &value, bool decimals)
{
    if (value.isRational()) {
        const numeric number = value.rationalValue();
        numeric mantissa;
        long long exponent = 0;
        // decimals counts only for a value that is not whole and is a finite decimal: with it, 3/4
        // gives 0,75, but 1/3 stays 1/3.
        if (decimals && !number.is_integer() && asDecimal(number, mantissa, exponent))
            return numberText(number);
        return fractionText(number);
    }
    // A sum of roots is written over the least common denominator of its coefficients: (1/2)√2 +
    // (1/3)√3 gives (3√2 + 2√3)/6.
    numeric denominator = 1;
    std::vector<RootSum::Term> terms = value.terms();
    for (const RootSum::Term &term : terms)
        denominator = GiNaC::lcm(denominator, term.coefficient.denom());
    // √7 − 3 rather than −3 + √7.
    if (terms.front().radicand == 1 && terms.front().coefficient.is_negative()
        && terms[1].coefficient.is_positive())
        std::rotate(terms.begin(), terms.begin() + 1, terms.end());
    QString text;
    for (const RootSum::Term &term : terms) {
        const numeric k = term.coefficient * denominator;
        // A coefficient of ±1 is dropped before a root but kept on the rational term, whose
        // radicand is 1.
        const QString size = GiNaC::abs(k) == 1 && term.radicand != 1 ? QString() : wholeDigits(k);
        const QString root
            = term.radicand == 1 ? QString() : QStringLiteral("√") + wholeDigits(term.radicand);
        if (text.isEmpty())
            text = (k.is_negative() ? QString(minusSign) : QString()) + size + root;
        else
            text += (k.is_negative() ? QStringLiteral(" − ") : QStringLiteral(" + ")) + size + root;
    }
    if (denominator == 1)
        return text;
    // A single term needs no bracket: √3/2, not (√3)/2.
    if (terms.size() > 1)
        text = QLatin1Char('(') + text + QLatin1Char(')');
    return text + QLatin1Char('/') + wholeDigits(denominator);
}

QString bracketedIfNegative(const numeric &value)
{
    const QString text = numberText(value);
    // Only a negative value is bracketed, so that it can follow a sign or an operation: (−3).
    return value.is_negative() ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

QString superscript(long long power)
{
    // The superscript digits stand in order, so each decimal digit of the power picks its own
    // character.
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    for (const QChar c : QString::number(std::llabs(power)))
        text += QChar(digits[c.unicode() - '0']);
    return power < 0 ? QChar(0x207B) + text : text;
}

QString subscript(std::size_t number)
{
    QString text;
    // Each decimal digit is added as an offset to the code of subscript zero, since the subscript
    // digits follow one another.
    for (const QChar c : QString::number(number))
        text += QChar(0x2080 + (c.unicode() - '0'));
    return text;
}

namespace {

QString powerText(int power, const QString &name)
{
    // Power 0 writes nothing and power 1 writes the bare name: x, not x¹.
    if (power == 0)
        return QString();
    return power == 1 ? name : name + superscript(power);
}

// One term without its sign: "4x", "x²", "x/3", "2x/3", "0,5x", "7".
QString unsignedTermText(const numeric &size, int power, const QString &name)
{
    // A term of power zero is only its number. Otherwise coefficient 1 is dropped (x²) and a
    // finite decimal stands before the letters (0,5x). Any other fraction puts the letters on the
    // numerator: 2/3 gives 2x/3, and 1/3 gives x/3.
    const QString letters = powerText(power, name);
    if (letters.isEmpty())
        return numberText(size);
    numeric mantissa;
    long long exponent = 0;
    if (size == 1)
        return letters;
    if (asDecimal(size, mantissa, exponent))
        return numberText(size) + letters;
    const QString top = size.numer() == 1 ? letters : wholeDigits(size.numer()) + letters;
    return top + QLatin1Char('/') + wholeDigits(size.denom());
}

} // namespace

// Terms are written in the order given, and an empty list is zero; the first sign is joined to its
// term and later ones are spaced: −x² + 3x − 2.
QString termsText(const Terms &terms, const QString &name)
{
    if (terms.empty())
        return QStringLiteral("0");
    QString text;
    for (const Monomial &term : terms) {
        const bool negative = term.coefficient.is_negative();
        if (text.isEmpty())
            text = negative ? QString(minusSign) : QString();
        else
            text += negative ? QStringLiteral(" − ") : QStringLiteral(" + ");
        text += unsignedTermText(GiNaC::abs(term.coefficient), term.power, name);
    }
    return text;
}

QString polynomialText(const ex &polynomial, const QString &name)
{
    return termsText(termsOf(polynomial), name);
}

QString factorText(const ex &polynomial, const QString &name)
{
    const Terms terms = termsOf(polynomial);
    // Only a single term with coefficient 1, x or x², stands without brackets; anything else, even
    // 2x, is bracketed.
    if (terms.size() == 1 && terms.front().coefficient == 1)
        return powerText(terms.front().power, name);
    return QLatin1Char('(') + termsText(terms, name) + QLatin1Char(')');
}

QString productText(
    const numeric &coefficient, const std::vector<Factor> &factors, const QString &name)
{
    QString text;
    // Coefficient −1 becomes a bare minus and 1 is dropped, except when there are no factors and
    // the number is the whole product.
    if (coefficient == -1 && !factors.empty())
        text = minusSign;
    else if (coefficient != 1 || factors.empty())
        text = numberText(coefficient);
    // The letter alone, x or x², stands before the brackets: x(x + 5), as a
    // textbook writes it, not (x + 5)x.
    QString letters;
    QString brackets;
    for (const Factor &factor : factors) {
        QString piece = factorText(factor.polynomial, name);
        if (factor.power != 1) {
            // x² stays as it is; (x − 1)² and (x²)³ keep their bracket.
            if (!piece.startsWith(QLatin1Char('(')) && piece != name)
                piece = QLatin1Char('(') + piece + QLatin1Char(')');
            piece += superscript(factor.power);
        }
        (piece.startsWith(QLatin1Char('(')) ? brackets : letters) += piece;
    }
    // Letters come first and then brackets, each group in its own order: the factors (x + 5) and x
    // give x(x + 5).
    return text + letters + brackets;
}

QString rootSign(int index)
{
    // Square, cube and fourth roots have their own signs; a higher index is written as a
    // superscript before √.
    return index == 2 ? QStringLiteral("√")
        : index == 3  ? QStringLiteral("∛")
        : index == 4  ? QStringLiteral("∜")
                      : superscript(index) + QStringLiteral("√");
}

namespace {

QString radicalText(const Radical &root)
{
    if (root.index == 2) {
        // √(√5 − 1), not √(−1 + √5).
        const Surd &inner = root.radicand;
        const QString radicand = inner.p.is_negative() && inner.q.is_positive()
            ? surdText({ 0, inner.q, inner.m }) + QStringLiteral(" − ") + numberText(-inner.p)
            : surdText(inner);
        return QStringLiteral("√(") + radicand + QLatin1Char(')');
    }
    // For any index but 2, only the radicand's rational part p is written, as whole digits.
    return rootSign(root.index) + wholeDigits(root.radicand.p);
}

} // namespace

QString surdText(const Surd &root, bool spacedSlash)
{
    if (root.isRational())
        return numberText(root.p);
    // (A ± B√m)/C over whole numbers.
    const numeric C = GiNaC::lcm(root.p.denom(), root.q.denom());
    // The surd is written over the least common denominator of p and q: 1/2 + (1/2)√5 is (1 +
    // √5)/2; with A zero, −√5/2 keeps its sign in front.
    const numeric A = root.p * C;
    const numeric B = root.q * C;
    // A coefficient of ±1 is dropped before the radical, which is the surd's own radical when it
    // has one, and √m otherwise.
    const QString radical = (GiNaC::abs(B) == 1 ? QString() : wholeDigits(B))
        + (root.isRadical() ? radicalText(*root.root) : QStringLiteral("√") + wholeDigits(root.m));
    const QString slash = spacedSlash ? QStringLiteral(" / ") : QStringLiteral("/");
    if (A.is_zero()) {
        const QString text = (B.is_negative() ? QString(minusSign) : QString()) + radical;
        return C == 1 ? text : text + slash + wholeDigits(C);
    }
    const QString sum = wholeText(A)
        + (B.is_negative() ? QStringLiteral(" − ") : QStringLiteral(" + ")) + radical;
    return C == 1 ? sum : QLatin1Char('(') + sum + QLatin1Char(')') + slash + wholeDigits(C);
}

QString approximateText(const Surd &root)
{
    // round(1000·(p + q√m)) = ⌊1000p + 1/2 + 1000q√m⌋.
    numeric rounded;
    try {
        // Adding ½ after scaling by 1000 and taking the floor rounds halves up: 1,7325 becomes
        // 1733, written ≈ 1,733.
        rounded = floorOf(root.scaled(1000).shifted(numeric(1, 2)));
    } catch (const std::exception &) {
        // A higher root whose decimal places never tell its rounding: no
        // value beside it rather than a doubtful one.
        return QString();
    }
    // Beyond fifteen whole digits three decimals say nothing: five
    // significant digits do.
    const numeric whole = GiNaC::abs(rounded);
    // rounded holds three decimals more than the value, so three digits are taken off to count the
    // value's whole digits.
    const int digits = int(wholeDigits(whole).size()) - 3;
    if (digits > 15) {
        // scale keeps five significant digits; (2r + s) divided by 2s with the floor rounds r/s to
        // the nearest whole, halves up, and multiplying back leaves zeros that numberText may put
        // into E form.
        const numeric scale = numeric(10).power(digits - 5 + 3);
        const numeric shortened = floorDivision(2 * rounded + scale, 2 * scale);
        return QStringLiteral("≈ ") + numberText(shortened * scale / 1000);
    }
    return QStringLiteral("≈ ") + numberText(rounded / 1000);
}

QString rootFactorText(const Surd &root, bool spacedSlash)
{
    // A rational root r gives (x − r) through polynomialText, so −3 gives (x + 3), and 0 gives the
    // bare x.
    if (root.isRational())
        return root.p.is_zero()
            ? QStringLiteral("x")
            : QLatin1Char('(') + polynomialText(unknown() - root.p) + QLatin1Char(')');
    // (5 − √13)/2 needs no bracket of its own, nor does √5/2 with its slash
    // spaced; 1 + √5 does.
    const QString plain = surdText(root);
    // A surd counts as single when its text has no space or is already bracketed; a single
    // negative one turns the minus into a plus: −√5/2 gives (x + √5/2).
    const bool single = !plain.contains(QLatin1Char(' ')) || plain.startsWith(QLatin1Char('('));
    const QString text = spacedSlash ? surdText(root, true) : plain;
    if (single && text.startsWith(QChar(0x2212)))
        return QStringLiteral("(x + ") + text.mid(1) + QLatin1Char(')');
    // A surd that is not single is bracketed inside: 1 + √5 gives (x − (1 + √5)).
    return QStringLiteral("(x − ") + (single ? text : QLatin1Char('(') + text + QLatin1Char(')'))
        + QLatin1Char(')');
}

namespace {

// k0 + k1·u with u written as given; a letter takes its coefficient
// without a dot.
QString expressedWith(const Expressed &expressed, const QString &u, bool letter)
{
    const numeric &k0 = expressed.k0;
    const numeric &k1 = expressed.k1;
    // With a letter, k1 is written as a coefficient (3u); otherwise as "3 · " before u. A
    // coefficient of ±1 is dropped, and the sign of k1 comes from the minus in front or the
    // joining sign.
    const QString term = letter
        ? termsText({ { GiNaC::abs(k1), 1 } }, u)
        : (GiNaC::abs(k1) == 1 ? QString() : numberText(GiNaC::abs(k1)) + QStringLiteral(" · "))
            + u;
    if (k1.is_zero())
        return numberText(k0);
    if (k0.is_zero())
        return k1.is_negative() ? minusSign + term : term;
    return numberText(k0) + (k1.is_negative() ? QStringLiteral(" − ") : QStringLiteral(" + "))
        + term;
}

} // namespace

QString expressedText(const Expressed &expressed)
{
    // A positive k1 with nonzero k0 puts the letter first (2x − 4); otherwise k0 or the sign
    // leads: 3 − 2x, −x.
    if (expressed.k1.is_positive() && !expressed.k0.is_zero())
        return termsText({ { expressed.k1, 1 }, { expressed.k0, 0 } }, expressed.through);
    return expressedWith(expressed, expressed.through, true);
}

QString expressedTextAt(const Expressed &expressed, const QString &value, bool bracketed)
{
    const QString u = bracketed ? QLatin1Char('(') + value + QLatin1Char(')') : value;
    // In the order the expression is written: y = x − 4 at x = 2 is 2 − 4,
    // at x = −1 it is −1 − 4, the value first needing no bracket.
    if (expressed.k1.is_positive() && !expressed.k0.is_zero()) {
        const numeric &k0 = expressed.k0;
        // Coefficient 1 puts the bare value first; any other coefficient multiplies the bracketed
        // value: 2 · (−1) − 4.
        return (expressed.k1 == 1 ? value : numberText(expressed.k1) + QStringLiteral(" · ") + u)
            + (k0.is_negative() ? QStringLiteral(" − ") : QStringLiteral(" + "))
            + numberText(GiNaC::abs(k0));
    }
    return expressedWith(expressed, u, false);
}

QString substitutionText(const Expressed &expressed)
{
    const QString text = expressedText(expressed);
    // A whole number above or at zero goes in as it is: 3x + 2 · 2, 2², 3y.
    const bool plain = (expressed.k0.is_zero() && expressed.k1 == 1)
        || (expressed.k1.is_zero() && expressed.k0.is_integer() && !expressed.k0.is_negative());
    // Anything else is bracketed, whether a sum or a negative number: (2y + 1), (−1).
    return plain ? text : QLatin1Char('(') + text + QLatin1Char(')');
}

} // namespace exact
