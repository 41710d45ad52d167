/*
 * Turns a task text into a ProgressionReading. read splits the text into parts at ";", at a
 * non-decimal ",", at ":" before any "=" and at a sentence stop, then hands each part to part.
 * part takes Cyrillic words and "(aₙ)" names, then collects the listed terms after "(aₙ):", sends
 * the rest after a question word to question, or passes an assignment to given. termAt, indexAt
 * and innerIndex recognise a name with its number written in subscripts, with "_", in braces or in
 * brackets. value, formulaValue and recurrenceValue read right sides through the task-line
 * expression reader. A failure is thrown as ReadingFailure, and read keeps only the first one and
 * goes on. A reading is returned only if something claimed the text as a progression task.
 */
#include "maths/expressionreader_p.h"
#include "maths/progression_p.h"

#include "core/lowered.h"

#include <algorithm>

// A progression task read as a pupil writes it down: the «Дано» and the
// question in parts separated by "," or ";" (a comma between two digits is
// a decimal mark), words where a textbook has them. Every value goes through
// the one expression rule of the task line.

namespace exact {

namespace {

using notation::ReadingFailure;

// These are the subscript n, plus and minus that indexAt reads in aₙ₊₁ and aₙ₋₁.
constexpr char16_t subscriptN = 0x2099;
constexpr char16_t subscriptPlus = 0x208A;
constexpr char16_t subscriptMinus = 0x208B;
// A term's number longer than this is no school number.
constexpr qsizetype longestIndex = 30;

bool isDigit(QChar c)
{
    // Only ASCII digits count, so the collected digits convert through toLatin1 into a numeric.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSubscriptDigit(QChar c)
{
    return c.unicode() >= 0x2080 && c.unicode() <= 0x2089;
}

bool isCyrillic(QChar c)
{
    return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF;
}

// The letter a name stands for: a Latin letter, or a Cyrillic one that looks
// the same (а, с, х, у), as a Russian keyboard types it.
QChar latinOf(QChar c)
{
    // Latin letters of either case are returned as they are. Any other character gives a null
    // QChar, which termAt takes as no name.
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
        return c;
    switch (c.unicode()) {
    case 0x0430:
        return QLatin1Char('a');
    case 0x0441:
        return QLatin1Char('c');
    case 0x0445:
        return QLatin1Char('x');
    case 0x0443:
        return QLatin1Char('y');
    default:
        return QChar();
    }
}

bool startsWithAny(const QString &word, std::initializer_list<const char16_t *> stems)
{
    for (const char16_t *stem : stems) {
        // This is a prefix test, so every case ending of a word matches; callers pass lowered
        // words.
        if (word.startsWith(QStringView(stem)))
            return true;
    }
    return false;
}

// Numbers up to fifty in words, as "сумму первых двадцати пяти членов"
// says them: each form of a word and its value.
int numberWordValue(const QString &word)
{
    struct Entry {
        const char16_t *form;
        int value;
    };
    // Only exact forms match. A compound such as "двадцати пяти" is summed word by word in
    // sumCount.
    static const Entry entries[] = {
        { u"один", 1 },
        { u"одного", 1 },
        { u"одной", 1 },
        { u"два", 2 },
        { u"двух", 2 },
        { u"три", 3 },
        { u"трёх", 3 },
        { u"трех", 3 },
        { u"четыре", 4 },
        { u"четырёх", 4 },
        { u"четырех", 4 },
        { u"пять", 5 },
        { u"пяти", 5 },
        { u"шесть", 6 },
        { u"шести", 6 },
        { u"семь", 7 },
        { u"семи", 7 },
        { u"восемь", 8 },
        { u"восьми", 8 },
        { u"девять", 9 },
        { u"девяти", 9 },
        { u"десять", 10 },
        { u"десяти", 10 },
        { u"одиннадцать", 11 },
        { u"одиннадцати", 11 },
        { u"двенадцать", 12 },
        { u"двенадцати", 12 },
        { u"тринадцать", 13 },
        { u"тринадцати", 13 },
        { u"четырнадцать", 14 },
        { u"четырнадцати", 14 },
        { u"пятнадцать", 15 },
        { u"пятнадцати", 15 },
        { u"шестнадцать", 16 },
        { u"шестнадцати", 16 },
        { u"семнадцать", 17 },
        { u"семнадцати", 17 },
        { u"восемнадцать", 18 },
        { u"восемнадцати", 18 },
        { u"девятнадцать", 19 },
        { u"девятнадцати", 19 },
        { u"двадцать", 20 },
        { u"двадцати", 20 },
        { u"тридцать", 30 },
        { u"тридцати", 30 },
        { u"сорок", 40 },
        { u"сорока", 40 },
        { u"пятьдесят", 50 },
        { u"пятидесяти", 50 },
    };
    for (const Entry &entry : entries) {
        if (word == QStringView(entry.form))
            return entry.value;
    }
    // 0 means the word is no number word; sumCount tests the result as a condition.
    return 0;
}

// Words that a «Дано» may hold around its values and say nothing more.
bool isFillerWord(const QString &word)
{
    // The comparison is exact, so words are lowered first.
    static const char16_t *const fillers[] = { u"в", u"у", u"дана", u"дано", u"задана", u"известно",
        u"что", u"последовательность", u"последовательности", u"член", u"члены", u"члена", u"её",
        u"ее", u"этой", u"данной", u"значение", u"формулой", u"условием", u"и", u"если", u"её",
        u"первый", u"её", u"первые", u"членов", u"равен", u"равна" };
    for (const char16_t *filler : fillers) {
        if (word == QStringView(filler))
            return true;
    }
    return false;
}

bool isQuestionWord(const QString &word)
{
    // Stems let "найдите", "найти", "вычислите" and "определите" all start a question.
    return startsWithAny(word, { u"найд", u"найт", u"вычисл", u"определ" });
}

// A term's number as typed: a whole number, or n with a shift (n + 1).
struct Index {
    // With ofN set, digits stay empty, and shift is +1 or −1 for n ± 1.
    bool ofN = false;
    int shift = 0;
    QString digits;
    // Typed in subscripts, with "_", or in brackets: surely a term's number.
    bool marked = false;
};

// A name with its number: a₁, a_{10}, aₙ₊₁, a(n).
struct TermAt {
    // The name is the Latin letter after latinOf, and start and end bound the name together with
    // its number in the text.
    QChar name;
    Index index;
    qsizetype start = 0;
    qsizetype end = 0;
};

class Reader
{
public:
    explicit Reader(QStringView text)
        : m_text(text)
    {
    }

    std::optional<ProgressionReading> read();

private:
    // The length is at least 1, so an error always marks a character.
    [[noreturn]] void fail(const QString &error, qsizetype position, qsizetype length) const
    {
        throw ReadingFailure { error, position, std::max<qsizetype>(length, 1) };
    }

    void skipSpaces(qsizetype &i, qsizetype end) const
    {
        while (i < end && m_text[i].isSpace())
            ++i;
    }
    qsizetype wordEnd(qsizetype i, qsizetype end) const
    {
        while (i < end && m_text[i].isLetter())
            ++i;
        return i;
    }
    // Each character is lowered, so word comparisons ignore case.
    QString lowerWord(qsizetype start, qsizetype end) const
    {
        QString word;
        for (qsizetype i = start; i < end; ++i)
            word.append(lowered(m_text[i]));
        return word;
    }

    std::optional<Index> innerIndex(qsizetype start, qsizetype end) const;
    std::optional<Index> indexAt(qsizetype &i, qsizetype end) const;
    std::optional<TermAt> termAt(qsizetype i, qsizetype end) const;
    numeric indexNumber(const TermAt &term) const;

    void part(qsizetype start, qsizetype end, bool colon);
    void given(qsizetype i, qsizetype end);
    void question(qsizetype i, qsizetype end);
    qsizetype sumCount(qsizetype i, qsizetype end);
    GivenTerm value(qsizetype start, qsizetype end) const;
    GivenTerm formulaValue(qsizetype start, qsizetype end) const;
    GivenTerm recurrenceValue(qsizetype start, qsizetype end, const TermAt &left) const;
    void noteName(QChar name);
    void asked(ProgressionReading::Asked what, const numeric &index = 0);

    QStringView m_text;
    ProgressionReading m_reading;
    // Something only a progression task holds was met.
    bool m_claimed = false;
    // The parts that follow "(aₙ):" list its first terms.
    bool m_listing = false;
};

// Inside "_", "{ }" or "( )" only a run of digits, n, n + 1 or n − 1 (ASCII minus or U+2212) is
// accepted. "{n + 1}" gives ofN with shift 1, while "n+2" or "2n" give nullopt.
std::optional<Index> Reader::innerIndex(qsizetype start, qsizetype end) const
{
    skipSpaces(start, end);
    while (end > start && m_text[end - 1].isSpace())
        --end;
    Index index;
    index.marked = true;
    if (start < end && isDigit(m_text[start])) {
        qsizetype i = start;
        while (i < end && isDigit(m_text[i]))
            index.digits.append(m_text[i++]);
        // Anything after the digits, as in "{10a}", rejects the number.
        return i == end ? std::optional<Index>(index) : std::nullopt;
    }
    if (start >= end || m_text[start] != QLatin1Char('n'))
        return std::nullopt;
    index.ofN = true;
    qsizetype i = start + 1;
    skipSpaces(i, end);
    if (i == end)
        return index;
    const QChar sign = m_text[i];
    const bool minus = sign == QLatin1Char('-') || sign == QChar(0x2212);
    if (!minus && sign != QLatin1Char('+'))
        return std::nullopt;
    ++i;
    skipSpaces(i, end);
    // Only a single "1" may follow the sign.
    if (i + 1 != end || m_text[i] != QLatin1Char('1'))
        return std::nullopt;
    index.shift = minus ? -1 : 1;
    return index;
}

std::optional<Index> Reader::indexAt(qsizetype &i, qsizetype end) const
{
    if (i >= end)
        return std::nullopt;
    const QChar c = m_text[i];
    Index index;
    // Subscript digits become ASCII by their offset from U+2080, so "₁₀" gives "10".
    if (isSubscriptDigit(c)) {
        index.marked = true;
        while (i < end && isSubscriptDigit(m_text[i]))
            index.digits.append(QChar(u'0' + (m_text[i++].unicode() - 0x2080)));
        return index;
    }
    if (c == QChar(subscriptN)) {
        index.marked = true;
        index.ofN = true;
        ++i;
        // A shift is taken only when the sign is followed by a subscript one. Otherwise ₙ alone is
        // taken and the sign is left in the text.
        if (i + 1 < end && (m_text[i] == QChar(subscriptPlus) || m_text[i] == QChar(subscriptMinus))
            && m_text[i + 1] == QChar(0x2081)) {
            index.shift = m_text[i] == QChar(subscriptPlus) ? 1 : -1;
            i += 2;
        }
        return index;
    }
    // Plain digits, as in "a10", are not marked and so do not claim the text by themselves.
    if (isDigit(c)) {
        while (i < end && isDigit(m_text[i]))
            index.digits.append(m_text[i++]);
        return index;
    }
    qsizetype j = i;
    // The run covers only digits and n, so "a_n+1" takes a_n and leaves "+1". A "_" not followed
    // by either goes on to the brace test with j past it, which handles "a_{10}".
    if (c == QLatin1Char('_')) {
        ++j;
        if (j < end && (isDigit(m_text[j]) || m_text[j] == QLatin1Char('n'))) {
            const qsizetype start = j;
            while (j < end && (isDigit(m_text[j]) || m_text[j] == QLatin1Char('n')))
                ++j;
            std::optional<Index> inner = innerIndex(start, j);
            if (inner)
                i = j;
            return inner;
        }
    }
    // The close is the first matching character, with no nesting. An unclosed bracket gives no
    // number.
    if (j < end && (m_text[j] == QLatin1Char('{') || m_text[j] == QLatin1Char('('))) {
        const QChar close = m_text[j] == QLatin1Char('{') ? QLatin1Char('}') : QLatin1Char(')');
        const qsizetype start = j + 1;
        qsizetype k = start;
        while (k < end && m_text[k] != close)
            ++k;
        if (k == end)
            return std::nullopt;
        std::optional<Index> inner = innerIndex(start, k);
        if (inner)
            i = k + 1;
        return inner;
    }
    return std::nullopt;
}

std::optional<TermAt> Reader::termAt(qsizetype i, qsizetype end) const
{
    if (i >= end)
        return std::nullopt;
    const QChar name = latinOf(m_text[i]);
    // A name may not follow a letter, so a letter inside a word is no name.
    if (name.isNull() || (i > 0 && m_text[i - 1].isLetter()))
        return std::nullopt;
    TermAt term;
    term.name = name;
    term.start = i;
    qsizetype j = i + 1;
    std::optional<Index> index = indexAt(j, end);
    // A letter right after the number, as in "a2b", rejects the term.
    if (!index || (j < end && m_text[j].isLetter()))
        return std::nullopt;
    term.index = *index;
    term.end = j;
    return term;
}

numeric Reader::indexNumber(const TermAt &term) const
{
    const QString &digits = term.index.digits;
    // More than 30 digits are refused before any conversion.
    if (digits.size() > longestIndex)
        fail(QStringLiteral("слишком большой номер члена"), term.start, term.end - term.start);
    const numeric index(digits.toLatin1().constData());
    // Zero is refused: "a₀" fails because terms are numbered from one.
    if (index.is_zero())
        fail(QStringLiteral("члены прогрессии нумеруют с единицы"), term.start,
            term.end - term.start);
    return index;
}

void Reader::noteName(QChar name)
{
    const QString letter(name);
    // Each letter is kept once, in the order it was first met.
    if (!m_reading.names.contains(letter))
        m_reading.names << letter;
}

void Reader::asked(ProgressionReading::Asked what, const numeric &index)
{
    // questions counts every question, but asked and askedIndex keep only the last one.
    ++m_reading.questions;
    m_reading.asked = what;
    m_reading.askedIndex = index;
}

GivenTerm Reader::value(qsizetype start, qsizetype end) const
{
    skipSpaces(start, end);
    while (end > start && m_text[end - 1].isSpace())
        --end;
    GivenTerm given;
    given.position = start;
    given.text = m_text.mid(start, end - start).toString();
    // An empty right side fails. Failure positions from the expression reader are offsets into the
    // value, so start is added back.
    if (start == end)
        fail(QStringLiteral("не написано значение"), start, 1);
    try {
        given.written
            = notation::ExpressionReader<Written>(given.text, notation::Grammar::Task).formula();
    } catch (const ReadingFailure &failure) {
        fail(failure.error, failure.position + start, failure.length);
    }
    return given;
}

// The formula of the n-th term; a power typed in superscripts (2ⁿ, 3ⁿ⁻¹) is
// read as "^(n − 1)".
GivenTerm Reader::formulaValue(qsizetype start, qsizetype end) const
{
    skipSpaces(start, end);
    while (end > start && m_text[end - 1].isSpace())
        --end;
    GivenTerm given;
    given.position = start;
    given.text = m_text.mid(start, end - start).toString();
    QString read;
    // from has one entry per character of read plus one for end, so a failure at any position of
    // read, including its end, maps to the text.
    std::vector<qsizetype> from; // where each character read stands in the text
    const auto superscript = [](QChar c) -> QChar {
        switch (c.unicode()) {
        case 0x207F:
            return QLatin1Char('n');
        case 0x207A:
            return QLatin1Char('+');
        case 0x207B:
            return QLatin1Char('-');
        default: {
            const int digit = notation::superscriptDigit(c);
            return digit >= 0 ? QChar(u'0' + digit) : QChar();
        }
        }
    };
    // Each superscript ⁿ opens "^(", takes the following superscript characters as n, +, − and
    // digits, and closes with ")". "3ⁿ⁻¹" is read as "3^(n-1)"; the "^(" maps to the ⁿ and the ")"
    // to the last superscript.
    for (qsizetype i = start; i < end;) {
        if (m_text[i] == QChar(0x207F)) {
            read += QStringLiteral("^(");
            from.insert(from.end(), 2, i);
            while (i < end && !superscript(m_text[i]).isNull()) {
                read += superscript(m_text[i]);
                from.push_back(i++);
            }
            read += QLatin1Char(')');
            from.push_back(i - 1);
            continue;
        }
        read += m_text[i];
        from.push_back(i++);
    }
    from.push_back(end);
    try {
        given.written
            = notation::ExpressionReader<Written>(read, notation::Grammar::Task).formula();
    } catch (const ReadingFailure &failure) {
        // The position is clamped to 0..read.size(), which stays inside from.
        const qsizetype at = std::clamp<qsizetype>(failure.position, 0, read.size());
        fail(failure.error, from[std::size_t(at)], failure.length);
    }
    return given;
}

// The right side of a recurrence with each term of the number before
// written as x in its place: "3bₙ" is read as "3x".
GivenTerm Reader::recurrenceValue(qsizetype start, qsizetype end, const TermAt &left) const
{
    skipSpaces(start, end);
    while (end > start && m_text[end - 1].isSpace())
        --end;
    GivenTerm given;
    given.position = start;
    given.text = m_text.mid(start, end - start).toString();
    QString read = given.text;
    // before is the shift of the term expected on the right: 0 (aₙ) when the left is aₙ₊₁, and −1
    // (aₙ₋₁) when it is aₙ.
    const int before = left.index.shift - 1;
    for (qsizetype i = start; i < end; ++i) {
        const std::optional<TermAt> term = termAt(i, end);
        if (term && term->name == left.name && term->index.ofN && term->index.shift == before) {
            // The term is overwritten by "x" and then spaces, so read keeps the length of the text
            // and failure positions map back by adding start. "3bₙ" becomes "3x".
            for (qsizetype k = term->start; k < term->end; ++k)
                read[k - start] = k == term->start ? QLatin1Char('x') : QLatin1Char(' ');
            i = term->end - 1;
            continue;
        }
        // Any other letter fails, including another name, a term of the wrong number and a bare n.
        if (m_text[i].isLetter())
            fail(QStringLiteral("в рекуррентной формуле должен быть только член ")
                    + QString(left.name)
                    + (before == 0 ? QStringLiteral("ₙ") : QStringLiteral("ₙ₋₁")),
                i, 1);
    }
    try {
        given.written
            = notation::ExpressionReader<Written>(read, notation::Grammar::Task).formula();
    } catch (const ReadingFailure &failure) {
        fail(failure.error, failure.position + start, failure.length);
    }
    return given;
}

void Reader::given(qsizetype i, qsizetype end)
{
    // Returns the position just after "="; with no "=", the failure marks the character found or
    // the last one of the part.
    const auto equalsAfter = [this, end](qsizetype j) {
        skipSpaces(j, end);
        if (j >= end || m_text[j] != QLatin1Char('='))
            fail(QStringLiteral("нет знака «=»"), std::min(j, end - 1), 1);
        return j + 1;
    };
    const QChar letter = latinOf(m_text[i]);
    // A bare d or q not followed by a letter and with no number, as in "d = 4", is a step. "d₂ =
    // 5" has a number and falls through as a term of a progression named d.
    if ((letter == QLatin1Char('d') || letter == QLatin1Char('q'))
        && (i + 1 >= end || !m_text[i + 1].isLetter())) {
        const std::optional<TermAt> term = termAt(i, end);
        if (!term) {
            const GivenTerm given = value(equalsAfter(i + 1), end);
            (letter == QLatin1Char('d') ? m_reading.differences : m_reading.ratios)
                .push_back(given);
            return;
        }
    }
    const std::optional<TermAt> term = termAt(i, end);
    if (!term)
        fail(QStringLiteral("непонятная запись ")
                + notation::quoted(
                    m_text.mid(i, end - i).trimmed().toString(), notation::Grammar::Task),
            i, end - i);
    const qsizetype valueStart = equalsAfter(term->end);
    // A given sum is read so that its errors show, but only sumGiven is kept, and S is not noted
    // as a name.
    if (term->name == QLatin1Char('S')) {
        value(valueStart, end);
        m_reading.sumGiven = true;
        m_claimed = m_claimed || term->index.marked;
        return;
    }
    noteName(term->name);
    if (!term->index.ofN) {
        m_reading.terms.push_back({ indexNumber(*term), value(valueStart, end) });
        // A term written with its number marked, "a₁ = 3", is surely no
        // equation.
        m_claimed = m_claimed || term->index.marked;
        return;
    }
    // aₙ = …: a formula of the n-th term, or a recurrence when a term of
    // another number stands on the right.
    bool recurrence = term->index.shift == 1;
    for (qsizetype k = valueStart; k < end && !recurrence && term->index.shift == 0; ++k) {
        const std::optional<TermAt> inside = termAt(k, end);
        recurrence = inside && inside->name == term->name && inside->index.ofN;
    }
    // aₙ₋₁ on the left is refused in favour of the aₙ₊₁ form.
    if (term->index.shift < 0)
        fail(QStringLiteral("напишите рекуррентную формулу так: ") + QString(term->name)
                + QStringLiteral("ₙ₊₁ = …"),
            term->start, term->end - term->start);
    if (recurrence)
        m_reading.recurrence = recurrenceValue(valueStart, end, *term);
    else
        m_reading.formula = formulaValue(valueStart, end);
    m_claimed = true;
}

// "сумму первых двадцати членов": how many terms, in digits or words; the
// position after the words.
qsizetype Reader::sumCount(qsizetype i, qsizetype end)
{
    // Digits go to digits, and number words add up in count.
    int count = 0;
    QString digits;
    qsizetype countStart = -1;
    for (;;) {
        skipSpaces(i, end);
        if (i >= end)
            break;
        if (isDigit(m_text[i])) {
            countStart = countStart < 0 ? i : countStart;
            while (i < end && isDigit(m_text[i]))
                digits.append(m_text[i++]);
            continue;
        }
        const qsizetype stop = wordEnd(i, end);
        if (stop == i)
            break;
        const QString word = lowerWord(i, stop);
        if (word == u"первых") {
            i = stop;
            continue;
        }
        if (const int value = numberWordValue(word)) {
            countStart = countStart < 0 ? i : countStart;
            // A word is refused after a units word (count % 10 ≠ 0), after fifty, or when a word
            // of ten or more follows any count. "двадцати пяти" gives 20 + 5 = 25, while "пяти
            // двадцати" fails.
            if (count % 10 != 0 || count >= 50 || (count > 0 && value >= 10))
                fail(QStringLiteral("непонятное число ")
                        + notation::quoted(m_text.mid(countStart, stop - countStart).toString(),
                            notation::Grammar::Task),
                    countStart, stop - countStart);
            count += value;
            i = stop;
            continue;
        }
        // A word starting with "член" ends the count. It fails when no number came before it, or
        // when the number is written both in digits and in words.
        if (word.startsWith(u"член")) {
            if (countStart < 0)
                fail(QStringLiteral("не сказано, сколько членов сложить"), i, stop - i);
            i = stop;
            if (!digits.isEmpty() && count > 0)
                fail(QStringLiteral("число членов написано дважды"), countStart, i - countStart);
            numeric summed = count;
            if (!digits.isEmpty()) {
                if (digits.size() > longestIndex)
                    fail(QStringLiteral("слишком много членов"), countStart, digits.size());
                summed = numeric(digits.toLatin1().constData());
            }
            if (summed.is_zero())
                fail(QStringLiteral("сумма нуля членов ничего не значит"), countStart, 1);
            asked(ProgressionReading::Asked::Sum, summed);
            return i;
        }
        break;
    }
    // Reaching the end, a non-word or an unknown word without "членов" fails, so the function
    // never returns from here.
    fail(QStringLiteral("напишите, сумму скольких членов найти: «сумму первых 10 членов»"),
        std::min(i, end - 1), 1);
}

void Reader::question(qsizetype i, qsizetype end)
{
    // Any question claims the text as a progression task.
    m_claimed = true;
    for (;;) {
        skipSpaces(i, end);
        if (i >= end)
            return;
        const QChar c = m_text[i];
        if (c == QLatin1Char('.') || c == QLatin1Char('?') || c == QChar(0x2026)) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('(')) {
            // "(aₙ)" after the word «прогрессии».
            const std::optional<TermAt> named = termAt(i + 1, end);
            if (named && named->index.ofN && named->end < end
                && m_text[named->end] == QLatin1Char(')')) {
                i = named->end + 1;
                continue;
            }
        }
        const QChar letter = latinOf(c);
        // A bare d or q asks for the difference or the ratio, just as the words do.
        if ((letter == QLatin1Char('d') || letter == QLatin1Char('q'))
            && (i + 1 >= end || !m_text[i + 1].isLetter()) && !termAt(i, end)) {
            asked(letter == QLatin1Char('d') ? ProgressionReading::Asked::Difference
                                             : ProgressionReading::Asked::Ratio);
            ++i;
            continue;
        }
        if (const std::optional<TermAt> term = termAt(i, end)) {
            // A term asked must have its number in digits, so "aₙ" is refused.
            if (term->index.ofN)
                fail(QStringLiteral("напишите номер члена числом: a₁₀"), term->start,
                    term->end - term->start);
            const numeric index = indexNumber(*term);
            // Sₖ asks for the sum of k terms and is not noted as a name.
            if (term->name == QLatin1Char('S')) {
                asked(ProgressionReading::Asked::Sum, index);
            } else {
                noteName(term->name);
                asked(ProgressionReading::Asked::Term, index);
            }
            i = term->end;
            continue;
        }
        const qsizetype stop = wordEnd(i, end);
        if (stop == i)
            fail(QStringLiteral("непонятный знак ")
                    + notation::quoted(QString(c), notation::Grammar::Task),
                i, 1);
        const QString word = lowerWord(i, stop);
        if (word.startsWith(u"сумм")) {
            i = sumCount(stop, end);
        } else if (word.startsWith(u"разност")) {
            asked(ProgressionReading::Asked::Difference);
            i = stop;
        } else if (word.startsWith(u"знаменател")) {
            asked(ProgressionReading::Asked::Ratio);
            i = stop;
        } else if (word == u"первый") {
            // «первый член»
            asked(ProgressionReading::Asked::Term, 1);
            i = stop;
        } else if (isFillerWord(word) || word.startsWith(u"прогресси")
            || word.startsWith(u"арифметическ") || word.startsWith(u"геометрическ")) {
            i = stop;
        } else {
            fail(QStringLiteral("неизвестное слово ")
                    + notation::quoted(m_text.mid(i, stop - i).toString(), notation::Grammar::Task),
                i, stop - i);
        }
    }
}

void Reader::part(qsizetype start, qsizetype end, bool colon)
{
    qsizetype i = start;
    for (;;) {
        skipSpaces(i, end);
        if (i >= end)
            break;
        const QChar c = m_text[i];
        // A Cyrillic letter that forms a name, such as "а₁", is left to given rather than read as
        // a word.
        if (c.isLetter() && isCyrillic(c) && !termAt(i, end)) {
            const qsizetype stop = wordEnd(i, end);
            const QString word = lowerWord(i, stop);
            // Everything after a question word is the question.
            if (isQuestionWord(word)) {
                question(stop, end);
                return;
            }
            // A later kind word overrides an earlier one.
            if (word.startsWith(u"арифметическ"))
                m_reading.kind = ProgressionKind::Arithmetic;
            else if (word.startsWith(u"геометрическ"))
                m_reading.kind = ProgressionKind::Geometric;
            else if (!word.startsWith(u"прогресси") && !isFillerWord(word))
                fail(QStringLiteral("неизвестное слово ")
                        + notation::quoted(
                            m_text.mid(i, stop - i).toString(), notation::Grammar::Task),
                    i, stop - i);
            m_claimed = m_claimed || word.startsWith(u"прогресси");
            // Any word ends a listing of terms.
            m_listing = false;
            i = stop;
            continue;
        }
        if (c == QLatin1Char('(')) {
            // "(aₙ)" names the progression; "(aₙ):" lists its first terms.
            const std::optional<TermAt> named = termAt(i + 1, end);
            // "(aₙ)" at the end of a part that was cut at ":" turns on listing, so the following
            // parts are its first terms.
            if (named && named->index.ofN && named->index.shift == 0 && named->end < end
                && m_text[named->end] == QLatin1Char(')')) {
                noteName(named->name);
                m_claimed = true;
                i = named->end + 1;
                qsizetype after = i;
                skipSpaces(after, end);
                if (after == end && colon)
                    m_listing = true;
                continue;
            }
        }
        break;
    }
    if (i >= end)
        return;
    const QChar c = m_text[i];
    const bool numberLike = isDigit(c) || c == QLatin1Char('-') || c == QChar(0x2212)
        || c == QLatin1Char('+') || c == QLatin1Char('.') || c == QChar(0x2026);
    // For "(aₙ): −6; −2; 2; … найдите S₂₀", the last part "… найдите S₂₀" adds no term and hands
    // "найдите S₂₀" back to part. A part with no dots adds its term and keeps the listing on.
    if (m_listing && numberLike) {
        // The list ends with "…" or "...", and the question may follow it
        // in the same part.
        qsizetype dots = i;
        while (dots < end && m_text[dots] != QChar(0x2026)
            && !(m_text[dots] == QLatin1Char('.') && dots + 1 < end
                && m_text[dots + 1] == QLatin1Char('.')))
            ++dots;
        if (dots > i && !m_text.mid(i, dots - i).trimmed().isEmpty())
            m_reading.listed.push_back(value(i, dots));
        if (dots == end)
            return;
        m_listing = false;
        while (dots < end && (m_text[dots] == QChar(0x2026) || m_text[dots] == QLatin1Char('.')))
            ++dots;
        part(dots, end, colon);
        return;
    }
    // Anything else is a given value or an assignment.
    m_listing = false;
    given(i, end);
}

std::optional<ProgressionReading> Reader::read()
{
    qsizetype end = m_text.size();
    // Trailing spaces, dots and question marks are trimmed so that the last part ends cleanly.
    while (end > 0
        && (m_text[end - 1].isSpace() || m_text[end - 1] == QLatin1Char('.')
            || m_text[end - 1] == QLatin1Char('?')))
        --end;
    // The parts: at ";", at "," but for a decimal mark, and at ":" that
    // follows words or "(aₙ)" (after "=" it divides).
    qsizetype start = 0;
    bool equals = false;
    // The position end acts as a ";", so the last part is read too.
    for (qsizetype i = 0; i <= end; ++i) {
        const QChar c = i < end ? m_text[i] : QChar(u';');
        equals = equals || c == QLatin1Char('=');
        // "2,5" is a decimal mark only with a digit on each side.
        const bool decimal = c == QLatin1Char(',') && i > 0 && i + 1 < end && isDigit(m_text[i - 1])
            && isDigit(m_text[i + 1]);
        const bool colon = c == QLatin1Char(':') && !equals;
        // A full stop between sentences: "d = 4. Найдите a₁₀".
        const bool stop = c == QLatin1Char('.') && i + 1 < end && m_text[i + 1].isSpace() && i > 0
            && m_text[i - 1] != QLatin1Char('.');
        if (!(c == QLatin1Char(';') || (c == QLatin1Char(',') && !decimal) || colon || stop))
            continue;
        try {
            part(start, i, colon);
        } catch (const ReadingFailure &failure) {
            if (m_reading.error.isEmpty()) {
                m_reading.error = failure.error;
                m_reading.errorPosition = failure.position;
                m_reading.errorLength = failure.length;
            }
            m_listing = false;
        }
        start = i + 1;
        equals = false;
    }
    // A kind word alone also claims the text as a progression task.
    m_claimed = m_claimed || m_reading.kind != ProgressionKind::Unknown;
    if (!m_claimed)
        return std::nullopt;
    return m_reading;
}

} // namespace

std::optional<ProgressionReading> readProgression(QStringView text)
{
    return Reader(text).read();
}

} // namespace exact
