/*
 * Rewrites a typed formula in one pass from left to right. Numbers and runs of letters are copied
 * as whole pieces, a caret followed by a whole number becomes superscript digits, and signs and
 * products take their printed forms. The flag afterValue decides whether a plus or minus is
 * spaced, as between terms, or bare, as a sign. The flag blank records skipped whitespace, so that
 * one blank is kept only between two values.
 */
#include "graph/textbookformula.h"

namespace {

const QChar minusSign(0x2212);

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isMinus(QChar c)
{
    return c == QLatin1Char('-') || c == minusSign;
}

// Where the number starting at i ends: digits and separators, then an
// exponent "E" with an optional sign when digits follow it.
qsizetype numberEnd(const QString &text, qsizetype i)
{
    const qsizetype size = text.size();
    // Both separators are taken, so "1,5" and "1.5" each stay one piece.
    while (i < size
        && (isDigit(text[i]) || text[i] == QLatin1Char(',') || text[i] == QLatin1Char('.')))
        ++i;
    // The E joins the number only when digits follow its optional sign; otherwise i stays at the
    // E, which then starts a name.
    if (i < size && text[i] == QLatin1Char('E')) {
        qsizetype j = i + 1;
        if (j < size && (text[j] == QLatin1Char('+') || isMinus(text[j])))
            ++j;
        if (j < size && isDigit(text[j])) {
            i = j;
            while (i < size && isDigit(text[i]))
                ++i;
        }
    }
    return i;
}

QString raised(const QString &digits, bool negative)
{
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString result = negative ? QStringLiteral("⁻") : QString();
    // Only digits reach this loop, so each unicode value minus '0' indexes 0 to 9 in superscripts.
    for (const QChar digit : digits)
        result += superscripts[digit.unicode() - '0'];
    return result;
}

} // namespace

QString TextbookFormula(const QString &typed)
{
    QString result;
    const qsizetype size = typed.size();
    // What the last piece written was: a value (a number, a name, ")") or
    // not (the start, an operator, "(").
    bool afterValue = false;
    bool blank = false;
    for (qsizetype i = 0; i < size;) {
        const QChar c = typed[i];
        if (c.isSpace()) {
            blank = true;
            ++i;
            continue;
        }
        const bool startsValue = isDigit(c) || c.isLetter() || c == QLatin1Char('(');
        // "sin x" keeps its blank, while "x + 1" gets its spacing from the operator branch and "x
        // (" gets none.
        if (startsValue && afterValue && blank)
            result += QLatin1Char(' ');
        blank = false;
        if (isDigit(c)) {
            const qsizetype end = numberEnd(typed, i);
            result += typed.mid(i, end - i);
            i = end;
            afterValue = true;
        } else if (c.isLetter() && c != QChar(0x03C0)) {
            qsizetype end = i;
            while (end < size && typed[end].isLetter() && typed[end] != QChar(0x03C0))
                ++end;
            const QString word = typed.mid(i, end - i);
            // "pi" in any case, "PI" included, becomes π; other words are copied unchanged.
            result += word.compare(QLatin1String("pi"), Qt::CaseInsensitive) == 0
                ? QStringLiteral("π")
                : word;
            i = end;
            afterValue = true;
        } else if (c == QLatin1Char('^')) {
            // A whole power is raised; anything else keeps its sign.
            qsizetype j = i + 1;
            while (j < size && typed[j].isSpace())
                ++j;
            const bool negative = j < size && isMinus(typed[j]);
            qsizetype k = negative ? j + 1 : j;
            const qsizetype digitsStart = k;
            while (k < size && isDigit(typed[k]))
                ++k;
            // Whole means digits end exactly where the number would end, with no letter next:
            // "x^2" is raised, while "x^2,5", "x^2E5" and "x^2x" keep the caret.
            const bool whole = k > digitsStart
                && (k == size || (numberEnd(typed, digitsStart) == k && !typed[k].isLetter()));
            if (whole) {
                result += raised(typed.mid(digitsStart, k - digitsStart), negative);
                i = k;
                afterValue = true;
            } else {
                // The caret stays and the rest is written by later passes; afterValue is false, so
                // "x^-0,5" gets a bare printed minus.
                result += c;
                ++i;
                afterValue = false;
            }
        } else if (c == QLatin1Char('+')) {
            result += afterValue ? QStringLiteral(" + ") : QStringLiteral("+");
            ++i;
            afterValue = false;
        } else if (isMinus(c)) {
            // "x-1" gives "x − 1"; after "(" or a caret the minus is a bare sign: "(-1" gives
            // "(−1".
            result += afterValue ? QStringLiteral(" − ") : QString(minusSign);
            ++i;
            afterValue = false;
        } else if (c == QLatin1Char('*') || c == QChar(0x00D7) || c == QChar(0x00B7)) {
            result += QChar(0x00B7);
            ++i;
            afterValue = false;
        } else {
            // ")", "²", "³" and "π" end a value; "(", "/", ":" and the rest
            // do not.
            result += c;
            afterValue = c == QLatin1Char(')') || c == QChar(0x00B2) || c == QChar(0x00B3)
                || c == QChar(0x03C0);
            ++i;
        }
    }
    return result;
}
