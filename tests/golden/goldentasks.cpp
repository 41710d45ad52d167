/*
 * Builds the list of task texts (equations, inequalities and systems of them) that the golden
 * tests feed to the program. Each family function draws integers from a GoldenRandom and assembles
 * a canonical task from small polynomial helpers: spaces around signs, ASCII "-", "*", "^", "<=",
 * ">=" and a decimal point. typed() then rewrites that canonical text in one pupil's Style.
 * GoldenTasks runs every family its fixed number of times and drops duplicates. It puts fixed
 * lists first and appends keyboard slips last. Every helper draws from the one GoldenRandom it is
 * given, so adding, removing or reordering a draw anywhere shifts every task made after it.
 */
#include "golden/goldeninputs.h"
#include "golden/goldenrandom.h"

#include <QSet>

#include <cstdlib>
#include <functional>

namespace {

// A polynomial in x, the coefficient of x^k at k.
using Poly = std::vector<long long>;

// Multiplies two polynomials by adding each product a[i]·b[j] into the coefficient of x^(i+j).
// Both inputs must be non-empty, or the size a.size() + b.size() - 1 wraps around. Example: {-2,
// 1}·{3, 1}, that is (x − 2)(x + 3), gives {-6, 1, 1}.
Poly multiply(const Poly &a, const Poly &b)
{
    Poly product(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j)
            product[i + j] += a[i] * b[j];
    }
    return product;
}

Poly scaled(Poly p, long long by)
{
    // p is taken by value, so the caller's polynomial is left as it was and the scaled copy is
    // returned.
    for (long long &c : p)
        c *= by;
    return p;
}

// q·x − p: the root p/q.
Poly rootFactor(long long p, long long q = 1)
{
    // Coefficients lowest first, so rootFactor(3, 2) is {-3, 2}, written "2x - 3", and
    // rootFactor(0) is {0, 1}, written "x" by factorText.
    return { -p, q };
}

QString number(long long value)
{
    return QString::number(value);
}

// One term c·x^k of a sum, with its sign as the sum writes it.
QString termText(long long c, int k, bool first)
{
    QString text;
    if (first)
        text = c < 0 ? QStringLiteral("-") : QString();
    else
        text = c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const long long size = std::llabs(c);
    // A coefficient of magnitude 1 is dropped before x so that "x" is written rather than "1x",
    // but it stays on the constant term. Examples: termText(-1, 2, false) gives " - x^2";
    // termText(5, 0, true) gives "5".
    if (size != 1 || k == 0)
        text += number(size);
    if (k == 1)
        text += QLatin1Char('x');
    else if (k > 1)
        text += QStringLiteral("x^") + number(k);
    return text;
}

