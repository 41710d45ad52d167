#include "common/givenaway.h"

#include "maths/task.h"

#include <QRegularExpression>

namespace {

const QChar minus(0x2212);

// Splits at a separator outside brackets.
QStringList splitTop(const QString &text, const QString &separator)
{
    QStringList parts;
    int depth = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}')
            --depth;
        else if (depth == 0 && QStringView(text).mid(i).startsWith(separator)) {
            parts << text.mid(from, i - from);
            from = i + separator.size();
            i = from - 1;
        }
    }
    parts << text.mid(from);
    return parts;
}

QString inside(const QString &bracketed)
{
    return bracketed.mid(1, bracketed.size() - 2);
}

// The numbers of the answer line as the program writes it: "x₁ = 2; x₂ = 3",
// "x ∈ (−∞; −3) ∪ [2; +∞)", "x ≠ 3", "x — любое число, кроме 0", "(2; 3),
// (3; 2)".
QStringList answerNumbers(QString answer)
{
    if (answer.startsWith(QStringLiteral("Ответ: ")))
        answer.remove(0, 7);
    QStringList numbers;
    static const QString except = QStringLiteral("x — любое число, кроме ");
    if (answer.startsWith(except)) {
        for (const QString &part : splitTop(answer.mid(except.size()), QStringLiteral(", ")))
            numbers << splitTop(part, QStringLiteral(" и "));
    } else if (answer.startsWith(QStringLiteral("x ∈ "))) {
        for (const QString &part : splitTop(answer.mid(4), QStringLiteral(" ∪ "))) {
            for (const QString &end : splitTop(inside(part), QStringLiteral("; "))) {
                if (!end.contains(QChar(0x221E)))
                    numbers << end;
            }
        }
    } else if (answer.startsWith(QStringLiteral("x ≠ "))) {
        for (const QString &part : splitTop(answer, QStringLiteral("; ")))
            numbers << part.mid(4);
    } else if (answer.startsWith(u'(')) {
        for (const QString &pair : splitTop(answer, QStringLiteral(", ")))
            numbers << splitTop(inside(pair), QStringLiteral("; "));
    } else if (answer.startsWith(u'x') && answer.contains(QStringLiteral(" = "))) {
        for (const QString &root : splitTop(answer, QStringLiteral("; ")))
            numbers << root.mid(root.indexOf(QStringLiteral(" = ")) + 3);
    }
    return numbers;
}

