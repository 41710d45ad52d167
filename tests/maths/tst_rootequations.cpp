/*
 * Data-driven Qt tests for equations and inequalities with square roots of expressions in x. Each
 * _data method fills named rows, and the slot of the same name runs SolveTask or CheckAnswer on
 * one row and compares the text. Beyond answers and full worked steps, the rows pin single
 * squaring lines, substitution checks that strike extraneous roots or roots outside the domain,
 * the reasons given for a pupil's answer, and refusal messages. initTestCase sets the Russian
 * locale first, because the expected decimals use a comma.
 */
#include "common/solutiontesting.h"
#include "maths/check.h"
#include "maths/task.h"

#include <QtTest>

// Equations with roots of expressions with x, typed into the task line.

class TestRootEquations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void workedExamples_data();
    void workedExamples();
    void squaredSides_data();
    void squaredSides();
    void checkLines_data();
    void checkLines();
    void checkMyAnswer_data();
    void checkMyAnswer();
    void refusals_data();
    void refusals();
};

void TestRootEquations::initTestCase()
{
    // Expected values such as "−0,5" and "(2,5; +∞)" need the decimal comma of this locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestRootEquations::answers_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    // fromUtf8 decodes the √, ², typographic minus and Cyrillic in the literals. The name is the
    // tag reported on failure.
    const auto row = [](const char *name, const char *task, const char *answer) {
        QTest::newRow(name) << QString::fromUtf8(task) << QString::fromUtf8(answer);
    };
    // √f = g, typed as pupils type it.
    row("root sign, no spaces", "√(x+3) = x − 3", "Ответ: x = 6");
    row("sqrt", "sqrt(x+3) = x - 3", "Ответ: x = 6");
    row("spaces inside", "√(x + 3) = x − 3", "Ответ: x = 6");
    row("Cyrillic х", "√(х + 3) = х − 3", "Ответ: x = 6");
    row("root on the right", "x − 3 = √(x + 3)", "Ответ: x = 6");
    row("root among terms", "√(x + 3) − x = −3", "Ответ: x = 6");
    // x + 5 = (x + 1)² gives x² + x − 4 = 0, so x = (−1 ± √17)/2. The negative root makes x + 1 <
    // 0, so only one root remains. The expected answer carries no ≈ part.
    row("irrational root", "√(x + 5) = x + 1", "Ответ: x = (−1 + √17)/2");
    // x² − 5 = 4 gives ±3, and both keep the radicand at 4.
    row("root of a square", "√(x² − 5) = 2", "Ответ: x₁ = −3; x₂ = 3");
    // A root is never negative, so there is nothing to square.
    row("equal to a negative number", "√x = −2", "Ответ: корней нет");
    row("equal to zero", "√(2x − 6) = 0", "Ответ: x = 3");
    // 4x = x² gives 0 and 4, and both satisfy 2√x = x.
    row("a number times the root", "2√x = x", "Ответ: x₁ = 0; x₂ = 4");
    // Two roots.
    row("root equal to a root", "√(x − 2) = √(2x − 5)", "Ответ: x = 3");
    // x − 5 = 2x − 7 gives x = 2, where the radicands are negative.
    row("root equal to a root outside the domain", "√(x − 5) = √(2x − 7)", "Ответ: корней нет");
    // At x = 4: √9 + √1 = 4.
    row("sum of roots", "√(x + 5) + √(x − 3) = 4", "Ответ: x = 4");
    // At x = 1: 2 − 0 = 2. At x = 5: 4 − 2 = 2. Neither is struck.
    row("difference of roots", "√(3x + 1) − √(x − 1) = 2", "Ответ: x₁ = 1; x₂ = 5");
    row("squared twice, no roots", "√(2x + 1) = √(x − 2) + 1", "Ответ: корней нет");
    row("squared twice, one root extraneous", "√(x + 3) − √(7 − x) = 2", "Ответ: x = 6");
    // √x = 6 − x squared gives x² − 13x + 36 = 0, whose roots are 4 and 9. At 9: 9 + 3 = 12 ≠ 6,
    // so 9 is dropped.
    row("a root and x", "x + √x = 6", "Ответ: x = 4");
    // The roots of the squared equation are irrational: each root of x is
    // no root of a number then, and the check tells it by squares.
    row("ten-digit numbers", "√(1234567890x + 1) = √(9876543210x + 2) + 1", "Ответ: корней нет");
    // A root that cancels, and a product.
    row("root on both sides", "x² − 3x + √(5 − x) = √(5 − x) + 18", "Ответ: x = −3");
    // x = 5 gives 3 − x < 0, so only the zero of the root counts.
    row("product with a root", "(x − 5)√(3 − x) = 0", "Ответ: x = 3");
    // x = −1 keeps 3 − x = 4 ≥ 0, so both factors give roots.
    row("product, both factors", "(x + 1)√(3 − x) = 0", "Ответ: x₁ = −1; x₂ = 3");
    // Inequalities by the textbook's systems.
    row("root below an expression", "√(x + 3) < x − 3", "Ответ: x ∈ (6; +∞)");
    // [−3; 3) from the branch where x − 3 < 0, joined with [3; 6), gives [−3; 6).
    row("root above an expression", "√(x + 3) > x − 3", "Ответ: x ∈ [−3; 6)");
    // With ≥ the end 6 is kept, since both sides equal 3 there.
    row("root not below an expression", "√(x + 3) ≥ x − 3", "Ответ: x ∈ [−3; 6]");
    row("turned round", "x − 3 > √(x + 3)", "Ответ: x ∈ (6; +∞)");
    // x − 2 ≥ 9, so x ≥ 11.
    row("root not below a number", "√(x − 2) ≥ 3", "Ответ: x ∈ [11; +∞)");
    // 0 ≤ x − 2 < 9. The domain closes the left end at 2.
    row("root below a number", "sqrt(x - 2) < 3", "Ответ: x ∈ [2; 11)");
    // This holds wherever the root exists: 2x + 1 ≥ 0 gives x ≥ −0,5.
    row("root above a negative number", "√(2x + 1) > −1", "Ответ: x ∈ [−0,5; +∞)");
    row("root below a negative number", "√x < −1", "Ответ: решений нет");
    // Only x = 0 makes √x equal to 0.
    row("root not above zero", "√x ≤ 0", "Ответ: x = 0");
    // √(x + 1) > 1, so x + 1 > 1 and x > 0.
    row("root with a minus", "1 − √(x + 1) < 0", "Ответ: x ∈ (0; +∞)");
    // If x < 1, it needs x² − 4 ≥ 0, so x ≤ −2. If x ≥ 1, then x² − 4 > (x − 1)² gives x > 2,5,
    // where the radicand is positive.
    row("square under the root", "√(x² − 4) > x − 1", "Ответ: x ∈ (−∞; −2] ∪ (2,5; +∞)");
}

