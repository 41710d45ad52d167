/*
 * Checks Calculate, which reads a typed graph formula into postfix steps and evaluates it at x.
 * The rows cover the postfix and values of school notation, and the message and selected span of
 * each unreadable formula. They also cover where a value becomes NaN or a signed infinity, and
 * that plain arithmetic matches the native double operations bit for bit. Very deep or long input
 * must be refused or computed without trouble, PointValue must agree with reading PointText back,
 * and a formula read once must match FormulaValue rereading it per point. TextbookFormula prints a
 * typed formula for a legend, and every expected text assumes a decimal comma.
 */
#include "graph/calculate.h"
#include "graph/formulavalue.h"
#include "graph/textbookformula.h"

#include <QRandomGenerator>
#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// These are the expected values of the gap rows; NaN never equals itself under ==, so rows
// expecting notANumber go through sameValue or bit checks.
const double inf = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Copies the double's 64 bits with memcpy, a well-defined reinterpretation. Comparing these bits,
// unlike ==, tells -0.0 from 0.0 and catches a difference in the last binary digit.
std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Same double, NaN equal to NaN.
bool sameValue(double actual, double expected)
{
    // Only the expected value decides the NaN case: an actual NaN against a finite expectation
    // falls through to ==, which is then false.
    if (std::isnan(expected))
        return std::isnan(actual);
    return actual == expected;
}

// Seventeen significant digits print any double so it reads back to the same value, so a failure
// message shows the exact actual result.
QString valueText(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

// Qt runs each slot once per row of its _data table; the other slots run once.
class TestCalculate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void schoolNotation_data();
    void schoolNotation();
    void unreadable_data();
    void unreadable();
    void textbookFormula_data();
    void textbookFormula();
    void gaps_data();
    void gaps();
    void arithmeticKeepsItsBits_data();
    void arithmeticKeepsItsBits();
    void constantsAreExact();
    void bothDecimalSeparators();
    void deepNesting();
    void longFormula();

    void pointText_data();
    void pointText();
    void pointValueReadsThePointText();
    void readOnceGivesTheBitsOfReadingEveryPoint_data();
    void readOnceGivesTheBitsOfReadingEveryPoint();
};

void TestCalculate::initTestCase()
{
    // Guards every row below: the postfix, error texts and PointText results are written with a
    // comma, so another default locale would fail them all.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
}

