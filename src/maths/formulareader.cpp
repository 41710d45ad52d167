#include "maths/formulareader.h"

#include "core/lowered.h"
#include "core/programpi.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Brackets, powers and function arguments nested deeper than this are not
// read: no pupil writes them, and the reader's own nesting stays small.
constexpr int maximumNesting = 100;

// The formula's "e", rounded to six decimals as it always was.
constexpr double formulaE = 2.718282;

struct NamedFunction {
    const char16_t *name;
    FormulaFunction function;
};

constexpr NamedFunction functionNames[] = {
    { u"sin", FormulaFunction::Sin },
    { u"cos", FormulaFunction::Cos },
    { u"tan", FormulaFunction::Tan },
    { u"tg", FormulaFunction::Tan },
    { u"atn", FormulaFunction::Atn },
    { u"arctg", FormulaFunction::Atn },
    { u"exp", FormulaFunction::Exp },
    { u"log", FormulaFunction::Log },
    { u"ln", FormulaFunction::Log },
    { u"sqrt", FormulaFunction::Sqrt },
    { u"abs", FormulaFunction::Abs },
    { u"ctg", FormulaFunction::Ctg },
    { u"arcsin", FormulaFunction::Arcsin },
    { u"arccos", FormulaFunction::Arccos },
    { u"lg", FormulaFunction::Lg },
};

bool findFunction(QStringView word, FormulaFunction &function)
{
    for (const NamedFunction &named : functionNames) {
        if (word == QStringView(named.name)) {
            function = named.function;
            return true;
        }
    }
    return false;
}

