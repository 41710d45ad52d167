#include "core/runtimeerror.h"
#include "inequalities/inequality.h"

#include <QtTest>

Q_DECLARE_METATYPE(InequalitySign)

namespace {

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
    void tooLargeToBeExact();
};

void TestInequality::answer_data()
{
    QTest::addColumn<bool>("quadratic");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<InequalitySign>("sign");
    QTest::addColumn<QString>("answer");
    const auto row = [](const char *name, bool quadratic, double a, double b, double c,
                         InequalitySign sign, const char *answer) {
        QTest::newRow(name) << quadratic << a << b << c << sign
                            << QStringLiteral("Ответ: ") + QString::fromUtf8(answer);
    };

    // Two roots, each sign, each sign of a.
    row("outside the roots", true, 1, -5, 6, greater, "x ∈ (−∞; 2) ∪ (3; +∞)");
    row("outside with the roots", true, 1, -5, 6, atLeast, "x ∈ (−∞; 2] ∪ [3; +∞)");
    row("between the roots", true, 1, -5, 6, less, "x ∈ (2; 3)");
    row("between with the roots", true, 1, -5, 6, atMost, "x ∈ [2; 3]");
    row("branches down, between", true, -1, 5, -6, greater, "x ∈ (2; 3)");
    row("branches down, outside", true, -1, 5, -6, atMost, "x ∈ (−∞; 2] ∪ [3; +∞)");
    // One root.
    row("touching, above", true, 1, -6, 9, greater, "x ≠ 3");
    row("touching, not below", true, 1, -6, 9, atLeast, "x — любое число");
    row("touching, below", true, 1, -6, 9, less, "решений нет");
    row("touching, not above", true, 1, -6, 9, atMost, "x = 3");
    row("touching from below, above", true, -1, 6, -9, greater, "решений нет");
    row("touching from below, not below", true, -1, 6, -9, atLeast, "x = 3");
    row("touching from below, below", true, -1, 6, -9, less, "x ≠ 3");
    row("touching from below, not above", true, -1, 6, -9, atMost, "x — любое число");
    // No roots.
    row("above the axis, above", true, 1, 1, 1, greater, "x — любое число");
    row("above the axis, not below", true, 1, 1, 1, atLeast, "x — любое число");
    row("above the axis, below", true, 1, 1, 1, less, "решений нет");
    row("above the axis, not above", true, 1, 1, 1, atMost, "решений нет");
    row("below the axis, above", true, -1, -1, -1, greater, "решений нет");
    row("below the axis, below", true, -1, -1, -1, less, "x — любое число");
    // Exact roots.
    row("irrational roots", true, 1, -5, 3, greater,
        "x ∈ (−∞; (5 − √13) / 2) ∪ ((5 + √13) / 2; +∞)");
    row("square factor taken out", true, 1, 0, -12, less, "x ∈ (−2√3; 2√3)");
    row("fractional root", true, 2, -3, -2, greater, "x ∈ (−∞; −1/2) ∪ (2; +∞)");
    row("decimal coefficients", true, 0.5, -1.5, 1, atMost, "x ∈ [1; 2]");
    row("decimal coefficients, irrational", true, 0.1, -1, 1, less, "x ∈ (5 − √15; 5 + √15)");
    // Linear, and quadratic with a = 0.
    row("linear", false, 2, -4, 0, greater, "x ∈ (2; +∞)");
    row("linear, not above", false, 2, -4, 0, atMost, "x ∈ (−∞; 2]");
    row("linear, negative a turns the sign", false, -2, 4, 0, greater, "x ∈ (−∞; 2)");
    row("linear, fractional root", false, 3, 1, 0, atLeast, "x ∈ [−1/3; +∞)");
    row("a = 0, true", false, 0, 5, 0, greater, "x — любое число");
    row("a = 0, false", false, 0, 5, 0, less, "решений нет");
    row("a = 0, b = 0, non-strict", false, 0, 0, 0, atLeast, "x — любое число");
    row("a = 0, b = 0, strict", false, 0, 0, 0, greater, "решений нет");
    row("quadratic with a = 0", true, 0, 2, -4, greater, "x ∈ (2; +∞)");
}

void TestInequality::answer()
{
    QFETCH(bool, quadratic);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(InequalitySign, sign);
    QFETCH(QString, answer);

    const InequalitySolution solution = SolveInequality(quadratic, a, b, c, sign);
    QCOMPARE(solution.answer, answer);
    QCOMPARE(solution.steps.last(), answer);
}

