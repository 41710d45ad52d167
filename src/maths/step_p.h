#pragma once

// A step of a solution as data: the kind of textbook move and the exact
// values it works on. The methods make steps; the wording (wording.cpp) is
// the only place that turns them into sentences, when they are shown.

#include "maths/factoring_p.h"
#include "maths/formulareader.h"
#include "maths/numberline.h"
#include "maths/polynomial_p.h"
#include "maths/surd_p.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace exact {

// An expression as a step writes it, in the letter given.
struct Expression {
    enum class Form : std::uint8_t {
        Text,       // text: written already (a side as the pupil typed it)
        Terms,      // terms: in the order they stand, like terms not added up
        Polynomial, // value: an expanded polynomial, the highest power first
        Factor,     // value: a polynomial as a factor, "x²" or "(x − 4)"
        Product,    // number · factors: "2x(x − 3)"
        Number,     // number
        LinearTerm, // number · letter, "0 · x" when it is zero
    };
    Form form = Form::Text;
    QString text;
    Terms terms;
    ex value;
    numeric number;
    std::vector<Factor> factors;
    QString letter = QStringLiteral("x");

    static Expression written(const QString &text)
    {
        Expression shown;
        shown.text = text;
        return shown;
    }
    static Expression ofTerms(const Terms &terms, const QString &letter = QStringLiteral("x"))
    {
        Expression shown = withLetter(Form::Terms, letter);
        shown.terms = terms;
        return shown;
    }
    static Expression polynomial(const ex &value, const QString &letter = QStringLiteral("x"))
    {
        Expression shown = withLetter(Form::Polynomial, letter);
        shown.value = value;
        return shown;
    }
    static Expression factor(const ex &value)
    {
        Expression shown = withLetter(Form::Factor, QStringLiteral("x"));
        shown.value = value;
        return shown;
    }
    static Expression product(const numeric &coefficient, const std::vector<Factor> &factors,
        const QString &letter = QStringLiteral("x"))
    {
        Expression shown = withLetter(Form::Product, letter);
        shown.number = coefficient;
        shown.factors = factors;
        return shown;
    }
    static Expression ofNumber(const numeric &value)
    {
        Expression shown = withLetter(Form::Number, QStringLiteral("x"));
        shown.number = value;
        return shown;
    }
    static Expression linearTerm(const numeric &coefficient, const QString &letter)
    {
        Expression shown = withLetter(Form::LinearTerm, letter);
        shown.number = coefficient;
        return shown;
    }

private:
    static Expression withLetter(Form form, const QString &letter)
    {
        Expression shown;
        shown.form = form;
        shown.letter = letter;
        return shown;
    }
};

// A number line with its points exact: where the sign may change, whether
// each point is in the answer, and the stretches between them.
struct ExactLine {
    struct Point {
        Surd value;
        bool filled;
    };
    std::vector<Point> points;
    std::vector<NumberLineInterval> intervals;

    void addPoint(const Surd &root, bool filled) { points.push_back({ root, filled }); }
};

// One unknown of a system expressed through the other: v = k0 + k1·u.
struct Expressed {
    QString name;    // v
    QString through; // u
    numeric k0;
    numeric k1;

    Surd at(const Surd &u) const { return { k0 + k1 * u.p, k1 * u.q, u.m }; }
};

