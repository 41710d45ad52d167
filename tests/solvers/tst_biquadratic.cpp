/*
 * Checks the biquadratic solver's logic without opening a window, through three free functions.
 * BiquadraticAnswer(A, B, C) returns which of D, y1 and y2 were written, the short answer, the
 * error class, where focus goes and what happens to the Show button. BiquadraticFailure(error)
 * returns the outcome when a box could not be read. BiquadraticSteps(A, B, C, D, y1, y2) turns
 * stored numbers into the explanation lines and an error. Each *_data slot fills a QtTest table,
 * and its partner slot fetches the columns by name and compares them with one call's result.
 */
#include "solvers/biquadratic.h"
#include "solvertesting.h"

// AnswerFocus must be a registered metatype to serve as a table column type; ErrorClass and
// ShowButton are registered in solvertesting.h.
Q_DECLARE_METATYPE(AnswerFocus)

namespace {

// The seven lines every explanation of a biquadratic equation starts with;
// a negative B is squared in brackets.
QStringList opening(const QString &A, const QString &B, const QString &C, const QString &D)
{
    // The test looks at the text, not the number, so "-5" yields "(-5)^2" and "0" yields "0^2".
    const QString squared = B.startsWith(QLatin1Char('-')) ? "(" + B + ")" : B;
    // B follows " + " even when it is negative, so the equation line reads "1 * X^4 + -5 * X^2 + 4
    // = 0".
    return { "Решить уравнение " + A + " * X^4 + " + B + " * X^2 + " + C + " = 0",
        "Решение:", "Введём замену A = X^2",
        "Получим уравнение:", A + " * A^2 + " + B + " * A + " + C + " = 0",
        "Теперь решаем полученное уравнение, как обычное квадратное:",
        "D = " + squared + "^2 - 4 * " + A + " * " + C + " = " + D };
}

// Every row whose explanation reaches the roots expects this line right after the line that gives
// A and A2.
const QString substitution = QStringLiteral("Т.к A = X^2, следовательно X = корень из A");

} // namespace

// QtTest runs each private slot. A slot named x_data supplies the rows for slot x, which then runs
// once per row.
class TestBiquadratic : public QObject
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

