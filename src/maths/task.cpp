/*
 * Turns typed text into a solved task. The text is read into lines, and each line goes to the
 * expression, equation, inequality, modulus, root or system solvers; the result is checked by
 * substitution before it is kept. solveEquationTask reads the text, builds graph formulas and
 * solves through solveOrRefuse, which turns every failure into a refused task, and
 * solveTaskExactly retries a failed task as a progression. The solvers share one SolvedTask: lines
 * and relations are pushed before solveLineRead reads their last entries, and the domain and
 * radicands filled by evaluate choose the method.
 */
#include "maths/task.h"

#include "maths/formulareader.h"
#include "maths/rootcoefficients_p.h"
#include "maths/rootofx_p.h"
#include "maths/solver_p.h"
#include "maths/task_p.h"
#include "maths/wording_p.h"

#include <algorithm>

namespace exact {

namespace {

// Copies a line into a set: each point with whether it belongs, and one flag per stretch.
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
    // Roots {2, 5} give points 2 and 5, both in, and three stretches out. Every x but 0 gives
    // point 0 out and both stretches in, so excluded values become holes only when every x is a
    // root.
    RealSet set;
    set.points = roots.everyX ? excluded.values : roots.values;
    set.pointIn.assign(set.points.size(), !roots.everyX);
    set.stretchIn.assign(set.points.size() + 1, roots.everyX);
    return set;
}

// Whether a number is typed with a decimal mark, and none is a fraction
// of two whole numbers.
void decimalsIn(const Written &written, bool &decimals, bool &fractions)
{
    // Recurses through every part, so a decimal mark or a number-over-number fraction anywhere
    // counts.
    if (written.kind == Written::Kind::Number)
        decimals = decimals || written.text.contains(QLatin1Char(','))
            || written.text.contains(QLatin1Char('.'));
    if (written.kind == Written::Kind::Quotient && written.text == u"/"
        && written.parts[0].kind == Written::Kind::Number
        && written.parts[1].kind == Written::Kind::Number)
        fractions = true;
    for (const Written &part : written.parts)
        decimalsIn(part, decimals, fractions);
}

void solveExpressionRead(
    TaskLine &reading, const std::vector<GivenValue> &given, SolvedTask &solved)
{
    // The read sides move into the task, and an empty relation list marks the line as an
    // expression.
    std::vector<Written> &sides = solved.lines.emplace_back(std::move(reading.sides));
    solved.relations.emplace_back();
    bool decimals = false;
    bool fractions = false;
    decimalsIn(sides.front(), decimals, fractions);
    for (const GivenValue &each : given)
        decimalsIn(each.value, decimals, fractions);
    // Decimals are kept only when no fraction of two numbers appears, so 0.5 + 1/3 is answered in
    // fractions.
    solved.decimals = decimals && !fractions;
    solved.value = given.empty()
        ? solveExpression(sides.front(), solved.decimals, solved.steps)
        : solveExpressionAt(sides.front(), given, solved.decimals, solved.steps);
    solved.given = given;
    solved.kind = SolvedTask::Kind::Expression;
}

// An equation or inequality with moduli: its roots, or its answer as a line
// where it holds on whole stretches.
void solveModulusRead(SolvedTask &solved)
{
    const std::vector<Written> &sides = solved.lines.front();
    const std::vector<FormulaRelation> &relations = solved.relations.front();
    // Moduli are solved only without denominators; a chain of two equals signs is refused before
    // solving.
    if (!solved.domain.empty())
        throw refusalFor(Unsolved::ModulusAndDenominator);
    if (relations.size() == 2 && relations[0] == FormulaRelation::Equal
        && relations[1] == FormulaRelation::Equal)
        throw refusalFor(Unsolved::TwoEquals);
    ModulusAnswer answer = solveModulusTask(sides, relations, solved.steps);
    const bool equation = relations.size() == 1 && relations.front() == FormulaRelation::Equal;
    // Only a single equals sign that yields roots or every x gives an equation answer, with no
    // excluded values. Anything else is shown through the answer's line as an inequality.
    if (equation && (answer.roots || answer.everyX)) {
        Roots roots;
        roots.everyX = answer.everyX;
        if (answer.roots)
            roots.values = *answer.roots;
        solved.kind = SolvedTask::Kind::Equation;
        solved.set = setOf(roots, Roots());
        if (!roots.everyX)
            solved.roots = roots.values;
        return;
    }
    solved.kind = SolvedTask::Kind::Inequality;
    solved.set = setOf(answer.line);
    solved.line = std::move(answer.line);
}

// A side of the task for the graph, its moduli written as the graph's
// abs(…).
QString graphFormula(QStringView text, qsizetype start, qsizetype end,
    const std::vector<std::pair<qsizetype, qsizetype>> &moduli)
{
    QString formula;
    // Each character in [start, end) is copied unless it is a modulus bar: an opening index writes
    // abs( and a closing one writes ). For |x − 1| with bars at 0 and 4, the result is abs(x − 1).
    for (qsizetype i = start; i < end; ++i) {
        const auto bar = [i](const std::pair<qsizetype, qsizetype> &modulus) {
            return modulus.first == i || modulus.second == i;
        };
        const auto found = std::find_if(moduli.begin(), moduli.end(), bar);
        if (found == moduli.end())
            formula += text[i];
        else
            formula += found->first == i ? QStringLiteral("abs(") : QStringLiteral(")");
    }
    return formula;
}

// An equation: by a new unknown where an expression is repeated in it,
// else by the other methods; a refusal of the new unknown stands when they
// refuse too.
Roots solveEquationRead(const std::vector<Written> &sides, SolvedTask &solved)
{
    std::optional<Refusal> refusal;
    try {
        // The new-unknown attempt writes into its own steps and struck values. They replace the
        // task's only on success, so a failed attempt leaves no trace.
        Steps tried;
        std::vector<Surd> struck;
        if (std::optional<Roots> roots
            = solveByNewUnknown(sides[0], sides[1], solved.domain, tried, &struck)) {
            solved.steps = std::move(tried);
            solved.struck = std::move(struck);
            return *roots;
        }
    } catch (const Refusal &reason) {
        refusal = reason;
    } catch (const std::exception &) {
        // What the exact arithmetic could not do by the new unknown is
        // left to the other methods.
    }
    try {
        return solved.domain.empty() ? solveEquation(sides[0], sides[1], solved.steps)
                                     : solveRationalEquation(sides[0], sides[1], solved.domain,
                                         solved.steps, &solved.struck);
    } catch (const Refusal &) {
        // When both methods refuse, the new unknown's reason wins; a refusal from the other
        // methods alone passes on unchanged.
        if (refusal)
            throw *refusal;
        throw;
    }
}

void solveRead(TaskLine &reading, const std::vector<GivenValue> &given, SolvedTask &solved)
{
    if (reading.relations.empty()) {
        solveExpressionRead(reading, given, solved);
        return;
    }
    solved.lines.emplace_back(std::move(reading.sides));
    solved.relations.push_back(reading.relations);
    // A root of a number takes its own solver, and its answer is marked approximate.
    if (holdsRootOfNumber(solved.lines.back())) {
        solveWithRootsOfNumbers(solved);
        solved.approximateAnswer = true;
        return;
    }
    solveLineRead(solved);
}

} // namespace

