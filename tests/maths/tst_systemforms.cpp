#include "common/solutiontesting.h"
#include "maths/check.h"
#include "maths/task.h"

#include <QtTest>

// Systems by a new pair of unknowns, homogeneous ones by y = kx, systems
// with a root of x or y, and the wording of the steps they share with the
// other systems.
class TestSystemForms : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void steps_data();
    void steps();
    void wording_data();
    void wording();
    void refusals_data();
    void refusals();
    void verdicts_data();
    void verdicts();
};

void TestSystemForms::answers_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    const auto row = [](const char *name, const char *task, const char *answer) {
        QTest::newRow(name) << QString::fromUtf8(task)
                            << QString::fromUtf8(answer).prepend(QStringLiteral("Ответ: "));
    };
    // By u = x + y, v = xy.
    row("a sum and a product of the third degree", "x + y + xy = 5; x²y + xy² = 6",
        "(1; 2), (2; 1)");
    row("squares beside the sum", "x² + y² + x + y = 18; xy = 6",
        "(−3 − √3; −3 + √3), (−3 + √3; −3 − √3), (2; 3), (3; 2)");
    row("cubes and the sum", "x³ + y³ = 9; x + y = 3", "(1; 2), (2; 1)");
    row("typed with Cyrillic letters", "х³ + у³ = 9; х + у = 3", "(1; 2), (2; 1)");
    row("typed plainly", "x^3+y^3=35; xy=6", "(2; 3), (3; 2)");
    row("fourth powers", "x⁴ + y⁴ = 17; x + y = 3", "(1; 2), (2; 1)");
    row("fractions of both unknowns", "1/x + 1/y = 5/6; xy = 6", "(2; 3), (3; 2)");
    row("no pair of u and v gives roots", "x + y + xy = −3; xy(x + y) = 10", "решений нет");
    // Homogeneous with numbers on the right, by y = kx.
    row("homogeneous by y = kx", "x² + xy = 6; 2y² + xy = 4",
        "(−3√2; 2√2), (−2; −1), (2; 1), (3√2; −2√2)");
    row("a value of k without pairs", "x² − 3xy + y² = −1; x² − xy = 2", "(−2; −1), (2; 1)");
    row("k equal to zero", "2x^2 - xy = 10; x^2 + y^2 = 5", "(−√5; 0), (−2; 1), (2; −1), (√5; 0)");
    // x = 0 gives pairs here, so that x = ky is taken, y = 0 examined.
    row("by x = ky", "y² + xy = 4; 2y² + x² = 8",
        "(−4√3/3; −2√3/3), (0; −2), (0; 2), (4√3/3; 2√3/3)");
    // Answered as before, by their own steps.
    row("the square of a sum stays first", "x² + y² = 25; xy = 12",
        "(−4; −3), (−3; −4), (3; 4), (4; 3)");
    row("substitution stays first", "x + y = 5; xy = 6", "(2; 3), (3; 2)");
}

void TestSystemForms::answers()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    compareAnswer(task, answer);
}

