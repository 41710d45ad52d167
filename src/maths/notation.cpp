#include "maths/notation_p.h"

#include "core/lowered.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace notation {

namespace {

// Which grammars take a sign.
enum Grammars : std::uint8_t {
    InFormula = 1,
    InTask = 2,
    InAnswer = 4,
    InFormulaAndTask = InFormula | InTask,
    InTaskAndAnswer = InTask | InAnswer,
    Everywhere = InFormula | InTask | InAnswer,
};

struct SignEntry {
    // The sign as typed: one character or two (signs), or a whole word in
    // lower case (words).
    QStringView typed;
    Sign sign;
    std::uint8_t grammars;
    // How a formula and a task show the sign in their messages; none when
    // as typed.
    QStringView shown = {};
    FormulaFunction function = FormulaFunction::Sin;
};

// The table of signs. A sign a grammar does not take is «непонятный знак»
// there, a word «неизвестное слово» (formula, task) or «непонятное слово»
// (answer). Widening a grammar is one line here plus its rule in the
// grammar: the task line takes √ so, its operand reading Sign::Root as the
// square root of the power that follows, and |…| as a modulus; subscripts
// would be a row of their own for the task's letters.
constexpr SignEntry signs[] = {
    // Two characters, found before the one they begin with.
    { u"+-", Sign::PlusMinus, InAnswer },
    { u"<=", Sign::LessOrEqual, InTaskAndAnswer, u"≤" },
    { u">=", Sign::GreaterOrEqual, InTaskAndAnswer, u"≥" },
    { u"<>", Sign::NotEqual, InAnswer },
    { u"!=", Sign::NotEqual, InAnswer },
    // One character.
    { u"+", Sign::Plus, Everywhere },
    { u"±", Sign::PlusMinus, InAnswer },
    { u"-", Sign::Minus, Everywhere, u"-" },
    { u"−", Sign::Minus, Everywhere, u"-" }, // the minus sign of printed texts
    { u"–", Sign::Minus, InAnswer },         // a dash typed for a minus
    { u"*", Sign::Times, Everywhere, u"*" },
    { u"·", Sign::Times, Everywhere, u"*" },
    { u"×", Sign::Times, Everywhere, u"*" },
    { u"∙", Sign::Times, InAnswer },
    { u"/", Sign::Divide, Everywhere, u"/" },
    { u":", Sign::Divide, Everywhere, u"/" }, // division as written in Russian schools
    { u"÷", Sign::Divide, Everywhere, u"/" },
    { u"%", Sign::Remainder, InFormulaAndTask },
    { u"^", Sign::Power, InFormulaAndTask },
    { u"(", Sign::Open, Everywhere },
    { u")", Sign::Close, Everywhere },
    { u"|", Sign::Bar, InTask },
    { u"[", Sign::OpenSquare, InAnswer },
    { u"]", Sign::CloseSquare, InAnswer },
    { u"{", Sign::OpenBrace, InAnswer },
    { u"}", Sign::CloseBrace, InAnswer },
    // A task's lines are split at ";" before they are read; in a formula
    // and a task "," is a decimal mark.
    { u";", Sign::Semicolon, InAnswer },
    { u",", Sign::Comma, InAnswer },
    { u"∪", Sign::Union, InAnswer },
    { u"=", Sign::Equal, InTaskAndAnswer },
    { u"≈", Sign::Equal, InAnswer }, // as a pupil writes a rounded root
    { u"<", Sign::Less, InTaskAndAnswer },
    { u">", Sign::Greater, InTaskAndAnswer },
    { u"≤", Sign::LessOrEqual, InTaskAndAnswer },
    { u"⩽", Sign::LessOrEqual, InAnswer },
    { u"≥", Sign::GreaterOrEqual, InTaskAndAnswer },
    { u"⩾", Sign::GreaterOrEqual, InAnswer },
    { u"≠", Sign::NotEqual, InAnswer },
    { u"∈", Sign::In, InAnswer },
    { u"√", Sign::Root, InTaskAndAnswer },
    { u"∛", Sign::Root, InAnswer },
    { u"∜", Sign::Root, InAnswer },
    { u"∞", Sign::Infinity, InAnswer },
    { u"π", Sign::Pi, InFormulaAndTask, u"pi" },
};

// Superscript digits, a power in a formula and a task (x², x¹⁰), are read
// by the lexer itself: see superscriptPower.

constexpr SignEntry words[] = {
    { u"x", Sign::X, Everywhere },
    { u"х", Sign::X, Everywhere }, // the Cyrillic "х" looks the same
    { u"y", Sign::Y, InAnswer },
    { u"у", Sign::Y, InAnswer },
    { u"pi", Sign::Pi, InFormulaAndTask },
    { u"e", Sign::E, InFormulaAndTask },
    { u"sin", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Sin },
    { u"cos", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Cos },
    { u"tan", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Tan },
    { u"tg", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Tan },
    { u"atn", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Atn },
    { u"arctg", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Atn },
    { u"exp", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Exp },
    { u"log", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Log },
    { u"ln", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Log },
    { u"sqrt", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Sqrt },
    { u"abs", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Abs },
    { u"ctg", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Ctg },
    { u"arcsin", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Arcsin },
    { u"arccos", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Arccos },
    { u"lg", Sign::Function, InFormulaAndTask, {}, FormulaFunction::Lg },
    { u"sqrt", Sign::Root, InAnswer },
    { u"корень", Sign::Root, InAnswer },
    { u"inf", Sign::Infinity, InAnswer },
    { u"бесконечность", Sign::Infinity, InAnswer },
    { u"u", Sign::Union, InAnswer },
    { u"или", Sign::Or, InAnswer },
    { u"и", Sign::And, InAnswer },
};

std::uint8_t bitOf(Grammar grammar)
{
    switch (grammar) {
    case Grammar::Formula:
        return InFormula;
    case Grammar::Task:
        return InTask;
    case Grammar::Answer:
        break;
    }
    return InAnswer;
}

// The rows of the table that a grammar takes and that begin with an ASCII
// character, the two-character ones first: most signs are found without
// going through the whole table.
using Rows = std::array<std::uint8_t, 4>;
constexpr std::uint8_t noRow = 0xFF;

const std::array<Rows, 128> &asciiRows(Grammar grammar)
{
    static const auto all = [] {
        std::array<std::array<Rows, 128>, 3> rows;
        for (auto &grammarRows : rows) {
            for (Rows &row : grammarRows)
                row.fill(noRow);
        }
        for (const Grammar each : { Grammar::Formula, Grammar::Task, Grammar::Answer }) {
            for (std::size_t i = 0; i < std::size(signs); ++i) {
                const char16_t first = signs[i].typed[0].unicode();
                if (!(signs[i].grammars & bitOf(each)) || first >= 128)
                    continue;
                Rows &row = rows[std::size_t(each)][first];
                *std::find(row.begin(), row.end(), noRow) = std::uint8_t(i);
            }
        }
        return rows;
    }();
    return all[std::size_t(grammar)];
}

const SignEntry *findWord(QStringView word, Grammar grammar)
{
    for (const SignEntry &entry : words) {
        if ((entry.grammars & bitOf(grammar)) && word == entry.typed)
            return &entry;
    }
    return nullptr;
}

// How to write a function whose name is glued to what follows it ("sinx"):
// "Напишите sin x или sin(x)"; empty when the word begins with no name.
QString gluedNameHint(QStringView word)
{
    QStringView longest;
    for (const SignEntry &entry : words) {
        const QStringView name = entry.typed;
        if (entry.sign == Sign::Function && word.size() > name.size() && word.startsWith(name)
            && name.size() > longest.size())
            longest = name;
    }
    if (longest.isEmpty())
        return QString();
    const QStringView rest = word.mid(longest.size());
    QString operand = QStringLiteral("x");
    if (rest == u"pi" || rest == u"e")
        operand = rest.toString();
    const QString name = longest.toString();
    return QStringLiteral("Напишите ") + name + QLatin1Char(' ') + operand + QStringLiteral(" или ")
        + name + QLatin1Char('(') + operand + QLatin1Char(')');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isDecimalSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}

} // namespace

