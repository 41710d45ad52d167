/*
 * Feeds progression tasks, typed as free text with the given values and a question, to SolveTask
 * and CheckAnswer, and compares the results with fixed Russian texts. The results compared are the
 * steps, the answer, the refusal and the reading error with its position. Each data slot fills
 * named columns with QTest::newRow, and its paired test slot QFETCHes and compares them. Some test
 * slots also check that the shown solution, the graph formulas and a second CheckAnswer on the
 * solved task agree with the first result. equationsStayEquations checks that plain equations are
 * still read as equations.
 */
#include "common/solutiontesting.h"
#include "maths/check.h"
#include "maths/task.h"

#include <QtTest>

// Progression tasks typed as a pupil writes down the «Дано» and the
// question, through the task line's one entrance.

namespace {

// Wraps QString::fromUtf8, because the literals hold subscripts, Cyrillic words and signs such as
// −. The anonymous namespace keeps the helper local to this file.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

class TestProgression : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void forms_data();
    void forms();
    void twoAnswers_data();
    void twoAnswers();
    void checkAnswer_data();
    void checkAnswer();
    void badInputs_data();
    void badInputs();
    void readingErrors_data();
    void readingErrors();
    void equationsStayEquations();
};

void TestProgression::workedExamples_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("term from the first and the difference")
        << utf8("a₁ = 3, d = 4, найдите a₁₀")
        << QStringList { utf8("aₙ = a₁ + (n − 1)d."), utf8("a₁₀ = 3 + (10 − 1) · 4 = 3 + 36 = 39."),
               utf8("Ответ: 39") };
    // "первых пяти членов" is read as n = 5. S₅ = 2 · 242/2 = 242.
    QTest::newRow("geometric sum in words")
        << utf8("b₁ = 2, q = 3, найдите сумму первых пяти членов")
        << QStringList { utf8("Sₙ = b₁(qⁿ − 1)/(q − 1)."),
               utf8("S₅ = 2 · (3⁵ − 1)/(3 − 1) = 2 · 242/2 = 242."), utf8("Ответ: 242") };
    // Four steps from a₃ to a₇ give 4d = 12, so d = 3. Then a₁ = 1 and a₁₅ = 1 + 14 · 3 = 43.
    QTest::newRow("term from two terms")
        << utf8("арифметическая прогрессия: a₃ = 7, a₇ = 19, найдите a₁₅")
        << QStringList { utf8("a₇ − a₃ = 4d, 19 − 7 = 4d, d = 3."),
               utf8("a₁ = a₃ − 2d = 7 − 6 = 1."), utf8("a₁₅ = a₁ + 14d = 1 + 42 = 43."),
               utf8("Ответ: 43") };
    // The kind is decided from the three listed terms, because their differences are equal. S₂₀ =
    // (−12 + 76)/2 · 20 = 640.
    QTest::newRow("kind from the terms listed")
        << utf8("(aₙ): −6; −2; 2; … найдите S₂₀")
        << QStringList {
               utf8("−6; −2; 2: разность соседних членов одна и та же, d = 4 — прогрессия "
                    "арифметическая."),
               utf8("Sₙ = (2a₁ + (n − 1)d)/2 · n."),
               utf8("S₂₀ = (2 · (−6) + (20 − 1) · 4)/2 · 20 = 64/2 · 20 = 640."), utf8("Ответ: 640")
           };
    // For a₅ the terms are written out one after another from the recurrence, instead of by the
    // formula.
    QTest::newRow("recurrence written out")
        << utf8("a₁ = 5, aₙ₊₁ = aₙ − 3, найдите a₅")
        << QStringList { utf8("Каждый член получается из предыдущего прибавлением числа −3: "
                              "прогрессия арифметическая, d = −3."),
               utf8("Выпишем члены по порядку: a₂ = 5 − 3 = 2, a₃ = 2 − 3 = −1, a₄ = −1 − 3 = "
                    "−4, a₅ = −4 − 3 = −7."),
               utf8("Ответ: −7") };
    // Unlike the a₅ row above, b₁₂ is found by the n-th term formula, with 3¹¹ = 177147.
    QTest::newRow("recurrence beyond ten by the formula")
        << utf8("b₁ = 2, bₙ₊₁ = 3bₙ, найдите b₁₂")
        << QStringList { utf8("Каждый член получается из предыдущего умножением на 3: "
                              "прогрессия геометрическая, q = 3."),
               utf8("bₙ = b₁ · qⁿ⁻¹."), utf8("b₁₂ = 2 · 3¹¹ = 2 · 177147 = 354294."),
               utf8("Ответ: 354294") };
    // a₁ and a₂₀ come from the formula, and the sum uses (a₁ + aₙ)/2 · n.
    QTest::newRow("sum by the formula of the n-th term")
        << utf8("aₙ = 2n − 5, найдите S₂₀")
        << QStringList { utf8("a₁ = 2 · 1 − 5 = −3."), utf8("a₂₀ = 2 · 20 − 5 = 35."),
               utf8("Sₙ = (a₁ + aₙ)/2 · n."), utf8("S₂₀ = (−3 + 35)/2 · 20 = 32/2 · 20 = 320."),
               utf8("Ответ: 320") };
    // The first two terms are computed from the formula, and q = b₂/b₁.
    QTest::newRow("geometric formula of the n-th term")
        << utf8("bₙ = 3 · 2ⁿ⁻¹, найдите S₄")
        << QStringList { utf8("b₁ = 3 · 2⁰ = 3."), utf8("b₂ = 3 · 2¹ = 6."),
               utf8("q = b₂/b₁ = 6/3 = 2."), utf8("Sₙ = b₁(qⁿ − 1)/(q − 1)."),
               utf8("S₄ = 3 · (2⁴ − 1)/(2 − 1) = 3 · 15 = 45."), utf8("Ответ: 45") };
    // (−3)⁵ − 1 = −244 and −3 − 1 = −4, so S₅ = 2 · 61 = 122.
    QTest::newRow("negative ratio")
        << utf8("b₁ = 2, q = −3, найдите S₅")
        << QStringList { utf8("Sₙ = b₁(qⁿ − 1)/(q − 1)."),
               utf8("S₅ = 2 · ((−3)⁵ − 1)/(−3 − 1) = 2 · (−244)/(−4) = 122."), utf8("Ответ: 122") };
    // The formula would divide by zero.
    QTest::newRow("ratio one said apart")
        << utf8("b₁ = 2, q = 1, найдите S₅")
        << QStringList { utf8("При q = 1 все члены равны b₁, поэтому Sₙ = n · b₁."),
               utf8("S₅ = 5 · 2 = 10."), utf8("Ответ: 10") };
    // a₁ is first found back from a₅: 10 − 4 · 3 = −2. Then a₁₂ = −2 + 11 · 3 = 31.
    QTest::newRow("first term from another")
        << utf8("a₅ = 10, d = 3, найдите a₁₂")
        << QStringList { utf8("a₁ = a₅ − 4d = 10 − 12 = −2."),
               utf8("a₁₂ = a₁ + 11d = −2 + 33 = 31."), utf8("Ответ: 31") };
}

