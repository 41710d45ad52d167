/*
 * Splits a typed task into lines and «при» values and reads each line with the expression reader
 * in the task grammar. Every error position, side span and modulus span is moved from the line's
 * own offsets to offsets in the whole text. readTask first cuts off the «при» part and splits the
 * rest into system lines. It reads each line, then reads the given values only when a single line
 * without a relation sign is left. A reading failure thrown by the reader becomes an error text
 * with a position and length, and any error resets the reading so that no partly read lines are
 * kept.
 */
#include "maths/expressionreader_p.h"
#include "maths/written_p.h"

// A task's lines read into the exact engine's trees by the one expression
// rule.

namespace {

// The lines of a system, split at ";" outside brackets, the braces around
// it taken away; a single line for a task that is no system.
std::vector<std::pair<qsizetype, qsizetype>> linesOf(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].isSpace())
        ++start;
    // The words of a textbook's task before its expression are read past.
    static const QString findTheValue = QStringLiteral("найдите значение выражения");
    // The phrase is compared case-insensitively and only after leading spaces; the spaces and
    // colons after it are skipped, so "Найдите значение выражения: 2 + 3" starts at the 2.
    if (text.mid(start).startsWith(findTheValue, Qt::CaseInsensitive)) {
        start += findTheValue.size();
        while (start < end && (text[start].isSpace() || text[start] == QLatin1Char(':')))
            ++start;
    }
    while (end > start && text[end - 1].isSpace())
        --end;
    // Braces are taken off only as one pair at both ends, before splitting, so "{x > 1; x < 5}"
    // gives the lines "x > 1" and " x < 5"; a brace anywhere else stays in the text.
    if (end - start >= 2 && text[start] == QLatin1Char('{') && text[end - 1] == QLatin1Char('}')) {
        ++start;
        --end;
    }
    std::vector<std::pair<qsizetype, qsizetype>> lines;
    int depth = 0;
    qsizetype from = start;
    // Depth counts only round brackets, so a ";" inside them does not split the text into lines.
    for (qsizetype i = start; i < end; ++i) {
        const QChar c = text[i];
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (c == QLatin1Char(';') && depth == 0) {
            lines.emplace_back(from, i);
            from = i + 1;
        }
    }
    // The last line is always added, so a text with no ";" gives one line, and a trailing ";"
    // gives an empty last line, which readTask reports.
    lines.emplace_back(from, end);
    return lines;
}

// Where the word «при» of an expression's values stands outside brackets;
// −1 when there is none.
qsizetype givenAt(QStringView text)
{
    int depth = 0;
    // The word must stand alone, with no letter right before or after it, so a longer word
    // starting with those letters is not taken; the first match at depth zero wins.
    for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
        const QChar c = text[i];
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (depth == 0 && text.mid(i, 3).compare(u"при", Qt::CaseInsensitive) == 0
            && (i == 0 || !text[i - 1].isLetter())
            && (i + 3 == text.size() || !text[i + 3].isLetter()))
            return i;
    }
    return -1;
}

// The values after «при», split at ";" and at a "," that a letter and "="
// follow (a "," between digits is a decimal mark).
std::vector<std::pair<qsizetype, qsizetype>> valuesOf(QStringView text, qsizetype from)
{
    std::vector<std::pair<qsizetype, qsizetype>> pieces;
    int depth = 0;
    qsizetype start = from;
    // For "a = 2,5, b = −1" the comma after 2 is followed by "5", not by a letter, so it stays a
    // decimal mark; the comma after 5 is followed by "b =", so it splits.
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (depth != 0 || (c != QLatin1Char(';') && c != QLatin1Char(',')))
            continue;
        qsizetype j = i + 1;
        while (j < text.size() && text[j].isSpace())
            ++j;
        bool letter = j < text.size() && text[j].isLetter();
        // Exactly one letter is stepped over, so the split happens only where a single letter and
        // then "=" follow the separator.
        ++j;
        while (j < text.size() && text[j].isSpace())
            ++j;
        letter = letter && j < text.size() && text[j] == QLatin1Char('=');
        if (c == QLatin1Char(';') || letter) {
            pieces.emplace_back(start, i);
            start = i + 1;
        }
    }
    pieces.emplace_back(start, text.size());
    return pieces;
}

// True when any node of the tree, at any depth, is a letter or the unknown; used to reject a given
// value that is itself written with letters.
bool hasLetters(const exact::Written &written)
{
    using Kind = exact::Written::Kind;
    if (written.kind == Kind::Letter || written.kind == Kind::Unknown)
        return true;
    for (const exact::Written &part : written.parts) {
        if (hasLetters(part))
            return true;
    }
    return false;
}

} // namespace