// Solves the last line pushed into the task. evaluate fills the domain and radicands; then moduli
// go first, then roots of x, then a single equals sign as an equation, and any other chain as an
// inequality. An equation's set carries the domain's excluded values as holes.
void solveLineRead(SolvedTask &solved)
{
    std::vector<Written> &sides = solved.lines.back();
    std::vector<Excluded> &domain = solved.domain;
    evaluate(sides, domain, false, &solved.radicands);
    requireCommonDenominator(domain);
    const std::vector<FormulaRelation> &relations = solved.relations.back();
    if (hasModulus(sides)) {
        solveModulusRead(solved);
        return;
    }
    if (!solved.radicands.empty()) {
        solveWithRoots(solved);
        return;
    }
    Steps &steps = solved.steps;
    if (relations.size() == 1 && relations.front() == FormulaRelation::Equal) {
        const Roots roots = solveEquationRead(sides, solved);
        const Roots excluded = excludedValues(domain);
        solved.kind = SolvedTask::Kind::Equation;
        solved.set = setOf(roots, excluded);
        solved.excluded = excluded.values;
        if (!roots.everyX)
            solved.roots = roots.values;
    } else {
        if (relations.size() == 2 && relations[0] == FormulaRelation::Equal
            && relations[1] == FormulaRelation::Equal)
            throw refusalFor(Unsolved::TwoEquals);
        solved.line = solveInequality(sides, relations, domain, steps);
        solved.kind = SolvedTask::Kind::Inequality;
        solved.set = setOf(*solved.line);
    }
}