void TestRootEquations::answers()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    compareAnswer(task, answer);
}

// Each row is the full list of step lines ending with the answer line, compared whole, so the
// order and exact wording of the steps matter.
void TestRootEquations::workedExamples_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");
    const auto row = [](const char *name, const char *task, const QStringList &steps) {
        QTest::newRow(name) << QString::fromUtf8(task) << steps;
    };
    // x = 1 fails the condition x − 3 ≥ 0, and the struck line names that condition.
    row("extraneous root struck by the condition", "√(x + 3) = x − 3",
        { QStringLiteral("ОДЗ: x + 3 ≥ 0."),
            QStringLiteral("Корень не бывает отрицательным, поэтому x − 3 ≥ 0."),
            QStringLiteral("Возведём обе части уравнения в квадрат: x + 3 = (x − 3)²."),
            QStringLiteral("Раскроем скобки: x + 3 = x² − 6x + 9."),
            QStringLiteral("Перенесём все слагаемые в левую часть: x + 3 − x² + 6x − 9 = 0."),
            QStringLiteral("Приведём подобные слагаемые: −x² + 7x − 6 = 0."),
            QStringLiteral("Умножим обе части уравнения на −1: x² − 7x + 6 = 0."),
            QStringLiteral("D = b² − 4ac = (−7)² − 4 · 1 · 6 = 25."),
            QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = (7 ± "
                           "5)/2."),
            QStringLiteral("x₁ = 1, x₂ = 6."),
            QStringLiteral("x = 1 — посторонний корень: при нём x − 3 < 0."),
            QStringLiteral("Ответ: x = 6") });
    // The root cancels, but the domain line comes first and strikes x = 6 at the end.
    row("a root on both sides keeps its domain", "x² − 3x + √(5 − x) = √(5 − x) + 18",
        { QStringLiteral("ОДЗ: 5 − x ≥ 0."),
            QStringLiteral("√(5 − x) стоит в обеих частях уравнения; уберём, помня об ОДЗ: x² − "
                           "3x = 18."),
            QStringLiteral("Перенесём все слагаемые в левую часть: x² − 3x − 18 = 0."),
            QStringLiteral("D = b² − 4ac = (−3)² − 4 · 1 · (−18) = 81."),
            QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = (3 ± "
                           "9)/2."),
            QStringLiteral("x₁ = −3, x₂ = 6."), QStringLiteral("x = 6 не входит в ОДЗ."),
            QStringLiteral("Ответ: x = −3") });
    // A factor counts only where the other factor exists, so x = 5 is struck by the domain.
    row("product with the domain", "(x − 5)√(3 − x) = 0",
        { QStringLiteral("ОДЗ: 3 − x ≥ 0."),
            QStringLiteral("Произведение равно нулю, когда один из множителей равен нулю, а "
                           "другой при этом имеет смысл: x − 5 = 0 или 3 − x = 0."),
            QStringLiteral("Решим уравнение x − 5 = 0."), QStringLiteral("x = 5."),
            QStringLiteral("Решим уравнение 3 − x = 0."), QStringLiteral("−x = −3, x = 3."),
            QStringLiteral("x = 5 не входит в ОДЗ."), QStringLiteral("Ответ: x = 3") });
    // The root is isolated and squared twice. Both roots 1 and 5 pass, so no struck line appears.
    row("squared twice", "√(3x + 1) − √(x − 1) = 2",
        { QStringLiteral("ОДЗ: 3x + 1 ≥ 0, x − 1 ≥ 0."),
            QStringLiteral("Оставим корень в одной части уравнения: √(3x + 1) = 2 + √(x − 1)."),
            QStringLiteral("Возведём обе части уравнения в квадрат: 3x + 1 = (2 + √(x − 1))²."),
            QStringLiteral("Раскроем скобки: 3x + 1 = x + 3 + 4√(x − 1)."),
            QStringLiteral("Оставим корень в одной части уравнения: 4√(x − 1) = 2x − 2."),
            QStringLiteral("Возведём обе части в квадрат ещё раз: 16(x − 1) = (2x − 2)²."),
            QStringLiteral("Раскроем скобки: 16x − 16 = 4x² − 8x + 4."),
            QStringLiteral("Перенесём все слагаемые в левую часть: 16x − 16 − 4x² + 8x − 4 = 0."),
            QStringLiteral("Приведём подобные слагаемые: −4x² + 24x − 20 = 0."),
            QStringLiteral("Умножим обе части уравнения на −1: 4x² − 24x + 20 = 0."),
            QStringLiteral("Разделим обе части уравнения на 4: x² − 6x + 5 = 0."),
            QStringLiteral("D = b² − 4ac = (−6)² − 4 · 1 · 5 = 16."),
            QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = (6 ± "
                           "4)/2."),
            QStringLiteral("x₁ = 1, x₂ = 5."), QStringLiteral("Ответ: x₁ = 1; x₂ = 5") });
    // For root > expression, one system takes the negative side of the expression and the other
    // squares on its non-negative side. The answer is the union of the two.
    row("inequality by two systems", "√(x + 3) > x − 3",
        { QStringLiteral("ОДЗ: x + 3 ≥ 0."),
            QStringLiteral("Неравенство √(x + 3) > x − 3 равносильно совокупности систем {x − 3 < "
                           "0; x + 3 ≥ 0} или {x − 3 ≥ 0; x + 3 > (x − 3)²}."),
            QStringLiteral("Решим первую систему."), QStringLiteral("x − 3 < 0: x ∈ (−∞; 3)."),
            QStringLiteral("x + 3 ≥ 0: x ∈ [−3; +∞)."),
            QStringLiteral("Общая часть решений: −3 ≤ x < 3."),
            QStringLiteral("Решим вторую систему."), QStringLiteral("x − 3 ≥ 0: x ∈ [3; +∞)."),
            QStringLiteral("x + 3 > (x − 3)²: x ∈ (1; 6)."),
            QStringLiteral("Общая часть решений: 3 ≤ x < 6."),
            QStringLiteral("Объединим решения систем: x ∈ [−3; 6)."),
            QStringLiteral("Ответ: x ∈ [−3; 6)") });
    // The root is moved to the left first, and root < expression then needs just one system.
    row("inequality by one system", "x − 3 > √(x + 3)",
        { QStringLiteral("ОДЗ: x + 3 ≥ 0."),
            QStringLiteral("Оставим корень в одной части неравенства: √(x + 3) < x − 3."),
            QStringLiteral("Неравенство √(x + 3) < x − 3 равносильно системе {x + 3 ≥ 0; x − 3 > "
                           "0; x + 3 < (x − 3)²}."),
            QStringLiteral("x + 3 ≥ 0: x ∈ [−3; +∞)."), QStringLiteral("x − 3 > 0: x ∈ (3; +∞)."),
            QStringLiteral("x + 3 < (x − 3)²: x ∈ (−∞; 1) ∪ (6; +∞)."),
            QStringLiteral("Общая часть решений: x > 6."), QStringLiteral("Ответ: x ∈ (6; +∞)") });
    // The second root of the squared equation fails only in the task as
    // typed: it is struck by the substitution.
    row("extraneous root struck by the substitution", "√(x + 3) − √(7 − x) = 2",
        { QStringLiteral("ОДЗ: x + 3 ≥ 0, 7 − x ≥ 0."),
            QStringLiteral("Оставим корень в одной части уравнения: √(x + 3) = 2 + √(7 − x)."),
            QStringLiteral("Возведём обе части уравнения в квадрат: x + 3 = (2 + √(7 − x))²."),
            QStringLiteral("Раскроем скобки: x + 3 = −x + 11 + 4√(7 − x)."),
            QStringLiteral("Оставим корень в одной части уравнения: 4√(7 − x) = 2x − 8."),
            QStringLiteral("Возведём обе части в квадрат ещё раз: 16(7 − x) = (2x − 8)²."),
            QStringLiteral("Раскроем скобки: −16x + 112 = 4x² − 32x + 64."),
            QStringLiteral(
                "Перенесём все слагаемые в левую часть: −16x + 112 − 4x² + 32x − 64 = 0."),
            QStringLiteral("Приведём подобные слагаемые: −4x² + 16x + 48 = 0."),
            QStringLiteral("Умножим обе части уравнения на −1: 4x² − 16x − 48 = 0."),
            QStringLiteral("Разделим обе части уравнения на 4: x² − 4x − 12 = 0."),
            QStringLiteral("D = b² − 4ac = (−4)² − 4 · 1 · (−12) = 64."),
            QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = (4 ± "
                           "8)/2."),
            QStringLiteral("x₁ = −2, x₂ = 6."),
            QStringLiteral("x = −2 — посторонний корень: при подстановке получается −2 = 2."),
            QStringLiteral("Ответ: x = 6") });
}

