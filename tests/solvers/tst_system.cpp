/*
 * Checks the Cramer's-rule system solver through three entry points, with no window involved.
 * SystemAnswer gives the answer text, the Show-button state and the numbers stored on the way.
 * SystemFailure gives how an input error is reported, and SystemSteps gives the written solution.
 * Each answer row lists the six coefficients in the order A, B, C, A1, B1, C1. The computed helper
 * turns the stored optionals into one string, so a row also states which intermediate values a
 * path sets before it stops.
 */
#include "core/numbertext.h"
#include "solvers/system.h"

#include <QtTest>

// Registers SystemValues with Qt's meta-type system, so steps_data can hold it in a data column
// and steps can QFETCH it.
Q_DECLARE_METATYPE(SystemValues)

namespace {

// What Solve computed, in the order it is computed: "T=-2 TX=-4 ...".
QString computed(const SystemWritten &written)
{
    QStringList parts;
    // The order is fixed as T, TX, TY, X, Y, and an unset optional is skipped. A path that stops
    // after T gives "T=0", and one that stops before T gives the empty string. The value text
    // comes from TextFromNumber, with a decimal comma and an exponent form such as 1E-300.
    const std::pair<const char *, std::optional<double>> values[] = { { "T", written.T },
        { "TX", written.TX }, { "TY", written.TY }, { "X", written.X }, { "Y", written.Y } };
    for (const auto &[name, value] : values) {
        if (value)
            parts << QLatin1String(name) + QLatin1Char('=') + TextFromNumber(*value);
    }
    return parts.join(QLatin1Char(' '));
}

// Joins with CRLF, the separator steps() also uses, so the expected text matches
// SystemSteps(...).lines joined the same way.
QString lines(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestSystem : public QObject
{
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
    void failure_data();
    void failure();
    void steps_data();
    void steps();
};

void TestSystem::answer_data()
{
    QTest::addColumn<QList<double>>("coefficients"); // A, B, C, A1, B1, C1
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("showEnabled");
    QTest::addColumn<QString>("computed");

    // These are the three messages SystemAnswer gives when there is no single solution; every row
    // using them expects Show to be off.
    const QString infinite = QStringLiteral("Система имеет бесконечное множество решений");
    const QString none = QStringLiteral("Система решений не имеет");
    const QString invalid = QStringLiteral("Неверный ввод данных");

    // Worked example: T = A*B1 − B*A1 = 1*(−1) − 1*1 = −2, TX = C*B1 − C1*B = 3*(−1) − 1*1 = −4,
    // TY = A*C1 − C*A1 = 1*1 − 3*1 = −2, so X = TX/T = 2 and Y = TY/T = 1.
    QTest::newRow("x + y = 3, x - y = 1") << QList<double> { 1, 1, 3, 1, -1, 1 } << "X = 2 Y = 1"
                                          << true << "T=-2 TX=-4 TY=-2 X=2 Y=1";
    // The ratios 2/1, 4/2 and 6/3 all equal 2, so the answer comes from the proportion test before
    // any determinant is stored.
    QTest::newRow("proportional") << QList<double> { 2, 4, 6, 1, 2, 3 } << infinite << false << "";
    // 1/2 equals 1/2 but 2/5 differs, so the test fails; T = 1*2 − 1*2 = 0 is stored and the solve
    // stops there, with no TX or TY.
    QTest::newRow("parallel: T = 0")
        << QList<double> { 1, 1, 2, 2, 2, 5 } << none << false << "T=0";
    // 1 / 0 ends the proportion test; the determinants go on.
    QTest::newRow("nonzero by zero ends test") << QList<double> { 0, 1, 1, 1, 0,
        2 } << "X = 2 Y = 1" << true << "T=-1 TX=-2 TY=-1 X=2 Y=1";
    // Zero by zero says nothing about proportion (C / C1 here).
    QTest::newRow("zero right-hand sides")
        << QList<double> { 1, 1, 0, 1, -1, 0 } << "X = 0 Y = 0" << true << "T=-2 TX=0 TY=0 X=0 Y=0";
    // The 0/0 pair is passed over and 1/2 equals 1/2, so the rows are proportional and nothing is
    // computed.
    QTest::newRow("no x, proportional")
        << QList<double> { 0, 1, 1, 0, 2, 2 } << infinite << false << "";
    // The 0/0 pair is passed over, 1/2 and 1/3 differ, and T = 0*2 − 1*0 = 0 gives no solutions.
    QTest::newRow("no x, not proportional")
        << QList<double> { 0, 1, 1, 0, 2, 3 } << none << false << "T=0";
    // Every pair is 0/0, so nothing contradicts proportion and the answer is the infinite set.
    QTest::newRow("all zero") << QList<double> { 0, 0, 0, 0, 0, 0 } << infinite << false << "";
    // T = 2*(−1) − 3*4 = −14, TX = 1*(−1) − 0,5*3 = −2,5, TY = 2*0,5 − 1*4 = −3; X = −2,5/−14 and
    // Y = −3/−14 are printed to 15 significant digits.
    QTest::newRow("fractions") << QList<double> { 2, 3, 1, 4, -1, 0.5 }
                               << "X = 0,178571428571429 Y = 0,214285714285714" << true
                               << "T=-14 TX=-2,5 TY=-3 X=0,178571428571429 Y=0,214285714285714";
    // A/A1 = 1e300/1e-300 = 1e600 is beyond double range, so the proportion test itself fails and
    // nothing is stored.
    QTest::newRow("quotient overflows")
        << QList<double> { 1e300, 1, 1, 1e-300, 2, 1 } << invalid << false << "";
    // 1e200/1 and 1/1e200 differ, so the solve goes on to T = 1e200*1e200 − 1*1, which overflows;
    // T itself is then not stored.
    QTest::newRow("determinant overflows")
        << QList<double> { 1e200, 1, 1, 1, 1e200, 1 } << invalid << false << "";
    // After the test ended by 1e200 / 0, an overflow still gets the message.
    QTest::newRow("overflow after nonzero by zero")
        << QList<double> { 1e200, 1e200, 1, 0, 1e200, 1 } << invalid << false << "";
    // The determinants stay stored when the solution itself overflows.
    QTest::newRow("solution overflows") << QList<double> { 1e-150, 0, 1e300, 0, 1e-150, 0 }
                                        << invalid << false << "T=1E-300 TX=1E+150 TY=0";
}

void TestSystem::answer()
{
    QFETCH(QList<double>, coefficients);
    QFETCH(QString, text);
    QFETCH(bool, showEnabled);
    QFETCH(QString, computed);

    // coefficients must hold six entries, indexed in the A, B, C, A1, B1, C1 column order.
    const SystemOutcome outcome = SystemAnswer(coefficients[0], coefficients[1], coefficients[2],
        coefficients[3], coefficients[4], coefficients[5]);
    // answer is an optional; value_or(QString()) makes an unset answer compare as empty text.
    QCOMPARE(outcome.answer.value_or(QString()), text);
    QCOMPARE(outcome.show, showEnabled ? ShowButton::Enabled : ShowButton::Disabled);
    // The leading :: picks the file-scope helper, since the local QString named computed hides it.
    QCOMPARE(::computed(outcome.written), computed);
}

void TestSystem::failure_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text"); // empty: no change

    QTest::newRow("type mismatch") << int(ErrorClass::TypeMismatch) << "Ошибка ввода данных!";
    QTest::newRow("overflow") << int(ErrorClass::Overflow) << "Неверный ввод данных";
    // InvalidArgument gives no answer at all, which the empty expected text stands for; failure()
    // then expects ShowButton::Keeps.
    QTest::newRow("invalid argument") << int(ErrorClass::InvalidArgument) << "";
}

void TestSystem::failure()
{
    QFETCH(int, error);
    QFETCH(QString, text);

    const SystemOutcome outcome = SystemFailure(ErrorClass(error));
    // has_value must agree with the expected text being non-empty, so an answer that is set but
    // empty would fail here.
    QCOMPARE(outcome.answer.has_value(), !text.isEmpty());
    QCOMPARE(outcome.answer.value_or(QString()), text);
    // An error without a message leaves the window as it is.
    QCOMPARE(outcome.show, text.isEmpty() ? ShowButton::Keeps : ShowButton::Disabled);
}

void TestSystem::steps_data()
{
    QTest::addColumn<SystemValues>("values");
    QTest::addColumn<QString>("expected");

    // The values are A, B, C, A1, B1, C1, then T, TX, TY, X, Y. A negative coefficient is written
    // after the plus sign without brackets, as in " 1 * X + -1 * Y = 1".
    QTest::newRow("x + y = 3, x - y = 1")
        << SystemValues { 1, 1, 3, 1, -1, 1, -2, -4, -2, 2, 1 }
        << lines({ "Решить систему уравнений:", "", " 1 * X + 1 * Y = 3", " 1 * X + -1 * Y = 1", "",
               "Решение:", "", "Решим систему, пользуясь методом Крамера:", "",
               "1. Находим главный определитель системы:", "T = 1 * -1 - 1 * 1 = -2 >< 0",
               "2. Вычислим определитель для первого неизвестного x:", "TX = 3 * -1 - 1 * 1 = -4",
               "3. Аналогично вычислим определитель для y:", "TY = 1 * 1 - 3 * 1 = -2",
               "4. Находим решение системы:", "x = TX / T = -4 / -2 = 2",
               "y = TY / T = -2 / -2 = 1", "", "Ответ: X = 2; Y = 1", "",
               "Условные обозначения: * - знак умножения; / - знак деления; >< - не равно" });
    // T = 0,5*0 − 2*1,5 = −3, TX = 1*0 − (−3)*2 = 6 and TY = (−3)*0,5 − 1*1,5 = −3, so X = −2 and
    // Y = 1, each written with a decimal comma.
    QTest::newRow("decimal comma")
        << SystemValues { 0.5, 2, 1, 1.5, 0, -3, -3, 6, -3, -2, 1 }
        << lines({ "Решить систему уравнений:", "", " 0,5 * X + 2 * Y = 1", " 1,5 * X + 0 * Y = -3",
               "", "Решение:", "", "Решим систему, пользуясь методом Крамера:", "",
               "1. Находим главный определитель системы:", "T = 0,5 * 0 - 2 * 1,5 = -3 >< 0",
               "2. Вычислим определитель для первого неизвестного x:", "TX = 1 * 0 - -3 * 2 = 6",
               "3. Аналогично вычислим определитель для y:", "TY = -3 * 0,5 - 1 * 1,5 = -3",
               "4. Находим решение системы:", "x = TX / T = 6 / -3 = -2",
               "y = TY / T = -3 / -3 = 1", "", "Ответ: X = -2; Y = 1", "",
               "Условные обозначения: * - знак умножения; / - знак деления; >< - не равно" });
}

void TestSystem::steps()
{
    QFETCH(SystemValues, values);
    QFETCH(QString, expected);
    QCOMPARE(SystemSteps(values).lines.join(QStringLiteral("\r\n")), expected);
}

QTEST_GUILESS_MAIN(TestSystem)
#include "tst_system.moc"
