/*
 * Tests the inequality solver on its own, with no window. Given a kind (quadratic or linear),
 * three coefficient strings and a sign, SolveInequality returns an answer line, a list of steps
 * and a number line. For coefficients it cannot read it throws a RuntimeError with an error class.
 * The answer test also requires the last step to repeat the answer word for word. Coefficients are
 * typed strings with a decimal comma, and several rows use numbers that a double would round or
 * lose.
 */
#include "core/runtimeerror.h"
#include "inequalities/inequality.h"

#include <QtTest>

// Registers both enum types with the meta-type system so they can serve as QTest data columns and
// be read with QFETCH.
Q_DECLARE_METATYPE(InequalitySign)
Q_DECLARE_METATYPE(ErrorClass)

namespace {

// Short names for the four signs, used by the data rows below.
constexpr auto greater = InequalitySign::Greater;
constexpr auto atLeast = InequalitySign::GreaterOrEqual;
constexpr auto less = InequalitySign::Less;
constexpr auto atMost = InequalitySign::LessOrEqual;

} // namespace

class TestInequality : public QObject
{
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
    void steps_data();
    void steps();
    void numberLine();
    void unreadableCoefficients_data();
    void unreadableCoefficients();
};

void TestInequality::answer_data()
{
    QTest::addColumn<bool>("quadratic");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<InequalitySign>("sign");
    QTest::addColumn<QString>("answer");
    // Adds one row from UTF-8 literals and puts "Ответ: " in front of the expected answer, the
    // heading every answer carries.
    const auto row = [](const char *name, bool quadratic, const char *a, const char *b,
                         const char *c, InequalitySign sign, const char *answer) {
        QTest::newRow(name) << quadratic << QString::fromUtf8(a) << QString::fromUtf8(b)
                            << QString::fromUtf8(c) << sign
                            << QStringLiteral("Ответ: ") + QString::fromUtf8(answer);
    };

    // Two roots, each sign, each sign of a.
    row("outside the roots", true, "1", "-5", "6", greater, "x ∈ (−∞; 2) ∪ (3; +∞)");
    row("outside with the roots", true, "1", "-5", "6", atLeast, "x ∈ (−∞; 2] ∪ [3; +∞)");
    row("between the roots", true, "1", "-5", "6", less, "x ∈ (2; 3)");
    row("between with the roots", true, "1", "-5", "6", atMost, "x ∈ [2; 3]");
    // With a = −1 the parabola opens downward: −x² + 5x − 6 > 0 is the same as x² − 5x + 6 < 0, so
    // the answer lies between 2 and 3.
    row("branches down, between", true, "-1", "5", "-6", greater, "x ∈ (2; 3)");
    row("branches down, outside", true, "-1", "5", "-6", atMost, "x ∈ (−∞; 2] ∪ [3; +∞)");
    // One root.
    row("touching, above", true, "1", "-6", "9", greater, "x ≠ 3");
    row("touching, not below", true, "1", "-6", "9", atLeast, "x — любое число");
    row("touching, below", true, "1", "-6", "9", less, "решений нет");
    row("touching, not above", true, "1", "-6", "9", atMost, "x = 3");
    row("touching from below, above", true, "-1", "6", "-9", greater, "решений нет");
    row("touching from below, not below", true, "-1", "6", "-9", atLeast, "x = 3");
    row("touching from below, below", true, "-1", "6", "-9", less, "x ≠ 3");
    row("touching from below, not above", true, "-1", "6", "-9", atMost, "x — любое число");
    // No roots.
    row("above the axis, above", true, "1", "1", "1", greater, "x — любое число");
    row("above the axis, not below", true, "1", "1", "1", atLeast, "x — любое число");
    row("above the axis, below", true, "1", "1", "1", less, "решений нет");
    row("above the axis, not above", true, "1", "1", "1", atMost, "решений нет");
    row("below the axis, above", true, "-1", "-1", "-1", greater, "решений нет");
    row("below the axis, below", true, "-1", "-1", "-1", less, "x — любое число");
    // Exact roots.
    row("irrational roots", true, "1", "-5", "3", greater,
        "x ∈ (−∞; (5 − √13) / 2) ∪ ((5 + √13) / 2; +∞)");
    // x² − 12 < 0 has roots ±√12, and √12 is written with the square factor taken out, as 2√3.
    row("square factor taken out", true, "1", "0", "-12", less, "x ∈ (−2√3; 2√3)");
    // D = 9 + 16 = 25, so x = (3 ± 5)/4 gives −0,5 and 2; a finite decimal root is printed with a
    // comma.
    row("fractional root", true, "2", "-3", "-2", greater, "x ∈ (−∞; −0,5) ∪ (2; +∞)");
    // Doubling gives x² − 3x + 2 ≤ 0, whose roots are 1 and 2.
    row("decimal coefficients", true, "0,5", "-1,5", "1", atMost, "x ∈ [1; 2]");
    row("decimal coefficients, irrational", true, "0,1", "-1", "1", less, "x ∈ (5 − √15; 5 + √15)");
    // Linear, and quadratic with a = 0.
    row("linear", false, "2", "-4", "0", greater, "x ∈ (2; +∞)");
    row("linear, not above", false, "2", "-4", "0", atMost, "x ∈ (−∞; 2]");
    row("linear, negative a turns the sign", false, "-2", "4", "0", greater, "x ∈ (−∞; 2)");
    // 3x + 1 ≥ 0 gives x ≥ −1/3; a root with no finite decimal stays a fraction, unlike −0,5
    // above.
    row("linear, fractional root", false, "3", "1", "0", atLeast, "x ∈ [−1/3; +∞)");
    // With a = 0 the left side is the constant 5, so > holds for every x and < for none.
    row("a = 0, true", false, "0", "5", "0", greater, "x — любое число");
    row("a = 0, false", false, "0", "5", "0", less, "решений нет");
    row("a = 0, b = 0, non-strict", false, "0", "0", "0", atLeast, "x — любое число");
    row("a = 0, b = 0, strict", false, "0", "0", "0", greater, "решений нет");
    // A quadratic whose a is 0 is solved as the linear 2x − 4 > 0.
    row("quadratic with a = 0", true, "0", "2", "-4", greater, "x ∈ (2; +∞)");
    // Numbers as typed, never rounded through a double.
    row("seven-digit coefficients", true, "-8637977", "0,006", "-3522957", less, "x — любое число");
    row("a tiny number is not zero", true, "1E-400", "0", "-1E-400", less, "x ∈ (−1; 1)");
    // 9999999999999999 is above 2⁵³, so as a double it would become 10000000000000000; the answer
    // must keep every nine.
    row("sixteen nines", false, "1", "-9999999999999999", "0", greater,
        "x ∈ (9999999999999999; +∞)");
    // −1,0005E3 is −1000,5, so 2x − 1000,5 ≥ 0 gives x ≥ 500,25.
    row("exponent", false, "2", "-1,0005E3", "0", atLeast, "x ∈ [500,25; +∞)");
}