// How a formula is read (its postfix steps) and its value at x = −2 and 3.
void TestCalculate::schoolNotation_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("postfix");
    QTest::addColumn<double>("atMinus2");
    QTest::addColumn<double>("at3");
    // Postfix lists each operand and operator followed by a blank, with neg as the unary minus;
    // for -x^2 the sign comes after the power, so at x = 3 the value is -(9) = -9.
    const auto row = [](const char *name, const QString &formula, const char *postfix,
                         double atMinus2, double at3) {
        QTest::newRow(name) << formula << QString::fromUtf8(postfix) << atMinus2 << at3;
    };

    // Order of operations.
    row("sign below the power", "-x^2", "x 2 ^ neg ", -4, -9);
    row("power before the product", "2*x^2-x", "2 x 2 ^ * x - ", 10, 15);
    row("negated power of a number", "-2^2", "2 2 ^ neg ", -4, -4);
    // Right grouping does 3^2 = 9 first, then 2^9 = 512; left grouping would give 8^2 = 64.
    row("power groups from the right", "2^3^2", "2 3 2 ^ ^ ", 512, 512);
    row("sign of the exponent", "2^-1", "2 1 neg ^ ", 0.5, 0.5);
    row("bracketed negative base", "(-2)^2", "2 neg 2 ^ ", 4, 4);
    row("product of a power", "2*3^2", "2 3 2 ^ * ", 18, 18);
    // At x = -2 the expected std::pow of a negative base to a non-whole exponent is NaN, so this
    // row relies on sameValue matching NaN with NaN.
    row("power of a power from the right", "x^2^0,5", "x 2 0,5 ^ ^ ",
        std::pow(-2.0, std::pow(2.0, 0.5)), std::pow(3.0, std::pow(2.0, 0.5)));
    row("signed exponent of a power", "2^-x^2", "2 x 2 ^ neg ^ ", 1.0 / 16, 1.0 / 512);
    // Left grouping: at x = 3, (12/3)*2 = 8, not 12/6 = 2.
    row("product and quotient from the left", "12/x*2", "12 x / 2 * ", -12, 8);
    row("difference from the left", "10-x-3", "10 x - 3 - ", 9, 4);
    row("sign after an operator", "1 * (x ^ 2) + -3 * x + 2", "1 x 2 ^ * 3 neg x * + 2 + ", 12, 2);
    // % shares the level of * and /: at x = 3, 7 % 3 = 1, then 1*2 = 2.
    row("remainder on the level of the product", "7%x*2", "7 x % 2 * ", 2, 2);

    // Products without a sign.
    row("number and x", "2x", "2 x * ", -4, 6);
    row("number and a power", "2x^2", "2 x 2 ^ * ", 8, 18);
    row("number and a bracket", "3(x+1)", "3 x 1 + * ", -3, 12);
    row("two brackets", "(x+1)(x-1)", "x 1 + x 1 - * ", 3, 8);
    row("x and a bracket", "x(x+1)", "x x 1 + * ", 2, 12);
    row("number and a function", "2sin(x)", "2 x sin * ", 2 * std::sin(-2.0), 2 * std::sin(3.0));
    row("number, pi and x", "2pi x", "2 pi * x * ", 2 * 3.14159265358979 * -2,
        2 * 3.14159265358979 * 3);
    row("negated product", "-3x", "3 neg x * ", 6, -9);
    // 1/2x reads as (1/2)*x, not 1/(2x): at x = 3 that is 1.5.
    row("on the level of the product", "1/2x", "1 2 / x * ", -1, 1.5);

    // Function names without a bracket.
    row("argument up to the sign", "sin 2x", "2 x * sin ", std::sin(-4.0), std::sin(6.0));
    row("argument with its power", "sin x^2", "x 2 ^ sin ", std::sin(4.0), std::sin(9.0));
    // An explicit * ends the argument, so this is sin(x)*2, unlike the unsigned product in sin 2x.
    row("product after the argument", "sin x*2", "x sin 2 * ", std::sin(-2.0) * 2,
        std::sin(3.0) * 2);
    row("bracketed argument, then the power", "sin(x)^2", "x sin 2 ^ ", std::pow(std::sin(-2.0), 2),
        std::pow(std::sin(3.0), 2));
    // At x = -2 the square root has no value, so the whole sum is NaN even though + 1 follows it.
    row("sum after the argument", "sqrt x + 1", "x sqrt 1 + ", notANumber, std::sqrt(3.0) + 1);

    // Words and signs as a pupil types or pastes them.
    row("upper case", "SIN(X)+PI", "x sin pi + ", std::sin(-2.0) + 3.14159265358979,
        std::sin(3.0) + 3.14159265358979);
    row("school names", "tg x + ctg(x) - lg(abs(x))", "x tg x ctg + x abs lg - ",
        std::tan(-2.0) + 1 / std::tan(-2.0) - std::log10(2.0),
        std::tan(3.0) + 1 / std::tan(3.0) - std::log10(3.0));
    row("x of exp", "exp(x)", "x exp ", std::exp(-2.0), std::exp(3.0));
    // Small whole powers are products.
    row("e to a power", "e^x", "e x ^ ", std::pow(2.718282, -2), 2.718282 * 2.718282 * 2.718282);
    // A lower-case e after a digit is the constant times the number, not an exponent; only a
    // capital E starts one, as the next row keeps 1,5E+15 as a single number.
    row("lower-case e after a number", "2e+1", "2 e * 1 + ", 2 * 2.718282 + 1, 2 * 2.718282 + 1);
    row("exponent form", "1,5E+15x", "1,5E+15 x * ", -3e15, 4.5e15);
    row("equation with a coefficient in exponent form", "1E+15 * (x ^ 2) + 0 * x + 0",
        "1E+15 x 2 ^ * 0 x * + 0 + ", 4e15, 9e15);
    // Superscript digits become ^ powers: at x = -2 the value is 4 + (-8) = -4.
    row("superscripts", QStringLiteral("x² + x³"), "x 2 ^ x 3 ^ + ", -4, 36);
    // ·, −, : and × read as *, -, / and *: at x = 3 the value is 6 − (6/3)·1 = 4.
    row("printed signs", QStringLiteral("2·x − 6:3 × 1"), "2 x * 6 3 / 1 * - ", -6, 4);
    row("Greek pi", QStringLiteral("2π"), "2 pi * ", 2 * 3.14159265358979, 2 * 3.14159265358979);
    // Capital and small Cyrillic Х both read as x: at x = -2 the value is 4 + 4 = 8.
    row("Cyrillic x", QStringLiteral("Х^2 - 2х"), "x 2 ^ 2 x * - ", 8, 3);
    row("spaces", "  2 *  x ", "2 x * ", -4, 6);
}