namespace exact {

// Any ReadingFailure thrown while reading becomes a TaskLine with only its error fields set, so
// callers test error.isEmpty() instead of catching.
TaskLine readTaskLine(QStringView line, bool letterRuns)
{
    try {
        notation::ExpressionReader<Written> reader(line, notation::Grammar::Task);
        if (letterRuns)
            reader.withLetterRuns();
        return reader.relation<TaskLine>();
    } catch (const notation::ReadingFailure &failure) {
        TaskLine unread;
        unread.error = failure.error;
        unread.errorPosition = failure.position;
        unread.errorLength = failure.length;
        return unread;
    }
}

namespace {

// The letters' values after «при», each read as "letter = number".
bool readGiven(QStringView text, qsizetype from, TaskReading &task)
{
    // Each failure throws away everything read so far, the lines included, and keeps only the
    // error, so a failed reading never carries lines.
    const auto failed = [&task](const QString &error, qsizetype position, qsizetype length) {
        task = TaskReading();
        task.error = error;
        task.errorPosition = position;
        task.errorLength = length;
        return false;
    };
    for (const auto &[start, end] : valuesOf(text, from)) {
        const QStringView piece = text.mid(start, end - start);
        const QStringView trimmed = piece.trimmed();
        // at is the trimmed piece's offset in the whole text: trimmed shares the piece's
        // characters, so the distance between their data pointers is the number of spaces skipped.
        const qsizetype at = start + (trimmed.data() - piece.data());
        TaskLine line = readTaskLine(piece);
        if (!line.error.isEmpty())
            return failed(line.error, line.errorPosition + start, line.errorLength);
        // An assignment is exactly one "=" with a single letter or the unknown on the left and a
        // right side free of letters: "a = −2,5" passes, "a = b" and "a < 2" do not.
        const bool assignment = line.sides.size() == 2 && line.relations.size() == 1
            && line.relations.front() == FormulaRelation::Equal
            && (line.sides[0].kind == Written::Kind::Letter
                || line.sides[0].kind == Written::Kind::Unknown)
            && !hasLetters(line.sides[1]);
        // The length is at least 1, so even an empty piece is marked.
        if (!assignment)
            return failed(QStringLiteral("после «при» пишут значения букв, например: при a = 2"),
                at, std::max<qsizetype>(1, trimmed.size()));
        GivenValue given { line.sides[0].text, std::move(line.sides[1]), QString() };
        given.text = writtenText(given.value);
        // A letter given twice fails at its second value.
        for (const GivenValue &earlier : task.given) {
            if (earlier.letter == given.letter)
                return failed(QStringLiteral("значение буквы ") + given.letter
                        + QStringLiteral(" дано дважды"),
                    at, trimmed.size());
        }
        task.given.push_back(std::move(given));
    }
    return true;
}

} // namespace

TaskReading readTask(QStringView whole)
{
    // «при» is looked for in the whole text first, so the system split and each line's reading see
    // only what stands before it.
    const qsizetype given = givenAt(whole);
    const QStringView text = given < 0 ? whole : whole.left(given);
    const auto lines = linesOf(text);
    TaskReading task;
    for (const auto &[start, end] : lines) {
        const QStringView piece = text.mid(start, end - start);
        TaskLine line = readTaskLine(piece, given >= 0);
        // In a system each line needs a relation sign; a single line without one is an expression
        // and is allowed.
        if (lines.size() > 1 && line.error.isEmpty() && line.relations.empty()) {
            // A line of a system is no expression.
            const QStringView trimmed = piece.trimmed();
            line.error = QStringLiteral("нет знака «=», «<» или «>»");
            line.errorPosition = trimmed.data() - piece.data();
            line.errorLength = trimmed.size();
        }
        // This test comes after the one above, so its message replaces the missing-sign message.
        // The position −1 plus start points at the character before the line, which for every line
        // but the first is its ";".
        if (lines.size() > 1 && piece.trimmed().isEmpty()) {
            line.error = QStringLiteral("одна из строк системы пуста");
            line.errorPosition = start > 0 ? -1 : 0;
            line.errorLength = 1;
        }
        if (!line.error.isEmpty()) {
            // Within the whole text; an empty line of a system is shown by
            // its separator.
            task = TaskReading();
            task.error = line.error;
            task.errorPosition = line.errorPosition + start;
            task.errorLength = line.errorLength;
            return task;
        }
        // text is a prefix of whole, so after adding start these offsets are offsets in the whole
        // text.
        for (auto &[sideStart, sideEnd] : line.sideSpans) {
            sideStart += start;
            sideEnd += start;
        }
        for (auto &[opening, closing] : line.moduli) {
            opening += start;
            closing += start;
        }
        task.lines.push_back(std::move(line));
    }
    if (given < 0)
        return task;
    // Given values belong only to a single expression; an equation or a system with «при» fails at
    // the word, which is three characters long.
    if (task.lines.size() != 1 || !task.lines.front().relations.empty()) {
        TaskReading unread;
        unread.error = QStringLiteral("значения букв после «при» даются только выражению");
        unread.errorPosition = given;
        unread.errorLength = 3;
        return unread;
    }
    // The result is not needed: on failure readGiven has already replaced task with one that holds
    // only the error.
    readGiven(whole, given + 3, task);
    return task;
}

// Any reading failure gives no value, and its position is not kept.
std::optional<Written> readFormula(QStringView formula)
{
    try {
        return notation::ExpressionReader<Written>(formula, notation::Grammar::Formula).formula();
    } catch (const notation::ReadingFailure &) {
        return std::nullopt;
    }
}

// Each side is evaluated in order into the same domain and radicands lists, so the values that all
// sides exclude gather in one place.
void evaluate(std::vector<Written> &sides, std::vector<Excluded> &domain, bool withY,
    std::vector<Excluded> *radicands, bool numberRoots)
{
    for (Written &side : sides)
        evaluate(side, domain, withY, radicands, numberRoots);
}

} // namespace exact
