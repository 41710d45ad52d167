/*
 * Data-driven Qt tests for equations and inequalities in x whose coefficients are square roots of
 * numbers. Each _data method fills named rows of typed tasks and expected Russian text, and the
 * slot of the same name fetches one row, runs SolveTask or CheckAnswer and compares the result.
 * The expected text covers final answers, full worked steps, substitution check lines, verdicts on
 * a pupil's answer, and refusal messages. initTestCase fixes the default locale before any row
 * runs, and every expected decimal depends on that locale.
 */
#include "common/solutiontesting.h"
#include "maths/check.h"
#include "maths/task.h"

#include <QtTest>

// Equations and inequalities in x with roots of numbers as coefficients,
// typed into the task line.

class TestRootCoefficients : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void workedExamples_data();
    void workedExamples();
    void checkLines();
    void checkMyAnswer_data();
    void checkMyAnswer();
    void refusals_data();
    void refusals();
};

void TestRootCoefficients::initTestCase()
{
    // The Russian locale makes approximations print with a decimal comma, as in "−1,732". QtTest
    // runs initTestCase before the other slots, so each row sees this locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestRootCoefficients::answers_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    // The first argument becomes the row tag that QtTest prints on failure. fromUtf8 decodes the
    // √, ², typographic minus and Cyrillic characters in the literals.
    const auto row = [](const char *name, const char *task, const char *answer) {
        QTest::newRow(name) << QString::fromUtf8(task) << QString::fromUtf8(answer);
    };
    // The same equation as pupils type it.
    row("root sign", "x² + 2√3x + 3 = 0", "Ответ: x = −√3 ≈ −1,732");
    // The ASCII spelling with sqrt(), ^ and no spaces must give the same answer line as the row
    // above.
    row("sqrt and ^, no spaces", "x^2+2sqrt(3)x+3=0", "Ответ: x = −√3 ≈ −1,732");
    // The Cyrillic letter х is read as the variable, and the answer still names it with a Latin x.
    row("Cyrillic х", "х²+2√3х+3=0", "Ответ: x = −√3 ≈ −1,732");
    // Linear: the root freed from the denominator.
    row("root times x", "√2x = 4", "Ответ: x = 2√2 ≈ 2,828");
    row("x times root", "x√3 − 3 = 0", "Ответ: x = √3 ≈ 1,732");
    // x = 1/(√2 + 1) = (√2 − 1)/((√2 + 1)(√2 − 1)) = √2 − 1 ≈ 0,414. The answer writes the whole
    // part first: −1 + √2.
    row("sum times x", "(√2 + 1)x = 1", "Ответ: x = −1 + √2 ≈ 0,414");
    // √8 = 2√2, so x + 1 = 2 and x = 1. A whole answer gets no ≈ part.
    row("root taken out first", "√2(x + 1) = √8", "Ответ: x = 1");
    // √21 ≈ 4,5826 gives (63 + 371,19)/118 ≈ 3,6796. At three places this is 3,680, and the
    // expected text shows 3,68, so a trailing zero is dropped.
    row("fraction under the root", "√(3/7)x - 2 = x/9", "Ответ: x = (63 + 81√21)/118 ≈ 3,68");
    // Quadratic by the discriminant, and its incomplete forms.
    row("D a square", "x² − 2√5x + 4 = 0", "Ответ: x₁ = −1 + √5 ≈ 1,236; x₂ = 1 + √5 ≈ 3,236");
    row("D with a root", "x² − (√3 + 1)x + √3 = 0", "Ответ: x₁ = 1; x₂ = √3 ≈ 1,732");
    // D = 2 − 4 = −2 < 0.
    row("D negative", "x² + √2x + 1 = 0", "Ответ: корней нет");
    // 4 + 2√3 = (1 + √3)², so x = ±(1 + √3).
    row("x² equal to a root's square", "x² = 4 + 2√3",
        "Ответ: x₁ = −1 − √3 ≈ −2,732; x₂ = 1 + √3 ≈ 2,732");
    // Dividing by √2 leaves x² = 4, whose roots are whole.
    row("root as the leading coefficient", "√2x² = 4√2", "Ответ: x₁ = −2; x₂ = 2");
    // x(2x − √3) = 0, which gives 0 and √3/2.
    row("common factor", "2x² − √3x = 0", "Ответ: x₁ = 0; x₂ = √3/2 ≈ 0,866");
    row("x² equal to a negative root", "x² + √3 = 0", "Ответ: корней нет");
    // A product equal to zero, factor by factor.
    row("product", "(x − √3)(2x + 1) = 0", "Ответ: x₁ = −0,5; x₂ = √3 ≈ 1,732");
    // The factor x² gives the root 0 only once in the list.
    row("product with a square", "x²(x + √5)(x − 2√5) = 0",
        "Ответ: x₁ = −√5 ≈ −2,236; x₂ = 0; x₃ = 2√5 ≈ 4,472");
    // x cancels.
    row("every x", "√2x = √2x", "Ответ: x — любое число");
    row("no x", "√2x + 1 = √2x", "Ответ: корней нет");
    // Roots that come out whole: the task is then any other task.
    row("root of a square", "x² = √16", "Ответ: x₁ = −2; x₂ = 2");
    row("x equal to a root", "x = √4", "Ответ: x = 2");
    // sqrt9 is typed without parentheses. √9 = 3, and neither ±√3 equals 3, so the denominator
    // strikes nothing.
    row("in a fraction with x", "(x² − sqrt9)/(x − 3) = 0",
        "Ответ: x₁ = −√3 ≈ −1,732; x₂ = √3 ≈ 1,732");
    // √9 = 3, so √(x + 5) = 3 and x = 4.
    row("beside a root of x", "√(x + 5) = √9", "Ответ: x = 4");
    // x in a denominator: the domain, then the numerator.
    row("fraction equal to zero", "(x² − 3)/(x − √3) = 0", "Ответ: x = −√3 ≈ −1,732");
    // x − √2 = 1/(√2 + 1) = √2 − 1, so x = 2√2 − 1 ≈ 1,828.
    row("fractions cleared", "1/(x − √2) = √2 + 1", "Ответ: x = −1 + 2√2 ≈ 1,828");
    // The numerator equation x = √2 gives the one point that the domain removes.
    row("the only root struck", "x/(x − √2) = √2/(x − √2)", "Ответ: корней нет");
    // Inequalities.
    row("interval between roots", "(x − 5)² < √7(x − 5)", "Ответ: x ∈ (5; 5 + √7)");
    row("linear", "√3x − 3 > 0", "Ответ: x ∈ (√3; +∞)");
    // Dividing by −√3 turns the sign: x < 3/(−√3) = −√3.
    row("linear, the sign turns", "−√3x > 3", "Ответ: x ∈ (−∞; −√3)");
    row("common factor, less", "x² − 2√2x < 0", "Ответ: x ∈ (0; 2√2)");
    // With ≥ the zeros take square brackets, while ±∞ always take round ones.
    row("common factor, not less", "x² − √3x ≥ 0", "Ответ: x ∈ (−∞; 0] ∪ [√3; +∞)");
    // With D = 0 the only zero is √3. Here ≤ keeps just that point; in the next row > keeps every
    // x except it.
    row("D = 0, not above", "x² − 2√3x + 3 ≤ 0", "Ответ: x = √3");
    row("D = 0, above", "x² − 2√3x + 3 > 0", "Ответ: x ≠ √3");
    // x² + √2 is always positive. An inequality with no solutions is worded "решений нет", while
    // an equation with none is worded "корней нет".
    row("no zeros", "x² + √2 < 0", "Ответ: решений нет");
    row("no x, true", "√2 > 1", "Ответ: x — любое число");
    // Double inequalities with a linear middle part.
    row("double, x alone", "−√3 < x < √3", "Ответ: x ∈ (−√3; √3)");
    // Subtracting 1 gives √2 − 1 ≤ x < 2, and each bracket follows its own sign.
    row("double, shifted", "√2 ≤ x + 1 < 3", "Ответ: x ∈ [−1 + √2; 2)");
    // Multiplying by −1 gives −√3 ≤ x < √3, so the closed end moves to the left.
    row("double, turned", "−√3 < −x ≤ √3", "Ответ: x ∈ [−√3; √3)");
    // The > chain reads as 0 < 2x < √5. Halving it gives (0; √5/2).
    row("double, greater", "√5 > 2x > 0", "Ответ: x ∈ (0; √5/2)");
    // √3 > √2, so the lower end lies above the upper one.
    row("double, ends crossed", "√3 < x < √2", "Ответ: решений нет");
    // Equal ends with ≤ on both sides collapse to a single point.
    row("double, one point", "√2 ≤ x ≤ √2", "Ответ: x = √2");
}

