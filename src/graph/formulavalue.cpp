#include "graph/formulavalue.h"

#include "core/lowered.h"
#include "graph/calculate.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>

namespace {

// The pieces of a point text are put together in buffers on the stack.
using Buffer = QVarLengthArray<QChar, 256>;

// Wide enough for the largest double written with eleven decimals.
using Digits = char[400];

const char *pointDigits(Digits &digits, double x)
{
    return std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed, 11).ptr;
}

void appendPointText(Buffer &text, double x, const QLocale &locale)
{
    Digits digits;
    const char *const end = pointDigits(digits, x);
    const QString decimal = locale.decimalPoint();
    for (const char *c = digits; c != end; ++c) {
        if (*c == '.')
            text.append(decimal.constData(), decimal.size());
        else
            text.append(QLatin1Char(*c));
    }
}

// The rounding error of x·10¹¹, exactly: one fused multiply-add where the
// build has it as an instruction; elsewhere Dekker's product of halves,
// plain arithmetic in place of a call of the C library's fma on every
// point.
double productError(double x, double product)
{
#if defined(FP_FAST_FMA) || defined(__FP_FAST_FMA)
    return std::fma(x, 1e11, -product);
#else
    // 10¹¹ = 5¹¹·2¹¹ has 26 significant bits, so with x split into two
    // halves of at most 26 bits each, both partial products are exact.
    constexpr double split = 134217729.0; // 2^27 + 1
    const double scaled = split * x;
    const double xHigh = scaled - (scaled - x);
    const double xLow = x - xHigh;
    return (xHigh * 1e11 - product) + xLow * 1e11;
#endif
}

double pointValueFromText(double x)
{
    Digits digits;
    const char *const end = pointDigits(digits, x);
    double value = x;
    std::from_chars(digits, end, value);
    return value;
}

} // namespace

QString PointText(double x, const QLocale &locale)
{
    Buffer text;
    appendPointText(text, x, locale);
    return QString(text.constData(), text.size());
}

double PointValue(double x)
{
    // The text holds round(x·10¹¹) / 10¹¹ for a whole number n = round(x·10¹¹).
    // Below 10⁴ in size, n < 2⁵⁰ is exact in a double, and reading the text
    // gives the double nearest to n / 10¹¹, which is what dividing the two
    // exact doubles n and 10¹¹ gives. x·10¹¹ itself is rounded, but the fma
    // gives its exact error, so the distance of the exact product from the
    // whole number is known; only near a half (where rounding the text could
    // go either way) or outside the range is the text written and read.
    const double size = std::fabs(x);
    if (size < 1e-12)
        return std::copysign(0.0, x); // "0,00000000000" with x's sign
    if (!(size < 1e4))
        return std::isfinite(x) ? pointValueFromText(x) : x;
    const double scaled = x * 1e11;
    const double whole = std::nearbyint(scaled);
    const double fraction = (scaled - whole) + productError(x, scaled);
    if (!(std::fabs(fraction) < 0.499))
        return pointValueFromText(x);
    return whole / 1e11;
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
        if ((c == QLatin1Char('x') && !ofExp) || c == QChar(0x0445))
            text.append(value.constData(), value.size());
        else
            text.append(chars[i]); // a capital "E" may mark an exponent
    }
    return QString(text.constData(), text.size());
}

double FormulaValue(const QString &formula, double x, const QLocale &locale)
{
    return Calculate(FormulaAt(formula, x, locale)).valueAt(0.0);
}
