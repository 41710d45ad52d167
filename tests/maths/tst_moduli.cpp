/*
 * Feeds equations and inequalities containing absolute values, typed as free text, to SolveTask
 * and CheckAnswer, and compares the public fields of the result with fixed Russian texts. Those
 * fields are the answer line, the worked steps, the check lines, the number line, the refusal, the
 * reading error with its position, and the graph formulas. Each data slot fills named columns row
 * by row with QTest::newRow, and its paired test slot QFETCHes those columns and compares.
 * initTestCase runs before every other slot, so the locale it sets holds for all rows. Expected
 * texts use the Unicode minus, subscript digits and decimal commas, so any change in how answers
 * are written shows up across many rows at once.
 */
#include "common/givenaway.h"
#include "common/solutiontesting.h"
#include "maths/check.h"
#include "maths/formulareader.h"
#include "maths/task.h"

#include <QtTest>

// Equations and inequalities with |…| typed in the task line: what the
// pupil sees, through the public functions of the task.
class TestModuli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void workedExamples_data();
    void workedExamples();
    void openedOnARange_data();
    void openedOnARange();
    void numberLine();
    void checkLines();
    void refusals_data();
    void refusals();
    void readingErrors_data();
    void readingErrors();
    void graphFormulas_data();
    void graphFormulas();
    void checkAnswer_data();
    void checkAnswer();
};

