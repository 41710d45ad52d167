/*
 * Tests how numbers are read from text and written back, and the checked arithmetic built on them.
 * NumberFromText and TextFromNumber follow a locale: the Russian default, whose decimal point is a
 * comma, or an English one passed explicitly. Bad input comes back as a RuntimeError whose
 * ErrorClass errorOf captures. WholeFromText accepts &H hexadecimal as well as decimal text and
 * checks the result against a 16- or 32-bit range. SignedText writes the locale-free form, with a
 * leading blank or minus, that the settings hold. The Checked rows match each overflow, division
 * by zero and bad root to its error class.
 */
#include "core/checked.h"
#include "core/numbertext.h"
#include "core/runtimeerror.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Lets ErrorClass values sit in QTest data columns and come out through QFETCH.
Q_DECLARE_METATYPE(ErrorClass)

namespace {

// The error a call raised, ErrorClass::None when it returned.
template <class F> ErrorClass errorOf(F call)
{
    // Only RuntimeError is caught here; any other exception passes out of errorOf instead of being
    // reported as None.
    try {
        call();
    } catch (const RuntimeError &error) {
        return error.errorClass();
    }
    return ErrorClass::None;
}

// Used by the calls that take a locale explicitly. Calls without one use the default locale, which
// initTestCase requires to be Russian.
const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void numberFromText_data();
    void numberFromText();
    void numberFromTextFailures_data();
    void numberFromTextFailures();
    void numberFromTextFollowsDecimalPointLocale();

    void textFromNumber_data();
    void textFromNumber();
    void textFromNumberRoundTrips();

    void wholeFromText_data();
    void wholeFromText();

    void signedText_data();
    void signedText();

    void checkedArithmetic_data();
    void checkedArithmetic();
};

// Every default-locale row assumes a comma as the decimal point, so the suite checks that before
// any test function runs.
void TestNumberText::initTestCase()
{
    // The suite runs under a Russian locale: the program's own.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
}

// Accepted forms: an optional sign, blanks around the number, a comma with digits optional on
// either side, an exponent with E or e and an optional sign, and the locale's group separator
// between digits.
void TestNumberText::numberFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole") << "5" << 5.0;
    QTest::newRow("comma") << "0,5" << 0.5;
    QTest::newRow("negative") << "-2,25" << -2.25;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("blanks around") << "  12 " << 12.0;
    QTest::newRow("exponent") << "1,5E3" << 1500.0;
    QTest::newRow("small e, signed exponent") << "25e-1" << 2.5;
    QTest::newRow("separator first") << ",5" << 0.5;
    QTest::newRow("separator last") << "7," << 7.0;
    QTest::newRow("group separator") << QStringLiteral("1\u00A0000") << 1000.0;
    QTest::newRow("largest double")
        << "1,7976931348623157E308" << std::numeric_limits<double>::max();
    // Underflow is no error: 1E-400 lies below the smallest double and reads as 0, whereas 1E400
    // raises Overflow.
    QTest::newRow("too small reads as zero") << "1E-400" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
}

void TestNumberText::numberFromText()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(NumberFromText(text), expected);
}

// Text of the wrong shape gives TypeMismatch. A well-formed number outside the double range gives
// Overflow. The 400 nines come to about 1E400 and overflow just as the exponent form does.
void TestNumberText::numberFromTextFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ErrorClass>("expected");

    QTest::newRow("letters") << "abc" << ErrorClass::TypeMismatch;
    QTest::newRow("empty") << "" << ErrorClass::TypeMismatch;
    QTest::newRow("blank only") << " " << ErrorClass::TypeMismatch;
    // Under the Russian locale the point is not a decimal separator, so 0.5 is refused instead of
    // being read as 0.5 or as 5.
    QTest::newRow("point under Russian locale") << "0.5" << ErrorClass::TypeMismatch;
    QTest::newRow("two signs") << "--1" << ErrorClass::TypeMismatch;
    QTest::newRow("exponent without digits") << "1E" << ErrorClass::TypeMismatch;
    QTest::newRow("trailing letter") << "12a" << ErrorClass::TypeMismatch;
    QTest::newRow("lone separator") << "," << ErrorClass::TypeMismatch;
    QTest::newRow("group separator at the end")
        << QStringLiteral("1\u00A0") << ErrorClass::TypeMismatch;
    QTest::newRow("beyond the double range") << "1E400" << ErrorClass::Overflow;
    QTest::newRow("negative beyond the range") << "-1E400" << ErrorClass::Overflow;
    QTest::newRow("long whole part beyond the range")
        << QString(400, QLatin1Char('9')) << ErrorClass::Overflow;
}

