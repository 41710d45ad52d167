/*
 * Tests the quadratic solver for A·X² + B·X + C = 0 with Qt Test data-driven slots.
 * QuadraticAnswer gives the stored discriminant D, the answer cell, the error class and the button
 * state. QuadraticFailure builds the outcome of a failed read, and QuadraticSteps turns the
 * coefficients plus a given D into explanation lines and an error class. D is B² − 4·A·C, and the
 * rows fix the order of the checks: overflow of B·B or of (A·4)·C is caught before D is stored and
 * before A = 0 is examined, while overflow of a root comes after D is stored.
 */
#include "solvers/quadratic.h"
#include "solvertesting.h"

class TestQuadratic : public QObject
{
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
    void failureOfReading_data();
    void failureOfReading();
    void steps_data();
    void steps();
};

void TestQuadratic::answer_data()
{
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("C");
    QTest::addColumn<QVariant>("D");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<ErrorClass>("error");
    QTest::addColumn<ShowButton>("show");

    const auto none = ErrorClass::None;
    const auto enabled = ShowButton::Enabled;
    const auto disabled = ShowButton::Disabled;
    // D = 9 − 8 = 1, and the roots (3 ∓ 1)/2 give X1 = 1 and X2 = 2.
    QTest::newRow("two roots") << 1.0 << -3.0 << 2.0 << written(1)
                               << QVariant("Результат: Дискриминант равен 1. X1 = 1, X2 = 2")
                               << none << enabled;
    // D = 4 − 4 = 0 gives the single root −B/(2A) = −1; this answer text has no blank before the
    // equals sign, unlike the two-root text, and the row pins that.
    QTest::newRow("one root, no blank before =")
        << 1.0 << 2.0 << 1.0 << written(0) << QVariant("Результат: Дискриминант равен 0. X1= -1")
        << none << enabled;
    // D = 0 − 4 = −4 is still stored and reported even though there are no roots.
    QTest::newRow("no roots") << 1.0 << 0.0 << 1.0 << written(-4)
                              << QVariant("Результат: корней нет. Дискриминант равен -4") << none
                              << enabled;
    QTest::newRow("B = C = 0") << 1.0 << 0.0 << 0.0 << written(0)
                               << QVariant("Результат: Дискриминант равен 0. X1= 0") << none
                               << enabled;
    // D = 2.25 − 2 = 0.25 prints as 0,25; the roots (1.5 ∓ 0.5)/1 are 1 and 2.
    QTest::newRow("fractions with the decimal comma")
        << 0.5 << -1.5 << 1.0 << written(0.25)
        << QVariant("Результат: Дискриминант равен 0,25. X1 = 1, X2 = 2") << none << enabled;
    // With all coefficients zero the outcome reports infinitely many solutions and leaves the
    // button state as it was (Keeps), while D = 0 is still stored.
    QTest::newRow("all zero ends before the handler part")
        << 0.0 << 0.0 << 0.0 << written(0)
        << QVariant("Уравнение имеет бесконечное множество решений") << none << ShowButton::Keeps;
    // A = 0: no parabola, whatever B and C; D is still computed and stored.
    QTest::newRow("A = 0, B = 0, C != 0")
        << 0.0 << 0.0 << 5.0 << written(0) << QVariant("Уравнение не является квадратным: A = 0")
        << none << enabled;
    // A = 0 is answered as not quadratic whatever the sign of B; D = 4 − 0 = 4 is still stored for
    // both B = −2 and B = 2.
    QTest::newRow("A = 0, B < 0") << 0.0 << -2.0 << 1.0 << written(4)
                                  << QVariant("Уравнение не является квадратным: A = 0") << none
                                  << enabled;
    QTest::newRow("A = 0, B > 0") << 0.0 << 2.0 << 1.0 << written(4)
                                  << QVariant("Уравнение не является квадратным: A = 0") << none
                                  << enabled;
    // Stopped before D: no discriminant of an earlier equation is explained.
    QTest::newRow("A = 0 with B·B overflowing")
        << 0.0 << 1e200 << 1.0 << notWritten << QVariant("Введены слишком большие данные!")
        << ErrorClass::Overflow << disabled;
    // 1e200 squared is 1e400, beyond the largest double, so nothing is stored and the button is
    // disabled.
    QTest::newRow("B·B overflows")
        << 1.0 << 1e200 << 1.0 << notWritten << QVariant("Введены слишком большие данные!")
        << ErrorClass::Overflow << disabled;
    // 4·1e300·1e10 = 4e310 overflows even though B·B = 1 does not.
    QTest::newRow("(A·4)·C overflows")
        << 1e300 << 1.0 << 1e10 << notWritten << QVariant("Введены слишком большие данные!")
        << ErrorClass::Overflow << disabled;
    // D = 1e20 − 0 is stored, but the root (−1e10 − 1e10)/(2·1e-308), about −1e318, overflows; the
    // button stays enabled.
    QTest::newRow("root overflows, D is stored")
        << 1e-308 << 1e10 << 0.0 << written(1e20) << QVariant("Введены слишком большие данные!")
        << ErrorClass::Overflow << enabled;
}

