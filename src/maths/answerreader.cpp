/*
 * Reads a pupil's typed answer into a PupilAnswer. After stripping an "Ответ:" style prefix and a
 * trailing full stop, it first matches whole phrases: no solutions, infinitely many, or every
 * number. Otherwise it tokenises the text and runs a recursive-descent Parser whose values are
 * exact Surds, with ± carried as two values. readPairs, readSet or readNumbers then gives the
 * answer its shape. Sets become a RealSet of sorted distinct points with in-or-out flags for each
 * point and each gap. A ReadingFailure thrown at any depth becomes the answer's error text and the
 * span it is about.
 */
#include "maths/answer_p.h"

#include "maths/notation_p.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace exact {

namespace {

using notation::Grammar;
using notation::ReadingFailure;
using notation::Token;
using T = notation::Sign;

// A pupil's answer stays short; a longer text is not read at all.
constexpr qsizetype longestAnswer = 2000;
// The same bound on a typed power of ten as in a task.
constexpr long long largestExponent = 10000;

QString quoted(const QString &text)
{
    return notation::quoted(text, Grammar::Answer);
}

// The answer's tokens, all read before the grammar looks at them: the
// grammar looks ahead for relations and brackets.
std::vector<Token> tokens(QStringView text, qsizetype offset)
{
    // The loop stops only after pushing an End token, so the list is never empty and always ends
    // with End; Parser's clamped lookups rely on this.
    notation::Lexer lexer(text, Grammar::Answer, offset);
    std::vector<Token> result;
    do
        result.push_back(lexer.next());
    while (result.back().sign != T::End);
    return result;
}

// A value of the answer, twice where "±" stands in it: the value with "+"
// and the value with "−".
struct Value {
    // Without ±, plus and minus hold the same value.
    Surd plus;
    Surd minus;
    bool both = false;
    // A lone decimal as typed, with its places.
    bool decimal = false;
    int decimals = 0;
    qsizetype position = 0;
    qsizetype length = 0;
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A whole number as typed, digits only.
bool isWhole(const Token &token)
{
    // Only ASCII digits count, so "2,5", "⅔" or "1e3" never qualify as a whole.
    return token.sign == T::Number && std::all_of(token.text.begin(), token.text.end(), isDigit);
}

numeric wholeOf(QStringView digits)
{
    // A missing part counts as 0: "⅔" chopped of its fraction sign, or a repeating decimal with no
    // digits before its period.
    return digits.isEmpty() ? numeric(0) : exactNumber(typedFromFormula(digits));
}

class Parser
{
public:
    Parser(std::vector<Token> tokens)
        : m_tokens(std::move(tokens))
    {
    }

    const Token &peek(std::size_t ahead = 0) const
    {
        // Looking past the end keeps returning the final End token.
        return m_tokens[std::min(m_at + ahead, m_tokens.size() - 1)];
    }
    bool at(T kind) const { return peek().sign == kind; }
    const Token &take()
    {
        // At the end, take keeps returning End and the cursor stays at size, so repeated takes are
        // harmless.
        const Token &token = m_tokens[std::min(m_at, m_tokens.size() - 1)];
        m_at = std::min(m_at + 1, m_tokens.size());
        return token;
    }
    bool accept(T kind)
    {
        if (!at(kind))
            return false;
        ++m_at;
        return true;
    }
    [[noreturn]] void fail(const QString &message, const Token &token) const
    {
        // The length is at least 1, so a failure at the zero-length End token still marks one
        // place.
        throw ReadingFailure { message, token.position, std::max<qsizetype>(token.length, 1) };
    }
    [[noreturn]] void unexpected() const
    {
        const Token &token = peek();
        if (token.sign == T::End)
            fail(QStringLiteral("ответ не закончен"), token);
        fail(QStringLiteral("здесь не ожидается ")
                + quoted(token.text.isEmpty() ? QStringLiteral("x") : token.text),
            token);
    }
    void expect(T kind, const QString &what)
    {
        if (!accept(kind)) {
            const Token &token = peek();
            fail(QStringLiteral("не хватает ") + what, token);
        }
    }

    // A number: "2", "−3,5", "1/3", "(5 − √13)/2", "1 ± √3".
    Value expression()
    {
        // A chain of terms joined by +, − or ±; only the first term may start with a sign of its
        // own.
        const qsizetype start = peek().position;
        Value value = term(true);
        while (at(T::Plus) || at(T::Minus) || at(T::PlusMinus)) {
            const T sign = take().sign;
            Value right = term(false);
            value = combine(value, right, sign);
        }
        // The first assignment only covers the case where no token was consumed. Otherwise the
        // span runs from the first token to the end of the last one consumed, so "1 ± √3" covers
        // everything from the 1 to the 3.
        value.length = peek(0).position - start;
        if (m_at > 0) {
            const Token &last = m_tokens[m_at - 1];
            value.length = last.position + last.length - start;
        }
        value.position = start;
        return value;
    }

    // The next token stands right after the one before it, without a space.
    bool glued() const
    {
        // Nothing has been consumed yet, so there is nothing to be glued to.
        if (m_at == 0)
            return false;
        const Token &last = m_tokens[m_at - 1];
        return peek().position == last.position + last.length;
    }

    std::size_t position() const { return m_at; }
    void rewind(std::size_t to) { m_at = to; }

    // Every number the pupil wrote, in the order written.
    std::vector<PupilNumber> typed;