void TestModuli::initTestCase()
{
    // Expected answers below write decimals with a comma, as in "x₁ = −1,5". The Russian default
    // locale is set once, before any data row runs, so that the comparisons do not follow the
    // machine's own locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestModuli::answers_data()
{
    // Column names must match the QFETCH names in answers() exactly, or QtTest fails the row at
    // run time.
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    // row prefixes every expected answer with the "Ответ: " label, so each row lists only what
    // follows it. fromUtf8 is needed because the literals hold signs such as −, ₁ and ∈ that plain
    // char strings do not carry as Latin-1.
    const auto row = [](const char *name, const char *task, const char *answer) {
        QTest::newRow(name) << QString::fromUtf8(task)
                            << QStringLiteral("Ответ: ") + QString::fromUtf8(answer);
    };

    // |f| = a, typed as pupils type it.
    row("|f| = a", "|x − 3| = 5", "x₁ = −2; x₂ = 8");
    // No spaces around the signs must give the same answer as the spaced form above.
    row("|f| = a without spaces", "|x−3|=5", "x₁ = −2; x₂ = 8");
    // The ASCII hyphen is read as the same minus as U+2212.
    row("|f| = a, ASCII minus", "|x-3| = 5", "x₁ = −2; x₂ = 8");
    // The Cyrillic letter х is taken as the Latin x, and the answer is still written with the
    // Latin x.
    row("|f| = a, Cyrillic х", "|х − 3| = 5", "x₁ = −2; x₂ = 8");
    // A zero right side gives x − 3 = 0 once, so the answer has one unnumbered root instead of two
    // equal ones.
    row("|f| = 0: one equation", "|x − 3| = 0", "x = 3");
    // A negative right side is caught before any splitting. The expected text for an equation with
    // no roots is "корней нет".
    row("|f| = a < 0", "|x − 3| = −2", "корней нет");
    row("number on the left", "5 = |2x − 1|", "x₁ = −2; x₂ = 3");
    // Moving 1/3 leaves |x| = 2/3, so the roots are ±2/3 and stay as fractions.
    row("numbers moved", "|x| + 1/3 = 1", "x₁ = −2/3; x₂ = 2/3");
    // 7 = 3 + |2x − 1| gives |2x − 1| = 4, then 2x = 5 or 2x = −3, so the roots are 2,5 and −1,5,
    // written as decimals.
    row("numbers moved from the right", "7 = 3 + |2x − 1|", "x₁ = −1,5; x₂ = 2,5");
    row("decimals", "|x − 0,5| = 1,5", "x₁ = −1; x₂ = 2");
    // x² − 5x = 6 gives −1 and 6, and x² − 5x = −6 gives 2 and 3. All four roots are numbered in
    // increasing order, whichever equation produced them.
    row("quadratic under the modulus", "|x² − 5x| = 6", "x₁ = −1; x₂ = 2; x₃ = 3; x₄ = 6");
    // |f| = |g|.
    row("|f| = |g|", "|2x + 1| = |x − 4|", "x₁ = −5; x₂ = 1");
    // Both sides agree for each x, so the expected answer is the "any number" text rather than a
    // list of roots.
    row("|f| = |−f|: every x", "|x − 1| = |1 − x|", "x — любое число");
    // |f| = g.
    row("|f| = g, a root struck", "|x − 2| = 2x − 7", "x = 5");
    // x² − 4 = 3x gives 4 and −1, and x² − 4 = −3x gives 1 and −4. The condition 3x ≥ 0 keeps only
    // 1 and 4.
    row("|f| = g, quadratic", "|x² − 4| = 3x", "x₁ = 1; x₂ = 4");
    // x − 1 = x² − 3 gives 2 and −1, and −1 is struck because x² − 3 = −2 there. x² + x − 4 = 0
    // gives (−1 ± √17)/2, and only the negative one, near −2,56, keeps x² − 3 ≥ 0.
    row("|f| = g, irrational root kept", "|x − 1| = x² − 3", "x₁ = (−1 − √17)/2; x₂ = 2");
    // When the solution set is a whole ray, the equation's answer is written in interval notation
    // instead of as roots.
    row("|x| = x: a ray", "|x| = x", "x ∈ [0; +∞)");
    row("|x| = −x: a ray", "|x| = −x", "x ∈ (−∞; 0]");
    // t = |x|.
    row("t = |x|", "x² − 5|x| + 6 = 0", "x₁ = −3; x₂ = −2; x₃ = 2; x₄ = 3");
    // t² + t − 2 = 0 gives t = −2 and t = 1. The negative t is dropped, leaving only ±1.
    row("t = |x|, a negative t", "x² + |x| − 2 = 0", "x₁ = −1; x₂ = 1");
    // |x|³ = 8 gives |x| = 2.
    row("power of |x|", "|x|³ = 8", "x₁ = −2; x₂ = 2");
    // Nested moduli.
    row("nested", "||x| − 1| = 2", "x₁ = −3; x₂ = 3");
    row("nested beside another, by ranges", "||x| − 1| + |x| = 3", "x₁ = −2; x₂ = 2");
    row("nested inequality, by ranges", "||x − 1| − 2| < |x|", "x ∈ (−∞; −0,5) ∪ (1,5; +∞)");
    // Ten levels of nesting must still be solved; the six roots are listed in increasing order.
    row("ten nested", "||||||||||x − 1| − 2| − 3| − 4| − 5| − 6| − 7| − 8| − 9| − 10| = 1",
        "x₁ = −54; x₂ = −52; x₃ = −34; x₄ = 36; x₅ = 54; x₆ = 56");
    // By ranges.
    row("sum of moduli", "|x − 1| + |x + 2| = 5", "x₁ = −3; x₂ = 2");
    // On −2 ≤ x ≤ 1 the sum equals (1 − x) + (x + 2) = 3 for every x, so the answer is the closed
    // segment.
    row("sum of moduli on a whole range", "|x − 1| + |x + 2| = 3", "x ∈ [−2; 1]");
    // The sum of distances to 1 and −2 is never below 3, so 2 is never reached.
    row("sum of moduli, no roots", "|x − 1| + |x + 2| = 2", "корней нет");
    // On −3 ≤ x < 1 the left side is 2x + 2, which gives x = 0. Outside that range it is the
    // constant −4 or 4, never 2.
    row("difference of moduli", "|x + 3| − |x − 1| = 2", "x = 0");
    row("a factor beside the modulus", "2|x − 1| = 6", "x₁ = −2; x₂ = 4");
    row("a modulus divided", "|x − 1|/2 = 3", "x₁ = −5; x₂ = 7");
    row("a factor and numbers moved", "2|x − 1| − 3 = 5", "x₁ = −3; x₂ = 5");
    // −|x − 1| is never positive, so it cannot equal 3.
    row("a minus before the modulus", "−|x − 1| = 3", "корней нет");
    // For x < 0 the equation is −x² = 4, which has no root. For x ≥ 0 it is x² = 4, so only x = 2
    // remains.
    row("x times its modulus", "x|x| = 4", "x = 2");
    // GiNaC's abs() would write |x|·|x| as x times its conjugate.
    row("a modulus squared", "|x| · |x| = 4", "x₁ = −2; x₂ = 2");
    // With t = |x|, t² − 3t + 2 ≥ 0 holds for t ≤ 1 or t ≥ 2. That gives |x| ≤ 1 or |x| ≥ 2.
    row("square of a modulus", "|x|² − 3|x| + 2 ≥ 0", "x ∈ (−∞; −2] ∪ [−1; 1] ∪ [2; +∞)");
    // −1 < x² − 2 < 1 means 1 < x² < 3. The irrational ends are kept exactly as ±√3.
    row("irrational zeros under the modulus", "|x² − 2| < 1", "x ∈ (−√3; −1) ∪ (1; √3)");
    // The product equals |x² − 1|, and x² − 1 = ±3 gives x² = 4 or x² = −2.
    row("two moduli multiplied", "|x − 1||x + 1| = 3", "x₁ = −2; x₂ = 2");
    // On [5; 6] the five distances to the left sum to 5x − 15 and the five to the right to 40 −
    // 5x, always 25. Outside that segment the sum is larger.
    row("ten moduli",
        "|x − 1| + |x − 2| + |x − 3| + |x − 4| + |x − 5| + |x − 6| + |x − 7| + "
        "|x − 8| + |x − 9| + |x − 10| = 25",
        "x ∈ [5; 6]");
    // Inequalities.
    row("|f| < a", "|x − 2| < 3", "x ∈ (−1; 5)");
    // The ASCII pair <= is read as ≤.
    row("|f| ≤ a", "|x − 2| <= 3", "x ∈ [−1; 5]");
    // A number on the left of > is handled like |f| < a.
    row("a > |f|", "3 > |x − 1|", "x ∈ (−2; 4)");
    row("|f| > a", "|2x − 1| > 5", "x ∈ (−∞; −2) ∪ (3; +∞)");
    row("|f| ≥ a", "|2x − 1| ≥ 5", "x ∈ (−∞; −2] ∪ [3; +∞)");
    // |f| ≤ 0 holds only where f = 0, so the answer is a single value, not an interval.
    row("|f| ≤ 0", "|x − 1| ≤ 0", "x = 1");
    // |f| > 0 fails only at the zero of f, so the answer is written as an exclusion.
    row("|f| > 0", "|x − 1| > 0", "x ≠ 1");
    // For inequalities the empty answer reads "решений нет", while equations use "корней нет".
    row("|f| < 0", "|x − 1| < 0", "решений нет");
    row("|f| ≥ 0", "|x − 1| ≥ 0", "x — любое число");
    row("|f| > a < 0", "|x − 1| > −2", "x — любое число");
    row("|f| < a < 0", "|x − 1| < −1", "решений нет");
    row("numbers moved", "|x + 1| + 2 < 5", "x ∈ (−4; 2)");
    // Dividing by −2 turns ≥ into ≤ and gives |x + 1| ≤ 2.
    row("a negative factor turns the sign", "−2|x + 1| ≥ −4", "x ∈ [−3; 1]");
    row("quadratic under the modulus", "|x² − 1| < 3", "x ∈ (−2; 2)");
    // x² − 5 > 4 gives |x| > 3, and x² − 5 < −4 gives x² < 1. The three pieces are joined in
    // order.
    row("quadratic, the union", "|x² − 5| > 4", "x ∈ (−∞; −3) ∪ (−1; 1) ∪ (3; +∞)");
    // Both parts of the double inequality are applied: 1 < |x − 2| gives the outer rays and |x −
    // 2| < 3 the inner segment, and their common part is two intervals.
    row("double inequality", "1 < |x − 2| < 3", "x ∈ (−1; 1) ∪ (3; 5)");
    // 1 < x² − 2 < 3 gives √3 < |x| < √5. −3 < x² − 2 < −1 gives |x| < 1.
    row("double inequality, quadratic", "1 < |x² − 2| < 3", "x ∈ (−√5; −√3) ∪ (−1; 1) ∪ (√3; √5)");
    row("by ranges", "|x − 1| + |x + 2| > 5", "x ∈ (−∞; −3) ∪ (2; +∞)");
    row("by ranges, every x", "|x − 1| + |x + 2| ≥ 3", "x — любое число");
    row("by ranges, a segment", "|x − 1| + |x + 2| ≤ 3", "x ∈ [−2; 1]");
    // For x ≥ 3 the condition x − 3 < 2x always holds. For x < 3, 3 − x < 2x needs x > 1, so the
    // two parts join into (1; +∞).
    row("modulus against x", "|x − 3| < 2x", "x ∈ (1; +∞)");
}

// Each row passes the task text and the full expected answer line, label included, to
// compareAnswer.
void TestModuli::answers()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    compareAnswer(task, answer);
}

