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

// A task without sense, such as a division by zero: the whole sentence.
struct Senseless {
    QString sentence;
};
// "√(−4) не имеет смысла: под корнем отрицательное число."
Senseless negativeUnderRoot(const QString &root);

numeric exactNumber(const TypedNumber &number);

// A number of a formula as the reader kept it: digits with "," or ".",
// an exponent "E+15" behind.
TypedNumber typedFromFormula(QStringView text);

} // namespace exact
