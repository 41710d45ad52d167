#pragma once

// The roots of x that a task holds, and a side as a sum of them with
// polynomial coefficients: what the methods of equations and inequalities
// with roots decide on.

#include "maths/rootofx_p.h"
#include "maths/solver_p.h"

#include <vector>

namespace exact {

// A root of x as the task writes it.
struct RootInTask {
    ex root;                 // rootOfX(f)
    const Written *radicand; // f as written
    QString text;            // "√(x + 3)"
};

// The roots of a side, each once, in the order written. Refuses a root
// under a root.
void collectRoots(const Written &written, std::vector<RootInTask> &roots);
bool holdsRoot(const ex &value);

// left − right as c₁·√f₁ + c₂·√f₂ + … + rest: the coefficient of each root
// of the task and the rest, polynomials in x. Refuses what is no such sum.
struct RootForm {
    std::vector<ex> coefficients;
    ex rest;
};
RootForm rootForm(const ex &difference, const std::vector<RootInTask> &roots);

// The domain's step: each expression under a root ≥ 0.
void addRootDomain(const std::vector<RootInTask> &roots, Steps &steps);

// An inequality with one root of x, √f ∨ g or what comes to it.
ExactLine solveRootInequality(const Written &left, const Written &right, FormulaRelation relation,
    const std::vector<RootInTask> &roots, Steps &steps);

} // namespace exact
