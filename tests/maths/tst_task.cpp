#include "common/solutiontesting.h"
#include "maths/check.h"
#include "maths/formulareader.h"
#include "maths/task.h"

#include <QtTest>

class TestTask : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void checkLines_data();
    void checkLines();
    void answers_data();
    void answers();
    void steps_data();
    void steps();
    void numberLine_data();
    void numberLine();
    void refusals_data();
    void refusals();
    void readingErrors_data();
    void readingErrors();
    void badInputs_data();
    void badInputs();
    void answersHoldInTheTask_data();
    void answersHoldInTheTask();
    void systems_data();
    void systems();
    void systemSteps_data();
    void systemSteps();
    void systemLines();
    void graphFormulas_data();
    void graphFormulas();
    void decimalPointLocale();
};

void TestTask::workedExamples_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("linear with brackets")
        << QStringLiteral("3(x − 1) − 2(x + 4) = 5")
        << QStringList { QStringLiteral("Раскроем скобки: 3x − 3 − 2x − 8 = 5."),
               QStringLiteral("Приведём подобные слагаемые: x − 11 = 5."),
               QStringLiteral("Перенесём −11 в правую часть с противоположным знаком: x = 5 + 11."),
               QStringLiteral("x = 16."), QStringLiteral("Ответ: x = 16") };
    QTest::newRow("incomplete quadratic by a common factor")
        << QStringLiteral("x² = 4x")
        << QStringList { QStringLiteral("Перенесём все слагаемые в левую часть: x² − 4x = 0."),
               QStringLiteral("Вынесем общий множитель за скобки: x(x − 4) = 0."),
               QStringLiteral("Произведение равно нулю, когда хотя бы один из множителей равен "
                              "нулю: x = 0 или x − 4 = 0."),
               QStringLiteral("x₁ = 0, x₂ = 4."), QStringLiteral("Ответ: x₁ = 0; x₂ = 4") };
    QTest::newRow("fraction equal to zero")
        << QStringLiteral("(x² − 9)/(x − 3) = 0")
        << QStringList { QStringLiteral("ОДЗ: x − 3 ≠ 0, x ≠ 3."),
               QStringLiteral("Дробь равна нулю, когда числитель равен нулю, а знаменатель не "
                              "равен нулю: x² − 9 = 0."),
               QStringLiteral("x² = 9, x = −3 или x = 3."),
               QStringLiteral("x = 3 не входит в ОДЗ."), QStringLiteral("Ответ: x = −3") };
    QTest::newRow("rational inequality")
        << QStringLiteral("(x − 2)/(x + 3) ≥ 0")
        << QStringList { QStringLiteral("Решим неравенство методом интервалов."),
               QStringLiteral("Нули числителя: x = 2. Нули знаменателя: x = −3 (эта точка не "
                              "входит в ответ)."),
               QStringLiteral("Знаки на промежутках: (−∞; −3): +; (−3; 2): −; (2; +∞): +."),
               QStringLiteral("Ответ: x ∈ (−∞; −3) ∪ [2; +∞)") };
}

void TestTask::workedExamples()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, QString());
    QCOMPARE(stepsAndAnswer(solution), steps);
    QCOMPARE(solution.answer, steps.back());
}

void TestTask::checkLines_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("check");

    QTest::newRow("linear with brackets")
        << QStringLiteral("3(x − 1) − 2(x + 4) = 5")
        << QStringList { QStringLiteral(
               "Проверка: при x = 16: 3(16 − 1) − 2(16 + 4) = 5 — верно") };
    // A decimal typed without its whole part or with a point at its end is
    // written as a textbook writes it.
    QTest::newRow("decimals typed short")
        << QStringLiteral("2x = .5 + 5.")
        << QStringList { QStringLiteral("Проверка: при x = 2,75: 2 · 2,75 = 0,5 + 5 — верно") };
    QTest::newRow("incomplete quadratic by a common factor")
        << QStringLiteral("x² = 4x")
        << QStringList { QStringLiteral("Проверка: при x = 0: 0² = 4 · 0; 0 = 0 — верно"),
               QStringLiteral("Проверка: при x = 4: 4² = 4 · 4; 16 = 16 — верно") };
    QTest::newRow("fraction equal to zero")
        << QStringLiteral("(x² − 9)/(x − 3) = 0")
        << QStringList { QStringLiteral("Проверка: при x = −3: ((−3)² − 9)/(−3 − 3) = 0 — верно"),
               QStringLiteral(
                   "Проверка: при x = 3 знаменатель x − 3 обращается в нуль — это не корень") };
    QTest::newRow("quadratic")
        << QStringLiteral("x² − 5x + 6 = 0")
        << QStringList {
               QStringLiteral("Проверка: при x = 2: 2² − 5 · 2 + 6 = 0 — верно"),
               QStringLiteral("Проверка: при x = 3: 3² − 5 · 3 + 6 = 0 — верно"),
           };
    QTest::newRow("fractional root")
        << QStringLiteral("x/2 + 1/3 = 1")
        << QStringList { QStringLiteral("Проверка: при x = 4/3: (4/3)/2 + 1/3 = 1 — верно") };
    QTest::newRow("system of equations")
        << QStringLiteral("x + y = 5; 2x − y = 1")
        << QStringList { QStringLiteral(
               "Проверка: при x = 2, y = 3: 2 + 3 = 5; 2 · 2 − 3 = 1 — верно") };
    QTest::newRow("too long to write out")
        << QStringLiteral("x") + QStringLiteral(" + x").repeated(250) + QStringLiteral(" = 251")
        << QStringList();
    QTest::newRow("no roots") << QStringLiteral("x² + 1 = 0") << QStringList();
    QTest::newRow("inequality") << QStringLiteral("(x − 2)/(x + 3) ≥ 0") << QStringList();
}

void TestTask::checkLines()
{
    QFETCH(QString, task);
    QFETCH(QStringList, check);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.check(), check);
    // Shown between the solution and its answer.
    const QStringList shown = ShownSolution(solution);
    const QStringList steps = solution.steps();
    QCOMPARE(shown.mid(0, steps.size()), steps);
    QCOMPARE(shown.mid(steps.size(), check.size()), check);
    QCOMPARE(shown.back(), solution.answer);
}

