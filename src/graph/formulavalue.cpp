#include "graph/formulavalue.h"

#include "graph/calculate.h"

#include <charconv>

QString PointText(double x, const QLocale &locale)
{
    // Wide enough for the largest double written with eleven decimals.
    char buffer[400];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 11);
    QString text;
    text.reserve(result.ptr - buffer);
    const QString decimal = locale.decimalPoint();
    for (const char *c = buffer; c != result.ptr; ++c) {
        if (*c == '.')
            text += decimal;
        else
            text += QLatin1Char(*c);
    }
    return text;
}

QString FormulaAt(const QString &formula, double x, const QLocale &locale)
{
    const QString lower = formula.toLower();
    const QString value = QLatin1Char('(') + PointText(x, locale) + QLatin1Char(')');
    QString text;
    text.reserve(lower.size() + 4 * value.size());
    const qsizetype size = lower.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = lower[i];
        const bool ofExp = i > 0 && i + 1 < size && lower[i - 1] == QLatin1Char('e')
            && lower[i + 1] == QLatin1Char('p');
        if (c == QLatin1Char('x') && !ofExp)
            text += value;
        else
            text += c;
    }
    return text;
}

double FormulaValue(const QString &formula, double x, const QLocale &locale)
{
    Calculate calculate;
    calculate.setExpression(FormulaAt(formula, x, locale));
    return calculate.Evaluate();
}