// How to write a function whose name is glued to what follows it ("sinx"):
// "Напишите sin x или sin(x)"; empty when the word begins with no name.
QString gluedNameHint(QStringView word)
{
    QStringView longest;
    for (const NamedFunction &named : functionNames) {
        const QStringView name(named.name);
        if (word.size() > name.size() && word.startsWith(name) && name.size() > longest.size())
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

// What stops the reading: the words and the piece of the formula they are
// about.
struct ReadingFailure {
    QString error;
    qsizetype position;
    qsizetype length;
};

struct Token {
    enum class Kind : std::uint8_t {
        End,
        Number,
        X,
        Pi,
        E,
        Function,
        Plus,
        Minus,
        Times,
        Divide,
        Remainder,
        Power,
        Open,
        Close,
        Letter,
        Relation,
    };
    Kind kind = Kind::End;
    qsizetype position = 0;
    qsizetype length = 0;
    double number = 0;
    FormulaFunction function = FormulaFunction::Sin;
    // How the token stands in the postfix text and in messages.
    QString text;
    FormulaRelation relation = FormulaRelation::Equal;
};

using Kind = Token::Kind;

// A piece of the formula in a message; a long one is cut so that the
// message fits under the formula box.
QString quoted(const QString &text)
{
    constexpr qsizetype longest = 16;
    const QString shown
        = text.size() > longest ? text.left(longest - 1) + QStringLiteral("…") : text;
    return QStringLiteral("«") + shown + QStringLiteral("»");
}

class Reader
{
public:
    // A task reads relations, letters and numbers beyond a double's range;
    // a formula does not.
    Reader(QStringView formula, bool task)
        : m_text(formula)
        , m_task(task)
    {
    }

    FormulaReading read()
    {
        FormulaReading reading;
        try {
            next();
            if (m_token.kind == Kind::End)
                fail(QStringLiteral("формула пуста"), 0, m_text.size());
            expression();
            if (m_token.kind == Kind::Close)
                fail(QStringLiteral("лишняя закрывающая скобка"), m_token);
            reading.steps = std::move(m_steps);
            reading.postfix = QString(m_postfix.constData(), m_postfix.size());
            reading.depth = m_maximumDepth;
        } catch (const ReadingFailure &failure) {
            reading.error = failure.error;
            reading.errorPosition = failure.position;
            reading.errorLength = failure.length;
        }
        return reading;
    }

    RelationReading readRelation()
    {
        RelationReading reading;
        try {
            next();
            if (m_token.kind == Kind::End)
                fail(QStringLiteral("формула пуста"), 0, m_text.size());
            std::vector<std::size_t> stepEnds;
            std::vector<qsizetype> postfixEnds;
            std::vector<int> depths;
            for (;;) {
                const qsizetype start = m_token.position;
                m_depth = 0;
                m_maximumDepth = 0;
                expression();
                reading.sideSpans.emplace_back(start, m_previous.position + m_previous.length);
                stepEnds.push_back(m_steps.size());
                postfixEnds.push_back(m_postfix.size());
                depths.push_back(m_maximumDepth);
                if (m_token.kind == Kind::Close)
                    fail(QStringLiteral("лишняя закрывающая скобка"), m_token);
                if (m_token.kind != Kind::Relation)
                    break;
                if (reading.relations.size() == 2)
                    fail(QStringLiteral("больше двух знаков сравнения"), m_token);
                reading.relations.push_back(m_token.relation);
                next();
            }
            if (reading.relations.empty())
                fail(QStringLiteral("нет знака «=», «<» или «>»"), 0, m_text.size());
            std::size_t stepStart = 0;
            qsizetype postfixStart = 0;
            for (std::size_t side = 0; side < stepEnds.size(); ++side) {
                FormulaReading formula;
                formula.steps.assign(m_steps.begin() + stepStart, m_steps.begin() + stepEnds[side]);
                formula.postfix = QString(
                    m_postfix.constData() + postfixStart, postfixEnds[side] - postfixStart);
                formula.depth = depths[side];
                reading.sides.push_back(std::move(formula));
                stepStart = stepEnds[side];
                postfixStart = postfixEnds[side];
            }
        } catch (const ReadingFailure &failure) {
            reading = RelationReading();
            reading.error = failure.error;
            reading.errorPosition = failure.position;
            reading.errorLength = failure.length;
        }
        return reading;
    }

private:
    [[noreturn]] void fail(const QString &error, qsizetype position, qsizetype length)
    {
        throw ReadingFailure { error, position, length };
    }

    [[noreturn]] void fail(const QString &error, const Token &token)
    {
        fail(error, token.position, token.length);
    }

    // Tokens, read one at a time so that the first fault in the text is the
    // one reported.
    void next()
    {
        m_previous = m_token;
        if (m_pendingPower >= 0) {
            // The digits of a superscript, after its "^".
            m_token = Token { Kind::Number, m_token.position, m_token.length,
                double(m_pendingPower), FormulaFunction::Sin, QString::number(m_pendingPower) };
            m_pendingPower = -1;
            return;
        }
        while (m_position < m_text.size() && m_text[m_position].isSpace())
            ++m_position;
        Token token;
        token.position = m_position;
        if (m_position >= m_text.size()) {
            token.kind = Kind::End;
            m_token = token;
            return;
        }
        const QChar c = m_text[m_position];
        if (isDigit(c) || isDecimalSeparator(c)) {
            m_token = number();
            return;
        }
        if (c.isLetter() && c != QChar(0x03C0)) {
            m_token = word();
            return;
        }
        token.length = 1;
        token.text = QString(c);
        ++m_position;
        switch (c.unicode()) {
        case '+':
            token.kind = Kind::Plus;
            break;
        case '-':
        case 0x2212: // the minus sign of printed texts
            token.kind = Kind::Minus;
            token.text = QStringLiteral("-");
            break;
        case '*':
        case 0x00B7: // middle dot
        case 0x00D7: // multiplication sign
            token.kind = Kind::Times;
            token.text = QStringLiteral("*");
            break;
        case '/':
        case ':': // division as written in Russian schools
        case 0x00F7:
            token.kind = Kind::Divide;
            token.text = QStringLiteral("/");
            break;
        case '%':
            token.kind = Kind::Remainder;
            break;
        case '^':
            token.kind = Kind::Power;
            break;
        case 0x00B2: // ²
        case 0x00B3: // ³
        case 0x00B9: // ¹
        case 0x2070: // ⁰
        case 0x2074: // ⁴ to ⁹
        case 0x2075:
        case 0x2076:
        case 0x2077:
        case 0x2078:
        case 0x2079:
            superscriptPower(token);
            break;
        case '(':
            token.kind = Kind::Open;
            break;
        case ')':
            token.kind = Kind::Close;
            break;
        case 0x03C0: // π
            token.kind = Kind::Pi;
            token.text = QStringLiteral("pi");
            break;
        case '=':
        case '<':
        case '>':
        case 0x2264: // ≤
        case 0x2265: // ≥
            if (!m_task)
                fail(QStringLiteral("непонятный знак ") + quoted(token.text), token);
            relation(token);
            break;
        default:
            fail(QStringLiteral("непонятный знак ") + quoted(token.text), token);
        }
        m_token = token;
    }

    // A power written in superscript digits, x² or x¹⁰: a "^" now, the
    // number of its digits next.
    void superscriptPower(Token &token)
    {
        constexpr int largest = 1000000;
        token.kind = Kind::Power;
        token.text = QStringLiteral("^");
        long power = 0;
        --m_position;
        while (m_position < m_text.size()) {
            const int digit = superscriptDigit(m_text[m_position]);
            if (digit < 0)
                break;
            power = std::min<long>(power * 10 + digit, largest);
            ++m_position;
        }
        token.length = m_position - token.position;
        m_pendingPower = int(power);
    }

    static int superscriptDigit(QChar c)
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

    // "=", "<", ">", "≤", "≥", and "<=", ">=" typed as two signs.
    void relation(Token &token)
    {
        token.kind = Kind::Relation;
        const char16_t c = token.text.at(0).unicode();
        const bool orEqual = (c == '<' || c == '>') && m_position < m_text.size()
            && m_text[m_position] == QLatin1Char('=');
        if (orEqual) {
            ++m_position;
            token.length = 2;
        }
        switch (c) {
        case '=':
            token.relation = FormulaRelation::Equal;
            break;
        case '<':
            token.relation = orEqual ? FormulaRelation::LessOrEqual : FormulaRelation::Less;
            token.text = orEqual ? QStringLiteral("≤") : QStringLiteral("<");
            break;
        case '>':
            token.relation = orEqual ? FormulaRelation::GreaterOrEqual : FormulaRelation::Greater;
            token.text = orEqual ? QStringLiteral("≥") : QStringLiteral(">");
            break;
        case 0x2264:
            token.relation = FormulaRelation::LessOrEqual;
            break;
        default:
            token.relation = FormulaRelation::GreaterOrEqual;
            break;
        }
    }

    // Digits with one decimal separator, "," or "."; a capital "E" with
    // digits behind it (and a sign between) makes it the exponent form the
    // program writes large numbers in.
    Token number()
    {
        Token token;
        token.kind = Kind::Number;
        token.position = m_position;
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
        m_position = i;
        if (!digits || separators > 1)
            fail(QStringLiteral("неверная запись числа ") + quoted(token.text), token);
        if (m_task) {
            checkTaskExponent(ascii, token);
            return token;
        }
        const char *const begin = ascii.constData();
        const char *const end = begin + ascii.size();
        const auto result = std::from_chars(begin, end, token.number, std::chars_format::general);
        if (result.ec == std::errc::result_out_of_range) {
            // Too small to tell from zero reads as zero; too large is said.
            const char *const exponent = std::find(begin, end, 'e');
            if (exponent == end || exponent[1] != '-')
                fail(QStringLiteral("слишком большое число ") + quoted(token.text), token);
            token.number = 0;
        } else if (result.ec != std::errc() || result.ptr != end) {
            fail(QStringLiteral("неверная запись числа ") + quoted(token.text), token);
        }
        return token;
    }

    // A task keeps its numbers as typed, whatever their size, but a power
    // of ten beyond ten thousand places is no school number, and its digits
    // would take the exact arithmetic too long.
    void checkTaskExponent(const QVarLengthArray<char, 64> &ascii, const Token &token)
    {
        constexpr long long largestExponent = 10000;
        const char *const begin = ascii.constData();
        const char *const end = begin + ascii.size();
        const char *const e = std::find(begin, end, 'e');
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
        fail((negative ? QStringLiteral("слишком маленькое число ")
                       : QStringLiteral("слишком большое число "))
                + quoted(token.text),
            token);
    }

    Token word()
    {
        Token token;
        token.position = m_position;
        qsizetype i = m_position;
        QString lower;
        while (i < m_text.size() && m_text[i].isLetter() && m_text[i] != QChar(0x03C0)) {
            lower.append(lowered(m_text[i]));
            ++i;
        }
        if (m_task && lower.size() > 1 && isUnknownsOnly(lower)) {
            // xy is a product of the unknowns, read one letter at a time.
            lower.truncate(1);
            i = m_position + 1;
        }
        token.length = i - m_position;
        m_position = i;
        if (lower == u"x" || lower == u"\u0445") { // the Cyrillic "х" looks the same
            token.kind = Kind::X;
            token.text = QStringLiteral("x");
        } else if (lower == u"pi") {
            token.kind = Kind::Pi;
            token.text = lower;
        } else if (lower == u"e") {
            token.kind = Kind::E;
            token.text = lower;
        } else if (findFunction(lower, token.function)) {
            token.kind = Kind::Function;
            token.text = lower;
        } else if (m_task && lower.size() == 1) {
            token.kind = Kind::Letter;
            token.text = lower == u"\u0443" ? QStringLiteral("y") : lower; // the Cyrillic "у"
        } else {
            // A known name glued to what follows is no unknown word: the
            // pupil is told how to write it.
            const QString word = quoted(m_text.mid(token.position, token.length).toString());
            const QString hint = gluedNameHint(lower);
            fail(hint.isEmpty() ? QStringLiteral("неизвестное слово ") + word
                                : word + QStringLiteral(". ") + hint,
                token);
        }
        return token;
    }

    // x and y, in Latin or Cyrillic letters.
    static bool isUnknownsOnly(const QString &word)
    {
        return std::all_of(word.begin(), word.end(), [](QChar c) {
            return c == QLatin1Char('x') || c == QLatin1Char('y') || c == QChar(0x0445)
                || c == QChar(0x0443);
        });
    }

    // Steps

    void addStep(FormulaStep step, const QString &text, int change)
    {
        m_steps.push_back(step);
        m_postfix.append(text.constData(), text.size());
        m_postfix.append(QLatin1Char(' '));
        m_depth += change;
        m_maximumDepth = std::max(m_maximumDepth, m_depth);
    }

    void addOperand(const Token &token)
    {
        FormulaStep step { FormulaStep::Kind::Number };
        switch (token.kind) {
        case Kind::X:
            step.kind = FormulaStep::Kind::X;
            break;
        case Kind::Letter:
            step.kind = FormulaStep::Kind::Letter;
            break;
        case Kind::Pi:
            step.number = programPi;
            break;
        case Kind::E:
            step.number = formulaE;
            break;
        default:
            step.number = token.number;
            break;
        }
        addStep(step, token.text, +1);
    }

    void addOperator(Kind kind, const QString &text)
    {
        FormulaStep step { FormulaStep::Kind::Add };
        switch (kind) {
        case Kind::Plus:
            step.kind = FormulaStep::Kind::Add;
            break;
        case Kind::Minus:
            step.kind = FormulaStep::Kind::Subtract;
            break;
        case Kind::Times:
            step.kind = FormulaStep::Kind::Multiply;
            break;
        case Kind::Divide:
            step.kind = FormulaStep::Kind::Divide;
            break;
        case Kind::Remainder:
            step.kind = FormulaStep::Kind::Remainder;
            break;
        default:
            step.kind = FormulaStep::Kind::Power;
            break;
        }
        addStep(step, text, -1);
    }

    void addNegate() { addStep({ FormulaStep::Kind::Negate }, QStringLiteral("neg"), 0); }

    // Rules, from the loosest binding to the tightest.

    void expression()
    {
        term();
        while (m_token.kind == Kind::Plus || m_token.kind == Kind::Minus) {
            const Token op = m_token;
            next();
            term();
            addOperator(op.kind, op.text);
        }
    }

    void term()
    {
        signedPower();
        for (;;) {
            if (m_token.kind == Kind::Times || m_token.kind == Kind::Divide
                || m_token.kind == Kind::Remainder) {
                const Token op = m_token;
                next();
                signedPower();
                addOperator(op.kind, op.text);
            } else if (!implicitProduct()) {
                return;
            }
        }
    }

    // A factor written right after another one without a sign: 2x, 3(x+1).
    // False when what follows is no such factor.
    bool implicitProduct()
    {
        switch (m_token.kind) {
        case Kind::X:
        case Kind::Letter:
        case Kind::Pi:
        case Kind::E:
        case Kind::Function:
        case Kind::Open:
            power();
            addOperator(Kind::Times, QStringLiteral("*"));
            return true;
        case Kind::Number:
            fail(QStringLiteral("между ") + quoted(m_previous.text) + QStringLiteral(" и ")
                    + quoted(m_token.text) + QStringLiteral(" нет знака"),
                m_token);
        default:
            return false;
        }
    }

    // At most one sign before a power: -x^2 is −(x²).
    void signedPower()
    {
        if (m_token.kind != Kind::Plus && m_token.kind != Kind::Minus) {
            power();
            return;
        }
        const Token sign = m_token;
        next();
        if (m_token.kind == Kind::Plus || m_token.kind == Kind::Minus)
            fail(QStringLiteral("два знака подряд"), sign.position,
                m_token.position + m_token.length - sign.position);
        power();
        if (sign.kind == Kind::Minus)
            addNegate();
    }

    void power()
    {
        operand();
        if (m_token.kind != Kind::Power)
            return;
        const Token op = m_token;
        next();
        // The exponent, with its own sign, groups from the right.
        Nesting nesting(*this, op);
        signedPower();
        addOperator(Kind::Power, op.text);
    }

    void operand()
    {
        switch (m_token.kind) {
        case Kind::Number:
        case Kind::X:
        case Kind::Letter:
        case Kind::Pi:
        case Kind::E: {
            const Token token = m_token;
            next();
            addOperand(token);
            return;
        }
        case Kind::Open:
            group();
            return;
        case Kind::Function:
            function();
            return;
        default:
            missingOperand();
        }
    }

    void group()
    {
        const Token open = m_token;
        Nesting nesting(*this, open);
        next();
        if (m_token.kind == Kind::Close)
            fail(QStringLiteral("пустые скобки"), open.position,
                m_token.position + 1 - open.position);
        expression();
        if (m_token.kind != Kind::Close)
            fail(QStringLiteral("не хватает закрывающей скобки"), open);
        next();
    }

    // sin(x) takes its bracket; sin 2x takes what follows up to the next
    // "+", "-", "*", "/", "%" or ")".
    void function()
    {
        const Token name = m_token;
        Nesting nesting(*this, name);
        next();
        if (m_token.kind == Kind::Open) {
            group();
        } else {
            switch (m_token.kind) {
            case Kind::Number:
            case Kind::X:
            case Kind::Letter:
            case Kind::Pi:
            case Kind::E:
            case Kind::Function:
            case Kind::Plus:
            case Kind::Minus:
                break;
            default:
                fail(
                    QStringLiteral("после ") + quoted(name.text) + QStringLiteral(" нет аргумента"),
                    name);
            }
            signedPower();
            while (implicitProduct()) { }
        }
        FormulaStep step { FormulaStep::Kind::Function };
        step.function = name.function;
        addStep(step, name.text, 0);
    }

    // Where an operand should stand there is an operator, a ")" or the end.
    [[noreturn]] void missingOperand()
    {
        const bool afterOperator
            = ((m_previous.kind >= Kind::Plus && m_previous.kind <= Kind::Power)
                  || m_previous.kind == Kind::Relation)
            && m_previous.length > 0;
        if (afterOperator)
            fail(QStringLiteral("после ") + quoted(m_previous.text) + QStringLiteral(" нет числа"),
                m_previous);
        if (m_token.kind == Kind::End)
            fail(QStringLiteral("не хватает закрывающей скобки"), m_previous);
        if (m_token.kind == Kind::Close)
            fail(QStringLiteral("лишняя закрывающая скобка"), m_token);
        fail(QStringLiteral("перед ") + quoted(m_token.text) + QStringLiteral(" нет числа"),
            m_token);
    }

    // Counts the rules that nest, so that a formula of thousands of brackets
    // is said to be too deep instead of running the reader out of stack.
    class Nesting
    {
    public:
        Nesting(Reader &reader, const Token &at)
            : m_reader(reader)
        {
            if (++m_reader.m_nesting > maximumNesting)
                m_reader.fail(QStringLiteral("слишком много вложенных скобок и степеней"), at);
        }
        ~Nesting() { --m_reader.m_nesting; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        Reader &m_reader;
    };

    QStringView m_text;
    bool m_task = false;
    qsizetype m_position = 0;
    Token m_token;
    Token m_previous;
    int m_pendingPower = -1;
    int m_nesting = 0;
    std::vector<FormulaStep> m_steps;
    QVarLengthArray<QChar, 256> m_postfix;
    int m_depth = 0;
    int m_maximumDepth = 0;
};

} // namespace

FormulaReading ReadFormula(QStringView formula)
{
    return Reader(formula, false).read();
}

RelationReading ReadRelation(QStringView task)
{
    return Reader(task, true).readRelation();
}
