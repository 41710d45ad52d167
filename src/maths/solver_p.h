#pragma once

// The textbook's methods on the exact model of a task. Each method decides
// the mathematics with GiNaC and records what it does as steps
// (maths/step_p.h); the wording says them.

#include "maths/domain_p.h"
#include "maths/factoring_p.h"
#include "maths/formulareader.h"
#include "maths/numberline.h"
#include "maths/polynomial_p.h"
#include "maths/radicals_p.h"
#include "maths/relation_p.h"
#include "maths/step_p.h"
#include "maths/surd_p.h"
#include "maths/textbook_p.h"
#include "maths/written_p.h"

#include <QStringList>

#include <optional>

namespace exact {

// A piece of a side: one term as it is written at this step, and its value.
struct Piece {
    QString text; // without its sign
    ex value;     // with its sign
    bool subtracted = false;
    // The term as the pupil wrote it, without its sign; none for a piece
    // that a step made.
    const Written *written = nullptr;
};
using Side = std::vector<Piece>;

Side sideOf(const Written &written);
QString sideText(const Side &side);

// The terms of a side, each piece expanded on its own, in the order written.
Terms openedTerms(const Side &side);
// Whether a piece is written as the single term it expands to.
bool isOpened(const Piece &piece);
// Works out the moduli of numbers in the sides, "|−2| = 2", as a step of its
// own; whether that leaves no bracket to open, the step then saying the
// sides too (as they read opened). No step where no modulus of a rational
// number stands in them.
bool numberModuliWorkedOut(const Side &left, const Side &right, FormulaRelation relation,
    const QString &letter, std::vector<Expression> sides, Steps &steps);

// Opens the brackets of both sides, moves every term to the left and
// collects like terms, with the steps that say so: left − right expanded.
ex movedToTheLeft(const Side &left, const Side &right, FormulaRelation relation, Steps &steps);

// An equation left = right in x without x in a denominator.
Roots solveEquation(const Written &left, const Written &right, Steps &steps);
// The same, its sides as pieces.
Roots solveEquation(const Side &left, const Side &right, Steps &steps);
// P(name) = 0 for an expanded polynomial P that the steps already show.
Roots solvePolynomial(const ex &polynomial, Steps &steps, const QString &name);
// a·x² + b·x + c = 0 by the discriminant, computed once: the step says it
// in full in an equation's solution and in one sentence in a system's.
Step discriminantStep(const numeric &a, const numeric &b, const numeric &c, const QString &name);
// What a linear equation or inequality comes to: x ∨ root, every x, or no
// x at all.
struct LinearResult {
    bool everyX = false;
    bool none = false;
    numeric root;
    FormulaRelation relation = FormulaRelation::Equal;
};

// The moves of a linear equation or inequality (degree of left − right at
// most 1): fractions cleared, brackets opened, like terms collected, terms
// moved with their signs changed, both sides divided. The letter is the one
// the steps write for x.
LinearResult solveLinear(const Side &left, const Side &right, FormulaRelation relation,
    Steps &steps, const QString &letter = QStringLiteral("x"));

// An equation in which an expression with x is repeated, so that with it
// as a new unknown t no x is left: solved in t, then each value of t
// solved for x. None where no such expression is written in the task. The
// roots that the domain strikes out go into struck.
std::optional<Roots> solveByNewUnknown(const Written &left, const Written &right,
    const std::vector<Excluded> &domain, Steps &steps, std::vector<Surd> *struck);

// a·xⁿ + c = 0 for n above 2 by the n-th root; the coefficients are the
// polynomial's, the one of x^k at k.
Roots solveByPowerRoot(const std::vector<numeric> &coefficients, Steps &steps, const QString &name);
// xⁿ = k or (a·x + b)ⁿ = k for n above 2 by the n-th root; none for
// another form.
std::optional<Roots> solvePowerOfBracket(const Written &left, const Written &right, Steps &steps);

// Whether a side holds a fraction with a number in its denominator.
bool hasNumericFraction(const Written &written);

// An equation with x in a denominator: its domain first. The roots that the
// domain strikes out go into struck.
Roots solveRationalEquation(const Written &left, const Written &right,
    const std::vector<Excluded> &domain, Steps &steps, std::vector<Surd> *struck = nullptr);

// An inequality left ∨ right, or a double one, as a number line.
ExactLine solveInequality(const std::vector<Written> &sides,
    const std::vector<FormulaRelation> &relations, const std::vector<Excluded> &domain,
    Steps &steps);

// A system of inequalities in x: the line of each inequality and their
// common part.
struct SystemLines {
    std::vector<ExactLine> rows;
    ExactLine common;
};
// parts holds the sides of each line of the system, relations its signs
// (a double inequality is two inequalities).
SystemLines solveInequalitySystem(const std::vector<std::vector<Written>> &parts,
    const std::vector<std::vector<FormulaRelation>> &relations,
    const std::vector<std::vector<Excluded>> &domains, Steps &steps);

// The value of a numeric expression, exactly, by actions in their order:
// its rational numbers written as decimals where decimals is set. Throws
// Refusal for what it does not compute and Senseless for an expression
// without a value (a division by zero, a root of a negative number).
RootSum solveExpression(const Written &expression, bool decimals, Steps &steps);
// The value of an expression with letters at the values given: simplified
// first where it is in one letter, then the values put in. Throws
// Senseless where the expression as written has no value there.
RootSum solveExpressionAt(
    const Written &expression, const std::vector<GivenValue> &given, bool decimals, Steps &steps);
// A common slip in working out an expression.
enum class Slip : std::uint8_t {
    None,
    DivisionAfterProduct, // 24 : 4 · 2 worked out as 24 : (4 · 2)
    SquareSign,           // −3² as (−3)², or (−3)² as −3²
    PowerRules, // aᵐ · aⁿ as aᵐⁿ, aᵐ : aⁿ as aᵐ⸍ⁿ, (aᵐ)ⁿ as aᵐ⁺ⁿ
};
// The value the expression takes with the slip made; none where the slip
// has no place in it or gives no value.
std::optional<RootSum> valueWithSlip(const Written &expression, Slip slip);

// Whether a side holds a modulus of an expression with x.
bool hasModulus(const std::vector<Written> &sides);
// An equation or inequality with moduli, without x in a denominator: its
// answer, exact, and the steps by its form. The roots of an equation when
// they are finitely many; every x; otherwise the answer as a line.
struct ModulusAnswer {
    std::optional<std::vector<Surd>> roots;
    bool everyX = false;
    ExactLine line;
};
ModulusAnswer solveModulusTask(
    const std::vector<Written> &sides, const std::vector<FormulaRelation> &relations, Steps &steps);

// An exact pair (x; y).
struct Pair {
    Surd x;
    Surd y;
};
// A system of two equations in x and y: its pairs in order of x, then y;
// every pair of a line when infinite is set (then the pairs are empty and
// line says which, "y = 5 − x").
struct Pairs {
    std::vector<Pair> values;
    QString line;
};
Pairs solveEquationSystem(
    const std::vector<Written> &first, const std::vector<Written> &second, Steps &steps);
// The same with the denominators of the system as written: the domain
// first, each equation cleared of its denominators, a product equal to zero
// split into cases, and the pairs that make a denominator zero struck out.
Pairs solveSystemOfEquations(const std::vector<Written> &first, const std::vector<Written> &second,
    const std::vector<Excluded> &domain, Steps &steps);
// A symmetric system by u = x + y, v = xy, solved in u and v and then each
// pair (u; v) by t² − ut + v = 0; none where the system is not symmetric
// or the method comes to nothing there.
std::optional<Pairs> solveSymmetricSystem(
    const std::vector<Written> &first, const std::vector<Written> &second, Steps &steps);
// A system of two homogeneous equations of the second degree with numbers
// not zero on the right by y = kx (x = 0 said first), or by x = ky where
// x = 0 gives pairs; none where the system is not of that form or the
// method comes to nothing there.
std::optional<Pairs> solveHomogeneousSystem(
    const std::vector<Written> &first, const std::vector<Written> &second, Steps &steps);
// The graph of an equation in x and y as formulas in x for the graph
// window: y expressed, a circle as its two halves; none where y cannot be
// expressed so.
QStringList graphFormulasOf(const ex &equation);
// The same for a system read; none where an equation cannot be drawn so.
QStringList systemGraphs(const std::vector<TaskLine> &readings);

} // namespace exact
