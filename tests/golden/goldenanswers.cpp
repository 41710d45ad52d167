/*
 * Builds pupil-style answers to recorded tasks for golden tests, as pairs of task text and answer
 * text. GoldenAnswers reads each record back into Solved through solvedOf and takes a random share
 * of the solved tasks up to 300 characters. It sends each one, by the kind of its answer, to
 * inequalityAnswers, pairAnswers, wordAnswers or equationAnswers, which add right answers in
 * varied spellings followed by typical mistakes. Shared helpers rewrite numbers and sets the way
 * pupils write them, and rationalOf, decimalOf and fractionOf convert between number forms. Every
 * choice is drawn from the one GoldenRandom, so the output depends on its state and on the exact
 * order of these calls.
 */
#include "golden/goldeninputs.h"
#include "golden/goldenrandom.h"

#include <QRegularExpression>
#include <QSet>

#include <numeric>
#include <optional>

namespace {

// What the program said of a task, read back from its record.
struct Solved {
    // The record's first field, or empty when it has none.
    QString task;
    QString answer; // without "Ответ: "
    QStringList steps;
    // The number line of an inequality (of a system's common part).
    bool inequality = false;
    // Points of the line in order, with filled telling for each whether it belongs to the set.
    // shaded has one entry per stretch, from −∞ before the first point to +∞ after the last, and
    // inequalityAnswers needs it to be exactly one longer than points.
    QStringList points;
    std::vector<bool> filled;
    std::vector<bool> shaded;
};

// Each output line is a tab-separated record whose first field names it, and a field
// GoldenUnescaped cannot read becomes empty. Points and stretches count only between a "line"
// record and the next "systemline" or "lineanswer"; those of other lines are ignored. A record
// with no answer line, or an empty one, gives nullopt.
std::optional<Solved> solvedOf(const GoldenRecord &record)
{
    Solved solved;
    solved.task = record.fields.value(0);
    bool inLine = false;
    for (const QString &output : record.outputs) {
        QStringList fields;
        for (const QString &field : output.split(QLatin1Char('\t')))
            fields << GoldenUnescaped(field).value_or(QString());
        // split always gives at least one part, so fields[0] exists even for an empty output line.
        const QString &name = fields[0];
        if (name == u"answer") {
            // Drops as many leading characters as the prefix has, without checking that they match
            // it.
            solved.answer = fields.value(1).mid(QStringLiteral("Ответ: ").size());
        } else if (name == u"step") {
            solved.steps << fields.value(1);
        } else if (name == u"line") {
            solved.inequality = true;
            inLine = true;
        } else if (name == u"systemline" || name == u"lineanswer") {
            inLine = false;
        } else if (name == u"stretch" && inLine) {
            // The third field is the flag: "1" means shaded, anything else means not.
            solved.shaded.push_back(fields.value(2) == u"1");
        } else if (name == u"point" && inLine) {
            solved.points << fields.value(2);
            solved.filled.push_back(fields.value(3) == u"1");
        }
    }
    if (solved.answer.isEmpty())
        return std::nullopt;
    return solved;
}

// --- Numbers as the program writes them, and as pupils do. ---------------

QString ascii(QString text)
{
    // Only U+2212, the minus sign the program writes, becomes an ASCII hyphen.
    return text.replace(QChar(0x2212), QLatin1Char('-'));
}

QString withPoint(const QString &text)
{
    // Only a comma between two digits counts as a decimal mark: "3,5" becomes "3.5", while "1, 2"
    // stays as it is.
    static const QRegularExpression mark(QStringLiteral("(\\d),(\\d)"));
    return QString(text).replace(mark, QStringLiteral("\\1.\\2"));
}

QString withSqrt(const QString &text, int way)
{
    // Only digits right after the root sign are taken: "√5" becomes "sqrt(5)", "sqrt5", "√(5)" or
    // "корень(5)" for way 0 to 3, and "√(x)" is left alone because no digit follows the sign.
    static const QRegularExpression root(QStringLiteral("√(\\d+)"));
    static const QString forms[] = { QStringLiteral("sqrt(\\1)"), QStringLiteral("sqrt\\1"),
        QStringLiteral("√(\\1)"), QStringLiteral("корень(\\1)") };
    return QString(text).replace(root, forms[way % 4]);
}

// A rational number as the program writes it: "16", "−4", "4/3", "3,5".
struct Rational {
    // p carries the sign; q is positive, and 1 for whole numbers.
    long long p;
    long long q;
};

std::optional<Rational> rationalOf(const QString &text)
{
    // Only U+2212 counts as a minus here, so a text with an ASCII hyphen gives nullopt. Fractions
    // stay as written and are not reduced, but decimals are: "3,5" gives scale 10 and 35/10, which
    // gcd 5 makes 7/2, and "−0,25" gives −25/100, which becomes −1/4.
    static const QRegularExpression form(
        QStringLiteral("^(−?)(\\d{1,15})(?:/(\\d{1,15})|,(\\d{1,12}))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const long long sign = match.capturedLength(1) > 0 ? -1 : 1;
    Rational value { sign * match.captured(2).toLongLong(), 1 };
    if (match.capturedLength(3) > 0) {
        value.q = match.captured(3).toLongLong();
    } else if (match.capturedLength(4) > 0) {
        const QString places = match.captured(4);
        long long scale = 1;
        for (qsizetype i = 0; i < places.size(); ++i)
            scale *= 10;
        value.p = sign * (match.captured(2).toLongLong() * scale + places.toLongLong());
        value.q = scale;
        const long long common = std::gcd(value.p, value.q);
        value.p /= common;
        value.q /= common;
    }
    return value;
}

// The first places decimals of p/q, cut off: "0,33" for 1/3 and 2.
QString decimalCut(Rational value, int places)
{
    // Works on the magnitude and puts the sign in front, so digits are cut toward zero: −7/2 with
    // one place gives "−3,5", and 2/3 with two places gives "0,66", not a rounded "0,67". With
    // places 0 no comma is written.
    const bool negative = value.p < 0;
    long long p = negative ? -value.p : value.p;
    QString text = (negative ? QStringLiteral("−") : QString()) + QString::number(p / value.q);
    p %= value.q;
    if (places > 0)
        text += QLatin1Char(',');
    for (int i = 0; i < places; ++i) {
        p *= 10;
        // Long division: each step multiplies the remainder by 10 and takes one digit, which stays
        // below 10 because the remainder is below q.
        text += QChar(QLatin1Char('0' + char(p / value.q)));
        p %= value.q;
    }
    return text;
}

// The exact decimal of p/q where it ends within eight places.
std::optional<QString> decimalOf(Rational value)
{
    // p/q ends as a decimal only when q has no prime factors but 2 and 5, and then it needs as
    // many places as the larger of the two exponents. 3/8 has three twos and gives "0,375"; 7/20
    // has two twos and one five and gives "0,35". 1/3 leaves q = 3, and 1/1024 needs ten places,
    // so both give nullopt.
    long long q = value.q;
    int twos = 0;
    int fives = 0;
    while (q % 2 == 0) {
        q /= 2;
        ++twos;
    }
    while (q % 5 == 0) {
        q /= 5;
        ++fives;
    }
    const int places = std::max(twos, fives);
    // Whole numbers also give nullopt, so callers leave them as they are written.
    if (q != 1 || places > 8 || value.q == 1)
        return std::nullopt;
    return decimalCut(value, places);
}

QString fractionOf(Rational value)
{
    // Writes p/q back in the program's form, with U+2212 and no "/1" for whole numbers; since
    // rationalOf does not reduce fractions, "−4/3" and "16" come back unchanged.
    return (value.p < 0 ? QStringLiteral("−") : QString()) + QString::number(std::llabs(value.p))
        + (value.q == 1 ? QString() : QStringLiteral("/") + QString::number(value.q));
}

// Another number, near the given one: a whole number one off, or the
// number with one added.
QString shifted(const QString &text, GoldenRandom &random)
{
    const std::optional<Rational> value = rationalOf(text);
    // "16" gives "17" or "15". Anything that is not a whole number in the program's form, such as
    // "4/3" or "√5", just gets " + 1" appended as text.
    if (value && value->q == 1)
        return fractionOf({ value->p + (random.chance(50) ? 1 : -1), 1 });
    return text + QStringLiteral(" + 1");
}

QString negatedText(const QString &text)
{
    // Takes the minus off or puts one on; 0 has no differently signed form, so it becomes 1 and
    // still differs from the right value.
    if (text.startsWith(QChar(0x2212)))
        return text.mid(1);
    if (text == u"0")
        return QStringLiteral("1");
    return QChar(0x2212) + text;
}

// A pupil's way of writing numbers: minus, decimal mark, root sign.
QString spelled(const QString &text, GoldenRandom &random)
{
    // Each change is drawn on its own, so any mix of them can occur, including none.
    QString result = text;
    if (random.chance(50))
        result = ascii(result);
    if (random.chance(40))
        result = withPoint(result);
    if (random.chance(30))
        result = withSqrt(result, random.below(4));
    if (random.chance(20))
        result.remove(QLatin1Char(' '));
    return result;
}

// Splits at a separator outside brackets.
QStringList splitTop(const QString &text, const QString &separator)
{
    // Any opening bracket raises the depth and any closing one lowers it, without matching their
    // kinds. "(1; 2), (3; 4)" split at ", " gives "(1; 2)" and "(3; 4)". The result always has at
    // least one part, an empty one for empty text.
    QStringList parts;
    int depth = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            --depth;
        else if (depth == 0 && QStringView(text).mid(i).startsWith(separator)) {
            parts << text.mid(from, i - from);
            from = i + separator.size();
            // Moves past the separator; the loop's ++i then lands on from.
            i = from - 1;
        }
    }
    parts << text.mid(from);
    return parts;
}

// --- Roots of an equation. --------------------------------------------

// "x = 16", "x₁ = 0; x₂ = 4": the roots' texts.
QStringList rootsOf(const QString &answer)
{
    // Each part must hold " = ". If any part does not, as in a word answer, the whole answer
    // yields no roots; "x₁ = 0; x₂ = 4" gives "0" and "4".
    QStringList roots;
    for (const QString &part : answer.split(QStringLiteral("; "))) {
        const qsizetype equals = part.indexOf(QStringLiteral(" = "));
        if (equals < 0)
            return {};
        roots << part.mid(equals + 3);
    }
    return roots;
}

QString subscriptIndex(int i)
{
    // U+2080 to U+2089 are the subscript digits, so i must be 0 to 9.
    return QString(QChar(char16_t(0x2080 + i)));
}

// The roots written as a pupil might write them all.
QString rootsText(QStringList roots, GoldenRandom &random)
{
    // Each root is spelled on its own and may come out in a different style, while the separator
    // and the naming are chosen once for all roots.
    if (random.chance(25))
        std::reverse(roots.begin(), roots.end());
    for (QString &root : roots)
        root = spelled(root, random);
    static const std::vector<QString> separators = { QStringLiteral("; "), QStringLiteral(", "),
        QStringLiteral(";"), QStringLiteral(" и "), QStringLiteral(" или "), QStringLiteral(" ") };
    const QString separator = random.pick(separators);
    QStringList written;
    // Any value other than 0 to 3 falls to the default and gives bare roots.
    const int naming = random.below(6);
    for (int i = 0; i < roots.size(); ++i) {
        const QString &root = roots[i];
        switch (naming) {
        case 0:
            written << QStringLiteral("x") + subscriptIndex(i + 1) + QStringLiteral(" = ") + root;
            break;
        case 1:
            written << QStringLiteral("x") + QString::number(i + 1) + QStringLiteral("=") + root;
            break;
        case 2:
            written << QStringLiteral("x = ") + root;
            break;
        case 3:
            written << QStringLiteral("х_") + QString::number(i + 1) + QStringLiteral(" = ") + root;
            break;
        default:
            written << root;
            break;
        }
    }
    QString text = written.join(separator);
    // The braces form joins the already spelled roots itself, dropping the naming and separator
    // chosen above.
    if (random.chance(10))
        text = QStringLiteral("Ответ: ") + text + QLatin1Char('.');
    else if (random.chance(8))
        text = QLatin1Char('{') + roots.join(QStringLiteral("; ")) + QLatin1Char('}');
    return text;
}

// The two roots ±a or (p ± √m)/q as one.
std::optional<QString> plusMinus(const QStringList &roots)
{
    // Only two roots can be joined. "−3" and "3" give "±3", but only in that order. "(3 − √5)/2"
    // and "(3 + √5)/2" give "(3 ± √5)/2": replacing three characters swaps " − " and leaves the
    // "√" in place.
    if (roots.size() != 2)
        return std::nullopt;
    if (roots[0] == QChar(0x2212) + roots[1])
        return QStringLiteral("±") + roots[1];
    QString joined = roots[0];
    const qsizetype minus = joined.indexOf(QStringLiteral(" − √"));
    if (minus < 0)
        return std::nullopt;
    joined.replace(minus, 3, QStringLiteral(" ± "));
    QString other = roots[0];
    other.replace(minus, 3, QStringLiteral(" + "));
    if (other != roots[1])
        return std::nullopt;
    return joined;
}

QStringList approximationsOf(const QStringList &steps)
{
    // Collects every number after "≈" in the steps, in order, still in the program's form with
    // U+2212 and a comma.
    static const QRegularExpression approximate(QStringLiteral("≈ (−?\\d+(?:,\\d+)?)"));
    QStringList values;
    for (const QString &step : steps) {
        QRegularExpressionMatchIterator i = approximate.globalMatch(step);
        while (i.hasNext())
            values << i.next().captured(1);
    }
    return values;
}

// The values the domain leaves out: "ОДЗ: x − 3 ≠ 0, x ≠ 3.".
QStringList excludedOf(const QStringList &steps)
{
    // Only steps that begin with the domain marker count, and only their "x ≠ value" parts. The
    // value ends at the first comma, the final period or " и". In the example above, "x − 3 ≠ 0"
    // has no "x ≠", so only "3" is taken.
    static const QRegularExpression excluded(QStringLiteral("x ≠ ([^,]+?)(?:,|\\.$| и)"));
    QStringList values;
    for (const QString &step : steps) {
        if (!step.startsWith(QStringLiteral("ОДЗ")))
            continue;
        QRegularExpressionMatchIterator i = excluded.globalMatch(step);
        while (i.hasNext())
            values << i.next().captured(1);
    }
    return values;
}

void equationAnswers(const Solved &solved, GoldenRandom &random, QStringList &answers)
{
    // Adds nothing when the answer is not a list of "name = value" parts.
    const QStringList roots = rootsOf(solved.answer);
    if (roots.isEmpty())
        return;
    // Right, in other spellings.
    answers << rootsText(roots, random) << rootsText(roots, random);
    if (const std::optional<QString> both = plusMinus(roots)) {
        static const std::vector<QString> names = { QString(), QStringLiteral("x₁,₂ = "),
            QStringLiteral("x1,2="), QStringLiteral("x = ") };
        QString text = random.pick(names) + spelled(*both, random);
        if (random.chance(40))
            text.replace(QStringLiteral("±"), QStringLiteral("+-"));
        answers << text;
    }
    QStringList converted;
    // converted holds each root as a terminating decimal where it has one, as a fraction where it
    // does not, and as written otherwise: "7/2" becomes "3,5", "4/3" stays, and "√5" stays.
    for (qsizetype i = 0; i < roots.size(); ++i) {
        const std::optional<Rational> value = rationalOf(roots[i]);
        const std::optional<QString> decimal = value ? decimalOf(*value) : std::nullopt;
        converted << (decimal ? *decimal : value && value->q > 1 ? fractionOf(*value) : roots[i]);
        // Only fractions with no short decimal get rounded forms: 4/3 is put in as "1,33" among
        // the other roots, and may also be given alone as "1,3".
        if (value && value->q > 1 && !decimal) {
            // A fraction rounded: close, or written with too few places.
            QStringList rounded = roots;
            rounded[i] = decimalCut(*value, 2);
            answers << rootsText(rounded, random);
            if (random.chance(50))
                answers << decimalCut(*value, 1);
        }
    }
    // Added only when some root changed form, since otherwise it would repeat a right answer.
    if (converted != roots)
        answers << rootsText(converted, random);
    // A repeated root: the first one written again at the end.
    if (roots.size() > 1 && random.chance(50))
        answers << roots.join(QStringLiteral("; ")) + QStringLiteral("; ") + roots.first();

    // Mistakes.
    if (roots.size() > 1) {
        QStringList missing = roots;
        // Removes one root; this is done only with two or more roots, so at least one is always
        // left.
        missing.removeAt(random.below(int(roots.size())));
        answers << rootsText(missing, random);
    }
    // An extra root near the last one.
    answers << rootsText(roots + QStringList { shifted(roots.last(), random) }, random);
    QStringList wrongSign = roots;
    // Flips the sign of one root, or turns a 0 into 1.
    const int which = random.below(int(roots.size()));
    wrongSign[which] = negatedText(wrongSign[which]);
    answers << rootsText(wrongSign, random);
    const QStringList excluded = excludedOf(solved.steps);
    // A value the domain excludes, given as one more root.
    if (!excluded.isEmpty())
        answers << rootsText(roots
                + QStringList { random.pick(
                    std::vector<QString>(excluded.begin(), excluded.end())) },
            random);
    const QStringList approximations = approximationsOf(solved.steps);
    if (!approximations.isEmpty()) {
        answers << approximations.join(QStringLiteral("; "));
        QStringList cut;
        QStringList far;
        for (const QString &value : approximations) {
            // cut drops the last character of each value and names it, so "1,414" gives "x ≈
            // 1,41"; far keeps one place after the comma, so "1,414" gives "1,4".
            cut << QStringLiteral("x ≈ ") + value.left(value.size() - 1);
            far << value.left(value.indexOf(QLatin1Char(',')) + 2);
        }
        answers << cut.join(QStringLiteral(", ")) << far.join(QStringLiteral("; "));
    }
    static const std::vector<QString> wrongWords
        = { QStringLiteral("корней нет"), QStringLiteral("любое число"), QStringLiteral("x ∈ R") };
    if (random.chance(30))
        answers << random.pick(wrongWords);
    // A root written as an interval, with an ASCII minus.
    if (random.chance(25))
        answers << QStringLiteral("(") + ascii(roots.first()) + QStringLiteral("; +∞)");
    if (random.chance(15))
        answers << QStringLiteral("x ≠ ") + roots.first();
}

// --- Sets on the number line. ------------------------------------------

struct LineSet {
    // Same layout as the number line in Solved: shaded is one longer than points, and filled has
    // one entry per point.
    QStringList points;
    std::vector<bool> filled;
    std::vector<bool> shaded;
};

// How one pupil writes a set with brackets.
struct Brackets {
    // Whether "x ∈ " is written before the set.
    bool prefix = true;
    QString unionSign = QStringLiteral(" ∪ ");
    QString minusInfinity = QStringLiteral("−∞");
    QString plusInfinity = QStringLiteral("+∞");
    QString separator = QStringLiteral("; ");
};

// One call sets the style of a whole set text, so every piece in it uses the same union sign,
// infinities and separator. A single infinity draw picks both ends, so they always come as a
// matching pair.
Brackets bracketsOf(GoldenRandom &random)
{
    Brackets brackets;
    brackets.prefix = random.chance(50);
    brackets.unionSign = random.pick(std::vector<QString> { QStringLiteral(" ∪ "),
        QStringLiteral("U"), QStringLiteral(" u "), QStringLiteral("∪"), QStringLiteral("; ") });
    const int infinity = random.below(4);
    brackets.minusInfinity = infinity == 0 ? QStringLiteral("−∞")
        : infinity == 1                    ? QStringLiteral("-inf")
        : infinity == 2                    ? QStringLiteral("-∞")
                                           : QStringLiteral("−бесконечность");
    brackets.plusInfinity = infinity == 0 ? QStringLiteral("+∞")
        : infinity == 1                   ? QStringLiteral("+inf")
        : infinity == 2                   ? QStringLiteral("∞")
                                          : QStringLiteral("+бесконечность");
    brackets.separator = random.pick(
        std::vector<QString> { QStringLiteral("; "), QStringLiteral(";"), QStringLiteral(", ") });
    return brackets;
}

// A stretch of the set: its ends (none for ∞) and whether they are in it.
struct Piece {
    int from; // point index, −1 for −∞
    int to;   // point index, −1 for +∞
    // A single filled point standing alone, written {p} or x = p, with from and to both holding
    // its index.
    bool isolated = false;
};

// Stretch i lies between points i − 1 and i; stretch 0 starts at −∞ and the last one ends at +∞. A
// shaded run crosses a point only while that point is filled, so an open point splits it. For
// example, points 2 and 5 with only 5 filled and stretches unshaded, shaded, shaded give one run
// from stretch 1 across 5 to +∞: the piece from 0 to −1, written (2; +∞).
std::vector<Piece> piecesOf(const LineSet &set)
{
    std::vector<Piece> pieces;
    const std::size_t count = set.shaded.size();
    std::size_t i = 0;
    while (i < count) {
        if (!set.shaded[i]) {
            // A filled point after an unshaded stretch but before a shaded one is left to that
            // run, which takes it as its closed left end.
            if (i < std::size_t(set.points.size()) && set.filled[i]
                && (i + 1 >= count || !set.shaded[i + 1]))
                pieces.push_back({ int(i), int(i), true });
            ++i;
            continue;
        }
        const std::size_t first = i;
        while (i + 1 < count && set.shaded[i + 1] && set.filled[i])
            ++i;
        // from is the point before the run's first stretch and to is the point after its last;
        // either is −1 where the run reaches an infinity.
        pieces.push_back({ first == 0 ? -1 : int(first) - 1, i + 1 == count ? -1 : int(i) });
        ++i;
    }
    return pieces;
}

QString bracketText(const LineSet &set, const Brackets &brackets, GoldenRandom &random)
{
    QStringList texts;
    for (const Piece &piece : piecesOf(set)) {
        if (piece.isolated) {
            texts << QLatin1Char('{') + spelled(set.points[piece.from], random) + QLatin1Char('}');
            continue;
        }
        // Infinite ends always take round brackets; finite ends take square ones when their point
        // is filled.
        const QString left = piece.from < 0
            ? QStringLiteral("(") + brackets.minusInfinity
            : (set.filled[std::size_t(piece.from)] ? QStringLiteral("[") : QStringLiteral("("))
                + spelled(set.points[piece.from], random);
        const QString right = piece.to < 0 ? brackets.plusInfinity + QStringLiteral(")")
                                           : spelled(set.points[piece.to], random)
                + (set.filled[std::size_t(piece.to)] ? QStringLiteral("]") : QStringLiteral(")"));
        texts << left + brackets.separator + right;
    }
    // Nothing shaded and no lone points gives the empty set sign.
    if (texts.isEmpty())
        return QStringLiteral("∅");
    return (brackets.prefix ? QStringLiteral("x ∈ ") : QString()) + texts.join(brackets.unionSign);
}

QString inequalitiesText(const LineSet &set, GoldenRandom &random)
{
    // The sign style is drawn once for the whole text, while each point is spelled on its own.
    const bool asciiSigns = random.chance(50);
    const auto sign = [asciiSigns](bool less, bool in) {
        if (asciiSigns)
            return less ? (in ? QStringLiteral("<=") : QStringLiteral("<"))
                        : (in ? QStringLiteral(">=") : QStringLiteral(">"));
        return less ? (in ? QStringLiteral("≤") : QStringLiteral("<"))
                    : (in ? QStringLiteral("≥") : QStringLiteral(">"));
    };
    QStringList texts;
    for (const Piece &piece : piecesOf(set)) {
        const QString from = piece.from < 0 ? QString() : spelled(set.points[piece.from], random);
        const QString to = piece.to < 0 ? QString() : spelled(set.points[piece.to], random);
        if (piece.isolated) {
            texts << QStringLiteral("x = ") + from;
        } else if (piece.from < 0 && piece.to < 0) {
            // The whole line written as a comparison with minus infinity in words.
            texts << QStringLiteral("x ") + sign(false, true) + QStringLiteral(" −бесконечность");
        } else if (piece.from < 0) {
            const bool in = set.filled[std::size_t(piece.to)];
            // A ray open to the left is usually written "x < p" and sometimes turned round as "p >
            // x".
            texts << (random.chance(80)
                    ? QStringLiteral("x ") + sign(true, in) + QLatin1Char(' ') + to
                    : to + QLatin1Char(' ') + sign(false, in) + QStringLiteral(" x"));
        } else if (piece.to < 0) {
            const bool in = set.filled[std::size_t(piece.from)];
            texts << QStringLiteral("x ") + sign(false, in) + QLatin1Char(' ') + from;
        } else {
            // A bounded piece becomes a double inequality, each side's sign closed where its point
            // is filled.
            texts << from + QLatin1Char(' ') + sign(true, set.filled[std::size_t(piece.from)])
                    + QStringLiteral(" x ") + sign(true, set.filled[std::size_t(piece.to)])
                    + QLatin1Char(' ') + to;
        }
    }
    if (texts.isEmpty())
        return QStringLiteral("нет решений");
    return texts.join(random.pick(std::vector<QString> {
        QStringLiteral(" или "), QStringLiteral("; "), QStringLiteral(", ") }));
}

// The set in words where it has words of its own.
std::optional<QString> wordsOf(const LineSet &set, GoldenRandom &random)
{
    // Three shapes have words: the whole line with every point in it, nothing at all, and the
    // whole line except one open point, written as x ≠ p. Other sets give nullopt.
    const bool allShaded
        = std::all_of(set.shaded.begin(), set.shaded.end(), [](bool b) { return b; });
    const bool noneShaded
        = std::none_of(set.shaded.begin(), set.shaded.end(), [](bool b) { return b; });
    const int filled = int(std::count(set.filled.begin(), set.filled.end(), true));
    // With no points at all, a single shaded stretch counts as every number and an unshaded one as
    // nothing.
    if (allShaded && filled == set.points.size())
        return random.pick(std::vector<QString> { QStringLiteral("любое число"),
            QStringLiteral("x — любое число"), QStringLiteral("x ∈ R"), QStringLiteral("ℝ"),
            QStringLiteral("все числа"), QStringLiteral("x - любое действительное число") });
    if (noneShaded && filled == 0)
        return random.pick(
            std::vector<QString> { QStringLiteral("решений нет"), QStringLiteral("нет решений"),
                QStringLiteral("∅"), QStringLiteral("x ∈ ∅"), QStringLiteral("нет") });
    if (allShaded && filled + 1 == set.points.size()) {
        const auto open = std::find(set.filled.begin(), set.filled.end(), false);
        const QString point = spelled(set.points[int(open - set.filled.begin())], random);
        return random.pick(std::vector<QString> { QStringLiteral("x ≠ "), QStringLiteral("x != "),
                   QStringLiteral("x <> "), QStringLiteral("x — любое число, кроме ") })
            + point;
    }
    return std::nullopt;
}

QString setText(const LineSet &set, GoldenRandom &random)
{
    // wordsOf draws from random only when the set has words; otherwise the next draw picks
    // inequalities or brackets.
    if (random.chance(35)) {
        if (const std::optional<QString> words = wordsOf(set, random))
            return *words;
    }
    if (random.chance(35))
        return inequalitiesText(set, random);
    return bracketText(set, bracketsOf(random), random);
}

void inequalityAnswers(const Solved &solved, GoldenRandom &random, QStringList &answers)
{
    // The shape is checked first: without exactly one stretch more than points, no answer is made.
    const LineSet right { solved.points, solved.filled, solved.shaded };
    if (right.shaded.size() != std::size_t(right.points.size()) + 1)
        return;
    // Two right answers, each in its own randomly chosen form.
    answers << setText(right, random) << setText(right, random);
    const int count = int(right.points.size());
    if (count > 0) {
        // A bracket of the wrong kind.
        LineSet bracket = right;
        const int at = random.below(count);
        // Flips whether one point belongs, which changes its bracket or turns ≤ into < and back.
        bracket.filled[at] = !bracket.filled[at];
        answers << setText(bracket, random);
        // An end somewhere else.
        LineSet moved = right;
        moved.points[at] = shifted(moved.points[at], random);
        answers << setText(moved, random);
    }
    // A stretch missing or taken in.
    LineSet stretch = right;
    const int at = random.below(int(stretch.shaded.size()));
    // One stretch flipped: a shaded one left out or an unshaded one taken in.
    stretch.shaded[at] = !stretch.shaded[at];
    answers << setText(stretch, random);
    // The sign turned: every stretch and point the other way.
    LineSet turned = right;
    // Flipping every stretch and every point gives exactly the complement of the right set on the
    // line.
    for (std::size_t i = 0; i < turned.shaded.size(); ++i)
        turned.shaded[i] = !turned.shaded[i];
    for (std::size_t i = 0; i < turned.filled.size(); ++i)
        turned.filled[i] = !turned.filled[i];
    answers << setText(turned, random);
    // The ends listed as if they were an equation's roots.
    if (random.chance(30) && count > 0)
        answers << rootsText(right.points, random);
}

// --- The words of an equation: no roots, every number. ------------------

void wordAnswers(const Solved &solved, GoldenRandom &random, QStringList &answers)
{
    // No roots: one right phrasing, then one wrong answer.
    if (solved.answer == u"корней нет") {
        answers << random.pick(std::vector<QString> { QStringLiteral("нет корней"),
            QStringLiteral("корней нет"), QStringLiteral("∅"), QStringLiteral("нет решений"),
            QStringLiteral("x ∈ ∅"), QStringLiteral("Ответ: корней нет.") });
        answers << random.pick(std::vector<QString> { QStringLiteral("0"), QStringLiteral("x = 1"),
            QStringLiteral("любое число"), QStringLiteral("(0; 1)") });
        return;
    }
    const QString every = QStringLiteral("x — любое число");
    if (!solved.answer.startsWith(every))
        return;
    QStringList except;
    // "x — любое число, кроме 0 и 3" loses the prefix and ", кроме ", then splits at " и " and ",
    // " into "0" and "3".
    if (solved.answer.size() > every.size()) {
        const QString list = solved.answer.mid(every.size() + QStringLiteral(", кроме ").size());
        for (const QString &part : list.split(QStringLiteral(" и ")))
            except << part.split(QStringLiteral(", "));
    }
    // No exceptions: one right phrasing of every number and one wrong answer.
    if (except.isEmpty()) {
        answers << random.pick(std::vector<QString> { QStringLiteral("любое число"),
            QStringLiteral("x — любое число"), QStringLiteral("x ∈ R"), QStringLiteral("(−∞; +∞)"),
            QStringLiteral("все числа"), QStringLiteral("x: любое число"), QStringLiteral("R") });
        answers << random.pick(std::vector<QString> {
            QStringLiteral("0"), QStringLiteral("корней нет"), QStringLiteral("x > 0") });
        return;
    }
    QStringList spelledExcept;
    for (const QString &value : except)
        spelledExcept << spelled(value, random);
    // Two right spellings of the exceptions, followed by mistakes: the exceptions forgotten, the
    // first one moved, and the exceptions given as roots.
    answers << QStringLiteral("x — любое число, кроме ") + spelledExcept.join(QStringLiteral(", "));
    answers << QStringLiteral("x ≠ ") + spelledExcept.join(QStringLiteral(", x ≠ "));
    answers << QStringLiteral("любое число");
    answers << QStringLiteral("x ≠ ") + shifted(except.first(), random);
    answers << except.join(QStringLiteral("; "));
}

// --- Pairs of a system of equations. -----------------------------------

void pairAnswers(const Solved &solved, GoldenRandom &random, QStringList &answers)
{
    const QString infinite = QStringLiteral("бесконечно много решений: ");
    if (solved.answer.startsWith(infinite)) {
        const QString line = solved.answer.mid(infinite.size());
        // Takes the first equation from a task written as "{first; second}" by dropping the braces
        // and cutting at the first semicolon.
        QString first = solved.task;
        first.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        first = first.split(QLatin1Char(';')).first().trimmed();
        // Right forms come first: exact, without the line, and with an ASCII minus and no spaces.
        // Then come mistakes: the first equation in place of the line, a changed line, a single
        // pair, and the opposite case.
        answers << solved.answer << QStringLiteral("бесконечно много решений")
                << infinite + ascii(line).remove(QLatin1Char(' ')) << infinite + first
                << infinite + shifted(line, random) << QStringLiteral("(0; 0)")
                << QStringLiteral("нет решений");
        return;
    }
    // No solutions: one right phrasing and one wrong answer.
    if (solved.answer == u"решений нет") {
        answers << random.pick(std::vector<QString> {
            QStringLiteral("нет решений"), QStringLiteral("∅"), QStringLiteral("решений нет") })
                << random.pick(std::vector<QString> {
                       QStringLiteral("(0; 0)"), QStringLiteral("бесконечно много решений") });
        return;
    }
    struct Pair {
        QString x;
        QString y;
    };
    std::vector<Pair> pairs;
    // Each top-level item must be a bracketed pair of exactly two parts, or nothing is added for
    // this task; "(1; 2), (−3; 4)" gives the pairs 1, 2 and −3, 4. Because splitTop gives at least
    // one part, pairs below holds at least one pair.
    for (QString item : splitTop(solved.answer, QStringLiteral(", "))) {
        if (!item.startsWith(QLatin1Char('(')) || !item.endsWith(QLatin1Char(')')))
            return;
        const QStringList xy = splitTop(item.mid(1, item.size() - 2), QStringLiteral("; "));
        if (xy.size() != 2)
            return;
        pairs.push_back({ xy[0], xy[1] });
    }
    // Takes the list by value, so reversing it leaves pairs untouched; naming and spacing are
    // drawn once per answer, and each number is spelled on its own.
    const auto written = [&random](std::vector<Pair> list) {
        if (random.chance(30))
            std::reverse(list.begin(), list.end());
        QStringList texts;
        const bool named = random.chance(30);
        const bool tight = random.chance(40);
        for (const Pair &pair : list) {
            const QString x = spelled(pair.x, random);
            const QString y = spelled(pair.y, random);
            texts << (named
                    ? QStringLiteral("x = ") + x + QStringLiteral(", y = ") + y
                    : QLatin1Char('(') + x + (tight ? QStringLiteral(";") : QStringLiteral("; "))
                        + y + QLatin1Char(')'));
        }
        // Named pairs already contain ", ", so they are always joined with "; ".
        return texts.join(named     ? QStringLiteral("; ")
                : random.chance(70) ? QStringLiteral(", ")
                                    : QStringLiteral(" и "));
    };
    answers << written(pairs) << written(pairs);
    if (pairs.size() > 1) {
        std::vector<Pair> missing = pairs;
        // Dropping a pair is done only with at least two pairs, so one is always left.
        missing.erase(missing.begin() + random.below(int(missing.size())));
        answers << written(missing);
    }
    std::vector<Pair> swapped = pairs;
    // x and y swapped in one pair.
    Pair &turned = swapped[std::size_t(random.below(int(swapped.size())))];
    std::swap(turned.x, turned.y);
    answers << written(swapped);
    std::vector<Pair> wrong = pairs;
    Pair &changed = wrong[std::size_t(random.below(int(wrong.size())))];
    // One pair's y moved to a nearby value.
    changed.y = shifted(changed.y, random);
    answers << written(wrong);
    // A wrong kind of answer, the first pair without brackets, or only its x.
    answers << random.pick(std::vector<QString> { QStringLiteral("нет решений"),
        QStringLiteral("бесконечно много решений"),
        pairs.front().x + QStringLiteral("; ") + pairs.front().y,
        QStringLiteral("x = ") + pairs.front().x });
}

} // namespace

std::vector<std::pair<QString, QString>> GoldenAnswers(
    GoldenRandom &random, const std::vector<GoldenRecord> &tasks)
{
    std::vector<Solved> solved;
    QStringList problems; // tasks the program does not answer
    // A record without an answer goes to problems when its task is shorter than 200 characters; a
    // record with one is kept as solved.
    for (const GoldenRecord &record : tasks) {
        if (std::optional<Solved> one = solvedOf(record))
            solved.push_back(*one);
        else if (record.fields.value(0).size() < 200)
            problems << record.fields.value(0);
    }
    std::vector<std::pair<QString, QString>> answers;
    QSet<QString> seen;
    const auto keep = [&answers, &seen](const QString &task, const QString &answer) {
        // A NUL between the parts keeps different splits, such as "ab" + "c" and "a" + "bc", from
        // giving the same key; the first copy is kept, in order.
        const QString key = task + QChar(0) + answer;
        if (!seen.contains(key)) {
            seen.insert(key);
            answers.emplace_back(task, answer);
        }
    };
    // Every solved task of modest length has a fair chance to be answered.
    for (const Solved &one : solved) {
        // The length test comes first, so a task over 300 characters draws nothing from random.
        if (one.task.size() > 300 || !random.chance(17))
            continue;
        QStringList texts;
        // The number-line flag is checked before the answer text, so a record with a line is
        // treated as an inequality whatever its answer starts with.
        if (one.inequality)
            inequalityAnswers(one, random, texts);
        else if (one.answer.startsWith(QLatin1Char('('))
            || one.answer.startsWith(QStringLiteral("бесконечно")) || one.answer == u"решений нет")
            pairAnswers(one, random, texts);
        else if (one.answer == u"корней нет" || one.answer.startsWith(QStringLiteral("x — любое")))
            wordAnswers(one, random, texts);
        else
            equationAnswers(one, random, texts);
        for (const QString &text : texts)
            keep(one.task, text);
        // A slip in one of them.
        if (!texts.isEmpty() && random.chance(40))
            keep(one.task, GoldenSlip(random, texts[random.below(int(texts.size()))]));
    }
    for (const auto &[task, answer] : GoldenWrittenAnswers())
        keep(task, answer);
    // Each unreadable answer goes to three tasks picked from the solved ones, so at least one
    // solved task is needed here.
    for (const QString &text : GoldenUnreadableAnswers()) {
        for (int i = 0; i < 3; ++i)
            keep(solved[std::size_t(random.below(int(solved.size())))].task, text);
    }
    // Up to 40 draws give "2" to unanswered tasks; keep drops repeats, so fewer may be added.
    for (int i = 0; i < 40 && !problems.isEmpty(); ++i)
        keep(problems[random.below(int(problems.size()))], QStringLiteral("2"));
    return answers;
}
