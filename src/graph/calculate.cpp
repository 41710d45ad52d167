#include "graph/calculate.h"

#include "core/lowered.h"
#include "core/numbertext.h"
#include "core/programpi.h"
#include "core/runtimeerror.h"

#include <QLocale>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isOperatorChar(QChar c)
{
    switch (c.unicode()) {
    case '*':
    case '/':
    case '+':
    case '-':
    case '%':
    case '^':
    case '(':
    case ')':
        return true;
    default:
        return false;
    }
}

struct Item {
    qsizetype begin;
    qsizetype length;
};

// Texts are built in buffers that live on the stack for formulas of
// ordinary length: the graph window converts one formula per point.
using Buffer = QVarLengthArray<QChar, 256>;
using Items = QVarLengthArray<Item, 64>;

void appendText(Buffer &buffer, QStringView text)
{
    buffer.append(text.data(), text.size());
}

// First pass: every run of ordinary characters, in lower case, and every
// operator character, each followed by one space. A space ends a run; "2 3"
// stays two items.
void normalise(const QString &expression, Buffer &normalised, Items &items)
{
    normalised.reserve(expression.size() * 2 + 1);
    qsizetype runBegin = -1;
    const auto endRun = [&] {
        if (runBegin >= 0) {
            items.append({ runBegin, normalised.size() - runBegin });
            normalised.append(QLatin1Char(' '));
            runBegin = -1;
        }
    };
    for (const QChar c : expression) {
        if (c == QLatin1Char(' ')) {
            endRun();
        } else if (isOperatorChar(c)) {
            endRun();
            items.append({ normalised.size(), 1 });
            normalised.append(c);
            normalised.append(QLatin1Char(' '));
        } else {
            if (runBegin < 0)
                runBegin = normalised.size();
            normalised.append(lowered(c));
        }
    }
    endRun();
}

// The function names the evaluator knows: the classic ones and the names
// pupils write at school. Each takes one factor as its argument.
enum class Function : std::uint8_t {
    None,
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

Function functionNamed(QStringView name)
{
    struct Named {
        const char16_t *name;
        Function function;
    };
    static constexpr Named names[] = {
        { u"sin", Function::Sin },
        { u"cos", Function::Cos },
        { u"tan", Function::Tan },
        { u"tg", Function::Tan },
        { u"atn", Function::Atn },
        { u"arctg", Function::Atn },
        { u"exp", Function::Exp },
        { u"log", Function::Log },
        { u"ln", Function::Log },
        { u"sqrt", Function::Sqrt },
        { u"abs", Function::Abs },
        { u"ctg", Function::Ctg },
        { u"arcsin", Function::Arcsin },
        { u"arccos", Function::Arccos },
        { u"lg", Function::Lg },
    };
    if (name.size() < 2 || name.size() > 6)
        return Function::None;
    for (const Named &named : names) {
        if (name == QStringView(named.name))
            return named.function;
    }
    return Function::None;
}

bool isFunctionName(QStringView name)
{
    return functionNamed(name) != Function::None;
}

bool isOneOf(QStringView token, const char16_t *operators)
{
    if (token.size() != 1)
        return false;
    for (const char16_t *op = operators; *op; ++op) {
        if (token[0] == QChar(*op))
            return true;
    }
    return false;
}

// Second pass: the items parsed by expression, term and factor into postfix
// text. The rules nest through groups, function arguments and signs, so the
// parser keeps its own stack of pending rules instead of calling itself:
// any depth of nesting costs memory, never the program's call stack.
class Parser
{
public:
    Parser(const Buffer &text, const Items &items, Buffer &postfix)
        : m_text(text)
        , m_items(items)
        , m_postfix(postfix)
    {
    }

    void run()
    {
        next();
        m_frames.push_back({ Rule::ExpressionStart });
        while (!m_frames.empty())
            step();
        // Items left after the one expression at the top are ignored.
    }

private:
    enum class Rule : std::uint8_t {
        ExpressionStart,
        ExpressionAfterTerm,
        TermStart,
        TermAfterFactor,
        FactorStart,
        FactorAfterGroup,
        FactorAfterArgument,
    };

    struct Frame {
        Rule rule;
        bool negated = false;
        QStringView pending = {}; // operator or function name still to append
    };

    void next()
    {
        if (m_position < m_items.size()) {
            const Item item = m_items[m_position++];
            m_lookahead = QStringView(m_text.constData() + item.begin, item.length);
        } else {
            m_lookahead = QStringView();
        }
    }

