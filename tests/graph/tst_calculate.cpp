#include "graph/calculate.h"
#include "graph/formulavalue.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

double evaluate(const QString &formula)
{
    Calculate calculate;
    calculate.setExpression(formula);
    return calculate.Evaluate();
}

// Same double, NaN equal to NaN and -0 apart from 0 only where asked.
bool sameValue(double actual, double expected)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    return actual == expected;
}

} // namespace

class TestCalculate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void postfixAndValue_data();
    void postfixAndValue();
    void constantsAreExact();
    void expressionReadsBack();
    void decimalPointLocale();

    void deepNesting_data();
    void deepNesting();
    void tooManyPendingValues();

    void pointText_data();
    void pointText();
    void formulaAt_data();
    void formulaAt();
    void formulaValue();
    void unknownWord_data();
    void unknownWord();
};

void TestCalculate::initTestCase()
{
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
}

void TestCalculate::postfixAndValue_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("postfix");
    QTest::addColumn<double>("value");
    const auto row = [](const char *name, const QString &formula, const QString &postfix,
                         double value) { QTest::newRow(name) << formula << postfix << value; };

    // Order of operations.
    row("group and sum", "2*(0,5)+1", "2 0,5 * 1 + ", 2.0);
    row("power on the level of *", "2*3^2", "2 3 * 2 ^ ", 36.0);
    row("power from the left", "2^3^2", "2 3 ^ 2 ^ ", 64.0);
    row("sign binds tighter", "-2^2", "-2 2 ^ ", 4.0);
    row("signed exponent", "2^-1", "2 -1 ^ ", 0.5);
    row("product before sum", "2+3*4", "2 3 4 * + ", 14.0);
    row("minus from the left", "10-4-3", "10 4 - 3 - ", 3.0);
    row("plus sign", "+3", "3 ", 3.0);
    row("plus a negated factor", "1 * 4 + -3 * 2", "1 4 * -3 2 * + ", -2.0);

    // Normalising: spaces, case, runs of ordinary characters.
    row("empty", "", " ", 0.0);
    row("blanks only", "   ", " ", 0.0);
    row("spaced", "2 * 3 + 1", "2 3 * 1 + ", 7.0);
    row("unspaced", "2*3+1", "2 3 * 1 + ", 7.0);
    row("upper case lowered", "SIN(0)", "0 sin ", 0.0);
    row("two operands, second ignored", "2 3", "2 ", 2.0);
    row("stray close", "2)", "2 ", 2.0);

    // Functions take a factor.
    row("function without parentheses", "sin 0", "0 sin ", 0.0);
    row("function squared", "sin(0)^2", "0 sin 2 ^ ", 0.0);
    row("function squared, no parentheses", "sin 0^2", "0 sin 2 ^ ", 0.0);
    row("argument is a factor", "cos 0*2", "0 cos 2 * ", 2.0);
    row("negated function", "-cos(0)", "0 -cos ", -1.0);
    row("nested functions", "exp(log(3))", "3 log exp ", std::exp(std::log(3.0)));
    row("arc tangent", "atn(1)*4", "1 atn 4 * ", std::atan(1.0) * 4);
    row("tangent", "tan(1)", "1 tan ", std::tan(1.0));

    // School names of functions, with the rules of the classic names.
    row("square root", "sqrt(16)", "16 sqrt ", 4.0);
    row("root of a negative number", "sqrt(-4)", "-4 sqrt ", notANumber);
    row("absolute value", "abs(-2,5)", "-2,5 abs ", 2.5);
    row("tg is tan", "tg(1)", "1 tg ", std::tan(1.0));
    row("ctg", "ctg(1)", "1 ctg ", 1.0 / std::tan(1.0));
    row("ctg of zero", "ctg(0)", "0 ctg ", inf);
    row("arctg is atn", "arctg(1)*4", "1 arctg 4 * ", std::atan(1.0) * 4);
    row("arcsin", "arcsin(1)", "1 arcsin ", std::asin(1.0));
    row("arccos", "arccos(0)", "0 arccos ", std::acos(0.0));
    row("arcsin outside its range", "arcsin(2)", "2 arcsin ", notANumber);
    row("ln is log", "ln(3)", "3 ln ", std::log(3.0));
    row("ln of zero is skipped", "ln(0)", "0 ln ", 0.0);
    row("lg", "lg(1000)", "1000 lg ", 3.0);
    row("lg of negative is skipped", "lg(-10)", "-10 lg ", -10.0);
    row("school name without parentheses", "sqrt 9*2", "9 sqrt 2 * ", 6.0);
    row("negated school name", "-sqrt(4)", "4 -sqrt ", -2.0);
    row("nested school names", "sqrt(abs(-16))", "-16 abs sqrt ", 4.0);
    row("school name in upper case", "SQRT(4)+LG(10)", "4 sqrt 10 lg + ", 3.0);
    row("beside exp", "exp(ln(2))*sqrt(exp(0))", "2 ln exp 0 exp sqrt * ", 2.0);
    row("school name without argument", "sqrt", " sqrt ", 0.0);
    row("misspelt name", "sqr(4)", "sqr ", 0.0); // an operand; the group is left over

    // Negated groups are negated whole.
    row("negated sum", "-(2+3)", "2 3 + -1 * ", -5.0);
    row("negated product", "-(2*3)", "2 3 * -1 * ", -6.0);
    row("negated power", "-(3^2)", "3 2 ^ -1 * ", -9.0);
    row("double negated group", "-(-(2))", "2 -1 * -1 * ", 2.0);
    row("negated group squared", "-(1+2)^2", "1 2 + -1 * 2 ^ ", 9.0);
    row("negated pi", "-pi", "-pi ", -CalculateConstants::pi());

    // What is left where a factor was expected.
    row("double minus", "--2", "-- ", 0.0); // "--" is no number
    row("open group", "(2", "2 ", 2.0);
    row("empty group", "()", ") ", 0.0);
    row("trailing operator", "2+", "2  + ", 2.0);
    row("lone sign", "-", "- ", 0.0); // read back as the operator
    row("lone function", "sin", " sin ", 0.0);
    row("operator first", "*2", "* ", 0.0);

    // Arithmetic gives infinities and not-a-number.
    row("one by zero", "1/0", "1 0 / ", inf);
    row("minus one by zero", "-1/0", "-1 0 / ", -inf);
    row("zero by zero", "0/0", "0 0 / ", notANumber);
    row("overflowing product", "1E300*1E300", "1e300 1e300 * ", inf);

    // Remainder of rounded whole numbers.
    row("remainder", "5%3", "5 3 % ", 2.0);
    row("remainder, negative dividend", "-7%3", "-7 3 % ", -1.0);
    row("remainder of rounded", "7,5%2", "7,5 2 % ", 0.0); // 7.5 rounds to 8
    row("half rounds to even", "6,5%4", "6,5 4 % ", 2.0);
    row("smallest whole by -1", "-2147483648%-1", "-2147483648 -1 % ", 0.0);

    // Skipped steps leave W as it was.
    row("unknown word", "abc", "abc ", 0.0);
    row("failed operand pushes W", "2*abc", "2 abc * ", 4.0);
    row("negated failed operand", "2*-abc", "2 -abc * ", -4.0);
    row("letter x left in", "2*X+1", "2 x * 1 + ", 5.0);
    row("log of negative", "log(-1)", "-1 log ", -1.0);
    row("log of zero", "log(0)", "0 log ", 0.0);
    row("remainder by zero", "5%0", "5 0 % ", 0.0);
    row("remainder out of range", "3000000000%7", "3000000000 7 % ", 7.0);
    row("root of negative", "(-8)^(1/3)", "-8 1 3 / ^ ", 1.0 / 3);
    row("power too large", "10^400", "10 400 ^ ", 400.0);
    row("zero to negative power", "0^-1", "0 -1 ^ ", -1.0);
    row("exp too large", "exp(1000)", "1000 exp ", 1000.0);
    row("exponent form splits", "1E+15", "1e 15 + ", 15.0);
    row("decimal point is no number here", "0.5", "0.5 ", 0.0);
    row("separator last", "7,*2", "7, 2 * ", 14.0);
    row("separator first", ",5*2", ",5 2 * ", 1.0);
    row("long number text",
        "0,10000000000000000000000000000000000000000000000000000000000000000000000001",
        "0,10000000000000000000000000000000000000000000000000000000000000000000000001 ", 0.1);
    row("number beyond the range", "2+1" + QString(400, QLatin1Char('0')),
        "2 1" + QString(400, QLatin1Char('0')) + " + ", 4.0);
}