void TestProgression::workedExamples()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    const TaskSolution solution = SolveTask(task);
    // The refusal and the reading error are checked as empty first, so a failing row shows which
    // of the two stopped the solution.
    QCOMPARE(solution.refusal, QString());
    QCOMPARE(solution.readingError, QString());
    QCOMPARE(stepsAndAnswer(solution), steps);
    // As the window shows it: no check lines for a progression.
    QCOMPARE(ShownSolution(solution), steps);
    // A progression task gives no formulas to plot.
    QVERIFY(solution.graphFormulas.isEmpty());
}

void TestProgression::forms_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    const auto row = [](const char *name, const char *task, const char *answer) {
        // The "Ответ: " label is prepended, so rows list only the value.
        QTest::newRow(name) << utf8(task) << utf8(answer).prepend(utf8("Ответ: "));
    };
    // Indices in every spelling, and the letter of the progression.
    row("subscripts", "a₁ = 3, d = 4, найдите a₁₀", "39");
    // Plain digits after the letter are read as the index.
    row("digits", "a1 = 3, d = 4, найдите a10", "39");
    // TeX-like a_1 and a_{10} are accepted, with ';' as a separator.
    row("underscore and braces", "a_1 = 3; d = 4; найдите a_{10}", "39");
    row("braces and underscore", "a_{1} = 3, d = 4, найдите a_10", "39");
    // An index in round brackets is accepted too.
    row("brackets", "a(1) = 3, d = 4, найдите a(10)", "39");
    // The Cyrillic а is taken as the Latin a.
    row("Cyrillic a", "а₁ = 3, d = 4, найдите а₁₀", "39");
    // A capital "Найдите" and a full stop ending the text do not change the reading.
    row("capital question", "a₁ = 3, d = 4. Найдите a₁₀.", "39");
    // Letters other than a and b name the progression as well.
    row("letter c", "c₁ = 1; d = 2; найдите c₅", "9");
    row("letter y", "y₁ = 2, q = 3, найдите y₄", "54");
    // Sums in words and digits.
    row("sum in digits", "b₁ = 2, q = 3, найдите сумму первых 5 членов", "242");
    row("sum in the other order", "b₁ = 2, q = 3, найдите сумму пяти первых членов", "242");
    // a₁ = 1, d = 2 and n = 25 give the sum 25² = 625. The compound number word is read as 25.
    row("sum of twenty-five", "x₁ = 1, d = 2, найдите сумму первых двадцати пяти членов", "625");
    // 42 · 43/2 = 903.
    row("sum of forty-two", "a₁ = 1, d = 1, найдите сумму первых сорока двух членов", "903");
    // 50 · 51/2 = 1275.
    row("sum of fifty", "a₁ = 1, d = 1, найдите сумму первых пятидесяти членов", "1275");
    // 100 · 101/2 = 5050. The index of S may have several subscript digits.
    row("sum by its letter", "a₁ = 1, d = 1, найдите S₁₀₀", "5050");
    // Numbers as typed.
    row("decimal commas", "арифметическая прогрессия: a₁ = 2,5; d = −0,5; найдите S₂₀", "−45");
    // A decimal point is accepted on input, but the answer is written with a comma.
    row("decimal points", "a₁ = 2.5, d = 0.5, найдите a₃", "3,5");
    // 1/2 + 3 · 1/3 = 1,5. The fraction is answered as a decimal.
    row("fractions", "a₁ = 1/2, d = 1/3, найдите a₄", "1,5");
    row("negative", "a₁ = −3, d = −2, найдите a₆", "−13");
    // 16 · (1 − 1/32)/(1 − 1/2) = 31.
    row("fractional ratio", "b₁ = 16, q = 1/2, найдите S₅", "31");
    // 5 · (−2)³ = −40.
    row("negative ratio", "b₁ = 5, q = −2, найдите b₄", "−40");
    // What is asked.
    row("difference", "арифметическая прогрессия: a₃ = 7, a₇ = 19, найдите разность прогрессии",
        "3");
    // q = 18/6 = 3.
    row("ratio", "геометрическая прогрессия: b₂ = 6; b₃ = 18; найдите знаменатель прогрессии", "3");
    // q³ = 32/4 = 8, so q = 2 and b₁ = 4/2 = 2. The kind may be named after the given values.
    row("first term", "b₂ = 4, b₅ = 32, геометрическая прогрессия, найдите b₁", "2");
    // a₁ = 7 − 2 · 2 = 3.
    row("first term in words", "a₃ = 7, d = 2, найдите первый член", "3");
    // q³ = −8 has one real root, q = −2, so there is a single answer.
    row("cube root of a negative", "геометрическая прогрессия: b₁ = 1, b₄ = −8, найдите b₂", "−2");
    // q² = 1E+300 allows both signs. The answer keeps the E notation and joins the two values with
    // "или".
    row("square root of a long number",
        "геометрическая прогрессия: b₁ = 1, b₃ = 1E+300, найдите b₂", "1E+150 или −1E+150");
    // Formulas, recurrences and lists.
    row("formula", "aₙ = 2n − 5, найдите a₁₀", "15");
    row("formula with a_n", "a_n = 2n − 5, найдите S₂₀", "320");
    row("difference of a formula", "a(n) = 3n + 1, найдите разность", "3");
    // b₁ = 6 and q = 2, so S₄ = 6 · 15 = 90.
    row("power in a formula", "bₙ = 3 · 2ⁿ, найдите S₄", "90");
    // The power may be typed with a caret and brackets.
    row("ratio of a formula", "bₙ = 3 · 2^(n−1), найдите знаменатель прогрессии", "2");
    // a₁ = 5 and d = 2, so S₁₀ = (5 + 23)/2 · 10 = 140.
    row("recurrence", "a_1 = 5; a_{n+1} = a_n + 2; найдите S₁₀", "140");
    // A recurrence from aₙ₋₁ to aₙ means the same as one from aₙ to aₙ₊₁.
    row("recurrence backwards", "a₁ = 5, aₙ = aₙ₋₁ + 2, найдите a₃", "9");
    // The ratio 3 comes from the list, so b₆ = 2 · 3⁵ = 486.
    row("list of a geometric one", "(bₙ): 2; 6; 18; …; найдите b₆", "486");
    // Two listed terms are enough once the words name the kind: d = 3 and a₁₀ = 5 + 27 = 32.
    row("two listed and words", "арифметическая прогрессия (aₙ): 5; 8; … найдите a₁₀", "32");
    // Large numbers, exactly.
    row("index of a billion", "a₁ = 3, d = 4, найдите a₁₀₀₀₀₀₀₀₀₀", "3999999999");
    // The exponent 10⁹ − 1 is odd, so b = (−1)^(10⁹ − 1) = −1.
    row("alternating over a billion", "b₁ = 1, q = −1, найдите b₁₀₀₀₀₀₀₀₀₀", "−1");
    // 2¹⁰⁰ is written out in full, not rounded.
    row("power of two", "b₁ = 2, q = 2, найдите b₁₀₀", "1267650600228229401496703205376");
}