// The textbook's moves. Beside each, what its step holds. Sides are the task
// as it reads after the move with relation between them (a double
// inequality: three sides and relations); the letter is the one the step
// writes for the unknown.
enum class Move : std::uint8_t {
    // Equations and inequalities alike.
    OpenBrackets,     // sides
    CollectLikeTerms, // sides
    Restated,         // sides, said without words: "2x = 8."
    MoveTerms,        // parts: the terms taken to the left, those taken to the right; sides
    MoveAllToTheLeft, // sides: everything on the left, 0 on the right
    MultiplyBoth,     // numbers: the factor; sides
    MultiplyByCommonDenominator, // parts: the common denominator; sides
    DivideBoth,                  // numbers: the divisor; turns: the sign turns; sides
    Verdict,                     // sides without the unknown; holds: for every x, else never
    // Equations.
    LinearRoot,          // numbers: a, b of a·x = b; roots
    Roots,               // roots found (none: no roots)
    Discriminant,        // numbers: a, b, c, D; roots
    SquareRoot,          // numbers: a, c of a·x² + c = 0 and −c/a; roots
    CommonFactor,        // parts: the product, and the factor named when it is said; roots
    ZeroProduct,         // parts: the factors with x; numbers: those that are numbers
    SolveFactor,         // parts: the factor
    PowerIsZero,         // parts: the base as written
    SquaredBracket,      // parts: the bracket; numbers: its square k; roots: the root when k = 0,
                         // the bracket's two values when k > 0
    DifferenceOfSquares, // parts: the product
    NewUnknown,          // parts: the polynomial in the new letter
    BackFromNewUnknown,  // parts: the new letter; numbers: its value; roots
    Grouping,            // parts: the two products; turns: the second is subtracted
    RationalRoot,        // numbers: the root
    DivideByRootFactor,  // parts: the polynomial, the divisor, their product
    Domain,              // parts: the denominators as written; roots: the values excluded
    FractionIsZero,      // parts: the numerator as written
    StruckByDomain,      // roots: the root struck out
    // Inequalities.
    IntervalMethod,
    CommonDenominator, // sides: the numerator, 0; parts: the denominator
    FindZeros,         // parts: the polynomial; substeps: its equation solved
    FactorLeft,        // numbers: the leading coefficient; roots and multiplicities; relation
    ZerosOfLeft,       // roots
    ZerosOfFraction,   // roots: of the numerator; values: of the denominator
    EvenPower,         // roots: the point; multiplicities: of its factor
    Signs,             // line: the points and the signs between them
    ChangeAllParts,    // numbers: what is subtracted from every part; sides
    DivideAllParts,    // numbers: the divisor; turns: the signs turn; sides
    InIncreasingOrder, // sides
    NoSuchX,
    // Systems of inequalities.
    EachInequality,
    InequalityShortly, // parts: the sides as written; numbers: a, b and b/a of a·x ∨ b and
                       // turns when it is linear, line otherwise
    CommonPart,        // line
    // Systems of equations.
    StandardForm,       // parts: the two equations as a·x + b·y = c
    SameLine,           //
    ParallelLines,      // parts: the two equations
    Express,            // expressed; which: the equation, 0 or 1, or 2 for the one just found
    Substitute,         // parts: the equation with the expression put in; which
    CollectSubstituted, // parts: the polynomial, and its whole form when that differs; none:
                        // no unknown is left, holds: then for every value; brackets: the
                        // equation put in had brackets to open
    SolvedShortly,      // substeps: the equation solved in one sentence
    BackSubstitute,     // expressed; roots: the values found for its letter
    ExpressedValue,     // expressed; roots: the value found
    MultiplyEquations,  // numbers: the factors of the two equations; parts: both after
    AddEquations,       // numbers: the coefficient of y in the sum, its right side, y
    SubstituteFound,    // numbers: a, b, c of the first equation, y and x
    CombineEquations,   // turns: subtracted, not added; parts: the result
    OtherUnknownAt,     // roots and letter: the first unknown's value; parts: the equation
                        // left; substeps: it solved in one sentence
    // Progressions. The letter is the progression's name; which is 0 for an
    // arithmetic progression, 1 for a geometric one; d below stands for its
    // difference or ratio, n for a term's number.
    TermsDecideKind,       // numbers: d, then the terms listed
    RecurrenceDecidesKind, // numbers: d
    StepFromFirstTwo,      // numbers: a₁, a₂, d
    StepFromTwoTerms,      // numbers: i, j, aᵢ, aⱼ, then each value d may take
    FirstFromTerm,         // numbers: k, aₖ, d, a₁
    NthTermRule,           //
    NthTermAt,             // numbers: a₁, d, n, aₙ: the rule with the numbers put in
    TermFromFirst,         // numbers: a₁, d, n, aₙ: said shortly, "a₁ + 14d"
    TermsWrittenOut,       // numbers: d, k, then the terms from aₖ on
    FormulaAt,             // parts: the formula of the n-th term with n put in; numbers: n, aₙ
    SumRule,               // turns: through aₙ, not d; holds: q = 1
    SumAt,                 // numbers: a₁, aₙ (turns) or d, n, Sₙ; holds: q = 1
    TwoRatios,             // numbers: the two values of q
    ForRatio,              // numbers: q; substeps: the solution with it
    // The value of an expression.
    Action,         // parts: what the action takes, the forms it goes through and what it
                    // gives, each equal to the next; which: its number in order, 0 for the
                    // only one
    FactorPart,     // which: 0 the numerator, 1 the denominator; parts: as written, factored
    CancelFraction, // parts: the common factor, the fraction, what is left, the letters' values
    Simplify,       // which: 0 with brackets opened, 1 like terms only, 2 by the rules of
                    // powers; parts: before, after
    ValueAt,        // parts: the letters' values, the expression with them put in, its value
    // Moduli; f, g and a are written as the pupil typed them.
    ModulusEquation,    // which: 0 |f| = a, 1 |f| = |g|, 2 |f| = g; parts: f and a, or f, g
                        // and −g; numbers: a
    ModulusIsolated,    // sides: the modulus alone and the numbers moved; relation
    ModulusCase,        // sides: the equation or inequality of one case; relation
    ModulusCondition,   // parts: g; roots: a root of |f| = g; values: g there; holds: g ≥ 0
    ModulusNewUnknown,  // parts: the polynomial in t = |x|; holds: x² stands in the task
    BackFromModulus,    // values: t; roots: the x with |x| = t
    ModulusBound,       // parts: f and a of |f| ∨ a; numbers: a; relation
    ModulusZeros,       // parts: the expressions under the moduli; roots: their zeros
    ModulusRange,       // which: the range's number; multiplicities: the numbers of the ranges
                        // it lies in; roots: its left end, values: its right end, none where
                        // it is infinite; parts: each modulus opened; sides, relations: the
                        // task on it
    ModulusRangeAnswer, // line: the answer within the range; roots, values: an equation's
                        // roots in it and out of it; holds: its equation holds for every x
    // A repeated expression as a new unknown; a power equal to a number.
    RepeatedExpression, // letter: the new one; parts: the expression, the equation's sides in
                        // it, and where its reciprocal stands, that reciprocal as written
    BackToUnknown,      // parts: the expression; roots: the values of the new unknown
    EquationForValue,   // parts: the expression; roots: its value, then x when found at once;
                        // values: the discriminant of a quadratic when it holds a root
    PowerRoot,          // parts: the base; numbers: n, a, c of a·baseⁿ + c = 0 and −c/a;
                        // roots: the values of the base
    // Roots of expressions with x.
    RootDomain,        // parts: the expressions under the roots, as written
    RootsCancel,       // parts: the roots that stand alike on both sides; sides: what is left
    IsolateRoot,       // sides: a root alone on the left, the rest on the right
    RootNotNegative,   // parts: the negative number a root is equal to
    RootCondition,     // parts: what a root is equal to, which may not be negative
    SquareBoth,        // sides: squared; which: 1 for the second time
    RootProduct,       // parts: the factor with x, the expression under the root
    Extraneous,        // roots: the root; parts: the condition it breaks, or values: the sides'
                       // values after the substitution, when they are numbers p + q√m
    RootAgainstNumber, // sides: the root, a number; relation; none: no x, holds: every x of
                       // the domain
    RootSystems,       // sides: the root, what it is compared with; relation; substeps: the systems
                       // it comes to, each holding its inequalities (parts: sides; relation)
    SolveSystem,       // which: 0 the first system, 1 the second
    RootUnion,         // line: the union of the systems' solutions
    // Systems by the square of a sum.
    SquareOfSum, // numbers: λ, the first equation plus λ times the second, and c of
                 // (x ± y)² = c; parts: the sum as a polynomial = c; turns: x − y, not x + y;
                 // roots: the values of x ± y, none: c < 0
    SumCase,     // roots: the value of x ± y taken
    // Systems with denominators and products.
    ClearEquation, // which: the equation; parts: it cleared of its denominators
    ProductCases,  // which: the equation that is a product equal to zero; parts: each factor = 0
    SystemCase,    // parts: the two equations of the case
    PairStruck,    // roots: x and y of a pair that makes a denominator zero
    FactoredCases, // which: the equation; holds: its right side is 0; parts: its polynomial as a
                   // product, then each factor = 0
    // Symmetric systems by u = x + y, v = xy.
    SumAndProductUnknowns,    // parts: the two equations in u and v, then the sums of powers
                              // written through u and v
    SumAndProductSubstituted, // which: the equation; letter: the unknown expressed; parts: its
                              // expression, the polynomial in the other left by the substitution
    PairFromSumAndProduct,    // numbers: u, v; substeps: t² − ut + v = 0 by its discriminant
    // Homogeneous systems by y = kx; the letter is the unknown divided by (x for y = kx).
    HomogeneousAtZero,    // numbers: c and r of c·t² = r that each equation comes to with the
                          // letter 0, t the other unknown
    ProportionalUnknowns, // parts: A(k) of each equation, the equation in k of their quotient,
                          // each written in x; numbers: the right sides
    ProportionalCase, // numbers: k, A(k), r of A(k)·letter² = r; substeps: it solved; values: the
                      // other unknown at each root
    // Moduli of numbers worked out.
    NumberModulus, // parts: each modulus as written; numbers: its value; sides: the task after,
                   // when no bracket is left to open
    // Roots of numbers as coefficients: values hold the coefficients p + q√m
    // of a polynomial in x, the one of xᵏ at k, or the numbers named.
    RootOfNumber,             // parts: the root as written; roots: its value; numbers: the
                              // square taken out of it and the number left under it, none
                              // when no square is taken out
    RootCoefficientsForm,     // values: the polynomial; relation
    RootCoefficientLinear,    // values: a, b of a·x ∨ b; roots: b/a; relation; turns
    RootCoefficientQuadratic, // values: a, b, c, D and √D when D > 0; roots: none when
                              // D < 0
    RootCoefficientZeros,     // values: the polynomial; substeps: its equation solved
    RootCoefficientsCleared,  // values: the numerator once both sides are multiplied by the
                              // common denominator and moved to the left
    RootCoefficientProduct,   // parts: the factors with x of a product equal to zero
    RootCoefficientAllParts,  // which: 0 the number subtracted from all parts of a double
                              // inequality, 1 the divisor, 2 the parts put in increasing order;
                              // values: that number, then the parts after it (the middle one as
                              // its coefficient of x); relations; turns
};

struct Step {
    Move move;
    QString letter = QStringLiteral("x");
    FormulaRelation relation = FormulaRelation::Equal;
    std::vector<Expression> sides;
    // Between the sides of a double inequality.
    std::vector<FormulaRelation> relations;
    std::vector<Expression> parts;
    std::vector<numeric> numbers;
    std::vector<Surd> roots;
    // A second list of values: the zeros of a denominator.
    std::vector<Surd> values;
    std::vector<int> multiplicities;
    bool turns = false;
    bool holds = false;
    bool none = false;
    bool brackets = false;
    int which = 0;
    Expressed expressed;
    ExactLine line;
    std::vector<Step> substeps;

    explicit Step(Move kind)
        : move(kind)
    {
    }
};

// The steps of a solution, in order.
class Steps
{
public:
    Step &add(Move move)
    {
        m_steps.emplace_back(move);
        return m_steps.back();
    }
    void add(Step step) { m_steps.push_back(std::move(step)); }
    const std::vector<Step> &list() const { return m_steps; }
    bool empty() const { return m_steps.empty(); }
    const Step &back() const { return m_steps.back(); }

private:
    std::vector<Step> m_steps;
};

} // namespace exact