void TestCalculate::schoolNotation()
{
    QFETCH(QString, formula);
    QFETCH(QString, postfix);
    QFETCH(double, atMinus2);
    QFETCH(double, at3);

    // Reading happens in the constructor; the postfix and values are checked only after isRead, so
    // a parse failure shows its errorText.
    const Calculate calculate(formula);
    QVERIFY2(calculate.isRead(), qPrintable(calculate.errorText()));
    QCOMPARE(calculate.Postfix(), postfix);
    const double actualAtMinus2 = calculate.Evaluate(-2);
    const double actualAt3 = calculate.Evaluate(3);
    QVERIFY2(sameValue(actualAtMinus2, atMinus2), qPrintable(valueText(actualAtMinus2)));
    QVERIFY2(sameValue(actualAt3, at3), qPrintable(valueText(actualAt3)));
}

// What the line under the formula says, and the piece selected in the box.
void TestCalculate::unreadable_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    // position and length are the span selected in the input box, counted in characters of the
    // formula; for 2*sinx the span starts at 2 and covers the 4 characters of sinx.
    const auto row = [](const char *name, const QString &formula, const char *error, int position,
                         int length) {
        QTest::newRow(name) << formula << QString::fromUtf8(error) << position << length;
    };

    // A function's name glued to what follows is told how to write it.
    row("name glued to x", "2*sinx", "«sinx». Напишите sin x или sin(x)", 2, 4);
    row("the longest name", "ARCSINx", "«ARCSINx». Напишите arcsin x или arcsin(x)", 0, 7);
    row("name glued to pi", "sqrtpi", "«sqrtpi». Напишите sqrt pi или sqrt(pi)", 0, 6);
    row("unknown word", "abc", "неизвестное слово «abc»", 0, 3);
    // The quoted word is cut to 15 letters and an ellipsis, but the selection still covers all 26
    // characters.
    row("long unknown word is cut", "abcdefghijklmnopqrstuvwxyz",
        "неизвестное слово «abcdefghijklmno…»", 0, 26);
    row("nothing after an operator", "2*", "после «*» нет числа", 1, 1);
    row("nothing before an operator", "*2", "перед «*» нет числа", 0, 1);
    row("operator after an operator", "2+*3", "после «+» нет числа", 1, 1);
    row("nothing after a power", "x^", "после «^» нет числа", 1, 1);
    row("lone sign", "-", "после «-» нет числа", 0, 1);
    // An unclosed bracket selects the opening bracket itself, at position 2 here.
    row("bracket not closed", "2*(x+1", "не хватает закрывающей скобки", 2, 1);
    row("bracket open at the end", "(x+1)(", "не хватает закрывающей скобки", 5, 1);
    row("bracket not opened", "x+1)", "лишняя закрывающая скобка", 3, 1);
    row("bracket closed first", ")x", "лишняя закрывающая скобка", 0, 1);
    row("empty brackets", "2*( )", "пустые скобки", 2, 3);
    // Two numbers without a sign are reported at the second one.
    row("two numbers", "2 3", "между «2» и «3» нет знака", 2, 1);
    row("x and a number", "x2", "между «x» и «2» нет знака", 1, 1);
    row("bracket and a number", "(x+1)2", "между «)» и «2» нет знака", 5, 1);
    // 2e5 is no exponent form: lower-case e is the constant, so the 5 after it lacks a sign.
    row("lower-case e and digits", "2e5", "между «e» и «5» нет знака", 2, 1);
    row("two separators", "1,2,3", "неверная запись числа «1,2,3»", 0, 5);
    row("separator alone", "x+,", "неверная запись числа «,»", 2, 1);
    // A literal beyond the double range is refused rather than read as infinity.
    row("number beyond the range", "1E+999", "слишком большое число «1E+999»", 0, 6);
    row("two signs", "--2", "два знака подряд", 0, 2);
    row("function without argument", "sin", "после «sin» нет аргумента", 0, 3);
    row("function before an operator", "sqrt*x", "после «sqrt» нет аргумента", 0, 4);
    row("unknown character", "2#x", "непонятный знак «#»", 1, 1);
    row("blanks only", "   ", "формула пуста", 0, 3);
    // The first fault in the text is the one said.
    row("first fault first", "*2+abc", "перед «*» нет числа", 0, 1);
}