    // A number of the answer, kept among those the pupil wrote.
    Value number();

private:
    // A number the lexer read whole that is exact as written: a fraction
    // sign, "3½", "⅔"; a repeating decimal, "2,(3)", "0,1(6)". None for a
    // number written in digits, a decimal mark and an exponent.
    std::optional<numeric> exactForm(const Token &token) const
    {
        const QString &text = token.text;
        int denominator = 0;
        // A trailing fraction character yields a positive numerator: "3½" is read as whole 3 plus
        // 1/2 = 7/2.
        const int numerator = notation::vulgarFraction(text.back(), &denominator);
        const qsizetype open = text.indexOf(QLatin1Char('('));
        if (numerator == 0 && open < 0)
            return std::nullopt;
        // The power of ten below is built from the text's length, so an overlong text is refused
        // before that power is formed.
        if (text.size() > largestExponent)
            fail(QStringLiteral("слишком большое число ") + quoted(text), token);
        if (numerator > 0)
            return wholeOf(QStringView(text).chopped(1)) + numeric(numerator, denominator);
        // 2,1(6) = 2 + (1 · (10 − 1) + 6) / (10 · (10 − 1)).
        const qsizetype mark = text.indexOf(QRegularExpression(QStringLiteral("[,.]")));
        const QStringView whole = QStringView(text).left(mark);
        const QStringView fixed = QStringView(text).mid(mark + 1, open - mark - 1);
        const QStringView period = QStringView(text).mid(open + 1, text.size() - open - 2);
        // "2,1(6)": whole 2, fixed 1, period 6, nines 9, giving (1·9 + 6)/(10·9) = 1/6 and 13/6 in
        // all; "0,(3)" gives (0·9 + 3)/(1·9) = 1/3.
        const numeric nines = numeric(10).power(int(period.size())) - 1;
        return wholeOf(whole)
            + (wholeOf(fixed) * nines + wholeOf(period))
            / (numeric(10).power(int(fixed.size())) * nines);
    }

    // "2 1/3": a whole number and a proper fraction after a space are one
    // mixed number; "2; 1/3" is two numbers.
    std::optional<Value> mixedNumber()
    {
        const Token &whole = peek();
        const Token &top = peek(1);
        const Token &bottom = peek(3);
        // The pattern is whole, numerator, "/", denominator, all plain digits, with a gap after
        // the whole. "2; 1/3" fails this check because of its semicolon.
        if (!isWhole(whole) || !isWhole(top) || peek(2).sign != T::Divide || !isWhole(bottom)
            || top.position <= whole.position + whole.length)
            return std::nullopt;
        const numeric w = wholeOf(whole.text);
        const numeric n = wholeOf(top.text);
        const numeric d = wholeOf(bottom.text);
        // A zero whole or numerator, or an improper fraction such as "2 4/3", is left to the
        // ordinary reading.
        if (w.is_zero() || n.is_zero() || n >= d)
            return std::nullopt;
        for (int i = 0; i < 4; ++i)
            take();
        Value value;
        // "2 1/3" becomes 7/3, with no decimal flag.
        value.plus = value.minus = Surd::rational(w + n / d);
        return value;
    }

    Value term(bool first)
    {
        Value value;
        // A leading sign is read as 0 ± the next term. The decimal flag is carried over so "−3,5"
        // still counts as a decimal with one place.
        if (first && (at(T::Minus) || at(T::Plus) || at(T::PlusMinus))) {
            const Token sign = take();
            Value right = term(false);
            Value zero;
            zero.plus = zero.minus = Surd::rational(0);
            value = combine(zero, right, sign.sign);
            value.decimal = right.decimal;
            value.decimals = right.decimals;
            return value;
        }
        if (std::optional<Value> mixed = mixedNumber(); mixed)
            value = *mixed;
        else
            value = factor();
        for (;;) {
            if (at(T::Times) || at(T::Divide)) {
                const Token sign = take();
                const Value right = factor();
                value = multiply(value, right, sign.sign == T::Divide, sign);
            } else if (at(T::Root) || at(T::Open)) {
                const Token &here = peek();
                const Value right = factor();
                value = multiply(value, right, false, here);
            } else {
                return value;
            }
        }
    }

    Value factor()
    {
        const Token &token = peek();
        Value value;
        switch (token.sign) {
        case T::Number: {
            take();
            // Fraction characters and repeating decimals are taken exactly before the plain
            // decimal reading.
            if (const std::optional<numeric> whole = exactForm(token); whole) {
                value.plus = value.minus = Surd::rational(*whole);
                return value;
            }
            QString text = token.text;
            // The text is passed to typedFromFormula with an upper-case E for its exponent.
            text.replace(QLatin1Char('e'), QLatin1Char('E'));
            const TypedNumber typed = typedFromFormula(text);
            // The same bounds as a task's: the exponent within ±10000 and no more than 10000
            // digits.
            if (typed.exponent > largestExponent || typed.exponent < -largestExponent
                || typed.digits.size() > std::size_t(largestExponent))
                fail(QStringLiteral("слишком большое число ") + quoted(token.text), token);
            value.plus = value.minus = Surd::rational(exactNumber(typed));
            const qsizetype mark
                = std::max(text.indexOf(QLatin1Char(',')), text.indexOf(QLatin1Char('.')));
            if (mark >= 0) {
                value.decimal = true;
                const qsizetype end = text.indexOf(QLatin1Char('E'));
                // Places are counted between the mark and the E or the end: "3,25" has 2 and
                // "1,5E3" has 1.
                value.decimals = int((end < 0 ? text.size() : end) - mark - 1);
            }
            return value;
        }
        case T::Root: {
            take();
            // The root takes only the next factor, so in "√2·3" the 3 multiplies √2 in term's
            // loop.
            return root(factor(), token);
        }
        case T::Open: {
            take();
            value = expression();
            expect(T::Close, QStringLiteral("закрывающей скобки"));
            // A bracketed value is no lone decimal, even when it is written "(0,5)".
            value.decimal = false;
            return value;
        }
        // A minus after an operator, as in "2·−3", negates only the factor that follows.
        case T::Minus: {
            take();
            const Value inner = factor();
            Value zero;
            zero.plus = zero.minus = Surd::rational(0);
            return combine(zero, inner, T::Minus);
        }
        default:
            if (token.sign == T::End)
                fail(QStringLiteral("не хватает числа"), token);
            // Both fail and unexpected never return, so no value is needed after the switch.
            unexpected();
        }
    }

