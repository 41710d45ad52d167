/*
 * Solves a typed equation, inequality or chain of relations exactly and gathers what is shown for
 * it. SolveTask reads the text, keeps each side's typed span for the graph, and passes the reading
 * to solveRead. solveRead turns the sides into written trees, collects denominators that must not
 * vanish, and picks the equation, rational equation or inequality solver; its steps end with the
 * answer. Refusals and failures of the exact arithmetic become a refusal sentence instead of an
 * answer.
 */
#include "tasks/task.h"

#include "graph/formulareader.h"
#include "tasks/solver_p.h"

namespace exact {

namespace {

// Example: every x with 1 and 2 excluded gives «x — любое число, кроме 1 и 2»; with three values,
// the first two are joined by commas before «и».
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

TaskSolution solveRead(const RelationReading &reading)
{
    TaskSolution solution;
    std::vector<Written> sides;
    std::vector<Excluded> domain;
    for (const FormulaReading &side : reading.sides) {
        sides.push_back(writtenFrom(side));
        // evaluate adds each side's denominators to domain, so a nonempty domain sends an equation
        // to the rational solver, and the answer names the excluded values.
        evaluate(sides.back(), domain);
    }
    const std::vector<FormulaRelation> &relations = reading.relations;
    Steps steps;
    QString answer;
    if (relations.size() == 1 && relations.front() == FormulaRelation::Equal) {
        const Roots roots = domain.empty()
            ? solveEquation(sides[0], sides[1], steps)
            : solveRationalEquation(sides[0], sides[1], domain, steps);
        answer = answerOf(roots, excludedValues(domain));
    } else {
        // Two equal signs are refused; any other relations go to the inequality solver, whose
        // number line gives both the answer and the picture.
        if (relations.size() == 2 && relations[0] == FormulaRelation::Equal
            && relations[1] == FormulaRelation::Equal)
            throw Refusal { QStringLiteral("в нём два знака «=»") };
        const NumberLine line = solveInequality(sides, relations, domain, steps).line;
        answer = NumberLineAnswer(line);
        solution.line = line;
    }
    solution.answer = QStringLiteral("Ответ: ") + answer;
    // The answer is added as the last step; ShownSolution relies on this to place the check before
    // it.
    steps.add(solution.answer);
    solution.steps = steps.lines();
    return solution;
}

} // namespace

} // namespace exact

TaskSolution SolveTask(QStringView text)
{
    const RelationReading reading = ReadRelation(text);
    TaskSolution solution;
    // A reading error returns only its text and place, with no graph formulas.
    if (!reading.error.isEmpty()) {
        solution.readingError = reading.error;
        solution.errorPosition = reading.errorPosition;
        solution.errorLength = reading.errorLength;
        return solution;
    }
    // The spans are cut out before solving, so the graph still gets the sides when the task is
    // refused.
    QStringList formulas;
    for (const auto &[start, end] : reading.sideSpans)
        formulas << text.mid(start, end - start).toString();
    try {
        // On any of the three exceptions the solution stays empty but for its refusal.
        solution = exact::solveRead(reading);
    } catch (const exact::Refusal &refusal) {
        solution.refusal
            = QStringLiteral("Это задание пока не решается: ") + refusal.reason + QLatin1Char('.');
    } catch (const exact::Senseless &senseless) {
        solution.refusal = senseless.sentence;
    } catch (const std::exception &) {
        // The exact arithmetic gave up on something the methods did not
        // foresee: no answer rather than a doubtful one.
        solution.refusal
            = QStringLiteral("Это задание пока не решается: его не удалось вычислить точно.");
    }
    solution.graphFormulas = formulas;
    return solution;
}

// Coefficients come highest power first, the degree being one less than their count: {1, −3, 2}
// gives x² − 3x + 2.
QString PolynomialFromTyped(const std::vector<TypedNumber> &coefficients)
{
    exact::ex polynomial = 0;
    const std::size_t degree = coefficients.size() - 1;
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        polynomial
            += exact::exactNumber(coefficients[i]) * GiNaC::pow(exact::unknown(), int(degree - i));
    return exact::polynomialText(polynomial);
}