// Every field of the outcome is compared; a notWritten D requires the discriminant to be left
// unstored.
void TestQuadratic::answer()
{
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, C);
    QFETCH(QVariant, D);
    QFETCH(QVariant, answer);
    QFETCH(ErrorClass, error);
    QFETCH(ShowButton, show);

    const QuadraticOutcome outcome = QuadraticAnswer(A, B, C);
    COMPARE_WRITTEN(outcome.written.D, D);
    QCOMPARE(answerCell(outcome.answer), answer);
    QCOMPARE(outcome.error, error);
    QCOMPARE(outcome.show, show);
}

void TestQuadratic::failureOfReading_data()
{
    QTest::addColumn<ErrorClass>("error");
    QTest::addColumn<QVariant>("answer");

    QTest::newRow("not a number") << ErrorClass::TypeMismatch << QVariant("Ошибка ввода данных!");
    QTest::newRow("beyond the range")
        << ErrorClass::Overflow << QVariant("Введены слишком большие данные!");
}

void TestQuadratic::failureOfReading()
{
    QFETCH(ErrorClass, error);
    QFETCH(QVariant, answer);

    const QuadraticOutcome outcome = QuadraticFailure(error);
    QCOMPARE(answerCell(outcome.answer), answer);
    QVERIFY(!outcome.written.D);
    // Unlike the overflow rows of answer, a failed read keeps the button enabled, and this holds
    // for both error classes.
    QCOMPARE(outcome.show, ShowButton::Enabled);
}

