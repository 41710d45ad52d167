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
    if (text.mid(start).startsWith(findTheValue, Qt::CaseInsensitive)) {
        start += findTheValue.size();
        while (start < end && (text[start].isSpace() || text[start] == QLatin1Char(':')))
            ++start;
    }
    while (end > start && text[end - 1].isSpace())
        --end;
    if (end - start >= 2 && text[start] == QLatin1Char('{') && text[end - 1] == QLatin1Char('}')) {
        ++start;
        --end;
    }
    std::vector<std::pair<qsizetype, qsizetype>> lines;
    int depth = 0;
    qsizetype from = start;
    for (qsizetype i = start; i < end; ++i) {
        const QChar c = text[i];
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (c == QLatin1Char(';') && depth == 0) {
            lines.emplace_back(from, i);
            from = i + 1;
        }
    }
    lines.emplace_back(from, end);
    return lines;
}

} // namespace

namespace exact {

TaskLine readTaskLine(QStringView line)
{
    try {
        return notation::ExpressionReader<Written>(line, notation::Grammar::Task)
            .relation<TaskLine>();
    } catch (const notation::ReadingFailure &failure) {
        TaskLine unread;
        unread.error = failure.error;
        unread.errorPosition = failure.position;
        unread.errorLength = failure.length;
        return unread;
    }
}

TaskReading readTask(QStringView text)
{
    const auto lines = linesOf(text);
    TaskReading task;
    for (const auto &[start, end] : lines) {
        const QStringView piece = text.mid(start, end - start);
        TaskLine line = readTaskLine(piece);
        if (lines.size() > 1 && line.error.isEmpty() && line.relations.empty()) {
            // A line of a system is no expression.
            const QStringView trimmed = piece.trimmed();
            line.error = QStringLiteral("нет знака «=», «<» или «>»");
            line.errorPosition = trimmed.data() - piece.data();
            line.errorLength = trimmed.size();
        }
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
        for (auto &[sideStart, sideEnd] : line.sideSpans) {
            sideStart += start;
            sideEnd += start;
        }
        task.lines.push_back(std::move(line));
    }
    return task;
}

std::optional<Written> readFormula(QStringView formula)
{
    try {
        return notation::ExpressionReader<Written>(formula, notation::Grammar::Formula).formula();
    } catch (const notation::ReadingFailure &) {
        return std::nullopt;
    }
}

void evaluate(std::vector<Written> &sides, std::vector<Excluded> &domain, bool withY)
{
    for (Written &side : sides)
        evaluate(side, domain, withY);
}

} // namespace exact
