/*
 * Tests the checker that compares a pupil's typed answer with the solution of a task given as
 * text. CheckAnswer returns a verdict holding one of three things: a problem with the task, a
 * reading error with its place and length in the answer, or a list of reasons the answer is wrong.
 * In these tests the answer counts as right exactly when that list is empty. Each verdict row is
 * checked twice, once from the task text and once from the solution SolveTask already holds, and
 * both must give the same reasons. GivenAway searches reasons for numbers of the right answer that
 * the pupil did not write, and no verdict here may give away any.
 */
#include "common/givenaway.h"
#include "maths/check.h"
#include "maths/task.h"

#include <QtTest>

class TestCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void verdicts_data();
    void verdicts();
    void unreadable_data();
    void unreadable();
    void taskWithoutAnswer();
    void hostileAnswers_data();
    void hostileAnswers();
    void givenAway_data();
    void givenAway();
};

void TestCheck::initTestCase()
{
    // Sets the default QLocale to Russian before any data function runs, so numbers in the reasons
    // are written with a decimal comma, as in 6,25 below.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestCheck::verdicts_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("reasons");
    // Adds one row; leaving reasons empty means the answer must be judged right.
    const auto row = [](const char *name, const char *task, const char *answer,
                         QStringList reasons = {}) {
        QTest::newRow(name) << QString::fromUtf8(task) << QString::fromUtf8(answer) << reasons;
    };
    const char *quadratic = "x² − 5x + 6 = 0";

    // Right, in the spellings pupils use.
    row("roots with a semicolon", quadratic, "2; 3");
    row("roots named, order free", quadratic, "x=3, x=2");
    row("roots with indices and no separator", quadratic, "x1=2 x2=3");
    row("subscript indices", quadratic, "x₁ = 2; x₂ = 3");
    // x² = 4 has roots −2 and 2, so ±2 under the shared name x₁,₂ covers both.
    row("both roots under one name", "x^2 = 4", "x₁,₂ = ±2");
    row("both roots under one name, typed", "x^2 = 4", "x1,2=+-2");
    row("roots joined by и", quadratic, "2 и 3");
    row("answer word and full stop", quadratic, "Ответ: 2; 3.");
    // Repeating 2 does not count as an extra root, because the set {2, −2} still matches.
    row("repeated root counted once", "x^2 = 4", "2; 2; -2");
    row("decimal comma", "2x = 5", "2,5");
    row("decimal point", "2x = 5", "x = 2.5");
    row("fraction", "3x = 1", "1/3");
    row("root sign", "x^2 - 2x - 2 = 0", "1 - √3; 1+√3");
    row("sqrt written", "x^2 - 2x - 2 = 0", "1+sqrt(3); 1-sqrt(3)");
    row("plus-minus", "x^2 - 5x + 3 = 0", "(5 ± √13)/2");
    row("root over a whole number", "x^2 - 5x + 3 = 0", "(5-√13)/2, (5+√13)/2");
    row("no roots", "x^2 + 1 = 0", "нет корней");
    row("no roots, other order", "x^2 + 1 = 0", "корней нет");
    row("every number", "(x - 1)^2 = x^2 - 2x + 1", "любое число");
    row("every number named", "(x - 1)^2 = x^2 - 2x + 1", "x — любое число");
    // x/x = 1 holds for every x except 0, where the denominator vanishes.
    row("every number but the excluded", "x/x = 1", "x — любое число, кроме 0");
    row("excluded written as ≠", "x/x = 1", "x ≠ 0");
    row("intervals", "(x − 2)/(x + 3) ≥ 0", "(−∞; −3) ∪ [2; +∞)");
    row("intervals typed in Latin", "(x − 2)/(x + 3) ≥ 0", "(-inf;-3)U[2;+inf)");
    row("inequalities joined by или", "(x − 2)/(x + 3) ≥ 0", "x < -3 или x >= 2");
    row("inequality", "2x − 4 ≤ 4", "x ≤ 4");
    row("inequality turned round", "2x − 4 ≤ 4", "4 ≥ x");
    // Subtracting 1 and halving gives −4 < 2x ≤ 4, so −2 < x ≤ 2.
    row("double inequality", "−3 < 2x + 1 ≤ 5", "-2 < x ≤ 2");
    row("all but a point", "(x − 3)^2 > 0", "x ≠ 3");
    row("an isolated point", "(x − 3)^2 <= 0", "x = 3");
    row("an isolated point in braces", "(x − 3)^2 <= 0", "{3}");
    row("whole line", "x^2 + 1 > 0", "(−∞; +∞)");
    row("no solutions", "x^2 + 1 < 0", "решений нет");
    row("system of inequalities", "x > 1; x < 5", "(1; 5)");
    // x + y = 5 together with x² + y² = 13 gives the pairs (2; 3) and (3; 2), accepted in either
    // order.
    row("pairs", "x^2 + y^2 = 13; x + y = 5", "(2; 3), (3; 2)");
    row("pairs without spaces", "x^2 + y^2 = 13; x + y = 5", "(3;2),(2;3)");
    // x + y = 5 and x − y = 1 give the single pair x = 3, y = 2.
    row("pair named", "x + y = 5; x - y = 1", "x = 3, y = 2");
    row("infinitely many pairs", "x + y = 5; 2x + 2y = 10", "бесконечно много решений");
    row("no pairs", "x + y = 5; x + y = 6", "нет решений");
    // The second equation is the first one doubled, so every point of x + y = 5 solves the system;
    // the line may be added in an equivalent form such as 2y = 10 − 2x.
    row("infinitely many pairs on their line", "x + y = 5; 2x + 2y = 10",
        "бесконечно много решений: 2y = 10 - 2x");

    // Right, as the textbooks of grades 7–9 write it.
    row("no roots, a sentence", "x^2 + 1 = 0", "уравнение не имеет корней");
    row("no roots, a sentence with the answer word", "x^2 + 1 = 0",
        "Ответ: уравнение не имеет корней.");
    row("no roots, x as the subject", "x^2 + 1 = 0", "x не имеет корней");
    row("no roots, the equation's", "x^2 + 1 = 0", "у уравнения нет корней");
    row("no real roots", "x^2 + 1 = 0", "действительных корней нет");
    row("no roots in Cyrillic х", "x^2 + 1 = 0", "х — корней нет");
    row("no solutions of an inequality, a sentence", "x^2 + 1 < 0", "неравенство не имеет решений");
    row("no solutions, the words turned round", "x^2 + 1 < 0", "решений не имеет");
    row("no solutions of a system, a sentence", "x + y = 5; x + y = 6", "система не имеет решений");
    row("infinitely many pairs, a set", "x + y = 5; 2x + 2y = 10", "бесконечное множество решений");
    row("infinitely many pairs, a sentence", "x + y = 5; 2x + 2y = 10",
        "система имеет бесконечно много решений");
    row("infinitely many pairs, the line after a comma", "x + y = 5; 2x + 2y = 10",
        "бесконечно много решений, y = 5 − x");
    row("equal roots", "x² − 6x + 9 = 0", "x₁ = x₂ = 3");
    row("equal roots without spaces", "x^2 = 0", "x₁=x₂=0");
    row("equal roots, indices typed", "x² − 8x + 16 = 0", "x1 = x2 = 4");
    row("pairs with indices", "x^2 + y^2 = 13; x + y = 5", "x₁ = 2, y₁ = 3; x₂ = 3, y₂ = 2");
    row("pairs named as (x; y)", "x^2 + y^2 = 13; x + y = 5", "(x; y) = (2; 3), (3; 2)");
    row("pairs as a set", "x^2 + y^2 = 13; x + y = 5", "{(2; 3); (3; 2)}");
    row("pairs with y first", "x^2 + y^2 = 13; x + y = 5", "y = 3, x = 2; y = 2, x = 3");
    row("roots named as such", quadratic, "корни: 2 и 3");
    row("roots of the equation named", quadratic, "Ответ: корни уравнения 2; 3");
    row("a root named with its colon", "2x = 7", "корень: 3,5");
    row("every x, at any x", "(x - 1)^2 = x^2 - 2x + 1", "при любом x");
    row("every x, any x", "(x - 1)^2 = x^2 - 2x + 1", "любое x");
    // A root named by its x ends where the next x begins, glued or not.
    row("named roots glued", quadratic, "x₁=2x₂=3");
    row("named roots glued, no indices", quadratic, "x=2x=3");
    // 3x = 7 gives 7/3, which as a mixed number is 2 1/3, written with a space or with a fraction
    // sign.
    row("mixed number", "3x = 7", "2 1/3");
    row("mixed number, negative", "3x = -7", "−2 1/3");
    row("mixed number with a fraction sign", "3x = 7", "2⅓");
    row("half as a sign", "2x = 7", "3½");
    row("half typed", "2x = 7", "3 1/2");
    row("a fraction sign alone", "4x = 3", "x = ¾");
    // 2,(3) is 2,333… = 7/3, 2,1(6) is 13/6, and 0.(3) is 1/3 written with a point.
    row("repeating decimal", "3x = 7", "2,(3)");
    row("repeating decimal after fixed places", "6x = 13", "2,1(6)");
    row("repeating decimal with a point", "3x = 1", "0.(3)");
    row("repeating decimal in an interval", "3x < 7", "(−∞; 2,(3))");

    // Roots.
    row("a root missing", quadratic, "2", { QStringLiteral("Не хватает корней: 1") });
    row("no roots said where there are", "x^2 - 1 = 0", "корней нет",
        { QStringLiteral("Не хватает корней: 2") });
    // Substituting 1 gives 1 − 5 + 6 = 2, so the reason shows 2 = 0.
    row("an extra root", quadratic, "1; 2; 3",
        { QStringLiteral("Лишний корень: 1 — при подстановке получается 2 = 0") });
    // 3(x − 1) = 2x + 5 has the root 8. At 7 the sides are 3 · 6 = 18 and 2 · 7 + 5 = 19.
    row("extra root sides", "3(x − 1) = 2x + 5", "7",
        { QStringLiteral("Не хватает корней: 1"),
            QStringLiteral("Лишний корень: 7 — при подстановке получается 18 = 19") });
    // −3 is right, but at 3 the denominator x − 3 is zero, so 3 is an extra root even though the
    // numerator vanishes there.
    row("root outside the domain", "(x² − 9)/(x − 3) = 0", "-3; 3",
        { QStringLiteral("Лишний корень: 3 — при x = 3 знаменатель обращается в нуль") });
    row("a root where there are none", "x^2 + 1 = 0", "2",
        { QStringLiteral("Лишний корень: 2 — при подстановке получается 5 = 0") });
    // −7/3 has no finite decimal, so −2,33 must be written as a fraction. The same goes for the
    // long decimal a window prints, and two such roots still give only one reason.
    row("decimal close to a fraction", "3x + 7 = 0", "-2,33",
        { QStringLiteral("Корень записан неточно: запишите его обыкновенной дробью") });
    row("the window's own decimal", "3x = 7", "2,33333333333333",
        { QStringLiteral("Корень записан неточно: запишите его обыкновенной дробью") });
    row("decimals close to fractions, said once", "(3x − 7)(3x + 1) = 0", "2,33; −0,33",
        { QStringLiteral("Корень записан неточно: запишите его обыкновенной дробью") });
    // 17/8 = 2,125 is a finite decimal, so 2,13 is only called inexact, with no advice to use a
    // fraction.
    row("decimal close to a finite decimal", "8x = 17", "2,13",
        { QStringLiteral("Корень 2,13 записан неточно") });
    // (5 ± √13)/2 are about 0,697 and 4,303. An irrational root given as a decimal, with or
    // without ≈, is asked for in exact form.
    row("approximate roots written with ≈", "x^2 - 5x + 3 = 0", "x₁ ≈ 0,7; x₂ ≈ 4,3",
        { QStringLiteral("Это приближённое значение. Запишите точный ответ через корень: …√…") });
    row("approximate irrational roots", "x^2 - 5x + 3 = 0", "0,697; 4,303",
        { QStringLiteral("Это приближённое значение. Запишите точный ответ через корень: …√…") });
    // For an answer of "every number" the reason picks x = 0 and shows the sides there: 0 = 4.
    row("every number where there are two roots", "x^2 = 4", "любое число",
        { QStringLiteral("Равенство верно не при любом x: при x = 0 получается 0 = 4") });
    row("every number where a denominator vanishes", "x/x = 1", "любое число",
        { QStringLiteral("Число 0 не входит в ответ: при x = 0 знаменатель обращается в нуль") });
    row("roots where every number is one", "(x - 1)^2 = x^2 - 2x + 1", "1",
        { QStringLiteral("Не хватает корней: их бесконечно много") });
    row("interval for an equation", "x^2 = 4", "(2; 3)",
        { QStringLiteral("Корни уравнения — отдельные числа, а не промежутки") });
    // "2; 1/3" is read as the two numbers 2 and 1/3, not as a mixed number: 3 · 2 = 6 and 3 · 1/3
    // = 1.
    row("a whole number and a fraction apart are two", "3x = 7", "2; 1/3",
        { QStringLiteral("Не хватает корней: 1"),
            QStringLiteral("Лишний корень: 2 — при подстановке получается 6 = 7"),
            QStringLiteral("Лишний корень: 1/3 — при подстановке получается 1 = 7") });
    // 5/2 is improper, so "2 5/2" is not a mixed number. Here 2 counts as right, 2,5 is extra
    // because 2,5² = 6,25, and −2 is missing.
    row("an improper fraction after a number is no mixed number", "x^2 = 4", "2 5/2",
        { QStringLiteral("Не хватает корней: 1"),
            QStringLiteral("Лишний корень: 2,5 — при подстановке получается 6,25 = 4") });

    // Inequalities.
    row("pole taken into the answer", "(x − 2)/(x + 3) ≥ 0", "(−∞; −3] ∪ [2; +∞)",
        { QStringLiteral("Число −3 не входит в ответ: при x = −3 знаменатель обращается в нуль") });
    // (x − 2)/(x + 3) ≥ 0 has the answer (−∞; −3) ∪ [2; +∞): 2 makes the fraction zero and
    // belongs, while −3 makes the denominator zero and never does.
    row("non-strict end left out", "(x − 2)/(x + 3) ≥ 0", "(−∞; −3) ∪ (2; +∞)",
        { QStringLiteral("Число 2 должно входить в ответ: неравенство нестрогое") });
    // x² − 5x + 6 > 0 is strict, so 2 must stay out.
    row("strict end taken", "x^2 - 5x + 6 > 0", "(-∞; 2] ∪ (3; +∞)",
        { QStringLiteral("Число 2 не входит в ответ: неравенство строгое") });
    // A stretch or number of the answer that the pupil did not write is
    // said by where to look, never by its ends; a zero of a denominator is a
    // fact of the task.
    row("an interval missing", "x² > 4", "(−∞; −2)",
        { QStringLiteral("Не хватает промежутка: проверьте знак выражения правее x = −2") });
    // Here the stretch before the pole −3 is missing; it is pointed to from 2, the pupil's own
    // end.
    row("an interval up to a pole missing", "(x − 2)/(x + 3) ≥ 0", "[2; +∞)",
        { QStringLiteral("Не хватает промежутка: проверьте знак выражения левее x = 2") });
    // x(x − 1)(x − 2)(x − 3) > 0 gives (−∞; 0) ∪ (1; 2) ∪ (3; +∞), so two stretches are missing.
    row("two intervals missing", "x(x − 1)(x − 2)(x − 3) > 0", "(−∞; 0)",
        { QStringLiteral("Не хватает промежутков: 2 — проверьте знак выражения правее x = 0") });
    // With nothing written there is no pupil's number to point from, so the reason gives only the
    // count.
    row("intervals missing, nothing written", "x² > 4", "решений нет",
        { QStringLiteral("Не хватает промежутков: 2 — проверьте знак выражения") });
    // x² ≤ 4 gives [−2; 2], so (2; 3] is extra; it is pointed to as lying left of the pupil's 3.
    row("an interval too many", "x^2 <= 4", "[-2; 3]",
        { QStringLiteral("Лишний промежуток: проверьте знак выражения левее x = 3") });
    // (x − 2)(x − 3) ≥ 0 gives (−∞; 2] ∪ [3; +∞), and the pupil's union takes in (2; 3) as well.
    row("an interval between the pupil's ends", "(x − 2)(x − 3) >= 0", "(-∞; 3] ∪ [3; +∞)",
        { QStringLiteral("Лишний промежуток: проверьте знак выражения левее x = 3") });
    // Both ends of the missing [5; +∞), 5 and +∞, are the pupil's own, so that stretch may be
    // named in full.
    row("an interval with both ends the pupil's", "x^2 > 4", "(−∞; −2) ∪ (2; 5)",
        { QStringLiteral(
            "Промежуток [5; +∞) тоже входит в ответ: на нём левая часть больше правой") });
    // (x + 4)² ≤ 0 holds only at x = −4, and no number is named because the pupil wrote none.
    row("an isolated number missing", "(x + 4)^2 <= 0", "решений нет",
        { QStringLiteral("Не хватает числа: проверьте знак выражения") });
    // (x² − 4)² > 0 leaves out both −2 and 2, so the pupil's answer keeps 2 as an extra number.
    row("a number too many", "(x^2 − 4)^2 > 0", "x ≠ −2",
        { QStringLiteral("Лишнее число: проверьте знак выражения правее x = −2") });
    // The ends are 1 ± √2, and 1 − √2 ≈ −0,414, so −0,4 is an approximate irrational end.
    row("an end written approximately", "x² − 2x − 1 ≥ 0", "(−∞; −0,4] ∪ [1 + √2; +∞)",
        { QStringLiteral(
            "Число −0,4 — приближённое значение конца промежутка; запишите его точно") });
    // √7 ≈ 2,6458, so −2,65 stands for −√7.
    row("an end written approximately, strict", "x² − 7 < 0", "(−2,65; √7)",
        { QStringLiteral(
            "Число −2,65 — приближённое значение конца промежутка; запишите его точно") });
    // 3 − 2x − 2 > x gives 1 > 3x, so x < 1/3, and 0,3 is an inexact rational end.
    row("a rational end written approximately", "3 − 2(x + 1) > x", "x < 0,3",
        { QStringLiteral("Число 0,3 записано неточно") });
    // x/x = 1 is an equation, so the reason speaks of the equality rather than of a sign.
    row("every x but a few, stretches missing", "x/x = 1", "x > 5",
        { QStringLiteral("Не хватает промежутков: 2 — проверьте равенство левее x = 5") });
    // −2x + 4 ≤ 0 gives x ≥ 2; the pupil's x ≤ 2 is the side where the inequality fails, plus the
    // shared end.
    row("sign turned", "−2x + 4 ≤ 0", "x ≤ 2",
        { QStringLiteral(
            "Знак перевёрнут: в ответ взяты промежутки, на которых неравенство неверно") });
    // The right answer is (−2; 2], so the pupil's (2; 3) is extra and is pointed to from the
    // pupil's 3.
    row("double inequality overshoots", "−3 < 2x + 1 ≤ 5", "-2 < x < 3",
        { QStringLiteral("Лишний промежуток: проверьте оба неравенства левее x = 3") });
    // At x = 3, 2x + 1 = 7 breaks the right-hand inequality, and the reason names which part
    // fails.
    row("double inequality overshoots the pupil's end", "−3 < 2x + 1 ≤ 5", "-2 < x ≤ 2; x = 3",
        { QStringLiteral("Число 3 не входит в ответ: при x = 3 не выполняется "
                         "неравенство 2x + 1 ≤ 5") });
    // x > 1; x < 5 gives (1; 5), so (1; 6) overshoots by [5; 6).
    row("system overshoots", "x > 1; x < 5", "(1; 6)",
        { QStringLiteral("Лишний промежуток: проверьте неравенства системы левее x = 6") });

    // Systems.
    row("a pair missing", "x^2 + y^2 = 13; x + y = 5", "(2; 3)",
        { QStringLiteral("Не хватает решений: 1") });
    // The only pair is (3; 2). (2; 3) fits the first equation but gives 2 − 3 = −1 in the second,
    // and the reason adds that x comes first.
    row("swapped coordinates", "x + y = 5; x - y = 1", "(2; 3)",
        { QStringLiteral("Не хватает решений: 1"),
            QStringLiteral("Пара (2; 3) не подходит: во втором уравнении получается −1 = 1; "
                           "первым в паре пишут x") });
    // (4; 3) gives 4 + 3 = 7 in the first equation.
    row("a pair that breaks the first equation", "x + y = 5; x - y = 1", "(3; 2), (4; 3)",
        { QStringLiteral("Пара (4; 3) не подходит: в первом уравнении получается 7 = 5") });
    row("no pairs said where there are", "x + y = 5; x - y = 1", "нет решений",
        { QStringLiteral("Не хватает решений: 1") });
    // The right line is y = 5 − x; the pupil's y = 6 − x is another line, and the reason says so
    // without giving the right one.
    row("infinitely many pairs on another line", "x + y = 5; 2x + 2y = 10",
        "бесконечно много решений: y = 6 − x",
        { QStringLiteral("Решений бесконечно много, но их прямая записана неверно") });
}