void TestTask::answers_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    const auto row = [](const char *name, const char *task, const char *answer) {
        QTest::newRow(name) << QString::fromUtf8(task)
                            << QStringLiteral("Ответ: ") + QString::fromUtf8(answer);
    };

    // Linear, typed as pupils type them.
    row("terms on both sides", "5x + 3 = 2x − 9", "x = −4");
    row("hyphen minus and no spaces", "5x+3=2x-9", "x = −4");
    row("numeric fractions", "(x+1)/2 − (x−1)/3 = 1", "x = 1");
    row("decimal comma", "0,3x = 0,1", "x = 1/3");
    row("decimal point", "0.5x = 1.75", "x = 3,5");
    row("finite decimal root", "2x = 7", "x = 3,5");
    row("no roots", "2x + 1 = 2x + 3", "корней нет");
    row("every x", "2(x + 1) = 2x + 2", "x — любое число");
    row("Cyrillic x", "2х = 6", "x = 3");
    row("division sign as colon", "x : 4 = 2", "x = 8");
    // Quadratics in any written form.
    row("by the discriminant", "x^2 - 5x + 6 = 0", "x₁ = 2; x₂ = 3");
    row("irrational roots", "x² − 5x + 3 = 0", "x₁ = (5 − √13)/2; x₂ = (5 + √13)/2");
    row("square factor taken out", "x² − 4x − 8 = 0", "x₁ = 2 − 2√3; x₂ = 2 + 2√3");
    row("one root", "x² − 6x + 9 = 0", "x = 3");
    row("negative discriminant", "x² + x + 1 = 0", "корней нет");
    row("leading coefficient negative", "−x² + 5x − 6 = 0", "x₁ = 2; x₂ = 3");
    row("fractional coefficients", "x²/2 − x/2 − 1 = 0", "x₁ = −1; x₂ = 2");
    row("x² = number", "2x² − 8 = 0", "x₁ = −2; x₂ = 2");
    row("x² = negative", "x² + 4 = 0", "корней нет");
    row("x² = irrational", "x² = 12", "x₁ = −2√3; x₂ = 2√3");
    row("x² = fraction", "4x² = 3", "x₁ = −√3/2; x₂ = √3/2");
    row("bracket squared", "(x − 2)² = 9", "x₁ = −1; x₂ = 5");
    row("bracket squared, irrational", "(x + 1)^2 = 5", "x₁ = −1 − √5; x₂ = −1 + √5");
    row("product equal to zero", "(x − 1)(x + 2) = 0", "x₁ = −2; x₂ = 1");
    row("product with a number", "3x(2x − 5) = 0", "x₁ = 0; x₂ = 2,5");
    row("terms on both sides, quadratic", "x(x + 3) = 2x + 6", "x₁ = −3; x₂ = 2");
    row("reduces to linear", "x² + 2x = x² + 5", "x = 2,5");
    row("power of a bracket equal to zero", "(x − 7)³ = 0", "x = 7");
    // Higher degrees that reduce.
    row("biquadratic", "x⁴ − 5x² + 4 = 0", "x₁ = −2; x₂ = −1; x₃ = 1; x₄ = 2");
    row("biquadratic, negative t", "x^4 + x^2 - 2 = 0", "x₁ = −1; x₂ = 1");
    row("common factor of a cubic", "x³ − 5x² + 6x = 0", "x₁ = 0; x₂ = 2; x₃ = 3");
    row("grouping", "x³ + 2x² − 9x − 18 = 0", "x₁ = −3; x₂ = −2; x₃ = 3");
    row("rational root", "x³ − 6x² + 11x − 6 = 0", "x₁ = 1; x₂ = 2; x₃ = 3");
    row("quartic with a rational root", "x^4 - x^3 - 7x^2 + x + 6 = 0",
        "x₁ = −2; x₂ = −1; x₃ = 1; x₄ = 3");
    row("fractional rational root", "2x³ − x² − 2x + 1 = 0", "x₁ = −1; x₂ = 0,5; x₃ = 1");
    row("difference of squares", "x⁴ = (x − 2)²", "x₁ = −2; x₂ = 1");
    row("fifth degree with common factor", "x^5 - x = 0", "x₁ = −1; x₂ = 0; x₃ = 1");
    // Rational equations.
    row("excluded root", "x/(x − 1) = 1/(x − 1)", "корней нет");
    row("common denominator", "x/(x − 1) + 2/(x + 1) = 3", "x₁ = (3 − √17)/4; x₂ = (3 + √17)/4");
    row("proportion", "3/(x − 2) = 2/(x + 1)", "x = −7");
    row("every x but the excluded", "(x − 1)/(x − 1) = 1", "x — любое число, кроме 1");
    row("numerator without x", "1/(x − 2) = 0", "корней нет");
    // Exact numbers the pupil typed.
    row("tiny number", "x = 1E-400", "x = 1E-400");
    row("huge coefficient", "1E+400x = 1", "x = 1E-400");
    row("sixteen nines", "9999999999999999x = 1", "x = 1/9999999999999999");
    row("huge coefficients of a quadratic", "1E+400x² − 3E+400x + 2E+400 = 0", "x₁ = 1; x₂ = 2");
    // Inequalities.
    row("linear inequality", "2x − 4 > 0", "x ∈ (2; +∞)");
    row("linear, sign turns", "−2x ≥ 6", "x ∈ (−∞; −3]");
    row("linear, always", "x + 1 > x", "x — любое число");
    row("linear, never", "x + 1 < x", "решений нет");
    row("quadratic outside", "x² − 5x + 6 > 0", "x ∈ (−∞; 2) ∪ (3; +∞)");
    row("quadratic between", "−x² + 4 ≥ 0", "x ∈ [−2; 2]");
    row("quadratic irrational", "x² − 2 > 0", "x ∈ (−∞; −√2) ∪ (√2; +∞)");
    row("quadratic never zero", "x² + x + 1 > 0", "x — любое число");
    row("quadratic never zero, below", "x² + x + 1 < 0", "решений нет");
    row("square not above zero", "(x − 3)² ≤ 0", "x = 3");
    row("square above zero", "(x − 3)² > 0", "x ≠ 3");
    row("even factor and isolated point", "(x − 3)²(x − 5) ≥ 0", "x ∈ {3} ∪ [5; +∞)");
    row("incomplete quadratic", "x² − 4x < 0", "x ∈ (0; 4)");
    row("rational, moved", "1/(x − 1) < 1", "x ∈ (−∞; 1) ∪ (2; +∞)");
    row("denominator zero cancelled", "(x² − 9)/(x − 3) ≥ 0", "x ∈ [−3; 3) ∪ (3; +∞)");
    row("seven-digit coefficients", "−8637977x² + 0,006x − 3522957 < 0", "x — любое число");
    row("double inequality", "−3 < 2x + 1 ≤ 5", "x ∈ (−2; 2]");
    row("double inequality, sign turns", "1 ≤ 3 − 2x < 7", "x ∈ (−2; 1]");
    row("double inequality written downwards", "5 ≥ 2x + 1 > −3", "x ∈ (−2; 2]");
    row("double inequality, empty", "3 < x < 1", "решений нет");
    row("double inequality without x, true", "1 < 0x + 2 ≤ 3", "x — любое число");
    row("double inequality without x, false", "1 < 0x + 5 ≤ 3", "решений нет");
    row("two-character signs", "x >= 2", "x ∈ [2; +∞)");
    // A factor that is a number once opened gives no root.
    row("factor 0x + 1", "(x − 1)(0x + 1) = 0", "x = 1");
    row("factor that opens to 1", "(x − 1)(x² − (x − 1)(x + 1)) = 0", "x = 1");
    row("three factors, one a number", "(x − 2)(x − 3)(0x + 5) = 0", "x₁ = 2; x₂ = 3");
    row("numerator with a factor 0x + 1", "(x − 1)(0x + 1)/(x + 2) = 0", "x = 1");
    row("every factor a number", "(0x + 1)(0x + 2) = 0", "корней нет");
    row("a factor that is 0", "(x − 1) · 0x = 0", "x — любое число");
    row("a factor 0 in brackets", "(0x)(x + 1)(x − 5) = 0", "x — любое число");
    row("power of a number factor", "(x − 4)(0x + 3)² = 0", "x = 4");
}

void TestTask::answers()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.readingError, QString());
    QCOMPARE(solution.refusal, QString());
    QCOMPARE(solution.answer, answer);
    QCOMPARE(ShownSolution(solution).back(), answer);
}