void TestRootCoefficients::answers()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    compareAnswer(task, answer);
}

// Each row lists every step line followed by the answer line. The whole list is compared, so the
// number, order and exact text of the steps all matter.
void TestRootCoefficients::workedExamples_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");
    const auto row = [](const char *name, const char *task, const QStringList &steps) {
        QTest::newRow(name) << QString::fromUtf8(task) << steps;
    };
    row("one root", "x² + 2√3x + 3 = 0",
        { QStringLiteral("D = b² − 4ac = (2√3)² − 4 · 1 · 3 = 12 − 12 = 0."),
            QStringLiteral(
                "D = 0, поэтому уравнение имеет один корень: x = −b/(2a) = −2√3/2 = −√3."),
            QStringLiteral("Ответ: x = −√3 ≈ −1,732") });
    // D = (1 + √3)² − 4√3 = 4 − 2√3 = (√3 − 1)², so √D = −1 + √3. Then (1 + √3 ± (√3 − 1))/2 gives
    // 1 and √3.
    row("the discriminant's root taken", "x² − (√3 + 1)x + √3 = 0",
        { QStringLiteral("D = b² − 4ac = (−1 − √3)² − 4 · 1 · √3 = 4 + 2√3 − 4√3 = 4 − 2√3."),
            QStringLiteral("√D = √(4 − 2√3) = −1 + √3."),
            QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = "
                           "(1 + √3 ± (−1 + √3))/2."),
            QStringLiteral("x₁ = 1, x₂ = √3 ≈ 1,732."),
            QStringLiteral("Ответ: x₁ = 1; x₂ = √3 ≈ 1,732") });
    // The denominator is freed by the conjugate 1 − √2, since (1 + √2)(1 − √2) = −1.
    row("denominator freed of its root", "(√2 + 1)x = 1",
        { QStringLiteral("(1 + √2)x = 1, x = 1/(1 + √2) = (1 − √2)/((1 + √2)(1 − √2)) = "
                         "(1 − √2)/(−1) = −1 + √2."),
            QStringLiteral("Ответ: x = −1 + √2 ≈ 0,414") });
    row("square taken out of the root", "√2(x + 1) = √8",
        { QStringLiteral("√8 = √(4 · 2) = 2√2."), QStringLiteral("√2x = √2, x = √2/√2 = 1."),
            QStringLiteral("Ответ: x = 1") });
    // The whole root is replaced by its value first. The remaining steps are those of a task
    // without roots.
    row("whole root, then as any equation", "x² = √16",
        { QStringLiteral("√16 = 4."),
            QStringLiteral("Перенесём все слагаемые в левую часть: x² − 4 = 0."),
            QStringLiteral("x² = 4, x = −2 или x = 2."),
            QStringLiteral("Ответ: x₁ = −2; x₂ = 2") });
    // (x − 5)² − √7(x − 5) expands to x² − (10 + √7)x + 25 + 5√7. Then D = 107 + 20√7 − 100 − 20√7
    // = 7.
    row("interval method", "(x − 5)² < √7(x − 5)",
        { QStringLiteral("Решим неравенство методом интервалов."),
            QStringLiteral("Приведём неравенство к виду ax² + bx + c < 0: "
                           "x² − (10 + √7)x + 25 + 5√7 < 0."),
            QStringLiteral("Найдём нули левой части: решим уравнение "
                           "x² − (10 + √7)x + 25 + 5√7 = 0."),
            QStringLiteral("D = b² − 4ac = (−10 − √7)² − 4 · 1 · (25 + 5√7) = "
                           "107 + 20√7 − (100 + 20√7) = 7."),
            QStringLiteral("D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = "
                           "(10 + √7 ± √7)/2."),
            QStringLiteral("x₁ = 5, x₂ = 5 + √7 ≈ 7,646."),
            QStringLiteral("Знаки на промежутках: (−∞; 5): +; (5; 5 + √7): −; (5 + √7; +∞): +."),
            QStringLiteral("Ответ: x ∈ (5; 5 + √7)") });
    // 4·√2·√2 = 8, so D = 9 − 8 = 1. Then 4/(2√2) = √2 and 2/(2√2) = √2/2.
    row("root as the leading coefficient", "√2x² − 3x + √2 = 0",
        { QStringLiteral("D = b² − 4ac = (−3)² − 4 · √2 · √2 = 1."),
            QStringLiteral(
                "D > 0, поэтому уравнение имеет два корня: x = (−b ± √D)/(2a) = (3 ± 1)/(2√2)."),
            QStringLiteral("x₁ = √2/2 ≈ 0,707, x₂ = √2 ≈ 1,414."),
            QStringLiteral("Ответ: x₁ = √2/2 ≈ 0,707; x₂ = √2 ≈ 1,414") });
    // 6/(2√3) is multiplied through by √3 to give 6√3/6 = √3.
    row("a fraction of roots freed", "2√3x = 6",
        { QStringLiteral("2√3x = 6, x = 6/(2√3) = 6√3/6 = √3."),
            QStringLiteral("Ответ: x = √3 ≈ 1,732") });
    // After subtracting 1 and dividing by −2, the chain is rewritten in ascending order, so the
    // bracket that was ≥ becomes the closed left end.
    row("double inequality", "−√3 < 1 − 2x ≤ √3",
        { QStringLiteral("Вычтем 1 из всех частей неравенства: −1 − √3 < −2x ≤ −1 + √3."),
            QStringLiteral("Разделим все части неравенства на −2 и сменим знаки неравенства на "
                           "противоположные: (1 + √3)/2 > x ≥ (1 − √3)/2."),
            QStringLiteral("Запишем в порядке возрастания: (1 − √3)/2 ≤ x < (1 + √3)/2."),
            QStringLiteral("Ответ: x ∈ [(1 − √3)/2; (1 + √3)/2)") });
    row("product equal to zero", "(x − √3)(2x + 1) = 0",
        { QStringLiteral("Произведение равно нулю, когда хотя бы один из множителей равен нулю: "
                         "x − √3 = 0 или 2x + 1 = 0."),
            QStringLiteral("x = √3."), QStringLiteral("2x = −1, x = −0,5."),
            QStringLiteral("Ответ: x₁ = −0,5; x₂ = √3 ≈ 1,732") });
    // The domain line comes first, and the struck root is named once both roots are found.
    row("a root struck by the domain", "(x² − 3)/(x − √3) = 0",
        { QStringLiteral("ОДЗ: x − √3 ≠ 0, x ≠ √3."),
            QStringLiteral("Дробь равна нулю, когда числитель равен нулю, а знаменатель не "
                           "равен нулю: x² − 3 = 0."),
            QStringLiteral("x² = 3, x = ±√3."),
            QStringLiteral("x₁ = −√3 ≈ −1,732, x₂ = √3 ≈ 1,732."),
            QStringLiteral("x = √3 не входит в ОДЗ."), QStringLiteral("Ответ: x = −√3 ≈ −1,732") });
    // The division, the sign turn and the freeing of the denominator all fit in one step line.
    row("linear inequality, the sign turned", "−√3x > 3",
        { QStringLiteral("−√3x > 3. Разделим обе части неравенства на −√3 и сменим знак "
                         "неравенства на противоположный: x < 3/(−√3) = 3√3/(−3) = −√3."),
            QStringLiteral("Ответ: x ∈ (−∞; −√3)") });
    row("incomplete quadratic", "x² = 4 + 2√3",
        { QStringLiteral("Приведём уравнение к виду ax² + bx + c = 0: x² − 4 − 2√3 = 0."),
            QStringLiteral("x² = 4 + 2√3, x = ±√(4 + 2√3) = ±(1 + √3)."),
            QStringLiteral("x₁ = −1 − √3 ≈ −2,732, x₂ = 1 + √3 ≈ 2,732."),
            QStringLiteral("Ответ: x₁ = −1 − √3 ≈ −2,732; x₂ = 1 + √3 ≈ 2,732") });
}

