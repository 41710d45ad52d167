#include "maths/task.h"

#include "maths/formulareader.h"
#include "maths/solver_p.h"
#include "maths/task_p.h"
#include "maths/wording_p.h"

#include <algorithm>

namespace exact {

namespace {

RealSet setOf(const ExactLine &line)
{
    RealSet set;
    for (const ExactLine::Point &point : line.points) {
        set.points.push_back(point.value);
        set.pointIn.push_back(point.filled);
    }
    for (const NumberLineInterval &interval : line.intervals)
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
    std::vector<Written> &sides = solved.lines.emplace_back();
    std::vector<Excluded> &domain = solved.domain;
    for (const FormulaReading &side : reading.sides) {
        sides.push_back(writtenFrom(side));
        evaluate(sides.back(), domain);
    }
    const std::vector<FormulaRelation> &relations = reading.relations;
    solved.relations.push_back(relations);
    Steps &steps = solved.steps;
    if (relations.size() == 1 && relations.front() == FormulaRelation::Equal) {
        const Roots roots = domain.empty()
            ? solveEquation(sides[0], sides[1], steps)
            : solveRationalEquation(sides[0], sides[1], domain, steps, &solved.struck);
        const Roots excluded = excludedValues(domain);
        solved.kind = SolvedTask::Kind::Equation;
        solved.set = setOf(roots, excluded);
        solved.excluded = excluded.values;
        if (!roots.everyX)
            solved.roots = roots.values;
    } else {
        if (relations.size() == 2 && relations[0] == FormulaRelation::Equal
            && relations[1] == FormulaRelation::Equal)
            throw Refusal { QStringLiteral("в нём два знака «=»") };
        solved.line = solveInequality(sides, relations, domain, steps);
        solved.kind = SolvedTask::Kind::Inequality;
        solved.set = setOf(*solved.line);
    }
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
    Steps &steps = solved.steps;
    if (inequalities) {
        SystemLines lines = solveInequalitySystem(parts, relations, domains, steps);
        solved.kind = SolvedTask::Kind::Inequality;
        solved.set = setOf(lines.common);
        solved.line = std::move(lines.common);
        solved.systemLines = std::move(lines.rows);
    } else if (equations) {
        if (parts.size() > 2 || relations[0].size() > 1 || relations[1].size() > 1)
            throw Refusal { QStringLiteral("в системе больше двух уравнений") };
        solved.pairs = solveEquationSystem(parts[0], parts[1], steps);
        solved.kind = SolvedTask::Kind::EquationSystem;
    } else {
        throw Refusal { QStringLiteral("в системе есть и уравнения, и неравенства") };
    }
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

// A task read but not solved, and why.
SolvedTask refused(QStringView text, const QString &reason)
{
    SolvedTask solved;
    solved.text = text.toString();
    solved.refusal = reason;
    return solved;
}

} // namespace

SolvedTask solveTaskExactly(QStringView text)
{
    const auto lines = linesOf(text);
    SolvedTask solved;
    solved.text = text.toString();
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
            solved.readingError = reading.error;
            // Within the whole text; an empty line of a system is shown by
            // its separator.
            solved.errorPosition = reading.errorPosition + start;
            solved.errorLength = reading.errorLength;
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
        solved = refused(text, refusal.reason);
    } catch (const Senseless &senseless) {
        solved = refused(text, senseless.sentence);
        solved.senseless = true;
    } catch (const std::exception &) {
        // The exact arithmetic gave up on something the methods did not
        // foresee: no answer rather than a doubtful one.
        solved = refused(text, QStringLiteral("его не удалось вычислить точно"));
    }
    if (!withOtherLetters)
        solved.graphFormulas = formulas;
    else if (readings.size() == 2)
        solved.graphFormulas = systemGraphs(readings);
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

TaskSolution SolveTask(QStringView text, const WordingForm &form)
{
    return exact::worded(
        std::make_shared<const exact::SolvedTask>(exact::solveTaskExactly(text)), form);
}

QStringList TaskSolution::steps() const
{
    return exact ? exact::wordedSteps(*exact, form) : QStringList();
}

QStringList TaskSolution::check() const
{
    return exact ? exact::checkLines(*exact, form) : QStringList();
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
