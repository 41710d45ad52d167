/*
 * Builds golden-table inputs that need not read: pupils' pieces of text joined at random, and
 * well-formed tasks, answers and formulas spoilt by a few such pieces. GoldenNoise draws, in a
 * fixed order, task texts, answers to a few fixed tasks and graph formulas from these two makers.
 * Every draw comes from the one GoldenRandom passed in, so a seed gives the same records in the
 * same order, and moving any call to the random source changes every record after it. A text
 * already produced for the same kind (and, for answers, the same task) is dropped, so each record
 * appears once. Outputs are left empty.
 */
#include "golden/goldeninputs.h"
#include "golden/goldenrandom.h"

#include <QStringList>

// Texts made of the pieces pupils type, thrown together at random: what the
// readers of tasks, answers and formulas accept and refuse, with the words
// and the piece of text they name, whatever comes to the keyboard.

namespace {

// Built once on first use and shared by noise and spoilt. pick takes an entry by its position, so
// adding, removing or reordering a piece changes every text drawn after it for a given seed.
// Several entries look alike but differ in character, such as the Latin and Cyrillic letters and
// the several dash and minus signs.
const std::vector<QString> &pieces()
{
    static const std::vector<QString> list = {
        // numbers
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("2"),
        QStringLiteral("3"),
        QStringLiteral("12"),
        QStringLiteral("0,5"),
        QStringLiteral("1.5"),
        QStringLiteral(","),
        QStringLiteral("."),
        QStringLiteral("1,2,3"),
        QStringLiteral("E"),
        QStringLiteral("e"),
        QStringLiteral("1E+5"),
        QStringLiteral("2e-3"),
        QStringLiteral("1E+400"),
        QStringLiteral("1E-99999"),
        QStringLiteral("007"),
        // letters and words
        QStringLiteral("x"),
        QStringLiteral("х"),
        QStringLiteral("X"),
        QStringLiteral("y"),
        QStringLiteral("у"),
        QStringLiteral("a"),
        QStringLiteral("xy"),
        QStringLiteral("x1"),
        QStringLiteral("x₂"),
        QStringLiteral("x_1"),
        QStringLiteral("x1,2"),
        QStringLiteral("sin"),
        QStringLiteral("sinx"),
        QStringLiteral("sqrt"),
        QStringLiteral("корень"),
        QStringLiteral("pi"),
        QStringLiteral("π"),
        QStringLiteral("inf"),
        QStringLiteral("u"),
        QStringLiteral("и"),
        QStringLiteral("или"),
        QStringLiteral("нет"),
        QStringLiteral("Ответ:"),
        QStringLiteral("любое"),
        QStringLiteral("кроме"),
        QStringLiteral("tg"),
        QStringLiteral("abs"),
        QStringLiteral("log"),
        // signs
        QStringLiteral("+"),
        QStringLiteral("-"),
        QStringLiteral("−"),
        QStringLiteral("–"),
        QStringLiteral("*"),
        QStringLiteral("·"),
        QStringLiteral("×"),
        QStringLiteral("∙"),
        QStringLiteral("/"),
        QStringLiteral(":"),
        QStringLiteral("÷"),
        QStringLiteral("%"),
        QStringLiteral("^"),
        QStringLiteral("²"),
        QStringLiteral("³"),
        QStringLiteral("¹⁰"),
        QStringLiteral("("),
        QStringLiteral(")"),
        QStringLiteral("["),
        QStringLiteral("]"),
        QStringLiteral("{"),
        QStringLiteral("}"),
        QStringLiteral(";"),
        QStringLiteral("="),
        QStringLiteral("<"),
        QStringLiteral(">"),
        QStringLiteral("<="),
        QStringLiteral(">="),
        QStringLiteral("≤"),
        QStringLiteral("≥"),
        QStringLiteral("⩽"),
        QStringLiteral("⩾"),
        QStringLiteral("≠"),
        QStringLiteral("!="),
        QStringLiteral("<>"),
        QStringLiteral("±"),
        QStringLiteral("+-"),
        QStringLiteral("√"),
        QStringLiteral("∞"),
        QStringLiteral("∪"),
        QStringLiteral("∈"),
        QStringLiteral("≈"),
        QStringLiteral("∅"),
        QStringLiteral("|"),
        QStringLiteral("!"),
        QStringLiteral("_"),
        QStringLiteral("₁"),
        QStringLiteral("'"),
        QStringLiteral("?"),
        QStringLiteral("\""),
        QStringLiteral("\t"),
        // spaces
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("  "),
    };
    return list;
}

// Joins between 1 and most pieces, repeats allowed, so the text is never empty; with most at 10 a
// single piece such as "1E+400" can stand alone as a whole task.
QString noise(GoldenRandom &random, int most)
{
    QString text;
    const int count = random.between(1, most);
    for (int i = 0; i < count; ++i)
        text += random.pick(pieces());
    return text;
}

// A few tasks that an answer may be given to: an equation, an inequality, a
// system of equations and one of inequalities.
const QStringList answeredTasks = { QStringLiteral("x² − 5x + 6 = 0"),
    QStringLiteral("(x − 2)/(x + 3) ≥ 0"), QStringLiteral("x + y = 5; xy = 6"),
    QStringLiteral("2x − 4 > 0; 3 − x ≥ −1"), QStringLiteral("x² = 2"), QStringLiteral("0x = 0") };

// Texts that read, each spoilt below by a few pieces put in or put in place
// of a character: the errors then fall anywhere in the text.
const QStringList taskSeeds = { QStringLiteral("3(x − 1) − 2(x + 4) = 5"),
    QStringLiteral("(x² − 9)/(x − 3) = 0"), QStringLiteral("(x − 2)/(x + 3) ≥ 0"),
    QStringLiteral("−3 < 2x + 1 ≤ 5"), QStringLiteral("{x + y = 5; x² + y² = 13}"),
    QStringLiteral("2x^2-4x+1=0"), QStringLiteral("x^4 - 5x^2 + 4 = 0"),
    QStringLiteral("0,5x + 1.5 > 2x"), QStringLiteral("x/(x-1) = 1/(x-1)") };
// Each answer is spoilt and then given to a task drawn from answeredTasks independently, not by
// which task it answers.
const QStringList answerSeeds = { QStringLiteral("x₁ = 2; x₂ = 3"), QStringLiteral("2; 3"),
    QStringLiteral("(−∞; −3) ∪ [2; +∞)"), QStringLiteral("x < −3 или x ≥ 2"),
    QStringLiteral("(5 ± √13)/2"), QStringLiteral("(2; 3), (3; 2)"), QStringLiteral("x = 2, y = 3"),
    QStringLiteral("x — любое число, кроме 0"), QStringLiteral("1+sqrt(3)"),
    QStringLiteral("2 < x ≤ 4"), QStringLiteral("x ≠ 3"), QStringLiteral("{3}"),
    QStringLiteral("бесконечно много решений: y = 5 − x") };
// Used for half of the formula records; the other half are pure noise.
const QStringList formulaSeeds = { QStringLiteral("-x^2+2x-1"), QStringLiteral("sin 2x"),
    QStringLiteral("(x+1)/(x-1)"), QStringLiteral("2x^2-4"), QStringLiteral("0,5x·cos(x)"),
    QStringLiteral("sqrt(x)+lg x"), QStringLiteral("x³ − 3x"), QStringLiteral("2^-x*pi") };

// Makes 1 to 3 edits, each at a position from 0 to the current length, so later edits can land
// inside pieces put in by earlier ones. chance is drawn before the position test, so the number of
// draws does not depend on where the edit falls. At the end of the text nothing is removed and the
// piece is simply appended. Each edit removes at most one character and puts in at least one, so
// the text never gets shorter. Example: "2; 3" with position 1 and a removal becomes "2≥ 3" if the
// piece drawn is "≥".
QString spoilt(GoldenRandom &random, const QString &text)
{
    QString result = text;
    const int count = random.between(1, 3);
    for (int i = 0; i < count; ++i) {
        const int at = random.between(0, int(result.size()));
        if (random.chance(50) && at < result.size())
            result.remove(at, 1);
        result.insert(at, random.pick(pieces()));
    }
    return result;
}

} // namespace