// The refusal is checked first, so a refused task fails on that line and not in the step
// comparison.
void TestRootCoefficients::workedExamples()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, QString());
    QCOMPARE(stepsAndAnswer(solution), steps);
}

// The check puts the root into the task as typed, roots of numbers and all.
void TestRootCoefficients::checkLines()
{
    // The task is typed in ASCII, yet the check line uses √. It substitutes −√3 in parentheses: 3
    // − 6 + 3 = 0.
    const TaskSolution solution = SolveTask(QStringLiteral("x^2+2sqrt(3)x+3=0"));
    QCOMPARE(solution.check(),
        QStringList {
            QStringLiteral("Проверка: при x = −√3: (−√3)² + 2√3 · (−√3) + 3 = 0 — верно") });
    // The check keeps √16 as typed rather than 4, and each root gets its own line.
    QCOMPARE(SolveTask(QStringLiteral("x² = √16")).check(),
        QStringList({ QStringLiteral("Проверка: при x = −2: (−2)² = √16 — верно"),
            QStringLiteral("Проверка: при x = 2: 2² = √16 — верно") }));
}

// An empty reasons list means the answer must be judged right.
void TestRootCoefficients::checkMyAnswer_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("reasons");
    const auto row = [](const char *name, const char *task, const char *answer,
                         const QStringList &reasons) {
        QTest::newRow(name) << QString::fromUtf8(task) << QString::fromUtf8(answer) << reasons;
    };
    const char *equation = "x² + 2√3x + 3 = 0";
    row("root sign", equation, "−√3", {});
    row("sqrt", equation, "-sqrt(3)", {});
    row("with x =", equation, "x = −√3", {});
    // −1,732 matches −√3 to three places but is rejected as an approximation.
    row("approximate value", equation, "−1,732",
        { QStringLiteral("Это приближённое значение. Запишите точный ответ через корень: …√…") });
    // At √3: 3 + 6 + 3 = 12, which gives "12 = 0". The missing count is 1 because −√3 is absent.
    row("wrong root", equation, "√3",
        { QStringLiteral("Не хватает корней: 1"),
            QStringLiteral("Лишний корень: √3 — при подстановке получается 12 = 0") });
    // √8 and 4/√2 both equal 2√2, so other spellings of the exact value are accepted.
    row("another spelling of the root", "√2x = 4", "√8", {});
    row("root in the denominator", "√2x = 4", "4/√2", {});
    // The roots may be written in another order and with the whole part last.
    row("both roots", "x² − 2√5x + 4 = 0", "√5 − 1; √5 + 1", {});
    row("a root missing", "x² − 2√5x + 4 = 0", "√5 + 1",
        { QStringLiteral("Не хватает корней: 1") });
    row("interval with a root", "(x − 5)² < √7(x − 5)", "(5; 5 + √7)", {});
    // An interval written as a double inequality is accepted too.
    row("double inequality", "(x − 5)² < √7(x − 5)", "5 < x < 5 + √7", {});
    // A rounded end is flagged by its own reason.
    row("end rounded", "(x − 5)² < √7(x − 5)", "(5; 7,646)",
        { QStringLiteral(
            "Число 7,646 — приближённое значение конца промежутка; запишите его точно") });
}

