/*
 * Tests the equation solver and the answer checker on equations that reduce by substitution: a
 * repeated bracket or fraction taken as t, a power equal to a number, and biquadratics with t =
 * x². Each test slot reads the rows built by its _data twin through QFETCH. It passes the task
 * text to SolveTask or CheckAnswer and compares the result with the expected Russian text
 * character for character. A solved task must come with an empty refusal, and a refused one with
 * an empty answer. Rows share no state, and QtTest runs each row on its own.
 */
#include "maths/check.h"
#include "maths/task.h"

#include <QtTest>

// Equations brought to a simpler one: a repeated expression as a new
// unknown, a power equal to a number, a biquadratic with roots under roots.
class TestReducible : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls each slot with a _data suffix first to build a table of rows, then runs the
    // slot of the same name once per row.
    void answers_data();
    void answers();
    void workedExamples_data();
    void workedExamples();
    void refusals_data();
    void refusals();
    void pupilsAnswers_data();
    void pupilsAnswers();
};

// Each row pairs a task with the exact final answer line. Tasks mix ASCII ^ and - with
// superscripts and the Unicode minus, yet every expected answer uses the Unicode minus, subscripts
// and √ ∛ ∜. Where several roots appear, they are listed in ascending numeric order.
void TestReducible::answers_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");

    // With t = x² + 3x, t² − t − 20 = 0 gives t = 5 or t = −4. Then x² + 3x = 5 has D = 29, so x =
    // (−3 ± √29)/2, while x² + 3x = −4 has D = 9 − 16 < 0 and adds nothing.
    QTest::newRow("a quadratic bracket")
        << QStringLiteral("(x² + 3x)² − (x² + 3x) − 20 = 0")
        << QStringLiteral("Ответ: x₁ = (−3 − √29)/2; x₂ = (−3 + √29)/2");
    // With t = (x + 2)², t² − 4t − 5 = 0 gives t = 5 or t = −1. The value −1 is struck, and (x +
    // 2)² = 5 gives −2 ± √5.
    QTest::newRow("a bracket of degree one to the fourth power") << QStringLiteral(
        "(x + 2)^4 - 4(x + 2)^2 - 5 = 0") << QStringLiteral("Ответ: x₁ = −2 − √5; x₂ = −2 + √5");
    // The task is written with the Cyrillic х while the answer uses the Latin x, so both letters
    // must be read as the unknown. With t = x² − 2x, t² + 2t − 8 = 0 gives t = 2 or t = −4. Only
    // x² − 2x = 2 has roots, 1 ± √3.
    QTest::newRow("Cyrillic х") << QStringLiteral("(х² − 2х)² + 2(х² − 2х) − 8 = 0")
                                << QStringLiteral("Ответ: x₁ = 1 − √3; x₂ = 1 + √3");
    // t = 2 gives −2 and 1, and t = 6 gives −3 and 2. The roots of both branches are merged and
    // numbered x₁ to x₄ in ascending order.
    QTest::newRow("four rational roots") << QStringLiteral(
        "(x^2+x)^2-8(x^2+x)+12=0") << QStringLiteral("Ответ: x₁ = −3; x₂ = −2; x₃ = 1; x₄ = 2");
    // A product instead of a square: t(t − 2) = 8 becomes t² − 2t − 8 = 0, so t = 4 or t = −2.
    // Only x² + x = 4 has roots, since x² + x = −2 has D = −7.
    QTest::newRow("the expression and the expression minus a number")
        << QStringLiteral("(x² + x)(x² + x − 2) = 8")
        << QStringLiteral("Ответ: x₁ = (−1 − √17)/2; x₂ = (−1 + √17)/2");
    // Taking t = x² + 3x + 1 gives t(t + 2) = −1, so t² + 2t + 1 = 0 and t = −1 twice. Then x² +
    // 3x + 2 = 0 gives −2 and −1.
    QTest::newRow("the expression and the expression plus a number") << QStringLiteral(
        "(x^2 + 3x + 1)(x^2 + 3x + 3) = -1") << QStringLiteral("Ответ: x₁ = −2; x₂ = −1");
    // Here the repeated bracket sits on both sides. t² = 2t + 8 gives t = 4 or t = −2, then x² +
    // 3x = 4 gives −4 and 1, and x² + 3x = −2 gives −2 and −1.
    QTest::newRow("the expression on both sides") << QStringLiteral(
        "(x^2+3x)^2 = 2(x^2+3x) + 8") << QStringLiteral("Ответ: x₁ = −4; x₂ = −2; x₃ = −1; x₄ = 1");
    // The row at 149 works through this task step by step.
    QTest::newRow("a fraction and its reciprocal") << QStringLiteral("(x + 1)/x + x/(x + 1) = 5/2")
                                                   << QStringLiteral("Ответ: x₁ = −2; x₂ = 1");
    // t² − 4t + 4 = 0 gives t = 2 twice, and x + 1/x = 2 gives x = 1 twice. A single distinct root
    // is written as plain "x =" with no subscript.
    QTest::newRow("x + 1/x repeated")
        << QStringLiteral("(x + 1/x)² − 4(x + 1/x) + 4 = 0") << QStringLiteral("Ответ: x = 1");
    // t = −2: x + 1/x = −2 gives x = −1; t = 3 gives (3 ± √5)/2.
    QTest::newRow("x + 1/x, two values of t")
        << QStringLiteral("(x + 1/x)^2 - (x + 1/x) - 6 = 0")
        << QStringLiteral("Ответ: x₁ = −1; x₂ = (3 − √5)/2; x₃ = (3 + √5)/2");
    // t = 1 ± √2: x² + x = 1 − √2 has no roots, x² + x = 1 + √2 two under
    // a root.
    QTest::newRow("t irrational under a quadratic bracket")
        << QStringLiteral("(x² + x)² − 2(x² + x) − 1 = 0")
        << QStringLiteral("Ответ: x₁ = (−1 − √(5 + 4√2))/2; x₂ = (−1 + √(5 + 4√2))/2");
    // The new unknown gives way: (x + 1)/x = 1 ± √2 is no quadratic, and
    // the common denominator solves the task.
    QTest::newRow("t irrational under a fraction") << QStringLiteral(
        "((x + 1)/x)² − 2((x + 1)/x) − 1 = 0") << QStringLiteral("Ответ: x₁ = −√2/2; x₂ = √2/2");
    // Multiplying by 2 gives t² − 2t − 8 = 0, the same t values as the product row above, and so
    // the same answer.
    QTest::newRow("a fraction of the new unknown")
        << QStringLiteral("(x² + x)²/2 − (x² + x) − 4 = 0")
        << QStringLiteral("Ответ: x₁ = (−1 − √17)/2; x₂ = (−1 + √17)/2");
    // t² + 3t + 2 = 0 gives t = −1 or t = −2, but x² + 1 ≥ 1, so neither value can be reached.
    // "корней нет" means there are no roots.
    QTest::newRow("no value of t gives a root")
        << QStringLiteral("(x² + 1)² + 3(x² + 1) + 2 = 0") << QStringLiteral("Ответ: корней нет");
    // t² + t + 1 = 0 has D = −3, so no t exists and the answer is no roots before any return to x.
    QTest::newRow("no value of t")
        << QStringLiteral("(x² + x)² + (x² + x) + 1 = 0") << QStringLiteral("Ответ: корней нет");
    // An odd power has exactly one real root, so the answer has no subscript.
    QTest::newRow("a fifth power") << QStringLiteral("x⁵ = 32") << QStringLiteral("Ответ: x = 2");
    // An even power gives a pair of opposite roots.
    QTest::newRow("a fourth power")
        << QStringLiteral("x^4 = 16") << QStringLiteral("Ответ: x₁ = −2; x₂ = 2");
    // The Cyrillic х appears again, with a negative right side under an odd power.
    QTest::newRow("a cube of a negative")
        << QStringLiteral("х³ = −8") << QStringLiteral("Ответ: x = −2");
    // 5 is not a perfect cube, so the root stays as ∛5.
    QTest::newRow("a cube root") << QStringLiteral("x^3 = 5") << QStringLiteral("Ответ: x = ∛5");
    // 40 = 8 · 5, so the cube 8 comes out as its root 2, giving 2∛5.
    QTest::newRow("a cube root with a cube taken out")
        << QStringLiteral("x³ = 40") << QStringLiteral("Ответ: x = 2∛5");
    // x³ = 2/3, and ∛(2/3) = ∛(2 · 9)/∛27 = ∛18/3. The denominator comes out as a whole number.
    QTest::newRow("a cube root of a fraction")
        << QStringLiteral("3x³ = 2") << QStringLiteral("Ответ: x = ∛18/3");
    // The fourth root has its own sign ∜ and a ± pair.
    QTest::newRow("a fourth root")
        << QStringLiteral("x⁴ = 5") << QStringLiteral("Ответ: x₁ = −∜5; x₂ = ∜5");
    // ⁶√8 = √2: a root of a lower power where the number is a power itself.
    QTest::newRow("a sixth root that is a square root")
        << QStringLiteral("x^6 = 8") << QStringLiteral("Ответ: x₁ = −√2; x₂ = √2");
    // An even power cannot equal a negative number, so there are no roots.
    QTest::newRow("an even power of a negative number")
        << QStringLiteral("x⁴ = −16") << QStringLiteral("Ответ: корней нет");
    // x − 1 = ∛27 = 3, so x = 4.
    QTest::newRow("a cubed bracket")
        << QStringLiteral("(x − 1)³ = 27") << QStringLiteral("Ответ: x = 4");
    // 2x + 1 = ∛5, so x = (−1 + ∛5)/2. The whole numerator is written over the divisor.
    QTest::newRow("a cubed bracket, a cube root")
        << QStringLiteral("(2x + 1)^3 = 5") << QStringLiteral("Ответ: x = (−1 + ∛5)/2");
    // x + 2 = ±2 gives −4 and 0.
    QTest::newRow("a bracket to the fourth power")
        << QStringLiteral("(x + 2)⁴ = 16") << QStringLiteral("Ответ: x₁ = −4; x₂ = 0");
    // The number is on the left, so the solver first reaches x³ = −8.
    QTest::newRow("a power moved to the left")
        << QStringLiteral("x^3 + 8 = 0") << QStringLiteral("Ответ: x = −2");
    // With t = x², t² − 10t + 3 = 0 has D = 88, so t = 5 ± √22. Both values are positive since √22
    // < 5, which gives four roots.
    QTest::newRow("a biquadratic with roots under roots")
        << QStringLiteral("x⁴ − 10x² + 3 = 0")
        << QStringLiteral("Ответ: x₁ = −√(5 + √22); x₂ = −√(5 − √22); x₃ = √(5 − √22); x₄ = "
                          "√(5 + √22)");
    // t = −1 ± √5, and only −1 + √5 is positive. In the answer that value is written as √5 − 1.
    QTest::newRow("a biquadratic, one t negative") << QStringLiteral(
        "x^4 + 2x^2 - 4 = 0") << QStringLiteral("Ответ: x₁ = −√(√5 − 1); x₂ = √(√5 − 1)");
    // t = 3 ± 2√2 = (1 ± √2)²: the roots come out of the root.
    QTest::newRow("a biquadratic whose roots come out")
        << QStringLiteral("x^4 - 6x^2 + 1 = 0")
        << QStringLiteral("Ответ: x₁ = −1 − √2; x₂ = 1 − √2; x₃ = −1 + √2; x₄ = 1 + √2");
    // The denominator 1 + 1/x is zero at −1, its own fraction's at 0.
    QTest::newRow("a fraction in a denominator")
        << QStringLiteral("(1 − 1/x)/(1 + 1/x) = 1/3") << QStringLiteral("Ответ: x = 2");
    // For x ≠ 0 and x ≠ −1 the left side simplifies to x. Its only zero, x = −1, is excluded
    // because 1 + 1/x vanishes there, so no root remains.
    QTest::newRow("a fraction in a denominator, its zero struck")
        << QStringLiteral("(x + 1)/(1 + 1/x) = 0") << QStringLiteral("Ответ: корней нет");
}