    void append(QStringView item, bool negated = false)
    {
        if (negated)
            m_postfix.append(QLatin1Char('-'));
        appendText(m_postfix, item);
        m_postfix.append(QLatin1Char(' '));
    }

    void step()
    {
        Frame &frame = m_frames.back();
        switch (frame.rule) {
        case Rule::ExpressionStart:
        case Rule::ExpressionAfterTerm:
        case Rule::TermStart:
        case Rule::TermAfterFactor: {
            const bool isExpression
                = frame.rule == Rule::ExpressionStart || frame.rule == Rule::ExpressionAfterTerm;
            const bool started
                = frame.rule == Rule::ExpressionStart || frame.rule == Rule::TermStart;
            const Rule operand = isExpression ? Rule::TermStart : Rule::FactorStart;
            if (started) {
                frame.rule = isExpression ? Rule::ExpressionAfterTerm : Rule::TermAfterFactor;
                m_frames.push_back({ operand });
                return;
            }
            if (!frame.pending.isEmpty()) {
                append(frame.pending);
                frame.pending = QStringView();
            }
            if (isOneOf(m_lookahead, isExpression ? u"+-" : u"*/%^")) {
                frame.pending = m_lookahead;
                next();
                m_frames.push_back({ operand });
                return;
            }
            m_frames.pop_back();
            return;
        }
        case Rule::FactorStart:
            if (isOneOf(m_lookahead, u"+-")) {
                frame.negated = m_lookahead[0] == QLatin1Char('-');
                next();
            }
            if (m_lookahead == u"(") {
                next();
                frame.rule = Rule::FactorAfterGroup;
                m_frames.push_back({ Rule::ExpressionStart });
                return;
            }
            if (isFunctionName(m_lookahead)) {
                frame.pending = m_lookahead;
                frame.rule = Rule::FactorAfterArgument;
                next();
                m_frames.push_back({ Rule::FactorStart });
                return;
            }
            // Whatever stands here is an operand, even ")" or nothing at all.
            append(m_lookahead, frame.negated);
            next();
            m_frames.pop_back();
            return;
        case Rule::FactorAfterGroup:
            if (m_lookahead == u")")
                next(); // a missing ")" is accepted
            if (frame.negated)
                appendText(m_postfix, u"-1 * ");
            m_frames.pop_back();
            return;
        case Rule::FactorAfterArgument:
            append(frame.pending, frame.negated);
            m_frames.pop_back();
            return;
        }
    }

    const Buffer &m_text;
    const Items &m_items;
    Buffer &m_postfix;
    qsizetype m_position = 0;
    QStringView m_lookahead;
    QVarLengthArray<Frame, 32> m_frames;
};

// The remainder of two values rounded to whole 32-bit numbers (halves to
// the even neighbour), with the sign of the dividend; false when it cannot
// be computed.
bool remainder(double a, double b, double &result)
{
    const double low = -2147483648.0;
    const double high = 2147483647.0;
    const double wholeA = std::nearbyint(a);
    const double wholeB = std::nearbyint(b);
    if (!(wholeA >= low && wholeA <= high && wholeB >= low && wholeB <= high) || wholeB == 0)
        return false;
    result = double(std::int64_t(wholeA) % std::int64_t(wholeB));
    return true;
}

bool power(double a, double b, double &result)
{
    const double value = std::pow(a, b);
    if (std::isnan(value) && !std::isnan(a) && !std::isnan(b))
        return false; // a negative base with a broken exponent
    if (std::isinf(value) && std::isfinite(a) && std::isfinite(b))
        return false; // too large for a double, or 0 to a negative power
    result = value;
    return true;
}

// A logarithm of zero or of a negative number cannot be computed.
bool logarithm(double a, bool decimal, double &result)
{
    if (!(a > 0) && !std::isnan(a))
        return false;
    result = decimal ? std::log10(a) : std::log(a);
    return true;
}

bool function(Function name, double a, double &result)
{
    switch (name) {
    case Function::Sin:
        result = std::sin(a);
        return true;
    case Function::Cos:
        result = std::cos(a);
        return true;
    case Function::Tan:
        result = std::tan(a);
        return true;
    case Function::Atn:
        result = std::atan(a);
        return true;
    case Function::Exp: {
        const double value = std::exp(a);
        if (std::isinf(value))
            return false;
        result = value;
        return true;
    }
    case Function::Log:
        return logarithm(a, false, result);
    case Function::Lg:
        return logarithm(a, true, result);
    case Function::Sqrt:
        // The root of a negative number is no number: the graph has a gap there.
        result = a < 0 ? std::numeric_limits<double>::quiet_NaN() : std::sqrt(a);
        return true;
    case Function::Abs:
        result = std::fabs(a);
        return true;
    case Function::Ctg:
        result = 1.0 / std::tan(a);
        return true;
    case Function::Arcsin:
        result = std::asin(a);
        return true;
    case Function::Arccos:
        result = std::acos(a);
        return true;
    case Function::None:
        break;
    }
    return false;
}

// The value of a number text made of digits with at most one decimal
// separator between or after them ("12", "3,25", "7,"), read as
// NumberFromText reads it; false for every other text, which is then left
// to NumberFromText.
bool readPlainNumber(QStringView token, QChar decimal, double &value)
{
    char ascii[64];
    if (token.size() >= qsizetype(sizeof ascii))
        return false;
    bool separatorSeen = false;
    qsizetype length = 0;
    for (const QChar c : token) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ascii[length++] = char(c.unicode());
        } else if (c == decimal && !separatorSeen && length > 0) {
            ascii[length++] = '.';
            separatorSeen = true;
        } else {
            return false;
        }
    }
    if (length == 0)
        return false;
    const auto result = std::from_chars(ascii, ascii + length, value);
    return result.ec == std::errc() && result.ptr == ascii + length && std::isfinite(value);
}

