/*
 * Feeds typed tasks to SolveTask and CheckAnswer and compares their Russian output word for word.
 * workedExamples checks every step plus the answer line. answers checks the answer line through
 * compareAnswer, withoutValue and badInputs check the refusal, readingErrors checks the message
 * and the span it marks, and checkMyAnswer checks the verdict on a given answer. The rows cover
 * fractions, decimals with a comma or a point, roots, powers in superscript or caret form, letters
 * given values after «при», and inputs large enough to meet a limit.
 */
#include "common/solutiontesting.h"
#include "maths/check.h"
#include "maths/task.h"

#include <QtTest>

// The value of a numeric expression typed into the task line.

class TestExpressions : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void answers_data();
    void answers();
    void withoutValue_data();
    void withoutValue();
    void badInputs_data();
    void badInputs();
    void readingErrors_data();
    void readingErrors();
    void checkMyAnswer_data();
    void checkMyAnswer();
};

// Each step list ends with the answer line. Numbered steps follow the order of actions; for
// example, (1/2 + 3/4) : 5/8 is 5/4 first and then 5/4 · 8/5 = 2.
void TestExpressions::workedExamples_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("fractions in two actions")
        << QStringLiteral("(1/2 + 3/4) : 5/8")
        << QStringList { QStringLiteral("1) 1/2 + 3/4 = 2/4 + 3/4 = 5/4."),
               QStringLiteral("2) 5/4 : 5/8 = 5/4 · 8/5 = 2."), QStringLiteral("Ответ: 2") };
    QTest::newRow("product of roots")
        << QStringLiteral("√50 · √2")
        << QStringList { QStringLiteral("√50 · √2 = √(50 · 2) = √100 = 10."),
               QStringLiteral("Ответ: 10") };
    QTest::newRow("factor taken out of the root")
        << QStringLiteral("√50")
        << QStringList { QStringLiteral("√50 = √(25 · 2) = 5√2."), QStringLiteral("Ответ: 5√2") };
    QTest::newRow("the task's words read past")
        << QStringLiteral("Найдите значение выражения: 3/4 : 3/8 + 1/2")
        << QStringList { QStringLiteral("1) 3/4 : 3/8 = 3/4 · 8/3 = 2."),
               QStringLiteral("2) 2 + 1/2 = 4/2 + 1/2 = 5/2."), QStringLiteral("Ответ: 5/2") };
    // The factor a + 3 is cancelled only after its value at a = −2,5, which is 0,5, is seen not to
    // be zero. Then −2,5 − 3 = −5,5.
    QTest::newRow("a fraction cancelled before the value is put in")
        << QStringLiteral("(a² − 9)/(a + 3) при a = −2,5")
        << QStringList { QStringLiteral(
                             "Разложим числитель на множители: a² − 9 = (a − 3)(a + 3)."),
               QStringLiteral("Сократим дробь на a + 3 (при a = −2,5 это выражение не равно "
                              "нулю): (a − 3)(a + 3)/(a + 3) = a − 3."),
               QStringLiteral("При a = −2,5: −2,5 − 3 = −5,5."), QStringLiteral("Ответ: −5,5") };
    // x² − 10x + 25 − x² − 10x = −20x + 25, so at x = −1/20 the value is 1 + 25 = 26.
    QTest::newRow("brackets opened before the value is put in")
        << QStringLiteral("(x − 5)² − x(x + 10) при x = −1/20")
        << QStringList { QStringLiteral("Раскроем скобки и приведём подобные слагаемые: (x − 5)² − "
                                        "x(x + 10) = −20x + 25."),
               QStringLiteral("При x = −1/20: −20 · (−1/20) + 25 = 26."),
               QStringLiteral("Ответ: 26") };
    // At x = 3, x + 2 = 5 is not zero, so the cancelling holds, and (3 − 2)/(3 + 2) = 1/5.
    QTest::newRow("both parts of a fraction factored")
        << QStringLiteral("(x² − 4)/(x² + 4x + 4) при x = 3")
        << QStringList { QStringLiteral(
                             "Разложим числитель на множители: x² − 4 = (x − 2)(x + 2)."),
               QStringLiteral("Разложим знаменатель на множители: x² + 4x + 4 = (x + 2)²."),
               QStringLiteral("Сократим дробь на x + 2 (при x = 3 это выражение не равно нулю): "
                              "(x − 2)(x + 2)/(x + 2)² = (x − 2)/(x + 2)."),
               QStringLiteral("При x = 3: (3 − 2)/(3 + 2) = 1/5."), QStringLiteral("Ответ: 1/5") };
    // a⁻⁵a³ = a⁻², and (0,25)⁻² = 4² = 16.
    QTest::newRow("powers of a letter by their rules")
        << QStringLiteral("a⁻⁵ · a³ при a = 0,25")
        << QStringList { QStringLiteral("Применим свойства степеней: a⁻⁵a³ = a⁻²."),
               QStringLiteral("При a = 0,25: (0,25)⁻² = 16."), QStringLiteral("Ответ: 16") };
    // 2 · 3,7 · (−2) = −14,8, and minus −2 gives −12,8. Negative values are bracketed where they
    // are put in.
    QTest::newRow("several letters put in as written")
        << QStringLiteral("2ab − b при a = 3,7, b = −2")
        << QStringList { QStringLiteral("При a = 3,7, b = −2: 2 · 3,7 · (−2) − (−2) = −12,8."),
               QStringLiteral("Ответ: −12,8") };
    QTest::newRow("a negative power") << QStringLiteral(
        "2⁻³") << QStringList { QStringLiteral("2⁻³ = 1/2³ = 1/8."), QStringLiteral("Ответ: 1/8") };
}