// The refusal is checked first, so a refused task fails there and not in the step comparison.
void TestRootEquations::workedExamples()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, QString());
    QCOMPARE(stepsAndAnswer(solution), steps);
}

// Each row checks that one squaring line appears among the steps, wherever it falls.
void TestRootEquations::squaredSides_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("squared");
    const auto row = [](const char *name, const char *task, const char *squared) {
        QTest::newRow(name) << QString::fromUtf8(task) << QString::fromUtf8(squared);
    };
    // A product or a power is squared whole.
    row("product typed", "√(5x + 4) = 2x",
        "Возведём обе части уравнения в квадрат: 5x + 4 = (2x)².");
    // Moving the root to the other side must give the same squared line.
    row("product moved", "2x − √(5x + 4) = 0",
        "Возведём обе части уравнения в квадрат: 5x + 4 = (2x)².");
    // The power typed with ^ is shown with superscripts, and (x⁶)² is not multiplied out.
    row("power typed", "√(x^12 + x + 1) = x^6",
        "Возведём обе части уравнения в квадрат: x¹² + x + 1 = (x⁶)².");
    // A lone x is squared without parentheses.
    row("x alone", "√(2x) = x", "Возведём обе части уравнения в квадрат: 2x = x².");
    // x + 5 = 1 + 2√x + x gives 2√x = 4. Squaring that gives 2²·x, written as 4x, on the left.
    row("a number the second time", "√(x + 5) − √x = 1",
        "Возведём обе части в квадрат ещё раз: 4x = 4².");
    // x + 5 = 1 + 2√(2x) + 2x gives 2√(2x) = −x + 4. The radicand 2x stays in parentheses after 4.
    row("a product under the root the second time", "√(x + 5) − √(2x) = 1",
        "Возведём обе части в квадрат ещё раз: 4(2x) = (−x + 4)².");
    // (2√(3x))² becomes 4(3x), and the radicand keeps its parentheses.
    row("a product under the root times a number", "√(x + 1) = 2√(3x)",
        "Возведём обе части уравнения в квадрат: x + 1 = 4(3x).");
}