void TestProgression::forms()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.readingError, QString());
    QCOMPARE(solution.refusal, QString());
    // Only the answer line is compared, so these rows allow any steps.
    QCOMPARE(solution.answer, answer);
}

void TestProgression::twoAnswers_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");

    // q² = 36/4 = 9, so q = ±3. b₁ = ±4/3 and b₅ = b₁ · 81 = ±108.
    QTest::newRow("term")
        << utf8("b₂ = 4, b₄ = 36, геометрическая прогрессия, найдите b₅")
        << QStringList { utf8("b₄/b₂ = q², 36/4 = q², q² = 9, q = 3 или q = −3."),
               utf8("Знаменатель может быть равен 3 или −3: условию отвечают две прогрессии."),
               utf8("При q = 3:"), utf8("b₁ = b₂/q = 4/3."), utf8("b₅ = b₁ · q⁴ = 4/3 · 81 = 108."),
               utf8("При q = −3:"), utf8("b₁ = b₂/q = 4/(−3) = −4/3."),
               utf8("b₅ = b₁ · q⁴ = −4/3 · 81 = −108."), utf8("Ответ: 108 или −108") };
    // When q itself is asked, both signs are the answer and no branches are worked.
    QTest::newRow("ratio")
        << utf8("геометрическая прогрессия: b₂ = 4; b₄ = 36; найдите q")
        << QStringList { utf8("b₄/b₂ = q², 36/4 = q², q² = 9, q = 3 или q = −3."),
               utf8("Знаменатель может быть равен 3 или −3: условию отвечают две прогрессии."),
               utf8("Ответ: 3 или −3") };
    // Both progressions have the same sixth term: one answer.
    QTest::newRow("the same term")
        << utf8("геометрическая прогрессия: b₂ = 4, b₄ = 36, найдите b₆")
        << QStringList { utf8("b₄/b₂ = q², 36/4 = q², q² = 9, q = 3 или q = −3."),
               utf8("Знаменатель может быть равен 3 или −3: условию отвечают две прогрессии."),
               utf8("При q = 3:"), utf8("b₁ = b₂/q = 4/3."),
               utf8("b₆ = b₁ · q⁵ = 4/3 · 243 = 324."), utf8("При q = −3:"),
               utf8("b₁ = b₂/q = 4/(−3) = −4/3."), utf8("b₆ = b₁ · q⁵ = −4/3 · (−243) = 324."),
               utf8("Ответ: 324") };
}