int vulgarFraction(QChar c, int *denominator)
{
    struct Fraction {
        char16_t sign;
        int numerator;
        int denominator;
    };
    static constexpr Fraction fractions[] = { { u'\u00BD', 1, 2 }, { u'\u2153', 1, 3 },
        { u'\u2154', 2, 3 }, { u'\u00BC', 1, 4 }, { u'\u00BE', 3, 4 }, { u'\u2155', 1, 5 },
        { u'\u2156', 2, 5 }, { u'\u2157', 3, 5 }, { u'\u2158', 4, 5 }, { u'\u2159', 1, 6 },
        { u'\u215A', 5, 6 }, { u'\u2150', 1, 7 }, { u'\u215B', 1, 8 }, { u'\u215C', 3, 8 },
        { u'\u215D', 5, 8 }, { u'\u215E', 7, 8 }, { u'\u2151', 1, 9 }, { u'\u2152', 1, 10 } };
    for (const Fraction &fraction : fractions) {
        if (c.unicode() == fraction.sign) {
            if (denominator)
                *denominator = fraction.denominator;
            return fraction.numerator;
        }
    }
    return 0;
}

namespace {

bool isSubscriptDigit(QChar c)
{
    return c.unicode() >= 0x2080 && c.unicode() <= 0x2089;
}

} // namespace