// The refusal is checked first, so a refused task fails with its refusal text rather than as an
// answer mismatch.
void TestReducible::answers()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, QString());
    QCOMPARE(solution.answer, answer);
}

// Each row lists every line the solver writes, in order, and ends with the answer line. A step
// that is added, dropped, reordered or reworded fails the row.
void TestReducible::workedExamples_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");

    // The pattern is the substitution, then the discriminant and the t values, then the return to
    // x with each branch solved in turn. After that come the merged list of roots and the answer.
    // The merged list uses commas and a full stop, while the answer line uses semicolons.
    QTest::newRow("a new unknown for a repeated bracket")
        << QStringLiteral("(x² + x)² − 8(x² + x) + 12 = 0")
        << QStringList {
               QStringLiteral("Пусть t = x² + x. Уравнение примет вид t² − 8t + 12 = 0."),
               QStringLiteral("D = b² − 4ac = (−8)² − 4 · 1 · 12 = 16."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: t = (−b ± √D)/(2a) = "
                              "(8 ± 4)/2."),
               QStringLiteral("t₁ = 2, t₂ = 6."),
               QStringLiteral("Вернёмся к переменной x: x² + x = 2 или x² + x = 6."),
               QStringLiteral("Решим уравнение x² + x = 2."),
               QStringLiteral("Перенесём все слагаемые в левую часть: x² + x − 2 = 0."),
               QStringLiteral("D = b² − 4ac = 1² − 4 · 1 · (−2) = 9."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = "
                              "(−1 ± 3)/2."),
               QStringLiteral("x₁ = −2, x₂ = 1."),
               QStringLiteral("Решим уравнение x² + x = 6."),
               QStringLiteral("Перенесём все слагаемые в левую часть: x² + x − 6 = 0."),
               QStringLiteral("D = b² − 4ac = 1² − 4 · 1 · (−6) = 25."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = "
                              "(−1 ± 5)/2."),
               QStringLiteral("x₁ = −3, x₂ = 2."),
               QStringLiteral("x₁ = −3, x₂ = −2, x₃ = 1, x₄ = 2."),
               QStringLiteral("Ответ: x₁ = −3; x₂ = −2; x₃ = 1; x₄ = 2"),
           };
    // The domain line (ОДЗ) comes first and restates x + 1 ≠ 0 as x ≠ −1. t₁ = 0,5 shows the comma
    // decimal. Each branch becomes linear after multiplying by its denominator.
    QTest::newRow("a fraction and its reciprocal")
        << QStringLiteral("(x + 1)/x + x/(x + 1) = 5/2")
        << QStringList {
               QStringLiteral("ОДЗ: x ≠ 0, x + 1 ≠ 0, x ≠ −1."),
               QStringLiteral("Пусть t = (x + 1)/x, тогда x/(x + 1) = 1/t. Уравнение примет вид "
                              "t + 1/t = 5/2."),
               QStringLiteral("Умножим обе части уравнения на общий знаменатель 2t: 2t² + 2 = 5t."),
               QStringLiteral("Перенесём все слагаемые в левую часть: 2t² − 5t + 2 = 0."),
               QStringLiteral("D = b² − 4ac = (−5)² − 4 · 2 · 2 = 9."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: t = (−b ± √D)/(2a) = "
                              "(5 ± 3)/4."),
               QStringLiteral("t₁ = 0,5, t₂ = 2."),
               QStringLiteral("Вернёмся к переменной x: (x + 1)/x = 0,5 или (x + 1)/x = 2."),
               QStringLiteral("Решим уравнение (x + 1)/x = 0,5."),
               QStringLiteral("Умножим обе части уравнения на общий знаменатель 2x: 2(x + 1) = x."),
               QStringLiteral("Раскроем скобки: 2x + 2 = x."),
               QStringLiteral("Перенесём x в левую часть, а 2 — в правую с противоположными "
                              "знаками: 2x − x = −2."),
               QStringLiteral("Приведём подобные слагаемые: x = −2."),
               QStringLiteral("Решим уравнение (x + 1)/x = 2."),
               QStringLiteral("Умножим обе части уравнения на общий знаменатель x: (x + 1) = 2x."),
               QStringLiteral("Раскроем скобки: x + 1 = 2x."),
               QStringLiteral("Перенесём 2x в левую часть, а 1 — в правую с противоположными "
                              "знаками: x − 2x = −1."),
               QStringLiteral("Приведём подобные слагаемые: −x = −1."),
               QStringLiteral("Разделим обе части уравнения на −1: x = 1."),
               QStringLiteral("x₁ = −2, x₂ = 1."),
               QStringLiteral("Ответ: x₁ = −2; x₂ = 1"),
           };
    // For a plain power, the whole reduction fits on one step line.
    QTest::newRow("a fifth power")
        << QStringLiteral("x⁵ = 32")
        << QStringList { QStringLiteral("x⁵ = 32, x = ⁵√32 = 2."), QStringLiteral("Ответ: x = 2") };
    QTest::newRow("a fourth power")
        << QStringLiteral("x⁴ = 16")
        << QStringList { QStringLiteral("x⁴ = 16, x = ±∜16, x = −2 или x = 2."),
               QStringLiteral("Ответ: x₁ = −2; x₂ = 2") };
    QTest::newRow("a cube of a negative")
        << QStringLiteral("x³ = −8")
        << QStringList { QStringLiteral("x³ = −8, x = ∛(−8) = −2."),
               QStringLiteral("Ответ: x = −2") };
    // Approximate values are shown with comma decimals, and only the exact form goes into the
    // answer.
    QTest::newRow("a cube root") << QStringLiteral("x³ = 40")
                                 << QStringList { QStringLiteral("x³ = 40, x = ∛40 = 2∛5 ≈ 3,42."),
                                        QStringLiteral("Ответ: x = 2∛5") };
    QTest::newRow("a fourth root")
        << QStringLiteral("x⁴ = 5")
        << QStringList { QStringLiteral("x⁴ = 5, x = −∜5 ≈ −1,495 или x = ∜5 ≈ 1,495."),
               QStringLiteral("Ответ: x₁ = −∜5; x₂ = ∜5") };
    // ∜1 = 1 is exact, so no root sign and no approximation appear.
    QTest::newRow("the root of one") << QStringLiteral("x⁴ = 1")
                                     << QStringList { QStringLiteral("x⁴ = 1, x = −1 или x = 1."),
                                            QStringLiteral("Ответ: x₁ = −1; x₂ = 1") };
    // Here the single step line carries the reason there are no roots.
    QTest::newRow("an even power of a negative number")
        << QStringLiteral("x⁴ = −16")
        << QStringList { QStringLiteral("x⁴ = −16 — корней нет, так как чётная степень числа не "
                                        "бывает отрицательной."),
               QStringLiteral("Ответ: корней нет") };
    // The move to the left side appears as a step even though the next line works from 2x³ = 16.
    QTest::newRow("a coefficient before the power")
        << QStringLiteral("2x³ = 16")
        << QStringList { QStringLiteral("Перенесём все слагаемые в левую часть: 2x³ − 16 = 0."),
               QStringLiteral("2x³ = 16, x³ = 8, x = ∛8 = 2."), QStringLiteral("Ответ: x = 2") };
    // A bracket adds a separate line solving the linear equation left after the root.
    QTest::newRow("a cubed bracket")
        << QStringLiteral("(x − 1)³ = 27")
        << QStringList { QStringLiteral("(x − 1)³ = 27, x − 1 = ∛27 = 3."),
               QStringLiteral("x = 4."), QStringLiteral("Ответ: x = 4") };
    // A biquadratic introduces t = x² with a different phrase than the bracket substitution.
    // Unlike the row at 125, no merged list precedes the answer.
    QTest::newRow("a biquadratic with roots under roots")
        << QStringLiteral("x⁴ − 10x² + 3 = 0")
        << QStringList {
               QStringLiteral("Введём новую переменную t = x². Тогда t² − 10t + 3 = 0."),
               QStringLiteral("D = b² − 4ac = (−10)² − 4 · 1 · 3 = 88."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: t = (−b ± √D)/(2a) = "
                              "(10 ± 2√22)/2."),
               QStringLiteral("t₁ = 5 − √22 ≈ 0,31, t₂ = 5 + √22 ≈ 9,69."),
               QStringLiteral("x² = 5 − √22, x = −√(5 − √22) ≈ −0,556 или x = √(5 − √22) ≈ "
                              "0,556."),
               QStringLiteral("x² = 5 + √22, x = −√(5 + √22) ≈ −3,113 или x = √(5 + √22) ≈ "
                              "3,113."),
               QStringLiteral("Ответ: x₁ = −√(5 + √22); x₂ = −√(5 − √22); x₃ = √(5 − √22); x₄ "
                              "= √(5 + √22)"),
           };
    // A negative t gets its own line giving the reason it is rejected, and only the remaining t is
    // returned to x.
    QTest::newRow("a biquadratic, a negative t struck")
        << QStringLiteral("x^4 + 2x^2 - 4 = 0")
        << QStringList {
               QStringLiteral("Введём новую переменную t = x². Тогда t² + 2t − 4 = 0."),
               QStringLiteral("D = b² − 4ac = 2² − 4 · 1 · (−4) = 20."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: t = (−b ± √D)/(2a) = "
                              "(−2 ± 2√5)/2."),
               QStringLiteral("t₁ = −1 − √5 ≈ −3,236, t₂ = −1 + √5 ≈ 1,236."),
               QStringLiteral("t = −1 − √5 не подходит: x² = −1 − √5 невозможно, так как квадрат "
                              "числа не бывает отрицательным."),
               QStringLiteral("x² = −1 + √5, x = −√(√5 − 1) ≈ −1,112 или x = √(√5 − 1) ≈ 1,112."),
               QStringLiteral("Ответ: x₁ = −√(√5 − 1); x₂ = √(√5 − 1)"),
           };
    // Each return to x is compressed to one line with its discriminant. The negative-D branch
    // simply says there are no roots.
    QTest::newRow("a quadratic bracket, t irrational")
        << QStringLiteral("(x² + x)² − 2(x² + x) − 1 = 0")
        << QStringList {
               QStringLiteral("Пусть t = x² + x. Уравнение примет вид t² − 2t − 1 = 0."),
               QStringLiteral("D = b² − 4ac = (−2)² − 4 · 1 · (−1) = 8."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: t = (−b ± √D)/(2a) = "
                              "(2 ± 2√2)/2."),
               QStringLiteral("t₁ = 1 − √2 ≈ −0,414, t₂ = 1 + √2 ≈ 2,414."),
               QStringLiteral("Вернёмся к переменной x: x² + x = 1 − √2 или x² + x = 1 + √2."),
               QStringLiteral("Решим уравнение x² + x = 1 − √2: D = 5 − 4√2 < 0, корней нет."),
               QStringLiteral("Решим уравнение x² + x = 1 + √2: D = 5 + 4√2 > 0, x₁ = (−1 − √(5 "
                              "+ 4√2))/2 ≈ −2,132, x₂ = (−1 + √(5 + 4√2))/2 ≈ 1,132."),
               QStringLiteral("Ответ: x₁ = (−1 − √(5 + 4√2))/2; x₂ = (−1 + √(5 + 4√2))/2"),
           };
    // This is a nested substitution: t = x + 2 first, then u = t² for the resulting biquadratic. A
    // rejected u is struck before returning to t and then to x.
    QTest::newRow("a bracket of degree one, t irrational")
        << QStringLiteral("(x + 2)⁴ − 4(x + 2)² − 5 = 0")
        << QStringList {
               QStringLiteral("Пусть t = x + 2. Уравнение примет вид t⁴ − 4t² − 5 = 0."),
               QStringLiteral("Введём новую переменную u = t². Тогда u² − 4u − 5 = 0."),
               QStringLiteral("D = b² − 4ac = (−4)² − 4 · 1 · (−5) = 36."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: u = (−b ± √D)/(2a) = "
                              "(4 ± 6)/2."),
               QStringLiteral("u₁ = −1, u₂ = 5."),
               QStringLiteral("u = −1 не подходит: t² = −1 невозможно, так как квадрат числа не "
                              "бывает отрицательным."),
               QStringLiteral("t² = 5, t = −√5 или t = √5."),
               QStringLiteral("Вернёмся к переменной x: x + 2 = −√5 или x + 2 = √5."),
               QStringLiteral("x + 2 = −√5, x = −2 − √5 ≈ −4,236."),
               QStringLiteral("x + 2 = √5, x = −2 + √5 ≈ 0,236."),
               QStringLiteral("x₁ = −2 − √5 ≈ −4,236, x₂ = −2 + √5 ≈ 0,236."),
               QStringLiteral("Ответ: x₁ = −2 − √5; x₂ = −2 + √5"),
           };
}

