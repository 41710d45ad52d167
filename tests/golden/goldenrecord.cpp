/*
 * Turns one golden-table input into the lines the program gives for it. Each Record function calls
 * one part of the program and writes what comes back through GoldenLine, with numbers from
 * GoldenNumber and yes and no as 1 and 0. RecordOutputs is the entry point for records read back
 * from the table: it matches the kind and the count of fields to one Record function and parses
 * numeric fields, else it returns a single "unknown" line. Each kind writes its lines in a fixed
 * order, so any change to that order or to a field's text shows as a difference in the table.
 * Parts that are absent, such as an empty answer, no reading error or no number line, write no
 * line at all.
 */
#include "golden/goldenrecord.h"

#include "core/runtimeerror.h"
#include "golden/goldentable.h"
#include "graph/calculate.h"
#include "inequalities/inequality.h"
#include "maths/check.h"
#include "maths/exactpoints.h"
#include "maths/formulareader.h"
#include "maths/numberline.h"
#include "maths/task.h"

#include <algorithm>
#include <optional>

namespace {

// Every output line passes through GoldenLine, so a tab or newline inside a value is escaped and
// can neither split a field nor break into a new line of the table.
void add(QStringList &lines, const QStringList &fields)
{
    lines << GoldenLine(fields);
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString whole(qsizetype value)
{
    return QString::number(value);
}

// The line is left out only when all three are empty or zero. A position alone still writes one,
// e.g. empty text at position 3 with length 1 gives "readingerror", "", "3", "1".
void addReadingError(QStringList &lines, const QString &text, qsizetype position, qsizetype length)
{
    if (!text.isEmpty() || position != 0 || length != 0)
        add(lines, { QStringLiteral("readingerror"), text, whole(position), whole(length) });
}

// The stretches and points in their order on the line, then the answer read
// off it.
void addNumberLine(QStringList &lines, const QStringList &title, const NumberLine &line)
{
    add(lines, title);
    // Stretches and points alternate, stretch i before point i: three stretches and two points
    // give stretch, point, stretch, point, stretch. Entries left over in the longer list follow on
    // their own.
    const std::size_t count = std::max(line.intervals.size(), line.points.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (i < line.intervals.size()) {
            const NumberLineInterval &interval = line.intervals[i];
            add(lines,
                { QStringLiteral("stretch"), QString(interval.sign), yesNo(interval.shaded) });
        }
        if (i < line.points.size()) {
            const NumberLinePoint &point = line.points[i];
            add(lines,
                { QStringLiteral("point"), GoldenNumber(point.value), point.text,
                    yesNo(point.filled) });
        }
    }
    add(lines, { QStringLiteral("lineanswer"), NumberLineAnswer(line) });
}

void addPoint(QStringList &lines, const QString &name, const GraphPoint &point)
{
    add(lines, { name, GoldenNumber(point.x), GoldenNumber(point.y), point.xText, point.yText });
}

// Function steps are written as "f" followed by the enum's number, so renumbering that enum
// changes the table. "?" covers values outside the listed kinds.
QString stepText(const FormulaStep &step)
{
    switch (step.kind) {
    case FormulaStep::Kind::Number:
        return GoldenNumber(step.number);
    case FormulaStep::Kind::X:
        return QStringLiteral("x");
    case FormulaStep::Kind::Add:
        return QStringLiteral("+");
    case FormulaStep::Kind::Subtract:
        return QStringLiteral("-");
    case FormulaStep::Kind::Multiply:
        return QStringLiteral("*");
    case FormulaStep::Kind::Divide:
        return QStringLiteral("/");
    case FormulaStep::Kind::Remainder:
        return QStringLiteral("%");
    case FormulaStep::Kind::Power:
        return QStringLiteral("^");
    case FormulaStep::Kind::Negate:
        return QStringLiteral("neg");
    case FormulaStep::Kind::Function:
        return QStringLiteral("f") + QString::number(int(step.function));
    case FormulaStep::Kind::Letter:
        return QStringLiteral("letter");
    }
    return QStringLiteral("?");
}

// Only these four signs are taken; any other text, such as ">=", makes RecordInequality write the
// single "unknown sign" line.
std::optional<InequalitySign> signFrom(const QString &text)
{
    if (text == u">")
        return InequalitySign::Greater;
    if (text == u"≥")
        return InequalitySign::GreaterOrEqual;
    if (text == u"<")
        return InequalitySign::Less;
    if (text == u"≤")
        return InequalitySign::LessOrEqual;
    return std::nullopt;
}

} // namespace

QStringList RecordTask(const QString &task)
{
    const TaskSolution solution = SolveTask(task);
    QStringList lines;
    // The table keeps the answer as the last step, as the solution held it.
    QStringList steps = solution.steps();
    const QStringList check = solution.check();
    // A non-empty answer is written once on its own line and once more as the last step. With no
    // answer, the steps stay as the solution gave them.
    if (!solution.answer.isEmpty()) {
        add(lines, { QStringLiteral("answer"), solution.answer });
        steps << solution.answer;
    }
    for (const QString &step : steps)
        add(lines, { QStringLiteral("step"), step });
    for (const QString &line : check)
        add(lines, { QStringLiteral("check"), line });
    if (solution.line)
        addNumberLine(lines, { QStringLiteral("line") }, *solution.line);
    // System lines are numbered from 1 in the order the solution holds them.
    for (std::size_t i = 0; i < solution.systemLines.size(); ++i)
        addNumberLine(lines, { QStringLiteral("systemline"), whole(qsizetype(i) + 1) },
            solution.systemLines[i]);
    addReadingError(lines, solution.readingError, solution.errorPosition, solution.errorLength);
    if (!solution.refusal.isEmpty())
        add(lines, { QStringLiteral("refusal"), solution.refusal });
    for (const QString &formula : solution.graphFormulas)
        add(lines, { QStringLiteral("graph"), formula });

    // What the window shows is the steps with the check before the answer;
    // said in one line while it is so, written out in full otherwise.
    const QStringList shown = ShownSolution(solution);
    // The steps with the check put in before the last entry: steps a, b, answer with check c1 give
    // a, b, c1, answer. With no steps the list stays empty and the check is dropped.
    QStringList composed = steps;
    if (!composed.isEmpty()) {
        const QString answer = composed.takeLast();
        composed << check << answer;
    }
    // Equal and non-empty gives the one summary line; both empty gives no line; any other case
    // writes each shown line.
    if (shown == composed) {
        if (!shown.isEmpty())
            add(lines, { QStringLiteral("shown"), QStringLiteral("steps, check, answer") });
    } else {
        for (const QString &line : shown)
            add(lines, { QStringLiteral("shownline"), line });
    }
    return lines;
}

QStringList RecordAnswer(const QString &task, const QString &answer)
{
    const AnswerVerdict verdict = CheckAnswer(task, answer);
    QStringList lines;
    // The verdict line always comes first, even when the answer could not be read.
    add(lines, { QStringLiteral("right"), yesNo(verdict.right) });
    for (const QString &reason : verdict.reasons)
        add(lines, { QStringLiteral("reason"), reason });
    addReadingError(lines, verdict.readingError, verdict.errorPosition, verdict.errorLength);
    if (!verdict.taskProblem.isEmpty())
        add(lines, { QStringLiteral("taskproblem"), verdict.taskProblem });
    return lines;
}

QStringList RecordInequality(
    bool quadratic, const QString &a, const QString &b, const QString &c, const QString &sign)
{
    QStringList lines;
    const std::optional<InequalitySign> relation = signFrom(sign);
    // An unknown sign returns before either solver is called.
    if (!relation) {
        add(lines, { QStringLiteral("unknown"), QStringLiteral("sign") });
        return lines;
    }
    // The task text and the solution are tried separately, so an error in one still lets the other
    // be recorded. Errors are recorded by their number only.
    try {
        add(lines, { QStringLiteral("task"), InequalityTask(quadratic, a, b, c, *relation) });
    } catch (const RuntimeError &error) {
        add(lines, { QStringLiteral("taskerror"), whole(error.number()) });
    }
    try {
        // The whole solution is built before any of its lines are added, so an error leaves only
        // the "error" line from this block.
        const InequalitySolution solution = SolveInequality(quadratic, a, b, c, *relation);
        add(lines, { QStringLiteral("answer"), solution.answer });
        for (const QString &step : solution.steps)
            add(lines, { QStringLiteral("step"), step });
        addNumberLine(lines, { QStringLiteral("line") }, solution.line);
        add(lines, { QStringLiteral("formula"), solution.formula });
    } catch (const RuntimeError &error) {
        add(lines, { QStringLiteral("error"), whole(error.number()) });
    }
    return lines;
}

QStringList RecordFormula(const QString &formula, const std::vector<double> &xs)
{
    QStringList lines;
    // The reading and the evaluator take the same text separately; both are recorded so that a
    // change in either one shows.
    const FormulaReading reading = ReadFormula(formula);
    // The steps, their text and depth as the evaluator compiles them from
    // the formula's tree.
    const Calculate calculate(formula);
    QStringList steps;
    for (const FormulaStep &step : calculate.steps())
        steps << stepText(step);
    // Empty steps and an empty postfix write no line of their own, but the "calculate" line below
    // always carries the postfix, even when it is empty.
    if (!steps.isEmpty())
        add(lines, { QStringLiteral("steps"), steps.join(QLatin1Char(' ')) });
    if (!calculate.Postfix().isEmpty())
        add(lines, { QStringLiteral("postfix"), calculate.Postfix() });
    add(lines, { QStringLiteral("depth"), whole(calculate.depth()) });
    addReadingError(lines, reading.error, reading.errorPosition, reading.errorLength);

    add(lines,
        { QStringLiteral("calculate"), yesNo(calculate.isRead()), calculate.Postfix(),
            calculate.errorText(), whole(calculate.errorPosition()),
            whole(calculate.errorLength()) });
    // Both Evaluate and valueAt are written for each x, so any difference between the two is kept
    // in the table; NaN is written as "nan".
    for (const double x : xs)
        add(lines,
            { QStringLiteral("value"), GoldenNumber(x), GoldenNumber(calculate.Evaluate(x)),
                GoldenNumber(calculate.valueAt(x)) });
    return lines;
}

QStringList RecordKeyPoints(const QString &formula, double x1, double x2)
{
    QStringList lines;
    const std::optional<ExactPoints> points = ExactKeyPoints(formula, x1, x2);
    // No result at all is written as "none", unlike a result whose lists are empty.
    if (!points) {
        add(lines, { QStringLiteral("none") });
        return lines;
    }
    // Each flag is written even when its list is empty, so "known, none found" differs from "not
    // known".
    add(lines, { QStringLiteral("zeros"), yesNo(points->zerosKnown) });
    for (const GraphPoint &zero : points->zeros)
        addPoint(lines, QStringLiteral("zero"), zero);
    add(lines, { QStringLiteral("extrema"), yesNo(points->extremaKnown) });
    for (const GraphPoint &minimum : points->minima)
        addPoint(lines, QStringLiteral("minimum"), minimum);
    for (const GraphPoint &maximum : points->maxima)
        addPoint(lines, QStringLiteral("maximum"), maximum);
    add(lines, { QStringLiteral("yintercept"), yesNo(points->yInterceptKnown) });
    if (points->yIntercept)
        addPoint(lines, QStringLiteral("ypoint"), *points->yIntercept);
    return lines;
}

QStringList RecordMeetings(const QString &first, const QString &second, double x1, double x2)
{
    QStringList lines;
    const std::optional<std::vector<GraphPoint>> meetings = ExactMeetings(first, second, x1, x2);
    if (!meetings) {
        add(lines, { QStringLiteral("none") });
        return lines;
    }
    // The count comes before the points, so a lost or extra point changes two lines.
    add(lines, { QStringLiteral("meetings"), whole(qsizetype(meetings->size())) });
    for (const GraphPoint &point : *meetings)
        addPoint(lines, QStringLiteral("meeting"), point);
    return lines;
}

QStringList RecordOutputs(const QString &kind, const QStringList &fields)
{
    // fields.value gives an empty string past the end, which GoldenNumberFrom rejects, so a
    // missing number fails the test rather than reading out of range.
    const auto number = [&fields](qsizetype i) { return GoldenNumberFrom(fields.value(i)); };
    if (kind == u"task" && fields.size() == 1)
        return RecordTask(fields[0]);
    if (kind == u"answer" && fields.size() == 2)
        return RecordAnswer(fields[0], fields[1]);
    if (kind == u"inequality" && fields.size() == 5
        && (fields[0] == u"quadratic" || fields[0] == u"linear"))
        return RecordInequality(
            fields[0] == u"quadratic", fields[1], fields[2], fields[3], fields[4]);
    // Any number of x values is taken, none included; a single x that does not parse turns the
    // whole record into "unknown x".
    if (kind == u"formula" && !fields.isEmpty()) {
        std::vector<double> xs;
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const std::optional<double> x = number(i);
            if (!x)
                return { GoldenLine({ QStringLiteral("unknown"), QStringLiteral("x") }) };
            xs.push_back(*x);
        }
        return RecordFormula(fields[0], xs);
    }
    if (kind == u"keypoints" && fields.size() == 3 && number(1) && number(2))
        return RecordKeyPoints(fields[0], *number(1), *number(2));
    if (kind == u"meetings" && fields.size() == 4 && number(2) && number(3))
        return RecordMeetings(fields[0], fields[1], *number(2), *number(3));
    // A kind with the wrong number of fields or unreadable numbers also ends here, with the kind
    // as given.
    return { GoldenLine({ QStringLiteral("unknown"), kind }) };
}
