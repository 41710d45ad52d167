#pragma once

// The signs of school notation and the one lexer that reads them for the
// three grammars: the graph's formula, the task line and the pupil's answer.
// Which grammar takes which sign is said once, in the table of signs in
// notation.cpp; each grammar's reader asks the lexer for its tokens one at a
// time, so that the first fault in the text is the one reported.

#include "maths/formulareader.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace notation {

enum class Grammar : std::uint8_t {
    Formula,
    Task,
    Answer,
};

enum class Sign : std::uint8_t {
    End,
    Number,
    X,
    Y,      // the answer's y (a task reads y as a letter)
    Letter, // a letter other than x, read only in a task
    Pi,
    E,
    Function,
    Root, // √ of the answer
    Infinity,
    Plus,
    Minus,
    PlusMinus,
    Times,
    Divide,
    Remainder,
    Power,
    Open,
    Close,
    Bar, // |, either side of a task's modulus
    OpenSquare,
    CloseSquare,
    OpenBrace,
    CloseBrace,
    Semicolon,
    Comma,
    Union,
    Or,
    And,
    Equal,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    NotEqual,
    In,
};

struct Token {
    Sign sign = Sign::End;
    qsizetype position = 0;
    qsizetype length = 0;
    // A formula's and a task's token as it stands in messages ("-" for
    // "−", "≤" for "<="; a number as typed); an answer's sign or number as
    // typed, and nothing for its words.
    QString text;
    // A formula's number; a task keeps its numbers as typed only.
    double number = 0;
    // A power typed in superscript digits (x²): its "^" and its number,
    // both quoted in messages as the digits typed.
    bool superscript = false;
    FormulaFunction function = FormulaFunction::Sin;
};

// What stops the reading: the words and the piece of the text they are
// about.
struct ReadingFailure {
    QString error;
    qsizetype position;
    qsizetype length;
};

// The numerator of a fraction written as one sign ("½", "⅔"), its
// denominator put where denominator points; 0 for any other character.
int vulgarFraction(QChar c, int *denominator = nullptr);

// A piece of the text in a message, cut so that the message fits under the
// box it is about.
QString quoted(const QString &text, Grammar grammar);

// The digit a superscript stands for (⁰ to ⁹), −1 for any other character.
int superscriptDigit(QChar c);

class Lexer
{
public:
    // offset: where the text stands in the whole text the positions are
    // counted in.
    Lexer(QStringView text, Grammar grammar, qsizetype offset = 0);

    // The next token; ReadingFailure for what no token of the grammar is.
    Token next();

    // A task's run of Latin letters that is no word, "ab", read as letters.
    void readLetterRuns() { m_letterRuns = true; }

private:
    [[noreturn]] void fail(const QString &error, qsizetype position, qsizetype length) const;
    Token sign();
    void superscriptPower(Token &token);
    Token formulaNumber();
    Token answerNumber();
    void checkTaskExponent(const char *begin, const char *end, const Token &token) const;
    Token word();
    Token answerWord(qsizetype start);

    QStringView m_text;
    Grammar m_grammar;
    qsizetype m_offset;
    qsizetype m_position = 0;
    // The digits of a superscript power, read with its "^" and given next.
    int m_pendingPower = -1;
    // A task's superscript power with its minus, x⁻³: the minus comes
    // before the digits.
    bool m_pendingMinus = false;
    Token m_powerToken;
    // A task's run of x and y ("xyx") is read once, then given a letter at
    // a time; the run ends here.
    qsizetype m_unknownsEnd = -1;
    bool m_letterRuns = false;
};

} // namespace notation