// Highest power first: "2x^2 - 3x + 1"; "0" for the zero polynomial.
QString polyText(const Poly &p)
{
    QString text;
    // Walks from the highest power down and skips zero coefficients, so trailing zeros in the
    // vector (unused high powers) do no harm. Whether a term is first is judged by the text being
    // empty, so the first non-zero term takes the leading sign form. Example: {1, -3, 2} gives
    // "2x^2 - 3x + 1".
    for (int k = int(p.size()) - 1; k >= 0; --k) {
        if (p[std::size_t(k)] == 0)
            continue;
        text += termText(p[std::size_t(k)], k, text.isEmpty());
    }
    // Covers both an empty vector and one whose coefficients are all zero.
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Lowest power first, as pupils sometimes write: "1 - 3x + 2x^2".
QString polyTextRising(const Poly &p)
{
    QString text;
    // Same skipping rule as polyText, only in rising order: {1, -3, 2} gives "1 - 3x + 2x^2".
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (p[k] == 0)
            continue;
        text += termText(p[k], int(k), text.isEmpty());
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// A factor of a product: "x", "(x - 3)", "(2x + 1)".
QString factorText(const Poly &p)
{
    // Only exactly {0, 1} is written bare; {0, 2} still gets brackets, as "(2x)", and a constant
    // factor such as {5} becomes "(5)".
    if (p.size() == 2 && p[0] == 0 && p[1] == 1)
        return QStringLiteral("x");
    return QLatin1Char('(') + polyText(p) + QLatin1Char(')');
}

// "+ 3(x - 1)" after the first term of a sum.
QString signedBracket(long long c, const QString &inside, bool first)
{
    QString text;
    // Unlike termText, a magnitude of 1 is always dropped, even though a bracket follows. Example:
    // signedBracket(-1, "x + 4", false) gives " - (x + 4)", and signedBracket(3, "x - 1", false)
    // gives " + 3(x - 1)".
    if (!first)
        text = c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    else if (c < 0)
        text = QStringLiteral("-");
    const long long size = std::llabs(c);
    if (size != 1)
        text += number(size);
    return text + QLatin1Char('(') + inside + QLatin1Char(')');
}

// A number with places after the decimal mark as typed: 125, 2 → "1.25".
QString decimalText(long long scaledValue, int places)
{
    // Padding the digits to places + 1 keeps at least one digit before the mark. Examples: (5, 2)
    // pads "5" to "005" and gives "0.05"; (-125, 2) gives "-1.25". With places 0 no mark is
    // inserted and the plain integer is returned.
    QString digits = number(std::llabs(scaledValue)).rightJustified(places + 1, QLatin1Char('0'));
    if (places > 0)
        digits.insert(digits.size() - places, QLatin1Char('.'));
    return (scaledValue < 0 ? QStringLiteral("-") : QString()) + digits;
}

QString relationOf(GoldenRandom &random)
{
    // Only ASCII relations appear in canonical text; typed() may later turn "<=" and ">=" into
    // single symbols.
    static const std::vector<QString> relations
        = { QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">=") };
    return random.pick(relations);
}

// "3" or "-3" as the right side of a relation.
QString side(long long value)
{
    // The same text as number(); the separate name only marks where a value stands as a side of a
    // relation.
    return number(value);
}

// How one pupil types: the canonical text of a task uses spaces around
// signs, "-", "*", "^", "<=", ">=" and the decimal point; the style turns it
// into what is typed.
struct Style {
    // Whether a space in the canonical text is kept at all; when false every space is dropped.
    bool spaces = true;
    // When set, a kept space is sometimes doubled and the whole text may be padded at both ends.
    bool extraSpaces = false;
    // What each minus sign outside an exponent is replaced with.
    QString minus = QStringLiteral("-");
    // What each "*" is replaced with.
    QString times = QStringLiteral("*");
    // Whether "^" followed by digits becomes superscript digits.
    bool superscripts = false;
    // Whether a standalone x becomes the Cyrillic letter U+0445.
    bool cyrillic = false;
    // When false, "<=" and ">=" become U+2264 and U+2265.
    bool asciiRelations = true;
    // What a point standing between two digits becomes.
    QChar mark = QLatin1Char('.');
    // Whether every "/" becomes ":".
    bool colon = false;
};

Style styleOf(GoldenRandom &random)
{
    Style style;
    // Picks one of four styles. Only some branches draw further chances, so the number of draws a
    // style uses, and with it every later task, depends on which branch is taken.
    switch (random.below(4)) {
    case 0: // as a textbook prints it
        style.minus = QStringLiteral("−");
        style.times = QStringLiteral("·");
        style.superscripts = true;
        style.asciiRelations = false;
        style.mark = QLatin1Char(',');
        break;
    case 1: // a keyboard, Russian
        // Unlike the textbook style, only the spacing and the decimal comma are changed here;
        // minus, times and relations stay ASCII.
        style.spaces = random.chance(70);
        style.mark = QLatin1Char(',');
        break;
    case 2: // anything goes
        style.spaces = random.chance(60);
        style.extraSpaces = random.chance(20);
        style.minus = random.chance(50) ? QStringLiteral("−") : QStringLiteral("-");
        style.times = random.pick(
            std::vector<QString> { QStringLiteral("*"), QStringLiteral("·"), QStringLiteral("×") });
        style.superscripts = random.chance(50);
        style.cyrillic = random.chance(25);
        style.asciiRelations = random.chance(50);
        style.mark = random.chance(50) ? QLatin1Char(',') : QLatin1Char('.');
        style.colon = random.chance(10);
        break;
    default: // terse
        style.spaces = false;
        break;
    }
    return style;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QChar superscript(QChar digit)
{
    static const char16_t digits[] = { u'⁰', u'¹', u'²', u'³', u'⁴', u'⁵', u'⁶', u'⁷', u'⁸', u'⁹' };
    // The argument must be '0' to '9', because it indexes the table by its distance from '0'; the
    // only caller checks isDigit first.
    return QChar(digits[digit.unicode() - '0']);
}

QString typed(const QString &canonical, const Style &style, GoldenRandom &random)
{
    QString text;
    const qsizetype n = canonical.size();
    // One pass over the canonical text. Each character is mapped on its own except where a branch
    // reads ahead (a run of exponent digits, a two-character relation) and moves i past what it
    // has used.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = canonical[i];
        const QChar before = i > 0 ? canonical[i - 1] : QChar();
        const QChar after = i + 1 < n ? canonical[i + 1] : QChar();
        if (c == QLatin1Char(' ')) {
            // The random chance is drawn only when extraSpaces is set, so plain styles use no
            // draws for spaces.
            if (style.spaces)
                text += style.extraSpaces && random.chance(15) ? QStringLiteral("  ")
                                                               : QStringLiteral(" ");
        } else if (c == QLatin1Char('-')) {
            // The sign of an exponent stays as the program writes it.
            const bool exponent = (before == QLatin1Char('E') || before == QLatin1Char('e'))
                && i >= 2 && isDigit(canonical[i - 2]);
            // Example: in "1e-5" the minus follows 'e' and a digit, so it stays "-" even when the
            // style types "−".
            text += exponent ? QStringLiteral("-") : style.minus;
        } else if (c == QLatin1Char('*')) {
            text += style.times;
        } else if (c == QLatin1Char('/') && style.colon) {
            text += QLatin1Char(':');
        } else if (c == QLatin1Char('^') && style.superscripts && isDigit(after)) {
            // Finds the end of the run of digits after the caret. Example: "x^12 = 1" becomes "x¹²
            // = 1", and i is moved to the last digit so the digits are not copied a second time.
            qsizetype j = i + 1;
            while (j < n && isDigit(canonical[j]))
                ++j;
            // If the digits go on into a point or another caret, as in "x^2.5" or "x^2^3", only
            // the caret is copied here; the digits then pass through later iterations unchanged,
            // so the exponent is never half converted.
            if (j < n && (canonical[j] == QLatin1Char('.') || canonical[j] == QLatin1Char('^'))) {
                text += c;
                continue;
            }
            for (qsizetype k = i + 1; k < j; ++k)
                text += superscript(canonical[k]);
            i = j - 1;
        } else if (c == QLatin1Char('x') && style.cyrillic && !before.isLetter()
            && !after.isLetter()) {
            // Only an x with no letter on either side is replaced, so x inside words such as "exp"
            // or next to another letter, as in "xy", stays Latin.
            text += QChar(0x0445);
        } else if ((c == QLatin1Char('<') || c == QLatin1Char('>')) && after == QLatin1Char('=')
            && !style.asciiRelations) {
            text += c == QLatin1Char('<') ? QChar(0x2264) : QChar(0x2265);
            // Skips the '=' that was merged into the single relation symbol.
            ++i;
        } else if (c == QLatin1Char('.') && isDigit(before) && isDigit(after)) {
            // Only a point between two digits counts as a decimal mark; "0.5" may become "0,5",
            // while a point elsewhere is kept.
            text += style.mark;
        } else {
            text += c;
        }
    }
    // This draw is made only for styles with extraSpaces set.
    if (style.extraSpaces && random.chance(30))
        text = QStringLiteral("  ") + text + QStringLiteral(" ");
    return text;
}

// --- The kinds of tasks, in the order a teacher tries them. -------------

QString identity(GoldenRandom &r)
{
    // Every case joins sides built from a and b. Example for case 0 with a = 2, b = -3:
    // signedBracket gives "2(x - 3)" and polyText({-6, 2}) gives "2x - 6", so the result is "2(x -
    // 3) = 2x - 6".
    const long long a = r.nonZero(6);
    const long long b = r.nonZero(9);
    switch (r.below(10)) {
    case 0:
        return signedBracket(a, polyText({ b, 1 }), true) + QStringLiteral(" = ")
            + polyText({ a * b, a });
    case 1:
        // The right side is the same as in case 0 but with its constant moved by a further draw,
        // so the two sides differ only in the constant.
        return signedBracket(a, polyText({ b, 1 }), true) + QStringLiteral(" = ")
            + polyText({ a * b + r.nonZero(5), a });
    case 2:
        // Both sides have slope a and constants that differ by a draw, which can also leave them
        // equal.
        return polyText({ b, a }) + QStringLiteral(" ") + relationOf(r) + QStringLiteral(" ")
            + polyText({ b + r.between(-3, 3), a });
    case 3:
        // Uses |b| in the bracket, so "(x + |b|)^2" and its expansion have matching signs.
        // Example: b = -3 gives "(x + 3)^2 = x^2 + 6x + 9".
        return QStringLiteral("(x + ") + number(std::llabs(b)) + QStringLiteral(")^2 = x^2 + ")
            + number(2 * std::llabs(b)) + QStringLiteral("x + ") + number(b * b);
    case 4:
        return QStringLiteral("0x = ") + number(r.between(-2, 2));
    case 5:
        return QStringLiteral("x/x = 1");
    case 6:
        // The numerator is b², so with b = 4 the text is "(x^2 - 16)/(x - 4) = x + 4".
        return QStringLiteral("(x^2 - ") + number(b * b) + QStringLiteral(")/(x - ")
            + number(std::llabs(b)) + QStringLiteral(") = x + ") + number(std::llabs(b));
    case 7:
        return number(a) + QStringLiteral("x/x = ") + number(a);
    case 8:
        return QStringLiteral("(x - ") + number(std::llabs(a)) + QStringLiteral(")/(x - ")
            + number(std::llabs(a)) + QStringLiteral(") = 1");
    default:
        return QStringLiteral("x/(x + ") + number(std::llabs(b)) + QStringLiteral(") = x/(x + ")
            + number(std::llabs(b)) + QStringLiteral(")");
    }
}

QString linearBrackets(GoldenRandom &r)
{
    // All five values are drawn before the case is chosen, so each case uses the same draws up to
    // this point whether it needs them or not.
    const long long a = r.nonZero(7);
    const long long b = r.nonZero(9);
    const long long c = r.nonZero(7);
    const long long d = r.nonZero(9);
    const long long e = r.between(-20, 20);
    switch (r.below(6)) {
    case 0:
        // Example: a = 2, b = 3, c = -1, d = 4, e = 5 gives "2(x + 3) - (x + 4) = 5".
        return signedBracket(a, polyText({ b, 1 }), true)
            + signedBracket(c, polyText({ d, 1 }), false) + QStringLiteral(" = ") + side(e);
    case 1:
        return polyText({ b, a }) + QStringLiteral(" = ") + polyText({ d, c });
    case 2:
        // The bracket's slope is a fresh draw, so it can read "(2x + 3)" and not only "(x + 3)".
        return signedBracket(a, polyText({ b, r.nonZero(4) }), true) + QStringLiteral(" = ")
            + number(e) + QStringLiteral(" - (") + polyText({ d, 1 }) + QStringLiteral(")");
    case 3:
        return side(e) + QStringLiteral(" = ") + signedBracket(a, polyText({ b, 1 }), true);
    case 4:
        // Written lowest power first, as in "3 + 2x = -1 + 4x + 7"; the constant added on the
        // right is taken as |e| so it follows a plain " + ".
        return polyTextRising({ b, a }) + QStringLiteral(" = ") + polyTextRising({ d, c })
            + QStringLiteral(" + ") + number(std::llabs(e));
    default:
        // polyText({d, -1}) writes "-x + d", so the second bracket has a leading minus inside it,
        // as in "-(x - 2) + 3(-x + 4) = 5".
        return QStringLiteral("-(x - ") + number(std::llabs(a)) + QStringLiteral(")")
            + signedBracket(c, polyText({ d, -1 }), false) + QStringLiteral(" = ") + side(e);
    }
}

QString linearFractions(GoldenRandom &r)
{
    // Denominators p and q are drawn from 2 to 9, so no task here divides by 0 or 1.
    const long long p = r.between(2, 9);
    const long long q = r.between(2, 9);
    const long long a = r.nonZero(9);
    const long long b = r.nonZero(9);
    const long long e = r.between(-9, 9);
    switch (r.below(6)) {
    case 0:
        return QStringLiteral("x/") + number(p) + QStringLiteral(" + ") + number(std::llabs(a))
            + QStringLiteral("/") + number(q) + QStringLiteral(" = ") + side(e);
    case 1:
        return QStringLiteral("(") + polyText({ a, 1 }) + QStringLiteral(")/") + number(p)
            + QStringLiteral(" - (") + polyText({ b, 1 }) + QStringLiteral(")/") + number(q)
            + QStringLiteral(" = ") + side(e);
    case 2:
        // The bracket "(2x + a)" comes from the coefficients {a, 2}.
        return QStringLiteral("(") + polyText({ a, 2 }) + QStringLiteral(")/") + number(p)
            + QStringLiteral(" = (") + polyText({ b, 1 }) + QStringLiteral(")/") + number(q);
    case 3:
        return QStringLiteral("x/") + number(p) + QStringLiteral(" + x/") + number(q)
            + QStringLiteral(" = ") + side(e);
    case 4:
        // The text "|a|/px", for example "3/4x = 5", is left as typed; no brackets are added to
        // settle how it groups.
        return number(std::llabs(a)) + QStringLiteral("/") + number(p) + QStringLiteral("x = ")
            + side(e);
    default:
        // The right side divides by p + q. Example: a = 3, p = 4, q = 2 gives "(3/4)x - 2 = x/6".
        return QStringLiteral("(") + number(std::llabs(a)) + QStringLiteral("/") + number(p)
            + QStringLiteral(")x - ") + number(q) + QStringLiteral(" = x/") + number(p + q);
    }
}

QString linearDecimals(GoldenRandom &r)
{
    // dec can be negative and have up to three places, while positive always has one or two;
    // decimalText(7, 3), for instance, writes "0.007".
    const auto dec = [&r]() { return decimalText(r.nonZero(999), r.between(1, 3)); };
    const auto positive = [&r]() { return decimalText(r.between(1, 999), r.between(1, 2)); };
    switch (r.below(5)) {
    case 0:
        return positive() + QStringLiteral("x + ") + positive() + QStringLiteral(" = ") + dec();
    case 1:
        return positive() + QStringLiteral("(x - ") + positive() + QStringLiteral(") = ")
            + positive() + QStringLiteral("x");
    case 2:
        return positive() + QStringLiteral("x - ") + positive() + QStringLiteral(" = ") + positive()
            + QStringLiteral("x + ") + positive();
    case 3:
        // The leading "0." is written here directly, so these numbers have one place and never
        // pass through decimalText.
        return QStringLiteral("0.") + number(r.between(1, 9)) + QStringLiteral("x = 0.")
            + number(r.between(1, 9));
    default:
        return dec() + QStringLiteral(" = ") + positive() + QStringLiteral("x");
    }
}

QString productZero(GoldenRandom &r)
{
    QString text;
    // The number of linear factors; a leading number and a bare "x" may come before them.
    const int count = r.between(1, 3);
    if (r.chance(20))
        text += number(r.nonZero(5) * (r.chance(50) ? 1 : 2));
    if (r.chance(30))
        text += QStringLiteral("x");
    for (int i = 0; i < count; ++i) {
        // Most factors have slope 1; otherwise the slope is 2 to 5, giving for example
        // rootFactor(3, 2), written "(2x - 3)". A root of 0 with slope 1 is written as a bare "x".
        const long long q = r.chance(75) ? 1 : r.between(2, 5);
        text += factorText(rootFactor(r.between(-9, 9), q));
        if (r.chance(10))
            text += QStringLiteral("^2");
    }
    if (r.chance(25)) {
        const long long k = r.between(-3, 12);
        // The written sign is the opposite of k's: k = 4 gives "(x^2 - 4)", k = -3 gives "(x^2 +
        // 3)" and k = 0 gives "(x^2 - 0)".
        text += QStringLiteral("(x^2") + (k < 0 ? QStringLiteral(" + ") : QStringLiteral(" - "))
            + number(std::llabs(k)) + QStringLiteral(")");
    }
    if (r.chance(15))
        text.replace(QStringLiteral(")("), QStringLiteral(")*("));
    if (text.startsWith(QStringLiteral("-(")) || text.isEmpty())
        text += QStringLiteral("(x - 1)");
    return text + QStringLiteral(" = 0");
}

QString quadraticNoConstant(GoldenRandom &r)
{
    const long long a = r.nonZero(9);
    const long long b = r.nonZero(20);
    switch (r.below(4)) {
    case 0:
        // Coefficients {0, b, a} mean a·x² + b·x with no constant; the zero is skipped, as in
        // "3x^2 - 5x = 0".
        return polyText({ 0, b, a }) + QStringLiteral(" = 0");
    case 1:
        // Both sides are single terms with their own leading sign, for example "-2x^2 = 7x".
        return termText(a, 2, true) + QStringLiteral(" = ") + termText(b, 1, true);
    case 2:
        return polyTextRising({ 0, b, a }) + QStringLiteral(" = 0");
    default:
        return QStringLiteral("x^2 = ") + termText(b, 1, true);
    }
}

QString quadraticNoX(GoldenRandom &r)
{
    const long long a = r.nonZero(9);
    const long long c = r.between(-50, 50);
    switch (r.below(5)) {
    case 0:
        // With c = 0 the constant is skipped and the text is "ax^2 = 0".
        return polyText({ c, 0, a }) + QStringLiteral(" = 0");
    case 1:
        return QStringLiteral("x^2 = ") + side(c);
    case 2: {
        // Both sides are perfect squares, q²·x² = p², so the roots are ±p/q. Example: q = 2, p = 3
        // gives "4x^2 = 9".
        const long long p = r.between(1, 9);
        const long long q = r.between(1, 9);
        return number(q * q) + QStringLiteral("x^2 = ") + number(p * p);
    }
    case 3:
        return QStringLiteral("x^2 = ") + number(r.between(1, 20)) + QStringLiteral("/")
            + number(r.between(2, 9));
    default:
        return termText(a, 2, true) + QStringLiteral(" = ") + side(c);
    }
}

QString squaredBracket(GoldenRandom &r)
{
    const long long a = r.nonZero(9);
    // Half the time k is a product of two values from 0 to 8; otherwise it comes from -10 to 30
    // and can be negative.
    const long long k = r.chance(50) ? r.between(0, 8) * r.between(0, 8) : r.between(-10, 30);
    // "(x + a)" most of the time; otherwise the bracket has slope 2 to 4, as in "(3x - 2)".
    const QString bracket
        = r.chance(75) ? factorText({ a, 1 }) : factorText({ a, r.between(2, 4) });
    switch (r.below(3)) {
    case 0:
        return bracket + QStringLiteral("^2 = ") + side(k);
    case 1:
        return side(k) + QStringLiteral(" = ") + bracket + QStringLiteral("^2");
    default:
        // Uses |k|, so the constant subtracted is never written with a double sign.
        return bracket + QStringLiteral("^2 - ") + number(std::llabs(k)) + QStringLiteral(" = 0");
    }
}

QString quadraticFromRoots(GoldenRandom &r)
{
    // Each root factor has slope 1 most of the time, which gives integer roots; otherwise the root
    // is a fraction with denominator q1 or q2.
    const long long q1 = r.chance(70) ? 1 : r.between(2, 5);
    const long long q2 = r.chance(80) ? 1 : r.between(2, 3);
    // Two factors of size 2 give exactly three coefficients, so p[0], p[1] and p[2] below are
    // always valid. Example: roots 2 and -3 give {-6, 1, 1}.
    const Poly p
        = scaled(multiply(rootFactor(r.between(-12, 12), q1), rootFactor(r.between(-12, 12), q2)),
            r.chance(80) ? 1 : r.nonZero(3));
    switch (r.below(4)) {
    case 0:
    case 1:
        return polyText(p) + QStringLiteral(" = 0");
    case 2:
        // Moves the constant to the right: {-6, 1, 1} gives "x^2 + x = 6".
        return polyText({ 0, p[1], p[2] }) + QStringLiteral(" = ") + side(-p[0]);
    default:
        // Keeps only the square term on the left: {-6, 1, 1} gives "x^2 = -x + 6".
        return termText(p[2], 2, true) + QStringLiteral(" = ") + polyText({ -p[0], -p[1] });
    }
}

QString quadraticRandom(GoldenRandom &r)
{
    // Usually a small leading coefficient; otherwise one drawn with nonZero(1000).
    const long long a = r.chance(80) ? r.nonZero(9) : r.nonZero(1000);
    const long long b = r.between(-30, 30);
    const long long c = r.between(-40, 40);
    // a, b and c are drawn before this chance, so the draws are used even when the square is
    // returned instead.
    if (r.chance(15)) {
        // A square: D = 0.
        const long long p = r.nonZero(5);
        const long long q = r.nonZero(9);
        // (p·x + q)² expanded. Example: p = 2, q = 3 gives {9, 12, 4}, written "4x^2 + 12x + 9 =
        // 0".
        return polyText(multiply({ q, p }, { q, p })) + QStringLiteral(" = 0");
    }
    if (r.chance(20))
        return polyText({ c, b, a }) + QStringLiteral(" = ")
            + polyText({ r.between(-9, 9), r.between(-5, 5) });
    return polyText({ c, b, a }) + QStringLiteral(" = 0");
}

QString quadraticFractions(GoldenRandom &r)
{
    const long long p = r.between(2, 6);
    switch (r.below(4)) {
    case 0:
        return QStringLiteral("x^2/") + number(p) + QStringLiteral(" - x - ")
            + number(r.between(1, 9)) + QStringLiteral(" = 0");
    case 1:
        // decimalText(n, 1) gives a one-place decimal such as "2.5" for 25 or "0.3" for 3.
        return decimalText(r.between(1, 25), 1) + QStringLiteral("x^2 - x = ")
            + number(r.between(-3, 5));
    case 2:
        return QStringLiteral("1/") + number(p) + QStringLiteral("x^2 + ") + number(r.between(1, 5))
            + QStringLiteral("/") + number(r.between(2, 7)) + QStringLiteral("x - 1 = 0");
    default:
        return QStringLiteral("(x^2 - ") + number(r.between(1, 9)) + QStringLiteral(")/")
            + number(p) + QStringLiteral(" = x");
    }
}

QString commonFactorHigh(GoldenRandom &r)
{
    const int k = r.between(1, 2);
    Poly rest;
    // The rest is a quadratic, either with two integer roots or with random coefficients and a
    // non-zero leading coefficient.
    if (r.chance(50))
        rest = multiply(rootFactor(r.between(-6, 6)), rootFactor(r.between(-6, 6)));
    else
        rest = { r.between(-20, 20), r.between(-9, 9), r.nonZero(4) };
    // k leading zeros shift the rest up by k powers, so p is x^k times the rest and has degree k +
    // 2.
    Poly p(std::size_t(k), 0);
    p.insert(p.end(), rest.begin(), rest.end());
    if (r.chance(30)) {
        // Written with a side on the right: 2x³ = 8x.
        Poly right(p.size(), 0);
        // Index k holds the lowest coefficient that may be non-zero; it is moved to the right with
        // its sign flipped. Example: k = 1 and rest {-6, 1, 1} make p = {0, -6, 1, 1}, written
        // "x^3 + x^2 = 6x".
        const std::size_t lowest = std::size_t(k);
        right[lowest] = -p[lowest];
        p[lowest] = 0;
        return polyText(p) + QStringLiteral(" = ") + polyText(right);
    }
    return polyText(p) + QStringLiteral(" = 0");
}

QString biquadratic(GoldenRandom &r)
{
    // Candidate values of x²; the negative ones give a factor with no real root.
    static const std::vector<long long> ts = { -9, -4, -1, 0, 1, 2, 3, 4, 5, 9, 16, 25 };
    // t1, t2 and a are drawn before the two early returns and so are used up on every call.
    const long long t1 = r.pick(ts);
    const long long t2 = r.pick(ts);
    const long long a = r.chance(80) ? 1 : r.between(2, 4);
    if (r.chance(15))
        return QStringLiteral("x^4 = ") + number(r.pick(ts));
    if (r.chance(15))
        return number(4) + QStringLiteral("x^4 - 5x^2 + 1 = 0");
    // Expands (x² − t1)(x² − t2) = x⁴ − (t1 + t2)x² + t1·t2, scaled by a. Example: t1 = 4, t2 =
    // -1, a = 1 gives {-4, 0, -3, 0, 1}, written "x^4 - 3x^2 - 4 = 0".
    const Poly p = scaled({ t1 * t2, 0, -(t1 + t2), 0, 1 }, a);
    return polyText(p) + QStringLiteral(" = 0");
}

QString squaresEqual(GoldenRandom &r)
{
    // Each side is a linear factor with slope from nonZero(3), so a side may read "(2x - 5)" or,
    // with constant 0 and slope 1, just "x".
    const Poly left = { r.between(-6, 6), r.nonZero(3) };
    const Poly right = { r.between(-6, 6), r.nonZero(3) };
    switch (r.below(4)) {
    case 0:
        return factorText(left) + QStringLiteral("^2 = ") + factorText(right)
            + QStringLiteral("^2");
    case 1:
        // A constant of 0 makes factorText write "x", giving "x^4 = x^2".
        return QStringLiteral("x^4 = ") + factorText({ r.between(-5, 5), 1 })
            + QStringLiteral("^2");
    case 2:
        return QStringLiteral("(x^2 - ") + number(r.between(1, 9)) + QStringLiteral(")^2 = (")
            + number(r.between(1, 4)) + QStringLiteral("x)^2");
    default:
        return QStringLiteral("x^2 = ") + factorText({ r.nonZero(6), 1 }) + QStringLiteral("^2");
    }
}

QString repeatedBracket(GoldenRandom &r)
{
    static const std::vector<QString> us
        = { QStringLiteral("x^2 + x"), QStringLiteral("x^2 - 2x"), QStringLiteral("x + 1"),
              QStringLiteral("x - 3"), QStringLiteral("2x - 1"), QStringLiteral("x^2 + 3x") };
    // The chosen expression is wrapped in brackets here, and the brackets are stripped again below
    // for signedBracket.
    const QString u = QLatin1Char('(') + r.pick(us) + QLatin1Char(')');
    const long long t1 = r.between(-4, 8);
    const long long t2 = r.between(-4, 8);
    // b and c are chosen so that putting t for the bracket gives (t − t1)(t − t2). Example: u =
    // "(x + 1)", t1 = 2, t2 = 3 give b = -5, c = 6 and "(x + 1)^2 - 5(x + 1) + 6 = 0".
    const long long b = -(t1 + t2);
    const long long c = t1 * t2;
    QString text = u + QStringLiteral("^2");
    // A zero middle or constant term is left out rather than written as "+ 0".
    if (b != 0)
        text += signedBracket(b, u.mid(1, u.size() - 2), false);
    if (c != 0)
        text += (c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + number(std::llabs(c));
    return text + QStringLiteral(" = 0");
}

QString grouping(GoldenRandom &r)
{
    // Expands (s·x + n)(x² + m), a cubic whose first and last pairs of terms share a factor.
    // Example: {3, 1}·{-4, 0, 1} gives {-12, -4, 3, 1}, written "x^3 + 3x^2 - 4x - 12 = 0".
    const Poly p = multiply({ r.nonZero(6), r.chance(80) ? 1 : 2 }, { r.between(-9, 9), 0, 1 });
    return polyText(p) + QStringLiteral(" = 0");
}

QString rationalRoots(GoldenRandom &r)
{
    Poly p = { 1 };
    // The final degree is 3 or 4. When a quadratic factor is taken, two of the linear factors are
    // replaced by it.
    const int degree = r.between(3, 4);
    int linear = degree;
    if (r.chance(35)) {
        // Some of these quadratics have rational roots and some do not.
        static const std::vector<Poly> quadratics
            = { { 1, 1, 1 }, { -2, 0, 1 }, { 1, 0, 1 }, { -1, -1, 1 }, { 3, -1, 1 }, { -5, 0, 1 } };
        p = r.pick(quadratics);
        linear -= 2;
    }
    for (int i = 0; i < linear; ++i)
        p = multiply(p, rootFactor(r.between(-5, 5), r.chance(85) ? 1 : 2));
    if (r.chance(15))
        p = scaled(p, r.nonZero(3));
    // Degree 3 or more means p has at least four coefficients, so indices 0 and 1 exist. Both
    // lowest terms move to the right with flipped signs.
    if (r.chance(20)) {
        // Part of it on the right.
        Poly right(p.size(), 0);
        right[1] = -p[1];
        p[1] = 0;
        right[0] = -p[0];
        p[0] = 0;
        return polyText(p) + QStringLiteral(" = ") + polyText(right);
    }
    return polyText(p) + QStringLiteral(" = 0");
}

const std::vector<QString> &highDegreeTasks()
{
    // Fixed tasks, some of very high degree. GoldenTasks also adds this same list unchanged,
    // before any generated task.
    static const std::vector<QString> tasks = { QStringLiteral("x^5 + x + 1 = 0"),
        QStringLiteral("x^5 - 2 = 0"), QStringLiteral("x^3 - 3x + 1 = 0"),
        QStringLiteral("x^3 = 2"), QStringLiteral("x^3 + x + 1 = 0"), QStringLiteral("x^6 - 1 = 0"),
        QStringLiteral("x^12 + 1 = 0"), QStringLiteral("x^13 = 1"), QStringLiteral("x^50 = 1"),
        QStringLiteral("x^61 = 0"), QStringLiteral("(x + 1)^100 = 0"),
        QStringLiteral("x^5 - 5x^3 + 4x = 0"), QStringLiteral("x^4 + x + 1 = 0"),
        QStringLiteral("x^3 - 2x^2 - 2 = 0"),
        QStringLiteral("(x - 1)(x - 2)(x - 3)(x + 1)(x + 2) = 0"),
        QStringLiteral("x^5 - x^4 - 5x^3 + 5x^2 + 4x - 4 = 0"), QStringLiteral("x^4 = 2"),
        QStringLiteral("x^4 - 10x^2 + 1 = 0"), QStringLiteral("x^1000 = 1"),
        QStringLiteral("x^1001 = 1"), QStringLiteral("x^100000 = 2"),
        QStringLiteral("x^3 + x^2 + x + 1 = 0"), QStringLiteral("(x^2 + x + 1)^2 = 0"),
        QStringLiteral("(x^3 - 2)(x - 1) = 0"), QStringLiteral("x^8 - 1 > 0") };
    return tasks;
}

QString highDegree(GoldenRandom &r)
{
    if (r.chance(40)) {
        // Five factors with roots from -3 to 3, a quintic that often has repeated roots.
        Poly p = { 1 };
        for (int i = 0; i < 5; ++i)
            p = multiply(p, rootFactor(r.between(-3, 3)));
        return polyText(p) + QStringLiteral(" = 0");
    }
    // A task picked here passes through typed() in GoldenTasks, so it can come out in another
    // style than the untyped copy already in the list.
    return r.pick(highDegreeTasks());
}

QString rationalEquation(GoldenRandom &r)
{
    // factorText({-b, 1}) below is "(x - b)", so b is the excluded value in several cases.
    const long long a = r.nonZero(9);
    const long long b = r.nonZero(6);
    const long long c = r.nonZero(9);
    const long long d = r.nonZero(6);
    switch (r.below(12)) {
    case 0:
        return number(a) + QStringLiteral("/") + factorText({ -b, 1 }) + QStringLiteral(" = ")
            + number(c) + QStringLiteral("/") + factorText({ d, 1 });
    case 1:
        return QStringLiteral("(x^2 - ") + number(b * b) + QStringLiteral(")/")
            + factorText({ -b, 1 }) + QStringLiteral(" = 0");
    case 2:
        // x/(x − b) = b/(x − b): both sides share the denominator, and the only value that makes
        // the numerators equal is x = b, where that denominator is zero.
        return QStringLiteral("x/") + factorText({ -b, 1 }) + QStringLiteral(" = ") + number(b)
            + QStringLiteral("/") + factorText({ -b, 1 });
    case 3:
        return QStringLiteral("1/x + 1/") + factorText({ std::llabs(b), 1 }) + QStringLiteral(" = ")
            + number(std::llabs(c))
            + (r.chance(50) ? QStringLiteral("/") + number(r.between(2, 9)) : QString());
    case 4:
        return factorText({ a, 1 }) + QStringLiteral("/") + factorText({ -b, 1 })
            + QStringLiteral(" = ") + side(c);
    case 5:
        return number(a) + QStringLiteral("/x = ") + polyText({ -b, 1 });
    case 6:
        // With b = 2 this gives "x/(x + 2) + 2/(x - 2) = 8/(x^2 - 4)"; absolute values keep the
        // written signs fixed.
        return QStringLiteral("x/(x + ") + number(std::llabs(b)) + QStringLiteral(") + ")
            + number(std::llabs(b)) + QStringLiteral("/(x - ") + number(std::llabs(b))
            + QStringLiteral(") = ") + number(2 * b * b) + QStringLiteral("/(x^2 - ")
            + number(b * b) + QStringLiteral(")");
    case 7:
        // The numerator is (x − b)(x − d) expanded, over (x − b). Example: b = 2, d = -3 gives
        // "(x^2 + x - 6)/(x - 2) = 0".
        return QStringLiteral("(") + polyText(multiply(rootFactor(b), rootFactor(d)))
            + QStringLiteral(")/") + factorText(rootFactor(b)) + QStringLiteral(" = 0");
    case 8:
        return QStringLiteral("1/") + factorText({ -b, 1 }) + QStringLiteral(" = 0");
    case 9:
        // Both sides share the denominator (x − |b|), and the right numerator is b², so x = |b|
        // matches the numerators but is excluded, leaving x = -|b|.
        return QStringLiteral("x^2/") + factorText({ -std::llabs(b), 1 }) + QStringLiteral(" = ")
            + number(b * b) + QStringLiteral("/") + factorText({ -std::llabs(b), 1 });
    case 10:
        return QStringLiteral("x + 1/x = ") + side(c);
    default:
        // The slope of each numerator is drawn between the other factorText calls, as in "(2x +
        // 3)/(x - 1) = (x - 4)/(x - 1)".
        return factorText({ a, r.between(1, 3) }) + QStringLiteral("/") + factorText({ -b, 1 })
            + QStringLiteral(" = ") + factorText({ c, r.between(1, 3) }) + QStringLiteral("/")
            + factorText({ -b, 1 });
    }
}

QString linearInequality(GoldenRandom &r)
{
    // b and d may be zero, while a and c come from nonZero, so the linear sides in case 0 keep
    // their x terms.
    const long long a = r.nonZero(9);
    const long long b = r.between(-9, 9);
    const long long c = r.nonZero(9);
    const long long d = r.between(-9, 9);
    switch (r.below(5)) {
    case 0:
        return polyText({ b, a }) + QStringLiteral(" ") + relationOf(r) + QStringLiteral(" ")
            + polyText({ d, c });
    case 1:
        return signedBracket(a, polyText({ b, 1 }), true) + QStringLiteral(" ") + relationOf(r)
            + QStringLiteral(" ") + side(d);
    case 2:
        // b comes first with |a| subtracted after it, as in "4 - 3x > 2".
        return number(b) + QStringLiteral(" - ") + number(std::llabs(a)) + QStringLiteral("x ")
            + relationOf(r) + QStringLiteral(" ") + side(d);
    case 3:
        return QStringLiteral("x/") + number(r.between(2, 7)) + QStringLiteral(" - 1 ")
            + relationOf(r) + QStringLiteral(" ") + side(d);
    default:
        // Scaling by 5 and 25 gives one-place and two-place decimals: a = 3 gives "1.5", d = -3
        // gives "-0.75".
        return decimalText(a * 5, 1) + QStringLiteral("x ") + relationOf(r) + QStringLiteral(" ")
            + decimalText(d * 25, 2);
    }
}

QString polynomialInequality(GoldenRandom &r)
{
    // p and q may be 0, in which case rootFactor(0) is written as a bare "x".
    const long long p = r.between(-6, 6);
    const long long q = r.between(-6, 6);
    // Drawn once before the case, so every case uses this draw even when the relation is the same.
    const QString relation = QStringLiteral(" ") + relationOf(r) + QStringLiteral(" ");
    switch (r.below(9)) {
    case 0:
        return factorText(rootFactor(p)) + factorText(rootFactor(q)) + relation
            + QStringLiteral("0");
    case 1:
        return polyText({ r.between(-20, 20), r.between(-9, 9), r.nonZero(3) }) + relation
            + QStringLiteral("0");
    case 2:
        return factorText(rootFactor(p)) + QStringLiteral("^2") + factorText(rootFactor(q))
            + relation + QStringLiteral("0");
    case 3:
        return factorText(rootFactor(p)) + QStringLiteral("^2") + relation + QStringLiteral("0");
    case 4:
        // With a constant from 0 to 5, the left side is never negative, so these often have all or
        // no x as solution.
        return QStringLiteral("x^2 + ") + number(r.between(0, 5)) + relation + QStringLiteral("0");
    case 5:
        return QStringLiteral("x^3 - ") + number(r.between(1, 9)) + QStringLiteral("x") + relation
            + QStringLiteral("0");
    case 6:
        return QStringLiteral("x^2") + relation + number(r.between(-4, 20));
    case 7:
        return QStringLiteral("(x^2 + 1)") + factorText(rootFactor(p)) + relation
            + QStringLiteral("0");
    default:
        return factorText(rootFactor(p)) + factorText(rootFactor(q))
            + factorText(rootFactor(r.between(-6, 6))) + relation + QStringLiteral("0");
    }
}

QString rationalInequality(GoldenRandom &r)
{
    // With p equal to q, cases 0, 1 and 5 have the same factor above and below the line.
    const long long p = r.between(-6, 6);
    const long long q = r.between(-6, 6);
    const QString relation = QStringLiteral(" ") + relationOf(r) + QStringLiteral(" ");
    switch (r.below(8)) {
    case 0:
        return factorText(rootFactor(p)) + QStringLiteral("/") + factorText(rootFactor(q))
            + relation + QStringLiteral("0");
    case 1:
        return factorText(rootFactor(p)) + factorText(rootFactor(r.between(-6, 6)))
            + QStringLiteral("/") + factorText(rootFactor(q)) + relation + QStringLiteral("0");
    case 2:
        return QStringLiteral("1/x") + relation + number(r.between(-3, 3));
    case 3:
        // (x² − q²)/(x − q), so the numerator holds the denominator's factor; q = 0 makes it "(x^2
        // - 0)/x".
        return QStringLiteral("(x^2 - ") + number(q * q) + QStringLiteral(")/")
            + factorText(rootFactor(q)) + relation + QStringLiteral("0");
    case 4:
        return number(r.nonZero(5)) + QStringLiteral("/") + factorText(rootFactor(q)) + relation
            + number(r.between(-3, 3));
    case 5:
        return factorText(rootFactor(p)) + QStringLiteral("^2/") + factorText(rootFactor(q))
            + relation + QStringLiteral("0");
    case 6:
        return QStringLiteral("x/(x^2 + 1)") + relation + QStringLiteral("0");
    default:
        // The same factor above and below the line.
        return factorText(rootFactor(p)) + QStringLiteral("/") + factorText(rootFactor(p))
            + relation + QStringLiteral("0");
    }
}

QString doubleInequality(GoldenRandom &r)
{
    // Rising picks "<" or "<=" for both relations, otherwise ">" or ">=", so both relations point
    // the same way.
    const bool rising = r.chance(80);
    const QString first = rising ? (r.chance(50) ? QStringLiteral("<") : QStringLiteral("<="))
                                 : (r.chance(50) ? QStringLiteral(">") : QStringLiteral(">="));
    const QString second = rising ? (r.chance(50) ? QStringLiteral("<") : QStringLiteral("<="))
                                  : (r.chance(50) ? QStringLiteral(">") : QStringLiteral(">="));
    long long low = r.between(-10, 5);
    // high ≥ low before the swap, and for a falling chain the two are swapped so the numbers still
    // read in the chosen direction. Example: rising, low = -2, high = 3, middle "3x + 1" can give
    // "-2 < 3x + 1 <= 3".
    long long high = low + r.between(0, 12);
    if (!rising)
        std::swap(low, high);
    // The default middle is drawn before the case, so its draws are used even when a case replaces
    // or ignores it.
    QString middle = polyText({ r.between(-5, 5), r.nonZero(4) });
    switch (r.below(10)) {
    case 0:
        middle = QStringLiteral("x^2");
        break;
    case 1:
        // Cases 1 to 3 return at once with fixed relations that do not form one chain, ignoring
        // first, second and middle.
        return number(low) + QStringLiteral(" < x > ") + number(high);
    case 2:
        return QStringLiteral("x < ") + polyText({ 1, 2 }) + QStringLiteral(" < ") + number(high);
    case 3:
        return number(low) + QStringLiteral(" = x < ") + number(high);
    case 4:
        middle = QStringLiteral("(") + polyText({ r.between(-5, 5), 1 }) + QStringLiteral(")/")
            + number(r.between(2, 5));
        break;
    default:
        break;
    }
    return number(low) + QStringLiteral(" ") + first + QStringLiteral(" ") + middle
        + QStringLiteral(" ") + second + QStringLiteral(" ") + number(high);
}

QString joinedSystem(GoldenRandom &r, const QStringList &lines)
{
    // The separator and the braces are each a separate draw, so the same lines can come out in
    // four written forms.
    const QString separator = r.chance(60) ? QStringLiteral("; ") : QStringLiteral(";");
    const QString inner = lines.join(separator);
    return r.chance(50) ? QLatin1Char('{') + inner + QLatin1Char('}') : inner;
}

QString inequalitySystem(GoldenRandom &r)
{
    QStringList lines;
    // Each line is produced by one of the other families, which take their own draws from r in
    // turn.
    const int count = r.chance(80) ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        switch (r.below(6)) {
        case 0:
            lines << polynomialInequality(r);
            break;
        case 1:
            lines << number(r.between(-5, 0)) + QStringLiteral(" < ")
                    + polyText({ r.between(-3, 3), 1 }) + QStringLiteral(" <= ")
                    + number(r.between(1, 8));
            break;
        case 2:
            lines << rationalInequality(r);
            break;
        default:
            lines << linearInequality(r);
            break;
        }
    }
    if (r.chance(8))
        lines[r.below(int(lines.size()))] = QStringLiteral("x + 1 = 2");
    if (r.chance(5))
        lines[r.below(int(lines.size()))] = QStringLiteral("x + y > 1");
    return joinedSystem(r, lines);
}

// a·x + b·y written as a side.
QString xyText(long long a, long long b)
{
    QString text;
    // Uses termText with power 1 for the x term, then writes the y term the same way and swaps its
    // "x" for "y". Examples: (2, -1) gives "2x - y", (0, 3) gives "3y", (0, 0) gives "0".
    if (a != 0)
        text = termText(a, 1, true);
    if (b != 0) {
        QString y = termText(b, 1, text.isEmpty());
        y.replace(QLatin1Char('x'), QLatin1Char('y'));
        text += y;
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString equationSystem(GoldenRandom &r)
{
    // The intended solution is chosen first, and most cases compute their right sides from it so
    // that (x0, y0) satisfies the system.
    const long long x0 = r.between(-6, 6);
    const long long y0 = r.between(-6, 6);
    switch (r.below(12)) {
    case 0:
    case 1:
    case 2: {
        long long a1 = r.between(-5, 5);
        const long long b1 = r.nonZero(5);
        const long long a2 = r.nonZero(5);
        long long b2 = r.between(-5, 5);
        // A zero value of a1·b2 − a2·b1 makes the two left sides proportional. Raising b2 by one
        // changes that value by a1.
        if (a1 * b2 == a2 * b1)
            b2 += 1;
        // Keeps the two equations from having a lone x and a lone y, one unknown each. The right
        // sides are computed afterwards from the final a1 and b2, so (x0, y0) still solves the
        // system.
        if (a1 == 0 && b2 == 0)
            a1 = 1;
        return joinedSystem(r,
            { xyText(a1, b1) + QStringLiteral(" = ") + number(a1 * x0 + b1 * y0),
                xyText(a2, b2) + QStringLiteral(" = ") + number(a2 * x0 + b2 * y0) });
    }
    case 3: {
        const long long a = r.nonZero(4);
        const long long b = r.nonZero(4);
        // The second equation is the first times k = ±2 or ±3. Its right side is either c·k, which
        // repeats the first equation, or c·k + 1, which contradicts it.
        const long long k = r.between(2, 3) * (r.chance(50) ? 1 : -1);
        const long long c = r.between(-9, 9);
        return joinedSystem(r,
            { xyText(a, b) + QStringLiteral(" = ") + number(c),
                xyText(a * k, b * k) + QStringLiteral(" = ")
                    + number(c * k + (r.chance(50) ? 0 : 1)) });
    }
    case 4: {
        const long long x1 = r.between(-5, 5);
        const long long y1 = r.between(-5, 5);
        return joinedSystem(r,
            { QStringLiteral("x + y = ") + number(x1 + y1),
                QStringLiteral("x^2 + y^2 = ") + number(x1 * x1 + y1 * y1) });
    }
    case 5: {
        const long long a = r.between(-4, 4);
        const long long b = r.between(-6, 6);
        return joinedSystem(r,
            { QStringLiteral("y = ") + polyText({ a, 1 }),
                QStringLiteral("y = ") + polyText({ b, 0, 1 }) });
    }
    case 6: {
        const long long x1 = r.nonZero(5);
        const long long y1 = r.nonZero(5);
        return joinedSystem(r,
            { QStringLiteral("xy = ") + number(x1 * y1),
                QStringLiteral("x + y = ") + number(x1 + y1) });
    }
    case 7: {
        const long long rr = r.between(1, 6);
        const long long a = r.between(1, 6);
        return joinedSystem(r,
            { QStringLiteral("x^2 + y^2 = ") + number(rr * rr),
                QStringLiteral("(x - ") + number(a) + QStringLiteral(")^2 + y^2 = ")
                    + number(r.between(1, 40)) });
    }
    case 8:
        return joinedSystem(r,
            { QStringLiteral("x^2 + y^2 = ") + number(x0 * x0 + y0 * y0),
                QStringLiteral("x^2 - y^2 = ") + number(x0 * x0 - y0 * y0) });
    case 9:
        return joinedSystem(r,
            { QStringLiteral("x = ") + number(r.nonZero(3)) + QStringLiteral("y"),
                QStringLiteral("x^2 + y^2 = ") + number(r.between(1, 50)) });
    case 10: {
        // Fixed systems returned as written, without joinedSystem's separator or braces.
        static const std::vector<QString> refused = { QStringLiteral("x + y = 1; x - y = 2; x = 3"),
            QStringLiteral("x + 1 = 2; x - 1 = 0"), QStringLiteral("x^3 + y = 1; x + y = 1"),
            QStringLiteral("1/y + x = 1; x + y = 2"), QStringLiteral("x + y = 1; 2 = 2"),
            QStringLiteral("x + y = 1; x - y > 2"), QStringLiteral("x + y = 1; x + z = 2"),
            QStringLiteral("xy = 1; x^2y = 2"), QStringLiteral("x^2 + y^2 = 1; x^2 + 2y^2 = 3") };
        return r.pick(refused);
    }
    default:
        return joinedSystem(r,
            { QStringLiteral("y = ") + polyText({ y0 - 2 * x0, 2 }),
                xyText(1, r.nonZero(3)) + QStringLiteral(" = ") + number(r.between(-9, 9)) });
    }
}

const std::vector<QString> &refusedTasks()
{
    // Fixed tasks, added unchanged by GoldenTasks as well as picked by refused().
    static const std::vector<QString> tasks = { QStringLiteral("sqrt(2)x = 1"),
        QStringLiteral("pi x = 1"), QStringLiteral("πx = 1"), QStringLiteral("e^x = 1"),
        QStringLiteral("x % 2 = 1"), QStringLiteral("x^0.5 = 2"), QStringLiteral("2^x = 8"),
        QStringLiteral("x^(1/2) = 3"), QStringLiteral("x^(-2) = 4"), QStringLiteral("x^-1 = 2"),
        QStringLiteral("(x + 1)^(2.5) = 1"), QStringLiteral("2^0.5x = 1"),
        QStringLiteral("10^(10^9)x = 1"), QStringLiteral("x = 10^(10^9)"),
        QStringLiteral("x = 2 = x"), QStringLiteral("1/0 = x"), QStringLiteral("x/(x - x) = 1"),
        QStringLiteral("0^0x = 1"), QStringLiteral("0^(-1) = x"), QStringLiteral("x^2 + y^2 = 1"),
        QStringLiteral("x + y = 3"), QStringLiteral("2a = 4"), QStringLiteral("ax + 1 = 0"),
        QStringLiteral("x^x = 4"), QStringLiteral("(2^0.5)^2 x = 1"),
        QStringLiteral("1/((x + 1)^2 - x^2 - 2x - 1) = 1"), QStringLiteral("x = 1 = 1"),
        QStringLiteral("e x = 2"), QStringLiteral("x^(2^100) = 1"), QStringLiteral("7^(7^7) = x"),
        QStringLiteral("x^3.0 = 8"), QStringLiteral("(x^2 - 1)^(-1) = 1"),
        QStringLiteral("x^(-1000) = 1"), QStringLiteral("x > 2 = 3") };
    return tasks;
}

QString refused(GoldenRandom &r)
{
    // Letters other than x to put in place of the unknown.
    static const std::vector<QString> letters
        = { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("y"), QStringLiteral("t"),
              QStringLiteral("z"), QStringLiteral("у"), QStringLiteral("ы"), QStringLiteral("n") };
    static const std::vector<QString> functions = { QStringLiteral("sin"), QStringLiteral("cos"),
        QStringLiteral("tg"), QStringLiteral("ctg"), QStringLiteral("sqrt"), QStringLiteral("abs"),
        QStringLiteral("lg"), QStringLiteral("ln"), QStringLiteral("exp"), QStringLiteral("arcsin"),
        QStringLiteral("atn") };
    switch (r.below(4)) {
    case 0:
        // A coefficient followed by another letter in place of x, as in "3a + 2 = 5".
        return number(r.nonZero(9)) + r.pick(letters) + QStringLiteral(" + ")
            + number(r.between(1, 9)) + QStringLiteral(" = ") + number(r.between(-9, 9));
    case 1:
        return number(r.nonZero(5)) + r.pick(functions) + QStringLiteral("(x) + ")
            + number(r.between(0, 9)) + QStringLiteral(" = 0");
    case 2:
        // A function name with a space before x and no brackets.
        return r.pick(functions) + QStringLiteral(" x ") + relationOf(r) + QStringLiteral(" ")
            + number(r.between(-2, 2));
    default:
        return r.pick(refusedTasks());
    }
}

struct Family {
    // How many tasks this family adds to the list before duplicates are dropped.
    int count;
    // Builds one canonical task, drawing what it needs from the random source it is given.
    std::function<QString(GoldenRandom &)> make;
};

} // namespace

QString GoldenSlip(GoldenRandom &random, const QString &text)
{
    // Characters a slip may insert.
    static const QString keys = QStringLiteral("()+-−=^*/x2 ;<.,²a{}√0:[]");
    QString slipped = text;
    // at is a valid index in a non-empty text. For an empty text it is 0 and the switch is forced
    // to the insert case, so no case indexes an empty string.
    const int at = slipped.isEmpty() ? 0 : random.below(int(slipped.size()));
    switch (slipped.isEmpty() ? 3 : random.below(4)) {
    case 0:
        slipped.remove(at, 1);
        break;
    case 1:
        // Doubles the character at 'at': "x = 1" with at = 2 becomes "x == 1".
        slipped.insert(at, slipped[at]);
        break;
    case 2:
        // Swaps with the next character; at the last position there is nothing to swap, so the
        // last character is dropped instead.
        if (at + 1 < slipped.size())
            std::swap(slipped[at], slipped[at + 1]);
        else
            slipped.chop(1);
        break;
    default:
        slipped.insert(at, keys[random.below(int(keys.size()))]);
        break;
    }
    return slipped;
}

QStringList GoldenTasks(GoldenRandom &random)
{
    // A weight and a maker for each family; together the counts add up to 2870 made tasks.
    const std::vector<Family> families = {
        { 70, identity },
        { 180, linearBrackets },
        { 120, linearFractions },
        { 110, linearDecimals },
        { 130, productZero },
        { 90, quadraticNoConstant },
        { 100, quadraticNoX },
        { 90, squaredBracket },
        { 140, quadraticFromRoots },
        { 170, quadraticRandom },
        { 50, quadraticFractions },
        { 70, commonFactorHigh },
        { 80, biquadratic },
        { 50, squaresEqual },
        { 50, repeatedBracket },
        { 50, grouping },
        { 110, rationalRoots },
        { 50, highDegree },
        { 170, rationalEquation },
        { 130, linearInequality },
        { 170, polynomialInequality },
        { 140, rationalInequality },
        { 90, doubleInequality },
        { 110, inequalitySystem },
        { 200, equationSystem },
        { 150, refused },
    };
    QStringList tasks;
    QSet<QString> seen;
    // Adds a task only the first time it is seen, so the list keeps first-seen order with no
    // duplicates, and a later duplicate uses its draws but leaves no trace.
    const auto keep = [&tasks, &seen](const QString &task) {
        if (!seen.contains(task)) {
            seen.insert(task);
            tasks << task;
        }
    };
    // The fixed tasks come first, untyped, so they hold the earliest places whatever the generated
    // tasks turn out to be.
    for (const QString &task : GoldenWrittenTasks())
        keep(task);
    for (const QString &task : highDegreeTasks())
        keep(task);
    for (const QString &task : refusedTasks())
        keep(task);
    QStringList made;
    for (const Family &family : families) {
        for (int i = 0; i < family.count; ++i) {
            // A new style is drawn for each task, so tasks from one family vary in how they are
            // typed.
            const QString task = typed(family.make(random), styleOf(random), random);
            // made keeps every typed task, duplicates included, so slips are drawn from all 2870
            // made tasks and not only from the kept ones.
            made << task;
            keep(task);
        }
    }
    // Slips of the keyboard in tasks that were fine.
    for (int i = 0; i < 330; ++i)
        keep(GoldenSlip(random, made[random.below(int(made.size()))]));
    return tasks;
}
