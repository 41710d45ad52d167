#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <utility>
#include <vector>

// The functions a formula may name: the classic ones and the names pupils
// write at school.
enum class FormulaFunction : std::uint8_t {
    Sin,
    Cos,
    Tan,
    Atn,
    Exp,
    Log,
    Sqrt,
    Abs,
    Ctg,
    Arcsin,
    Arccos,
    Lg,
};

// A formula as written: a tree whose leaves keep the numbers as typed.
// Sums and products are flat where the pupil wrote them so: a − b + c is one
// sum of three terms, the second subtracted; a sum whose first term carries
// a minus has that term subtracted (−x + 1).
struct FormulaTree {
    enum class Kind : std::uint8_t {
        Number,   // text: as typed ("1,5E+15"); number: its double
        Unknown,  // x
        Letter,   // another letter, read only in a task; text: its name
        Constant, // text: "pi" or "e"; number: the value the graph takes
        Function, // text: the name as typed, lowered; function; one part
        Sum,
        Product,
        Quotient,
        Power,
        Negative,
        Remainder,
    };
    Kind kind = Kind::Number;
    QString text;
    FormulaFunction function = FormulaFunction::Sin;
    double number = 0;
    std::vector<FormulaTree> parts;
    // For a sum: which terms are subtracted.
    std::vector<bool> subtracted;

    FormulaTree() = default;
    FormulaTree(const FormulaTree &) = default;
    FormulaTree(FormulaTree &&) noexcept = default;
    FormulaTree &operator=(const FormulaTree &) = default;
    FormulaTree &operator=(FormulaTree &&) noexcept = default;
    ~FormulaTree()
    {
        if (!parts.empty())
            takeApart();
    }

private:
    // A chain such as 1/2/2/…/2 nests as deep as it is long: its parts are
    // taken apart one level at a time instead of by recursion.
    void takeApart();
};

// A formula as read once: its tree, or what could not be read and where.
struct FormulaReading {
    FormulaTree formula;

    // Empty when the formula was read; otherwise what stopped the reading,
    // in the words that follow "Не удалось прочитать формулу: ".
    QString error;
    qsizetype errorPosition = 0;
    qsizetype errorLength = 0;
};

// Reads a formula in x the way a pupil writes it:
// - "^" binds tighter than "*", "/", "%" and a sign before it, and groups
//   from the right; a sign right after "^" belongs to the exponent
//   (-x^2 is −(x²), 2^3^2 is 2⁹, 2^-1 is ½);
// - a number, x, pi, e or ")" followed by x, pi, e, a function name or "("
//   is a product on the level of "*" (2x, 3(x+1), (x+1)(x-1), 2sin(x));
// - a function name without a bracket takes what follows up to the next
//   "+", "-", "*", "/", "%" or ")" (sin 2x is sin(2x), sin x*2 is (sin x)·2);
// - "," and "." both separate decimals; "1,5E+15" is one number, as the
//   program writes large numbers;
// - "−", "·", "×", ":", "÷", "π" and the Cyrillic "х" are read as the signs,
//   pi and the x they stand for; superscript digits as a power (x², x¹⁰).
// Words are read whole and in any case: "sinx" is an unknown word.
FormulaReading ReadFormula(QStringView formula);

// How the sides of a task are compared.
enum class FormulaRelation : std::uint8_t {
    Equal,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
};