// Each row lists the whole worked solution, step by step in the order shown, ending with the
// answer line.
void TestModuli::workedExamples_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("modulus equal to a number")
        << QStringLiteral("|x − 3| = 5")
        << QStringList { QStringLiteral("|x − 3| = 5, когда x − 3 = 5 или x − 3 = −5."),
               QStringLiteral("Решим уравнение x − 3 = 5."),
               QStringLiteral("Перенесём −3 в правую часть с противоположным знаком: x = 5 + 3."),
               QStringLiteral("x = 8."), QStringLiteral("Решим уравнение x − 3 = −5."),
               QStringLiteral("Перенесём −3 в правую часть с противоположным знаком: x = −5 + 3."),
               QStringLiteral("x = −2."), QStringLiteral("Ответ: x₁ = −2; x₂ = 8") };
    // Both linear equations are solved first, and then the condition 2x − 7 ≥ 0 is checked root by
    // root. The check lines go in increasing order, 3 before 5, although 5 was found first.
    QTest::newRow("modulus by the definition")
        << QStringLiteral("|x − 2| = 2x − 7")
        << QStringList { QStringLiteral("По определению модуля |x − 2| = 2x − 7, когда 2x − 7 ≥ 0 "
                                        "и x − 2 = 2x − 7 или x − 2 = −(2x − 7)."),
               QStringLiteral("Решим уравнение x − 2 = 2x − 7."),
               QStringLiteral("Перенесём 2x в левую часть, а −2 — в правую с противоположными "
                              "знаками: x − 2x = −7 + 2."),
               QStringLiteral("Приведём подобные слагаемые: −x = −5."),
               QStringLiteral("Разделим обе части уравнения на −1: x = 5."),
               QStringLiteral("Решим уравнение x − 2 = −(2x − 7)."),
               QStringLiteral("Раскроем скобки: x − 2 = −2x + 7."),
               QStringLiteral("Перенесём −2x в левую часть, а −2 — в правую с противоположными "
                              "знаками: x + 2x = 7 + 2."),
               QStringLiteral("Приведём подобные слагаемые: 3x = 9."),
               QStringLiteral("Разделим обе части уравнения на 3: x = 3."),
               QStringLiteral("При x = 3: 2x − 7 = −1 < 0, поэтому x = 3 не подходит."),
               QStringLiteral("При x = 5: 2x − 7 = 3 ≥ 0, корень подходит."),
               QStringLiteral("Ответ: x = 5") };
    // The substitution step notes x² = t², so the quadratic is written in t. The discriminant 1 +
    // 8 = 9 gives t = (−1 ± 3)/2.
    QTest::newRow("new unknown t = |x|")
        << QStringLiteral("x² + |x| − 2 = 0")
        << QStringList { QStringLiteral("Введём новую переменную t = |x|, t ≥ 0 (x² = |x|² = t²). "
                                        "Тогда t² + t − 2 = 0."),
               QStringLiteral("D = b² − 4ac = 1² − 4 · 1 · (−2) = 9."),
               QStringLiteral("D > 0, поэтому уравнение имеет два корня: t = (−b ± √D)/(2a) = "
                              "(−1 ± 3)/2."),
               QStringLiteral("t₁ = −2, t₂ = 1."),
               QStringLiteral("t = −2 не подходит: модуль не бывает отрицательным."),
               QStringLiteral("|x| = 1, x = −1 или x = 1."),
               QStringLiteral("Ответ: x₁ = −1; x₂ = 1") };
    // The two zeros, −2 and 1, give three ranges numbered 1) to 3). The left end belongs to the
    // middle range and the last range is closed at 1, so each x falls into exactly one range.
    QTest::newRow("sum of moduli by ranges")
        << QStringLiteral("|x − 1| + |x + 2| = 5")
        << QStringList {
               QStringLiteral("Выражения под модулями обращаются в нуль при x = −2 и x = 1; эти "
                              "точки делят числовую прямую на промежутки."),
               QStringLiteral("1) x < −2: |x − 1| = −(x − 1), |x + 2| = −(x + 2), и уравнение "
                              "примет вид −(x − 1) − (x + 2) = 5."),
               QStringLiteral("Раскроем скобки: −x + 1 − x − 2 = 5."),
               QStringLiteral("Приведём подобные слагаемые: −2x − 1 = 5."),
               QStringLiteral("Перенесём −1 в правую часть с противоположным знаком: −2x = 5 + 1."),
               QStringLiteral("−2x = 6."),
               QStringLiteral("Разделим обе части уравнения на −2: x = −3."),
               QStringLiteral("x = −3 входит в промежуток."),
               QStringLiteral("2) −2 ≤ x < 1: |x − 1| = −(x − 1), |x + 2| = x + 2, и уравнение "
                              "примет вид −(x − 1) + (x + 2) = 5."),
               QStringLiteral("Раскроем скобки: −x + 1 + x + 2 = 5."),
               QStringLiteral("Приведём подобные слагаемые: 3 = 5."),
               QStringLiteral("Равенство 3 = 5 неверно ни при каком x."),
               QStringLiteral("3) x ≥ 1: |x − 1| = x − 1, |x + 2| = x + 2, и уравнение примет "
                              "вид (x − 1) + (x + 2) = 5."),
               QStringLiteral("Раскроем скобки: x − 1 + x + 2 = 5."),
               QStringLiteral("Приведём подобные слагаемые: 2x + 1 = 5."),
               QStringLiteral("Перенесём 1 в правую часть с противоположным знаком: 2x = 5 − 1."),
               QStringLiteral("2x = 4."),
               QStringLiteral("Разделим обе части уравнения на 2: x = 2."),
               QStringLiteral("x = 2 входит в промежуток."),
               QStringLiteral("Ответ: x₁ = −3; x₂ = 2"),
           };
    // The root −2 of range 1 is rejected because that range is x < −2 strictly. The middle range
    // holds for all its x, and x = 1 from range 3 closes the segment, giving [−2; 1].
    QTest::newRow("a range's root outside it, a whole range")
        << QStringLiteral("|x − 1| + |x + 2| = 3")
        << QStringList {
               QStringLiteral("Выражения под модулями обращаются в нуль при x = −2 и x = 1; эти "
                              "точки делят числовую прямую на промежутки."),
               QStringLiteral("1) x < −2: |x − 1| = −(x − 1), |x + 2| = −(x + 2), и уравнение "
                              "примет вид −(x − 1) − (x + 2) = 3."),
               QStringLiteral("Раскроем скобки: −x + 1 − x − 2 = 3."),
               QStringLiteral("Приведём подобные слагаемые: −2x − 1 = 3."),
               QStringLiteral("Перенесём −1 в правую часть с противоположным знаком: −2x = 3 + 1."),
               QStringLiteral("−2x = 4."),
               QStringLiteral("Разделим обе части уравнения на −2: x = −2."),
               QStringLiteral("x = −2 не входит в промежуток."),
               QStringLiteral("2) −2 ≤ x < 1: |x − 1| = −(x − 1), |x + 2| = x + 2, и уравнение "
                              "примет вид −(x − 1) + (x + 2) = 3."),
               QStringLiteral("Раскроем скобки: −x + 1 + x + 2 = 3."),
               QStringLiteral("Приведём подобные слагаемые: 3 = 3."),
               QStringLiteral("Равенство 3 = 3 верно при любом x."),
               QStringLiteral("Равенство верно при всех x этого промежутка: −2 ≤ x < 1."),
               QStringLiteral("3) x ≥ 1: |x − 1| = x − 1, |x + 2| = x + 2, и уравнение примет "
                              "вид (x − 1) + (x + 2) = 3."),
               QStringLiteral("Раскроем скобки: x − 1 + x + 2 = 3."),
               QStringLiteral("Приведём подобные слагаемые: 2x + 1 = 3."),
               QStringLiteral("Перенесём 1 в правую часть с противоположным знаком: 2x = 3 − 1."),
               QStringLiteral("2x = 2."),
               QStringLiteral("Разделим обе части уравнения на 2: x = 1."),
               QStringLiteral("x = 1 входит в промежуток."),
               QStringLiteral("Ответ: x ∈ [−2; 1]"),
           };
    // A strict |f| < a becomes one double inequality, solved in a single step for all three parts.
    QTest::newRow("|f| < a as a double inequality")
        << QStringLiteral("|x − 2| < 3")
        << QStringList { QStringLiteral("Неравенство |x − 2| < 3 равносильно двойному неравенству "
                                        "−3 < x − 2 < 3."),
               QStringLiteral("Прибавим 2 ко всем частям неравенства: −1 < x < 5."),
               QStringLiteral("Ответ: x ∈ (−1; 5)") };
    // The negative factor is divided out first, turning the sign, before the modulus is opened.
    QTest::newRow("a negative factor")
        << QStringLiteral("−2|x + 1| ≥ −4")
        << QStringList { QStringLiteral("Разделим обе части неравенства на −2 и сменим знак "
                                        "неравенства на противоположный: |x + 1| ≤ 2."),
               QStringLiteral("Неравенство |x + 1| ≤ 2 равносильно двойному неравенству "
                              "−2 ≤ x + 1 ≤ 2."),
               QStringLiteral("Вычтем 1 из всех частей неравенства: −3 ≤ x ≤ 1."),
               QStringLiteral("Ответ: x ∈ [−3; 1]") };
    // |f| ≥ a splits into two inequalities joined by "или", each solved to the end before the
    // union is written.
    QTest::newRow("|f| ≥ a as two inequalities")
        << QStringLiteral("|2x − 1| ≥ 5")
        << QStringList { QStringLiteral("Неравенство |2x − 1| ≥ 5 выполняется, когда 2x − 1 ≤ −5 "
                                        "или 2x − 1 ≥ 5."),
               QStringLiteral("Решим неравенство 2x − 1 ≤ −5."),
               QStringLiteral("Перенесём −1 в правую часть с противоположным знаком: 2x ≤ −5 + 1."),
               QStringLiteral("2x ≤ −4."),
               QStringLiteral("Разделим обе части неравенства на 2: x ≤ −2."),
               QStringLiteral("Решим неравенство 2x − 1 ≥ 5."),
               QStringLiteral("Перенесём −1 в правую часть с противоположным знаком: 2x ≥ 5 + 1."),
               QStringLiteral("2x ≥ 6."),
               QStringLiteral("Разделим обе части неравенства на 2: x ≥ 3."),
               QStringLiteral("Ответ: x ∈ (−∞; −2] ∪ [3; +∞)") };
    // Each range ends with a "На этом промежутке" line, even when it has no solutions. The union
    // keeps only the parts of the line those ranges give.
    QTest::newRow("inequality by ranges")
        << QStringLiteral("|x − 1| + |x + 2| > 5")
        << QStringList {
               QStringLiteral("Выражения под модулями обращаются в нуль при x = −2 и x = 1; эти "
                              "точки делят числовую прямую на промежутки."),
               QStringLiteral("1) x < −2: |x − 1| = −(x − 1), |x + 2| = −(x + 2), и неравенство "
                              "примет вид −(x − 1) − (x + 2) > 5."),
               QStringLiteral("Раскроем скобки: −x + 1 − x − 2 > 5."),
               QStringLiteral("Приведём подобные слагаемые: −2x − 1 > 5."),
               QStringLiteral("Перенесём −1 в правую часть с противоположным знаком: −2x > 5 + 1."),
               QStringLiteral("−2x > 6."),
               QStringLiteral("Разделим обе части неравенства на −2 и сменим знак неравенства на "
                              "противоположный: x < −3."),
               QStringLiteral("На этом промежутке: x < −3."),
               QStringLiteral("2) −2 ≤ x < 1: |x − 1| = −(x − 1), |x + 2| = x + 2, и неравенство "
                              "примет вид −(x − 1) + (x + 2) > 5."),
               QStringLiteral("Раскроем скобки: −x + 1 + x + 2 > 5."),
               QStringLiteral("Приведём подобные слагаемые: 3 > 5."),
               QStringLiteral("Неравенство 3 > 5 неверно ни при каком x."),
               QStringLiteral("На этом промежутке решений нет."),
               QStringLiteral("3) x ≥ 1: |x − 1| = x − 1, |x + 2| = x + 2, и неравенство примет "
                              "вид (x − 1) + (x + 2) > 5."),
               QStringLiteral("Раскроем скобки: x − 1 + x + 2 > 5."),
               QStringLiteral("Приведём подобные слагаемые: 2x + 1 > 5."),
               QStringLiteral("Перенесём 1 в правую часть с противоположным знаком: 2x > 5 − 1."),
               QStringLiteral("2x > 4."),
               QStringLiteral("Разделим обе части неравенства на 2: x > 2."),
               QStringLiteral("На этом промежутке: x > 2."),
               QStringLiteral("Ответ: x ∈ (−∞; −3) ∪ (2; +∞)"),
           };
}

