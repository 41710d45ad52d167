/*
 * Builds the random and hand-picked inputs for the inequality and graph golden tables: coefficient
 * boxes for the inequality window, graph formulas with the x values to evaluate at, formulas with
 * a range for key points, and formula pairs for meeting points. GoldenInequalities and
 * GoldenGraphs draw everything from the GoldenRandom they are given, fixed cases first and random
 * ones after. Each drops records whose joined fields it has already kept and returns GoldenRecords
 * with empty outputs for the caller to fill. The records depend on the exact order of draws, so
 * adding, removing or reordering a draw changes every later record from the same stream.
 */
#include "golden/goldeninputs.h"
#include "golden/goldenrandom.h"

#include <QSet>

namespace {

QString number(long long value)
{
    return QString::number(value);
}

// --- The inequality window: a, b, c as typed in its boxes. ---------------

const std::vector<QString> &signs()
{
    // The four comparison signs offered with every inequality; the fixed zero cases are kept with
    // each of them in turn.
    static const std::vector<QString> list
        = { QStringLiteral(">"), QStringLiteral("≥"), QStringLiteral("<"), QStringLiteral("≤") };
    return list;
}

// Texts typed into a box that are not plain whole numbers.
const std::vector<QString> &oddBoxes()
{
    // Mixes malformed text with borderline forms: comma decimals, exponents beyond the range of
    // double, a Unicode minus, an ordinary and a no-break space inside digits, a 30-digit integer,
    // and plain "0" and "-0".
    static const std::vector<QString> list = { QStringLiteral("abc"), QString(),
        QStringLiteral(" "), QStringLiteral("1,2,3"), QStringLiteral("--1"),
        QStringLiteral("1 000"), QStringLiteral("1\u00A0000"), QStringLiteral(" 3 "),
        QStringLiteral("1E+20000"), QStringLiteral("1E+400"), QStringLiteral("1E-400"),
        QStringLiteral("1,5E+15"), QStringLiteral("+5"), QStringLiteral("5-"),
        QStringLiteral("0.5"), QStringLiteral("1e3"), QStringLiteral("−2"), QStringLiteral("0"),
        QStringLiteral("-0"), QStringLiteral("00,50"), QStringLiteral("9999999999999999"),
        QStringLiteral("2,"), QStringLiteral(",5"), QStringLiteral("1E+10001"),
        QStringLiteral("0,000001"), QStringLiteral("-1E-7"), QStringLiteral("x"),
        QStringLiteral("2x"), QStringLiteral("1/2"), QStringLiteral("∞"),
        QStringLiteral("123456789012345678901234567890"), QStringLiteral("-0,0") };
    return list;
}

// Writes a signed comma decimal with one or two places, padding with leading zeros so there is
// always a digit before the comma.
QString decimalBox(GoldenRandom &random)
{
    const long long value = random.nonZero(400);
    const int places = random.between(1, 2);
    // For example, value −7 with two places gives "7", padded to "007", then a comma inserted
    // before the last two digits gives "0,07", and the sign makes "-0,07". Value 123 with one
    // place needs no padding and becomes "12,3".
    QString digits = number(std::llabs(value)).rightJustified(places + 1, QLatin1Char('0'));
    digits.insert(digits.size() - places, QLatin1Char(','));
    return (value < 0 ? QStringLiteral("-") : QString()) + digits;
}

// --- Graph formulas. -----------------------------------------------------

const std::vector<QString> &functionNames()
{
    static const std::vector<QString> list = { QStringLiteral("sin"), QStringLiteral("cos"),
        QStringLiteral("tan"), QStringLiteral("tg"), QStringLiteral("atn"), QStringLiteral("arctg"),
        QStringLiteral("exp"), QStringLiteral("log"), QStringLiteral("ln"), QStringLiteral("sqrt"),
        QStringLiteral("abs"), QStringLiteral("ctg"), QStringLiteral("arcsin"),
        QStringLiteral("arccos"), QStringLiteral("lg"), QStringLiteral("SIN"),
        QStringLiteral("Sqrt") };
    return list;
}

// One operand for a random formula: mostly x or a small whole number, sometimes a decimal, a named
// constant, a number in exponent form, a look-alike of x (including a Cyrillic letter and
// superscript powers) or a number written straight before x.
QString leaf(GoldenRandom &random)
{
    switch (random.below(12)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return QStringLiteral("x");
    case 4:
    case 5:
    case 6:
        return number(random.between(0, 12));
    case 7:
        // The part after the separator is not padded, so 4 and 7 give "4,7" or "4.7", never
        // "4,07".
        return number(random.between(0, 9))
            + (random.chance(50) ? QStringLiteral(",") : QStringLiteral("."))
            + number(random.between(0, 99));
    case 8:
        return random.pick(std::vector<QString> {
            QStringLiteral("pi"), QStringLiteral("π"), QStringLiteral("e"), QStringLiteral("PI") });
    case 9:
        return random.pick(std::vector<QString> { QStringLiteral("1,5E+15"),
            QStringLiteral("1E-07"), QStringLiteral("1E+300"), QStringLiteral("2E+2") });
    case 10:
        return random.pick(std::vector<QString> {
            QStringLiteral("х"), QStringLiteral("X"), QStringLiteral("x²"), QStringLiteral("x³") });
    default:
        return number(random.between(1, 5)) + QStringLiteral("x");
    }
}

// Builds a random formula text by recursion; depth counts how many more operator levels may nest,
// and reaching zero forces a leaf. The space choice is made once per call, so both sides of one
// binary operator get the same spacing.
QString formula(GoldenRandom &random, int depth)
{
    if (depth == 0 || random.chance(25))
        return leaf(random);
    const QString space = random.chance(40) ? QStringLiteral(" ") : QString();
    const auto binary = [&](const QString &sign) {
        return formula(random, depth - 1) + space + sign + space + formula(random, depth - 1);
    };
    switch (random.below(14)) {
    case 0:
    case 1:
        // Alternate signs such as "·", "−" and ":" are mixed in with the usual ASCII ones so the
        // parser meets both spellings.
        return binary(random.chance(70) ? QStringLiteral("+") : QStringLiteral("·"));
    case 2:
    case 3:
        return binary(random.chance(70) ? QStringLiteral("-") : QStringLiteral("−"));
    case 4:
        return binary(QStringLiteral("*"));
    case 5:
        return binary(random.chance(80) ? QStringLiteral("/") : QStringLiteral(":"));
    case 6:
        // The exponent comes from a fixed list rather than a recursive formula, covering negative,
        // fractional, comma-decimal and variable powers.
        return formula(random, depth - 1) + QStringLiteral("^")
            + random.pick(std::vector<QString> { QStringLiteral("2"), QStringLiteral("3"),
                QStringLiteral("-1"), QStringLiteral("0,5"), QStringLiteral("(1/3)"),
                QStringLiteral("x"), QStringLiteral("10"), QStringLiteral("-2") });
    case 7:
        return binary(QStringLiteral("%"));
    case 8:
        return number(random.between(1, 9)) + QLatin1Char('(') + formula(random, depth - 1)
            + QLatin1Char(')');
    case 9:
        return QStringLiteral("-") + formula(random, depth - 1);
    case 10:
    case 11:
        return random.pick(functionNames()) + QLatin1Char('(') + formula(random, depth - 1)
            + QLatin1Char(')');
    case 12:
        // A function name followed by a space and a single leaf, with no parentheses, such as "sin
        // x"; it uses no depth because leaf never recurses.
        return random.pick(functionNames()) + QLatin1Char(' ') + leaf(random);
    default:
        return QLatin1Char('(') + formula(random, depth - 1) + QLatin1Char(')');
    }
}

// Hand-written formulas covering operator precedence and right-nested powers, implicit
// multiplication, functions written without parentheses, Unicode signs and letters, malformed and
// empty text, huge powers, and two parenthesis nestings that differ by one level.
const QStringList &fixedFormulas()
{
    static const QStringList list = { QStringLiteral("-x^2"), QStringLiteral("2*x^2-x"),
        QStringLiteral("-2^2"), QStringLiteral("2^3^2"), QStringLiteral("2^-1"),
        QStringLiteral("(-2)^2"), QStringLiteral("2*3^2"), QStringLiteral("x^2^0,5"),
        QStringLiteral("2^-x^2"), QStringLiteral("12/x*2"), QStringLiteral("10-x-3"),
        QStringLiteral("1 * (x ^ 2) + -3 * x + 2"), QStringLiteral("7%x*2"), QStringLiteral("2x"),
        QStringLiteral("2x^2"), QStringLiteral("3(x+1)"), QStringLiteral("(x+1)(x-1)"),
        QStringLiteral("x(x+1)"), QStringLiteral("2sin(x)"), QStringLiteral("2pi x"),
        QStringLiteral("-3x"), QStringLiteral("1/2x"), QStringLiteral("sin 2x"),
        QStringLiteral("sin x^2"), QStringLiteral("sin x*2"), QStringLiteral("sin(x)^2"),
        QStringLiteral("sqrt x + 1"), QStringLiteral("SIN(X)+PI"),
        QStringLiteral("tg x + ctg(x) - lg(abs(x))"), QStringLiteral("exp(x)"),
        QStringLiteral("e^x"), QStringLiteral("2e+1"), QStringLiteral("1,5E+15x"),
        QStringLiteral("1E+15 * (x ^ 2) + 0 * x + 0"), QStringLiteral("x² + x³"),
        QStringLiteral("2·x − 6:3 × 1"), QStringLiteral("2π"), QStringLiteral("Х^2 - 2х"),
        QStringLiteral("  2 *  x "), QStringLiteral("2*sinx"), QStringLiteral("ARCSINx"),
        QStringLiteral("sqrtpi"), QStringLiteral("abc"),
        QStringLiteral("abcdefghijklmnopqrstuvwxyz"), QStringLiteral("2*"), QStringLiteral("*2"),
        QStringLiteral("2+*3"), QStringLiteral("x^"), QStringLiteral("-"), QStringLiteral("2*(x+1"),
        QStringLiteral("(x+1)("), QStringLiteral("x+1)"), QStringLiteral(")x"),
        QStringLiteral("2*( )"), QStringLiteral("2 3"), QStringLiteral("x2"),
        QStringLiteral("(x+1)2"), QStringLiteral("2e5"), QStringLiteral("1,2,3"),
        QStringLiteral("x+,"), QStringLiteral("1E+999"), QStringLiteral("--2"),
        QStringLiteral("sin"), QStringLiteral("sqrt*x"), QStringLiteral("2#x"),
        QStringLiteral("   "), QString(), QStringLiteral("ln(x)"), QStringLiteral("lg(x)"),
        QStringLiteral("ln(x)+1"), QStringLiteral("x%0,5"), QStringLiteral("sqrt(x)%2"),
        QStringLiteral("0^x"), QStringLiteral("sqrt(x)^0"), QStringLiteral("1^ln(x)"),
        QStringLiteral("x^0,5"), QStringLiteral("x^(1/3)"), QStringLiteral("3000000000%x"),
        QStringLiteral("1/x"), QStringLiteral("-1/x"), QStringLiteral("x/x"),
        QStringLiteral("10^x"), QStringLiteral("arcsin(x)"), QStringLiteral("x%3"),
        QStringLiteral("x%4"), QStringLiteral("0,1+0,2*0,3"), QStringLiteral("1-0,9-0,1"),
        QStringLiteral("(0,7-0,1)/0,3"), QStringLiteral("-(0,1+0,2)*3"),
        QStringLiteral("1,1*-0,3/-0,7"), QStringLiteral("-0*5"),
        QStringLiteral(
            "0,10000000000000000000000000000000000000000000000000000000000000000000000001"),
        QStringLiteral("x^3-2*x+1"), QStringLiteral("sin(x)*x^2+3*x-1"),
        QStringLiteral("0,3 * x + -1,7"), QStringLiteral("1 * (x ^ 4) + -5 * (x ^ 2) + 4"),
        QStringLiteral("x(x+1)/(x-1)"), QStringLiteral("sqrt x + ln x"), QStringLiteral("tg(x)"),
        QStringLiteral("x^-1+2^10"), QStringLiteral("2^x+x^0,5"), QStringLiteral("sin x*pi"),
        QStringLiteral("(x+1)(x-1)/(-x)"), QStringLiteral("1,5E+15*x-1E-07"),
        QStringLiteral("x²−3·x"), QStringLiteral("x = 2"), QStringLiteral("y = x"),
        QStringLiteral("x^1000"), QStringLiteral("x^(-1000)"), QStringLiteral("(x+1)^1000"),
        QString(101, QLatin1Char('(')) + QStringLiteral("x") + QString(101, QLatin1Char(')')),
        QString(100, QLatin1Char('(')) + QStringLiteral("x") + QString(100, QLatin1Char(')')),
        QStringLiteral("x^x^x^x^x^x^x^x^x^x"), QStringLiteral("arccos(x)+arcsin(x)"),
        QStringLiteral("atn(x)*arctg(x)"), QStringLiteral("log(x)"), QStringLiteral("ctg 0"),
        QStringLiteral("abs(-x)"), QStringLiteral("exp exp x"), QStringLiteral("sin sin sin x"),
        QStringLiteral("√x"), QStringLiteral("x!"), QStringLiteral("|x|") };
    return list;
}

// Where the values are taken: the suite's −2 and 3 and a few more.
std::vector<double> valuePlaces(GoldenRandom &random)
{
    // Extra x values reach zero, tiny and huge magnitudes, and places where common functions are
    // undefined; the random alternative gives multiples of one eighth, for example −13 gives
    // −1.625.
    static const std::vector<double> pool = { 0.0, 0.5, -0.5, 1.0, -1.0, 10.0, -10.0, 1e-7, 1e15,
        400.0, 2.5, 3.14159265358979, -9.73, 0.1, 1e300, -1e-300, 7.0, 1000.0 };
    std::vector<double> xs = { -2.0, 3.0 };
    const int more = random.between(1, 3);
    for (int i = 0; i < more; ++i)
        xs.push_back(random.chance(70) ? random.pick(pool) : random.between(-80, 80) / 8.0);
    return xs;
}

// --- Formulas for the exact key points. ---------------------------------

QString polynomialFromRoots(GoldenRandom &random)
{
    // Writes a product of linear factors with whole roots from −6 to 6, each factor optionally
    // with coefficient 2, and an optional leading scale. Root −3 with coefficient 2 gives
    // "(2x+3)"; root 0 gives "(x-0)". A scale of −1 is written as a bare minus, and a scale of 1
    // writes nothing.
    const int degree = random.between(1, 4);
    QString text;
    const long long scale = random.chance(70) ? 1 : random.nonZero(3);
    if (scale != 1)
        text += scale == -1 ? QStringLiteral("-") : number(scale);
    for (int i = 0; i < degree; ++i) {
        const long long root = random.between(-6, 6);
        const long long q = random.chance(80) ? 1 : 2;
        text += QLatin1Char('(') + (q == 1 ? QString() : number(q)) + QStringLiteral("x")
            + (root < 0 ? QStringLiteral("+") + number(-root) : QStringLiteral("-") + number(root))
            + QLatin1Char(')');
    }
    return text;
}

// Picks a formula for the exact key points: a root product, a random quadratic, a ratio of two
// root products, or one of the fixed cases, which include removable holes, high powers,
// coefficients beyond double range and malformed text.
QString keyPointFormula(GoldenRandom &random)
{
    static const std::vector<QString> fixed = { QStringLiteral("x^2-2x-7"),
        QStringLiteral("x² − 1"), QStringLiteral("6x^2-5x+1"), QStringLiteral("x^1000"),
        QStringLiteral("x^(-1000)"), QStringLiteral("1/(x - 1E-12)"),
        QStringLiteral("(x^2-9)/(x-3)"), QStringLiteral("(x-3)^2/(x-3)"),
        QStringLiteral("x/(x^2+1)"), QStringLiteral("x^3-3x+1"), QStringLiteral("(x+1)^1000"),
        QStringLiteral("sin(x)"), QStringLiteral("x^3"), QStringLiteral("5"), QStringLiteral("0"),
        QStringLiteral("x"), QStringLiteral("2x+1"), QStringLiteral("0,5x^2 - 2"),
        QStringLiteral("1E+400x^2"), QStringLiteral("x^2 - 1E+400"), QStringLiteral("x^25 - 1"),
        QStringLiteral("(x-1)^24"), QStringLiteral("(x-1)^25"), QStringLiteral("x^4 - 10x^2 + 1"),
        QStringLiteral("x^2/(x-1)"), QStringLiteral("abs(x)"), QStringLiteral("x%2"),
        QStringLiteral("pi x"), QStringLiteral("2^x"), QStringLiteral("1/x"),
        QStringLiteral("1/x^2"), QStringLiteral("(x^2-1)/(x^2-4)"), QStringLiteral("x^4-5x^2+4"),
        QStringLiteral("x^3-6x^2+11x-6"), QStringLiteral("x^4-2x^2+1"),
        QStringLiteral("(x+1)/(x-1)"), QStringLiteral("x^2+1"), QStringLiteral("x^2+x+1"),
        QStringLiteral("x^5-x"), QStringLiteral("x^6-3x^2+2"), QStringLiteral("x*x - 4"),
        QStringLiteral("2sin x"), QStringLiteral("sqrt(x)"), QStringLiteral("x^0,5"),
        QStringLiteral("x^2+"), QStringLiteral("x^2-1E-400"), QStringLiteral("1E-12x^2 - 1"),
        QStringLiteral("(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)"), QStringLiteral("x^12 - 1"),
        QStringLiteral("x^3 - 2"), QStringLiteral("(x^2 - 2)(x^2 - 3)"),
        QStringLiteral("х^2 - 4") };
    switch (random.below(6)) {
    case 0:
    case 1:
        return polynomialFromRoots(random);
    case 2: {
        const long long a = random.nonZero(5);
        const long long b = random.between(-9, 9);
        const long long c = random.between(-9, 9);
        // The plus is added only for non-negative terms because a negative number already carries
        // its minus; a=2, b=−3, c=0 gives "2x^2-3x+0".
        return number(a) + QStringLiteral("x^2") + (b < 0 ? QString() : QStringLiteral("+"))
            + number(b) + QStringLiteral("x") + (c < 0 ? QString() : QStringLiteral("+"))
            + number(c);
    }
    case 3:
        return polynomialFromRoots(random) + QStringLiteral("/") + polynomialFromRoots(random);
    default:
        return random.pick(fixed);
    }
}

// Picks the x range for key points or meetings: common spans, an enormous one, a random span in
// quarter steps starting between −20 and 10, and deliberately reversed or zero-width ranges.
std::pair<double, double> range(GoldenRandom &random)
{
    switch (random.below(10)) {
    case 0:
        return { 0.5, 10 };
    case 1:
        return { -9e9, 9e9 };
    case 2:
        return { -1, 1 };
    case 3:
        return { -100, 100 };
    case 4: {
        const double from = random.between(-80, 40) / 4.0;
        return { from, from + random.between(1, 60) / 4.0 };
    }
    case 5:
        return random.chance(50) ? std::pair<double, double> { 10, -10 }
                                 : std::pair<double, double> { 2.5, 2.5 };
    default:
        return { -10, 10 };
    }
}

} // namespace