int superscriptDigit(QChar c)
{
    switch (c.unicode()) {
    case 0x2070:
        return 0;
    case 0x00B9:
        return 1;
    case 0x00B2:
        return 2;
    case 0x00B3:
        return 3;
    default:
        return c.unicode() >= 0x2074 && c.unicode() <= 0x2079 ? c.unicode() - 0x2070 : -1;
    }
}

namespace {

// The minus of a superscript power, x⁻³.
constexpr QChar superscriptMinus(0x207B);

// x and y, in Latin or Cyrillic letters.
bool isUnknown(QChar c)
{
    return c == QLatin1Char('x') || c == QLatin1Char('y') || c == QChar(0x0445)
        || c == QChar(0x0443);
}

} // namespace

QString quoted(const QString &text, Grammar grammar)
{
    const qsizetype longest = grammar == Grammar::Answer ? 20 : 16;
    const QString shown
        = text.size() > longest ? text.left(longest - 1) + QStringLiteral("…") : text;
    return QStringLiteral("«") + shown + QStringLiteral("»");
}

Lexer::Lexer(QStringView text, Grammar grammar, qsizetype offset)
    : m_text(text)
    , m_grammar(grammar)
    , m_offset(offset)
{
}

void Lexer::fail(const QString &error, qsizetype position, qsizetype length) const
{
    throw ReadingFailure { error, position + m_offset, length };
}

Token Lexer::next()
{
    if (m_pendingMinus) {
        Token token = m_powerToken;
        token.sign = Sign::Minus;
        token.text = QStringLiteral("-");
        m_pendingMinus = false;
        return token;
    }
    if (m_pendingPower >= 0) {
        // The digits of a superscript, after its "^".
        Token token = m_powerToken;
        token.sign = Sign::Number;
        token.number = double(m_pendingPower);
        token.text = QString::number(m_pendingPower);
        m_pendingPower = -1;
        return token;
    }
    while (m_position < m_text.size() && m_text[m_position].isSpace())
        ++m_position;
    if (m_position >= m_text.size()) {
        Token token;
        token.position = m_position + m_offset;
        return token;
    }
    const QChar c = m_text[m_position];
    if (m_grammar == Grammar::Answer) {
        const bool number = isDigit(c) || vulgarFraction(c) > 0
            || (isDecimalSeparator(c) && m_position + 1 < m_text.size()
                && isDigit(m_text[m_position + 1]));
        if (number)
            return answerNumber();
        if (c.isLetter())
            return answerWord(m_position);
        return sign();
    }
    if (isDigit(c) || isDecimalSeparator(c))
        return formulaNumber();
    if (c.isLetter() && c != QChar(0x03C0))
        return word();
    return sign();
}

