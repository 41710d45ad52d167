#pragma once

// A side of a task as the pupil wrote it, and its exact value.

#include "maths/domain_p.h"
#include "maths/exact_p.h"
#include "maths/formulareader.h"
#include "maths/textbook_p.h"

#include <QString>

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
};

// A term of a side: a part of its top-level sum with its sign.
struct WrittenTerm {
    const Written *written;
    bool subtracted;
};
std::vector<WrittenTerm> termsOfSide(const Written &side);

// Builds the written form of one side from the reader's steps. The values
// are not yet there.
Written writtenFrom(const FormulaReading &side);

// Gives every part its value, collecting the denominators with x. Throws
// Refusal for what the exact arithmetic does not take (another letter, a
// function, x in an exponent, a power too high) and Senseless for a
// division by zero.
// In a system, withY lets y be the second unknown.
void evaluate(Written &written, std::vector<Excluded> &domain, bool withY = false);

// The written form in textbook notation: "3(x − 1) − 2(x + 4)", "x² − 9";
// with a letter's text given, that letter is written as it ("(5 − x)" for y).
QString writtenText(const Written &written, const QString &letter = QString(),
    const QString &letterText = QString());

} // namespace exact
