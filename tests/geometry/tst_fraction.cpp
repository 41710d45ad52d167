/*
 * Checks the fraction solver through its four text boxes. solveBoxes parses them with
 * NumberFromText and passes them to FractionSum or FractionProduct, turning any RuntimeError into
 * FractionFailure. shown then flattens the outcome to one string. A success is a FractionTexts
 * result with an empty message; a failure is a message with no result. FractionResultStep is
 * tested on its own: it splits a numerator and denominator into a whole part and a reduced
 * remainder, compared digit for digit through exact.
 */
#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "geometry/fraction.h"

#include <QtTest>

#include <cmath>

namespace {

// "W R Q" as the three result boxes show them ("W" alone for a whole
// number, its fraction boxes empty), or the message of a solve that has no
// result (which must then say something).
QString shown(const FractionOutcome &outcome)
{
    const std::optional<FractionTexts> &texts = outcome.written.result;
    if (!texts)
        return outcome.answer.value_or(QStringLiteral("(no message)"));
    // A result is only well formed with an answer that is present and empty; anything else gives a
    // text no row expects, so the comparison fails.
    if (!outcome.answer || !outcome.answer->isEmpty())
        return QStringLiteral("a result beside a message");
    // Empty fraction boxes mean a whole number, shown as W alone.
    if (texts->numerator.isEmpty() && texts->denominator.isEmpty())
        return texts->whole;
    return texts->whole + QLatin1Char(' ') + texts->numerator + QLatin1Char(' ')
        + texts->denominator;
}

const QString zeroDenominator = QStringLiteral("Знаменатель не может быть равен нулю!");
const QString wrongInput = QStringLiteral("Ошибка ввода данных!");
const QString tooLarge = QStringLiteral("Введены слишком большие данные!");

// The boxes read in their order as the window reads them, then solved; a box
// that is not a number gives the answer to its error.
FractionOutcome solveBoxes(
    FractionOutcome (*operation)(double, double, double, double), const QStringList &boxes)
{
    // All four boxes are parsed before solving, so a bad box wins over a zero denominator in
    // another box.
    try {
        double numbers[4];
        for (int index = 0; index < 4; ++index)
            numbers[index] = NumberFromText(boxes[index]);
        return operation(numbers[0], numbers[1], numbers[2], numbers[3]);
    } catch (const RuntimeError &error) {
        // The caught error class picks the message for that kind of failure.
        return FractionFailure(error.errorClass());
    }
}

// Every digit, so that large values compare exactly; -0 shows as 0.
QString exact(double value)
{
    // Adding 0.0 turns -0.0 into +0.0. Seventeen significant digits are enough to tell any two
    // doubles apart.
    return QString::number(value + 0.0, 'g', 17);
}

} // namespace

class TestFraction : public QObject
{
    Q_OBJECT

private slots:
    void sum_data();
    void sum();
    void product_data();
    void product();
    void resultStep_data();
    void resultStep();
};