void TestInequality::answer()
{
    QFETCH(bool, quadratic);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(InequalitySign, sign);
    QFETCH(QString, answer);

    const InequalitySolution solution = SolveInequality(quadratic, a, b, c, sign);
    QCOMPARE(solution.answer, answer);
    // Each row also requires the final step to be the answer line itself.
    QCOMPARE(solution.steps.last(), answer);
}

void TestInequality::steps_data()
{
    QTest::addColumn<bool>("quadratic");
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<InequalitySign>("sign");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("interval method")
        << true << QStringList { "1", "-5", "6" } << greater
        << QStringList { "Решим неравенство x² − 5x + 6 > 0 методом интервалов.",
               "Найдём нули левой части: решим уравнение x² − 5x + 6 = 0.",
               "D = b² − 4ac = (−5)² − 4 · 1 · 6 = 1.",
               "D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = (5 ± 1)/2.",
               "x₁ = 2, x₂ = 3.", "Разложим левую часть на множители: (x − 2)(x − 3) > 0.",
               "Нули левой части: x = 2, x = 3.",
               "Знаки на промежутках: (−∞; 2): +; (2; 3): −; (3; +∞): +.",
               "Ответ: x ∈ (−∞; 2) ∪ (3; +∞)" };
    // With a < 0 the equation is first multiplied by −1, so D is worked from x² − 5x + 3: 25 − 12
    // = 13. The factored form keeps the leading minus, and the signs run −, +, −.
    QTest::newRow("irrational roots, non-strict, branches down")
        << true << QStringList { "-1", "5", "-3" } << atLeast
        << QStringList { "Решим неравенство −x² + 5x − 3 ≥ 0 методом интервалов.",
               "Найдём нули левой части: решим уравнение −x² + 5x − 3 = 0.",
               "Умножим обе части уравнения на −1: x² − 5x + 3 = 0.",
               "D = b² − 4ac = (−5)² − 4 · 1 · 3 = 13.",
               "D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = (5 ± √13) / 2.",
               "x₁ = (5 − √13) / 2 ≈ 0,697, x₂ = (5 + √13) / 2 ≈ 4,303.",
               "Разложим левую часть на множители: −(x − (5 − √13) / 2)(x − (5 + √13) / 2) ≥ 0.",
               "Нули левой части: x = (5 − √13) / 2, x = (5 + √13) / 2.",
               "Знаки на промежутках: (−∞; (5 − √13) / 2): −; ((5 − √13) / 2; (5 + √13) / 2): +; "
               "((5 + √13) / 2; +∞): −.",
               "Ответ: x ∈ [(5 − √13) / 2; (5 + √13) / 2]" };
    // With c = 0 the zeros come from taking x out of the brackets, and no discriminant is shown.
    QTest::newRow("incomplete quadratic the short way")
        << true << QStringList { "1", "-4", "0" } << less
        << QStringList { "Решим неравенство x² − 4x < 0 методом интервалов.",
               "Найдём нули левой части: решим уравнение x² − 4x = 0.",
               "Вынесем общий множитель за скобки: x(x − 4) = 0.",
               "Произведение равно нулю, когда хотя бы один из множителей равен нулю: x = 0 или "
               "x − 4 = 0.",
               "x₁ = 0, x₂ = 4.", "Разложим левую часть на множители: x(x − 4) < 0.",
               "Нули левой части: x = 0, x = 4.",
               "Знаки на промежутках: (−∞; 0): +; (0; 4): −; (4; +∞): +.", "Ответ: x ∈ (0; 4)" };
    // D = 1 − 4 = −3 < 0, so there are no zeros and the sign of a, +, holds on the whole line.
    QTest::newRow("no roots") << true << QStringList { "1", "1", "1" } << less
                              << QStringList {
                                     "Решим неравенство x² + x + 1 < 0 методом интервалов.",
                                     "Найдём нули левой части: решим уравнение x² + x + 1 = 0.",
                                     "D = b² − 4ac = 1² − 4 · 1 · 1 = −3.",
                                     "D < 0, поэтому корней нет.",
                                     "Левая часть не обращается в нуль.", "Знак на всей прямой: +.",
                                     "Ответ: решений нет"
                                 };
    // Dividing by −2 flips > to <, so −2x > −4 becomes x < 2.
    QTest::newRow("linear, turning the sign")
        << false << QStringList { "-2", "4" } << greater
        << QStringList { "Решим неравенство −2x + 4 > 0.",
               "Перенесём 4 в правую часть с противоположным знаком: −2x > −4.",
               "Разделим обе части неравенства на −2 и сменим знак неравенства на "
               "противоположный: x < 2.",
               "Ответ: x ∈ (−∞; 2)" };
    // With a = 0 and b = 0 the quadratic kind falls back to the constant inequality −1 ≤ 0, which
    // is true for every x.
    QTest::newRow("quadratic with a = 0 and b = 0")
        << true << QStringList { "0", "0", "-1" } << atMost
        << QStringList { "Так как a = 0, неравенство −1 ≤ 0 не квадратное, а линейное.",
               "Неравенство −1 ≤ 0 верно при любом x.", "Ответ: x — любое число" };
}