void TestNumberText::numberFromTextFailures()
{
    QFETCH(QString, text);
    QFETCH(ErrorClass, expected);
    QCOMPARE(errorOf([&] { NumberFromText(text); }), expected);
}

// With the English locale the roles swap: the point separates the fraction and the comma groups
// thousands. So 1,000.25 is read, 0,5 is refused, and output uses a point.
void TestNumberText::numberFromTextFollowsDecimalPointLocale()
{
    QCOMPARE(NumberFromText(QStringLiteral("0.5"), english), 0.5);
    QCOMPARE(NumberFromText(QStringLiteral("1,000.25"), english), 1000.25);
    QCOMPARE(
        errorOf([] { NumberFromText(QStringLiteral("0,5"), english); }), ErrorClass::TypeMismatch);
    QCOMPARE(TextFromNumber(-2.5, english), QStringLiteral("-2.5"));
}

// Output keeps at most 15 significant digits. At 1E15 and above, and below 1E-5, it switches to
// exponent form with a signed exponent of at least two digits, so 0.00000015 gives 1,5E-07.
// Rounding happens before the form is chosen, which is why 999999999999999.9 becomes 1E+15.
void TestNumberText::textFromNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 5.0 << "5";
    QTest::newRow("half") << 2.5 << "2,5";
    QTest::newRow("negative below one") << -0.5 << "-0,5";
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero prints without a sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("one third, 15 digits") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("two thirds rounds") << 2.0 / 3.0 << "0,666666666666667";
    QTest::newRow("largest plain") << 123456789012345.0 << "123456789012345";
    QTest::newRow("1E15 in exponent form") << 1e15 << "1E+15";
    QTest::newRow("rounds up into exponent form") << 999999999999999.9 << "1E+15";
    QTest::newRow("below 1E15 with fraction") << 99999999999999.9 << "99999999999999,9";
    QTest::newRow("large with digits") << 1.5e300 << "1,5E+300";
    QTest::newRow("negative large") << -2.25e20 << "-2,25E+20";
    QTest::newRow("small in exponent form") << 0.00000015 << "1,5E-07";
    QTest::newRow("just below 1E-5") << 9.5e-6 << "9,5E-06";
    QTest::newRow("1E-5 plain") << 1e-5 << "0,00001";
    QTest::newRow("1E-4 plain") << 1e-4 << "0,0001";
    // 0.1 + 0.2 is 0.30000000000000004 as a double; rounding to 15 digits leaves 0,3.
    QTest::newRow("0,1 plus 0,2 rounds to 15 digits") << 0.1 + 0.2 << "0,3";
    // Even the smallest subnormal is shown with 15 significant digits in exponent form.
    QTest::newRow("smallest double") << 4.9406564584124654e-324 << "4,94065645841247E-324";
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << "1,79769313486232E+308";
}

void TestNumberText::textFromNumber()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(TextFromNumber(value), expected);
}

// Fifteen digits bring each value back within a relative 1E-14. For example, 1/7 prints as
// 0,142857142857143, which is about 1.4E-16 away from 1/7 and well inside the bound of about
// 1.4E-15.
void TestNumberText::textFromNumberRoundTrips()
{
    // Whatever a result shows, a pupil can type back in.
    const double values[] = { 1.0 / 7.0, -123.456, 6.02e23, 1e-9, 42.0 };
    for (double value : values) {
        const double back = NumberFromText(TextFromNumber(value));
        QVERIFY2(
            std::abs(back - value) <= std::abs(value) * 1e-14, qPrintable(TextFromNumber(value)));
    }
    // Infinity and NaN have no text form, and both raise Overflow.
    QCOMPARE(errorOf([] { TextFromNumber(std::numeric_limits<double>::infinity()); }),
        ErrorClass::Overflow);
    QCOMPARE(errorOf([] { TextFromNumber(std::nan("")); }), ErrorClass::Overflow);
}