void TestProgression::twoAnswers()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    // The whole list, branches included, must match step by step.
    QCOMPARE(stepsAndAnswer(SolveTask(task)), steps);
}

void TestProgression::checkAnswer_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("reasons");

    const QString term = utf8("a₁ = 3, d = 4, найдите a₁₀");
    // The same reason is expected for both off-by-one answers below.
    const QStringList shiftedTerm { utf8(
        "Похоже, номер члена сдвинут на единицу: aₙ = a₁ + (n − 1)d") };
    QTest::newRow("right") << term << utf8("39") << true << QStringList();
    // The answer may repeat the term's name before the value.
    QTest::newRow("with its name") << term << utf8("a₁₀ = 39") << true << QStringList();
    // 78/2 equals 39, so any spelling of the same value is right.
    QTest::newRow("another spelling") << term << utf8("78/2") << true << QStringList();
    QTest::newRow("decimal") << term << utf8("39,0") << true << QStringList();
    // 3 + 10 · 4 = 43 is the term one further on.
    QTest::newRow("a₁ + nd") << term << utf8("43") << false << shiftedTerm;
    // 3 + 8 · 4 = 35 is a₉.
    QTest::newRow("the term before") << term << utf8("35") << false << shiftedTerm;
    QTest::newRow("wrong") << term << utf8("40") << false << QStringList { utf8("Неверно") };
    QTest::newRow("geometric term shifted")
        << utf8("b₁ = 2, q = 3, найдите b₇") << utf8("4374") << false
        << QStringList { utf8("Похоже, номер члена сдвинут на единицу: bₙ = b₁ · qⁿ⁻¹") };

    const QString sum = utf8("b₁ = 2, q = 3, найдите сумму первых пяти членов");
    const QStringList shiftedSum { utf8(
        "Похоже, число членов сдвинуто на единицу: в сумму Sₙ входят n членов, от b₁ до bₙ") };
    QTest::newRow("sum") << sum << utf8("S₅ = 242") << true << QStringList();
    // S₄ = 2 · (81 − 1)/2 = 80.
    QTest::newRow("sum of four") << sum << utf8("80") << false << shiftedSum;
    // S₆ = 3⁶ − 1 = 728.
    QTest::newRow("sum of six") << sum << utf8("728") << false << shiftedSum;

    const QString two = utf8("b₂ = 4, b₄ = 36, геометрическая прогрессия, найдите b₅");
    QTest::newRow("both answers") << two << utf8("108; −108") << true << QStringList();
    QTest::newRow("both with or") << two << utf8("−108 или 108") << true << QStringList();
    // ±108 counts as both values.
    QTest::newRow("both with ±") << two << utf8("±108") << true << QStringList();
    // Giving only one of the two values is wrong, with its own reason.
    QTest::newRow("one of two")
        << two << utf8("108") << false
        << QStringList { utf8(
               "Ответов два: знаменатель q может быть и положительным, и отрицательным") };
}