namespace {

// Evaluates every line and adds its domain to the task's. Lines with only inequality signs go to
// the inequality solver, lines with only equals signs to the two-equation solver, and a mix is
// refused. Moduli are refused in any system.
void solveSystem(const std::vector<TaskLine> &readings, SolvedTask &solved)
{
    std::vector<std::vector<Written>> parts;
    std::vector<std::vector<FormulaRelation>> relations;
    std::vector<std::vector<Excluded>> domains;
    bool equations = true;
    bool inequalities = true;
    for (const TaskLine &reading : readings) {
        std::vector<Written> sides = reading.sides;
        std::vector<Excluded> domain;
        evaluate(sides, domain, true);
        for (const FormulaRelation relation : reading.relations) {
            // Both flags start true, and each sign clears one of them, so 1 < x with x = 2 clears
            // both.
            equations = equations && relation == FormulaRelation::Equal;
            inequalities = inequalities && relation != FormulaRelation::Equal;
        }
        requireCommonDenominator(domain);
        if (hasModulus(sides))
            throw refusalFor(Unsolved::ModulusInSystem);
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
        // Equations are solved only as two lines with one equals sign each.
        if (parts.size() > 2 || relations[0].size() > 1 || relations[1].size() > 1)
            throw refusalFor(Unsolved::MoreThanTwoEquations);
        solved.pairs = solveSystemOfEquations(parts[0], parts[1], solved.domain, steps);
        solved.kind = SolvedTask::Kind::EquationSystem;
    } else {
        throw refusalFor(Unsolved::EquationsAndInequalities);
    }
}

// A system of two equations in x and y drawn: y expressed from each.
QStringList systemGraphsOf(const std::vector<TaskLine> &readings)
{
    QStringList formulas;
    for (const TaskLine &reading : readings) {
        // A line that is not a single equation, or that holds a modulus, leaves the system
        // undrawn. So does any equation graphFormulasOf cannot express.
        if (reading.relations.size() != 1 || reading.relations.front() != FormulaRelation::Equal
            || !reading.moduli.empty())
            return {};
        std::vector<Written> sides = reading.sides;
        std::vector<Excluded> domain;
        evaluate(sides, domain, true);
        const QStringList drawn = graphFormulasOf(sides[0].value - sides[1].value);
        if (drawn.isEmpty())
            return {};
        formulas << drawn;
    }
    return formulas;
}

// A task read but not solved, and why.
SolvedTask refused(QStringView text, const QString &reason)
{
    // A fresh task, so whatever a solver filled in before failing is dropped.
    SolvedTask solved;
    solved.text = text.toString();
    solved.refusal = reason;
    return solved;
}

// Solves the task, and shows its answer only when the answer's own exact
// check holds (unconfirmed: the reason otherwise); what a method cannot
// solve leaves the task refused with the method's reason.
template <typename Solve>
void solveOrRefuse(QStringView text, SolvedTask &solved, Unsolved unconfirmed, Solve solve)
{
    try {
        solve(solved);
        // The answer is kept only when substitution confirms it; a failed check becomes a refusal
        // with the given reason.
        if (!confirmedBySubstitution(solved))
            throw refusalFor(unconfirmed);
    } catch (const Refusal &refusal) {
        solved = refused(text, refusal.reason);
    } catch (const Senseless &senseless) {
        solved = refused(text, senseless.sentence);
        solved.senseless = true;
    } catch (const std::exception &) {
        // The exact arithmetic gave up on something the methods did not
        // foresee: no answer rather than a doubtful one.
        solved = refused(text, refusalFor(Unsolved::NotExact).reason);
    }
}

// A progression task, "a₁ = 3, d = 4, найдите a₁₀", is no equation: it is
// read as one only when the equation's reading fails, so that every task
// read as an equation stays as it was.
std::optional<SolvedTask> progressionTask(QStringView text)
{
    const std::optional<ProgressionReading> reading = readProgression(text);
    if (!reading)
        return std::nullopt;
    SolvedTask solved;
    solved.text = text.toString();
    // A progression read with an error returns that error instead of an answer.
    if (!reading->error.isEmpty()) {
        solved.readingError = reading->error;
        solved.errorPosition = reading->errorPosition;
        solved.errorLength = reading->errorLength;
        return solved;
    }
    solveOrRefuse(text, solved, Unsolved::ProgressionNotConfirmed,
        [&reading](SolvedTask &into) { solveProgression(*reading, into); });
    return solved;
}

} // namespace