// Builds the inequality-window records; each record's fields are the form ("quadratic" or
// "linear"), the three box texts and a sign.
std::vector<GoldenRecord> GoldenInequalities(GoldenRandom &random)
{
    std::vector<GoldenRecord> records;
    QSet<QString> seen;
    // Duplicates are found by the joined line of the fields, so the same boxes with the same sign
    // are kept only once.
    const auto keepSigned = [&](bool quadratic, const QString &a, const QString &b,
                                const QString &c, const QString &sign) {
        const QStringList fields
            = { quadratic ? QStringLiteral("quadratic") : QStringLiteral("linear"), a, b, c, sign };
        if (!seen.contains(GoldenLine(fields))) {
            seen.insert(GoldenLine(fields));
            records.push_back({ QStringLiteral("inequality"), fields, {} });
        }
    };
    // The sign is drawn before keepSigned checks for duplicates, so a dropped duplicate still uses
    // its draw and the draws after it stay in place.
    const auto keep = [&](bool quadratic, const QString &a, const QString &b, const QString &c) {
        keepSigned(quadratic, a, b, c, random.pick(signs()));
    };
    // Zero coefficients and missing terms, each sign.
    static const std::vector<std::pair<bool, QStringList>> zeros = {
        { true, { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0") } },
        { true, { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-1") } },
        { true, { QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("-4") } },
        { true, { QStringLiteral("0"), QStringLiteral("-2"), QStringLiteral("0") } },
        { true, { QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0") } },
        { true, { QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("4") } },
        { true, { QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("4") } },
        { true, { QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-2") } },
        { true, { QStringLiteral("1"), QStringLiteral("-5"), QStringLiteral("3") } },
        { false, { QStringLiteral("0"), QStringLiteral("0"), QString() } },
        { false, { QStringLiteral("0"), QStringLiteral("-3"), QString() } },
        { false, { QStringLiteral("-2"), QStringLiteral("0"), QString() } },
        { false, { QStringLiteral("3"), QStringLiteral("-1"), QStringLiteral("abc") } },
    };
    // Every zero and missing-term case is kept with each of the four signs, before any random
    // draw.
    for (const auto &[quadratic, boxes] : zeros) {
        for (const QString &sign : signs())
            keepSigned(quadratic, boxes[0], boxes[1], boxes[2], sign);
    }
    for (int i = 0; i < 130; ++i) {
        // a(x − r₁)(x − r₂): whole roots, one root twice, or none.
        const long long a = random.chance(70) ? random.nonZero(3) : random.nonZero(9);
        const long long r1 = random.between(-9, 9);
        const long long r2 = random.chance(15) ? r1 : random.between(-9, 9);
        // Expands a(x − r₁)(x − r₂) into box values; a=2, r₁=1, r₂=3 gives b = −2·4 = −8 and c =
        // 2·3 = 6, the boxes "2", "-8", "6". Choosing r₂ = r₁ gives a double root.
        keep(true, number(a), number(-a * (r1 + r2)), number(a * r1 * r2));
    }
    for (int i = 0; i < 90; ++i)
        keep(true, number(random.between(-9, 9)), number(random.between(-20, 20)),
            number(random.between(-30, 30)));
    for (int i = 0; i < 50; ++i)
        keep(true, decimalBox(random), decimalBox(random), decimalBox(random));
    // Linear records fill only the first two boxes; the third is mostly empty and otherwise an odd
    // text.
    for (int i = 0; i < 70; ++i)
        keep(false, number(random.between(-9, 9)), number(random.between(-20, 20)),
            random.chance(70) ? QString() : random.pick(oddBoxes()));
    // Starts from ordinary whole coefficients and replaces one of the three boxes with an odd
    // text; the record is usually quadratic.
    for (int i = 0; i < 90; ++i) {
        QStringList boxes = { number(random.nonZero(5)), number(random.between(-9, 9)),
            number(random.between(-9, 9)) };
        boxes[random.below(3)] = random.pick(oddBoxes());
        keep(random.chance(80), boxes[0], boxes[1], boxes[2]);
    }
    return records;
}

// Builds the graph records of three kinds: "formula" with its text and the x values, "keypoints"
// with a formula and a range, and "meetings" with two formulas and a range.
std::vector<GoldenRecord> GoldenGraphs(GoldenRandom &random)
{
    std::vector<GoldenRecord> records;
    QSet<QString> seen;
    // A repeated text returns before valuePlaces is called, so it draws no x values and the later
    // draws shift.
    const auto keepFormula = [&](const QString &text) {
        if (seen.contains(text))
            return;
        seen.insert(text);
        QStringList fields = { text };
        for (const double x : valuePlaces(random))
            fields << GoldenNumber(x);
        records.push_back({ QStringLiteral("formula"), fields, {} });
    };
    QStringList made;
    for (const QString &text : fixedFormulas())
        keepFormula(text);
    // Every generated text is collected in made, including those dropped as repeats, so the
    // slipped variants below can start from any of them.
    for (int i = 0; i < 230; ++i) {
        const QString text = formula(random, random.between(1, 4));
        made << text;
        keepFormula(text);
    }
    for (int i = 0; i < 80; ++i)
        keepFormula(GoldenSlip(random, made[random.below(int(made.size()))]));

    // Key-point and meeting records use their own repeat set, keyed by the joined fields rather
    // than by the formula alone, so one formula may appear with several ranges.
    QSet<QString> points;
    const auto keepPoints = [&](const QString &kind, const QStringList &fields) {
        if (!points.contains(GoldenLine(fields))) {
            points.insert(GoldenLine(fields));
            records.push_back({ kind, fields, {} });
        }
    };
    for (int i = 0; i < 260; ++i) {
        const auto [x1, x2] = range(random);
        keepPoints(QStringLiteral("keypoints"),
            { keyPointFormula(random), GoldenNumber(x1), GoldenNumber(x2) });
    }
    // Fixed meeting pairs: tangent and crossing lines and parabolas, parallel and identical lines,
    // equal formulas written differently, a removable hole, and pairs that never meet, all on the
    // range −10 to 10.
    static const std::vector<std::pair<QString, QString>> pairs = {
        { QStringLiteral("x^2"), QStringLiteral("2x+3") },
        { QStringLiteral("x^2"), QStringLiteral("x+1") },
        { QStringLiteral("2x+1"), QStringLiteral("2x-3") },
        { QStringLiteral("1/x"), QStringLiteral("x") },
        { QStringLiteral("x^2"), QStringLiteral("x*x") },
        { QStringLiteral("sin(x)"), QStringLiteral("x") },
        { QStringLiteral("2x+1"), QStringLiteral("2x+1") },
        { QStringLiteral("x^2"), QStringLiteral("-x^2+8") },
        { QStringLiteral("x^3"), QStringLiteral("x") },
        { QStringLiteral("(x^2-9)/(x-3)"), QStringLiteral("x+3") },
        { QStringLiteral("5"), QStringLiteral("x^2+1") },
        { QStringLiteral("x^2+1"), QStringLiteral("0") },
    };
    for (const auto &[first, second] : pairs)
        keepPoints(QStringLiteral("meetings"),
            { first, second, QStringLiteral("-10"), QStringLiteral("10") });
    for (int i = 0; i < 150; ++i) {
        const auto [x1, x2] = range(random);
        // Half the time the first formula is a random line such as "3x-5" or "-2x+0"; otherwise it
        // is another key-point formula.
        const QString first = random.chance(50) ? number(random.nonZero(4)) + QStringLiteral("x")
                + (random.chance(50) ? QStringLiteral("+") : QStringLiteral("-"))
                + number(random.between(0, 9))
                                                : keyPointFormula(random);
        keepPoints(QStringLiteral("meetings"),
            { first, keyPointFormula(random), GoldenNumber(x1), GoldenNumber(x2) });
    }
    return records;
}