// contains needs an exact match of a whole line. On failure, every step is printed for comparison.
void TestRootEquations::squaredSides()
{
    QFETCH(QString, task);
    QFETCH(QString, squared);
    const QStringList steps = SolveTask(task).steps();
    QVERIFY2(steps.contains(squared), qPrintable(steps.join(QLatin1Char('\n'))));
}

void TestRootEquations::checkLines_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("check");
    // At x = 1: √4 = 2 and 1 − 3 = −2, so 2 ≠ −2. At x = 6 both sides are 3.
    QTest::newRow("extraneous root")
        << QStringLiteral("√(x + 3) = x − 3")
        << QStringList { QStringLiteral("Проверка: при x = 1: √(1 + 3) = 1 − 3; 2 ≠ −2 — неверно"),
               QStringLiteral("Проверка: при x = 6: √(6 + 3) = 6 − 3; 3 = 3 — верно") };
    // At x = −3 both sides are 18 + √8, written 18 + 2√2. At x = 6 the radicand is −1, so no
    // values are substituted.
    QTest::newRow("outside the domain")
        << QStringLiteral("x² − 3x + √(5 − x) = √(5 − x) + 18")
        << QStringList { QStringLiteral("Проверка: при x = −3: (−3)² − 3 · (−3) + √(5 − (−3)) = "
                                        "√(5 − (−3)) + 18; 18 + 2√2 = 18 + 2√2 — верно"),
               QStringLiteral(
                   "Проверка: при x = 6 выражение под корнем 5 − x отрицательно — это не корень") };
}