// shortRange selects WholeRange::Integer, the 16-bit range, instead of Long, the 32-bit range. In
// rows that expect an error, the expected column is not used.
void TestNumberText::wholeFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shortRange");
    QTest::addColumn<int>("expected");
    QTest::addColumn<ErrorClass>("error");

    QTest::newRow("hex white") << "&HFFFFFF" << false << 16777215 << ErrorClass::None;
    // A trailing & after the digits is accepted: 0xC000 is 49152.
    QTest::newRow("hex with trailing &") << "&H0000C000&" << false << 49152 << ErrorClass::None;
    QTest::newRow("hex zero") << "&H0&" << false << 0 << ErrorClass::None;
    QTest::newRow("hex lower case") << "&hff" << false << 255 << ErrorClass::None;
    // Hexadecimal text is a positive number and never wraps to a negative one.
    QTest::newRow("hex highest 32 bits") << "&H7FFFFFFF" << false << 2147483647 << ErrorClass::None;
    // &H80000000 is 2147483648, one above the largest 32-bit value, so it raises Overflow instead
    // of wrapping to -2147483648.
    QTest::newRow("hex beyond 32 bits") << "&H80000000" << false << 0 << ErrorClass::Overflow;
    QTest::newRow("hex all 32 bits") << "&HFFFFFFFF&" << false << 0 << ErrorClass::Overflow;
    QTest::newRow("hex beyond 64 bits")
        << "&H100000000000000000" << false << 0 << ErrorClass::Overflow;
    QTest::newRow("hex highest 16 bits") << "&H7FFF" << true << 32767 << ErrorClass::None;
    // &HFFFF is 65535, above 32767, the top of the 16-bit range.
    QTest::newRow("hex beyond 16 bits") << "&HFFFF" << true << 0 << ErrorClass::Overflow;
    // Leading zeros do not count toward the size: fourteen digits here still give 255.
    QTest::newRow("hex leading zeros") << "&H000000000000FF" << true << 255 << ErrorClass::None;
    // The shape is checked before the size.
    QTest::newRow("long hex with a stray byte")
        << QStringLiteral("&h44440000C0\x02") + QString(40, QLatin1Char('F')) << false << 0
        << ErrorClass::TypeMismatch;
    // The last character is a Cyrillic letter, not a hex digit, so the result is TypeMismatch even
    // though the F digits alone would already overflow 32 bits.
    QTest::newRow("long hex with a Cyrillic letter")
        << "&HFFFFFFFFFFА" << false << 0 << ErrorClass::TypeMismatch;
    QTest::newRow("hex bad digit") << "&HZZ" << false << 0 << ErrorClass::TypeMismatch;
    QTest::newRow("hex without digits") << "&H" << false << 0 << ErrorClass::TypeMismatch;
    QTest::newRow("leading blank") << " 12" << false << 12 << ErrorClass::None;
    // Settings store whole numbers with a leading blank, as SignedText writes them.
    QTest::newRow("settings format") << " 16777215" << false << 16777215 << ErrorClass::None;
    // Fractions round half to even: 2,5 gives 2, and 3,5 gives 4.
    QTest::newRow("half rounds to even down") << "2,5" << false << 2 << ErrorClass::None;
    QTest::newRow("half rounds to even up") << "3,5" << false << 4 << ErrorClass::None;
    QTest::newRow("negative") << "-7" << false << -7 << ErrorClass::None;
    QTest::newRow("beyond 32 bits") << "2147483648" << false << 0 << ErrorClass::Overflow;
    // The literal is long long and cast afterwards, because 2147483648 does not fit in int before
    // the minus is applied.
    QTest::newRow("lowest 32 bits")
        << "-2147483648" << false << int(-2147483648LL) << ErrorClass::None;
    QTest::newRow("beyond 16 bits") << "32768" << true << 0 << ErrorClass::Overflow;
    QTest::newRow("letters") << "abc" << false << 0 << ErrorClass::TypeMismatch;
    QTest::newRow("empty") << "" << false << 0 << ErrorClass::TypeMismatch;
}