// A number's text with the pupil's spellings made the program's: the minus
// sign, the decimal comma, √3, spaces only between words and numbers; a
// mixed number as a fraction.
QString canonical(QString text)
{
    static const QRegularExpression dash(QStringLiteral("[-–]"));
    static const QRegularExpression point(QStringLiteral("(\\d)\\.(\\d)"));
    static const QRegularExpression root(
        QStringLiteral("(?:sqrt|корень|√)\\s*(?:\\(\\s*(\\d+)\\s*\\)|(\\d+))"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Spaces around signs go; those between two numbers or words and after a
    // comma stay.
    static const QRegularExpression signSpace(
        QStringLiteral("(?<!,) (?=[^\\p{L}\\p{N}])|(?<=[^\\p{L}\\p{N},]) "));
    static const QRegularExpression leadingZeros(QStringLiteral("(?<![\\d,])0+(?=\\d)"));
    text = text.toLower();
    text.replace(QStringLiteral("+-"), QStringLiteral("±"));
    text.replace(dash, QString(minus));
    text.replace(point, QStringLiteral("\\1,\\2"));
    text.replace(root, QStringLiteral("√\\1\\2"));
    // A root with a square factor as the program writes it: √18 is 3√2.
    static const QRegularExpression bareRoot(QStringLiteral("(?<![\\d,])√(\\d+)"));
    for (QRegularExpressionMatchIterator it = bareRoot.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        long long inside = match.captured(1).toLongLong();
        long long outside = 1;
        for (long long k = 2; k * k <= inside; ++k) {
            while (inside % (k * k) == 0) {
                inside /= k * k;
                outside *= k;
            }
        }
        if (outside == 1)
            continue;
        text.replace(match.capturedStart(), match.capturedLength(),
            QString::number(outside) + (inside == 1 ? QString() : u'√' + QString::number(inside)));
        it = bareRoot.globalMatch(text);
    }
    static const QRegularExpression mixed(QStringLiteral("(\\d+)\\s+(\\d+)/(\\d+)"));
    for (QRegularExpressionMatch match = mixed.match(text); match.hasMatch();
         match = mixed.match(text)) {
        const long long whole = match.captured(1).toLongLong();
        const long long top = match.captured(2).toLongLong();
        const long long bottom = match.captured(3).toLongLong();
        text.replace(match.capturedStart(), match.capturedLength(),
            QString::number(whole * bottom + top) + u'/' + QString::number(bottom));
    }
    text.replace(spaces, QStringLiteral(" "));
    text.replace(signSpace, QString());
    // "2(3)" is read as the product 6.
    static const QRegularExpression product(
        QStringLiteral("(?<![\\d,])(\\d{1,9})\\((\\d{1,9})\\)"));
    for (QRegularExpressionMatch match = product.match(text); match.hasMatch();
         match = product.match(text)) {
        text.replace(match.capturedStart(), match.capturedLength(),
            QString::number(match.captured(1).toLongLong() * match.captured(2).toLongLong()));
    }
    // "02" is 2.
    text.replace(leadingZeros, QString());
    return text;
}

bool digitLike(QChar c)
{
    return c.isDigit() || c == u',' || c == u'/' || c == QChar(0x221A) || c.isLetter();
}

// Whether the character before at is a piece of the number there: a digit,
// a decimal comma after a digit, a root sign, an x of "x1".
bool numberGoesOnBefore(const QString &text, qsizetype at)
{
    if (at == 0)
        return false;
    const QChar c = text[at - 1];
    if (c == u',')
        return at >= 2 && text[at - 2].isDigit();
    return c.isDigit() || c == u'/' || c == QChar(0x221A) || (c.isLetter() && c.unicode() < 128);
}

// The pupil's text as canonical() writes it, twice where "±" stands in it.
QStringList spellingsOf(const QString &pupil)
{
    const QString text = canonical(pupil);
    if (!text.contains(QChar(0x00B1)))
        return { text };
    return { QString(text).replace(QChar(0x00B1), u'+'),
        QString(text).replace(QChar(0x00B1), minus) };
}

// Whether the pupil's text holds the number, not as a piece of another one.
bool written(const QStringList &spellings, const QString &number)
{
    const QString wanted = canonical(number);
    for (const QString &text : std::as_const(spellings)) {
        for (qsizetype at = text.indexOf(wanted); at >= 0; at = text.indexOf(wanted, at + 1)) {
            const qsizetype end = at + wanted.size();
            const bool startsHere = at == 0
                || (!numberGoesOnBefore(text, at)
                    && !(text[at - 1] == minus && !wanted.startsWith(minus)
                        && (at < 2 || !(text[at - 2].isDigit() || text[at - 2] == u')'))));
            const bool endsHere = end == text.size() || !digitLike(text[end])
                || (text[end] == u',' && (end + 1 == text.size() || !text[end + 1].isDigit()));
            if (startsHere && endsHere)
                return true;
        }
    }
    return false;
}

// Whether the reason names the number as a value of x, an end or a number
// of a pair at this place.
bool namedAt(const QString &reason, qsizetype at, const QString &number)
{
    const qsizetype end = at + number.size();
    if (at > 0 && digitLike(reason[at - 1]))
        return false;
    if (at > 0 && reason[at - 1] == minus && !number.startsWith(minus))
        return false;
    if (end < reason.size()) {
        const QChar next = reason[end];
        if (digitLike(next))
            return false;
        // "1 − √2" goes on after "1".
        if (next == u' ' && end + 1 < reason.size()
            && QStringLiteral("−+·/").contains(reason[end + 1]))
            return false;
    }
    const QStringView before = QStringView(reason).left(at);
    for (const char16_t *context : { u"x = ", u"Число ", u"Корень ", u"корень: ", u"Промежуток (",
             u"Промежуток [", u"Пара (" }) {
        if (before.endsWith(QStringView(context)))
            return true;
    }
    // The second end of a stretch or number of a pair: "(a; b)".
    if (before.endsWith(u"; ")) {
        const qsizetype open = std::max(before.lastIndexOf(u'('), before.lastIndexOf(u'['));
        return open >= 0
            && (QStringView(reason).left(open).endsWith(u"Промежуток ")
                || QStringView(reason).left(open).endsWith(u"Пара "));
    }
    return false;
}

} // namespace

QStringList GivenAway(const QString &task, const QString &answer, const QStringList &reasons)
{
    return GivenAway(SolveTask(task), answer, reasons);
}

QStringList GivenAway(const TaskSolution &solved, const QString &answer, const QStringList &reasons)
{
    QStringList found;
    const QStringList numbers = answerNumbers(solved.answer);
    const QStringList spellings = spellingsOf(answer);
    for (const QString &reason : reasons) {
        for (const QString &number : numbers) {
            if (written(spellings, number)
                || reason.contains(
                    QStringLiteral("при x = ") + number + QStringLiteral(" знаменатель")))
                continue;
            for (qsizetype at = reason.indexOf(number); at >= 0;
                 at = reason.indexOf(number, at + 1)) {
                if (namedAt(reason, at, number)) {
                    found << QStringLiteral("«") + reason + QStringLiteral("»: ") + number;
                    break;
                }
            }
        }
    }
    found.removeDuplicates();
    return found;
}