// A worked example must come back with neither a reading error nor a refusal before its steps are
// compared.
void TestExpressions::workedExamples()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.readingError, QString());
    QCOMPARE(solution.refusal, QString());
    QCOMPARE(stepsAndAnswer(solution), steps);
}

void TestExpressions::answers_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");

    // The literals are read as UTF-8, so signs such as √, ⁻, × and Cyrillic letters arrive intact.
    const auto row = [](const char *name, const char *task, const char *answer) {
        QTest::newRow(name) << QString::fromUtf8(task) << QString::fromUtf8(answer);
    };
    row("fraction bar before a colon", "3/4 : 3/8 + 1/2", "Ответ: 5/2");
    row("decimals stay decimals", "7,5 : 3", "Ответ: 2,5");
    row("decimal point", "7.5 : 3", "Ответ: 2,5");
    row("decimals with a fraction", "0,5 + 1/3", "Ответ: 5/6");
    row("a negative decimal", "−2,5 − 3", "Ответ: −5,5");
    // 2,7 · 4 = 10,8 and 10⁻³ · 10⁵ = 10², so the value is 1080.
    row("standard form", "2,7·10⁻³ · 4·10⁵", "Ответ: 1080");
    // (6⁴)³ = 6¹², and dividing by 6¹⁰ leaves 6² = 36.
    row("powers by the rules", "(6⁴)³/6¹⁰", "Ответ: 36");
    row("caret powers", "(6^4)^3 : 6^10", "Ответ: 36");
    row("negative exponent with a caret", "2^-3 * 4", "Ответ: 1/2");
    row("negative exponent in brackets", "2^(−3)", "Ответ: 1/8");
    row("zero exponent", "7⁰ + 1", "Ответ: 2");
    row("difference of squares of roots", "(√7 − 3)(√7 + 3)", "Ответ: −2");
    // 11 − 4√11 + 4 + 4√11 = 15, so the roots cancel.
    row("square of a sum with a root", "(√11 − 2)² + 4√11", "Ответ: 15");
    // 0,36 · 900 = 324, and √324 = 18.
    row("root of a product", "√(0,36·900)", "Ответ: 18");
    row("root of a difference of squares", "√(13² − 12²)", "Ответ: 5");
    row("roots multiplied", "√18·√8", "Ответ: 12");
    row("root left in the answer", "2 − √3", "Ответ: 2 − √3");
    row("roots added", "√8 + √2", "Ответ: 3√2");
    row("root in a denominator", "1/√2", "Ответ: √2/2");
    // Multiplying by 2 + √3 above and below gives (2 + √3)/(4 − 3).
    row("conjugate in a denominator", "1/(2 − √3)", "Ответ: 2 + √3");
    row("the × and * signs", "3 × 4 * 2", "Ответ: 24");
    row("square brackets are no task's brackets, round ones are", "((2 + 3) · 4)", "Ответ: 20");
    row("words in capitals", "НАЙДИТЕ ЗНАЧЕНИЕ ВЫРАЖЕНИЯ 2 + 2", "Ответ: 4");
    row("whole division", "1080 : 40", "Ответ: 27");
    row("a root as the value", "x² + 1 при x = √5", "Ответ: 6");
    // The letter here is the Cyrillic а, not the Latin a.
    row("Cyrillic letter", "(а + 1)² при а = 2", "Ответ: 9");
    row("values after a semicolon", "a · b при a = 2; b = 3", "Ответ: 6");
    row("powers of a letter", "a⁻⁵ · a³ при a = 0,25", "Ответ: 16");
    row("a value with a fraction", "x + 1 при x = 1/3", "Ответ: 4/3");
}