// D, y1 and y2 are QVariant columns so that a null cell can mean "left empty" for COMPARE_WRITTEN.
// A null answer cell means the label keeps its text.
void TestBiquadratic::answer_data()
{
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("C");
    QTest::addColumn<QVariant>("D");
    QTest::addColumn<QVariant>("y1");
    QTest::addColumn<QVariant>("y2");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<ErrorClass>("error");
    QTest::addColumn<AnswerFocus>("focus");
    QTest::addColumn<ShowButton>("show");

    const auto none = ErrorClass::None;
    const auto enabled = ShowButton::Enabled;
    const auto disabled = ShowButton::Disabled;
    const auto stays = AnswerFocus::Stays;
    const auto before = AnswerFocus::ToFirstBoxBeforeAnswer;
    // D = 25 − 16 = 9 and y1 = (5 + 3) / 2 = 4, y2 = (5 − 3) / 2 = 1. This gives X = ±2 and ±1,
    // listed in that order.
    QTest::newRow("four roots") << 1.0 << -5.0 << 4.0 << written(9) << written(4) << written(1)
                                << QVariant("Результат: X1 = -2, X2 = 2, X3 = -1, X4 = 1") << none
                                << stays << enabled;
    // D = 0 + 64 = 64 and y = ±8 / 2. Only y1 = 4 gives real roots.
    QTest::newRow("y1 > 0, y2 < 0")
        << 1.0 << 0.0 << -16.0 << written(64) << written(4) << written(-4)
        << QVariant("Результат: X1 = -2, X2 = 2") << none << stays << enabled;
    // With A = −1, y1 = (3 + 5) / −2 = −4 and y2 = (3 − 5) / −2 = 1. So y1 takes +√D, and here it
    // is y2 that gives the roots.
    QTest::newRow("y1 < 0, y2 > 0")
        << -1.0 << -3.0 << 4.0 << written(25) << written(-4) << written(1)
        << QVariant("Результат: X1 = -1, X2 = 1") << none << stays << enabled;
    // Both substituted roots are negative, (−5 ± 3) / 2 = −1 and −4. That is "no roots" with no
    // error, unlike the D < 0 row.
    QTest::newRow("y1 < 0, y2 < 0") << 1.0 << 5.0 << 4.0 << written(9) << written(-1) << written(-4)
                                    << QVariant("Корней нет") << none << stays << enabled;
    QTest::newRow("D = 0, y1 > 0")
        << 1.0 << -2.0 << 1.0 << written(0) << written(1) << written(1)
        << QVariant("Результат: X1 = -1, X2 = 1") << none << stays << enabled;
    // y1 = y2 = −2 / 2 = −1, so the single substituted root is negative.
    QTest::newRow("D = 0, y1 < 0") << 1.0 << 2.0 << 1.0 << written(0) << written(-1) << written(-1)
                                   << QVariant("Корней нет") << none << stays << enabled;
    // D is still written (1 − 4 = −3), but y1 and y2 are not. The error moves focus to the first
    // box before the answer is shown.
    QTest::newRow("D < 0") << 1.0 << 1.0 << 1.0 << written(-3) << notWritten << notWritten
                           << QVariant("Корней нет") << ErrorClass::InvalidArgument << before
                           << enabled;
    // The expected text keeps the blank after the last root exactly as the solver writes it.
    QTest::newRow("C = 0, y2 = 0 with a trailing blank")
        << 1.0 << -1.0 << 0.0 << written(1) << written(1) << written(0)
        << QVariant("Результат: X1 = 0, X2 = 1, X3 = -1 ") << none << stays << enabled;
    // y1 = (−1 + 1) / 2 = 0 and y2 = −1, so only X = 0 remains.
    QTest::newRow("C = 0, y1 = 0") << 1.0 << 1.0 << 0.0 << written(1) << written(0) << written(-1)
                                   << QVariant("Результат: X1 = 0") << none << stays << enabled;
    // With A < 0 the zero root of the substituted equation is the other one.
    QTest::newRow("C = 0, A < 0, -B/A > 0")
        << -1.0 << 1.0 << 0.0 << written(1) << written(0) << written(1)
        << QVariant("Результат: X1 = 0, X2 = 1, X3 = -1 ") << none << stays << enabled;
    // y1 = (1 + 1) / −2 = −1 and y2 = 0. This is the mirror of the previous A < 0 row.
    QTest::newRow("C = 0, A < 0, -B/A < 0")
        << -1.0 << -1.0 << 0.0 << written(1) << written(-1) << written(0)
        << QVariant("Результат: X1 = 0") << none << stays << enabled;
    QTest::newRow("B = C = 0") << 2.0 << 0.0 << 0.0 << written(0) << written(0) << written(0)
                               << QVariant("Результат: X1 = 0") << none << stays << enabled;
    // D is written as 0 but the y values are not. ShowButton::Keeps means the button is left as it
    // was.
    QTest::newRow("all zero ends before the handler part")
        << 0.0 << 0.0 << 0.0 << written(0) << notWritten << notWritten
        << QVariant("Уравнение имеет бесконечное множество решений") << none << stays
        << ShowButton::Keeps;
    // D = B² − 4·0·C = 4 is written before the A = 0 test ends the solve.
    QTest::newRow("A = 0, B > 0") << 0.0 << 2.0 << 1.0 << written(4) << notWritten << notWritten
                                  << QVariant("Уравнение не является биквадратным: A = 0") << none
                                  << before << enabled;
    QTest::newRow("A = 0, B < 0") << 0.0 << -2.0 << 1.0 << written(4) << notWritten << notWritten
                                  << QVariant("Уравнение не является биквадратным: A = 0") << none
                                  << before << enabled;
    // Rounding makes y2 exactly 0 while y1 < 0 and C != 0.
    QTest::newRow("root of negative y1")
        << -1.0 << -1e10 << 1e-10 << written(1e20) << written(-1e10) << written(0)
        << QVariant("Корней нет") << ErrorClass::InvalidArgument << before << enabled;
    // Stopped before D: no discriminant of an earlier equation is explained.
    QTest::newRow("B·B overflows")
        << 1.0 << 1e200 << 1.0 << notWritten << notWritten << notWritten
        << QVariant("Слишком большие данные") << ErrorClass::Overflow << before << disabled;
    // B² = 0 fits, but A·4 = −20 times 1e308 is beyond double range. D is never written and Show
    // is disabled.
    QTest::newRow("(A·4)·C overflows")
        << -5.0 << 0.0 << 1e308 << notWritten << notWritten << notWritten
        << QVariant("Слишком большие данные") << ErrorClass::Overflow << before << disabled;
    // D ≈ 1e20 fits, but y1 = 2e10 / 2e-308 overflows to +∞ and is written as such. y2 is not
    // written, and Show stays enabled because D exists.
    QTest::newRow("y1 overflows and is kept")
        << 1e-308 << -1e10 << 1.0 << written(1e20) << written(infinity) << notWritten
        << QVariant("Слишком большие данные") << ErrorClass::Overflow << before << enabled;
    // y1 = 0 fits, y2 = −2/2E-310 does not: kept as divided, not left from
    // an earlier solve.
    QTest::newRow("y2 overflows and is kept")
        << 1e-310 << 1.0 << 0.0 << written(1) << written(0) << written(-infinity)
        << QVariant("Слишком большие данные") << ErrorClass::Overflow << before << enabled;
}

