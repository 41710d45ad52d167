/*
 * Data-driven Qt tests of the right-triangle solver. answer() checks three things that
 * PythagorasAnswer gives for two sides in each mode: the message, the state of the show button,
 * and the written third side. failure() checks what PythagorasFailure gives for each error class.
 * steps() checks the whole solution text of PythagorasSteps line by line. QtTest feeds each row of
 * a *_data slot's table into the slot of the same name, one row at a time.
 */
#include "core/numbertext.h"
#include "geometry/pythagoras.h"

#include <QtTest>

// Lets PythagorasMode be a column type in the data tables; failure_data stores the error class as
// int instead and failure() casts it back, so ErrorClass needs no registration.
Q_DECLARE_METATYPE(PythagorasMode)

namespace {

constexpr PythagorasMode legAndHypotenuse = PythagorasMode::LegAndHypotenuse;
constexpr PythagorasMode twoLegs = PythagorasMode::TwoLegs;

QString lines(const QStringList &lines)
{
    // Joins with CRLF, the same separator steps() puts between the produced lines, so a row passes
    // only when every line and their order match.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestPythagoras : public QObject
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

void TestPythagoras::answer_data()
{
    QTest::addColumn<PythagorasMode>("mode");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("showEnabled");
    // An empty string means no third side was written; a written side is compared as
    // TextFromNumber formats it, with a comma as the decimal mark.
    QTest::addColumn<QString>("c"); // empty: not computed

    const QString longerLeg = QStringLiteral("Ошибка: Катет не может быть больше гипотенузы!");
    const QString tooLarge = QStringLiteral("Введены слишком большие данные!");
    const QString notPositive1
        = QStringLiteral("Стороны треугольника не могут быть меньше или равными нулю");
    const QString notPositive2
        = QStringLiteral("Стороны треугольника не могут быть меньше или равны нулю");

    // Leg 3 and hypotenuse 5 give √(25 − 9) = 4; legs 3 and 4 give √(9 + 16) = 5.
    QTest::newRow("leg 3, hypotenuse 5")
        << legAndHypotenuse << 3.0 << 5.0 << "Результат: Второй катет равен 4" << true << "4";
    QTest::newRow("legs 3, 4") << twoLegs << 3.0 << 4.0 << "Результат: Гипотенуза равна 5" << true
                               << "5";
    // √2 is expected with a comma and thirteen fractional digits, as TextFromNumber writes it.
    QTest::newRow("irrational hypotenuse")
        << twoLegs << 1.0 << 1.0 << "Результат: Гипотенуза равна 1,4142135623731" << true
        << "1,4142135623731";
    // 25 − 25 = 0: the side is still written as 0, yet the button is disabled and the equal-sides
    // message is given.
    QTest::newRow("leg equals hypotenuse")
        << legAndHypotenuse << 5.0 << 5.0 << "Ошибка: Катет не может быть равен гипотенузе!"
        << false << "0";
    // 25 − 36 is below zero, which gives the longer-leg message and no side at all.
    QTest::newRow("leg longer") << legAndHypotenuse << 6.0 << 5.0 << longerLeg << false << "";
    // The root comes before the sign test.
    QTest::newRow("negative leg, root first")
        << legAndHypotenuse << -5.0 << 3.0 << longerLeg << false << "";
    // In leg-and-hypotenuse mode the side is written before the sign test fails. 0 and 5 give √25
    // = 5, −3 and 5 give √16 = 4, and −3 and −5 also give 4, since both are squared.
    QTest::newRow("zero leg") << legAndHypotenuse << 0.0 << 5.0 << notPositive1 << false << "5";
    QTest::newRow("negative leg") << legAndHypotenuse << -3.0 << 5.0 << notPositive1 << false
                                  << "4";
    QTest::newRow("both negative")
        << legAndHypotenuse << -3.0 << -5.0 << notPositive1 << false << "4";
    // With two legs nothing is written when a side is not positive, and this mode has its own
    // wording of the message.
    QTest::newRow("two legs, zero") << twoLegs << 0.0 << 4.0 << notPositive2 << false << "";
    QTest::newRow("two legs, negative") << twoLegs << 3.0 << -4.0 << notPositive2 << false << "";
    // 1e200 squared is 1e400, past the largest double of about 1.8e308.
    QTest::newRow("square overflows")
        << legAndHypotenuse << 1.0 << 1e200 << tooLarge << false << "";
    // Each 1e154 squared is 1e308, which still fits, but their sum of 2e308 does not.
    QTest::newRow("sum overflows") << twoLegs << 1e154 << 1e154 << tooLarge << false << "";
}

void TestPythagoras::answer()
{
    QFETCH(PythagorasMode, mode);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, text);
    QFETCH(bool, showEnabled);
    QFETCH(QString, c);

    const PythagorasOutcome outcome = PythagorasAnswer(mode, a, b);
    // A missing answer reads as an empty string, and every row here expects text, so such a row
    // fails.
    QCOMPARE(outcome.answer.value_or(QString()), text);
    QCOMPARE(outcome.show, showEnabled ? ShowButton::Enabled : ShowButton::Disabled);
    const std::optional<double> &side = outcome.written.c;
    QCOMPARE(side ? TextFromNumber(*side) : QString(), c);
}

void TestPythagoras::failure_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text"); // empty: no change