// At most 7000 records, from 1500 tries in each of four loops and 1000 in the last, fewer when
// duplicates are dropped.
std::vector<GoldenRecord> GoldenNoise(GoldenRandom &random)
{
    std::vector<GoldenRecord> records;
    QStringList seen;
    // Keys begin with the kind, so the same text may appear once as a task and again as a formula.
    // An answer's key also holds its task, after a newline, so the same answer may be given to
    // several tasks.
    const auto fresh = [&seen](const QString &text) {
        if (seen.contains(text))
            return false;
        seen << text;
        return true;
    };
    for (int i = 0; i < 1500; ++i) {
        const QString text = noise(random, 10);
        if (fresh(QStringLiteral("task ") + text))
            records.push_back({ QStringLiteral("task"), { text }, {} });
    }
    for (int i = 0; i < 1500; ++i) {
        // The task is drawn before the answer text; swapping the two draws would change every
        // later record.
        const QString task = answeredTasks.at(random.below(int(answeredTasks.size())));
        const QString text = noise(random, 9);
        if (fresh(QStringLiteral("answer ") + task + QLatin1Char('\n') + text))
            records.push_back({ QStringLiteral("answer"), { task, text }, {} });
    }
    for (int i = 0; i < 1500; ++i) {
        // Shares the "task " key with the first loop, so a spoilt seed that happens to equal an
        // earlier noise text is dropped.
        const QString text = spoilt(random, taskSeeds.at(random.below(int(taskSeeds.size()))));
        if (fresh(QStringLiteral("task ") + text))
            records.push_back({ QStringLiteral("task"), { text }, {} });
    }
    for (int i = 0; i < 1500; ++i) {
        const QString task = answeredTasks.at(random.below(int(answeredTasks.size())));
        const QString text = spoilt(random, answerSeeds.at(random.below(int(answerSeeds.size()))));
        if (fresh(QStringLiteral("answer ") + task + QLatin1Char('\n') + text))
            records.push_back({ QStringLiteral("answer"), { task, text }, {} });
    }
    for (int i = 0; i < 1000; ++i) {
        // The two branches draw different numbers of values, so the coin decides the course of all
        // later draws.
        const QString text = random.chance(50)
            ? noise(random, 10)
            : spoilt(random, formulaSeeds.at(random.below(int(formulaSeeds.size()))));
        // The x values are stored as text; when the table is read they are parsed back with
        // GoldenNumberFrom, and "-2" must keep that form to parse.
        if (fresh(QStringLiteral("formula ") + text))
            records.push_back({ QStringLiteral("formula"),
                { text, QStringLiteral("0"), QStringLiteral("1.5"), QStringLiteral("-2") }, {} });
    }
    return records;
}