void TestCalculate::postfixAndValue()
{
    QFETCH(QString, formula);
    QFETCH(QString, postfix);
    QFETCH(double, value);

    Calculate calculate;
    calculate.setExpression(formula);
    QCOMPARE(calculate.Postfix(), postfix);
    const double actual = calculate.Evaluate();
    QVERIFY2(sameValue(actual, value),
        qPrintable(
            QStringLiteral("%1 instead of %2").arg(actual, 0, 'g', 17).arg(value, 0, 'g', 17)));
}

void TestCalculate::constantsAreExact()
{
    const double pi = evaluate(QStringLiteral("pi"));
    std::uint64_t bits;
    std::memcpy(&bits, &pi, sizeof bits);
    QCOMPARE(bits, std::uint64_t(0x400921FB54442D11ull));
    QCOMPARE(evaluate(QStringLiteral("e")), 2.718282);
    QCOMPARE(evaluate(QStringLiteral("E")), 2.718282);
}

void TestCalculate::expressionReadsBack()
{
    Calculate calculate;
    calculate.setExpression(QStringLiteral("2*X + 1"));
    QCOMPARE(calculate.Expression(), QStringLiteral("2*X + 1"));
}

void TestCalculate::decimalPointLocale()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const double point = evaluate(QStringLiteral("0.5*3"));
    const double comma = evaluate(QStringLiteral("0,5*3"));
    const QString text = FormulaAt(QStringLiteral("x"), -1.5);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(point, 1.5);
    QCOMPARE(comma, 0.0); // "0,5" is no number there: the product starts from 0
    QCOMPARE(text, QStringLiteral("(-1.50000000000)"));
}