void TestModuli::workedExamples()
{
    QFETCH(QString, task);
    QFETCH(QStringList, steps);
    const TaskSolution solution = SolveTask(task);
    // The answer is appended after steps(), so each expected list ends with its "Ответ" line. The
    // whole sequence must match, so an added or reordered step fails the row.
    QCOMPARE(solution.steps() << solution.answer, steps);
}

void TestModuli::openedOnARange_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("range");

    // A modulus opened with a minus keeps its bracket, and a minus before
    // it turns into a plus; a modulus written twice is opened once; a range
    // within a range is numbered after it.
    QTest::newRow("subtracted modulus")
        << QStringLiteral("|x + 3| − |x − 1| = 2")
        << QStringLiteral("1) x < −3: |x + 3| = −(x + 3), |x − 1| = −(x − 1), и уравнение примет "
                          "вид −(x + 3) + (x − 1) = 2.");
    // A minus standing before a modulus opened with a minus cancels it, so −(−(x + 1)) is written
    // as x + 1.
    QTest::newRow("modulus with a minus before it")
        << QStringLiteral("|x − 1| = −|x + 1|")
        << QStringLiteral("1) x < −1: |x − 1| = −(x − 1), |x + 1| = −(x + 1), и уравнение примет "
                          "вид −(x − 1) = x + 1.");
    // On x < 0 only |x| is opened, both times it appears. The outer modulus is kept with −x put
    // inside, as |−x − 1|.
    QTest::newRow("the same modulus twice, an outer one left")
        << QStringLiteral("||x| − 1| + |x| = 3")
        << QStringLiteral("1) x < 0: |x| = −x, и уравнение примет вид |−x − 1| − x = 3.");
    // Range 1 leaves |−x − 1|, so it is split again at x = −1, and that sub-range is numbered 1.1.
    QTest::newRow("a range within a range")
        << QStringLiteral("||x| − 1| + |x| = 3")
        << QStringLiteral("1.1) x < −1: |−x − 1| = −x − 1, и уравнение примет вид (−x − 1) − x "
                          "= 3.");
    // On x < −√2 the expression x² − 2 is positive, so it is opened without a minus, and both
    // sides of the double inequality are kept.
    QTest::newRow("double inequality")
        << QStringLiteral("1 < |x² − 2| < 3")
        << QStringLiteral(
               "1) x < −√2: |x² − 2| = x² − 2, и неравенство примет вид 1 < x² − 2 < 3.");
}

