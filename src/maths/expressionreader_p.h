#pragma once

// The one expression rule of school notation, shared by the graph's formula
// (its FormulaTree) and the task (the exact engine's Written).

#include "core/programpi.h"
#include "maths/formulareader.h"
#include "maths/notation_p.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace notation {

// Brackets, powers and function arguments nested deeper than this are not
// read: no pupil writes them, and the reader's own nesting stays small.
inline constexpr int maximumNesting = 100;

// A task's tree is not built deeper than this: a chain of divisions
// 1/2/2/…/2 nests as deep as it is long, and the exact engine walks its
// trees by recursion. The graph's tree takes any depth.
inline constexpr int deepestTask = 1000;

// The formula's "e", rounded to six decimals as it always was.
inline constexpr double formulaE = 2.718282;

inline bool isOperator(Sign sign)
{
    switch (sign) {
    case Sign::Plus:
    case Sign::Minus:
    case Sign::Times:
    case Sign::Divide:
    case Sign::Remainder:
    case Sign::Power:
        return true;
    default:
        return false;
    }
}

inline bool isRelation(Sign sign)
{
    switch (sign) {
    case Sign::Equal:
    case Sign::Less:
    case Sign::Greater:
    case Sign::LessOrEqual:
    case Sign::GreaterOrEqual:
        return true;
    default:
        return false;
    }
}

inline FormulaRelation relationOf(Sign sign)
{
    switch (sign) {
    case Sign::Less:
        return FormulaRelation::Less;
    case Sign::Greater:
        return FormulaRelation::Greater;
    case Sign::LessOrEqual:
        return FormulaRelation::LessOrEqual;
    case Sign::GreaterOrEqual:
        return FormulaRelation::GreaterOrEqual;
    default:
        return FormulaRelation::Equal;
    }
}