void TestFraction::sum_data()
{
    QTest::addColumn<QStringList>("boxes"); // A, B, C, D
    QTest::addColumn<QString>("expected");

    // 2/4 reduces to 1/2 with no whole part.
    QTest::newRow("1/4 + 1/4") << QStringList { "1", "4", "1", "4" } << "0 1 2";
    QTest::newRow("1/6 + 1/3") << QStringList { "1", "6", "1", "3" } << "0 1 2";
    // 4/3 is 1 and 1/3.
    QTest::newRow("2/3 + 2/3") << QStringList { "2", "3", "2", "3" } << "1 1 3";
    QTest::newRow("3/2 + 0/1") << QStringList { "3", "2", "0", "1" } << "1 1 2";
    QTest::newRow("1/2 + 1/2") << QStringList { "1", "2", "1", "2" } << "1";
    QTest::newRow("1/2 + (-1)/2") << QStringList { "1", "2", "-1", "2" } << "0";
    QTest::newRow("5/3 + 1/3") << QStringList { "5", "3", "1", "3" } << "2";
    // A negative sum is reduced as a positive one, its sign in front: on the
    // whole part when there is one, else on the numerator.
    QTest::newRow("1/2 + (-3)/4") << QStringList { "1", "2", "-3", "4" } << "0 -1 4";
    // -7/2 is -3 and 1/2, with the sign on the whole part.
    QTest::newRow("(-7)/2 + 0/2") << QStringList { "-7", "2", "0", "2" } << "-3 1 2";
    QTest::newRow("(-1)/2 + (-1)/2") << QStringList { "-1", "2", "-1", "2" } << "-1";
    QTest::newRow("(-10)/4 + (-2)/4") << QStringList { "-10", "4", "-2", "4" } << "-3";
    // With negative denominators, -2/3 shows as 0 -2 3, the sign moved to the numerator.
    QTest::newRow("1/(-3) + 1/(-3)") << QStringList { "1", "-3", "1", "-3" } << "0 -2 3";
    QTest::newRow("(-1)/(-2) + 1/4") << QStringList { "-1", "-2", "1", "4" } << "0 3 4";
    // After the whole 1 is taken out, the decimal remainder 0,5 stays over 2 as it is.
    QTest::newRow("decimal numerators") << QStringList { "1,5", "2", "1", "2" } << "1 0,5 2";
    QTest::newRow("R below 2") << QStringList { "0,5", "1", "0", "1" } << "0 0,5 1";
    QTest::newRow("negative decimal") << QStringList { "-2,5", "1", "0", "1" } << "-2 0,5 1";
    // 999983 is prime, so nothing reduces.
    QTest::newRow("large prime numerator")
        << QStringList { "999983", "1000000", "0", "1" } << "0 999983 1000000";
    // 36/100 shares the factor 4, giving 9/25.
    QTest::newRow("reduced by 4") << QStringList { "27", "100", "9", "100" } << "0 9 25";
    QTest::newRow("B = 0") << QStringList { "1", "0", "1", "2" } << zeroDenominator;
    QTest::newRow("D = 0") << QStringList { "1", "2", "1", "0" } << zeroDenominator;
    // Every box is read before the denominators are tested.
    QTest::newRow("letter before zero denominator")
        << QStringList { "abc", "0", "1", "2" } << wrongInput;
    QTest::newRow("letter") << QStringList { "1", "2", "x", "3" } << wrongInput;
    QTest::newRow("empty box") << QStringList { "1", "2", "", "3" } << wrongInput;
    // 1E400 cannot be held in a double, so the box itself fails.
    QTest::newRow("beyond the range") << QStringList { "1E400", "2", "1", "3" } << tooLarge;
    // Each box fits in a double; only the sum goes past the range.
    QTest::newRow("sum overflows") << QStringList { "1E308", "2", "1E308", "3" } << tooLarge;
    // The product of the denominators is below the smallest double.
    QTest::newRow("denominators vanish")
        << QStringList { "0", "1E-200", "0", "1E-300" } << wrongInput;
}

void TestFraction::sum()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, expected);
    QCOMPARE(shown(solveBoxes(&FractionSum, boxes)), expected);
}

void TestFraction::product_data()
{
    QTest::addColumn<QStringList>("boxes"); // A, B, C, D
    QTest::addColumn<QString>("expected");

    QTest::newRow("2/3 x 3/4") << QStringList { "2", "3", "3", "4" } << "0 1 2";
    QTest::newRow("3/2 x 4/3") << QStringList { "3", "2", "4", "3" } << "2";
    QTest::newRow("5/6 x 3/2") << QStringList { "5", "6", "3", "2" } << "1 1 4";
    // Division is entered by flipping the second fraction: 1/2 × 4/1 = 2.
    QTest::newRow("1/2 : 1/4 as 1/2 x 4/1") << QStringList { "1", "2", "4", "1" } << "2";
    QTest::newRow("(-1)/2 x 1/3") << QStringList { "-1", "2", "1", "3" } << "0 -1 6";
    QTest::newRow("zero numerator") << QStringList { "0", "5", "2", "3" } << "0";
    QTest::newRow("(-3)/2 x 1/2") << QStringList { "-3", "2", "1", "2" } << "0 -3 4";
    QTest::newRow("(-4)/3 x 3/2") << QStringList { "-4", "3", "3", "2" } << "-2";
    // -30/20 reduces to -3/2, that is -1 and 1/2.
    QTest::newRow("(-6)/5 x 5/4") << QStringList { "-6", "5", "5", "4" } << "-1 1 2";
    QTest::newRow("D = 0") << QStringList { "1", "2", "1", "0" } << zeroDenominator;
    QTest::newRow("product overflows") << QStringList { "1E200", "1", "1E200", "1" } << tooLarge;
    // The first fraction alone is 1E600, beyond the double range.
    QTest::newRow("quotient overflows") << QStringList { "1E300", "1E-300", "1", "1" } << tooLarge;
}