// One call per row, with no window. Each field of the outcome is compared with its column.
void TestBiquadratic::answer()
{
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, C);
    QFETCH(QVariant, D);
    QFETCH(QVariant, y1);
    QFETCH(QVariant, y2);
    QFETCH(QVariant, answer);
    QFETCH(ErrorClass, error);
    QFETCH(AnswerFocus, focus);
    QFETCH(ShowButton, show);

    const BiquadraticOutcome outcome = BiquadraticAnswer(A, B, C);
    COMPARE_WRITTEN(outcome.written.D, D);
    COMPARE_WRITTEN(outcome.written.y1, y1);
    COMPARE_WRITTEN(outcome.written.y2, y2);
    QCOMPARE(answerCell(outcome.answer), answer);
    QCOMPARE(outcome.error, error);
    QCOMPARE(outcome.focus, focus);
    QCOMPARE(outcome.show, show);
}

// Each reading failure has its own caption and its own focus order relative to when the caption
// appears.
void TestBiquadratic::failureOfReading_data()
{
    QTest::addColumn<ErrorClass>("error");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<AnswerFocus>("focus");

    QTest::newRow("not a number: caption, then focus")
        << ErrorClass::TypeMismatch << QVariant("Ошибка ввода данных")
        << AnswerFocus::ToFirstBoxAfterAnswer;
    QTest::newRow("beyond the range: focus, then caption")
        << ErrorClass::Overflow << QVariant("Слишком большие данные")
        << AnswerFocus::ToFirstBoxBeforeAnswer;
    // A null answer here means the label's text is not replaced.
    QTest::newRow("division by zero keeps both")
        << ErrorClass::DivisionByZero << QVariant() << AnswerFocus::Stays;
}

// Every reading failure leaves the Show button enabled, whatever the error class.
void TestBiquadratic::failureOfReading()
{
    QFETCH(ErrorClass, error);
    QFETCH(QVariant, answer);
    QFETCH(AnswerFocus, focus);

    const BiquadraticOutcome outcome = BiquadraticFailure(error);
    QCOMPARE(answerCell(outcome.answer), answer);
    QCOMPARE(outcome.focus, focus);
    QCOMPARE(outcome.show, ShowButton::Enabled);
}