void TestCalculate::unreadable()
{
    QFETCH(QString, formula);
    QFETCH(QString, error);
    QFETCH(int, position);
    QFETCH(int, length);

    const Calculate calculate(formula);
    // After a failed read the postfix is empty and Evaluate gives NaN, checked here at x = 1.
    QVERIFY(!calculate.isRead());
    QCOMPARE(calculate.errorText(), error);
    QCOMPARE(int(calculate.errorPosition()), position);
    QCOMPARE(int(calculate.errorLength()), length);
    QVERIFY(calculate.Postfix().isEmpty());
    QVERIFY(std::isnan(calculate.Evaluate(1)));
}

// Where a step has no value the whole value is missing (a gap in the
// graph), and an infinite value keeps its sign.
void TestCalculate::gaps_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("value");

    QTest::newRow("natural logarithm of zero") << "ln(x)" << 0.0 << -inf;
    QTest::newRow("decimal logarithm of zero") << "lg(x)" << 0.0 << -inf;
    QTest::newRow("logarithm of a negative number") << "ln(x)+1" << -1.0 << notANumber;
    // % works on rounded operands: 0,5 becomes a zero divisor, so there is no value, and in the
    // last row 6,5 becomes 6, as 6 % 4 = 2 shows.
    QTest::newRow("divisor rounding to zero") << "x%0,5" << 3.0 << notANumber;
    QTest::newRow("missing root inside a remainder") << "sqrt(x)%2" << -1.0 << notANumber;
    QTest::newRow("zero to a negative power") << "0^x" << -1.0 << inf;
    // Unlike std::pow, which gives 1 both for NaN to the power 0 and for 1 to the power NaN, a
    // missing value at any step leaves the whole result missing.
    QTest::newRow("missing value to the power 0") << "sqrt(x)^0" << -1.0 << notANumber;
    QTest::newRow("one to a missing power") << "1^ln(x)" << -1.0 << notANumber;
    QTest::newRow("broken power of a negative number") << "x^0,5" << -4.0 << notANumber;
    // The cube root of -8 is not taken as -2: any non-whole power of a negative base is a gap.
    QTest::newRow("cube root of a negative number") << "x^(1/3)" << -8.0 << notANumber;
    // A dividend beyond the whole-number range that % handles gives no value, though 3000000000 %
    // 7 exists arithmetically.
    QTest::newRow("remainder out of the whole range") << "3000000000%x" << 7.0 << notANumber;
    QTest::newRow("one by zero") << "1/x" << 0.0 << inf;
    QTest::newRow("minus one by zero") << "-1/x" << 0.0 << -inf;
    QTest::newRow("zero by zero") << "x/x" << 0.0 << notANumber;
    QTest::newRow("power beyond a double") << "10^x" << 400.0 << inf;
    QTest::newRow("exp beyond a double") << "exp(x)" << 1000.0 << inf;
    QTest::newRow("arcsin outside its range") << "arcsin(x)" << 2.0 << notANumber;
    // Whole powers and roots of what has them stay.
    QTest::newRow("whole power of a negative x") << "x^2" << -4.0 << 16.0;
    QTest::newRow("root of a positive x") << "x^0,5" << 4.0 << 2.0;
    // The remainder keeps the dividend's sign: -7 % 3 is -1, not 2.
    QTest::newRow("remainder of a negative dividend") << "x%3" << -7.0 << -1.0;
    QTest::newRow("remainder of a rounded half") << "x%4" << 6.5 << 2.0;
}