void TestCalculate::deepNesting_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("value");

    const int depth = 100000;
    QTest::newRow("parentheses") << QString(depth, QLatin1Char('(')) + QStringLiteral("2")
            + QString(depth, QLatin1Char(')'))
                                 << 2.0;
    QTest::newRow("unclosed parentheses")
        << QString(depth, QLatin1Char('(')) + QStringLiteral("2") << 2.0;
    // Sign, "--" operand, minus, again and again, ending "-2 - ": the
    // negations of the failed "--" operands cancel and leave 0 - -2.
    QTest::newRow("signs") << QString(depth, QLatin1Char('-')) + QStringLiteral("2") << 2.0;
    QTest::newRow("negated groups") << QStringLiteral("-(").repeated(depth) + QStringLiteral("2")
            + QString(depth, QLatin1Char(')'))
                                    << 2.0;
    QTest::newRow("functions") << QStringLiteral("atn ").repeated(depth) + QStringLiteral("0")
                               << 0.0;
    QTest::newRow("groups after operators")
        << QStringLiteral("1+(").repeated(depth) + QStringLiteral("1") << notANumber;
}

void TestCalculate::deepNesting()
{
    QFETCH(QString, formula);
    QFETCH(double, value);
    QVERIFY(sameValue(evaluate(formula), value));
}

void TestCalculate::tooManyPendingValues()
{
    // 201 values fit on the stack at once; one more gives not-a-number.
    const auto nested = [](int pending) {
        return QStringLiteral("1+(").repeated(pending - 1) + QStringLiteral("1");
    };
    QCOMPARE(evaluate(nested(Calculate::stackSize)), double(Calculate::stackSize));
    QVERIFY(std::isnan(evaluate(nested(Calculate::stackSize + 1))));
}

