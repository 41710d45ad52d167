#pragma once

// A side of a task as the pupil wrote it, and its exact value.

#include "maths/domain_p.h"
#include "maths/exact_p.h"
#include "maths/formulareader.h"
#include "maths/textbook_p.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace exact {

struct Written {
    enum class Kind : std::uint8_t {
        Number,
        Unknown,
        Letter,
        Constant,
        Function,
        Sum,
        Product,
        Quotient,
        Power,
        Negative,
        Remainder,
    };
    Kind kind = Kind::Number;
    // A number as typed, a letter, a constant's or a function's name.
    QString text;
    std::vector<Written> parts;
    // For a sum: which terms are subtracted.
    std::vector<bool> subtracted;

    // Filled by Model: the exact value, whether it holds x, and a bound of
    // its degree in x once every denominator is cleared.
    ex value;
    bool hasUnknown = false;
    long long degree = 0;

    bool isZeroNumber() const;
    // |…|, read from the task's bars.
    bool isModulus() const { return kind == Kind::Function && text == u"|"; }
};

// A term of a side: a part of its top-level sum with its sign.
struct WrittenTerm {
    const Written *written;
    bool subtracted;
};
std::vector<WrittenTerm> termsOfSide(const Written &side);

// A line of a task as read: two or three sides as written (their values
// not yet there) and the signs between them; or what could not be read and
// where, in the words of ReadFormula.
struct TaskLine {
    std::vector<Written> sides;
    std::vector<FormulaRelation> relations; // one fewer than sides
    // Where each side stands in the text, blanks around it left out.
    std::vector<std::pair<qsizetype, qsizetype>> sideSpans;
    // Whether a letter other than x stands in it.
    bool otherLetters = false;
    // Where the two bars of each modulus stand in the text.
    std::vector<std::pair<qsizetype, qsizetype>> moduli;

    QString error;
    qsizetype errorPosition = 0;
    qsizetype errorLength = 0;
};

// Reads an equation or inequality by the grammar of ReadFormula, with the
// signs "=", "<", ">", "≤" or "<=", "≥" or ">=" between two sides, or two
// such signs around a middle part (−3 < 2x + 1 ≤ 5). Numbers are kept as
// typed: a number too large or too small for a double is read all the same,
// within ten thousand decimal places. Letters other than x are read as
// letters (y, a; the Cyrillic у is y), so that the task can say which letter
// it does not solve for; "xy" is x·y.
// With letterRuns, an expression whose letters are given values, "2ab" is
// read as 2·a·b.
TaskLine readTaskLine(QStringView line, bool letterRuns = false);

// A task as read: its line, or the lines of a system (split at ";" outside
// brackets, the braces around it taken away), with the sides' spans within
// the whole text; or what could not be read, within the whole text.
// A letter's value given after «при»: «при a = −2,5».
struct GivenValue {
    QString letter;
    Written value;
    QString text; // the value as typed, in textbook notation
};

struct TaskReading {
    std::vector<TaskLine> lines;
    // The values of an expression's letters.
    std::vector<GivenValue> given;

    QString error;
    qsizetype errorPosition = 0;
    qsizetype errorLength = 0;
};
TaskReading readTask(QStringView text);

// A formula of the graph as written, by the grammar of ReadFormula; none
// when it cannot be read.
std::optional<Written> readFormula(QStringView formula);

// Gives every part its value, collecting the denominators with x. Throws
// Refusal for what the exact arithmetic does not take (another letter, a
// function, x in an exponent, a power too high) and Senseless for a
// division by zero.
// In a system, withY lets y be the second unknown. With radicands, a root of
// an expression with x is taken (rootofx_p.h) and the expression under it
// collected there. With numberRoots, a root of a number is an exact number
// of the task, kept as a root of its own (rootOfX of the number); Senseless
// for a root of a negative number.
void evaluate(Written &written, std::vector<Excluded> &domain, bool withY = false,
    std::vector<Excluded> *radicands = nullptr, bool numberRoots = false);
// The sides read, each given its value in turn: with readTaskLine or
// readFormula, the one way from a typed text to exact values.
void evaluate(std::vector<Written> &sides, std::vector<Excluded> &domain, bool withY = false,
    std::vector<Excluded> *radicands = nullptr, bool numberRoots = false);

// The written form in textbook notation: "3(x − 1) − 2(x + 4)", "x² − 9";
// with a letter's text given, that letter is written as it ("(5 − x)" for y).
QString writtenText(const Written &written, const QString &letter = QString(),
    const QString &letterText = QString());
// The same with several letters written as values.
QString writtenText(
    const Written &written, const std::vector<std::pair<QString, QString>> &letters);

} // namespace exact