void TestCalculate::gaps()
{
    QFETCH(QString, formula);
    QFETCH(double, x);
    QFETCH(double, value);
    const double actual = Calculate(formula).Evaluate(x);
    QVERIFY2(sameValue(actual, value), qPrintable(valueText(actual)));
}

// Formulas of numbers, signs and brackets compute exactly the double
// operations they write, in the order they always had.
void TestCalculate::arithmeticKeepsItsBits_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("value");

    // The expected values are computed by the compiler from the same literals, so the parser's
    // decimal reading and operation order must match them to the last bit.
    QTest::newRow("sum of products") << "0,1+0,2*0,3" << 0.1 + 0.2 * 0.3;
    QTest::newRow("difference from the left") << "1-0,9-0,1" << (1 - 0.9) - 0.1;
    QTest::newRow("quotient of a group") << "(0,7-0,1)/0,3" << (0.7 - 0.1) / 0.3;
    QTest::newRow("negated group") << "-(0,1+0,2)*3" << -(0.1 + 0.2) * 3;
    QTest::newRow("signed factors") << "1,1*-0,3/-0,7" << 1.1 * -0.3 / -0.7;
    // The result must stay negative zero, which bitsOf tells apart from 0.0.
    QTest::newRow("negative zero") << "-0*5" << -0.0 * 5;
    // Digits beyond double precision must still round to the same double as the literal 0.1.
    QTest::newRow("long decimals")
        << "0,10000000000000000000000000000000000000000000000000000000000000000000000001" << 0.1;
}

void TestCalculate::arithmeticKeepsItsBits()
{
    QFETCH(QString, formula);
    QFETCH(double, value);
    QCOMPARE(bitsOf(Calculate(formula).Evaluate()), bitsOf(value));
}

void TestCalculate::constantsAreExact()
{
    QCOMPARE(
        bitsOf(Calculate(QStringLiteral("pi")).Evaluate()), std::uint64_t(0x400921FB54442D11ull));
    // e evaluates to exactly the rounded 2.718282, whether written in lower or upper case.
    QCOMPARE(Calculate(QStringLiteral("e")).Evaluate(), 2.718282);
    QCOMPARE(Calculate(QStringLiteral("E")).Evaluate(), 2.718282);
}

void TestCalculate::bothDecimalSeparators()
{
    // Commas read under the Russian default, and after the switch to US English both points and
    // commas still read while PointText writes a point. The locale is restored before any
    // QCOMPARE, because a failing compare returns at once and would leave English for the later
    // tests.
    const double commaHere = Calculate(QStringLiteral("x^0,5+0.25")).Evaluate(4);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const double point = Calculate(QStringLiteral("x^0.5+0.25")).Evaluate(4);
    const double comma = Calculate(QStringLiteral("x^0,5+0,25")).Evaluate(4);
    const QString text = PointText(-1.5);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(commaHere, 2.25);
    QCOMPARE(point, 2.25);
    QCOMPARE(comma, 2.25);
    QCOMPARE(text, QStringLiteral("-1.50000000000"));
}