void TestTask::steps_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("fractions cleared first")
        << QStringLiteral("(x+1)/2 − (x−1)/3 = 1")
        << QStringList { QStringLiteral(
                             "Умножим обе части уравнения на 6: 3(x + 1) − 2(x − 1) = 6."),
               QStringLiteral("Раскроем скобки: 3x + 3 − 2x + 2 = 6."),
               QStringLiteral("Приведём подобные слагаемые: x + 5 = 6."),
               QStringLiteral("Перенесём 5 в правую часть с противоположным знаком: x = 6 − 5."),
               QStringLiteral("x = 1."), QStringLiteral("Ответ: x = 1") };
    QTest::newRow("terms moved both ways")
        << QStringLiteral("5x + 3 = 2x − 9")
        << QStringList { QStringLiteral("Перенесём 2x в левую часть, а 3 — в правую с "
                                        "противоположными знаками: 5x − 2x = −9 − 3."),
               QStringLiteral("Приведём подобные слагаемые: 3x = −12."),
               QStringLiteral("Разделим обе части уравнения на 3: x = −4."),
               QStringLiteral("Ответ: x = −4") };
    QTest::newRow("sign turned when dividing by a negative")
        << QStringLiteral("3 − 2x > 7")
        << QStringList { QStringLiteral("Перенесём 3 в правую часть с противоположным знаком: −2x "
                                        "> 7 − 3."),
               QStringLiteral("−2x > 4."),
               QStringLiteral("Разделим обе части неравенства на −2 и сменим знак неравенства "
                              "на противоположный: x < −2."),
               QStringLiteral("Ответ: x ∈ (−∞; −2)") };
    QTest::newRow("discriminant with irrational roots")
        << QStringLiteral("x^2 - 5x + 3 = 0")
        << QStringList { QStringLiteral("D = b² − 4ac = (−5)² − 4 · 1 · 3 = 13."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = "
                              "(5 ± √13)/2."),
               QStringLiteral("x₁ = (5 − √13)/2 ≈ 0,697, x₂ = (5 + √13)/2 ≈ 4,303."),
               QStringLiteral("Ответ: x₁ = (5 − √13)/2; x₂ = (5 + √13)/2") };
    QTest::newRow("biquadratic")
        << QStringLiteral("x^4 + x^2 - 2 = 0")
        << QStringList { QStringLiteral("Введём новую переменную t = x². Тогда t² + t − 2 = 0."),
               QStringLiteral("D = b² − 4ac = 1² − 4 · 1 · (−2) = 9."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: t = (−b ± √D)/(2a) = "
                              "(−1 ± 3)/2."),
               QStringLiteral("t₁ = −2, t₂ = 1."),
               QStringLiteral("t = −2 не подходит: x² = −2 невозможно, так как квадрат числа не "
                              "бывает отрицательным."),
               QStringLiteral("x² = 1, x = −1 или x = 1."),
               QStringLiteral("Ответ: x₁ = −1; x₂ = 1") };
    QTest::newRow("rational root and division")
        << QStringLiteral("x³ − 6x² + 11x − 6 = 0")
        << QStringList { QStringLiteral("Подберём корень среди делителей свободного члена: при x = "
                                        "1 левая часть равна нулю, значит, x = 1 — корень."),
               QStringLiteral("Разделим x³ − 6x² + 11x − 6 на x − 1: x³ − 6x² + 11x − 6 = (x − "
                              "1)(x² − 5x + 6)."),
               QStringLiteral("Произведение равно нулю, когда хотя бы один из множителей равен "
                              "нулю: x − 1 = 0 или x² − 5x + 6 = 0."),
               QStringLiteral("Решим уравнение x² − 5x + 6 = 0."),
               QStringLiteral("D = b² − 4ac = (−5)² − 4 · 1 · 6 = 1."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = "
                              "(5 ± 1)/2."),
               QStringLiteral("x₁ = 2, x₂ = 3."), QStringLiteral("x₁ = 1, x₂ = 2, x₃ = 3."),
               QStringLiteral("Ответ: x₁ = 1; x₂ = 2; x₃ = 3") };
    QTest::newRow("common denominator with x")
        << QStringLiteral("3/(x − 2) = 2/(x + 1)")
        << QStringList { QStringLiteral("ОДЗ: x − 2 ≠ 0, x + 1 ≠ 0, x ≠ −1, x ≠ 2."),
               QStringLiteral("Умножим обе части уравнения на общий знаменатель (x + 1)(x − 2): "
                              "3(x + 1) = 2(x − 2)."),
               QStringLiteral("Раскроем скобки: 3x + 3 = 2x − 4."),
               QStringLiteral("Перенесём 2x в левую часть, а 3 — в правую с противоположными "
                              "знаками: 3x − 2x = −4 − 3."),
               QStringLiteral("Приведём подобные слагаемые: x = −7."),
               QStringLiteral("Ответ: x = −7") };
    // A fraction that cancels is multiplied out by its own denominator, the
    // one the domain was written for; x ≠ 0 is said once.
    QTest::newRow("a fraction that cancels")
        << QStringLiteral("(x² − 1)/(x − 1) = x + 1")
        << QStringList { QStringLiteral("ОДЗ: x − 1 ≠ 0, x ≠ 1."),
               QStringLiteral("Умножим обе части уравнения на общий знаменатель x − 1: (x² − 1) = "
                              "x(x − 1) + (x − 1)."),
               QStringLiteral("Раскроем скобки: x² − 1 = x² − x + x − 1."),
               QStringLiteral("Приведём подобные слагаемые: x² − 1 = x² − 1."),
               QStringLiteral("Перенесём x² в левую часть, а −1 — в правую с противоположными "
                              "знаками: x² − x² = −1 + 1."),
               QStringLiteral("Приведём подобные слагаемые: 0 · x = 0."),
               QStringLiteral("Равенство 0 · x = 0 верно при любом x."),
               QStringLiteral("Ответ: x — любое число, кроме 1") };
    QTest::newRow("x over x")
        << QStringLiteral("x/x = 1")
        << QStringList { QStringLiteral("ОДЗ: x ≠ 0."),
               QStringLiteral("Умножим обе части уравнения на общий знаменатель x: x = x."),
               QStringLiteral("Перенесём x в левую часть с противоположным знаком: x − x = 0."),
               QStringLiteral("Приведём подобные слагаемые: 0 · x = 0."),
               QStringLiteral("Равенство 0 · x = 0 верно при любом x."),
               QStringLiteral("Ответ: x — любое число, кроме 0") };
    // Factors with the same constant term stand in one order on every run,
    // the smaller root first.
    QTest::newRow("common denominator of factors with one constant term")
        << QStringLiteral("x/(3x − 1) = 1/(x − 1)")
        << QStringList { QStringLiteral("ОДЗ: 3x − 1 ≠ 0, x − 1 ≠ 0, x ≠ 1/3, x ≠ 1."),
               QStringLiteral("Умножим обе части уравнения на общий знаменатель (3x − 1)(x − 1): "
                              "x(x − 1) = (3x − 1)."),
               QStringLiteral("Раскроем скобки: x² − x = 3x − 1."),
               QStringLiteral("Перенесём все слагаемые в левую часть: x² − x − 3x + 1 = 0."),
               QStringLiteral("Приведём подобные слагаемые: x² − 4x + 1 = 0."),
               QStringLiteral("D = b² − 4ac = (−4)² − 4 · 1 · 1 = 12."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = "
                              "(4 ± 2√3)/2."),
               QStringLiteral("x₁ = 2 − √3 ≈ 0,268, x₂ = 2 + √3 ≈ 3,732."),
               QStringLiteral("Ответ: x₁ = 2 − √3; x₂ = 2 + √3") };
    QTest::newRow("a zero of a square named once")
        << QStringLiteral("(x − 4)(x − 4) ≥ 0")
        << QStringList { QStringLiteral("Решим неравенство методом интервалов."),
               QStringLiteral("Нули левой части: x = 4."),
               QStringLiteral("При переходе через x = 4 знак не меняется: множитель (x − 4)² "
                              "стоит в чётной степени."),
               QStringLiteral("Знаки на промежутках: (−∞; 4): +; (4; +∞): +."),
               QStringLiteral("Ответ: x — любое число") };
    QTest::newRow("quadratic inequality factored")
        << QStringLiteral("x² − 5x + 6 > 0")
        << QStringList { QStringLiteral("Решим неравенство методом интервалов."),
               QStringLiteral("Найдём нули левой части: решим уравнение x² − 5x + 6 = 0."),
               QStringLiteral("D = b² − 4ac = (−5)² − 4 · 1 · 6 = 1."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = "
                              "(5 ± 1)/2."),
               QStringLiteral("x₁ = 2, x₂ = 3."),
               QStringLiteral("Разложим левую часть на множители: (x − 2)(x − 3) > 0."),
               QStringLiteral("Нули левой части: x = 2, x = 3."),
               QStringLiteral("Знаки на промежутках: (−∞; 2): +; (2; 3): −; (3; +∞): +."),
               QStringLiteral("Ответ: x ∈ (−∞; 2) ∪ (3; +∞)") };
    QTest::newRow("even power keeps the sign")
        << QStringLiteral("(x − 3)²(x − 5) ≥ 0")
        << QStringList { QStringLiteral("Решим неравенство методом интервалов."),
               QStringLiteral("Нули левой части: x = 3, x = 5."),
               QStringLiteral("При переходе через x = 3 знак не меняется: множитель (x − 3)² "
                              "стоит в чётной степени."),
               QStringLiteral("Знаки на промежутках: (−∞; 3): −; (3; 5): −; (5; +∞): +."),
               QStringLiteral("Ответ: x ∈ {3} ∪ [5; +∞)") };
    QTest::newRow("double inequality")
        << QStringLiteral("1 ≤ 3 − 2x < 7")
        << QStringList { QStringLiteral("Вычтем 3 из всех частей неравенства: −2 ≤ −2x < 4."),
               QStringLiteral("Разделим все части неравенства на −2 и сменим знаки неравенства "
                              "на противоположные: 1 ≥ x > −2."),
               QStringLiteral("Запишем в порядке возрастания: −2 < x ≤ 1."),
               QStringLiteral("Ответ: x ∈ (−2; 1]") };
    // A factor that is a number once opened is said in words, never as x = 0.
    QTest::newRow("a factor that is a number")
        << QStringLiteral("(x − 1)(x² − (x − 1)(x + 1)) = 0")
        << QStringList { QStringLiteral(
                             "Произведение равно нулю, когда хотя бы один из множителей "
                             "равен нулю; множитель 1 не равен нулю, поэтому x − 1 = 0."),
               QStringLiteral("x = 1."), QStringLiteral("Ответ: x = 1") };
    QTest::newRow("two factors with x beside a number")
        << QStringLiteral("(x − 2)(x − 3)(0x + 5) = 0")
        << QStringList { QStringLiteral("Произведение равно нулю, когда хотя бы один из множителей "
                                        "равен нулю; множитель 5 не равен нулю, поэтому x − 2 = 0 "
                                        "или x − 3 = 0."),
               QStringLiteral("x₁ = 2, x₂ = 3."), QStringLiteral("Ответ: x₁ = 2; x₂ = 3") };
    QTest::newRow("a number factor in a fraction's numerator")
        << QStringLiteral("(x − 1)(0x + 1)/(x + 2) = 0")
        << QStringList { QStringLiteral("ОДЗ: x + 2 ≠ 0, x ≠ −2."),
               QStringLiteral("Дробь равна нулю, когда числитель равен нулю, а знаменатель не "
                              "равен нулю: (x − 1)(0x + 1) = 0."),
               QStringLiteral("Произведение равно нулю, когда хотя бы один из множителей "
                              "равен нулю; множитель 1 не равен нулю, поэтому x − 1 = 0."),
               QStringLiteral("x = 1."), QStringLiteral("Ответ: x = 1") };
    QTest::newRow("every factor a number")
        << QStringLiteral("(0x + 1)(0x + 2) = 0")
        << QStringList { QStringLiteral("Произведение равно нулю, когда хотя бы один из множителей "
                                        "равен нулю; множители 1 и 2 не равны нулю, поэтому "
                                        "корней нет."),
               QStringLiteral("Ответ: корней нет") };
    QTest::newRow("a power of x times a number")
        << QStringLiteral("2x³ = 0")
        << QStringList { QStringLiteral("Разделим обе части уравнения на 2: x³ = 0."),
               QStringLiteral("Степень равна нулю, только когда её основание равно нулю: x = 0."),
               QStringLiteral("Ответ: x = 0") };
}