void TestModuli::openedOnARange()
{
    QFETCH(QString, task);
    QFETCH(QString, range);
    const QStringList steps = SolveTask(task).steps();
    // Only one step line must match exactly, wherever it stands. On failure all steps are printed,
    // one per line, to show what was produced.
    QVERIFY2(steps.contains(range), qPrintable(steps.join(QLatin1Char('\n'))));
}

void TestModuli::numberLine()
{
    const TaskSolution solution = SolveTask(QStringLiteral("|2x − 1| ≥ 5"));
    QVERIFY(solution.line.has_value());
    const NumberLine &line = *solution.line;
    // |2x − 1| ≥ 5 has the two boundary points −2 and 3, listed from left to right.
    QCOMPARE(line.points.size(), std::size_t(2));
    QCOMPARE(line.points[0].text, QStringLiteral("−2"));
    QCOMPARE(line.points[1].text, QStringLiteral("3"));
    // Both points are filled because ≥ includes the ends.
    QVERIFY(line.points[0].filled && line.points[1].filled);
    QCOMPARE(line.intervals.size(), std::size_t(3));
    // The three stretches follow the points. Only the outer two are shaded, matching (−∞; −2] ∪
    // [3; +∞).
    QVERIFY(line.intervals[0].shaded && !line.intervals[1].shaded && line.intervals[2].shaded);
    // No signs over the stretches: the answer is not found by the signs of
    // one side.
    for (const NumberLineInterval &interval : line.intervals)
        QCOMPARE(interval.sign, QLatin1Char(' '));
}

