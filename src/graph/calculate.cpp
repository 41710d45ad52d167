/*
 * Evaluates the formulas typed into the graph window. setExpression reads the text once with
 * ReadFormula and keeps the tree in a shared pointer. It then flattens the tree with postfixWalk
 * into a list of steps, counting the most values ever pending at once. valueAt runs those steps on
 * a small value stack, and Postfix walks the same tree again to print them. A formula that could
 * not be read has no steps, depth zero and evaluates to not-a-number.
 */
#include "graph/calculate.h"

#include "graph/formulavalue.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

// The value of a step that has none; NaN then carries through every later arithmetic step.
constexpr double missing = std::numeric_limits<double>::quiet_NaN();

// The remainder of two values rounded to whole 32-bit numbers (halves to
// the even neighbour), with the sign of the dividend; missing where either
// is out of that range or the divisor rounds to zero.
double wholeRemainder(double a, double b)
{
    const double low = -2147483648.0;
    const double high = 2147483647.0;
    const double wholeA = std::nearbyint(a);
    const double wholeB = std::nearbyint(b);
    // The negated test also rejects NaN, since every comparison with it is false. For example, 7.5
    // and 2 round to 8 and 2, giving 0. With -7 and 2 the result is -1, because C++ % keeps the
    // dividend's sign.
    if (!(wholeA >= low && wholeA <= high && wholeB >= low && wholeB <= high) || wholeB == 0)
        return missing;
    // Both values fit in 32 bits, so the 64-bit remainder cannot overflow, even for the lowest
    // value % -1.
    return double(std::int64_t(wholeA) % std::int64_t(wholeB));
}

// pow gives 1 for 1^missing and missing^0; a missing value stays missing.
// x², x³ and the other small whole powers are products: a call of pow costs
// several times more, and x·x is what pow gives, correctly rounded.
double power(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return missing;
    if (b == 2)
        return a * a;
    if (b == 3)
        return a * a * a;
    if (b == 4) {
        const double square = a * a;
        return square * square;
    }
    if (b == 1)
        return a;
    // For a zero a this is an infinity that keeps the zero's sign.
    if (b == -1)
        return 1 / a;
    return std::pow(a, b);
}

// Maps each function name to its library call. A domain error such as sqrt(-1) or asin(2) yields
// NaN from the library.
double function(FormulaFunction name, double a)
{
    switch (name) {
    case FormulaFunction::Sin:
        return std::sin(a);
    case FormulaFunction::Cos:
        return std::cos(a);
    case FormulaFunction::Tan:
        return std::tan(a);
    case FormulaFunction::Atn:
        return std::atan(a);
    case FormulaFunction::Exp:
        return std::exp(a);
    case FormulaFunction::Log:
        return std::log(a);
    case FormulaFunction::Lg:
        return std::log10(a);
    case FormulaFunction::Sqrt:
        return std::sqrt(a);
    case FormulaFunction::Abs:
        return std::fabs(a);
    case FormulaFunction::Ctg:
        // At 0 this is an infinity. At other multiples of pi, tan is only near zero in floating
        // point, so the result is large but finite.
        return 1.0 / std::tan(a);
    case FormulaFunction::Arcsin:
        return std::asin(a);
    case FormulaFunction::Arccos:
        return std::acos(a);
    }
    // Reached only for a value outside the enumeration.
    return missing;
}

// Walks a formula's tree in postfix order, giving each step with the part
// of the tree it comes from. A chain such as 1/2/2/…/2 nests as deep as it
// is long, so the walk keeps its own stack instead of recursing.
template <class Visit> void postfixWalk(const FormulaTree &formula, Visit visit)
{
    using Kind = FormulaTree::Kind;
    // A frame holds the part being walked and the index of the next child to descend into; that
    // index also counts the children already finished.
    struct Frame {
        const FormulaTree *part;
        std::size_t next;
    };
    QVarLengthArray<Frame, 32> frames;
    frames.append({ &formula, 0 });
    while (!frames.empty()) {
        const FormulaTree &part = *frames.back().part;
        const std::size_t done = frames.back().next;
        switch (part.kind) {
        // Leaves are visited at once and popped. Constants become Number steps carrying
        // part.number, and the function field is filler.
        case Kind::Number:
        case Kind::Constant:
            visit(
                FormulaStep { FormulaStep::Kind::Number, FormulaFunction::Sin, part.number }, part);
            frames.pop_back();
            continue;
        case Kind::Unknown:
            visit(FormulaStep { FormulaStep::Kind::X }, part);
            frames.pop_back();
            continue;
        case Kind::Letter:
            visit(FormulaStep { FormulaStep::Kind::Letter }, part);
            frames.pop_back();
            continue;
        default:
            break;
        }
        // Back from the part before the next one: its operator.
        if (done == 1 && part.kind == Kind::Sum && part.subtracted.front())
            visit(FormulaStep { FormulaStep::Kind::Negate }, part);
        // After the second child and each later one, an operator joins the value so far with that
        // child. For a Sum with parts a, b, c where only b is subtracted, the steps are a b - c +.
        // Kinds not listed produce Multiply.
        if (done > 1) {
            FormulaStep::Kind kind = FormulaStep::Kind::Multiply;
            switch (part.kind) {
            case Kind::Sum:
                kind = part.subtracted[done - 1] ? FormulaStep::Kind::Subtract
                                                 : FormulaStep::Kind::Add;
                break;
            case Kind::Quotient:
                kind = FormulaStep::Kind::Divide;
                break;
            case Kind::Power:
                kind = FormulaStep::Kind::Power;
                break;
            case Kind::Remainder:
                kind = FormulaStep::Kind::Remainder;
                break;
            default:
                break;
            }
            visit(FormulaStep { kind }, part);
        }
        // Pushes the next child and records where to resume; the operator that follows it is
        // emitted when this frame is back on top.
        if (done < part.parts.size()) {
            frames.back().next = done + 1;
            frames.append({ &part.parts[done], 0 });
            continue;
        }
        // Unary parts emit their operator only after all their children are done.
        if (part.kind == Kind::Negative)
            visit(FormulaStep { FormulaStep::Kind::Negate }, part);
        else if (part.kind == Kind::Function)
            visit(FormulaStep { FormulaStep::Kind::Function, part.function }, part);
        frames.pop_back();
    }
}