void TestTask::steps()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    QCOMPARE(stepsAndAnswer(SolveTask(task)), steps);
}

void TestTask::numberLine_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("signs");

    // A point is "2]" when filled, "2)" when hollow; a sign is upper case
    // ("P", "M") on a stretch of the answer.
    QTest::newRow("denominator zero hollow, numerator zero filled")
        << QStringLiteral("(x − 2)/(x + 3) ≥ 0") << QStringList { "−3)", "2]" } << "P m P";
    QTest::newRow("strict: both hollow")
        << QStringLiteral("x² − 5x + 6 > 0") << QStringList { "2)", "3)" } << "P m P";
    QTest::newRow("point both numerator and denominator zero is hollow")
        << QStringLiteral("(x² − 9)/(x − 3) ≥ 0") << QStringList { "−3]", "3)" } << "m P P";
    QTest::newRow("no points") << QStringLiteral("x² + 1 > 0") << QStringList {} << "P";
}

void TestTask::numberLine()
{
    QFETCH(QString, task);
    QFETCH(QStringList, points);
    QFETCH(QString, signs);
    const TaskSolution solution = SolveTask(task);
    QVERIFY(solution.line.has_value());
    QStringList shownPoints;
    for (const NumberLinePoint &point : solution.line->points)
        shownPoints << point.text + (point.filled ? QStringLiteral("]") : QStringLiteral(")"));
    QStringList shownSigns;
    for (const NumberLineInterval &interval : solution.line->intervals) {
        const QString sign = interval.sign == QLatin1Char('+') ? QStringLiteral("p")
            : interval.sign == QChar(0x2212)                   ? QStringLiteral("m")
                                                               : QString(interval.sign);
        shownSigns << (interval.shaded ? sign.toUpper() : sign);
    }
    QCOMPARE(shownPoints, points);
    QCOMPARE(shownSigns.join(QLatin1Char(' ')), signs);
}

void TestTask::refusals_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("refusal");
    // The graph is offered where the sides are formulas in x alone.
    QTest::addColumn<bool>("graph");
    const auto row = [](const char *name, const char *task, const char *reason, bool graph = true) {
        QTest::newRow(name) << QString::fromUtf8(task)
                            << QStringLiteral("Это задание пока не решается: ")
                + QString::fromUtf8(reason) + QLatin1Char('.')
                            << graph;
    };
    row("another letter", "2a + 3 = 5", "кроме x, в нём есть буква a", false);
    row("second unknown", "y = 2x + 1", "кроме x, в нём есть буква y", false);
    row("a function", "sin(x) = 0", "в нём есть функция sin");
    // A line of its own takes such a root; a system does not yet.
    row("root of an expression with x in a system", "sqrt(x + 1) = y; x + y = 5",
        "в нём есть корень из выражения с x", false);
    row("x in an exponent", "2^x = 8", "в нём x стоит в показателе степени");
    row("fractional power of x", "x^0,5 = 2", "в нём есть дробная степень выражения с x");
    row("number pi", "πx = 1", "в нём есть число π");
    row("cubic without a rational root", "x³ + x + 1 = 0",
        "у многочлена x³ + x + 1 нет рационального корня, а другие способы к нему не подходят");
    row("degree above four without a rational root", "x^5 + x + 1 = 0",
        "степень уравнения выше четвёртой, а рационального корня у него нет");
    row("too high a power", "x^100000 = 1", "в нём слишком высокая степень");
    row("double inequality, nonlinear middle", "0 < x² < 4",
        "средняя часть двойного неравенства не линейна, а такие неравенства решаются как системы");
    row("double inequality facing both ways", "1 < x > 3",
        "знаки двойного неравенства смотрят в разные стороны");
    row("two equal signs", "x = 1 = 2", "в нём два знака «=»");
    row("letter in a system of inequalities", "x > y; x < 2", "в неравенстве системы есть буква y",
        false);
    row("third letter in a system", "x + y + z = 1; x = 2", "кроме x и y, в нём есть буква z",
        false);
    row("three equations", "x + y = 1; x − y = 2; x = 3", "в системе больше двух уравнений", false);
    row("equations and inequalities", "x + y = 1; x > 2",
        "в системе есть и уравнения, и неравенства", false);
    row("two second-degree equations that do not reduce", "x² + y = 3; xy = 1",
        "уравнения системы не сводятся к одному уравнению с одним неизвестным ни сложением, ни "
        "вычитанием");

    // What no method finishes within a moment is refused, each with its
    // reason.
    row("a quintic with a number of ten thousand digits", "x⁵ + x + 1E+9999 = 0",
        "числа в нём слишком длинные для многочлена такой степени");
    QString brackets;
    for (int i = 1; i <= 101; ++i)
        brackets += QStringLiteral("(x − %1)").arg(i);
    QTest::newRow("101 factors") << brackets + QStringLiteral(" = 0")
                                 << QStringLiteral("Это задание пока не решается: в нём слишком "
                                                   "много множителей (больше 100).")
                                 << true;
    QString fractions;
    for (int i = 1; i <= 101; ++i)
        fractions += QStringLiteral(" + 1/(x − 1)");
    QTest::newRow("101 fractions with x")
        << fractions.mid(3) + QStringLiteral(" = 1")
        << QStringLiteral("Это задание пока не решается: в нём слишком много дробей с x.") << true;
    fractions.clear();
    for (int i = 1; i <= 13; ++i)
        fractions += QStringLiteral(" + 1/(x − %1)").arg(i);
    QTest::newRow("common denominator above the twelfth degree")
        << fractions.mid(3) + QStringLiteral(" > 1")
        << QStringLiteral("Это задание пока не решается: общий знаменатель его дробей слишком "
                          "высокой степени.")
        << true;
    fractions.clear();
    for (int i = 2; i <= 3000; ++i)
        fractions += QStringLiteral(" + 1/%1").arg(i);
    QTest::newRow("a sum of thousands of numeric fractions")
        << QStringLiteral("x = ") + fractions.mid(3)
        << QStringLiteral("Это задание пока не решается: в нём слишком длинная сумма дробей.")
        << true;

    QTest::newRow("division by zero") << QStringLiteral("x/(x − x) = 1")
                                      << QStringLiteral("В задании есть деление на нуль.") << true;
    QTest::newRow("division by the number zero")
        << QStringLiteral("1/0 = x") << QStringLiteral("В задании есть деление на нуль.") << true;
}

