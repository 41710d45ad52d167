#include "graph/formulavalue.h"

#include "core/lowered.h"
#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "graph/calculate.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// The graph window writes one text per plotted point: the pieces are put
// together in buffers on the stack.
using Buffer = QVarLengthArray<QChar, 256>;

void appendPointText(Buffer &text, double x, const QLocale &locale)
{
    // Wide enough for the largest double written with eleven decimals.
    char digits[400];
    const auto result
        = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed, 11);
    const QString decimal = locale.decimalPoint();
    for (const char *c = digits; c != result.ptr; ++c) {
        if (*c == '.')
            text.append(decimal.constData(), decimal.size());
        else
            text.append(QLatin1Char(*c));
    }
}

} // namespace

QString PointText(double x, const QLocale &locale)
{
    Buffer text;
    appendPointText(text, x, locale);
    return QString(text.constData(), text.size());
}

QString FormulaAt(const QString &formula, double x, const QLocale &locale)
{
    Buffer value;
    value.append(QLatin1Char('('));
    appendPointText(value, x, locale);
    value.append(QLatin1Char(')'));

    Buffer text;
    text.reserve(formula.size() + 4 * value.size());
    const qsizetype size = formula.size();
    const QChar *const chars = formula.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = lowered(chars[i]);
        // The "x" of "exp" stays.
        const bool ofExp = i > 0 && i + 1 < size && lowered(chars[i - 1]) == QLatin1Char('e')
            && lowered(chars[i + 1]) == QLatin1Char('p');
        if (c == QLatin1Char('x') && !ofExp)
            text.append(value.constData(), value.size());
        else
            text.append(c);
    }
    return QString(text.constData(), text.size());
}

double FormulaValue(const QString &formula, double x, const QLocale &locale)
{
    Calculate calculate;
    calculate.setExpression(FormulaAt(formula, x, locale));
    const double value = calculate.Evaluate();
    return calculate.MetUndefinedStep() ? std::numeric_limits<double>::quiet_NaN() : value;
}

QString UnknownWord(const QString &formula, const QLocale &locale)
{
    const QString text = FormulaAt(formula, 0.0, locale);
    const auto isUnknown = [&](QStringView word) {
        if (word.isEmpty() || Calculate::IsKnownWord(word))
            return false;
        if (std::none_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
            return false;
        try {
            NumberFromText(word.toString(), locale);
            return false;
        } catch (const RuntimeError &) {
            return true;
        }
    };
    static const QString ends = QStringLiteral(" */+-%^()");
    qsizetype begin = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !ends.contains(text[i]))
            continue;
        const QStringView word = QStringView(text).mid(begin, i - begin);
        if (isUnknown(word))
            return word.toString();
        begin = i + 1;
    }
    return QString();
}
