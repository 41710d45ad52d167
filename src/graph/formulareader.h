#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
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
// - "−", "·", "×", ":", "÷", "²", "³", "π" and the Cyrillic "х" are read as
//   the signs, the powers, pi and the x they stand for.
// Words are read whole and in any case: "sinx" is an unknown word.
FormulaReading ReadFormula(QStringView formula);
