#include "maths/task.h"

#include "maths/formulareader.h"
#include "maths/solver_p.h"
#include "maths/task_p.h"

#include <algorithm>

namespace exact {

namespace {

QString answerOf(const Roots &roots, const Roots &excluded)
{
    if (roots.everyX) {
        if (excluded.values.empty())
            return QStringLiteral("x — любое число");
        QStringList values;
        for (const Surd &value : excluded.values)
            values << surdText(value);
        const QString last = values.takeLast();
        return QStringLiteral("x — любое число, кроме ")
            + (values.isEmpty() ? last
                                : values.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last);
    }
    if (roots.values.empty())
        return QStringLiteral("корней нет");
    return rootsText(roots, QStringLiteral("x"), QStringLiteral("; "));
}

RealSet setOf(const ExactLine &line)
{
    RealSet set;
    set.points = line.points;
    for (const NumberLinePoint &point : line.line.points)
        set.pointIn.push_back(point.filled);
    for (const NumberLineInterval &interval : line.line.intervals)
        set.stretchIn.push_back(interval.shaded);
    return set;
}

// The roots of an equation as a set: the roots, or every x but the
// excluded values.
RealSet setOf(const Roots &roots, const Roots &excluded)
{
    RealSet set;
    set.points = roots.everyX ? excluded.values : roots.values;
    set.pointIn.assign(set.points.size(), !roots.everyX);
    set.stretchIn.assign(set.points.size() + 1, roots.everyX);
    return set;
}

void solveRead(const RelationReading &reading, SolvedTask &solved)
{
    TaskSolution &solution = solved.solution;
    std::vector<Written> &sides = solved.lines.emplace_back();
    std::vector<Excluded> &domain = solved.domain;
    for (const FormulaReading &side : reading.sides) {
        sides.push_back(writtenFrom(side));
        evaluate(sides.back(), domain);
    }
    const std::vector<FormulaRelation> &relations = reading.relations;
    solved.relations.push_back(relations);
    Steps steps;
    QString answer;
    if (relations.size() == 1 && relations.front() == FormulaRelation::Equal) {
        std::vector<Surd> struck;
        const Roots roots = domain.empty()
            ? solveEquation(sides[0], sides[1], steps)
            : solveRationalEquation(sides[0], sides[1], domain, steps, &struck);
        const Roots excluded = excludedValues(domain);
        answer = answerOf(roots, excluded);
        solved.kind = SolvedTask::Kind::Equation;
        solved.set = setOf(roots, excluded);
        if (!roots.everyX)
            solved.roots = roots.values;
        solution.check = checkLines(solved, struck);
    } else {
        if (relations.size() == 2 && relations[0] == FormulaRelation::Equal
            && relations[1] == FormulaRelation::Equal)
            throw Refusal { QStringLiteral("в нём два знака «=»") };
        const ExactLine line = solveInequality(sides, relations, domain, steps);
        answer = NumberLineAnswer(line.line);
        solution.line = line.line;
        solved.kind = SolvedTask::Kind::Inequality;
        solved.set = setOf(line);
    }
    solution.answer = QStringLiteral("Ответ: ") + answer;
    steps.add(solution.answer);
    solution.steps = steps.lines();
}

void solveSystem(const std::vector<RelationReading> &readings, SolvedTask &solved)
{
    std::vector<std::vector<Written>> parts;
    std::vector<std::vector<FormulaRelation>> relations;
    std::vector<std::vector<Excluded>> domains;
    bool equations = true;
    bool inequalities = true;
    for (const RelationReading &reading : readings) {
        std::vector<Written> sides;
        std::vector<Excluded> domain;
        for (const FormulaReading &side : reading.sides) {
            sides.push_back(writtenFrom(side));
            evaluate(sides.back(), domain, true);
        }
        for (const FormulaRelation relation : reading.relations) {
            equations = equations && relation == FormulaRelation::Equal;
            inequalities = inequalities && relation != FormulaRelation::Equal;
        }
        solved.lines.push_back(sides);
        solved.domain.insert(solved.domain.end(), domain.begin(), domain.end());
        parts.push_back(std::move(sides));
        relations.push_back(reading.relations);
        domains.push_back(std::move(domain));
    }
    solved.relations = relations;
    TaskSolution &solution = solved.solution;
    Steps steps;
    QString answer;
    if (inequalities) {
        const SystemLines lines = solveInequalitySystem(parts, relations, domains, steps);
        for (const ExactLine &row : lines.rows)
            solution.systemLines.push_back(row.line);
        solution.line = lines.common.line;
        answer = NumberLineAnswer(lines.common.line);
        solved.kind = SolvedTask::Kind::Inequality;
        solved.set = setOf(lines.common);
    } else if (equations) {
        if (parts.size() > 2 || relations[0].size() > 1 || relations[1].size() > 1)
            throw Refusal { QStringLiteral("в системе больше двух уравнений") };
        solved.pairs = solveEquationSystem(parts[0], parts[1], steps);
        answer = pairsText(solved.pairs);
        solved.kind = SolvedTask::Kind::EquationSystem;
        solution.check = pairCheckLines(solved);
    } else {
        throw Refusal { QStringLiteral("в системе есть и уравнения, и неравенства") };
    }
    solution.answer = QStringLiteral("Ответ: ") + answer;
    steps.add(solution.answer);
    solution.steps = steps.lines();
}

// A system of two equations in x and y drawn: y expressed from each.
QStringList systemGraphsOf(const std::vector<RelationReading> &readings)
{
    QStringList formulas;
    for (const RelationReading &reading : readings) {
        if (reading.relations.size() != 1 || reading.relations.front() != FormulaRelation::Equal)
            return {};
        std::vector<Written> sides;
        std::vector<Excluded> domain;
        for (const FormulaReading &side : reading.sides) {
            sides.push_back(writtenFrom(side));
            evaluate(sides.back(), domain, true);
        }
        const QStringList drawn = graphFormulasOf(sides[0].value - sides[1].value);
        if (drawn.isEmpty())
            return {};
        formulas << drawn;
    }
    return formulas;
}

// The lines of a system, split at ";" outside brackets, the braces around
// it taken away; a single line for a task that is no system.
std::vector<std::pair<qsizetype, qsizetype>> linesOf(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].isSpace())
        ++start;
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

SolvedTask solveTaskExactly(QStringView text)
{
    const auto lines = linesOf(text);
    SolvedTask solved;
    TaskSolution &solution = solved.solution;
    std::vector<RelationReading> readings;
    QStringList formulas;
    bool withOtherLetters = false;
    for (const auto &[start, end] : lines) {
        const QStringView line = text.mid(start, end - start);
        RelationReading reading = ReadRelation(line);
        if (lines.size() > 1 && line.trimmed().isEmpty()) {
            reading.error = QStringLiteral("одна из строк системы пуста");
            reading.errorPosition = start > 0 ? -1 : 0;
            reading.errorLength = 1;
        }
        if (!reading.error.isEmpty()) {
            solution.readingError = reading.error;
            // Within the whole text; an empty line of a system is shown by
            // its separator.
            solution.errorPosition = reading.errorPosition + start;
            solution.errorLength = reading.errorLength;
            return solved;
        }
        for (const auto &[sideStart, sideEnd] : reading.sideSpans)
            formulas << line.mid(sideStart, sideEnd - sideStart).toString();
        for (const FormulaReading &side : reading.sides) {
            // The graph draws formulas in x only.
            if (std::any_of(side.steps.begin(), side.steps.end(),
                    [](const FormulaStep &step) { return step.kind == FormulaStep::Kind::Letter; }))
                withOtherLetters = true;
        }
        readings.push_back(std::move(reading));
    }
    try {
        if (readings.size() == 1)
            solveRead(readings.front(), solved);
        else
            solveSystem(readings, solved);
    } catch (const Refusal &refusal) {
        solved = SolvedTask();
        solution.refusal
            = QStringLiteral("Это задание пока не решается: ") + refusal.reason + QLatin1Char('.');
    } catch (const Senseless &senseless) {
        solved = SolvedTask();
        solution.refusal = senseless.sentence;
    } catch (const std::exception &) {
        // The exact arithmetic gave up on something the methods did not
        // foresee: no answer rather than a doubtful one.
        solved = SolvedTask();
        solution.refusal
            = QStringLiteral("Это задание пока не решается: его не удалось вычислить точно.");
    }
    if (!withOtherLetters)
        solution.graphFormulas = formulas;
    else if (readings.size() == 2)
        solution.graphFormulas = systemGraphs(readings);
    return solved;
}

QStringList systemGraphs(const std::vector<RelationReading> &readings)
{
    try {
        return systemGraphsOf(readings);
    } catch (const std::exception &) {
        return {};
    } catch (const Refusal &) {
        return {};
    } catch (const Senseless &) {
        return {};
    }
}

} // namespace exact

TaskSolution SolveTask(QStringView text)
{
    return exact::solveTaskExactly(text).solution;
}

QString PolynomialFromTyped(const std::vector<TypedNumber> &coefficients)
{
    exact::ex polynomial = 0;
    const std::size_t degree = coefficients.size() - 1;
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        polynomial
            += exact::exactNumber(coefficients[i]) * GiNaC::pow(exact::unknown(), int(degree - i));
    return exact::polynomialText(polynomial);
}