void TestModuli::checkLines()
{
    // A modulus of x alone is written with the number put in and no
    // brackets; the modulus of a sum as it stands.
    QCOMPARE(SolveTask(QStringLiteral("x² − 5|x| + 6 = 0")).check().first(),
        QStringLiteral("Проверка: при x = −3: (−3)² − 5 · |−3| + 6 = 0 — верно"));
    // check() gives one line per root, in increasing order.
    QCOMPARE(SolveTask(QStringLiteral("|x − 3| = 5")).check(),
        (QStringList { QStringLiteral("Проверка: при x = −2: |−2 − 3| = 5 — верно"),
            QStringLiteral("Проверка: при x = 8: |8 − 3| = 5 — верно") }));
}

void TestModuli::refusals_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("refusal");
    // row builds the whole refusal text, "Это задание пока не решается: " then the reason and a
    // closing full stop, so rows give only the reason.
    const auto row = [](const char *name, const char *task, const char *reason) {
        QTest::newRow(name) << QString::fromUtf8(task)
                            << QStringLiteral("Это задание пока не решается: ")
                + QString::fromUtf8(reason) + QLatin1Char('.');
    };
    row("x in a denominator", "|x|/(x − 1) = 2", "в нём есть модуль и x в знаменателе");
    row("system", "|x| + y = 3; x − y = 1", "в системе есть модуль");
    row("value of an expression", "|−3| + 2", "в нём есть модуль");
    // Ranges need the zeros of x³ + x + 1. Its only rational candidates, ±1, give 3 and −1, so
    // neither is a zero.
    row("zeros not written exactly", "|x³ + x + 1| = 1",
        "у многочлена x³ + x + 1 нет рационального корня, а другие способы к нему не подходят");
    row("root of a number", "|x − √2| = 1", "в нём есть корень из числа");
    row("two equals signs", "|x| = 1 = |x|", "в нём два знака «=»");
    // Ten moduli are solved in answers_data, while thirty-one are refused before any range is
    // opened.
    row("31 moduli",
        "|x − 1| + |x − 2| + |x − 3| + |x − 4| + |x − 5| + |x − 6| + |x − 7| + "
        "|x − 8| + |x − 9| + |x − 10| + |x − 11| + |x − 12| + |x − 13| + |x − 14| + "
        "|x − 15| + |x − 16| + |x − 17| + |x − 18| + |x − 19| + |x − 20| + |x − 21| + "
        "|x − 22| + |x − 23| + |x − 24| + |x − 25| + |x − 26| + |x − 27| + |x − 28| + "
        "|x − 29| + |x − 30| + |x − 31| = 5",
        "в нём слишком много модулей");
    // Two levels of nesting beside |x| are solved, while five levels are refused because splitting
    // ranges inside ranges would grow too long.
    row("ranges within ranges without end", "||||||x| − 1| − 1| − 1| − 1| − 1| + |x| = 3",
        "его решение по промежуткам вышло бы слишком длинным");
    // x^100 is read with the ASCII caret, and it is the degree that is refused.
    row("zeros of a high power", "|x^100 + x + 1| < 1", "степень уравнения выше четвёртой");
}