SolvedTask solveTaskExactly(QStringView text)
{
    SolvedTask solved = solveEquationTask(text);
    // The progression replaces the equation's result only when readProgression recognises the
    // text; otherwise the equation's error or refusal stays.
    if (!solved.readingError.isEmpty() || !solved.refusal.isEmpty()) {
        if (std::optional<SolvedTask> progression = progressionTask(text))
            return std::move(*progression);
    }
    return solved;
}

SolvedTask solveEquationTask(QStringView text)
{
    SolvedTask solved;
    solved.text = text.toString();
    TaskReading task = readTask(text);
    if (!task.error.isEmpty()) {
        solved.readingError = task.error;
        solved.errorPosition = task.errorPosition;
        solved.errorLength = task.errorLength;
        return solved;
    }
    std::vector<TaskLine> &readings = task.lines;
    QStringList formulas;
    bool withOtherLetters = false;
    for (const TaskLine &reading : readings) {
        for (const auto &[sideStart, sideEnd] : reading.sideSpans)
            formulas << graphFormula(text, sideStart, sideEnd, reading.moduli);
        // The graph draws formulas in x only, and no expression's value.
        withOtherLetters = withOtherLetters || reading.otherLetters || reading.relations.empty();
    }
    // A root of x is drawn as sqrt(…); a root of a number is not.
    for (QString &formula : formulas) {
        // A formula whose roots rootsForGraph cannot convert stays as typed but stops the graph.
        if (!formula.contains(QChar(0x221A)))
            continue;
        const std::optional<QString> drawn = rootsForGraph(formula);
        withOtherLetters = withOtherLetters || !drawn;
        formula = drawn.value_or(formula);
    }
    solveOrRefuse(text, solved, Unsolved::NotConfirmed, [&](SolvedTask &into) {
        if (readings.size() == 1)
            solveRead(readings.front(), task.given, into);
        else
            solveSystem(readings, into);
    });
    // Graph formulas are set whether or not the task was solved. With other letters, only a
    // two-line system can be drawn, by y expressed from each equation.
    if (!withOtherLetters)
        solved.graphFormulas = formulas;
    else if (readings.size() == 2)
        solved.graphFormulas = systemGraphs(readings);
    return solved;
}

QStringList systemGraphs(const std::vector<TaskLine> &readings)
{
    // A failure of any of these kinds only leaves the system without a graph.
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
    // The solved task is shared as const with the worded solution, whose steps and check read it
    // later.
    return exact::worded(
        std::make_shared<const exact::SolvedTask>(exact::solveTaskExactly(text)), form);
}

QStringList TaskSolution::steps() const
{
    // A solution without a solved task has no steps.
    return exact ? exact::wordedSteps(*exact, form) : QStringList();
}

QStringList TaskSolution::check() const
{
    return exact ? exact::checkLines(*exact, form) : QStringList();
}

QString PolynomialFromTyped(const std::vector<TypedNumber> &coefficients)
{
    exact::ex polynomial = 0;
    // Coefficients run from the highest power down: {1, −3, 2} gives x² − 3x + 2.
    const std::size_t degree = coefficients.size() - 1;
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        polynomial
            += exact::exactNumber(coefficients[i]) * GiNaC::pow(exact::unknown(), int(degree - i));
    return exact::polynomialText(polynomial);
}