void TestFraction::product()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, expected);
    QCOMPARE(shown(solveBoxes(&FractionProduct, boxes)), expected);
}

void TestFraction::resultStep_data()
{
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("S");
    QTest::addColumn<double>("W");
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("Q");

    // 6/8 reduces by 2 to 3/4.
    QTest::newRow("proper, reduced") << 6.0 << 8.0 << 0.0 << 3.0 << 4.0;
    QTest::newRow("improper") << 14.0 << 4.0 << 3.0 << 1.0 << 2.0;
    QTest::newRow("equal") << 5.0 << 5.0 << 1.0 << 0.0 << 0.0;
    QTest::newRow("whole quotient") << 12.0 << 4.0 << 3.0 << 0.0 << 0.0;
    // 7,5/2 takes out 3 and keeps 1,5/2 unreduced.
    QTest::newRow("fractional R stays") << 7.5 << 2.0 << 3.0 << 1.5 << 2.0;
    QTest::newRow("fractional Q stays") << 4.0 << 6.5 << 0.0 << 4.0 << 6.5;
    // A negative denominator moves its sign to the numerator: 4/-6 gives -2/3.
    QTest::newRow("negative S") << 4.0 << -6.0 << 0.0 << -2.0 << 3.0;
    // -14/4 is -3 and 1/2, with the sign on the whole part.
    QTest::newRow("negative improper") << -14.0 << 4.0 << -3.0 << 1.0 << 2.0;
    // The signs cancel: -6/-8 is 3/4.
    QTest::newRow("both negative") << -6.0 << -8.0 << 0.0 << 3.0 << 4.0;
    // Far beyond 2^53 every double is whole; the reduction is still exact and instant.
    QTest::newRow("2^53 + 2 over 2^54") << 9007199254740994.0 << 18014398509481984.0 << 0.0
                                        << 4503599627370497.0 << 9007199254740992.0;
    // The common factor 3·2^60 leaves 1/6.
    QTest::newRow("3 * 2^60 over 9 * 2^61")
        << std::ldexp(3.0, 60) << std::ldexp(9.0, 61) << 0.0 << 1.0 << 6.0;
    QTest::newRow("2^1000 over 3 * 2^1001")
        << std::ldexp(1.0, 1000) << std::ldexp(3.0, 1001) << 0.0 << 1.0 << 6.0;
    // The common factor 2^1022 leaves 2/3, with N at the top power of two a double holds.
    QTest::newRow("2^1023 over 3 * 2^1022")
        << std::ldexp(1.0, 1023) << std::ldexp(3.0, 1022) << 0.0 << 2.0 << 3.0;
}

void TestFraction::resultStep()
{
    QFETCH(double, N);
    QFETCH(double, S);
    QFETCH(double, W);
    QFETCH(double, R);
    QFETCH(double, Q);

    MixedNumber result;
    FractionResultStep(N, S, result);
    // Each part is compared as its full-digit text, so no rounding hides a difference.
    QCOMPARE(exact(result.whole), exact(W));
    QCOMPARE(exact(result.numerator), exact(R));
    QCOMPARE(exact(result.denominator), exact(Q));
}

QTEST_GUILESS_MAIN(TestFraction)
#include "tst_fraction.moc"
