/*
 * Checks the linear solver for A·X + B = 0 through Qt Test data-driven slots. LinearAnswer turns A
 * and B into a stored root, an answer cell, an error class and a button state. LinearFailure
 * builds the outcome when reading an input fails, and LinearSteps produces the explanation lines.
 * Each _data slot declares columns and rows, and Qt Test runs the matching slot once per row,
 * fetching the columns by name and type. The rows pin the exact output text, including the decimal
 * comma.
 */
#include "solvers/linear.h"
#include "solvertesting.h"

class TestLinear : public QObject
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

void TestLinear::answer_data()
{
    // Column order here must match the order in which values are streamed into each newRow, and
    // the types must match those fetched in answer(); a mismatch fails at run time, not at compile
    // time.
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<QVariant>("X");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<ErrorClass>("error");
    QTest::addColumn<ShowButton>("show");

    const auto none = ErrorClass::None;
    const auto enabled = ShowButton::Enabled;
    // The root is -B/A: 2·X + 3 = 0 gives -3/2 = -1.5, which is shown with a decimal comma as
    // -1,5.
    QTest::newRow("negative root")
        << 2.0 << 3.0 << written(-1.5) << QVariant("X = -1,5") << none << enabled;
    QTest::newRow("positive root")
        << 2.0 << -3.0 << written(1.5) << QVariant("X = 1,5") << none << enabled;
    QTest::newRow("B = 0") << 5.0 << 0.0 << written(0) << QVariant("X = 0") << none << enabled;
    // A = 0 with B ≠ 0 leaves no root, so the stored X must stay unwritten while the button is
    // still enabled.
    QTest::newRow("no solution") << 0.0 << 7.0 << notWritten
                                 << QVariant("Уравнение не имеет решений") << none << enabled;
    QTest::newRow("every number") << 0.0 << 0.0 << notWritten
                                  << QVariant("Уравнение имеет бесконечное множество решений")
                                  << none << enabled;
    // No root: the stored one of an earlier equation is not explained.
    QTest::newRow("quotient overflows")
        << 1e-300 << 1e300 << notWritten << QVariant("Введены слишком большие данные!")
        << ErrorClass::Overflow << ShowButton::Disabled;
}

// Each row's outcome is compared field by field; in the quotient-overflow row -B/A would be
// -1e300/1e-300 = -1e600, beyond the double range, so X must not be written and the button is
// disabled.
void TestLinear::answer()
{
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(QVariant, X);
    QFETCH(QVariant, answer);
    QFETCH(ErrorClass, error);
    QFETCH(ShowButton, show);

    const LinearOutcome outcome = LinearAnswer(A, B);
    COMPARE_WRITTEN(outcome.written.X, X);
    QCOMPARE(answerCell(outcome.answer), answer);
    QCOMPARE(outcome.error, error);
    QCOMPARE(outcome.show, show);
}

void TestLinear::failureOfReading_data()
{
    QTest::addColumn<ErrorClass>("error");
    QTest::addColumn<QVariant>("answer");

    // LinearFailure receives only the error class, so these rows check that each class maps to its
    // own message.
    QTest::newRow("not a number") << ErrorClass::TypeMismatch << QVariant("Ошибка ввода данных!");
    QTest::newRow("beyond the range")
        << ErrorClass::Overflow << QVariant("Введены слишком большие данные!");
}

void TestLinear::failureOfReading()
{
    QFETCH(ErrorClass, error);
    QFETCH(QVariant, answer);

    const LinearOutcome outcome = LinearFailure(error);
    QCOMPARE(answerCell(outcome.answer), answer);
    // The stored root must stay empty, since a failed read leaves nothing to solve.
    QVERIFY(!outcome.written.X);
}

void TestLinear::steps_data()
{
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("X");
    QTest::addColumn<QStringList>("lines");

    // X is passed separately from A and B, so the steps print whatever root is given rather than
    // recomputing it; here -3/2 = -1.5.
    QTest::newRow("negative root") << 2.0 << 3.0 << -1.5
                                   << QStringList { "Решить уравнение 2 * X + 3 = 0", "2 * X = -3",
                                          "X = -3 / 2", "X = -1,5", "Ответ: X = -1,5" };
    // B is inserted as it stands after a minus sign, so B = -3 yields --3; the expected lines hold
    // that exact text.
    QTest::newRow("negative B, two minus signs")
        << 2.0 << -3.0 << 1.5
        << QStringList { "Решить уравнение 2 * X + -3 = 0", "2 * X = --3", "X = --3 / 2", "X = 1,5",
               "Ответ: X = 1,5" };
    QTest::newRow("B = 0") << 5.0 << 0.0 << 0.0
                           << QStringList { "Решить уравнение 5 * X + 0 = 0", "5 * X = 0",
                                  "X = 0 / 5", "X = 0", "Ответ: X = 0" };
    // X keeps the root of an earlier solve; A = 0 does not show it.
    QTest::newRow("no solution") << 0.0 << 7.0 << -1.5
                                 << QStringList { "Решить уравнение 0 * X + 7 = 0",
                                        "Т.к a = 0, b >< 0, следовательно уравнение "
                                        "решений не имеет",
                                        "Ответ: уравнение не имеет решений" };
    // The sentence about infinitely many solutions is split across two list entries, so the
    // expected list has four entries, not three.
    QTest::newRow("every number") << 0.0 << 0.0 << -1.5
                                  << QStringList { "Решить уравнение 0 * X + 0 = 0",
                                         "Т.к a = 0, b = 0, следовательно уравнение "
                                         "имеет бесконечное",
                                         "множество решений",
                                         "Ответ: уравнение имеет бесконечное множество "
                                         "решений" };
}

void TestLinear::steps()
{
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, X);
    QFETCH(QStringList, lines);

    // QStringList comparison checks the count and order of the lines as well as their text.
    QCOMPARE(LinearSteps(A, B, X).lines, lines);
}

// QTEST_GUILESS_MAIN builds a main that runs the slots without a GUI application; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestLinear)
#include "tst_linear.moc"