void TestTask::refusals()
{
    QFETCH(QString, task);
    QFETCH(QString, refusal);
    QFETCH(bool, graph);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, refusal);
    QCOMPARE(solution.answer, QString());
    QVERIFY(solution.steps().isEmpty());
    QVERIFY(!solution.line);
    // The graph is still offered.
    QCOMPARE(solution.graphFormulas.size() >= 2, graph);
}

void TestTask::readingErrors_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");

    QTest::newRow("empty") << QString() << QStringLiteral("формула пуста") << 0 << 0;
    QTest::newRow("line of a system without a relation")
        << QStringLiteral("x + y = 5; 2x + 1") << QStringLiteral("нет знака «=», «<» или «>»") << 11
        << 6;
    QTest::newRow("nothing after the sign")
        << QStringLiteral("x =") << QStringLiteral("после «=» нет числа") << 2 << 1;
    QTest::newRow("nothing before the sign")
        << QStringLiteral("= 5") << QStringLiteral("перед «=» нет числа") << 0 << 1;
    QTest::newRow("word of the graph")
        << QStringLiteral("2sinx = 1") << QStringLiteral("«sinx». Напишите sin x или sin(x)") << 1
        << 4;
    QTest::newRow("unclosed bracket") << QStringLiteral("3(x − 1 = 5")
                                      << QStringLiteral("не хватает закрывающей скобки") << 1 << 1;
    QTest::newRow("three relations") << QStringLiteral("1 < x < 2 < 3")
                                     << QStringLiteral("больше двух знаков сравнения") << 10 << 1;
    QTest::newRow("empty line of a system")
        << QStringLiteral("x + y = 5;") << QStringLiteral("одна из строк системы пуста") << 9 << 1;
    QTest::newRow("second line of a system, piece selected in the whole text")
        << QStringLiteral("x + y = 5; x ^ = 2") << QStringLiteral("после «^» нет числа") << 13 << 1;
    QTest::newRow("a chain of divisions deeper than the tree is built")
        << QStringLiteral("x = 1") + QStringLiteral("/2").repeated(5000)
        << QStringLiteral("слишком много делений подряд") << 3991 << 1;
    QTest::newRow("more than ten thousand digits")
        << QStringLiteral("x = 1") + QStringLiteral("0").repeated(10000)
        << QStringLiteral("слишком длинное число «100000000000000…»") << 4 << 10001;
    QTest::newRow("a superscript quoted as typed")
        << QStringLiteral("x²3 = 1") << QStringLiteral("между «²» и «3» нет знака") << 2 << 1;
    QTest::newRow("a superscript with nothing before it")
        << QStringLiteral("²x = 1") << QStringLiteral("перед «²» нет числа") << 0 << 1;
    QTest::newRow("x2 for x²") << QStringLiteral("x2 − 4 = 0")
                               << QStringLiteral(
                                      "между «x» и «2» нет знака\nЕсли это x², напишите x^2 или x²")
                               << 1 << 1;
    QTest::newRow("a letter and a power of ten")
        << QStringLiteral("y = a10")
        << QStringLiteral("между «a» и «10» нет знака\nЕсли это a¹⁰, напишите a^10 или a¹⁰") << 5
        << 2;
    QTest::newRow("no power hint with a space between")
        << QStringLiteral("x 2 = 4") << QStringLiteral("между «x» и «2» нет знака") << 2 << 1;
    QTest::newRow("exponent beyond ten thousand")
        << QStringLiteral("x = 1E+10001") << QStringLiteral("слишком большое число «1E+10001»") << 4
        << 8;
}

void TestTask::readingErrors()
{
    QFETCH(QString, task);
    QFETCH(QString, error);
    QFETCH(int, position);
    QFETCH(int, length);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.readingError, error);
    QCOMPARE(int(solution.errorPosition), position);
    QCOMPARE(int(solution.errorLength), length);
    QVERIFY(solution.answer.isEmpty());
    QVERIFY(solution.graphFormulas.isEmpty());

    // The graph reads a side the same way and says the same.
    if (task.contains(QStringLiteral("sinx"))) {
        const FormulaReading formula = ReadFormula(QStringLiteral("2sinx"));
        QCOMPARE(formula.error, error);
    }
}

void TestTask::badInputs_data()
{
    QTest::addColumn<QString>("task");
    QTest::newRow("100 000 characters")
        << QStringLiteral("x+").repeated(49990) + QStringLiteral("1 = 0");
    QTest::newRow("brackets 10 000 deep") << QStringLiteral("(").repeated(10000)
            + QStringLiteral("x") + QStringLiteral(")").repeated(10000) + QStringLiteral(" = 1");
    QTest::newRow("power 100 000") << QStringLiteral("x^100000 = 2");
    QTest::newRow("1E-400 coefficients") << QStringLiteral("1E-400x² + 1E-400x − 2E-400 = 0");
    QTest::newRow("1E+400 coefficients") << QStringLiteral("1E+400x² − 1E+400 > 0");
    QString product;
    for (int i = 1; i <= 50; ++i)
        product += QStringLiteral("(x − %1)").arg(i);
    QTest::newRow("product of 50 factors, equation") << product + QStringLiteral(" = 0");
    QTest::newRow("product of 50 factors, inequality") << product + QStringLiteral(" > 0");
    QTest::newRow("product of 50 factors, not zero") << product + QStringLiteral(" = 5");
    QTest::newRow("huge power of a number") << QStringLiteral("x = 10^(10^9)");
    // Exact answers of thousands of digits are written without a division a
    // digit.
    QTest::newRow("thousands of decimals") << QStringLiteral("70,5x < 7 − 1E-400^22");
    QTest::newRow("ten thousand places") << QStringLiteral("2x = 1E+400^25 + 1");
    QTest::newRow("system with 1E+400") << QStringLiteral("x + y = 1E+400; x − y = 1E-400");
    QTest::newRow("system of 100 000 characters") << QStringLiteral("x+").repeated(24990)
            + QStringLiteral("y = 0; ") + QStringLiteral("x-").repeated(24990)
            + QStringLiteral("y = 1");
    // The hostile shapes at the line's 200 000 characters.
    QTest::newRow("chain of divisions")
        << QStringLiteral("x = 1") + QStringLiteral("/2").repeated(99997);
    QString sum = QStringLiteral("1/(x − 1)");
    for (int i = 2; sum.size() < 199990; ++i)
        sum += QStringLiteral(" + 1/(x − %1)").arg(i);
    QTest::newRow("sum of fractions") << sum + QStringLiteral(" = 1");
    QTest::newRow("run of letters")
        << QStringLiteral("2") + QStringLiteral("x").repeated(199995) + QStringLiteral(" = 1");
    QTest::newRow("sum of x") << QStringLiteral("x") + QStringLiteral(" + x").repeated(49997)
            + QStringLiteral(" = 1");
    sum = QStringLiteral("x = 1/2");
    for (int i = 3; sum.size() < 199990; ++i)
        sum += QStringLiteral(" + 1/%1").arg(i);
    QTest::newRow("sum of numeric fractions") << sum;
    QString brackets;
    for (int i = 1; brackets.size() < 199990; ++i)
        brackets += QStringLiteral("(x − %1)").arg(i);
    QTest::newRow("product of brackets") << brackets + QStringLiteral(" = 0");
    QTest::newRow("a number of 200 000 digits")
        << QStringLiteral("x² = 2") + QStringLiteral("9").repeated(199994);
}