void TestModuli::refusals()
{
    QFETCH(QString, task);
    QFETCH(QString, refusal);
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.refusal, refusal);
    // A refused task must also leave the answer empty.
    QCOMPARE(solution.answer, QString());
}

void TestModuli::readingErrors_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");

    // position and length mark the span to highlight, counted in QString characters from 0. Here
    // it is the opening bar at 0.
    QTest::newRow("not closed") << QStringLiteral("|x − 3 = 5")
                                << QStringLiteral("не хватает закрывающего знака «|»") << 0 << 1;
    // A bar opened inside the bracket at index 1 is unclosed when the bracket ends, even though a
    // later bar exists outside it.
    QTest::newRow("closed inside a bracket")
        << QStringLiteral("(|x − 1) + 2| = 3")
        << QStringLiteral("не хватает закрывающего знака «|»") << 1 << 1;
    // The bar at index 1 has nothing open to close, so it is reported as extra.
    QTest::newRow("a bar after a factor")
        << QStringLiteral("x| = 3") << QStringLiteral("лишний знак «|»") << 1 << 1;
    // A bar followed at once by = has nothing inside it.
    QTest::newRow("empty") << QStringLiteral("| = 3") << QStringLiteral("после «|» нет числа") << 0
                           << 1;
    // |2|x| − 3| may be |2|·x·|−3| or |2·|x| − 3|: neither is guessed.
    QTest::newRow("a closing bar glued to a letter")
        << QStringLiteral("|2|x| − 3| = 1") << QStringLiteral("между «|» и «x» нет знака") << 3
        << 1;
    // In "|x|2", index 3 is the digit 2 right after the closing bar.
    QTest::newRow("a closing bar glued to a number")
        << QStringLiteral("|x|2 = 4") << QStringLiteral("между «|» и «2» нет знака") << 3 << 1;
}