void TestInequality::steps_data()
{
    QTest::addColumn<bool>("quadratic");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<InequalitySign>("sign");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("interval method")
        << true << 1.0 << -5.0 << 6.0 << greater
        << QStringList { "Решим неравенство x² − 5x + 6 > 0 методом интервалов.",
               "Найдём корни уравнения x² − 5x + 6 = 0: D = (−5)² − 4 · 1 · 6 = 1, x₁ = 2, x₂ = 3.",
               "Ветви параболы y = x² − 5x + 6 направлены вверх (a = 1 > 0), поэтому она выше "
               "оси X вне отрезка между корнями.",
               "Ответ: x ∈ (−∞; 2) ∪ (3; +∞)" };
    QTest::newRow("irrational roots, non-strict, branches down")
        << true << -1.0 << 5.0 << -3.0 << atLeast
        << QStringList { "Решим неравенство −x² + 5x − 3 ≥ 0 методом интервалов.",
               "Найдём корни уравнения −x² + 5x − 3 = 0: D = 5² − 4 · (−1) · (−3) = 13, "
               "x₁ = (5 − √13) / 2 ≈ 0,697, x₂ = (5 + √13) / 2 ≈ 4,303.",
               "Ветви параболы y = −x² + 5x − 3 направлены вниз (a = −1 < 0), поэтому она выше "
               "оси X между корнями.",
               "Неравенство нестрогое, поэтому корни тоже входят в ответ.",
               "Ответ: x ∈ [(5 − √13) / 2; (5 + √13) / 2]" };
    QTest::newRow("no roots")
        << true << 1.0 << 1.0 << 1.0 << less
        << QStringList { "Решим неравенство x² + x + 1 < 0 методом интервалов.",
               "Найдём корни уравнения x² + x + 1 = 0: D = 1² − 4 · 1 · 1 = −3, корней нет.",
               "Ветви параболы y = x² + x + 1 направлены вверх (a = 1 > 0), поэтому она нигде не "
               "опускается ниже оси X.",
               "Ответ: решений нет" };
    QTest::newRow("linear, turning the sign")
        << false << -2.0 << 4.0 << 0.0 << greater
        << QStringList { "Решим неравенство −2x + 4 > 0.",
               "Перенесём 4 в правую часть с противоположным знаком: −2x > −4.",
               "Разделим обе части на −2 и сменим знак неравенства на противоположный: x < 2.",
               "Ответ: x ∈ (−∞; 2)" };
    QTest::newRow("quadratic with a = 0 and b = 0")
        << true << 0.0 << 0.0 << -1.0 << atMost
        << QStringList { "Так как a = 0, неравенство −1 ≤ 0 не квадратное, а линейное.",
               "При b = 0 неравенство принимает вид −1 ≤ 0 — это верно при любом x.",
               "Ответ: x — любое число" };
}

void TestInequality::steps()
{
    QFETCH(bool, quadratic);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(InequalitySign, sign);
    QFETCH(QStringList, steps);
    QCOMPARE(SolveInequality(quadratic, a, b, c, sign).steps, steps);
}

// Filled and hollow points, shaded intervals and the signs over them.
void TestInequality::numberLine()
{
    const NumberLine line = SolveInequality(true, 1, -5, 6, atLeast).line;
    QCOMPARE(int(line.points.size()), 2);
    QCOMPARE(line.points[0].value, 2.0);
    QCOMPARE(line.points[1].text, QStringLiteral("3"));
    QVERIFY(line.points[0].filled && line.points[1].filled);
    QCOMPARE(int(line.intervals.size()), 3);
    QCOMPARE(line.intervals[0].sign, QLatin1Char('+'));
    QCOMPARE(line.intervals[1].sign, QChar(0x2212));
    QVERIFY(line.intervals[0].shaded && !line.intervals[1].shaded && line.intervals[2].shaded);

    const NumberLine touching = SolveInequality(true, 1, -6, 9, greater).line;
    QCOMPARE(int(touching.points.size()), 1);
    QVERIFY(!touching.points[0].filled);
    QVERIFY(touching.intervals[0].shaded && touching.intervals[1].shaded);

    const NumberLine irrational = SolveInequality(true, 1, -5, 3, less).line;
    QVERIFY(std::abs(irrational.points[0].value - (5 - std::sqrt(13.0)) / 2) < 1e-12);
    QVERIFY(std::abs(irrational.points[1].value - (5 + std::sqrt(13.0)) / 2) < 1e-12);
}

void TestInequality::tooLargeToBeExact()
{
    try {
        SolveInequality(true, 1e300, 1, 1, greater);
        QFAIL("no error");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.errorClass(), ErrorClass::Overflow);
    }
}

QTEST_GUILESS_MAIN(TestInequality)
#include "tst_inequality.moc"
