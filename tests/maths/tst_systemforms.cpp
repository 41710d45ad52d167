#include "maths/check.h"
#include "maths/task.h"

#include <QtTest>

namespace {

// The steps as the solution says them, the answer last.
QStringList stepsAndAnswer(const TaskSolution &solution)
{
    QStringList steps = solution.steps();
    if (!solution.answer.isEmpty())
        steps << solution.answer;
    return steps;
}

} // namespace

// Systems by a new pair of unknowns, homogeneous ones by y = kx, systems
// with a root of x or y, and the wording of the steps they share with the
// other systems.
class TestSystemForms : public QObject
{
    Q_OBJECT

private slots:
    void wording_data();
    void wording();
};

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
               QStringLiteral("Подставим во второе уравнение: (1)² + y² = 5."),
               QStringLiteral("Раскроем скобки и приведём подобные слагаемые: y² − 4 = 0."),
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

QTEST_GUILESS_MAIN(TestSystemForms)
#include "tst_systemforms.moc"