void TestExpressions::answers()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    compareAnswer(task, answer);
}

void TestExpressions::withoutValue_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("root of a negative number") << QStringLiteral(
        "√(−4)") << QStringLiteral("√(−4) не имеет смысла: под корнем отрицательное число.");
    QTest::newRow("division by zero")
        << QStringLiteral("5 : (3 − 3)") << QStringLiteral("В задании есть деление на нуль.");
    QTest::newRow("zero to the zero") << QStringLiteral(
        "0⁰") << QStringLiteral("В задании есть 0⁰, а такое выражение не имеет смысла.");
    QTest::newRow("a denominator zero at the value")
        << QStringLiteral("(a² − 9)/(a + 3) при a = −3")
        << QStringLiteral("При a = −3 знаменатель обращается в нуль: выражение не имеет смысла.");
    // The fraction cancels to x + 1, yet x = 1 still makes the written denominator zero, so the
    // task is refused all the same.
    QTest::newRow("a cancelled factor zero at the value")
        << QStringLiteral("(x² − 1)/(x − 1) при x = 1")
        << QStringLiteral("При x = 1 знаменатель обращается в нуль: выражение не имеет смысла.");
    QTest::newRow("a letter given no value")
        << QStringLiteral("2a + b при a = 1")
        << QStringLiteral("Это задание пока не решается: в выражении не дано значение буквы b.");
    QTest::newRow("a letter without its value")
        << QStringLiteral("2a + 1")
        << QStringLiteral("Это задание пока не решается: в выражении не дано значение буквы a.");
}

// A refused task must carry no answer.
void TestExpressions::withoutValue()
{
    QFETCH(QString, task);
    QFETCH(QString, refusal);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, refusal);
    QCOMPARE(solution.answer, QString());
}

void TestExpressions::badInputs_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("refusal");

    const QString tooLong = QStringLiteral(
        "Это задание пока не решается: в нём получается число больше чем из 10 000 цифр.");
    // Read from the right, 2^2^2^2^2 is 2^65536, which has 19 729 digits. Read from the left it
    // would be only 65536.
    QTest::newRow("tower of powers") << QStringLiteral("2^2^2^2^2") << tooLong;
    QTest::newRow("nine to nine to nine") << QStringLiteral("9^9^9") << tooLong;
    // The value is 1/10¹⁰⁰⁰⁰, whose denominator has 10 001 digits.
    QTest::newRow("ten to a large negative power") << QStringLiteral("10⁻¹⁰⁰⁰⁰") << tooLong;
    // A sum of 50 000 ones and a product of 33 333 roots must still be solved. An empty refusal in
    // these rows means an answer is expected.
    QTest::newRow("a long sum") << QStringLiteral("1+").repeated(49999) + QStringLiteral("1")
                                << QString();
    QTest::newRow("a long product of roots")
        << QStringLiteral("√2·").repeated(33333) + QStringLiteral("1") << QString();
}

void TestExpressions::badInputs()
{
    QFETCH(QString, task);
    QFETCH(QString, refusal);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, refusal);
    // There is an answer exactly when there is no refusal.
    QCOMPARE(solution.answer.isEmpty(), !refusal.isEmpty());
}

void TestExpressions::readingErrors_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");

    // Position and length count characters of the task. Here 6 and 3 mark «при», which follows an
    // equation rather than an expression.
    QTest::newRow("values of an equation")
        << QStringLiteral("3 = x при x = 2")
        << QStringLiteral("значения букв после «при» даются только выражению") << 6 << 3;
    // Characters 10 to 14 are "2 = a", the giving that has a number where a letter should stand.
    QTest::newRow("no letter before the sign")
        << QStringLiteral("a + 1 при 2 = a")
        << QStringLiteral("после «при» пишут значения букв, например: при a = 2") << 10 << 5;
    // Characters 17 to 21 are the second "a = 2"; the first giving of a is not marked.
    QTest::newRow("a letter given twice")
        << QStringLiteral("a + 1 при a = 1, a = 2")
        << QStringLiteral("значение буквы a дано дважды") << 17 << 5;
    // Only the superscript minus at 1 is marked.
    QTest::newRow("the minus of a power with no digits")
        << QStringLiteral("2⁻ + 1") << QStringLiteral("после «⁻» нет числа") << 1 << 1;
    // The root sign at 4 is the last character, with nothing under it.
    QTest::newRow("a root with nothing under it")
        << QStringLiteral("2 + √") << QStringLiteral("после «√» нет числа") << 4 << 1;
}