void TestCheck::verdicts()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(QStringList, reasons);
    const AnswerVerdict verdict = CheckAnswer(task, answer);
    // A readable task and answer give no task problem and no reading error, only reasons.
    QCOMPARE(verdict.taskProblem, QString());
    QCOMPARE(verdict.readingError, QString());
    QCOMPARE(verdict.reasons, reasons);
    QCOMPARE(verdict.right, reasons.isEmpty());
    // No reason produced for these rows may reveal a number of the right answer that the pupil did
    // not write.
    QCOMPARE(GivenAway(task, answer, verdict.reasons), QStringList());
    // The same against the solution a window holds already.
    const AnswerVerdict held = CheckAnswer(SolveTask(task), answer);
    QCOMPARE(held.reasons, reasons);
    QCOMPARE(held.right, reasons.isEmpty());
}

void TestCheck::unreadable_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");

    // Each row gives the message, then the start and length of the marked part of the answer; "  "
    // is marked from 0 across both spaces.
    QTest::newRow("empty") << "x^2 = 4"
                           << "  " << QStringLiteral("ответ пуст") << 0 << 2;
    QTest::newRow("unknown sign") << "x^2 = 4"
                                  << "2 # 3" << QStringLiteral("непонятный знак «#»") << 2 << 1;
    QTest::newRow("unknown word") << "x^2 = 4"
                                  << "два" << QStringLiteral("непонятное слово «два»") << 0 << 3;
    // "x = " ends after the sign, so the missing number is marked at 3, the trailing space.
    QTest::newRow("number missing") << "x^2 = 4"
                                    << "x = " << QStringLiteral("не хватает числа") << 3 << 1;
    QTest::newRow("root of a negative")
        << "x^2 = 4"
        << "√-4" << QStringLiteral("корень из отрицательного числа") << 0 << 1;
    // The whole interval "(3; 2)", six characters long, is marked.
    QTest::newRow("interval ends the wrong way")
        << "x > 1"
        << "(3; 2)" << QStringLiteral("в промежутке левый конец должен быть меньше правого") << 0
        << 6;
    QTest::newRow("infinity in a square bracket")
        << "x > 1"
        << "(1; +∞]" << QStringLiteral("бесконечность не входит в промежуток: у неё круглая скобка")
        << 6 << 1;
    // The missing bracket is marked at 6, just past the end of "(5 - 1".
    QTest::newRow("unclosed bracket")
        << "x^2 = 4"
        << "(5 - 1" << QStringLiteral("не хватает закрывающей скобки") << 6 << 1;
    QTest::newRow("pair without brackets")
        << "x + y = 5; x - y = 1"
        << "3; 2" << QStringLiteral("пару чисел пишут в скобках: (2; 3)") << 0 << 1;
    QTest::newRow("division by zero") << "x^2 = 4"
                                      << "1/0" << QStringLiteral("деление на нуль") << 1 << 1;

    // A number glued to x is no root, whatever the pupil meant by it.
    const QString glued = QStringLiteral("перед x стоит число: в ответе пишут x = …");
    // The mark covers the number and its x: "3x" is 2 long, "2x₁" and "−3x" are 3 long, and in "x₁
    // = 3; 2x₂ = 2" the mark starts at 8.
    QTest::newRow("glued coefficient") << "x² − 5x + 6 = 0"
                                       << "3x = 2" << glued << 0 << 2;
    QTest::newRow("glued coefficient of a named root") << "x² − 5x + 6 = 0"
                                                       << "2x₁ = 3; x₂ = 2" << glued << 0 << 3;
    QTest::newRow("glued coefficient of the second root") << "x² − 5x + 6 = 0"
                                                          << "x₁ = 3; 2x₂ = 2" << glued << 8 << 3;
    QTest::newRow("glued coefficient with a sign") << "x² = 9"
                                                   << "−3x = 3" << glued << 0 << 3;
    QTest::newRow("glued coefficient, the task itself") << "2x = 6"
                                                        << "2x = 6" << glued << 0 << 2;
    // "бесконечно много корней" is 23 characters long and all of it is marked, because for an
    // equation the pupil must say which x fit.
    QTest::newRow("infinitely many for an equation")
        << "(x - 1)^2 = x^2 - 2x + 1"
        << "бесконечно много корней" << QStringLiteral("запишите, какие x подходят") << 0 << 23;
}