Token Lexer::sign()
{
    Token token;
    token.position = m_position + m_offset;
    const QChar c = m_text[m_position];
    if (m_grammar != Grammar::Answer
        && (superscriptDigit(c) >= 0 || (m_grammar == Grammar::Task && c == superscriptMinus))) {
        superscriptPower(token);
        return token;
    }
    const QChar following = m_position + 1 < m_text.size() ? m_text[m_position + 1] : QChar();
    const auto matches = [c, following](const SignEntry &entry) {
        return entry.typed[0] == c && (entry.typed.size() == 1 || entry.typed[1] == following);
    };
    const SignEntry *found = nullptr;
    if (c.unicode() < 128) {
        for (const std::uint8_t row : asciiRows(m_grammar)[c.unicode()]) {
            if (row != noRow && matches(signs[row])) {
                found = &signs[row];
                break;
            }
        }
    } else {
        for (const SignEntry &entry : signs) {
            if ((entry.grammars & bitOf(m_grammar)) && matches(entry)) {
                found = &entry;
                break;
            }
        }
    }
    if (found) {
        const SignEntry &entry = *found;
        const QStringView typed = entry.typed;
        token.sign = entry.sign;
        token.length = typed.size();
        const QStringView text
            = m_grammar != Grammar::Answer && !entry.shown.isEmpty() ? entry.shown : typed;
        token.text = QString::fromRawData(text.data(), text.size());
        m_position += token.length;
        return token;
    }
    fail(QStringLiteral("непонятный знак ") + quoted(QString(c), m_grammar), m_position, 1);
}

// A power written in superscript digits, x² or x¹⁰: a "^" now, the number of
// its digits next.
void Lexer::superscriptPower(Token &token)
{
    constexpr int largest = 1000000;
    token.sign = Sign::Power;
    token.text = QStringLiteral("^");
    token.superscript = true;
    const qsizetype start = m_position;
    if (m_text[m_position] == superscriptMinus) {
        ++m_position;
        if (m_position >= m_text.size() || superscriptDigit(m_text[m_position]) < 0)
            fail(QStringLiteral("после ") + quoted(QString(superscriptMinus), m_grammar)
                    + QStringLiteral(" нет числа"),
                start, 1);
        m_pendingMinus = true;
    }
    long power = 0;
    while (m_position < m_text.size()) {
        const int digit = superscriptDigit(m_text[m_position]);
        if (digit < 0)
            break;
        power = std::min<long>(power * 10 + digit, largest);
        ++m_position;
    }
    token.length = m_position - start;
    m_pendingPower = int(power);
    m_powerToken = token;
}

// Digits with one decimal separator, "," or "."; a capital "E" with digits
// behind it (and a sign between) makes it the exponent form the program
// writes large numbers in.
Token Lexer::formulaNumber()
{
    Token token;
    token.sign = Sign::Number;
    token.position = m_position + m_offset;
    const qsizetype size = m_text.size();
    QVarLengthArray<char, 64> ascii;
    int separators = 0;
    bool digits = false;
    qsizetype i = m_position;
    for (; i < size && (isDigit(m_text[i]) || isDecimalSeparator(m_text[i])); ++i) {
        if (isDigit(m_text[i])) {
            ascii.append(char(m_text[i].unicode()));
            digits = true;
        } else {
            ascii.append('.');
            ++separators;
        }
    }
    if (i < size && m_text[i] == QLatin1Char('E')) {
        qsizetype j = i + 1;
        if (j < size && (m_text[j] == QLatin1Char('+') || m_text[j] == QLatin1Char('-')))
            ++j;
        if (j < size && isDigit(m_text[j])) {
            ascii.append('e');
            for (qsizetype k = i + 1; k < j; ++k)
                ascii.append(char(m_text[k].unicode()));
            for (i = j; i < size && isDigit(m_text[i]); ++i)
                ascii.append(char(m_text[i].unicode()));
        }
    }
    token.length = i - m_position;
    token.text = m_text.mid(m_position, token.length).toString();
    const qsizetype start = m_position;
    m_position = i;
    if (!digits || separators > 1)
        fail(QStringLiteral("неверная запись числа ") + quoted(token.text, m_grammar), start,
            token.length);
    const char *const begin = ascii.constData();
    const char *const end = begin + ascii.size();
    if (m_grammar == Grammar::Task) {
        checkTaskExponent(begin, end, token);
        return token;
    }
    const auto result = std::from_chars(begin, end, token.number, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to tell from zero reads as zero; too large is said.
        const char *const exponent = std::find(begin, end, 'e');
        if (exponent == end || exponent[1] != '-')
            fail(QStringLiteral("слишком большое число ") + quoted(token.text, m_grammar), start,
                token.length);
        token.number = 0;
    } else if (result.ec != std::errc() || result.ptr != end) {
        fail(QStringLiteral("неверная запись числа ") + quoted(token.text, m_grammar), start,
            token.length);
    }
    return token;
}