void TestCalculate::deepNesting()
{
    const auto nested = [](int depth) {
        return QString(depth, QLatin1Char('(')) + QStringLiteral("x")
            + QString(depth, QLatin1Char(')'));
    };
    // Ninety-nine nested brackets still read and evaluate.
    QCOMPARE(Calculate(nested(99)).Evaluate(2), 2.0);
    // Beyond what a pupil writes, said at the bracket where it goes too deep.
    for (const QString &formula : { nested(100000), QStringLiteral("2^").repeated(100000) + "2",
             QStringLiteral("sin ").repeated(100000) + "x",
             QStringLiteral("-(").repeated(100000) }) {
        // Each formula nests 100000 levels of brackets, powers, functions or signs, and reading
        // must stop with the depth message.
        const Calculate calculate(formula);
        QCOMPARE(
            calculate.errorText(), QStringLiteral("слишком много вложенных скобок и степеней"));
    }
}

void TestCalculate::longFormula()
{
    // At x = 1 the sum of 50000 x terms is 50000, and at x = 0 the product of 50000 brackets (x+1)
    // is 1.
    const int terms = 50000;
    const Calculate sum(QStringLiteral("x+").repeated(terms - 1) + QStringLiteral("x"));
    QCOMPARE(sum.Evaluate(1), double(terms));
    const Calculate product(QStringLiteral("(x+1)").repeated(terms));
    QCOMPARE(product.Evaluate(0), 1.0);
    // A chain of divisions nests as deep as it is long: read, compiled,
    // copied and let go without running out of stack.
    const Calculate chain(QStringLiteral("x") + QStringLiteral("/1").repeated(100000));
    const Calculate copy = chain;
    QCOMPARE(copy.Evaluate(3), 3.0);
    // With left grouping the last division ends the postfix.
    QVERIFY(chain.Postfix().endsWith(QStringLiteral("1 / ")));
}

void TestCalculate::pointText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    // PointText writes eleven decimal places with the locale's separator and no digit grouping.
    QTest::newRow("negative") << -1.5 << "-1,50000000000";
    QTest::newRow("zero") << 0.0 << "0,00000000000";
    QTest::newRow("below one") << 0.09 << "0,09000000000";
    QTest::newRow("rounded to 11 places") << 0.123456789016 << "0,12345678902";
    QTest::newRow("no digit groups") << 1234567.0 << "1234567,00000000000";
    // -10 + 0.27 is not exactly -9.73 as a double, but rounding to eleven places hides the error.
    QTest::newRow("accumulated step") << -10 + 0.09 * 3 << "-9,73000000000";
}

void TestCalculate::pointText()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(PointText(x), text);
}

// PointValue computes what reading the point text gives, without writing
// it: checked against the text on the values where it could go wrong and on
// a large sample of every size.
void TestCalculate::pointValueReadsThePointText()
{
    const auto read = [](double x) {
        // In the C locale PointText writes a point, which from_chars reads regardless of locale
        // and rounds correctly.
        const QByteArray text = PointText(x, QLocale::c()).toLatin1();
        double value = 0;
        std::from_chars(text.constData(), text.constData() + text.size(), value);
        return value;
    };
    // These are edge values: both sides of the 5e-12 rounding boundary of the eleventh place,
    // exact binary fractions of 4096, signed zeros, large values and an accumulated step.
    QList<double> values = { 0.0, -0.0, 1e-13, -1e-13, 4.9999999999e-12, 5e-12, -5e-12, 1.0 / 4096,
        3.0 / 4096, -5.0 / 4096, 9999.99999999999, 9999.999999999995, 1e4, -1e4, 123456.789, 1e20,
        9007199254740993.0, -10 + 0.09 * 111 };
    // A fixed seed gives the same sample on every run.
    QRandomGenerator random(20261213);
    for (int i = 0; i < 200000; ++i) {
        // The magnitudes are spread evenly in exponent from 1e-13 to 1e6, then scaled by a random
        // fraction and given a random sign.
        const double magnitude = std::pow(10.0, -13 + 19 * random.generateDouble());
        values.append((random.bounded(2) ? -1 : 1) * magnitude * random.generateDouble());
        // Steps added up as the drawing adds them.
        values.append(-10 + 0.09 * i);
    }
    for (const double x : values) {
        // Bits are compared, so even the sign of a zero from PointValue must match the reading of
        // its text.
        if (bitsOf(PointValue(x)) != bitsOf(read(x)))
            QFAIL(qPrintable(valueText(x)));
    }
}