// The whole list of check lines is compared, one per root of the squared or reduced equation.
void TestRootEquations::checkLines()
{
    QFETCH(QString, task);
    QFETCH(QStringList, check);
    QCOMPARE(SolveTask(task).check(), check);
}

// An empty reasons list means the answer must be judged right.
void TestRootEquations::checkMyAnswer_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("reasons");
    QTest::newRow("right") << QStringLiteral("√(x + 3) = x − 3") << QStringLiteral("6")
                           << QStringList {};
    // 1 came from squaring, so it is called extraneous. The substitution gives √4 = 2 against 1 −
    // 3 = −2.
    QTest::newRow("extraneous root kept")
        << QStringLiteral("√(x + 3) = x − 3") << QStringLiteral("1; 6")
        << QStringList { QStringLiteral(
               "Лишний корень: 1 — посторонний корень: при подстановке получается 2 = −2") };
    // Only a root that squaring gave is called extraneous.
    QTest::newRow("a number that is no root")
        << QStringLiteral("√(x + 3) = x − 3") << QStringLiteral("6; 13")
        << QStringList { QStringLiteral("Лишний корень: 13 — при подстановке получается 4 = 10") };
    // 6 is named as being outside the domain, not as a failed substitution.
    QTest::newRow("root outside the domain kept")
        << QStringLiteral("x² − 3x + √(5 − x) = √(5 − x) + 18") << QStringLiteral("−3; 6")
        << QStringList { QStringLiteral("Лишний корень: 6 — он не входит в ОДЗ") };
    // A system's pair that makes a denominator zero.
    QTest::newRow("struck pair kept")
        << QStringLiteral("(x − 2)(y − 2) = 0; (y − 3)/(x + y − 5) = 2")
        << QStringLiteral("(2; 3), (2,5; 2)")
        << QStringList { QStringLiteral(
               "Пара (2; 3) не подходит: во втором уравнении знаменатель обращается в нуль") };
    // The answer must include the domain end 2 with a square bracket.
    QTest::newRow("inequality, right")
        << QStringLiteral("√(x − 2) < 3") << QStringLiteral("[2; 11)") << QStringList {};
    // x < 11 ignores x ≥ 2, so the reason points at the values to the left of 11.
    QTest::newRow("inequality, the domain forgotten")
        << QStringLiteral("√(x − 2) < 3") << QStringLiteral("x < 11")
        << QStringList { QStringLiteral(
               "Лишний промежуток: проверьте знак выражения левее x = 11") };
    // A lone 6 gives two reasons: one root missing and 6 outside the domain.
    QTest::newRow("root outside the domain alone")
        << QStringLiteral("x² − 3x + √(5 − x) = √(5 − x) + 18") << QStringLiteral("6")
        << QStringList { QStringLiteral("Не хватает корней: 1"),
               QStringLiteral("Лишний корень: 6 — он не входит в ОДЗ") };
}