void TestTask::badInputs()
{
    QFETCH(QString, task);
    const TaskSolution solution = SolveTask(task);
    // An answer, a refusal or a reading error: never nothing.
    QVERIFY(!solution.answer.isEmpty() || !solution.refusal.isEmpty()
        || !solution.readingError.isEmpty());
    // «Показать решение» and «Проверить» say something of it too.
    QCOMPARE(ShownSolution(solution).isEmpty(), solution.answer.isEmpty());
    const AnswerVerdict verdict = CheckAnswer(solution, u"1");
    QVERIFY(verdict.right || !verdict.reasons.isEmpty() || !verdict.taskProblem.isEmpty()
        || !verdict.readingError.isEmpty());
}

namespace {

// Small whole numbers, the same at every run.
class Numbers
{
public:
    int next(int low, int high)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + int((m_state >> 33) % std::uint64_t(high - low + 1));
    }
    int nonZero(int low, int high)
    {
        const int value = next(low, high - 1);
        return value >= 0 ? value + 1 : value;
    }

private:
    std::uint64_t m_state = 20240611;
};

// "3x − 2", "−x", "4": a linear expression as a pupil types it.
QString linear(int a, int b)
{
    QString text;
    if (a != 0)
        text = (a == 1           ? QString()
                       : a == -1 ? QStringLiteral("−")
                                 : QString::number(a))
            + QStringLiteral("x");
    else
        text = QStringLiteral("0x");
    if (b != 0)
        text += (b > 0 ? QStringLiteral(" + ") : QStringLiteral(" − "))
            + QString::number(std::abs(b));
    return text.replace(QLatin1Char('-'), QChar(0x2212));
}

const char *const relations[] = { "<", ">", "≤", "≥" };

} // namespace

// Every answer the solver gives holds when put into the task as typed: the
// solver refuses an answer that fails that check, so no task of a table
// generated from every kind it solves may be refused so.
void TestTask::answersHoldInTheTask_data()
{
    QTest::addColumn<QString>("task");
    Numbers n;
    QSet<QString> seen;
    const auto row = [&seen](const QString &task) {
        if (!seen.contains(task)) {
            seen.insert(task);
            QTest::newRow(qPrintable(task)) << task;
        }
    };
    for (int i = 0; i < 300; ++i) {
        // Products of linear factors, some of them numbers.
        QString product;
        const int factors = n.next(2, 4);
        for (int k = 0; k < factors; ++k)
            product += QLatin1Char('(') + linear(n.next(-1, 3), n.next(-6, 6)) + QLatin1Char(')');
        row(product + QStringLiteral(" = 0"));
        // Quadratics, with radicals among their roots.
        row(QStringLiteral("%1x² %2 %3x %4 %5 = 0")
                .arg(n.nonZero(-5, 5))
                .arg(QStringLiteral("+"))
                .arg(n.next(0, 9))
                .arg(QStringLiteral("−"))
                .arg(n.next(0, 12)));
        // Quadratic and rational inequalities.
        row(QStringLiteral("(%1)(%2) %3 0")
                .arg(linear(n.nonZero(-2, 2), n.next(-5, 5)), linear(1, n.next(-5, 5)),
                    QString::fromUtf8(relations[n.next(0, 3)])));
        row(QStringLiteral("(%1)/(%2) %3 %4")
                .arg(linear(n.nonZero(-2, 2), n.next(-5, 5)), linear(1, n.next(-5, 5)),
                    QString::fromUtf8(relations[n.next(0, 3)]))
                .arg(n.next(-2, 2)));
        // Rational equations, roots struck out by the domain among them.
        row(QStringLiteral("(%1)/(%2) = (%3)/(%4)")
                .arg(linear(1, n.next(-4, 4)), linear(1, n.next(-4, 4)), linear(1, n.next(-4, 4)),
                    linear(n.nonZero(-2, 2), n.next(-4, 4))));
        row(QStringLiteral("%1/(%2) + %3/(%4) = 1")
                .arg(n.nonZero(-4, 4))
                .arg(linear(1, n.next(-4, 4)))
                .arg(n.nonZero(-4, 4))
                .arg(linear(1, n.next(-4, 4))));
        // Cubics and quartics with rational roots, opened.
        const int r1 = n.next(-4, 4);
        const int r2 = n.next(-4, 4);
        const int r3 = n.next(-4, 4);
        row(QStringLiteral("x³ %1 %2x² %3 %4x %5 %6 = 0")
                .arg(-(r1 + r2 + r3) < 0 ? QStringLiteral("−") : QStringLiteral("+"))
                .arg(std::abs(r1 + r2 + r3))
                .arg(r1 * r2 + r1 * r3 + r2 * r3 < 0 ? QStringLiteral("−") : QStringLiteral("+"))
                .arg(std::abs(r1 * r2 + r1 * r3 + r2 * r3))
                .arg(-r1 * r2 * r3 < 0 ? QStringLiteral("−") : QStringLiteral("+"))
                .arg(std::abs(r1 * r2 * r3)));
        row(QStringLiteral("x^4 − %1x² + %2 = 0").arg(r1 * r1 + r2 * r2).arg(r1 * r1 * r2 * r2));
        // Linear equations with fractions, double inequalities, systems.
        row(QStringLiteral("(%1)/%2 − (%3)/%4 = %5")
                .arg(linear(n.next(-3, 3), n.next(-5, 5)))
                .arg(n.next(2, 6))
                .arg(linear(n.next(-3, 3), n.next(-5, 5)))
                .arg(n.next(2, 6))
                .arg(n.next(-3, 3)));
        row(QStringLiteral("%1 < %2 ≤ %3")
                .arg(n.next(-9, 0))
                .arg(linear(n.nonZero(-3, 3), n.next(-5, 5)))
                .arg(n.next(0, 9)));
        row(QStringLiteral("%1 = %2y + %3; %4 = %5")
                .arg(linear(n.nonZero(-3, 3), 0))
                .arg(n.nonZero(-3, 3))
                .arg(n.next(-5, 5))
                .arg(linear(n.nonZero(-3, 3), n.next(-5, 5)))
                .arg(n.next(-5, 5))
                .replace(QStringLiteral("+ -"), QStringLiteral("− ")));
        row(QStringLiteral("x + y = %1; xy = %2").arg(n.next(-6, 6)).arg(n.next(-9, 9)));
        row(QStringLiteral("{%1 %2 0; %3 %4 %5}")
                .arg(linear(n.nonZero(-3, 3), n.next(-5, 5)),
                    QString::fromUtf8(relations[n.next(0, 3)]),
                    linear(n.nonZero(-3, 3), n.next(-5, 5)),
                    QString::fromUtf8(relations[n.next(0, 3)]))
                .arg(n.next(-5, 5)));
    }
}

void TestTask::answersHoldInTheTask()
{
    QFETCH(QString, task);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.readingError, QString());
    QVERIFY2(!solution.refusal.contains(QStringLiteral("проверка подстановкой")),
        qPrintable(solution.refusal));
}