void TestProgression::checkAnswer()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QFETCH(QStringList, reasons);
    const AnswerVerdict verdict = CheckAnswer(task, answer);
    QCOMPARE(verdict.taskProblem, QString());
    QCOMPARE(verdict.readingError, QString());
    QCOMPARE(verdict.right, right);
    QCOMPARE(verdict.reasons, reasons);
    // The same for the task the window has solved.
    const AnswerVerdict again = CheckAnswer(SolveTask(task), answer);
    QCOMPARE(again.right, right);
    QCOMPARE(again.reasons, reasons);
}

void TestProgression::badInputs_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("refusal");
    const auto row = [](const char *name, const char *task, const char *refusal) {
        QTest::newRow(name) << utf8(task) << utf8(refusal);
    };
    // 3 · 2^(10⁹ − 1) would have far more than 10 000 digits.
    row("answer too long", "b₁ = 3, q = 2, найдите b₁₀₀₀₀₀₀₀₀₀",
        "Это задание пока не решается: в ответе больше 10 000 цифр.");
    // The sum is refused by the same digit limit.
    row("sum too long", "b₁ = 1, q = 1/3, найдите S₁₀₀₀₀₀",
        "Это задание пока не решается: в ответе больше 10 000 цифр.");
    row("zero ratio", "b₁ = 3, q = 0, найдите b₅",
        "Знаменатель геометрической прогрессии не может быть равен нулю.");
    row("another letter in the formula", "aₙ = 2k − 5, найдите a₁₀",
        "В формуле aₙ = 2k − 5 есть буква k, а номер члена обозначают буквой n.");
    row("x in the formula", "aₙ = 2x − 5, найдите a₁₀",
        "В формуле aₙ = 2x − 5 есть буква x, а номер члена обозначают буквой n.");
    row("one term twice", "a₁ = 3, a₁ = 4, d = 2, найдите a₅",
        "Условия противоречат друг другу: a₁ = 3 и a₁ = 4.");
    // a₂ = 3 + 4 = 7 conflicts with the given 8, and the reason quotes both values.
    row("a term off the progression", "a₁ = 3, d = 4, a₂ = 8, найдите a₅",
        "Условия противоречат друг другу: при a₁ = 3 и d = 4 получается a₂ = 7, а дано 8.");
    row("difference and ratio", "a₁ = 3, d = 4, q = 2, найдите a₅",
        "Даны и разность d, и знаменатель q: напишите что-то одно — прогрессия арифметическая "
        "или геометрическая.");
    row("words against d", "геометрическая прогрессия: b₁ = 3, d = 4, найдите b₅",
        "Условия противоречат друг другу: дана разность d, а прогрессия геометрическая.");
    row("only the difference", "d = 4, найдите a₁₀",
        "Не хватает данных: известна только разность d = 4, нужен ещё хотя бы один член "
        "прогрессии.");
    row("only one term", "арифметическая прогрессия: a₃ = 7, найдите a₁₀",
        "Не хватает данных: известен только a₃ = 7, нужен ещё разность d или другой член.");
    row("recurrence without a term", "aₙ₊₁ = aₙ + 3, найдите a₅",
        "Не хватает данных: рекуррентная формула задаёт прогрессию вместе с её первым членом, "
        "напишите, например, a₁ = 2.");
    row("kind not said", "a₃ = 7, a₇ = 19, найдите a₁₅",
        "Не сказано, какая это прогрессия: напишите «арифметическая прогрессия» или "
        "«геометрическая прогрессия», или дайте разность d или знаменатель q.");
    row("nothing asked", "a₁ = 3, d = 4",
        "Не сказано, что найти: напишите, например, «найдите a₁₀» или «найдите S₁₀».");
    // q² = −36/4 = −9.
    row("negative square", "геометрическая прогрессия: b₂ = 4, b₄ = −36, найдите b₅",
        "Условия противоречат друг другу: q² = −9, а чётная степень числа не бывает "
        "отрицательной.");
    row("zero term", "геометрическая прогрессия: b₂ = 0, b₄ = 36, найдите b₅",
        "Члены геометрической прогрессии не равны нулю, а дано b₂ = 0.");
    // q² = 6/2 = 3, and √3 is not a fraction.
    row("irrational ratio", "геометрическая прогрессия: b₁ = 2, b₃ = 6, найдите b₂",
        "Это задание пока не решается: знаменатель q, для которого q² = 3, не записывается "
        "точно дробью.");
    row("difference of a geometric one", "b₁ = 2, q = 3, найдите разность",
        "Разность бывает у арифметической прогрессии, а эта прогрессия геометрическая: найдите "
        "её знаменатель q.");
    // The differences 1, 2, 3 and the ratios 2, 2, 7/4 both vary, so the list fits neither kind.
    row("no progression listed", "(aₙ): 1; 2; 4; 7; … найдите a₁₀",
        "Числа 1; 2; 4; 7 не образуют ни арифметической, ни геометрической прогрессии.");
    // Two terms fit both kinds, so three are asked for.
    row("two terms listed", "(aₙ): 1; 2; … найдите a₁₀",
        "По двум членам не понять, какая это прогрессия: напишите «арифметическая прогрессия» "
        "или «геометрическая прогрессия» либо выпишите три члена.");
    // 2/1 differs from 3/2, so the list contradicts the word "геометрическая".
    row("listed against the words", "геометрическая прогрессия (bₙ): 1; 2; 3; … найдите b₅",
        "Числа 1; 2; 3 не образуют геометрической прогрессии.");
    row("recurrence of neither kind", "a₁ = 1, aₙ₊₁ = 2aₙ + 1, найдите a₅",
        "Рекуррентная формула aₙ₊₁ = 2aₙ + 1 задаёт не арифметическую и не геометрическую "
        "прогрессию.");
    row("formula of neither kind", "aₙ = n², найдите S₅",
        "Формула aₙ = n² задаёт не арифметическую и не геометрическую прогрессию.");
    row("two sequences", "a₁ = 3, b₁ = 4, d = 2, найдите a₅",
        "В условии две последовательности, a и b: напишите члены одной прогрессии одной буквой.");
    // Two questions joined by "и" are refused, not answered one by one.
    row("two questions", "a₁ = 3, d = 4, найдите a₁₀ и S₁₀",
        "Это задание пока не решается: в нём больше одного вопроса.");
}