// The stored numbers go straight to BiquadraticSteps. So a row can give y values that A, B and C
// would not produce, as the D < 0 row does.
void TestBiquadratic::steps_data()
{
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("y2");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<ErrorClass>("error");

    const auto none = ErrorClass::None;
    // The doubled blank before "и" is part of the expected text.
    const QString twoRoots = QStringLiteral("Т.к. D > 0, следовательно уравнение имеет два корня");
    const QString oneRoot
        = QStringLiteral("Т.к. D = 0  и B >< 0, следовательно уравнение имеет один корень");
    const QString noRoots = QStringLiteral("Ответ: уравнение корней не имеет");

    // The roots of A2 come before those of A: X1 = 1 and X2 = −1 come from A2 = 1, then X3 = 2 and
    // X4 = −2 from A = 4.
    QTest::newRow("four roots, those of y2 first") << 1.0 << -5.0 << 4.0 << 9.0 << 4.0 << 1.0
                                                   << opening("1", "-5", "4", "9")
            + QStringList { twoRoots, "A = 4, A2 = 1", substitution,
                  "Т.к A2 > 0, A > 0, следовательно X = корень из A и корень из A2",
                  "X1 = 1, X2 = -1 , X3 = 2, X4 = -2", "Ответ: X1 = 1, X2 = -1 , X3 = 2, X4 = -2" }
                                                   << none;
    QTest::newRow("y1 > 0, y2 < 0") << 1.0 << 0.0 << -16.0 << 64.0 << 4.0 << -4.0
                                    << opening("1", "0", "-16", "64")
            + QStringList { twoRoots, "A = 4, A2 = -4", substitution,
                  "Т.к A2 < 0, а A > 0, следовательно X = корень из A", "X1 = 2, X2 = -2",
                  "Ответ: X1 = 2, X2 = -2" }
                                    << none;
    QTest::newRow("y1 < 0, y2 > 0") << -1.0 << -3.0 << 4.0 << 25.0 << -4.0 << 1.0
                                    << opening("-1", "-3", "4", "25")
            + QStringList { twoRoots, "A = -4, A2 = 1", substitution,
                  "Т.к A2 > 0, а A < 0, следовательно X = корень из A2", "X1 = 1, X2 = -1",
                  "Ответ: X1 = 1, X2 = -1" }
                                    << none;
    QTest::newRow("y1 < 0, y2 < 0") << 1.0 << 5.0 << 4.0 << 9.0 << -1.0 << -4.0
                                    << opening("1", "5", "4", "9")
            + QStringList { twoRoots, "A = -1, A2 = -4", substitution,
                  "Т.к A2 < 0,  A < 0, следовательно корней нет", noRoots }
                                    << none;
    // −B is written by putting a minus before B's text, so B = "-2" shows as "--2".
    QTest::newRow("D = 0, two minus signs side by side") << 1.0 << -2.0 << 1.0 << 0.0 << 1.0 << 1.0
                                                         << opening("1", "-2", "1", "0")
            + QStringList { oneRoot, "A = --2 / 2 * 1 = 1", substitution, "X1 = 1", "X2 = -1",
                  "Ответ: X1 = 1, X2 = -1" } << none;
    // A single negative A (−2 / 2 = −1) ends the explanation with no roots.
    QTest::newRow("D = 0, y1 < 0") << 1.0 << 2.0 << 1.0 << 0.0 << -1.0 << -1.0
                                   << opening("1", "2", "1", "0")
            + QStringList { oneRoot, "A = -2 / 2 * 1 = -1", substitution,
                  "Т.к A < 0, следовательно исходное уравнение корней не имеет", noRoots }
                                   << none;
    // y1 and y2 keep the values of an earlier solve; D < 0 does not show them.
    QTest::newRow("D < 0") << 1.0 << 1.0 << 1.0 << -3.0 << 1.0 << 1.0
                           << opening("1", "1", "1", "-3")
            + QStringList { "Т.к. D < 0, следовательно уранение корней не "
                            "имеет",
                  noRoots } << none;
    // A2 = 0 adds only X1 = 0 before the pair ±1 from A = 1.
    QTest::newRow("y2 = 0, y1 > 0") << 1.0 << -1.0 << 0.0 << 1.0 << 1.0 << 0.0
                                    << opening("1", "-1", "0", "1")
            + QStringList { twoRoots, "A = 1, A2 = 0", substitution,
                  "Т.к A2 = 0, а A > 0, следовательно X = корень из A и корень "
                  "из A2",
                  "X1 = 0, X2 = 1, X3 = -1", "Ответ: X1 = 0, X2 = 1, X3 = -1" }
                                    << none;
    // A = 0 with A2 < 0 leaves the single root X = 0.
    QTest::newRow("y1 = 0, y2 < 0") << 1.0 << 1.0 << 0.0 << 1.0 << 0.0 << -1.0
                                    << opening("1", "1", "0", "1")
            + QStringList { twoRoots, "A = 0, A2 = -1", substitution,
                  "Т.к A = 0, а A2 < 0, следовательно X = корень из A, т.е "
                  "корень из нуля",
                  "Ответ: уравнение имеет один корень X = 0" }
                                    << none;
    QTest::newRow("y1 = 0, y2 > 0") << -1.0 << 1.0 << 0.0 << 1.0 << 0.0 << 1.0
                                    << opening("-1", "1", "0", "1")
            + QStringList { twoRoots, "A = 0, A2 = 1", substitution,
                  "Т.к A = 0, а A2 > 0, следовательно X = корень из A и корень "
                  "из A2",
                  "X1 = 0, X2 = 1, X3 = -1", "Ответ: X1 = 0, X2 = 1, X3 = -1" }
                                    << none;
    // Here A2 is the zero root and A is negative, so again only X = 0 remains.
    QTest::newRow("y2 = 0, y1 < 0") << -1.0 << -1.0 << 0.0 << 1.0 << -1.0 << 0.0
                                    << opening("-1", "-1", "0", "1")
            + QStringList { twoRoots, "A = -1, A2 = 0", substitution,
                  "Т.к A2 = 0, а A < 0, следовательно X = корень из A2, т.е "
                  "корень из нуля",
                  "Ответ: уравнение имеет один корень X = 0" }
                                    << none;
    // A·x⁴ = 0 has the one root 0, not infinitely many.
    QTest::newRow("B = C = 0") << 2.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                               << opening("2", "0", "0", "0")
            + QStringList { "Т.к. D = 0, следовательно уравнение имеет один корень",
                  "A = -0 / 2 * 2 = 0", substitution,
                  "Т.к A = 0, следовательно X = корень из A, т.е корень из нуля",
                  "Ответ: уравнение имеет один корень X = 0" }
                               << none;
    // With every number zero, the opening is followed by just two lines.
    QTest::newRow("all zero") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                              << opening("0", "0", "0", "0")
            + QStringList { "Т.к. D = 0 и B = 0, следовательноe уравнение имеет "
                            "бесконечное множество корней",
                  "Ответ: уравнение имеет бесконечное множество корней" }
                              << none;
    // A = 0 skips the seven-line opening: only the equation and the verdict appear.
    QTest::newRow("A = 0") << 0.0 << 2.0 << 1.0 << 4.0 << 1.0 << 4.0
                           << QStringList { "Решить уравнение 0 * X^4 + 2 * X^2 + 1 = 0",
                                  "Т.к. A = 0, уравнение не является биквадратным" }
                           << none;
    // Numbers are printed in this form (1E-308, -10000000000, 1E+20). The explanation stops after
    // the two-roots line with the overflow caption and ErrorClass::Overflow.
    QTest::newRow("y1 overflowed in the solve") << 1e-308 << -1e10 << 1.0 << 1e20 << infinity << 0.0
                                                << opening("1E-308", "-10000000000", "1", "1E+20")
            + QStringList { twoRoots, "Слишком большие данные" }
                                                << ErrorClass::Overflow;
}

// Each row is a single call, and only the produced lines and the error are compared.
void TestBiquadratic::steps()
{
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, C);
    QFETCH(double, D);
    QFETCH(double, y1);
    QFETCH(double, y2);
    QFETCH(QStringList, lines);
    QFETCH(ErrorClass, error);

    const SolutionSteps steps = BiquadraticSteps(A, B, C, D, y1, y2);
    QCOMPARE(steps.lines, lines);
    QCOMPARE(steps.error, error);
}

// The solver tests need no widgets, so the test runs under a non-GUI application object.
QTEST_GUILESS_MAIN(TestBiquadratic)
#include "tst_biquadratic.moc"