void TestQuadratic::steps_data()
{
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("D");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<ErrorClass>("error");

    const auto none = ErrorClass::None;
    // A negative B is printed in parentheses, as in (−3)^2, while 2^2 and 0^2 in later rows are
    // not; each sentence is pinned character for character.
    QTest::newRow("two roots") << 1.0 << -3.0 << 2.0 << 1.0
                               << QStringList { "Решить уравнение: 1 * X2 + -3 * X + 2 = 0",
                                      "D = (-3)^2 - 4 * 1 * 2 = 1",
                                      "Т.к. D > 0, следовательноe уравнение имеет два корня",
                                      "X1 = 1, X2 = 2", "Ответ: X1 = 1, X2 = 2" }
                               << none;
    QTest::newRow("one root") << 1.0 << 2.0 << 1.0 << 0.0
                              << QStringList { "Решить уравнение: 1 * X2 + 2 * X + 1 = 0",
                                     "D = 2^2 - 4 * 1 * 1 = 0",
                                     "Т.к. D = 0, b >< 0, следовательно уравнение имеет "
                                     "одно решение",
                                     "X1 = -1", "Ответ: X1 = -1" }
                              << none;
    QTest::newRow("no roots") << 1.0 << 0.0 << 1.0 << -4.0
                              << QStringList { "Решить уравнение: 1 * X2 + 0 * X + 1 = 0",
                                     "D = 0^2 - 4 * 1 * 1 = -4",
                                     "Т.к. D < 0, следовательно уравнение решений не имеет",
                                     "Ответ: уравнение решений не имеет" }
                              << none;
    // A·x² = 0 has the one root 0, not infinitely many.
    QTest::newRow("B = C = 0") << 2.0 << 0.0 << 0.0 << 0.0
                               << QStringList { "Решить уравнение: 2 * X2 + 0 * X + 0 = 0",
                                      "D = 0^2 - 4 * 2 * 0 = 0",
                                      "Т.к. D = 0, следовательно уравнение имеет одно "
                                      "решение",
                                      "X1 = 0", "Ответ: X1 = 0" }
                               << none;
    // Unlike the next row, A = 0 here does not stop before the D line: with B also 0 the steps
    // print 0^2 − 4·0·0 = 0 and then the infinitely-many sentence.
    QTest::newRow("all zero") << 0.0 << 0.0 << 0.0 << 0.0
                              << QStringList { "Решить уравнение: 0 * X2 + 0 * X + 0 = 0",
                                     "D = 0^2 - 4 * 0 * 0 = 0",
                                     "Т.к. D = 0  и b = 0, следовательноe уравнение "
                                     "имеет бесконечное множество корней",
                                     "Ответ: уравнение имеет бесконечное множество "
                                     "корней" }
                              << none;
    // With A = 0 and B ≠ 0 the steps stop after the not-quadratic sentence and print no D line,
    // even though D = 4 is passed in.
    QTest::newRow("A = 0 makes no division")
        << 0.0 << 2.0 << 1.0 << 4.0
        << QStringList { "Решить уравнение: 0 * X2 + 2 * X + 1 = 0",
               "Т.к. A = 0, уравнение не является "
               "квадратным" }
        << none;
    // Tiny and large values print in exponent form (1E-308, 1E+20), but 1e10 prints in full; the
    // steps reach the two-root sentence, then the overflowing root is replaced by the overflow
    // message and the error class is Overflow.
    QTest::newRow("roots too large")
        << 1e-308 << 1e10 << 0.0 << 1e20
        << QStringList { "Решить уравнение: 1E-308 * X2 + 10000000000 * X + 0 = 0",
               "D = 10000000000^2 - 4 * 1E-308 * 0 = 1E+20",
               "Т.к. D > 0, следовательноe уравнение имеет два "
               "корня",
               "Введены слишком большие данные!" }
        << ErrorClass::Overflow;
    // txtB failed to read after A = 5: the stored D belongs to A = 1.
    QTest::newRow("discriminant of other coefficients")
        << 5.0 << -3.0 << 2.0 << 1.0
        << QStringList { "Решить уравнение: 5 * X2 + -3 * X + 2 = 0", "D = (-3)^2 - 4 * 5 * 2 = 1",
               "Т.к. D > 0, следовательноe уравнение имеет два корня", "Ошибка ввода данных!" }
        << ErrorClass::InvalidArgument;
}

void TestQuadratic::steps()
{
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, C);
    QFETCH(double, D);
    QFETCH(QStringList, lines);
    QFETCH(ErrorClass, error);

    // QuadraticSteps uses D as given. The last row passes D = 1 with A = 5, where B² − 4AC would
    // be 9 − 40 = −31. The lines therefore follow the passed D into the two-root branch and end
    // with the input-error message and InvalidArgument.
    const SolutionSteps steps = QuadraticSteps(A, B, C, D);
    QCOMPARE(steps.lines, lines);
    QCOMPARE(steps.error, error);
}

// Runs the slots without a GUI application; the moc output is included because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TestQuadratic)
#include "tst_quadratic.moc"