// Empty taskProblem and readingError mean both the task and the answer were read. right must be
// true exactly when no reasons are expected.
void TestRootCoefficients::checkMyAnswer()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(QStringList, reasons);
    const AnswerVerdict verdict = CheckAnswer(task, answer);
    QCOMPARE(verdict.taskProblem, QString());
    QCOMPARE(verdict.readingError, QString());
    QCOMPARE(verdict.reasons, reasons);
    QCOMPARE(verdict.right, reasons.isEmpty());
}

// The lambda adds the common prefix and the final period, so each row gives only the reason.
void TestRootCoefficients::refusals_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("refusal");
    const auto row = [](const char *name, const char *task, const char *reason) {
        QTest::newRow(name) << QString::fromUtf8(task)
                            << QStringLiteral("Это задание пока не решается: ")
                + QString::fromUtf8(reason) + QLatin1Char('.');
    };
    row("cubic", "x³ = √2", "в нём корень из числа и x в степени выше второй");
    row("roots of two numbers", "√2x + √3 = 0", "в нём корни из разных чисел");
    // Its roots would be √2 and −√3, which the check cannot put together.
    row("product with roots of two numbers", "(x − √2)(x + √3) = 0", "в нём корни из разных чисел");
    // x = (−√2 ± √6)/2 holds roots of two numbers.
    row("discriminant of another root", "x² + √2x − 1 = 0",
        "его корни не записываются через корень из одного числа");
    // x = ±⁴√3.
    row("root of a root", "x² = √3", "корень из дискриминанта не выражается точно");
    // The nested root is refused, not evaluated.
    row("root under a root", "x = √(2 + √3)", "в нём корень из числа, в котором тоже есть корень");
    // Only the root is named as the reason, even though the task also holds a modulus.
    row("modulus", "|x − √2| = 1", "в нём есть корень из числа");
    row("x in a denominator of an inequality", "(x − 2)/(x√3) ≥ 0", "в нём есть корень из числа");
    // The power 1000 is reported as a power above the second, as in a cubic.
    row("a high power in a fraction", "(x + √2)^1000/(x − √2) = 1",
        "в нём корень из числа и x в степени выше второй");
    row("a cubic denominator", "1/(x³ − √2) = 1",
        "в нём корень из числа и x в степени выше второй");
    // Another letter is named as before.
    row("another letter", "(x² − 9)/(x − √3)y = 0", "в нём есть корень из числа");
    // A letter other than x is named in the reason.
    row("letter under the root", "x = √a", "кроме x, в нём есть буква a");
    // A root of a negative number makes the task senseless.
    QTest::newRow("root of a negative number")
        << QStringLiteral("x² + √(−4)x = 0")
        << QStringLiteral("√(−4) не имеет смысла: под корнем отрицательное число.");
    QTest::newRow("sqrt of a negative number") << QStringLiteral(
        "x = sqrt(-4)") << QStringLiteral("√(−4) не имеет смысла: под корнем отрицательное число.");
}

// A refused task must leave the answer empty.
void TestRootCoefficients::refusals()
{
    QFETCH(QString, task);
    QFETCH(QString, refusal);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, refusal);
    QCOMPARE(solution.answer, QString());
}

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included here. The test
// runs without a GUI application.
QTEST_GUILESS_MAIN(TestRootCoefficients)
#include "tst_rootcoefficients.moc"
