#pragma once

// A task solved with its answer kept exact, for checking a pupil's answer
// against it and for checking the roots by substitution.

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
    TaskSolution solution;

    enum class Kind : std::uint8_t { None, Equation, Inequality, EquationSystem };
    Kind kind = Kind::None;
    // The answer of an equation or inequality (or a system of inequalities).
    RealSet set;
    // The roots of an equation, each once, when they are finitely many.
    std::optional<std::vector<Surd>> roots;
    // The answer of a system of equations.
    Pairs pairs;

    // The task as typed, evaluated: the sides of each line and the signs
    // between them, and the denominators with x.
    std::vector<std::vector<Written>> lines;
    std::vector<std::vector<FormulaRelation>> relations;
    std::vector<Excluded> domain;
};

SolvedTask solveTaskExactly(QStringView text);

// A side with the letter written as a value: "3(8 − 1)", "(−2)²".
QString substituted(const Written &side, const Arguments &at);

// The roots of an equation checked by substitution into the task as typed,
// and the roots the domain struck out.
QStringList checkLines(const SolvedTask &solved, const std::vector<Surd> &struck);
// The same for the pairs of a system of equations.
QStringList pairCheckLines(const SolvedTask &solved);

} // namespace exact