void TestSystemForms::steps_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("a symmetric system by u and v")
        << QStringLiteral("x² + y² + x + y = 18; xy = 6")
        << QStringList { QStringLiteral("Пусть x + y = u, xy = v. Так как x² + y² = u² − 2v, "
                                        "система примет вид {u² + u − 2v = 18; v = 6}."),
               QStringLiteral("Выразим v из второго уравнения: v = 6, и подставим в первое: u² "
                              "+ u − 30 = 0."),
               QStringLiteral("D = b² − 4ac = 1² − 4 · 1 · (−30) = 121."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: u = (−b ± √D)/(2a) = "
                              "(−1 ± 11)/2."),
               QStringLiteral("u₁ = −6, u₂ = 5."),
               QStringLiteral("Если u = −6, v = 6, то x + y = −6, xy = 6, и x, y — корни "
                              "уравнения t² + 6t + 6 = 0: D = 6² − 4 · 1 · 6 = 12, t₁ = −3 − √3 "
                              "≈ −4,732, t₂ = −3 + √3 ≈ −1,268, откуда (−3 − √3; −3 + √3), "
                              "(−3 + √3; −3 − √3)."),
               QStringLiteral("Если u = 5, v = 6, то x + y = 5, xy = 6, и x, y — корни уравнения "
                              "t² − 5t + 6 = 0: D = (−5)² − 4 · 1 · 6 = 1, t₁ = 2, t₂ = 3, "
                              "откуда (2; 3), (3; 2)."),
               QStringLiteral("Ответ: (−3 − √3; −3 + √3), (−3 + √3; −3 − √3), (2; 3), (3; 2)") };
    QTest::newRow("a homogeneous system by y = kx")
        << QStringLiteral("x² − 3xy + y² = −1; x² − xy = 2")
        << QStringList { QStringLiteral("Если x = 0, то система примет вид {y² = −1; 0 = 2} и "
                                        "решений не имеет, поэтому x ≠ 0."),
               QStringLiteral("Пусть y = kx, тогда x²(k² − 3k + 1) = −1, x²(−k + 1) = 2."),
               QStringLiteral("Разделим первое уравнение на второе: (k² − 3k + 1)/(−k + 1) = "
                              "−1/2, откуда 2k² − 7k + 3 = 0."),
               QStringLiteral("D = b² − 4ac = (−7)² − 4 · 2 · 3 = 25."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: k = (−b ± √D)/(2a) = "
                              "(7 ± 5)/4."),
               QStringLiteral("k₁ = 0,5, k₂ = 3."),
               QStringLiteral("Если k = 0,5, то y = 0,5x и −0,25x² = −1, x² = 4, x₁ = −2, x₂ = "
                              "2, y₁ = −1, y₂ = 1."),
               QStringLiteral("Если k = 3, то y = 3x и x² = −1 — корней нет."),
               QStringLiteral("Ответ: (−2; −1), (2; 1)") };
    QTest::newRow("u found at once, roots of t said as none")
        << QStringLiteral("x + y + xy = 5; x²y + xy² = 6")
        << QStringList { QStringLiteral("Пусть x + y = u, xy = v. Так как x²y + xy² = uv, "
                                        "система примет вид {u + v = 5; uv = 6}."),
               QStringLiteral("Выразим v из первого уравнения: v = 5 − u, и подставим во "
                              "второе: u² − 5u + 6 = 0."),
               QStringLiteral("D = b² − 4ac = (−5)² − 4 · 1 · 6 = 1."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: u = (−b ± √D)/(2a) = "
                              "(5 ± 1)/2."),
               QStringLiteral("u₁ = 2, u₂ = 3."),
               QStringLiteral("Если u = 2, v = 3, то x + y = 2, xy = 3, и x, y — корни уравнения "
                              "t² − 2t + 3 = 0: D = (−2)² − 4 · 1 · 3 = −8 < 0, корней нет."),
               QStringLiteral("Если u = 3, v = 2, то x + y = 3, xy = 2, и x, y — корни уравнения "
                              "t² − 3t + 2 = 0: D = (−3)² − 4 · 1 · 2 = 1, t₁ = 1, t₂ = 2, "
                              "откуда (1; 2), (2; 1)."),
               QStringLiteral("Ответ: (1; 2), (2; 1)") };
}

void TestSystemForms::steps()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    QCOMPARE(stepsAndAnswer(SolveTask(task)), steps);
}

