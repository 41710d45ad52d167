/*
 * Checks the area solver. AreaInputCount tells how many numbers a figure and its given need.
 * AreaAnswer turns up to three numbers into an AreaOutcome with an optional message and an
 * ErrorClass. AreaFailure gives the message for an error class alone. Answers use a decimal comma
 * and up to 15 significant digits.
 */
#include "geometry/area.h"

#include <QtTest>

// Registered so the two enums can be columns of test data.
Q_DECLARE_METATYPE(AreaFigure)
Q_DECLARE_METATYPE(AreaGiven)

class TestArea : public QObject
{
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
    void failureText_data();
    void failureText();
};

void TestArea::answer_data()
{
    QTest::addColumn<AreaFigure>("figure");
    QTest::addColumn<AreaGiven>("given");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");

    const AreaFigure triangle = AreaFigure::RightTriangle;
    const AreaFigure trapezoid = AreaFigure::Trapezoid;
    const AreaFigure circle = AreaFigure::Circle;
    const AreaGiven first = AreaGiven::First;
    const AreaGiven second = AreaGiven::Second;
    const int none = int(ErrorClass::None);

    QTest::newRow("two legs") << triangle << first << QList<double> { 3, 4 }
                              << "Площадь треугольника равна: 6" << none;
    // The other leg is sqrt(5² − 3²) = 4, so the area is 3·4/2 = 6, as with two legs.
    QTest::newRow("leg and hypotenuse")
        << triangle << second << QList<double> { 3, 5 } << "Площадь треугольника равна: 6" << none;
    QTest::newRow("leg longer than hypotenuse")
        << triangle << second << QList<double> { 5, 3 } << "Ошибка ввода данных!"
        << int(ErrorClass::InvalidArgument);
    // Signs are not checked for two legs: -3·4/2 gives -6.
    QTest::newRow("no sign test") << triangle << first << QList<double> { -3, 4 }
                                  << "Площадь треугольника равна: -6" << none;
    // (3 + 5)/2 · 2 = 8.
    QTest::newRow("trapezoid") << trapezoid << first << QList<double> { 3, 5, 2 }
                               << "Площадь трапеции равна: 8" << none;
    QTest::newRow("radius 1") << circle << first << QList<double> { 1 }
                              << "Площадь круга равна: 3,14159265358979" << none;
    // The program's pi, 3.14159265358979, shows in the last digit here.
    QTest::newRow("radius 4") << circle << first << QList<double> { 4 }
                              << "Площадь круга равна: 50,2654824574366" << none;
    // A circumference of 2π gives radius 1, so the area matches the radius-1 row.
    QTest::newRow("circumference") << circle << second << QList<double> { 6.28318530717958 }
                                   << "Площадь круга равна: 3,14159265358979" << none;
    // 1e200 squared is 1e400, past the largest double of about 1.8e308.
    QTest::newRow("radius overflows")
        << circle << first << QList<double> { 1e200 } << "Введены слишком большие данные!"
        << int(ErrorClass::Overflow);
    // 1e308 + 1e308 already exceeds the double range before the height is used.
    QTest::newRow("sides overflow")
        << trapezoid << first << QList<double> { 1e308, 1e308, 1 }
        << "Введены слишком большие данные!" << int(ErrorClass::Overflow);
}

void TestArea::answer()
{
    QFETCH(AreaFigure, figure);
    QFETCH(AreaGiven, given);
    QFETCH(QList<double>, numbers);
    QFETCH(QString, text);
    QFETCH(int, error);

    QCOMPARE(AreaInputCount(figure, given), numbers.size());
    // Rows with fewer numbers are padded with zeros so AreaAnswer always gets three arguments. The
    // count check above was made on the unpadded list.
    numbers.resize(3);
    const AreaOutcome outcome = AreaAnswer(figure, given, numbers[0], numbers[1], numbers[2]);
    // An outcome with no answer compares as an empty string.
    QCOMPARE(outcome.answer.value_or(QString()), text);
    QCOMPARE(int(outcome.error), error);
}

void TestArea::failureText_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text"); // empty: no change

    QTest::newRow("invalid argument") << int(ErrorClass::InvalidArgument) << "Ошибка ввода данных!";
    QTest::newRow("overflow") << int(ErrorClass::Overflow) << "Введены слишком большие данные!";
    QTest::newRow("type mismatch") << int(ErrorClass::TypeMismatch) << "Ошибка ввода данных!";
    QTest::newRow("none") << int(ErrorClass::None) << "";
}

void TestArea::failureText()
{
    QFETCH(int, error);
    QFETCH(QString, text);
    QCOMPARE(AreaFailure(ErrorClass(error)).answer.value_or(QString()), text);
}

QTEST_GUILESS_MAIN(TestArea)
#include "tst_area.moc"