// The test copies each row's task and expected steps.
void TestReducible::workedExamples()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, QString());
    // The answer is appended after the steps, so one comparison checks both the order of the steps
    // and the final line.
    QCOMPARE(solution.steps() << solution.answer, steps);
}

// Each refusal text starts with "Это задание пока не решается:" and is followed by the specific
// reason.
void TestReducible::refusals_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("refusal");

    // The only rational candidates for x³ + x + 1 are ±1, and they give 3 and −1, not 0. The
    // refusal quotes the polynomial.
    QTest::newRow("no root of a cubic in square roots")
        << QStringLiteral("x³ + x + 1 = 0")
        << QStringLiteral("Это задание пока не решается: у многочлена x³ + x + 1 нет рационального "
                          "корня, а другие способы к нему не подходят.");
    // Exponent notation such as 1E+9999 is accepted as input, and the refusal concerns the size of
    // the number under the root.
    QTest::newRow("a root of a number too large")
        << QStringLiteral("x³ = 1E+9999 + 1")
        << QStringLiteral("Это задание пока не решается: в нём слишком большое число под корнем.");
    // t = ∛2, and x² + x = ∛2 would need a root of a root.
    QTest::newRow("a cube root under a square root")
        << QStringLiteral("(x² + x)³ + (x² + x)³ = 4")
        << QStringLiteral("Это задание пока не решается: его корни записываются через корни из "
                          "корней.");
}