void TestSystemForms::wording_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("a modulus of a number is worked out")
        << QStringLiteral("x = |2|")
        << QStringList { QStringLiteral("Вычислим модуль: |2| = 2, значит, x = 2."),
               QStringLiteral("Ответ: x = 2") };
    QTest::newRow("moduli of numbers beside brackets")
        << QStringLiteral("3(x − 1) = |−6| + |3|")
        << QStringList { QStringLiteral("Вычислим модули: |−6| = 6, |3| = 3."),
               QStringLiteral("Раскроем скобки: 3x − 3 = 6 + 3."),
               QStringLiteral("Приведём подобные слагаемые: 3x − 3 = 9."),
               QStringLiteral("Перенесём −3 в правую часть с противоположным знаком: 3x = 9 + 3."),
               QStringLiteral("3x = 12."),
               QStringLiteral("Разделим обе части уравнения на 3: x = 4."),
               QStringLiteral("Ответ: x = 4") };
    QTest::newRow("the expression put in as it is written")
        << QStringLiteral("x² − 2xy − 3y² = 0; x − y = 4")
        << QStringList { QStringLiteral("Выразим y из второго уравнения: y = x − 4."),
               QStringLiteral("Подставим в первое уравнение: x² − 2x(x − 4) − 3(x − 4)² = 0."),
               QStringLiteral("Раскроем скобки и приведём подобные слагаемые: −4x² + 32x − 48 = "
                              "0, x² − 8x + 12 = 0."),
               QStringLiteral("D = (−8)² − 4 · 1 · 12 = 16, x₁ = 2, x₂ = 6."),
               QStringLiteral("Если x = 2, то y = 2 − 4 = −2; если x = 6, то y = 6 − 4 = 2."),
               QStringLiteral("Ответ: (2; −2), (6; 2)") };
    QTest::newRow("factored in words before the cases")
        << QStringLiteral("x² − 3xy + 2y² = 0; x² + y² = 5")
        << QStringList { QStringLiteral("Разложим левую часть первого уравнения на множители: "
                                        "(x − 2y)(x − y) = 0, откуда x − 2y = 0 или x − y = 0."),
               QStringLiteral("Решим систему {x − 2y = 0; x² + y² = 5}."),
               QStringLiteral("Выразим x из первого уравнения: x = 2y."),
               QStringLiteral("Подставим во второе уравнение: (2y)² + y² = 5."),
               QStringLiteral("Раскроем скобки и приведём подобные слагаемые: 5y² − 5 = 0, y² − 1 "
                              "= 0."),
               QStringLiteral("y² = 1, y₁ = −1, y₂ = 1."),
               QStringLiteral("Если y = −1, то x = 2 · (−1) = −2; если y = 1, то x = 2 · 1 = 2."),
               QStringLiteral("Решим систему {x − y = 0; x² + y² = 5}."),
               QStringLiteral("Выразим y из первого уравнения: y = x."),
               QStringLiteral("Подставим во второе уравнение: x² + x² = 5."),
               QStringLiteral("Приведём подобные слагаемые: 2x² − 5 = 0."),
               QStringLiteral("x² = 2,5, x₁ = −√10/2 ≈ −1,581, x₂ = √10/2 ≈ 1,581."),
               QStringLiteral("Если x = −√10/2, то y = −√10/2; если x = √10/2, то y = √10/2."),
               QStringLiteral("Ответ: (−2; −1), (−√10/2; −√10/2), (√10/2; √10/2), (2; 1)") };
    // A product as typed keeps its one sentence.
    QTest::newRow("a product as typed")
        << QStringLiteral("(x − 1)(y + 2) = 0; x² + y² = 5")
        << QStringList { QStringLiteral(
                             "Произведение в первом уравнении равно нулю, когда x − 1 = 0 или "
                             "y + 2 = 0."),
               QStringLiteral("Решим систему {x − 1 = 0; x² + y² = 5}."),
               QStringLiteral("Выразим x из первого уравнения: x = 1."),
               QStringLiteral("Подставим во второе уравнение: 1² + y² = 5."),
               QStringLiteral("Приведём подобные слагаемые: y² − 4 = 0."),
               QStringLiteral("y² = 4, y₁ = −2, y₂ = 2."),
               QStringLiteral("Если y = −2, то x = 1; если y = 2, то x = 1."),
               QStringLiteral("Решим систему {y + 2 = 0; x² + y² = 5}."),
               QStringLiteral("Выразим y из первого уравнения: y = −2."),
               QStringLiteral("Подставим во второе уравнение: x² + (−2)² = 5."),
               QStringLiteral("Раскроем скобки и приведём подобные слагаемые: x² − 1 = 0."),
               QStringLiteral("x² = 1, x₁ = −1, x₂ = 1."),
               QStringLiteral("Если x = −1, то y = −2; если x = 1, то y = −2."),
               QStringLiteral("Ответ: (−1; −2), (1; −2), (1; 2)") };
}

void TestSystemForms::wording()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    QCOMPARE(stepsAndAnswer(SolveTask(task)), steps);
}

void TestSystemForms::refusals_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("reason");
    // u² + 2u − 5 = 0 has no rational root: the reason of the sum and the
    // difference stands.
    QTest::newRow("u not rational")
        << QStringLiteral("x² + y² = 3; x + y + xy = 1")
        << QStringLiteral("Это задание пока не решается: уравнения системы не сводятся к одному "
                          "уравнению с одним неизвестным ни сложением, ни вычитанием.");
}

void TestSystemForms::refusals()
{
    QFETCH(QString, task);
    QFETCH(QString, reason);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, reason);
    QCOMPARE(solution.answer, QString());
}

void TestSystemForms::verdicts_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("reasons");
    QTest::newRow("by u and v, a pair missing")
        << QStringLiteral("x + y + xy = 5; x²y + xy² = 6") << QStringLiteral("(1; 2)")
        << QStringList { QStringLiteral("Не хватает решений: 1") };
    QTest::newRow("by u and v, right") << QStringLiteral("x³ + y³ = 9; x + y = 3")
                                       << QStringLiteral("(1; 2), (2; 1)") << QStringList();
    QTest::newRow("by y = kx, the irrational pairs missing")
        << QStringLiteral("x² + xy = 6; 2y² + xy = 4") << QStringLiteral("(2; 1), (−2; −1)")
        << QStringList { QStringLiteral("Не хватает решений: 2") };
    QTest::newRow("a struck pair kept")
        << QStringLiteral("(x − 2)(y − 2) = 0; (y − 3)/(x + y − 5) = 2")
        << QStringLiteral("(2; 3), (2,5; 2)")
        << QStringList { QStringLiteral(
               "Пара (2; 3) не подходит: во втором уравнении знаменатель обращается в нуль") };
}

void TestSystemForms::verdicts()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(QStringList, reasons);
    const AnswerVerdict verdict = CheckAnswer(task, answer);
    QCOMPARE(verdict.taskProblem, QString());
    QCOMPARE(verdict.reasons, reasons);
    QCOMPARE(verdict.right, reasons.isEmpty());
}

QTEST_GUILESS_MAIN(TestSystemForms)
#include "tst_systemforms.moc"