    Value combine(const Value &left, const Value &right, T sign)
    {
        Value value;
        // Once any part holds ±, the value stays two-valued, and the plus and minus variants pair
        // up separately.
        value.both = left.both || right.both || sign == T::PlusMinus;
        const auto one = [this, sign](const Surd &a, const Surd &b, bool plus) {
            Surd signedB = b;
            // With ±, the plus variant adds and the minus variant subtracts: "1 ± √3" gives 1 + √3
            // and 1 − √3.
            if (sign == T::Minus || (sign == T::PlusMinus && !plus)) {
                signedB.p = -b.p;
                signedB.q = -b.q;
            }
            // sum gives none when the roots stand over different numbers, which this reader
            // refuses to add.
            const std::optional<Surd> result = sum(a, signedB);
            if (!result)
                fail(QStringLiteral("в нём корни из разных чисел"), peek());
            return *result;
        };
        value.plus = one(left.plus, right.plus, true);
        value.minus = one(left.minus, right.minus, false);
        return value;
    }

    Value multiply(const Value &left, const Value &right, bool divide, const Token &sign)
    {
        Value value;
        value.both = left.both || right.both;
        const auto one = [&](const Surd &a, const Surd &b) {
            const std::optional<Surd> result = divide ? quotient(a, b) : product(a, b);
            if (!result) {
                // Only a divisor whose p and q are both zero is reported as a division by zero;
                // any other refusal of quotient or product is the different-roots case.
                if (divide && b.p.is_zero() && b.q.is_zero())
                    fail(QStringLiteral("деление на нуль"), sign);
                fail(QStringLiteral("в нём корни из разных чисел"), sign);
            }
            return *result;
        };
        value.plus = one(left.plus, right.plus);
        value.minus = one(left.minus, right.minus);
        return value;
    }

    Value root(const Value &argument, const Token &sign)
    {
        // ∛ gives index 3, ∜ gives 4, and any other root sign gives a square root.
        const int index = sign.text == u"∛" ? 3 : sign.text == u"∜" ? 4 : 2;
        // A ± argument is refused, as is an argument that is already a radical, and so is a
        // non-rational one under a cube or fourth root.
        if (argument.both || argument.plus.isRadical()
            || (index > 2 && !argument.plus.isRational()))
            fail(QStringLiteral("под корнем должно стоять число"), sign);
        Value value;
        // Cube and fourth roots, and the square root of a rational plus a root, go to nthRoot or
        // squareRootOf; a Refusal from them is reported as too large a number.
        if (index > 2 || !argument.plus.isRational()) {
            // ∛5, ∛(−8), ∜12; √(5 − √22) under the square root.
            const Surd &a = argument.plus;
            if (index % 2 == 0 && signOf(a) < 0)
                fail(QStringLiteral("корень из отрицательного числа"), sign);
            try {
                value.plus = value.minus = index > 2 ? nthRoot(a.p, index) : squareRootOf(a);
            } catch (const Refusal &) {
                fail(QStringLiteral("слишком большое число под корнем"), sign);
            }
            return value;
        }
        const numeric a = argument.plus.p;
        if (a.is_negative())
            fail(QStringLiteral("корень из отрицательного числа"), sign);
        // √(n/d) = √(nd)/d.
        numeric k;
        numeric m;
        // The pair k, m is taken out of n·d; with m = 1 or k = 0 the root is the rational k/d, and
        // otherwise it is a surd with no rational part, coefficient k/d and m under the root.
        takeOutSquares(a.numer() * a.denom(), k, m);
        value.plus = value.minus
            = m == 1 || k.is_zero() ? Surd::rational(k / a.denom()) : Surd { 0, k / a.denom(), m };
        return value;
    }

    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
};

PupilNumber numberOf(const Value &value, bool plus)
{
    PupilNumber number;
    number.value = plus ? value.plus : value.minus;
    // A two-valued number never counts as a decimal, so "1 ± 0,5" carries no places.
    number.decimal = value.decimal && !value.both;
    number.decimals = number.decimal ? value.decimals : 0;
    number.position = value.position;
    number.length = value.length;
    return number;
}

Value Parser::number()
{
    const Value value = expression();
    // The plus variant is recorded first and then the minus one, matching the order of addValues.
    typed.push_back(numberOf(value, true));
    if (value.both)
        typed.push_back(numberOf(value, false));
    return value;
}

void addValues(std::vector<PupilNumber> &numbers, const Value &value)
{
    numbers.push_back(numberOf(value, true));
    if (value.both)
        numbers.push_back(numberOf(value, false));
}

bool isSeparator(T kind)
{
    // And, Or and Union count as separators here as well; readSet tells them apart afterwards.
    return kind == T::Semicolon || kind == T::Comma || kind == T::And || kind == T::Or
        || kind == T::Union;
}

bool isRelation(T kind)
{
    // Equal is not a relation, so a lone "x = 3" is read as a root rather than as a set.
    return kind == T::Less || kind == T::Greater || kind == T::LessOrEqual
        || kind == T::GreaterOrEqual || kind == T::NotEqual;
}

// A piece of the line: from one end to the other, none for an infinite end.
struct Stretch {
    std::optional<Surd> from;
    std::optional<Surd> to;
    bool fromIn = false;
    bool toIn = false;