// The value is compared only when no error is expected, since it stays 0 after a throw.
void TestNumberText::wholeFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, shortRange);
    QFETCH(int, expected);
    QFETCH(ErrorClass, error);
    const WholeRange range = shortRange ? WholeRange::Integer : WholeRange::Long;
    int value = 0;
    QCOMPARE(errorOf([&] { value = WholeFromText(text, range); }), error);
    if (error == ErrorClass::None)
        QCOMPARE(value, expected);
}

// SignedText writes a blank where a plus sign would go, drops the zero before the point, and uses
// a point even under the Russian default. For example, 0.5 gives " .5".
void TestNumberText::signedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("white colour") << 16777215.0 << " 16777215";
    QTest::newRow("one") << 1.0 << " 1";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("half") << 0.5 << " .5";
    QTest::newRow("negative half") << -0.5 << "-.5";
    QTest::newRow("negative whole") << -12.0 << "-12";
    QTest::newRow("point whatever the locale") << 2.25 << " 2.25";
}

void TestNumberText::signedText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    // Only whole values are read back, since WholeFromText would round a fraction.
    QCOMPARE(SignedText(value), expected);
    // What the settings hold reads back as the same whole number.
    if (value == std::floor(value))
        QCOMPARE(WholeFromText(SignedText(value)), int(value));
}

// Column b is ignored for sqrt. Dividing a non-zero value by zero gives DivisionByZero, but 0/0
// gives Overflow. So does a finite quotient too large for a double, such as the largest double
// divided by 0.5.
void TestNumberText::checkedArithmetic_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<ErrorClass>("error");

    const double big = std::numeric_limits<double>::max();
    QTest::newRow("sum") << "+" << 1.0 << 2.0 << ErrorClass::None;
    QTest::newRow("sum overflows") << "+" << big << big << ErrorClass::Overflow;
    QTest::newRow("difference overflows") << "-" << -big << big << ErrorClass::Overflow;
    QTest::newRow("product overflows") << "*" << big << 2.0 << ErrorClass::Overflow;
    QTest::newRow("quotient") << "/" << 1.0 << 4.0 << ErrorClass::None;
    QTest::newRow("non-zero by zero") << "/" << 4.0 << 0.0 << ErrorClass::DivisionByZero;
    QTest::newRow("negative by zero") << "/" << -4.0 << 0.0 << ErrorClass::DivisionByZero;
    QTest::newRow("zero by zero") << "/" << 0.0 << 0.0 << ErrorClass::Overflow;
    QTest::newRow("quotient overflows") << "/" << big << 0.5 << ErrorClass::Overflow;
    QTest::newRow("root") << "sqrt" << 4.0 << 0.0 << ErrorClass::None;
    QTest::newRow("root of negative") << "sqrt" << -1.0 << 0.0 << ErrorClass::InvalidArgument;
}

void TestNumberText::checkedArithmetic()
{
    QFETCH(QString, operation);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(ErrorClass, error);
    // The operands are built inside the lambda so that errorOf catches whatever the operation
    // raises. The results are discarded, because only the raised class is compared.
    const ErrorClass raised = errorOf([&] {
        const Checked x(a), y(b);
        if (operation == QLatin1String("+"))
            (void)(x + y);
        else if (operation == QLatin1String("-"))
            (void)(x - y);
        else if (operation == QLatin1String("*"))
            (void)(x * y);
        else if (operation == QLatin1String("/"))
            (void)(x / y);
        else
            (void)sqrt(x);
    });
    QCOMPARE(raised, error);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