void TestCheck::unreadable()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(QString, error);
    QFETCH(int, position);
    QFETCH(int, length);
    const AnswerVerdict verdict = CheckAnswer(task, answer);
    QCOMPARE(verdict.readingError, error);
    QCOMPARE(verdict.errorPosition, position);
    QCOMPARE(verdict.errorLength, length);
    // In each row a reading error comes with right set to false.
    QVERIFY(!verdict.right);
}

void TestCheck::taskWithoutAnswer()
{
    // A task with nothing after "=" is reported as a task problem both from its text and from
    // SolveTask's result; a task that is not solved gets a different prefix.
    QCOMPARE(CheckAnswer(u"x^2 = ", u"2").taskProblem,
        QStringLiteral("Не удалось прочитать задание: после «=» нет числа"));
    QCOMPARE(CheckAnswer(SolveTask(u"x^2 = "), u"2").taskProblem,
        QStringLiteral("Не удалось прочитать задание: после «=» нет числа"));
    QVERIFY(CheckAnswer(u"sin(x) = 0", u"0")
                .taskProblem.startsWith(QStringLiteral("Это задание пока не решается: ")));
}

void TestCheck::hostileAnswers_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");

    // A hundred numbers, 0 to 99, each followed by "; ".
    QString hundredRoots;
    for (int i = 0; i < 100; ++i)
        hundredRoots += QString::number(i) + QStringLiteral("; ");
    QTest::newRow("a hundred roots") << "x^2 = 4" << hundredRoots;
    QTest::newRow("ten thousand characters") << "x^2 = 4" << QString(10000, QLatin1Char('9'));
    QTest::newRow("1E+400") << "x^2 = 4"
                            << "1E+400";
    QTest::newRow("1E+400 in an inequality") << "(x − 2)/(x + 3) ≥ 0"
                                             << "(−∞; −1E+400) ∪ [2; 1E+400]";
    QTest::newRow("nonsense") << "x^2 = 4"
                              << ")(;;]][[{{∪∪";
    // 900 opening brackets, then 2, then 900 closing ones.
    QTest::newRow("deep brackets")
        << "x^2 = 4"
        << QString(900, QLatin1Char('(')) + QStringLiteral("2") + QString(900, QLatin1Char(')'));
    QTest::newRow("roots of different numbers") << "x^2 = 4"
                                                << "√2 + √3";
    QTest::newRow("huge exponent") << "x^2 = 4"
                                   << "1E+99999999999";
    // A repeating decimal whose period is 1990 sevens, and below it 1990 sevens followed by ½.
    QTest::newRow("repeating decimal with a long period")
        << "x^2 = 4" << QStringLiteral("0,(") + QString(1990, QLatin1Char('7')) + u')';
    QTest::newRow("fraction sign after a long number")
        << "x^2 = 4" << QString(1990, QLatin1Char('7')) + QStringLiteral("½");
}