// An empty taskProblem means the task was accepted. right must be true exactly when no reasons are
// expected.
void TestRootEquations::checkMyAnswer()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(QStringList, reasons);
    const AnswerVerdict verdict = CheckAnswer(task, answer);
    QCOMPARE(verdict.taskProblem, QString());
    QCOMPARE(verdict.reasons, reasons);
    QCOMPARE(verdict.right, reasons.isEmpty());
}

// The lambda adds the shared prefix and the final period to each reason.
void TestRootEquations::refusals_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("refusal");
    const auto row = [](const char *name, const char *task, const char *reason) {
        QTest::newRow(name) << QString::fromUtf8(task)
                            << QStringLiteral("Это задание пока не решается: ")
                + QString::fromUtf8(reason) + QLatin1Char('.');
    };
    // A root nested in a root is refused, not squared.
    row("root under a root", "√(√x + 1) = 2", "в нём корень под корнем");
    row("three roots", "√x + √(x + 1) + √(x + 2) = 3", "в нём больше двух корней из выражений с x");
    // A root multiplied by an expression in x is refused even though the task is an equation.
    row("root times an expression with x", "x√(x + 1) = x + 1",
        "в нём корень из выражения с x умножен на выражение с x");
    row("root in a denominator", "1/√x = 2",
        "в нём есть и корень из выражения с x, и дробь с x в знаменателе");
    row("product of roots", "√x · √(x + 1) = 2",
        "в нём корни из выражений с x перемножаются или возводятся в степень");
    // √(x²) = |x| equals x for every x ≥ 0, so the solutions form a whole interval.
    row("every x of a stretch", "√(x²) = x",
        "его решения — целый промежуток, а не отдельные корни");
    row("two roots in an inequality", "√(x + 1) + √x > 1",
        "в неравенстве больше одного корня из выражения с x");
    // A double inequality with a root of x is refused.
    row("double inequality", "−1 < √x < 2", "в двойном неравенстве есть корень из выражения с x");
    row("root times x in an inequality", "x√x > 1",
        "в неравенстве корень умножен на выражение с x");
}

// A refused task must leave the answer empty.
void TestRootEquations::refusals()
{
    QFETCH(QString, task);
    QFETCH(QString, refusal);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, refusal);
    QCOMPARE(solution.answer, QString());
}

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included here. The test
// runs without a GUI application.
QTEST_GUILESS_MAIN(TestRootEquations)
#include "tst_rootequations.moc"