    QTest::newRow("invalid argument")
        << int(ErrorClass::InvalidArgument) << "Ошибка: Катет не может быть больше гипотенузы!";
    QTest::newRow("overflow") << int(ErrorClass::Overflow) << "Введены слишком большие данные!";
    QTest::newRow("type mismatch") << int(ErrorClass::TypeMismatch) << "Ошибка ввода данных!";
    // The only row with no message; it checks that such an error gives no answer at all.
    QTest::newRow("division by zero") << int(ErrorClass::DivisionByZero) << "";
}

void TestPythagoras::failure()
{
    QFETCH(int, error);
    QFETCH(QString, text);

    const PythagorasOutcome outcome = PythagorasFailure(ErrorClass(error));
    // Presence is checked apart from the text, so an answer holding an empty string would not pass
    // for a missing one.
    QCOMPARE(outcome.answer.has_value(), !text.isEmpty());
    QCOMPARE(outcome.answer.value_or(QString()), text);
    // An error without a message leaves the window as it is.
    QCOMPARE(outcome.show, text.isEmpty() ? ShowButton::Keeps : ShowButton::Disabled);
}

void TestPythagoras::steps_data()
{
    QTest::addColumn<PythagorasMode>("mode");
    QTest::addColumn<QString>("textA");
    QTest::addColumn<QString>("textB");
    // a, b and c are the stored numbers the solution is built from, while textA and textB are the
    // box texts quoted in the given part; " 1,50" after "AB = " gives two spaces.
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("expected");

    // "AС" (hypotenuse line) ends in a Cyrillic С; "ВС" in the relation is Cyrillic.
    QTest::newRow("leg and hypotenuse")
        << legAndHypotenuse << "3"
        << "5" << 3.0 << 5.0 << 4.0
        << lines({ "Дано:", "ABC - прямоугольный треугольник", "AB - катет",
               QStringLiteral("A\u0421 - гипотенуза"), "AB = 3", "AC = 5", "_______________",
               "BC - ?", "", "Решение:", "Решим эту задачу используя теорему Пифагора:",
               QStringLiteral("Т.к AC ^ 2 = AB ^ 2 + \u0412\u0421 ^ 2 =>"),
               "BC ^ 2 = AC ^ 2 - AB ^ 2 =>", "BC равен квадратному корню из AC ^ 2 - AB ^ 2.",
               "Т.к. AC = 5, AB = 3 =>", "BC =4", "Ответ: BC =4",
               "Условные обозначения: ^ - возведение в степень" });
    QTest::newRow("two legs") << twoLegs << "3"
                              << "4" << 3.0 << 4.0 << 5.0
                              << lines({ "Дано:", "ABC - прямоугольный треугольник",
                                     "AB - 1-ый катет", "BC - 2-ой катет", "AC - гипотенуза",
                                     "AB = 3", "BC = 4", "_______________", "AC - ?", "",
                                     "Решение:", "Решим эту задачу используя теорему Пифагора:",
                                     QStringLiteral("Т.к AC ^ 2 = AB ^ 2 + \u0412\u0421 ^ 2 =>"),
                                     "AC равен квадратному корню из AB ^ 2 + BC ^ 2.",
                                     "Т.к. AB = 3, BC = 4 =>", "AC =5", "Ответ: AC =5",
                                     "Условные обозначения: ^ - возведение в степень" });
    // The given lines show the boxes as they are now, the solution the stored numbers.
    QTest::newRow("boxes changed after Solve")
        << twoLegs << " 1,50"
        << "" << 1.5 << 2.0 << 2.5
        << lines({ "Дано:", "ABC - прямоугольный треугольник", "AB - 1-ый катет", "BC - 2-ой катет",
               "AC - гипотенуза", "AB =  1,50", "BC = ", "_______________", "AC - ?", "",
               "Решение:", "Решим эту задачу используя теорему Пифагора:",
               QStringLiteral("Т.к AC ^ 2 = AB ^ 2 + \u0412\u0421 ^ 2 =>"),
               "AC равен квадратному корню из AB ^ 2 + BC ^ 2.", "Т.к. AB = 1,5, BC = 2 =>",
               "AC =2,5", "Ответ: AC =2,5", "Условные обозначения: ^ - возведение в степень" });
}

void TestPythagoras::steps()
{
    QFETCH(PythagorasMode, mode);
    QFETCH(QString, textA);
    QFETCH(QString, textB);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(QString, expected);

    // Compares the whole text at once, so a missing or extra line fails the row just as a changed
    // one does.
    QCOMPARE(
        PythagorasSteps(mode, textA, textB, a, b, c).lines.join(QStringLiteral("\r\n")), expected);
}

// Builds a main() that runs every private slot without creating a GUI application.
QTEST_GUILESS_MAIN(TestPythagoras)
#include "tst_pythagoras.moc"