void TestCalculate::pointText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("negative") << -1.5 << "-1,50000000000";
    QTest::newRow("zero") << 0.0 << "0,00000000000";
    QTest::newRow("below one") << 0.09 << "0,09000000000";
    QTest::newRow("rounded to 11 places") << 0.123456789016 << "0,12345678902";
    QTest::newRow("no digit groups") << 1234567.0 << "1234567,00000000000";
    QTest::newRow("accumulated step") << -10 + 0.09 * 3 << "-9,73000000000";
}

void TestCalculate::pointText()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(PointText(x), text);
}

void TestCalculate::formulaAt_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("every x") << "2*x^2-x" << 3.0 << "2*(3,00000000000)^2-(3,00000000000)";
    QTest::newRow("upper case") << "2*X" << 1.0 << "2*(1,00000000000)";
    QTest::newRow("x of exp kept") << "exp(x)" << 0.5 << "exp((0,50000000000))";
    QTest::newRow("EXP lowered and kept") << "EXP(X)" << 1.0 << "exp((1,00000000000))";
    QTest::newRow("x after exp replaced") << "expx" << 2.0 << "exp(2,00000000000)";
    QTest::newRow("Cyrillic letter stays") << QStringLiteral("Х") << 2.0 << QStringLiteral("х");
}

void TestCalculate::formulaAt()
{
    QFETCH(QString, formula);
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(FormulaAt(formula, x), text);
}

void TestCalculate::formulaValue()
{
    QCOMPARE(FormulaValue(QStringLiteral("x^2"), -10), 100.0);
    QCOMPARE(FormulaValue(QStringLiteral("-x^2"), 3), 9.0); // the sign binds to the group
    QCOMPARE(FormulaValue(QStringLiteral("1 * (x ^ 2) + -3 * x + 2"), 2), 0.0);
    QCOMPARE(FormulaValue(QStringLiteral("exp(x)"), 0), 1.0);
    QVERIFY(std::isinf(FormulaValue(QStringLiteral("1/x"), 0)));
    QVERIFY(std::isnan(FormulaValue(QStringLiteral("x/x"), 0)));
    // No real value: a gap in the graph, although the evaluator skips the
    // step and goes on ("(-4)^0,5" evaluates to 0,5).
    QVERIFY(std::isnan(FormulaValue(QStringLiteral("x^0,5"), -4)));
    QVERIFY(std::isnan(FormulaValue(QStringLiteral("ln(x)+1"), -1)));
    QCOMPARE(FormulaValue(QStringLiteral("x^0,5"), 4), 2.0);
    QCOMPARE(FormulaValue(QStringLiteral("x^2"), -4), 16.0); // a whole power of a negative x
    QCOMPARE(FormulaValue(QStringLiteral("ln(x)"), 0), 0.0); // zero stays as the evaluator has it
}

void TestCalculate::unknownWord_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("word");

    QTest::newRow("none") << "2*x^2-sin(x)+pi*e"
                          << "";
    QTest::newRow("school names") << "sqrt(x)+tg(x)-ctg x*arctg(x)/ln(x)^lg(x)"
                                  << "";
    QTest::newRow("name glued to x") << "sinx+expx"
                                     << "";
    QTest::newRow("exponent form") << "1E5*x"
                                   << "";
    // The sign splits the number text, which then means nothing.
    QTest::newRow("signed exponent") << "x+2,5e-3"
                                     << "2,5e";
    QTest::newRow("misspelt root") << "sqr(x)"
                                   << "sqr";
    QTest::newRow("first of two") << "abc*x+def"
                                  << "abc";
    QTest::newRow("upper case is lowered") << "SQR(X)"
                                           << "sqr";
    QTest::newRow("Cyrillic word") << QStringLiteral("2*корень(x)") << QStringLiteral("корень");
    QTest::newRow("letters after digits") << "2y"
                                          << "2y";
    QTest::newRow("point in a comma locale is no letter") << "0.5*x"
                                                          << "";
}

void TestCalculate::unknownWord()
{
    QFETCH(QString, formula);
    QFETCH(QString, word);
    QCOMPARE(UnknownWord(formula), word);
}

QTEST_GUILESS_MAIN(TestCalculate)
#include "tst_calculate.moc"
