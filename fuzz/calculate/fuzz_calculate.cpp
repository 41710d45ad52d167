// Feeds arbitrary bytes to the evaluator as a formula, both as typed and
// with a value of x written into it the way the graph window does, and
// checks that the postfix text keeps its form and that two fresh
// evaluators agree on the value.

#include "graph/calculate.h"
#include "graph/formulavalue.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool sameBits(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

double evaluate(const QString &formula, QString *postfix = nullptr)
{
    Calculate calculate;
    calculate.setExpression(formula);
    if (postfix)
        *postfix = calculate.Postfix();
    return calculate.Evaluate();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The program's own locale: a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString formula
        = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    QString postfix;
    const double value = evaluate(formula, &postfix);
    // Every item is followed by one space, so the text ends with one.
    if (postfix.isEmpty() || !postfix.endsWith(QLatin1Char(' ')))
        std::abort();
    // A second evaluator for short inputs only, where it costs little.
    if (size < 64 && !sameBits(evaluate(formula), value))
        std::abort();

    // The same formula as the graph window evaluates it at a point.
    const double x = size > 0 ? double(data[0]) - 128.5 : 0.0;
    FormulaValue(formula, x);
    // The hint under the formula: a word of the formula, or nothing.
    const QString unknown = UnknownWord(formula);
    if (!unknown.isEmpty() && unknown.contains(QLatin1Char(' ')))
        std::abort();
    return 0;
}
