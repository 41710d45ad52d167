#pragma once

// A task solved with its answer kept exact, for checking a pupil's answer
// against it, for checking the roots by substitution and for the wording
// that says the solution when it is shown.

#include "maths/progression_p.h"
#include "maths/solver_p.h"
#include "maths/task.h"

#include <optional>
#include <vector>

namespace exact {

// A set of real numbers on the line: its points in increasing order, each
// in the set or not, and the points' count + 1 stretches between them.
struct RealSet {
    std::vector<Surd> points;
    std::vector<bool> pointIn;
    std::vector<bool> stretchIn;
};

struct SolvedTask {
    enum class Kind : std::uint8_t {
        None,
        Equation,
        Inequality,
        EquationSystem,
        Progression,
        Expression
    };
    Kind kind = Kind::None;
    // The answer of an equation or inequality (or a system of inequalities).
    RealSet set;
    // The roots of an equation, each once, when they are finitely many.
    std::optional<std::vector<Surd>> roots;
    // The values the domain excludes, and the roots it struck out.
    std::vector<Surd> excluded;
    std::vector<Surd> struck;
    // The answer of an inequality; of a system of inequalities, the common
    // part, with the line of each inequality in order.
    std::optional<ExactLine> line;
    std::vector<ExactLine> systemLines;
    // The answer of a system of equations.
    Pairs pairs;
    // The answer of a progression task.
    ProgressionAnswer progression;
    // The value of an expression, and whether it is written in decimals.
    std::optional<RootSum> value;
    bool decimals = false;
    // The roots of a task with roots of numbers among its numbers are given
    // in the answer with their approximate values: «x = −√3 ≈ −1,732».
    bool approximateAnswer = false;
    // The values given to the expression's letters («при a = −2,5»).
    std::vector<GivenValue> given;
    // How the task was solved.
    Steps steps;

    // The task as typed, and evaluated: the sides of each line and the signs
    // between them, and the denominators with x.
    QString text;
    std::vector<std::vector<Written>> lines;
    std::vector<std::vector<FormulaRelation>> relations;
    std::vector<Excluded> domain;
    // The expressions under the roots of x, which may not be negative.
    std::vector<Excluded> radicands;

    // What could not be read, and the piece of the text it is about.
    QString readingError;
    qsizetype errorPosition = 0;
    qsizetype errorLength = 0;
    // Why a task that was read is not solved: the reason, or the whole
    // sentence of a task without sense.
    QString refusal;
    bool senseless = false;

    // The sides of the task as typed, for the graph.
    QStringList graphFormulas;
};

SolvedTask solveTaskExactly(QStringView text);
// The same for an equation, an inequality or a system only.
SolvedTask solveEquationTask(QStringView text);

// A side with the letter written as a value: "3(8 − 1)", "(−2)²".
QString substituted(const Written &side, const Arguments &at);

// One equation of the task checked at a root: its sides with the root put
// in, and their values when the check writes them.
struct CheckedEquality {
    QString left;
    QString right;
    std::optional<Surd> leftValue;
    std::optional<Surd> rightValue;
    bool holds = false;
};
// A root (or a pair) checked by substitution into the task as typed: a
// denominator that is zero there, or each equation.
struct CheckedRoot {
    Arguments at;
    const Excluded *zeroDenominator = nullptr;
    // An expression under a root that is negative there.
    const Excluded *negativeRadicand = nullptr;
    std::vector<CheckedEquality> equalities;
    bool holds = false;
};
// The expression under a root of the task that is negative at x, if any.
const Excluded *negativeRadicand(const std::vector<Excluded> &radicands, const Surd &x);

// The roots of an equation with those the domain struck out, in
// increasing order; none for a task too long to write out.
std::vector<CheckedRoot> checkedRoots(const SolvedTask &solved);
// The pairs of a system of equations; none where one cannot be written.
std::vector<CheckedRoot> checkedPairs(const SolvedTask &solved);

// Whether the answer holds when put into the task as typed, exactly: every
// root and pair makes each equation true, a point of an inequality's answer
// is in it exactly when the task holds there, and so is a rational point of
// each stretch between them. An answer that fails it is never shown.
bool confirmedBySubstitution(const SolvedTask &solved);

} // namespace exact