// The formula read once and evaluated at x gives the bits that writing x
// into its text and reading it afresh gives, as every point once was.
void TestCalculate::readOnceGivesTheBitsOfReadingEveryPoint_data()
{
    QTest::addColumn<QString>("formula");
    for (const char *formula : { "x^2", "x^3-2*x+1", "sin(x)*x^2+3*x-1", "-x^2", "2x^2-4",
             "1 * (x ^ 2) + -3 * x + 2", "0,3 * x + -1,7", "1 * (x ^ 4) + -5 * (x ^ 2) + 4",
             "x(x+1)/(x-1)", "sqrt x + ln x", "x%3", "exp(x)", "tg(x)" })
        QTest::newRow(formula) << QString::fromUtf8(formula);
}

void TestCalculate::readOnceGivesTheBitsOfReadingEveryPoint()
{
    QFETCH(QString, formula);
    const Calculate once(formula);
    QVERIFY(once.isRead());
    // Adding 0.09 repeatedly builds up rounding error the way the drawing does, which gives about
    // 223 points from -10 to near 10.
    for (double x = -10; x <= 10; x += 0.09) {
        const double value = once.Evaluate(x);
        const double afresh = FormulaValue(formula, x);
        // NaN bit patterns may differ, so two NaNs count as equal; any other difference, even -0.0
        // against 0.0, fails.
        if (bitsOf(value) != bitsOf(afresh) && !(std::isnan(value) && std::isnan(afresh)))
            QFAIL(qPrintable(valueText(x)));
    }
}

// A formula as typed, as the legend of a printed or saved graph writes it.
void TestCalculate::textbookFormula_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    // Powers become superscripts, a minus between terms becomes −, and binary signs get blanks
    // around them.
    QTest::newRow("square, minus between terms") << "x^2-4"
                                                 << "x² − 4";
    QTest::newRow("sign in front, plus") << "-x^2+2x+3"
                                         << "−x² + 2x + 3";
    // * becomes ·, and the sign after + is kept as a separate −.
    QTest::newRow("the equation windows' formula") << "1 * (x ^ 2) + -3 * x + 2"
                                                   << "1·(x²) + −3·x + 2";
    QTest::newRow("negative and long powers") << "x^-1+2^10"
                                              << "x⁻¹ + 2¹⁰";
    // Only whole-number exponents become superscripts; others keep ^ and their comma.
    QTest::newRow("a power that is no whole number stays") << "2^x+x^0,5"
                                                           << "2^x + x^0,5";
    QTest::newRow("a function with a blank, pi") << "sin x*pi"
                                                 << "sin x·π";
    QTest::newRow("brackets, a sign after one") << "(x+1)(x-1)/(-x)"
                                                << "(x + 1)(x − 1)/(−x)";
    // Numbers stay as typed: the exponent's hyphen in 1E-07 is not turned into −.
    QTest::newRow("a number the program writes large") << "1,5E+15*x-1E-07"
                                                       << "1,5E+15·x − 1E-07";
    QTest::newRow("signs already as printed") << "x²−3·x"
                                              << "x² − 3·x";
}

void TestCalculate::textbookFormula()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QCOMPARE(TextbookFormula(typed), written);
}

QTEST_GUILESS_MAIN(TestCalculate)
#include "tst_calculate.moc"