// A task keeps its numbers as typed, whatever their size, but a power of ten
// beyond ten thousand places is no school number, and its digits would take
// the exact arithmetic too long; so are more than ten thousand digits
// typed (x² = 299…9 of 200 000 digits took over a second).
void Lexer::checkTaskExponent(const char *begin, const char *end, const Token &token) const
{
    constexpr long long largestExponent = 10000;
    const char *const e = std::find(begin, end, 'e');
    if (std::count_if(begin, e, [](char c) { return c >= '0' && c <= '9'; }) > largestExponent)
        throw ReadingFailure { QStringLiteral("слишком длинное число ")
                + quoted(token.text, m_grammar),
            token.position, token.length };
    if (e == end)
        return;
    const char *digitsStart = e + 1;
    const bool negative = *digitsStart == '-';
    if (*digitsStart == '+' || *digitsStart == '-')
        ++digitsStart;
    while (digitsStart + 1 < end && *digitsStart == '0')
        ++digitsStart;
    long long exponent = 0;
    const auto result = std::from_chars(digitsStart, end, exponent);
    if (result.ec == std::errc() && exponent <= largestExponent)
        return;
    throw ReadingFailure { (negative ? QStringLiteral("слишком маленькое число ")
                                     : QStringLiteral("слишком большое число "))
            + quoted(token.text, m_grammar),
        token.position, token.length };
}

// An answer's number: digits, a decimal mark between digits, and an
// exponent with "E" or "e"; its value is the answer grammar's to take.
Token Lexer::answerNumber()
{
    const qsizetype size = m_text.size();
    const qsizetype start = m_position;
    qsizetype i = m_position;
    while (i < size && isDigit(m_text[i]))
        ++i;
    // The period of a repeating decimal in brackets right after its digits:
    // "2,(3)", "0,1(6)"; the bracket's end, or none.
    const auto period = [this, size](qsizetype at) -> qsizetype {
        if (at >= size || m_text[at] != QLatin1Char('('))
            return -1;
        qsizetype end = at + 1;
        while (end < size && isDigit(m_text[end]))
            ++end;
        return end > at + 1 && end < size && m_text[end] == QLatin1Char(')') ? end + 1 : -1;
    };
    bool exact = false;
    if (i < size && vulgarFraction(m_text[i]) > 0) {
        // A whole number and a fraction sign: "3½"; or the sign alone.
        ++i;
        exact = true;
    } else if (i + 1 < size && isDecimalSeparator(m_text[i])
        && (isDigit(m_text[i + 1]) || period(i + 1) >= 0)) {
        ++i;
        while (i < size && isDigit(m_text[i]))
            ++i;
        if (const qsizetype end = period(i); end >= 0) {
            i = end;
            exact = true;
        }
    }
    if (!exact && i < size && (m_text[i] == QLatin1Char('E') || m_text[i] == QLatin1Char('e'))) {
        qsizetype j = i + 1;
        if (j < size && (m_text[j] == QLatin1Char('+') || m_text[j] == QLatin1Char('-')))
            ++j;
        if (j < size && isDigit(m_text[j])) {
            i = j;
            while (i < size && isDigit(m_text[i]))
                ++i;
        }
    }
    m_position = i;
    Token token;
    token.sign = Sign::Number;
    token.position = start + m_offset;
    token.length = i - start;
    token.text = m_text.mid(start, i - start).toString();
    return token;
}