void TestProgression::badInputs()
{
    QFETCH(QString, task);
    QFETCH(QString, refusal);
    const TaskSolution solution = SolveTask(task);
    // A refusal is not a reading error, so the reading error stays empty.
    QCOMPARE(solution.readingError, QString());
    QCOMPARE(solution.refusal, refusal);
    QCOMPARE(solution.answer, QString());
    // A refused task shows nothing in the window.
    QVERIFY(ShownSolution(solution).isEmpty());
    // The answer check says the same.
    QCOMPARE(CheckAnswer(task, utf8("1")).taskProblem, refusal);
}

void TestProgression::readingErrors_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");

    // Positions count QString characters from 0, with each subscript as one character. "площадь"
    // starts at 23 and is 7 long.
    QTest::newRow("unknown word") << utf8("a₁ = 3, d = 4, найдите площадь")
                                  << utf8("неизвестное слово «площадь»") << 23 << 7;
    // The mark covers "a₀", both characters from 0.
    QTest::newRow("term number zero") << utf8("a₀ = 3, d = 4, найдите a₁₀")
                                      << utf8("члены прогрессии нумеруют с единицы") << 0 << 2;
    // The '+' at index 6 has no number after it.
    QTest::newRow("value not read")
        << utf8("a₁ = 3+, d = 4, найдите a₁₀") << utf8("после «+» нет числа") << 6 << 1;
    // The mark is on the value 3 at index 3, where "=" was expected.
    QTest::newRow("no equals sign")
        << utf8("a₁ 3, d = 4, найдите a₁₀") << utf8("нет знака «=»") << 3 << 1;
    // The mark is on "членов" at index 29, after "сумму ".
    QTest::newRow("count not said") << utf8("a₁ = 3, d = 4, найдите сумму членов")
                                    << utf8("не сказано, сколько членов сложить") << 29 << 6;
    // "aₙ" at index 23 is marked, and the message suggests a numbered term.
    QTest::newRow("term by n asked")
        << utf8("a₁ = 3, d = 4, найдите aₙ") << utf8("напишите номер члена числом: a₁₀") << 23 << 2;
}

void TestProgression::readingErrors()
{
    QFETCH(QString, task);
    QFETCH(QString, error);
    QFETCH(int, position);
    QFETCH(int, length);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.readingError, error);
    QCOMPARE(solution.errorPosition, position);
    // The error text, start and length are compared together.
    QCOMPARE(solution.errorLength, length);
}

// A text read as an equation is never taken for a progression task, and a
// text that is neither keeps the equation's reading error.
void TestProgression::equationsStayEquations()
{
    // A lone letter beside a number is read as an equation's second letter, so the text is refused
    // rather than taken as a progression.
    QCOMPARE(SolveTask(utf8("2a = 4")).refusal,
        utf8("Это задание пока не решается: кроме x, в нём есть буква a."));
    // x_1 fails as an equation, while a_1 is read as an index in the progression rows.
    QCOMPARE(SolveTask(utf8("x_1 − 2 = 3")).readingError, utf8("непонятный знак «_»"));
    // x1 gives the equation's missing-sign error, while a1 is read as an index in forms_data.
    QCOMPARE(SolveTask(utf8("x1 = 3")).readingError, utf8("между «x» и «1» нет знака"));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestProgression)
#include "tst_progression.moc"