    bool holds(const Surd &x) const
    {
        if (from) {
            const int side = compare(x, *from);
            // A closed end holds its own point, while an open end does not.
            if (side < 0 || (side == 0 && !fromIn))
                return false;
        }
        if (to) {
            const int side = compare(x, *to);
            if (side > 0 || (side == 0 && !toIn))
                return false;
        }
        return true;
    }
    // Whether the open stretch between two neighbouring points of the line
    // (none for an infinite end) lies in it.
    bool holdsBetween(const std::optional<Surd> &left, const std::optional<Surd> &right) const
    {
        // The neighbours are consecutive points among all stretch ends, so a gap lies either
        // wholly inside a stretch or wholly outside it. A gap that is unbounded on one side needs
        // an unbounded end there.
        if (from && (!left || compare(*left, *from) < 0))
            return false;
        if (to && (!right || compare(*right, *to) > 0))
            return false;
        return true;
    }
};
// A part of an answer: a union of stretches.
using Part = std::vector<Stretch>;

// Collects every finite end, sorts them and drops equal ones. The n points then cut the line into
// n + 1 gaps, and each gap and each point gets a flag. With intersection a place is in the set
// when every part holds it; otherwise any one part is enough.
RealSet setOf(const std::vector<Part> &parts, bool intersection)
{
    RealSet set;
    for (const Part &part : parts) {
        for (const Stretch &stretch : part) {
            for (const std::optional<Surd> &end : { stretch.from, stretch.to }) {
                if (end)
                    set.points.push_back(*end);
            }
        }
    }
    std::sort(set.points.begin(), set.points.end(),
        [](const Surd &a, const Surd &b) { return compare(a, b) < 0; });
    set.points.erase(std::unique(set.points.begin(), set.points.end(),
                         [](const Surd &a, const Surd &b) { return compare(a, b) == 0; }),
        set.points.end());
    const auto inPart = [](const Part &part, const auto &test) {
        return std::any_of(part.begin(), part.end(), test);
    };
    const auto inSet = [&](const auto &test) {
        return intersection ? std::all_of(
                   parts.begin(), parts.end(), [&](const Part &part) { return inPart(part, test); })
                            : std::any_of(parts.begin(), parts.end(),
                                [&](const Part &part) { return inPart(part, test); });
    };
    // "(−∞; 1] ∪ (4; +∞)" gives the points 1 and 4, gap flags in, out, in, and point flags in,
    // out.
    for (std::size_t i = 0; i <= set.points.size(); ++i) {
        const std::optional<Surd> left
            = i > 0 ? std::optional<Surd>(set.points[i - 1]) : std::nullopt;
        const std::optional<Surd> right
            = i < set.points.size() ? std::optional<Surd>(set.points[i]) : std::nullopt;
        set.stretchIn.push_back(
            inSet([&](const Stretch &stretch) { return stretch.holdsBetween(left, right); }));
        if (right)
            set.pointIn.push_back(
                inSet([&](const Stretch &stretch) { return stretch.holds(*right); }));
    }
    return set;
}

// "x < 2", "2 < x ≤ 4", "x ≠ 3", "4 ≥ x", "x = 3".
Part inequalityPart(Parser &parser)
{
    std::optional<Value> left;
    T leftSign = T::End;
    // "2 < x ≤ 4" or "4 ≥ x" begins with a number; the number must be followed by a relation or
    // "=".
    if (!parser.at(T::X)) {
        left = parser.number();
        if (left->both)
            parser.fail(QStringLiteral("знак «±» здесь не подходит"), parser.peek());
        if (!isRelation(parser.peek().sign) && !parser.at(T::Equal))
            parser.unexpected();
        leftSign = parser.take().sign;
    }
    if (!parser.accept(T::X))
        parser.fail(QStringLiteral("не хватает x"), parser.peek());
    Part part;
    Stretch stretch;
    if (left) {
        // a < x: x > a.
        const Surd a = left->plus;
        switch (leftSign) {
        case T::Less:
        case T::LessOrEqual:
            stretch.from = a;
            stretch.fromIn = leftSign == T::LessOrEqual;
            break;
        case T::Greater:
        case T::GreaterOrEqual:
            stretch.to = a;
            stretch.toIn = leftSign == T::GreaterOrEqual;
            break;
        case T::Equal:
            stretch = { a, a, true, true };
            break;
        default:
            parser.unexpected();
        }
    }
    // A second relation is read when x came first, or when one follows a left-hand one, as in "2 <
    // x ≤ 4"; "2 < x" alone stops here.
    if (!left || isRelation(parser.peek().sign) || parser.at(T::Equal)) {
        if (!isRelation(parser.peek().sign) && !parser.at(T::Equal))
            parser.fail(QStringLiteral("не хватает знака «<», «>» или «=»"), parser.peek());
        const Token sign = parser.take();
        const Value right = parser.number();
        if (right.both)
            parser.fail(QStringLiteral("знак «±» здесь не подходит"), sign);
        const Surd b = right.plus;
        switch (sign.sign) {
        case T::Less:
        case T::LessOrEqual:
            // "2 < x > 1" would set the same end twice, so it is refused.
            if (stretch.to)
                parser.fail(QStringLiteral("знаки неравенства смотрят в разные стороны"), sign);
            stretch.to = b;
            stretch.toIn = sign.sign == T::LessOrEqual;
            break;
        case T::Greater:
        case T::GreaterOrEqual:
            if (stretch.from)
                parser.fail(QStringLiteral("знаки неравенства смотрят в разные стороны"), sign);
            stretch.from = b;
            stretch.fromIn = sign.sign == T::GreaterOrEqual;
            break;
        case T::Equal:
            if (left)
                parser.fail(QStringLiteral("здесь не ожидается «=»"), sign);
            stretch = { b, b, true, true };
            break;
        case T::NotEqual:
            if (left)
                parser.fail(QStringLiteral("здесь не ожидается «≠»"), sign);
            // "x ≠ b" becomes two open rays meeting at b; readSet recognises a part of exactly
            // this shape.
            part.push_back({ std::nullopt, b, false, false });
            part.push_back({ b, std::nullopt, false, false });
            return part;
        default:
            parser.unexpected();
        }
    }
    part.push_back(stretch);
    return part;
}

// An end of an interval: a number or ±∞; none for an infinite one.
std::optional<Surd> end(Parser &parser, bool lower)
{
    const std::size_t start = parser.position();
    // The sign is taken only to see whether ∞ follows; a lower end must be −∞, while an upper end
    // may be "+∞" or a bare "∞".
    const bool minus = parser.accept(T::Minus);
    const bool plus = !minus && parser.accept(T::Plus);
    if (parser.at(T::Infinity)) {
        const Token &token = parser.take();
        if (lower && !minus)
            parser.fail(QStringLiteral("слева в промежутке может стоять только −∞"), token);
        if (!lower && minus)
            parser.fail(QStringLiteral("справа в промежутке может стоять только +∞"), token);
        return std::nullopt;
    }
    (void)plus;
    // A finite end rewinds so the sign is read again as part of the number: "−3" is read as −3.
    parser.rewind(start);
    const Value value = parser.number();
    if (value.both)
        parser.fail(QStringLiteral("знак «±» здесь не подходит"), parser.peek());
    return value.plus;
}

// "(−∞; −3)", "[2; +∞)", "{3}".
Part intervalPart(Parser &parser)
{
    Part part;
    // Peeking before accepting keeps the opening bracket, which decides fromIn and marks errors
    // that are about the whole interval.
    const Token &open = parser.peek();
    if (parser.accept(T::OpenBrace)) {
        do {
            const Value value = parser.number();
            // Each number in braces is a closed single point, and a ± number adds both of its
            // points.
            for (const Surd &point : value.both ? std::vector<Surd> { value.plus, value.minus }
                                                : std::vector<Surd> { value.plus })
                part.push_back({ point, point, true, true });
        } while (parser.accept(T::Semicolon) || parser.accept(T::Comma));
        parser.expect(T::CloseBrace, QStringLiteral("закрывающей скобки «}»"));
        return part;
    }
    if (!parser.accept(T::Open) && !parser.accept(T::OpenSquare))
        parser.unexpected();
    Stretch stretch;
    stretch.fromIn = open.sign == T::OpenSquare;
    stretch.from = end(parser, true);
    if (!parser.accept(T::Semicolon) && !parser.accept(T::Comma))
        parser.fail(QStringLiteral("концы промежутка пишут через «;»"), parser.peek());
    stretch.to = end(parser, false);
    const Token &close = parser.peek();
    if (parser.accept(T::CloseSquare))
        stretch.toIn = true;
    else if (!parser.accept(T::Close))
        parser.fail(QStringLiteral("не хватает закрывающей скобки"), close);
    // A square bracket beside an infinite end is refused at that bracket.
    if ((!stretch.from && stretch.fromIn) || (!stretch.to && stretch.toIn))
        parser.fail(QStringLiteral("бесконечность не входит в промежуток: у неё круглая скобка"),
            !stretch.from && stretch.fromIn ? open : close);
    if (stretch.from && stretch.to) {
        const int order = compare(*stretch.from, *stretch.to);
        // Equal ends are allowed only when both are closed: "[3; 3]" is the point 3, while "(3;
        // 3]" is refused.
        if (order > 0 || (order == 0 && !(stretch.fromIn && stretch.toIn)))
            throw ReadingFailure { QStringLiteral(
                                       "в промежутке левый конец должен быть меньше правого"),
                open.position, close.position + close.length - open.position };
    }
    part.push_back(stretch);
    return part;
}

// Whether the answer starts with an interval: a bracket "[" or "{", or a
// "(" whose part holds ";" or ∞ before it closes.
bool startsWithInterval(const std::vector<Token> &list)
{
    std::size_t i = 0;
    // A leading "x ∈" is skipped.
    if (i + 1 < list.size() && list[i].sign == T::X && list[i + 1].sign == T::In)
        i += 2;
    if (list[i].sign == T::OpenSquare || list[i].sign == T::OpenBrace)
        return true;
    if (list[i].sign != T::Open)
        return false;
    // Only round and square brackets change the depth. A ";", "," or ∞ at depth 1 marks an
    // interval, while a bracket that closes first means a number such as "(5 − √13)/2".
    int depth = 0;
    for (; i < list.size(); ++i) {
        const T kind = list[i].sign;
        depth += kind == T::Open || kind == T::OpenSquare ? 1 : 0;
        depth -= kind == T::Close || kind == T::CloseSquare ? 1 : 0;
        if (depth == 0)
            return false;
        if (depth == 1 && (kind == T::Semicolon || kind == T::Infinity || kind == T::Comma))
            return true;
    }
    return false;
}

void readPairs(Parser &parser, const std::vector<Token> &list, PupilAnswer &answer)
{
    answer.kind = PupilAnswer::Kind::Pairs;
    // "(x; y) = (2; 3)", "(x; y) ∈ {(2; 3), (3; 2)}".
    const auto at = [&parser](std::size_t ahead, std::initializer_list<T> kinds) {
        return std::find(kinds.begin(), kinds.end(), parser.peek(ahead).sign) != kinds.end();
    };
    // The six tokens "(x; y) =" or "(x; y) ∈" are skipped before the pairs.
    if (at(0, { T::Open }) && at(1, { T::X }) && at(2, { T::Semicolon, T::Comma })
        && at(3, { T::Y }) && at(4, { T::Close }) && at(5, { T::Equal, T::In })) {
        for (int i = 0; i < 6; ++i)
            parser.take();
    }
    // The search starts after any skipped header, so the y inside "(x; y)" does not count.
    const bool assigned = std::any_of(list.begin() + std::ptrdiff_t(parser.position()), list.end(),
        [](const Token &token) { return token.sign == T::Y; });
    if (assigned) {
        // "x = 2, y = 3; x = 3, y = 2", "x₁ = 2, y₁ = 3; …", "y = 3, x = 2".
        while (!parser.at(T::End)) {
            PupilPair pair;
            const bool yFirst = parser.at(T::Y);
            // Each pair takes both letters in whichever order comes first, "x = 2, y = 3" or "y =
            // 3, x = 2".
            for (const T letter : yFirst ? std::array { T::Y, T::X } : std::array { T::X, T::Y }) {
                if (!parser.accept(letter))
                    parser.fail(letter == T::X ? QStringLiteral("не хватает «x =»")
                                               : QStringLiteral("не хватает «y =»"),
                        parser.peek());
                parser.expect(T::Equal, QStringLiteral("знака «=»"));
                const Value value = parser.number();
                if (value.both)
                    parser.fail(QStringLiteral("знак «±» здесь не подходит"), parser.peek());
                (letter == T::X ? pair.x : pair.y) = numberOf(value, true);
                while (isSeparator(parser.peek().sign))
                    parser.take();
            }
            answer.pairs.push_back(pair);
        }
        return;
    }
    // Without braces the pairs run to the end; with them they run to "}", which must close the
    // answer.
    const bool braces = parser.accept(T::OpenBrace);
    while (!parser.at(T::End) && !(braces && parser.at(T::CloseBrace))) {
        const Token &open = parser.peek();
        if (!parser.accept(T::Open))
            parser.fail(QStringLiteral("пару чисел пишут в скобках: (2; 3)"), open);
        PupilPair pair;
        const Value x = parser.number();
        if (!parser.accept(T::Semicolon) && !parser.accept(T::Comma))
            parser.fail(QStringLiteral("числа пары пишут через «;»"), parser.peek());
        const Value y = parser.number();
        parser.expect(T::Close, QStringLiteral("закрывающей скобки"));
        if (x.both || y.both)
            parser.fail(QStringLiteral("знак «±» здесь не подходит"), open);
        pair.x = numberOf(x, true);
        pair.y = numberOf(y, true);
        answer.pairs.push_back(pair);
        while (isSeparator(parser.peek().sign))
            parser.take();
    }
    if (braces) {
        parser.expect(T::CloseBrace, QStringLiteral("закрывающей скобки «}»"));
        if (!parser.at(T::End))
            parser.unexpected();
    }
}

// "3x = 2", "−3x": a number glued to x is no root, whatever the pupil meant
// by it.
void refuseCoefficient(Parser &parser, const Value &number)
{
    const Token &x = parser.peek();
    Token piece;
    piece.position = number.position;
    // The marked span runs from the number's start to the end of the x.
    piece.length = x.position + x.length - number.position;
    parser.fail(QStringLiteral("перед x стоит число: в ответе пишут x = …"), piece);
}

void readNumbers(Parser &parser, PupilAnswer &answer)
{
    answer.kind = PupilAnswer::Kind::Numbers;
    while (!parser.at(T::End)) {
        bool named = false;
        // "x₁ = x₂ = 3": one root under both names.
        while (parser.at(T::X)) {
            named = true;
            parser.take();
            parser.expect(T::Equal, QStringLiteral("знака «=» после x"));
        }
        const Value value = parser.number();
        // A ± root such as "1 ± √3" adds both of its roots.
        addValues(answer.numbers, value);
        if (parser.at(T::End))
            break;
        if (isSeparator(parser.peek().sign)) {
            while (isSeparator(parser.peek().sign))
                parser.take();
            continue;
        }
        // "x₁ = 2 x₂ = 3", "2 3": a new root without a separator. An x glued
        // to a number starts a new root only after a root named by its x:
        // "x₁=2x₂=3", never in "3x = 2".
        if (parser.at(T::X) && parser.glued() && !named)
            refuseCoefficient(parser, value);
        // A new root with no separator must begin with x or a number.
        if (!parser.at(T::X) && !parser.at(T::Number))
            parser.unexpected();
    }
}

void readSet(Parser &parser, const std::vector<Token> &list, PupilAnswer &answer)
{
    answer.kind = PupilAnswer::Kind::Set;
    // Any relation anywhere switches every part to inequality reading; otherwise each part is an
    // interval.
    const bool inequalities = std::any_of(
        list.begin(), list.end(), [](const Token &token) { return isRelation(token.sign); });
    std::vector<Part> parts;
    bool intersection = false;
    bool joinedByOr = false;
    // "x ∈" is skipped only in the interval form.
    if (!inequalities && parser.at(T::X)) {
        parser.take();
        parser.expect(T::In, QStringLiteral("знака «∈»"));
    }
    while (!parser.at(T::End)) {
        parts.push_back(inequalities ? inequalityPart(parser) : intervalPart(parser));
        if (parser.at(T::End))
            break;
        const Token &separator = parser.take();
        if (!isSeparator(separator.sign))
            parser.fail(QStringLiteral("здесь не ожидается ") + quoted(separator.text), separator);
        // "и" intersects the parts, and every other separator joins them.
        if (separator.sign == T::And)
            intersection = true;
        else
            joinedByOr = true;
    }
    // "x ≠ 2, x ≠ 3": every number but these.
    const bool allExcept = inequalities && !parts.empty()
        && std::all_of(parts.begin(), parts.end(),
            [](const Part &part) { return part.size() == 2 && !part[0].from && !part[1].to; });
    if (intersection && joinedByOr)
        parser.fail(QStringLiteral("не понятно, где «и», а где «или»: запишите ответ промежутками"),
            parser.peek());
    answer.set = setOf(parts, intersection || allExcept);
}

// The words of an answer, in lower case with "x" for the Cyrillic "х":
// who has no solutions ("уравнение", "у системы", "x"), and the phrase.
QString subject()
{
    // Optional words naming what has the solutions, followed by an optional dash, colon or comma.
    return QStringLiteral(
        "(?:(?:x|уравнение|неравенство|система(?:\\s+(?:уравнений|неравенств))?)\\s*[—–\\-−:,]?"
        "\\s*|у\\s+(?:уравнения|неравенства|системы)\\s+)?");
}

const QRegularExpression &noSolutions()
{
    // "нет корней", "корней не существует", "уравнение не имеет корней",
    // "у системы нет решений", "неравенство решений не имеет", "∅".
    static const QString none
        = QStringLiteral("(?:нет|не\\s+имеет|не\\s+имеют|не\\s+существует|не\\s+существуют)");
    static const QString roots
        = QStringLiteral("(?:(?:действительных\\s+)?(?:корней|корня|решений|решения))");
    // Anchored at both ends, so the whole core must be one of these phrases, or just "∅", "пустое
    // множество" or "нет".
    static const QRegularExpression expression(QStringLiteral("^(?:") + subject()
        + QStringLiteral("(?:") + none + QStringLiteral("\\s+") + roots + QStringLiteral("|")
        + roots + QStringLiteral("\\s+") + none
        + QStringLiteral(")|x\\s*∈\\s*∅|∅|пустое\\s+множество|нет)$"));
    return expression;
}

// "бесконечно много решений", "система имеет бесконечное множество
// решений"; a line may follow after ":".
const QRegularExpression &infinitelyMany()
{
    // Anchored only at the start, so a line of solutions may follow the phrase.
    static const QRegularExpression expression(QStringLiteral("^") + subject()
        + QStringLiteral("(?:имеет\\s+)?(?:бесконечно\\s+много|бесконечное\\s+(?:множество|"
                         "число|количество))(?:\\s+(?:решений|корней|пар))?|^(?:решений|корней)"
                         "\\s+бесконечно\\s+много"));
    return expression;
}

const QRegularExpression &everyNumber()
{
    // "x — любое число", "любое действительное число", "при любом x",
    // "x ∈ R"; "кроме 3" may follow.
    static const QRegularExpression expression(QStringLiteral(
        "^(?:(?:x|уравнение|неравенство)\\s*[—–\\-−:]?\\s*)?(?:любое\\s+x|"
        "любое(?:\\s+действительное)?(?:\\s+число)?|все\\s+(?:действительные\\s+)?числа|все\\s+x|"
        "(?:верно\\s+)?при\\s+любом\\s+x|x\\s*∈\\s*[rℝ]|[rℝ])(?<except>\\s*,?\\s*кроме\\s+)?"));
    return expression;
}

} // namespace

PupilAnswer readAnswer(QStringView text, bool pairs)
{
    PupilAnswer answer;
    // An overlong text is refused before any reading, and the error marks everything beyond the
    // limit.
    if (text.size() > longestAnswer) {
        answer.error = QStringLiteral("ответ слишком длинный");
        answer.errorPosition = longestAnswer;
        answer.errorLength = text.size() - longestAnswer;
        return answer;
    }
    // "Ответ: …" and a full stop at the end are no part of the answer.
    qsizetype start = 0;
    qsizetype stop = text.size();
    // The Cyrillic "х" standing alone is the pupil's x; inside a word
    // ("действительных") it stays a letter.
    QString lower = text.toString().toLower();
    for (qsizetype i = 0; i < lower.size(); ++i) {
        // Matching runs on the lower-cased copy; only an "х" with no letter on either side becomes
        // x.
        if (lower[i] == QChar(0x0445) && (i == 0 || !lower[i - 1].isLetter())
            && (i + 1 == lower.size() || !lower[i + 1].isLetter()))
            lower[i] = QLatin1Char('x');
    }
    // "Ответ:", and "корни:" or "корни уравнения" before the roots ("корень"
    // only with its colon: "корень 5" is √5).
    static const QRegularExpression prefix(
        QStringLiteral("^\\s*(?:ответ\\s*:?)?\\s*(?:корни(?:\\s+уравнения)?\\s*:?|"
                       "корень(?:\\s+уравнения)?\\s*:)?"));
    // "корень" is accepted only with its colon, so "корень 5" keeps its root sign meaning.
    const QRegularExpressionMatch prefixMatch = prefix.match(lower);
    if (prefixMatch.hasMatch())
        start = prefixMatch.capturedEnd();
    // Trailing spaces and full stops are stripped, and then the spaces after the prefix.
    while (stop > start && (text[stop - 1].isSpace() || text[stop - 1] == QLatin1Char('.')))
        --stop;
    while (start < stop && text[start].isSpace())
        ++start;
    // When only the prefix or the stop remains, the error covers the whole text.
    if (start == stop) {
        answer.error = QStringLiteral("ответ пуст");
        answer.errorPosition = 0;
        answer.errorLength = text.size();
        return answer;
    }
    const QString core = lower.mid(start, stop - start);
    try {
        // The phrase checks run in order: no solutions, then infinitely many, then every number;
        // tokens are read only when none of them matches.
        if (noSolutions().match(core).hasMatch()) {
            answer.kind = PupilAnswer::Kind::NoSolutions;
            return answer;
        }
        if (const QRegularExpressionMatch many = infinitelyMany().match(core); many.hasMatch()) {
            // Infinitely many solutions is accepted only for a system; a single equation or
            // inequality needs its x values written out.
            if (!pairs)
                throw ReadingFailure { QStringLiteral("запишите, какие x подходят"), start,
                    stop - start };
            answer.kind = PupilAnswer::Kind::Infinite;
            // The line of the solutions after ":", "," or "—", if written.
            qsizetype line = many.capturedEnd();
            while (line < core.size() && core[line].isSpace())
                ++line;
            // One of ":", "," or "—" may stand between the phrase and the line; the line then runs
            // to the stripped end of the text.
            if (line < core.size() && QStringLiteral(":,—").contains(core[line]))
                ++line;
            while (line < core.size() && core[line].isSpace())
                ++line;
            if (line < core.size()) {
                answer.linePosition = start + line;
                answer.lineLength = stop - answer.linePosition;
            }
            return answer;
        }
        const QRegularExpressionMatch every = everyNumber().match(core);
        if (every.hasMatch() && !pairs) {
            answer.kind = PupilAnswer::Kind::Set;
            std::vector<PupilNumber> except;
            if (every.capturedLength(u"except") > 0) {
                // The numbers after "кроме" are tokenised from the original text with their
                // offset, so their positions index the whole answer.
                Parser parser(tokens(
                    text.mid(start + every.capturedEnd(), stop - start - every.capturedEnd()),
                    start + every.capturedEnd()));
                readNumbers(parser, answer);
                except = answer.numbers;
                answer.typed = parser.typed;
                answer.numbers.clear();
                answer.kind = PupilAnswer::Kind::Set;
            } else if (every.capturedEnd() != core.size()) {
                throw ReadingFailure { QStringLiteral("здесь не ожидается ")
                        + quoted(text.mid(start + every.capturedEnd(),
                                         stop - start - every.capturedEnd())
                                     .toString()),
                    start + every.capturedEnd(), stop - start - every.capturedEnd() };
            }
            std::vector<Part> parts;
            // Each excepted number becomes two open rays around it, and all of them are
            // intersected: "любое число, кроме 3" holds everything but 3.
            for (const PupilNumber &number : except)
                parts.push_back({ { std::nullopt, number.value, false, false },
                    { number.value, std::nullopt, false, false } });
            // With no exception, one stretch with both ends infinite gives the whole line: no
            // points and a single gap flagged in.
            if (parts.empty())
                parts.push_back({ Stretch {} });
            answer.set = setOf(parts, true);
            return answer;
        }
        const std::vector<Token> list = tokens(text.mid(start, stop - start), start);
        Parser parser(list);
        const bool inequalities = std::any_of(
            list.begin(), list.end(), [](const Token &token) { return isRelation(token.sign); });
        // The pairs flag takes precedence; otherwise a relation or an interval start means a set,
        // and anything else is read as roots.
        if (pairs)
            readPairs(parser, list, answer);
        else if (inequalities || startsWithInterval(list))
            readSet(parser, list, answer);
        else
            readNumbers(parser, answer);
        answer.typed = parser.typed;
    } catch (const ReadingFailure &failure) {
        // The whole answer is reset, so no kind, numbers or set read before the failure remain
        // beside the error.
        answer = PupilAnswer();
        answer.error = failure.error;
        answer.errorPosition = failure.position;
        answer.errorLength = failure.length;
    }
    return answer;
}

} // namespace exact