bool hasDigit(QStringView token)
{
    for (const QChar c : token) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    }
    return false;
}

} // namespace

double CalculateConstants::pi()
{
    return programPi;
}

bool Calculate::IsKnownWord(QStringView word)
{
    return isFunctionName(word) || word == u"pi" || word == u"e";
}

void Calculate::setExpression(const QString &expression)
{
    m_expression = expression;
    Buffer normalised;
    Items items;
    normalise(expression, normalised, items);
    Buffer postfix;
    postfix.reserve(normalised.size() + 8);
    Parser(normalised, items, postfix).run();
    m_postfix = QString(postfix.constData(), postfix.size());
}

void Calculate::push(double value)
{
    if (m_count >= stackSize) {
        m_stackOverflow = true;
        return;
    }
    m_stack[m_count++] = value;
}

double Calculate::pop()
{
    if (m_count <= 0)
        return 0.0;
    return m_stack[--m_count];
}

double Calculate::Evaluate()
{
    const QLocale locale;
    const QString decimalText = locale.decimalPoint();
    // A separator of more than one character is left to NumberFromText.
    const QChar decimal = decimalText.size() == 1 ? decimalText[0] : QChar(0);
    m_stackOverflow = false;
    m_undefinedStep = false;
    double w = 0.0;
    const QChar *const data = m_postfix.constData();
    const qsizetype length = m_postfix.size();
    qsizetype i = 0;
    while (i < length) {
        if (data[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < length && data[end] != QLatin1Char(' '))
            ++end;
        QStringView token(data + i, end - i);
        i = end;

        if (token.size() == 1 && QStringView(u"+-*/^%").contains(token[0])) {
            const double b = pop();
            const double a = pop();
            switch (token[0].unicode()) {
            case '+':
                w = a + b;
                break;
            case '-':
                w = a - b;
                break;
            case '*':
                w = a * b;
                break;
            case '/':
                w = a / b;
                break;
            case '^':
                if (!power(a, b, w) && a < 0 && b != std::nearbyint(b))
                    m_undefinedStep = true;
                break;
            default:
                remainder(a, b, w);
                break;
            }
            push(w);
            continue;
        }

        const bool negated = token[0] == QLatin1Char('-');
        if (negated)
            token = token.mid(1);
        if (const Function name = functionNamed(token); name != Function::None) {
            const double argument = pop();
            if (!function(name, argument, w) && argument < 0
                && (name == Function::Log || name == Function::Lg))
                m_undefinedStep = true;
        } else if (token == u"pi") {
            w = CalculateConstants::pi();
        } else if (token == u"e") {
            w = CalculateConstants::e;
        } else {
            // A number has at least one digit; other words are skipped
            // without trying to read them.
            if (readPlainNumber(token, decimal, w)) {
                // read without the general conversion
            } else if (hasDigit(token)) {
                try {
                    w = NumberFromText(QString::fromRawData(token.data(), token.size()), locale);
                } catch (const RuntimeError &) {
                    // Not a number: the step is skipped and W stays.
                }
            }
        }
        if (negated)
            w = -w;
        push(w);
    }
    const double result = pop();
    if (m_stackOverflow)
        return std::numeric_limits<double>::quiet_NaN();
    return result;
}
