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

// One step of a formula in postfix order.
struct FormulaStep {
    enum class Kind : std::uint8_t {
        Number,
        X,
        Add,
        Subtract,
        Multiply,
        Divide,
        Remainder,
        Power,
        Negate,
        Function,
        // A letter other than x, read only in a task; its name is the
        // step's text in the postfix.
        Letter,
    };
    Kind kind;
    FormulaFunction function = FormulaFunction::Sin;
    double number = 0;
};

// A formula as read once: its steps, or what could not be read and where.
struct FormulaReading {
    std::vector<FormulaStep> steps;
    // The steps as text, each followed by one space: numbers as typed, "x",
    // "pi", "e", function names, the operators, "neg" for a sign.
    QString postfix;
    // Values pending at once at most while the steps run.
    int depth = 0;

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

// A task as read: two or three sides, each a formula, and the signs between
// them; or what could not be read and where, in the words of ReadFormula.
struct RelationReading {
    std::vector<FormulaReading> sides;
    std::vector<FormulaRelation> relations; // one fewer than sides
    // Where each side stands in the text, blanks around it left out.
    std::vector<std::pair<qsizetype, qsizetype>> sideSpans;

    QString error;
    qsizetype errorPosition = 0;
    qsizetype errorLength = 0;
};

// Reads an equation or inequality by the grammar of ReadFormula, with the
// signs "=", "<", ">", "≤" or "<=", "≥" or ">=" between two sides, or two
// such signs around a middle part (−3 < 2x + 1 ≤ 5). Numbers are kept as
// typed: a number too large or too small for a double is read all the same
// (the postfix holds its text), within ten thousand decimal places. Letters
// other than x are read as letters (y, a; the Cyrillic у is y), so that the
// task can say which letter it does not solve for; "xy" is x·y.
RelationReading ReadRelation(QStringView task);