void TestModuli::readingErrors()
{
    QFETCH(QString, task);
    QFETCH(QString, error);
    QFETCH(int, position);
    QFETCH(int, length);
    const TaskSolution solution = SolveTask(task);
    // The reading error is compared with its text, its start and its length together.
    QCOMPARE(solution.readingError, error);
    QCOMPARE(solution.errorPosition, position);
    QCOMPARE(solution.errorLength, length);
}

void TestModuli::graphFormulas_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("formulas");

    // Each side becomes one formula, with every pair of bars written as abs(…).
    QTest::newRow("modulus") << QStringLiteral("|x − 3| = 5")
                             << QStringList { QStringLiteral("abs(x − 3)"), QStringLiteral("5") };
    // Nested bars become nested abs calls, the inner one first.
    QTest::newRow("nested") << QStringLiteral(
        "||x| − 1| = 2") << QStringList { QStringLiteral("abs(abs(x) − 1)"), QStringLiteral("2") };
    // The factor 5 stays glued to abs(x) with no sign added, as it was typed.
    QTest::newRow("a factor") << QStringLiteral("x² − 5|x| + 6 = 0")
                              << QStringList { QStringLiteral("x² − 5abs(x) + 6"),
                                     QStringLiteral("0") };
    // Spacing is kept as typed, and two moduli side by side are written with no multiplication
    // sign between them. Inequalities give their two sides the same way.
    QTest::newRow("two multiplied")
        << QStringLiteral("|x−1||x+1| ≥ 3")
        << QStringList { QStringLiteral("abs(x−1)abs(x+1)"), QStringLiteral("3") };
}

void TestModuli::graphFormulas()
{
    QFETCH(QString, task);
    QFETCH(QStringList, formulas);
    const TaskSolution solution = SolveTask(task);
    // The formulas are compared in order, left side first.
    QCOMPARE(solution.graphFormulas, formulas);
    // The graph reads each of them.
    for (const QString &formula : formulas)
        QCOMPARE(ReadFormula(formula).error, QString());
}

void TestModuli::checkAnswer_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("reasons");
    // reasons defaults to empty for answers that should be accepted.
    const auto row = [](const char *name, const char *task, const char *answer,
                         QStringList reasons = {}) {
        QTest::newRow(name) << QString::fromUtf8(task) << QString::fromUtf8(answer) << reasons;
    };
    row("both cases", "|x − 3| = 5", "−2; 8");
    // The reason states how many roots are missing, here one.
    row("a lost case", "|x − 3| = 5", "8", { QStringLiteral("Не хватает корней: 1") });
    // At x = 3 the left side is |3 − 2| = 1 and the right side is 2 · 3 − 7 = −1, which is the
    // equality quoted in the reason.
    row("a root that fails g ≥ 0 kept", "|x − 2| = 2x − 7", "3; 5",
        { QStringLiteral("Лишний корень: 3 — при подстановке получается 1 = −1") });
    row("a whole range", "|x − 1| + |x + 2| = 3", "[−2; 1]");
    // A range written as a double inequality is taken as equal to the interval [−2; 1].
    row("a whole range as an inequality", "|x − 1| + |x + 2| = 3", "−2 ≤ x ≤ 1");
    // A ray may be given as the inequality x ≥ 0.
    row("a ray", "|x| = x", "x ≥ 0");
    row("inequality", "|x − 2| < 3", "(−1; 5)");
    // Each wrongly included end gets its own reason, in increasing order.
    row("inequality, the ends taken", "|x − 2| < 3", "[−1; 5]",
        { QStringLiteral("Число −1 не входит в ответ: неравенство строгое"),
            QStringLiteral("Число 5 не входит в ответ: неравенство строгое") });
    row("union", "|2x − 1| ≥ 5", "(−∞; −2] ∪ [3; +∞)");
}

void TestModuli::checkAnswer()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(QStringList, reasons);
    const AnswerVerdict verdict = CheckAnswer(task, answer);
    QCOMPARE(verdict.taskProblem, QString());
    QCOMPARE(verdict.readingError, QString());
    QCOMPARE(verdict.reasons, reasons);
    // An answer counts as right exactly when no reasons are given.
    QCOMPARE(verdict.right, reasons.isEmpty());
    // GivenAway over the task, the answer and the verdict's reasons must return an empty list for
    // every row.
    QCOMPARE(GivenAway(task, answer, verdict.reasons), QStringList());
}

// QTEST_GUILESS_MAIN builds a main without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestModuli)
#include "tst_moduli.moc"