void TestInequality::steps()
{
    QFETCH(bool, quadratic);
    QFETCH(QStringList, coefficients);
    QFETCH(InequalitySign, sign);
    QFETCH(QStringList, steps);
    // QStringList::value returns an empty string past the end, so rows may give fewer than three
    // coefficients.
    const QStringList shown = SolveInequality(
        quadratic, coefficients.value(0), coefficients.value(1), coefficients.value(2), sign)
                                  .steps;
    QCOMPARE(shown, steps);
}

// Filled and hollow points, shaded intervals and the signs over them.
void TestInequality::numberLine()
{
    // For x² − 5x + 6 ≥ 0 the points are 2 and 3, both filled because ≥ takes the ends. The three
    // intervals have signs +, −, +, and only the outer two are shaded. The middle sign is U+2212,
    // the minus sign, not a hyphen.
    const NumberLine line = SolveInequality(true, "1", "-5", "6", atLeast).line;
    QCOMPARE(int(line.points.size()), 2);
    QCOMPARE(line.points[0].value, 2.0);
    QCOMPARE(line.points[1].text, QStringLiteral("3"));
    QVERIFY(line.points[0].filled && line.points[1].filled);
    QCOMPARE(int(line.intervals.size()), 3);
    QCOMPARE(line.intervals[0].sign, QLatin1Char('+'));
    QCOMPARE(line.intervals[1].sign, QChar(0x2212));
    QVERIFY(line.intervals[0].shaded && !line.intervals[1].shaded && line.intervals[2].shaded);

    // (x − 3)² > 0 has one zero, left out by the strict sign, so its point is hollow and both
    // sides are shaded.
    const NumberLine touching = SolveInequality(true, "1", "-6", "9", greater).line;
    QCOMPARE(int(touching.points.size()), 1);
    QVERIFY(!touching.points[0].filled);
    QVERIFY(touching.intervals[0].shaded && touching.intervals[1].shaded);

    // Irrational points carry double values within 1e-12 of (5 ∓ √13)/2, about 0,697 and 4,303.
    const NumberLine irrational = SolveInequality(true, "1", "-5", "3", less).line;
    QVERIFY(std::abs(irrational.points[0].value - (5 - std::sqrt(13.0)) / 2) < 1e-12);
    QVERIFY(std::abs(irrational.points[1].value - (5 + std::sqrt(13.0)) / 2) < 1e-12);
}

void TestInequality::unreadableCoefficients_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<ErrorClass>("error");
    QTest::newRow("not a number") << QStringLiteral("abc") << ErrorClass::TypeMismatch;
    // With a comma as the decimal mark, "0.5" is not a number, so it raises a type mismatch.
    QTest::newRow("decimal point under a comma locale")
        << QStringLiteral("0.5") << ErrorClass::TypeMismatch;
    // A power of ten too large to read raises Overflow rather than TypeMismatch.
    QTest::newRow("power of ten beyond ten thousand places")
        << QStringLiteral("1E+10001") << ErrorClass::Overflow;
}

void TestInequality::unreadableCoefficients()
{
    QFETCH(QString, a);
    QFETCH(ErrorClass, error);
    // The solver must throw for each row; reaching QFAIL means it returned a solution instead.
    try {
        SolveInequality(true, a, QStringLiteral("1"), QStringLiteral("1"), greater);
        QFAIL("no error");
    } catch (const RuntimeError &raised) {
        QCOMPARE(raised.errorClass(), error);
    }
}

QTEST_GUILESS_MAIN(TestInequality)
#include "tst_inequality.moc"
