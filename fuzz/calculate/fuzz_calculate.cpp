// Feeds arbitrary bytes to the formula reader and checks what must hold of
// every formula:
// - a formula is either read (postfix text ending in a space, a value at x)
//   or said to be unreadable with a piece inside the text;
// - read once and evaluated at x, it gives the bits of its value at the
//   number x's point text reads back as, and (where brackets around x change
//   nothing) of x written into its text and read afresh;
// - with its products and powers written out (every step between brackets,
//   every product with "*"), the postfix text reads back to the same value.

#include "graph/calculate.h"
#include "graph/formulavalue.h"

#include <QByteArray>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool sameBits(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The postfix text written back as a formula with every product and power
// explicit and every step in brackets: "2 x 2 ^ *" is "((2)*((x)^(2)))".
// Empty when a piece cannot be written back (a number beyond the range of
// an exponent-free text).
QString explicitFormula(const QString &postfix)
{
    std::vector<QString> pending;
    const auto pop = [&pending] {
        QString top = pending.back();
        pending.pop_back();
        return top;
    };
    for (const QString &item : postfix.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (item.size() == 1 && QStringView(u"+-*/%^").contains(item[0])) {
            const QString b = pop();
            const QString a = pop();
            pending.push_back(QLatin1Char('(') + a + item + b + QLatin1Char(')'));
        } else if (item == u"neg") {
            pending.push_back(QStringLiteral("(-") + pop() + QLatin1Char(')'));
        } else if (item[0].isLetter() && item != u"x" && item != u"pi" && item != u"e") {
            pending.push_back(
                QLatin1Char('(') + item + QLatin1Char('(') + pop() + QStringLiteral("))"));
        } else {
            pending.push_back(QLatin1Char('(') + item + QLatin1Char(')'));
        }
    }
    return pending.size() == 1 ? pending.back() : QString();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The program's own locale: a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    return 0;
}

// Short allocation stacks and a small quarantine keep a long run's memory
// flat. Reproduce a finding with ASAN_OPTIONS=malloc_context_size=30 for
// whole stacks.
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=2:quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString formula
        = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const Calculate calculate(formula);
    const double x = size > 0 ? double(data[0]) - 128.5 + double(data[size - 1]) / 256 : 0.0;

    if (!calculate.isRead()) {
        if (calculate.errorText().isEmpty() || calculate.errorPosition() < 0
            || calculate.errorLength() < 0
            || calculate.errorPosition() + calculate.errorLength() > formula.size()
            || !std::isnan(calculate.Evaluate(x)))
            std::abort();
        return 0;
    }
    const QString postfix = calculate.Postfix();
    if (postfix.isEmpty() || !postfix.endsWith(QLatin1Char(' ')))
        std::abort();
    const double value = calculate.Evaluate(x);

    // x as the graph takes it: the number its point text reads back as.
    const QByteArray pointText = PointText(x, QLocale::c()).toLatin1();
    double pointX = 0;
    std::from_chars(pointText.constData(), pointText.constData() + pointText.size(), pointX);
    if (!sameBits(calculate.valueAt(pointX), value))
        std::abort();

    // Reading every point afresh with x written into the text, for formulas
    // of ordinary length without function names (a bracketed x would turn
    // "sin x^2" into (sin x)²).
    static const QRegularExpression functionName(QStringLiteral("(^| )(?!pi |neg )[a-z]{2,} "));
    if (size < 256 && !postfix.contains(functionName)) {
        const Calculate afresh(FormulaAt(formula, x));
        if (!afresh.isRead() || !sameBits(afresh.valueAt(0), value))
            std::abort();
    }

    // Written out, a formula grows by brackets around every step: for
    // formulas of ordinary length only, so that long ones stay fast.
    if (size >= 4096)
        return 0;
    const QString written = explicitFormula(postfix);
    if (written.isEmpty())
        std::abort();
    const Calculate explicitly(written);
    if (!explicitly.isRead()) {
        // Every step in brackets may nest deeper than a formula may.
        if (explicitly.errorText() != QStringLiteral("слишком много вложенных скобок и степеней"))
            std::abort();
    } else if (!sameBits(explicitly.Evaluate(x), value)) {
        std::abort();
    }
    return 0;
}