// A refused task must produce no answer at all.
void TestReducible::refusals()
{
    QFETCH(QString, task);
    QFETCH(QString, refusal);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.answer, QString());
    QCOMPARE(solution.refusal, refusal);
}

// An empty list of reasons means the pupil's answer is right. Otherwise each reason must match
// exactly and in order.
void TestReducible::pupilsAnswers_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("reasons");

    // This empty list is shared by every row that expects the answer to be accepted.
    const QStringList right;
    QTest::newRow("a cube root") << QStringLiteral("x³ = 5") << QStringLiteral("x = ∛5") << right;
    // An answer without "x =" is accepted, and ∛40 counts as equal to 2∛5.
    QTest::newRow("a cube root with its factor taken out")
        << QStringLiteral("x^3 = 40") << QStringLiteral("∛40") << right;
    QTest::newRow("the factor taken out by the pupil")
        << QStringLiteral("x^3 = 40") << QStringLiteral("2∛5") << right;
    // A cube root of a negative number written with brackets is accepted.
    QTest::newRow("a cube root of a negative number")
        << QStringLiteral("x^3 = -5") << QStringLiteral("x = ∛(−5)") << right;
    // "±" counts as two roots, one of each sign.
    QTest::newRow("a fourth root, both signs")
        << QStringLiteral("x^4 = 5") << QStringLiteral("x = ±∜5") << right;
    QTest::newRow("roots under roots")
        << QStringLiteral("x⁴ − 10x² + 3 = 0") << QStringLiteral("x = ±√(5 − √22); x = ±√(5 + √22)")
        << right;
    // One ± pair covers two of the four roots, so the reason gives the count of missing roots, 2.
    QTest::newRow("roots under roots, one pair lost")
        << QStringLiteral("x⁴ − 10x² + 3 = 0") << QStringLiteral("x = ±√(5 + √22)")
        << QStringList { QStringLiteral("Не хватает корней: 2") };
    // A decimal value, here with the Cyrillic х, gets the approximation reason instead of the
    // missing and extra root reasons.
    QTest::newRow("a cube root rounded")
        << QStringLiteral("x³ = 5") << QStringLiteral("х = 1,71")
        << QStringList { QStringLiteral(
               "Это приближённое значение. Запишите точный ответ через корень: …√…") };
    // A wrong value gives two reasons: the missing count first, then the extra root with the note
    // that substituting it does not make the equality true.
    QTest::newRow("another cube root")
        << QStringLiteral("x³ = 5") << QStringLiteral("∛6")
        << QStringList { QStringLiteral("Не хватает корней: 1"),
               QStringLiteral("Лишний корень: ∛6 — при подстановке равенство неверно") };
    // x⁴ = 5 needs two roots and the one given matches neither, so two are missing and ∛5 is
    // extra.
    QTest::newRow("a cube root for a fourth one")
        << QStringLiteral("x^4 = 5") << QStringLiteral("x = ∛5")
        << QStringList { QStringLiteral("Не хватает корней: 2"),
               QStringLiteral("Лишний корень: ∛5 — при подстановке равенство неверно") };
}

// The test copies each row's task, pupil's answer and expected reasons.
void TestReducible::pupilsAnswers()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(QStringList, reasons);
    // The answer must be read and the task understood before any reasons are compared. The right
    // flag must then agree with the reasons list being empty.
    const AnswerVerdict verdict = CheckAnswer(task, answer);
    QCOMPARE(verdict.readingError, QString());
    QCOMPARE(verdict.taskProblem, QString());
    QCOMPARE(verdict.reasons, reasons);
    QCOMPARE(verdict.right, reasons.isEmpty());
}

// QTEST_GUILESS_MAIN builds main around a QCoreApplication. The .moc include below is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestReducible)
#include "tst_reducible.moc"