// The one expression rule of the formula and the task: reads an expression
// and builds its tree as it goes, each part moved into the part that holds
// it, never copied. Node is the graph's FormulaTree or the task's
// exact::Written: the same shape, the second with room for exact values.
template <class Node> class ExpressionReader
{
    using Kind = typename Node::Kind;

public:
    // A task reads relations, letters and numbers beyond a double's range; a
    // formula does not.
    ExpressionReader(QStringView text, Grammar grammar)
        : m_text(text)
        , m_lexer(text, grammar)
        , m_grammar(grammar)
    {
        m_parts.reserve(8);
        m_depths.reserve(8);
    }

    // An expression whose letters are given values: "2ab" is 2·a·b.
    ExpressionReader &withLetterRuns()
    {
        m_lexer.readLetterRuns();
        return *this;
    }

    // One formula: its tree; ReadingFailure for what cannot be read.
    Node formula()
    {
        next();
        if (m_token.sign == Sign::End)
            fail(QStringLiteral("формула пуста"), 0, m_text.size());
        expression();
        if (m_token.sign == Sign::Close)
            fail(QStringLiteral("лишняя закрывающая скобка"), m_token);
        return pop();
    }

    // Two or three sides and the signs between them: a task's line.
    template <class Line> Line relation()
    {
        Line line;
        next();
        if (m_token.sign == Sign::End)
            fail(QStringLiteral("формула пуста"), 0, m_text.size());
        for (;;) {
            const qsizetype start = m_token.position;
            expression();
            line.sideSpans.emplace_back(start, m_previous.position + m_previous.length);
            line.sides.push_back(pop());
            if (m_token.sign == Sign::Close)
                fail(QStringLiteral("лишняя закрывающая скобка"), m_token);
            if (!isRelation(m_token.sign))
                break;
            if (line.relations.size() == 2)
                fail(QStringLiteral("больше двух знаков сравнения"), m_token);
            line.relations.push_back(relationOf(m_token.sign));
            next();
        }
        // A task's line without a sign is an expression to find the value of.
        if (line.relations.empty() && (m_grammar != Grammar::Task || line.sides.size() != 1))
            fail(QStringLiteral("нет знака «=», «<» или «>»"), 0, m_text.size());
        line.otherLetters = m_letters;
        if constexpr (!std::is_same_v<Node, FormulaTree>)
            line.moduli = std::move(m_moduli);
        return line;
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

    QString quoted(const QString &text) const { return notation::quoted(text, Grammar::Formula); }

    // A token in a message as the pupil typed it: a superscript power as
    // its digits ("²"), not the "^" and the number it is read as.
    QString quoted(const Token &token) const
    {
        return quoted(
            token.superscript ? m_text.mid(token.position, token.length).toString() : token.text);
    }

    // Under the message about "x2": how to write the power it may mean.
    QString powerHint(const Token &letter, const Token &number) const
    {
        const bool glued = letter.position + letter.length == number.position;
        // x1 is rather the first of the roots than x to the first power.
        if (m_grammar != Grammar::Task || !glued || number.superscript || number.text == u"1"
            || (letter.sign != Sign::X && letter.sign != Sign::Letter))
            return QString();
        static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
        QString raised;
        for (const QChar c : number.text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return QString();
            raised += QChar(digits[c.unicode() - '0']);
        }
        const QString power = letter.text + raised;
        return QStringLiteral("\nЕсли это ") + power + QStringLiteral(", напишите ") + letter.text
            + QLatin1Char('^') + number.text + QStringLiteral(" или ") + power;
    }

    void next()
    {
        m_previous = std::move(m_token);
        m_token = m_lexer.next();
    }

    // The tree

    Node pop()
    {
        Node top = std::move(m_parts.back());
        m_parts.pop_back();
        m_depths.pop_back();
        return top;
    }

    static Node branch(Kind kind)
    {
        Node node;
        node.kind = kind;
        return node;
    }

    void addOperand(const Token &token)
    {
        Node node;
        node.text = token.text;
        [[maybe_unused]] double number = token.number;
        switch (token.sign) {
        case Sign::X:
            node.kind = Kind::Unknown;
            break;
        case Sign::Letter:
            node.kind = Kind::Letter;
            m_letters = true;
            break;
        case Sign::Pi:
            node.kind = Kind::Constant;
            number = programPi;
            break;
        case Sign::E:
            node.kind = Kind::Constant;
            number = formulaE;
            break;
        default:
            node.kind = Kind::Number;
            break;
        }
        if constexpr (std::is_same_v<Node, FormulaTree>)
            node.number = number;
        m_parts.push_back(std::move(node));
        m_depths.push_back(1);
    }

    // The last part becomes the first part of a new one, of one or two.
    void wrapLast(Kind kind)
    {
        Node node = branch(kind);
        node.parts.reserve(kind == Kind::Negative || kind == Kind::Function ? 1 : 2);
        node.parts.push_back(std::move(m_parts.back()));
        m_parts.back() = std::move(node);
        ++m_depths.back();
    }

    void addOperator(Sign sign)
    {
        const int rightDepth = m_depths.back();
        Node right = pop();
        m_depths.back() = std::max(m_depths.back(), rightDepth + 1);
        Node &left = m_parts.back();
        switch (sign) {
        case Sign::Plus:
        case Sign::Minus:
            if (left.kind != Kind::Sum) {
                // A first term written with a minus is a subtracted term.
                const bool negative = left.kind == Kind::Negative;
                Node sum = branch(Kind::Sum);
                sum.parts.reserve(2);
                sum.parts.push_back(negative ? std::move(left.parts.front()) : std::move(left));
                sum.subtracted.push_back(negative);
                left = std::move(sum);
                ++m_depths.back();
            }
            left.parts.push_back(std::move(right));
            left.subtracted.push_back(sign == Sign::Minus);
            return;
        case Sign::Times:
            if (left.kind != Kind::Product)
                wrapLast(Kind::Product);
            m_parts.back().parts.push_back(std::move(right));
            return;
        default: {
            const Kind kind = sign == Sign::Divide ? Kind::Quotient
                : sign == Sign::Power              ? Kind::Power
                                                   : Kind::Remainder;
            wrapLast(kind);
            m_parts.back().parts.push_back(std::move(right));
            return;
        }
        }
    }

    // Rules, from the loosest binding to the tightest.

    void expression()
    {
        term();
        while (m_token.sign == Sign::Plus || m_token.sign == Sign::Minus) {
            const Sign op = m_token.sign;
            next();
            term();
            addOperator(op);
        }
    }

    void term()
    {
        signedPower();
        for (;;) {
            if (m_token.sign == Sign::Times || m_token.sign == Sign::Divide
                || m_token.sign == Sign::Remainder) {
                const Token op = m_token;
                const QString typed = typedSign(m_token);
                next();
                signedPower();
                addOperator(op.sign);
                if (op.sign == Sign::Divide)
                    m_parts.back().text = typed;
                if constexpr (!std::is_same_v<Node, FormulaTree>) {
                    if (m_depths.back() > deepestTask)
                        fail(QStringLiteral("слишком много делений подряд"), op);
                }
            } else if (!implicitProduct()) {
                return;
            }
        }
    }

    // A factor written right after another one without a sign: 2x, 3(x+1).
    // False when what follows is no such factor.
    bool implicitProduct()
    {
        // |x|x may be |x|·x or the start of |…|x|…|: neither is guessed.
        if (m_previous.sign == Sign::Bar
            && (m_token.sign == Sign::X || m_token.sign == Sign::Letter || m_token.sign == Sign::Pi
                || m_token.sign == Sign::E || m_token.sign == Sign::Function
                || m_token.sign == Sign::Root))
            fail(QStringLiteral("между ") + quoted(m_previous) + QStringLiteral(" и ")
                    + quoted(m_token) + QStringLiteral(" нет знака"),
                m_token);
        switch (m_token.sign) {
        case Sign::X:
        case Sign::Letter:
        case Sign::Pi:
        case Sign::E:
        case Sign::Function:
        case Sign::Root:
        case Sign::Open:
            power();
            addOperator(Sign::Times);
            return true;
        case Sign::Bar:
            // Inside a modulus the bar closes it; outside it opens a modulus
            // that is a factor: 2|x|, |x − 1||x + 2|.
            if (m_openBars > 0)
                return false;
            power();
            addOperator(Sign::Times);
            return true;
        case Sign::Number:
            fail(QStringLiteral("между ") + quoted(m_previous) + QStringLiteral(" и ")
                    + quoted(m_token) + QStringLiteral(" нет знака")
                    + powerHint(m_previous, m_token),
                m_token);
        default:
            return false;
        }
    }

    // At most one sign before a power: -x^2 is −(x²).
    void signedPower()
    {
        if (m_token.sign != Sign::Plus && m_token.sign != Sign::Minus) {
            power();
            return;
        }
        const Token sign = m_token;
        next();
        if (m_token.sign == Sign::Plus || m_token.sign == Sign::Minus)
            fail(QStringLiteral("два знака подряд"), sign.position,
                m_token.position + m_token.length - sign.position);
        power();
        if (sign.sign == Sign::Minus)
            wrapLast(Kind::Negative);
    }

    void power()
    {
        operand();
        if (m_token.sign != Sign::Power)
            return;
        const Token op = m_token;
        next();
        // The exponent, with its own sign, groups from the right.
        Nesting nesting(*this, op);
        ++m_exponents;
        signedPower();
        --m_exponents;
        addOperator(Sign::Power);
    }

    void operand()
    {
        switch (m_token.sign) {
        case Sign::Number:
            next();
            addOperand(m_previous);
            if (m_grammar == Grammar::Task)
                fractionBar();
            return;
        case Sign::X:
        case Sign::Letter:
        case Sign::Pi:
        case Sign::E:
            next();
            addOperand(m_previous);
            return;
        case Sign::Open:
            group();
            return;
        case Sign::Function:
            function();
            return;
        case Sign::Root:
            root();
            return;
        case Sign::Bar:
            modulus();
            return;
        default:
            missingOperand();
        }
    }

    // The sign as the pupil typed it: ":" or "/" for a division.
    QString typedSign(const Token &token) const
    {
        return m_text.mid(token.position, token.length).toString();
    }

    // A fraction bar between two numbers, 3/4, binds them tighter than
    // "·" and ":", as a fraction printed on two lines: 3/4 : 3/8 is
    // (3/4) : (3/8). A power of the second number stays its own: 1/2².
    void fractionBar()
    {
        // An exponent is no fraction's top: 2^3/4 is 2³ divided by 4.
        if (m_exponents > 0 || m_token.sign != Sign::Divide || typedSign(m_token) != u"/")
            return;
        notation::Lexer ahead = m_lexer;
        const Token bottom = ahead.next();
        if (bottom.sign != Sign::Number || ahead.next().sign == Sign::Power)
            return;
        next();
        next();
        addOperand(m_previous);
        addOperator(Sign::Divide);
        m_parts.back().text = QStringLiteral("/");
    }

    // √ of the power that follows: √50, √(13² − 12²).
    void root()
    {
        const Token sign = m_token;
        Nesting nesting(*this, sign);
        next();
        if (m_token.sign != Sign::Number && m_token.sign != Sign::Open && m_token.sign != Sign::X
            && m_token.sign != Sign::Letter && m_token.sign != Sign::Root
            && m_token.sign != Sign::Bar)
            fail(QStringLiteral("после ") + quoted(sign.text) + QStringLiteral(" нет числа"), sign);
        power();
        wrapLast(Kind::Function);
        m_parts.back().text = QStringLiteral("√");
        if constexpr (std::is_same_v<Node, FormulaTree>)
            m_parts.back().function = FormulaFunction::Sqrt;
    }

    // |…|, a task's modulus: the bar that follows what it holds closes it.
    void modulus()
    {
        const Token bar = m_token;
        // A bar after a factor that stands alone, x| = 3, opens nothing.
        const bool afterFactor = m_previous.sign == Sign::Bar || m_previous.sign == Sign::X
            || m_previous.sign == Sign::Letter || m_previous.sign == Sign::Number
            || m_previous.sign == Sign::Close || m_previous.sign == Sign::Pi
            || m_previous.sign == Sign::E;
        Nesting nesting(*this, bar);
        next();
        if (m_token.sign == Sign::End || m_token.sign == Sign::Close || isRelation(m_token.sign))
            fail(afterFactor
                    ? QStringLiteral("лишний знак ") + quoted(bar)
                    : QStringLiteral("после ") + quoted(bar) + QStringLiteral(" нет числа"),
                bar);
        ++m_openBars;
        expression();
        --m_openBars;
        if (m_token.sign != Sign::Bar)
            fail(QStringLiteral("не хватает закрывающего знака ") + quoted(bar), bar);
        m_moduli.emplace_back(bar.position, m_token.position);
        next();
        wrapLast(Kind::Function);
        m_parts.back().text = QStringLiteral("|");
        if constexpr (std::is_same_v<Node, FormulaTree>)
            m_parts.back().function = FormulaFunction::Abs;
    }

    // A bar inside brackets closes no modulus opened outside them.
    class BarsApart
    {
    public:
        explicit BarsApart(int &bars)
            : m_bars(bars)
            , m_outside(bars)
        {
            m_bars = 0;
        }
        ~BarsApart() { m_bars = m_outside; }
        BarsApart(const BarsApart &) = delete;
        BarsApart &operator=(const BarsApart &) = delete;

    private:
        int &m_bars;
        int m_outside;
    };

    void group()
    {
        const Token open = m_token;
        Nesting nesting(*this, open);
        BarsApart apart(m_openBars);
        next();
        if (m_token.sign == Sign::Close)
            fail(QStringLiteral("пустые скобки"), open.position,
                m_token.position + 1 - open.position);
        expression();
        if (m_token.sign != Sign::Close)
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
        if (m_token.sign == Sign::Open) {
            group();
        } else {
            switch (m_token.sign) {
            case Sign::Number:
            case Sign::X:
            case Sign::Letter:
            case Sign::Pi:
            case Sign::E:
            case Sign::Function:
            case Sign::Plus:
            case Sign::Minus:
                break;
            default:
                fail(
                    QStringLiteral("после ") + quoted(name.text) + QStringLiteral(" нет аргумента"),
                    name);
            }
            signedPower();
            while (implicitProduct()) { }
        }
        wrapLast(Kind::Function);
        m_parts.back().text = name.text;
        if constexpr (std::is_same_v<Node, FormulaTree>)
            m_parts.back().function = name.function;
    }

    // Where an operand should stand there is an operator, a ")" or the end.
    [[noreturn]] void missingOperand()
    {
        const bool afterOperator
            = (isOperator(m_previous.sign) || isRelation(m_previous.sign)) && m_previous.length > 0;
        if (afterOperator)
            fail(QStringLiteral("после ") + quoted(m_previous) + QStringLiteral(" нет числа"),
                m_previous);
        if (m_token.sign == Sign::End)
            fail(QStringLiteral("не хватает закрывающей скобки"), m_previous);
        if (m_token.sign == Sign::Close)
            fail(QStringLiteral("лишняя закрывающая скобка"), m_token);
        fail(QStringLiteral("перед ") + quoted(m_token) + QStringLiteral(" нет числа"), m_token);
    }

    // Counts the rules that nest, so that a formula of thousands of brackets
    // is said to be too deep instead of running the reader out of stack.
    class Nesting
    {
    public:
        Nesting(ExpressionReader &reader, const Token &at)
            : m_reader(reader)
        {
            if (++m_reader.m_nesting > maximumNesting)
                m_reader.fail(QStringLiteral("слишком много вложенных скобок и степеней"), at);
        }
        ~Nesting() { --m_reader.m_nesting; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        ExpressionReader &m_reader;
    };

    QStringView m_text;
    notation::Lexer m_lexer;
    Grammar m_grammar;
    Token m_token;
    Token m_previous;
    int m_nesting = 0;
    // Exponents being read, one inside another.
    int m_exponents = 0;
    // Moduli open where the reading stands, outside any bracket.
    int m_openBars = 0;
    // Where the bars of each modulus read stand.
    std::vector<std::pair<qsizetype, qsizetype>> m_moduli;
    // The parts read and not yet taken into a larger one.
    std::vector<Node> m_parts;
    // How deep the tree of each of them is.
    std::vector<int> m_depths;
    bool m_letters = false;
};

} // namespace notation