void TestTask::systems_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    const auto row = [](const char *name, const char *task, const char *answer) {
        QTest::newRow(name) << QString::fromUtf8(task)
                            << QString::fromUtf8(answer).prepend(QStringLiteral("Ответ: "));
    };
    // Inequalities in x.
    row("bounded", "{2x − 4 > 0; 3 − x ≥ −1}", "x ∈ (2; 4]");
    row("empty", "x > 2; x < 1", "решений нет");
    row("one common point", "x ≥ 3; x ≤ 3", "x = 3");
    row("quadratic and linear", "{x^2 - 5x + 6 > 0; x > 0}", "x ∈ (0; 2) ∪ (3; +∞)");
    row("double inequality is two", "{−3 < 2x + 1 ≤ 5; x > 0}", "x ∈ (0; 2]");
    row("rational", "{(x − 2)/(x + 3) ≥ 0; x < 5}", "x ∈ (−∞; −3) ∪ [2; 5)");
    row("three inequalities", "x > −1; x < 4; 2x + 1 > 0", "x ∈ (−0,5; 4)");
    // Two linear equations.
    row("by substitution", "x − 2y = 1; 3x + y = 10", "(3; 1)");
    row("by addition", "2x + 3y = 7; 5x + 2y = 12", "(2; 1)");
    row("parallel lines", "x + y = 5; x + y = 7", "решений нет");
    row("the same line", "x + y = 5; 2x + 2y = 10", "бесконечно много решений: y = 5 − x");
    row("Cyrillic letters", "х + у = 5; х − у = 1", "(3; 2)");
    // A linear and a second-degree equation.
    row("circle and line", "{x + y = 5; x² + y² = 13}", "(2; 3), (3; 2)");
    row("sum and product", "x + y = 5; xy = 6", "(2; 3), (3; 2)");
    row("parabola and line", "{y = x²; y = 2x + 3}", "(−1; 1), (3; 9)");
    row("decimal pair", "x + 2y = 3; x^2 + y^2 = 2", "(0,2; 1,4), (1; 1)");
    row("pairs with radicals", "y = x²; y = x + 1",
        "((1 − √5)/2; (3 − √5)/2), ((1 + √5)/2; (3 + √5)/2)");
    row("no pairs", "x + y = 10; xy = 30", "решений нет");
    // Two second-degree equations.
    row("sum or difference leaves one unknown", "x² + y² = 25; x² − y² = 7",
        "(−4; −3), (−4; 3), (4; −3), (4; 3)");
    // By the square of a sum or a difference.
    row("symmetric", "x² + y² = 25; xy = 12", "(−4; −3), (−3; −4), (3; 4), (4; 3)");
    row("symmetric, a negative product", "x² + y² = 5; xy = −2",
        "(−2; 1), (−1; 2), (1; −2), (2; −1)");
    row("homogeneous, added", "x² + xy = 15; y² + xy = 10", "(−3; −2), (3; 2)");
    row("the second added to half the first", "xy = 1; x^2 + y^2 = 2", "(−1; −1), (1; 1)");
    // (x + y)² = 7 has no rational root; (x − y)² = −5 says it.
    row("symmetric without pairs", "x² + y² = 1; xy = 3", "решений нет");
    row("a square and a sum of squares", "x² − 2xy + y² = 9; x² + y² = 5",
        "(−2; 1), (−1; 2), (1; −2), (2; −1)");
    // x or y in a denominator, a product equal to zero.
    row("hyperbola and line", "y = 6/x; y = x + 1", "(−3; −2), (2; 3)");
    row("fractions of both unknowns", "1/x + 1/y = 5/6; x + y = 5", "(2; 3), (3; 2)");
    row("a pair struck by the domain", "(x − 2)(y − 2) = 0; (y − 3)/(x + y − 5) = 2", "(2,5; 2)");
    row("product by cases", "(x − 1)(y + 2) = 0; x² + y² = 5", "(−1; −2), (1; −2), (1; 2)");
    row("homogeneous equal to zero by its factors", "x² − 3xy + 2y² = 0; x² + y² = 5",
        "(−2; −1), (−√10/2; −√10/2), (√10/2; √10/2), (2; 1)");
    row("square of a difference", "x² − xy = 6; xy − y² = 2", "(−3; −1), (3; 1)");
}

void TestTask::systems()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, QString());
    QCOMPARE(solution.readingError, QString());
    QCOMPARE(solution.answer, answer);
}

void TestTask::systemSteps_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("linear and second degree")
        << QStringLiteral("{x + y = 5; x² + y² = 13}")
        << QStringList { QStringLiteral("Выразим y из первого уравнения: y = 5 − x."),
               QStringLiteral("Подставим во второе уравнение: x² + (5 − x)² = 13."),
               QStringLiteral("Раскроем скобки и приведём подобные слагаемые: 2x² − 10x + 12 = "
                              "0, x² − 5x + 6 = 0."),
               QStringLiteral("D = (−5)² − 4 · 1 · 6 = 1, x₁ = 2, x₂ = 3."),
               QStringLiteral("Если x = 2, то y = 5 − 2 = 3; если x = 3, то y = 5 − 3 = 2."),
               QStringLiteral("Ответ: (2; 3), (3; 2)") };
    QTest::newRow("square of a sum")
        << QStringLiteral("x² + y² = 25; xy = 12")
        << QStringList { QStringLiteral("Прибавим к первому уравнению второе, умноженное на 2: x² "
                                        "+ 2xy + y² = 49, то есть (x + y)² = 49, откуда x + y = "
                                        "−7 или x + y = 7."),
               QStringLiteral("Пусть x + y = −7."),
               QStringLiteral("Выразим y из полученного уравнения: y = −7 − x."),
               QStringLiteral("Подставим в первое уравнение: x² + (−7 − x)² = 25."),
               QStringLiteral("Раскроем скобки и приведём подобные слагаемые: 2x² + 14x + 24 = "
                              "0, x² + 7x + 12 = 0."),
               QStringLiteral("D = 7² − 4 · 1 · 12 = 1, x₁ = −4, x₂ = −3."),
               QStringLiteral("Если x = −4, то y = −7 − (−4) = −3; если x = −3, то y = −7 − (−3) "
                              "= −4."),
               QStringLiteral("Пусть x + y = 7."),
               QStringLiteral("Выразим y из полученного уравнения: y = 7 − x."),
               QStringLiteral("Подставим в первое уравнение: x² + (7 − x)² = 25."),
               QStringLiteral("Раскроем скобки и приведём подобные слагаемые: 2x² − 14x + 24 = "
                              "0, x² − 7x + 12 = 0."),
               QStringLiteral("D = (−7)² − 4 · 1 · 12 = 1, x₁ = 3, x₂ = 4."),
               QStringLiteral("Если x = 3, то y = 7 − 3 = 4; если x = 4, то y = 7 − 4 = 3."),
               QStringLiteral("Ответ: (−4; −3), (−3; −4), (3; 4), (4; 3)") };
    QTest::newRow("a product by cases, a pair struck")
        << QStringLiteral("(x − 2)(y − 2) = 0; (y − 3)/(x + y − 5) = 2")
        << QStringList { QStringLiteral("ОДЗ: x + y − 5 ≠ 0."),
               QStringLiteral("Освободим второе уравнение от знаменателей: 2x + y − 7 = 0."),
               QStringLiteral(
                   "Произведение в первом уравнении равно нулю, когда x − 2 = 0 или y − 2 = 0."),
               QStringLiteral("Решим систему {x − 2 = 0; 2x + y − 7 = 0}."),
               QStringLiteral("Запишем уравнения в виде ax + by = c: x = 2, 2x + y = 7."),
               QStringLiteral("Выразим y из второго уравнения: y = 7 − 2x."),
               QStringLiteral("Подставим в первое уравнение: x − 2 = 0."),
               QStringLiteral("Перенесём −2 в правую часть с противоположным знаком: x = 2."),
               QStringLiteral("y = 7 − 2 · 2 = 3."),
               QStringLiteral("Решим систему {y − 2 = 0; 2x + y − 7 = 0}."),
               QStringLiteral("Запишем уравнения в виде ax + by = c: y = 2, 2x + y = 7."),
               QStringLiteral("Выразим y из первого уравнения: y = 2."),
               QStringLiteral("Подставим во второе уравнение: 2x + 2 − 7 = 0."),
               QStringLiteral("Приведём подобные слагаемые: 2x − 5 = 0."),
               QStringLiteral("Перенесём −5 в правую часть с противоположным знаком: 2x = 5."),
               QStringLiteral("Разделим обе части уравнения на 2: x = 2,5."),
               QStringLiteral("y = 2."), QStringLiteral("Пара (2; 3) не входит в ОДЗ."),
               QStringLiteral("Ответ: (2,5; 2)") };
    QTest::newRow("opposite coefficients added as they stand")
        << QStringLiteral("3x + 3y = −3; −3x − 5y = −1")
        << QStringList { QStringLiteral("Сложим уравнения: −2y = −4, y = 2."),
               QStringLiteral("Подставим y = 2 в первое уравнение: 3x + 3 · 2 = −3, x = −3."),
               QStringLiteral("Ответ: (−3; 2)") };
    // A whole number put in needs no brackets: x · 2, 2², 3y.
    QTest::newRow("a whole number put in")
        << QStringLiteral("y − 2 = 0; x² + xy = 10")
        << QStringList { QStringLiteral("Выразим y из первого уравнения: y = 2."),
               QStringLiteral("Подставим во второе уравнение: x² + x · 2 = 10."),
               QStringLiteral("Приведём подобные слагаемые: x² + 2x − 10 = 0."),
               QStringLiteral(
                   "D = 2² − 4 · 1 · (−10) = 44, x₁ = −1 − √11 ≈ −4,317, x₂ = −1 + √11 ≈ 2,317."),
               QStringLiteral("Если x = −1 − √11, то y = 2; если x = −1 + √11, то y = 2."),
               QStringLiteral("Ответ: (−1 − √11; 2), (−1 + √11; 2)") };
    QTest::newRow("the unknowns cancel into a false equality")
        << QStringLiteral("y = 1/x; xy = 2")
        << QStringList { QStringLiteral("ОДЗ: x ≠ 0."),
               QStringLiteral("Освободим первое уравнение от знаменателей: xy − 1 = 0."),
               QStringLiteral(
                   "Вычтем из первого уравнения второе: 1 = 0 — неверно, поэтому решений нет."),
               QStringLiteral("Ответ: решений нет") };
    QTest::newRow("a letter put in place of another")
        << QStringLiteral("y = 1/x; y = x")
        << QStringList { QStringLiteral("ОДЗ: x ≠ 0."),
               QStringLiteral("Освободим первое уравнение от знаменателей: xy − 1 = 0."),
               QStringLiteral("Выразим y из второго уравнения: y = x."),
               QStringLiteral("Подставим в первое уравнение: x · x − 1 = 0."),
               QStringLiteral("Приведём подобные слагаемые: x² − 1 = 0."),
               QStringLiteral("x² = 1, x₁ = −1, x₂ = 1."),
               QStringLiteral("Если x = −1, то y = −1; если x = 1, то y = 1."),
               QStringLiteral("Ответ: (−1; −1), (1; 1)") };
    QTest::newRow("no brackets to open after the substitution")
        << QStringLiteral("y = x²; y = x + 2")
        << QStringList { QStringLiteral("Выразим y из второго уравнения: y = x + 2."),
               QStringLiteral("Подставим в первое уравнение: x + 2 = x²."),
               QStringLiteral("Приведём подобные слагаемые: −x² + x + 2 = 0, x² − x − 2 = 0."),
               QStringLiteral("D = (−1)² − 4 · 1 · (−2) = 9, x₁ = −1, x₂ = 2."),
               QStringLiteral("Если x = −1, то y = −1 + 2 = 1; если x = 2, то y = 2 + 2 = 4."),
               QStringLiteral("Ответ: (−1; 1), (2; 4)") };
    QTest::newRow("inequalities") << QStringLiteral("{2x − 4 > 0; 3 − x ≥ −1}")
                                  << QStringList { QStringLiteral(
                                                       "Решим каждое неравенство системы."),
                                         QStringLiteral("2x − 4 > 0: 2x > 4, x > 2."),
                                         QStringLiteral("3 − x ≥ −1: −x ≥ −4, x ≤ 4."),
                                         QStringLiteral("Общая часть решений: 2 < x ≤ 4."),
                                         QStringLiteral("Ответ: x ∈ (2; 4]") };
    QTest::newRow("addition")
        << QStringLiteral("2x + 3y = 7; 5x + 2y = 12")
        << QStringList { QStringLiteral(
                             "Умножим первое уравнение на 5, а второе — на −2: 10x + 15y "
                             "= 35, −10x − 4y = −24."),
               QStringLiteral("Сложим уравнения: 11y = 11, y = 1."),
               QStringLiteral("Подставим y = 1 в первое уравнение: 2x + 3 · 1 = 7, x = 2."),
               QStringLiteral("Ответ: (2; 1)") };
    QTest::newRow("parallel lines said in words")
        << QStringLiteral("x + y = 5; x + y = 7")
        << QStringList { QStringLiteral(
                             "Коэффициенты при x и y пропорциональны, а свободные члены — "
                             "нет: прямые x + y = 5 и x + y = 7 параллельны и не "
                             "пересекаются."),
               QStringLiteral("Ответ: решений нет") };
}