// Number, Letter and Function steps print part.text, the text as it was read.
QString stepText(const FormulaStep &step, const FormulaTree &part)
{
    switch (step.kind) {
    case FormulaStep::Kind::Number:
    case FormulaStep::Kind::Letter:
    case FormulaStep::Kind::Function:
        return part.text;
    case FormulaStep::Kind::X:
        return QStringLiteral("x");
    case FormulaStep::Kind::Add:
        return QStringLiteral("+");
    case FormulaStep::Kind::Subtract:
        return QStringLiteral("-");
    case FormulaStep::Kind::Multiply:
        return QStringLiteral("*");
    case FormulaStep::Kind::Divide:
        return QStringLiteral("/");
    case FormulaStep::Kind::Remainder:
        return QStringLiteral("%");
    case FormulaStep::Kind::Power:
        return QStringLiteral("^");
    case FormulaStep::Kind::Negate:
        return QStringLiteral("neg");
    }
    return QString();
}

} // namespace

void Calculate::setExpression(const QString &expression)
{
    m_expression = expression;
    m_reading = ReadFormula(expression);
    // Everything from the earlier expression is cleared before reading, so a failed read leaves no
    // steps, depth 0 and no tree.
    m_steps.clear();
    m_depth = 0;
    m_formula.reset();
    if (!isRead())
        return;
    // The tree moves into shared ownership so copies of Calculate share it. m_reading.formula is
    // reset after the move to leave it in a known empty state.
    m_formula = std::make_shared<const FormulaTree>(std::move(m_reading.formula));
    m_reading.formula = FormulaTree();
    m_steps.reserve(16);
    // pending tracks the stack height: leaves push one, Negate and Function replace the top, and
    // binary operators pop one. For 2*x+1 the steps 2 x * 1 + give heights 1, 2, 1, 2, 1, so depth
    // is 2.
    int pending = 0;
    postfixWalk(*m_formula, [this, &pending](const FormulaStep &step, const FormulaTree &) {
        m_steps.push_back(step);
        switch (step.kind) {
        case FormulaStep::Kind::Number:
        case FormulaStep::Kind::X:
        case FormulaStep::Kind::Letter:
            ++pending;
            break;
        case FormulaStep::Kind::Negate:
        case FormulaStep::Kind::Function:
            break;
        default:
            --pending;
            break;
        }
        m_depth = std::max(m_depth, pending);
    });
}

QString Calculate::Postfix() const
{
    QString text;
    if (!isRead())
        return text;
    postfixWalk(*m_formula, [&text](const FormulaStep &step, const FormulaTree &part) {
        text += stepText(step, part);
        text += QLatin1Char(' ');
    });
    return text;
}

double Calculate::Evaluate(double x) const
{
    // Evaluate passes x through PointValue first so it matches the points the graph plots; valueAt
    // uses x unchanged.
    return valueAt(PointValue(x));
}

double Calculate::valueAt(double x) const
{
    if (!isRead())
        return missing;
    // Formulas of ordinary depth run on the stack.
    double small[32];
    std::unique_ptr<double[]> large;
    // Up to 32 pending values fit in the local array; deeper formulas get a heap array of exactly
    // m_depth values.
    if (m_depth > 32)
        large = std::make_unique<double[]>(std::size_t(m_depth));
    double *const values = large ? large.get() : small;
    // values[0] is preset to NaN, so a run that pushes nothing returns not-a-number.
    values[0] = missing;
    int count = 0;
    for (const FormulaStep &step : m_steps) {
        switch (step.kind) {
        case FormulaStep::Kind::Number:
            values[count++] = step.number;
            break;
        case FormulaStep::Kind::X:
            values[count++] = x;
            break;
        case FormulaStep::Kind::Negate:
            // Unary steps change the top value in place and leave the stack height unchanged.
            values[count - 1] = -values[count - 1];
            break;
        case FormulaStep::Kind::Function:
            values[count - 1] = function(step.function, values[count - 1]);
            break;
        default: {
            // A binary step pops b and combines it into the value below, which then stays on top.
            const double b = values[--count];
            double &a = values[count - 1];
            switch (step.kind) {
            case FormulaStep::Kind::Add:
                a = a + b;
                break;
            case FormulaStep::Kind::Subtract:
                a = a - b;
                break;
            case FormulaStep::Kind::Multiply:
                a = a * b;
                break;
            case FormulaStep::Kind::Divide:
                a = a / b;
                break;
            case FormulaStep::Kind::Remainder:
                a = wholeRemainder(a, b);
                break;
            // Power is the only binary kind left here.
            default:
                a = power(a, b);
                break;
            }
        }
        }
    }
    // After the last step the result is the single value left, at index 0.
    return values[0];
}
