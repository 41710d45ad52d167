#pragma once

// The exact arithmetic of school mathematics. GiNaC stays inside this
// folder: its types appear in its private headers (*_p.h) and sources only,
// and what leaves the folder is plain values and text.

#include "core/numbertext.h"

#include <ginac/ginac.h>

#include <QString>
#include <QStringView>

#include <cstdint>

namespace exact {

using GiNaC::ex;
using GiNaC::numeric;

// |f| as the task writes it. GiNaC's own abs() of an expression in x
// (a complex symbol to it) writes |f|² as f·conjugate(f); this one stays
// as written, and is worked out at once only for a number.
DECLARE_FUNCTION_1P(modulus)

// The unknown of every task.
const GiNaC::symbol &unknown();
// The second unknown of a system.
const GiNaC::symbol &secondUnknown();

// A task that was read but is not solved: why, in the words that follow
// "Это задание пока не решается: ".
struct Refusal {
    QString reason;
};

// The reasons the methods give for a task they do not solve; each is worded
// once, in the wording file.
enum class Unsolved : std::uint8_t {
    NotExact,                // the exact arithmetic gave up
    NotConfirmed,            // the answer does not hold in the task as typed
    ProgressionNotConfirmed, // the progression found does not give what is given
    // Progressions.
    AnswerTooLong, // more than 10,000 digits
    FractionalPowerInFormula,
    PowerTooComplex,
    FormulaNotExact,
    NthTermNotExact,
    RecurrenceNotExact,
    TermsTooFarApart, // for q to be found from them
    MoreThanOneQuestion,
    SumGiven,
    // Roots, fractions and polynomials of equations.
    RadicandTooLarge,
    RootsNotWritten,
    RootsOfRoots,
    TooManyFractions,
    CommonDenominatorTooHigh,
    NotAPolynomial,
    EquationDegreeTooHigh,
    // Numbers and expressions.
    NumberTooLong, // more than 10,000 digits on the way
    TooManyRoots,
    ModulusInExpression,
    NumberPi,
    NumberE,
    Remainder,
    RootUnderRoot,
    RootOfTooLarge,
    DivisionByZero, // by a sum of roots that comes out zero
    DivisionByManyRoots,
    FractionalPower,
    // Inequalities, roots of x and equations of higher degree.
    EqualsBesideInequality,
    DoubleInequalityTurns,
    UnknownOutsideMiddle,
    MiddleNotLinear,
    RootOfXUnderRoot,
    RootOfXInDenominator,
    RootsOfXMultiplied,
    RootNotChecked,
    WholeInterval,
    MoreThanTwoRootsOfX,
    RootOfXTimesX,
    RootOfXAndFraction,
    RootOfXInDoubleInequality,
    MoreThanOneRootOfXInInequality,
    RootOnBothSides,
    RootTimesXInInequality,
    DegreeAboveFour,
    HighDegreeNoRationalRoot, // above the fourth
    // Reading a task's numbers and letters.
    RootOfX,
    RootOfNumber,
    SumOfFractionsTooLong,
    PowerTooHigh,
    UnknownInExponent,
    PowerNotExact,
    FractionalPowerOfX,
    NumberTooLarge,
    // Systems.
    PairNotChecked,
    TooManyCases,
    CaseWithManySolutions,
    SystemWithManySolutions,
    SubstitutedAboveSecond,
    NotReducedToOneUnknown,
    UnknownInDenominatorOfSystem,
    NoYInSystem,
    EquationWithoutUnknowns,
    SystemAboveSecond,
    EqualsInInequalities,
    YInInequality,
    NotSymmetric,
    TwoEquals,
    ModulusAndDenominator,
    ModulusInSystem,
    ModulusNotOpened,
    TooManyModuli,
    TooManyRanges,
    MoreThanTwoEquations,
    EquationsAndInequalities,
    NewUnknownZero,
    NewUnknownAnyValue, // the equation in the new unknown holds for every value of it
    NewUnknownAnyX,     // the equation for the new unknown's value holds for every x
    DegreeTooHigh,
    NumbersTooLong, // too long for a polynomial of its degree to be factored
    // Roots of numbers as coefficients.
    RootOfNumberThere, // an irrational root of a number where only a polynomial takes it
    RootsOfDifferentNumbers,
    RootOfDiscriminant,    // the discriminant has no root of the coefficients' kind
    RootCoefficientDegree, // x in a power above the second beside a root of a number
    RootOfLargeNumber,
    RootUnderRootOfNumber,
    RootsOfTwoRoots, // the roots would hold roots of two different numbers
};
Refusal refusalFor(Unsolved why);
// "в уравнении t² = 2 справа иррациональное число".
Refusal irrationalRightSide(const QString &equation);
// "корни многочлена x⁵ + x + 1 не выражаются через квадратные корни".
Refusal noSquareRootsFor(const QString &polynomial);
// "у многочлена x³ + x + 1 нет рационального корня, а другие способы к нему
// не подходят".
Refusal noRationalRoot(const QString &polynomial);
// "в значении a₁ = 2b есть буква".
Refusal letterInGivenValue(const QString &given);
// "значение a₁ = … не вычислить точно".
Refusal givenValueNotExact(const QString &given);
// "знаменатель q, для которого q³ = 2, не записывается точно дробью".
Refusal ratioNotAFraction(int power, const QString &value);
// "кроме x, в нём есть буква a" ("кроме x и y" in a system).
Refusal otherLetter(const QString &letter, bool withY);
// "в нём слишком много множителей (больше 10000)".
Refusal tooManyFactors(int most);
// "в нём есть функция sin".
Refusal functionInTask(const QString &name);
// "в выражении не дано значение буквы b".
Refusal letterNotGiven(const QString &letter);

// A task without sense, such as a division by zero: the whole sentence.
struct Senseless {
    QString sentence;
};
// "В задании есть деление на нуль."
Senseless divisionByZero();
// "В задании есть 0⁰, а такое выражение не имеет смысла."
Senseless zeroToTheZero();
// "При a = −3 знаменатель обращается в нуль: выражение не имеет смысла."
Senseless zeroDenominatorAt(const QString &at);
// "√(−4) не имеет смысла: под корнем отрицательное число."
Senseless negativeUnderRoot(const QString &root);

numeric exactNumber(const TypedNumber &number);

// A number of a formula as the reader kept it: digits with "," or ".",
// an exponent "E+15" behind.
TypedNumber typedFromFormula(QStringView text);

} // namespace exact
