/*
 * Writes the left-hand side of each equation as formula text in x. Each coefficient goes through
 * TextFromNumber in the given locale and is joined by fixed pieces, so a negative coefficient
 * comes right after a "+".
 */
#include "graph/equationformula.h"

#include "core/numbertext.h"

QString QuadraticFormula(double a, double b, double c, const QLocale &locale)
{
    return TextFromNumber(a, locale) + QStringLiteral(" * (x ^ 2) + ") + TextFromNumber(b, locale)
        + QStringLiteral(" * x + ") + TextFromNumber(c, locale);
}

QString LinearFormula(double a, double b, const QLocale &locale)
{
    return TextFromNumber(a, locale) + QStringLiteral(" * x + ") + TextFromNumber(b, locale);
}

QString BiquadraticFormula(double a, double b, double c, const QLocale &locale)
{
    return TextFromNumber(a, locale) + QStringLiteral(" * (x ^ 4) + ") + TextFromNumber(b, locale)
        + QStringLiteral(" * (x ^ 2) + ") + TextFromNumber(c, locale);
}