void TestExpressions::readingErrors()
{
    QFETCH(QString, task);
    QFETCH(QString, error);
    QFETCH(int, position);
    QFETCH(int, length);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.readingError, error);
    // Both fields are cast to int so they compare with the int columns.
    QCOMPARE(int(solution.errorPosition), position);
    QCOMPARE(int(solution.errorLength), length);
}

void TestExpressions::checkMyAnswer_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    // Empty for "Верно!".
    QTest::addColumn<QString>("verdict");

    const auto row
        = [](const char *name, const char *task, const char *answer, const char *verdict) {
              QTest::newRow(name) << QString::fromUtf8(task) << QString::fromUtf8(answer)
                                  << QString::fromUtf8(verdict);
          };
    row("the value", "(1/2 + 3/4) : 5/8", "2", "");
    row("a decimal for a fraction", "3/4 : 3/8 + 1/2", "2,5", "");
    row("a fraction for a decimal", "7,5 : 3", "5/2", "");
    row("the root simplified", "√50", "5√2", "");
    // An answer equal in value counts as right even when it is not simplified, as √50 is here.
    row("the root as typed", "√50 · 1", "√50", "");
    // 1/3 + 1 = 4/3, which 1,33 only approximates.
    row("a rounded fraction", "1/3 + 1", "1,33", "Значение записано неточно");
    row("a rounded root", "√2", "1,41",
        "Это приближённое значение. Запишите точный ответ через корень: …√…");
    // Left to right, 24 : 4 · 2 = 6 · 2 = 12. The answer 3 is 24 : (4 · 2), the order the verdict
    // names.
    row("multiplied before dividing", "24 : 4 · 2", "3",
        "Неверно: «:» и «·» выполняются по порядку, слева направо");
    // −3² + 10 = −9 + 10 = 1. The answer 19 comes from squaring −3 with its minus.
    row("the square of a number with its minus", "−3² + 10", "19",
        "Неверно: −a² = −(a²), а (−a)² = a²");
    // (−3)² − 10 = 9 − 10 = −1. The answer −19 comes from −9 − 10.
    row("the square of a negative number without its minus", "(−3)² − 10", "−19",
        "Неверно: −a² = −(a²), а (−a)² = a²");
    // 2⁵ · 2³ = 2⁸ = 256. The answer 32768 is 2¹⁵, with the exponents multiplied.
    row("exponents multiplied", "2⁵ · 2³", "32768",
        "Неверно: при умножении степеней показатели складывают, при делении вычитают, при "
        "возведении степени в степень перемножают");
    // (2³)² = 2⁶ = 64. The answer 32 is 2⁵, with the exponents added.
    row("exponents added for a power of a power", "(2³)²", "32",
        "Неверно: при умножении степеней показатели складывают, при делении вычитают, при "
        "возведении степени в степень перемножают");
    row("another number", "2 + 2", "5", "Неверно");
    row("two numbers", "2 + 2", "4; 5", "Значение выражения — одно число");
    // At a = −2,5 the value is −5,5 = −11/2, so a fraction matches a decimal value.
    row("the value at the letters' values", "(a² − 9)/(a + 3) при a = −2,5", "−11/2", "");
}

// Every row has a task that can be read and solved, so neither a task problem nor a reading error
// may appear. The reasons, joined by newlines, must equal the verdict column, which is empty
// exactly when the answer is right.
void TestExpressions::checkMyAnswer()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(QString, verdict);
    const AnswerVerdict checked = CheckAnswer(task, answer);
    QCOMPARE(checked.taskProblem, QString());
    QCOMPARE(checked.readingError, QString());
    QCOMPARE(checked.right, verdict.isEmpty());
    QCOMPARE(checked.reasons.join(QLatin1Char('\n')), verdict);
}

QTEST_GUILESS_MAIN(TestExpressions)
#include "tst_expressions.moc"