// A word of a formula or a task, read whole and in any case.
Token Lexer::word()
{
    Token token;
    token.position = m_position + m_offset;
    const bool task = m_grammar == Grammar::Task;
    if (task && m_position < m_unknownsEnd) {
        // The next letter of a run of x and y.
        const QString letter(lowered(m_text[m_position]));
        ++m_position;
        token.length = 1;
        if (letter == u"x" || letter == u"\u0445") {
            token.sign = Sign::X;
            token.text = QStringLiteral("x");
        } else {
            token.sign = Sign::Letter;
            token.text = letter == u"\u0443" ? QStringLiteral("y") : letter; // the Cyrillic "у"
        }
        return token;
    }
    qsizetype i = m_position;
    QString lower;
    while (i < m_text.size() && m_text[i].isLetter() && m_text[i] != QChar(0x03C0)) {
        lower.append(lowered(m_text[i]));
        ++i;
    }
    if (task && lower.size() > 1 && std::all_of(lower.begin(), lower.end(), isUnknown)) {
        // xy is a product of the unknowns, read one letter at a time.
        m_unknownsEnd = i;
        return word();
    }
    token.length = i - m_position;
    m_position = i;
    if (const SignEntry *entry = findWord(lower, m_grammar)) {
        token.sign = entry->sign;
        token.function = entry->function;
        token.text = entry->sign == Sign::X ? QStringLiteral("x") : lower;
        return token;
    }
    if (task && lower.size() == 1) {
        token.sign = Sign::Letter;
        token.text = lower == u"\u0443" ? QStringLiteral("y") : lower; // the Cyrillic "у"
        return token;
    }
    // A known name glued to what follows is no unknown word: the pupil is
    // told how to write it.
    const QString typed
        = quoted(m_text.mid(token.position - m_offset, token.length).toString(), m_grammar);
    const QString hint = gluedNameHint(lower);
    const bool latin
        = std::all_of(lower.begin(), lower.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    if (task && m_letterRuns && hint.isEmpty() && latin) {
        // 2ab is 2·a·b in an expression with its letters' values: a run of
        // Latin letters that is no word is read a letter at a time.
        m_position = token.position - m_offset;
        m_unknownsEnd = i;
        return word();
    }
    throw ReadingFailure { hint.isEmpty() ? QStringLiteral("неизвестное слово ") + typed
                                          : typed + QStringLiteral(". ") + hint,
        token.position, token.length };
}

// A word of an answer; x and y may carry an index: x1, x₂, x_1, and both
// roots at once, x1,2.
Token Lexer::answerWord(qsizetype start)
{
    qsizetype i = start;
    while (i < m_text.size() && m_text[i].isLetter())
        ++i;
    const QString word = m_text.mid(start, i - start).toString().toLower();
    const SignEntry *entry = findWord(word, m_grammar);
    if (!entry)
        fail(QStringLiteral("непонятное слово ")
                + quoted(m_text.mid(start, i - start).toString(), m_grammar),
            start, i - start);
    if (entry->sign == Sign::X || entry->sign == Sign::Y) {
        qsizetype j = i;
        if (j + 1 < m_text.size() && m_text[j] == QLatin1Char('_') && isDigit(m_text[j + 1]))
            ++j;
        const auto isIndex = [this](qsizetype k) {
            return k < m_text.size() && (isDigit(m_text[k]) || isSubscriptDigit(m_text[k]));
        };
        if (isIndex(j)) {
            while (isIndex(j))
                ++j;
            if (j + 1 < m_text.size() && m_text[j] == QLatin1Char(',') && isIndex(j + 1)) {
                j += 2;
                while (isIndex(j))
                    ++j;
            }
            i = j;
        }
    }
    m_position = i;
    Token token;
    token.sign = entry->sign;
    token.position = start + m_offset;
    token.length = i - start;
    return token;
}

} // namespace notation