void TestCheck::hostileAnswers()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    const AnswerVerdict verdict = CheckAnswer(task, answer);
    // Whatever the input, the checker must reject it with a reason or a reading error and give at
    // most five reasons.
    QVERIFY(!verdict.right);
    QVERIFY(!verdict.reasons.isEmpty() || !verdict.readingError.isEmpty());
    QVERIFY(verdict.reasons.size() <= 5);
}

// The search that every verdict above and the golden tables' verdicts pass
// through finds a number of the right answer in the reasons the check gave
// before it withheld them, and nothing in a reason that names only the
// pupil's numbers, however they spelled them.
void TestCheck::givenAway_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("found");
    // Adds one row; found lists the numbers the search must report, and leaving it empty means
    // none.
    const auto row = [](const char *name, const char *task, const char *answer, const char *reason,
                         QStringList found = {}) {
        QTest::newRow(name) << QString::fromUtf8(task) << QString::fromUtf8(answer)
                            << QString::fromUtf8(reason) << found;
    };
    // The right answer's end 2 is named, though the pupil wrote only −2.
    row("a missing interval named", "x² > 4", "(−∞; −2)",
        "Промежуток (2; +∞) тоже входит в ответ: на нём левая часть больше правой", { "2" });
    // 1 − √2 is the exact end that the pupil wrote as −0,4, so it is found, while −0,4 is not.
    row("an exact end beside the pupil's decimal", "x² − 2x − 1 ≥ 0", "(−∞; −0,4] ∪ [1 + √2; +∞)",
        "Промежуток (1 − √2; −0,4] не входит в ответ: на нём выражение отрицательно", { "1 − √2" });
    row("an exact end as a number", "x² − 7 < 0", "(−2,65; √7)",
        "Число −√7 не входит в ответ: неравенство строгое", { "−√7" });
    row("a fraction beside the pupil's decimal", "3 − 2(x + 1) > x", "x < 0,3",
        "Промежуток [0,3; 1/3) тоже входит в ответ: на нём левая часть больше правой", { "1/3" });
    // Both coordinates of the right pair are found.
    row("a pair named", "x + y = 5; x - y = 1", "(1; 4)", "Пара (3; 2) подходит", { "3", "2" });
    // −3 is a zero of the denominator, a fact of the task, so it is not counted.
    row("a zero of a denominator said as such", "(x − 2)/(x + 3) ≥ 0", "[2; +∞)",
        "Число −3 не входит в ответ: при x = −3 знаменатель обращается в нуль");
    // 1 is the pupil's root, and 2 and 0 are values of the sides after substitution, so nothing is
    // found.
    row("values after a substitution", "x² − 5x + 6 = 0", "1",
        "Лишний корень: 1 — при подстановке получается 2 = 0");
    // 1 + √3 is the pupil's own number, so nothing is found.
    row("the pupil's own numbers, spelled their way", "x^2 - 2x - 2 >= 0",
        "x <= 1-sqrt(3); x > 1 + √3", "Число 1 + √3 должно входить в ответ: неравенство нестрогое");
    // ± stands for both (5 − √13)/2 and (5 + √13)/2, so the first one is the pupil's.
    row("the pupil's numbers, plus-minus", "x^2 - 5x + 3 < 0", "x ∈ ((5 ± √13)/2)",
        "Число (5 − √13)/2 не входит в ответ: неравенство строгое");
    // 7/3 equals the pupil's 2 1/3, so nothing is found.
    row("the pupil's mixed number", "3x ≥ 7", "x > 2 1/3",
        "Число 7/3 должно входить в ответ: неравенство нестрогое");
}

void TestCheck::givenAway()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(QString, reason);
    QFETCH(QStringList, found);
    QStringList expected;
    // Each expected entry is the reason in «», followed by ": " and one found number, in the order
    // of found.
    for (const QString &number : found)
        expected << QStringLiteral("«") + reason + QStringLiteral("»: ") + number;
    QCOMPARE(GivenAway(task, answer, { reason }), expected);
}

QTEST_GUILESS_MAIN(TestCheck)
#include "tst_check.moc"