void TestTask::systemSteps()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    QCOMPARE(stepsAndAnswer(SolveTask(task)), steps);
}

// Each inequality has its own line, and the answer's line is their common
// part.
void TestTask::systemLines()
{
    const TaskSolution solution = SolveTask(QStringLiteral("{2x − 4 > 0; 3 − x ≥ −1}"));
    QCOMPARE(int(solution.systemLines.size()), 2);
    QCOMPARE(solution.systemLines[0].points.front().text, QStringLiteral("2"));
    QCOMPARE(solution.systemLines[1].points.front().text, QStringLiteral("4"));
    QVERIFY(solution.line);
    QCOMPARE(int(solution.line->points.size()), 2);
    QVERIFY(!solution.line->points[0].filled && solution.line->points[1].filled);
    QVERIFY(solution.line->intervals[1].shaded && !solution.line->intervals[0].shaded);
}

void TestTask::graphFormulas_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("formulas");
    // As the pupil typed the sides.
    QTest::newRow("equation") << QStringLiteral("  0,5x^2 − x = 1 ")
                              << QStringList { QStringLiteral("0,5x^2 − x"), QStringLiteral("1") };
    QTest::newRow("system of inequalities")
        << QStringLiteral("{2x − 4 > 0; 3 − x ≥ −1}")
        << QStringList { QStringLiteral("2x − 4"), QStringLiteral("0"), QStringLiteral("3 − x"),
               QStringLiteral("−1") };
    // y expressed: a line and a circle as its two halves, a hyperbola.
    QTest::newRow("line and circle")
        << QStringLiteral("{x + y = 5; x² + y² = 13}")
        << QStringList { QStringLiteral("−x + 5"), QStringLiteral("sqrt(−x² + 13)"),
               QStringLiteral("−sqrt(−x² + 13)") };
    QTest::newRow("hyperbola") << QStringLiteral("xy = 6; x + y = 5")
                               << QStringList { QStringLiteral("6/x"), QStringLiteral("−x + 5") };
    QTest::newRow("circle off the axis")
        << QStringLiteral("x^2 + y^2 - 4y = 0; x = y")
        << QStringList { QStringLiteral("2 + sqrt(−x² + 4)"), QStringLiteral("2 − sqrt(−x² + 4)"),
               QStringLiteral("x") };
    QTest::newRow("another letter: no graph") << QStringLiteral("2a = 4") << QStringList {};
    // A root of x is drawn as sqrt; a root of a number is not drawn.
    QTest::newRow("root of a bracket")
        << QStringLiteral("√(x + 3) = x − 3")
        << QStringList { QStringLiteral("sqrt(x + 3)"), QStringLiteral("x − 3") };
    QTest::newRow("root of x") << QStringLiteral(
        "x + √x = 6") << QStringList { QStringLiteral("x + sqrt(x)"), QStringLiteral("6") };
    QTest::newRow("root of a number: no graph") << QStringLiteral("x = √4") << QStringList {};
    QTest::newRow("root of a power of x: no graph") << QStringLiteral("√x² = 4") << QStringList {};
}

void TestTask::graphFormulas()
{
    QFETCH(QString, task);
    QFETCH(QStringList, formulas);
    QCOMPARE(SolveTask(task).graphFormulas, formulas);
    // The graph reads every formula.
    for (const QString &formula : formulas)
        QCOMPARE(ReadFormula(formula).error, QString());
}

void TestTask::decimalPointLocale()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const TaskSolution solution = SolveTask(QStringLiteral("2x = 7,5"));
    QLocale::setDefault(saved);
    QCOMPARE(solution.answer, QStringLiteral("Ответ: x = 3.75"));
}

QTEST_GUILESS_MAIN(TestTask)
#include "tst_task.moc"
