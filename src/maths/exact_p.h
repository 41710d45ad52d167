#pragma once

// The exact arithmetic of school mathematics. GiNaC stays inside this
// folder: its types appear in its private headers (*_p.h) and sources only,
// and what leaves the folder is plain values and text.

#include "core/numbertext.h"

#include <ginac/ginac.h>

#include <QString>
#include <QStringView>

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

// A task without sense, such as a division by zero: the whole sentence.
struct Senseless {
    QString sentence;
};

numeric exactNumber(const TypedNumber &number);

// A number of a formula as the reader kept it: digits with "," or ".",
// an exponent "E+15" behind.
TypedNumber typedFromFormula(QStringView text);

} // namespace exact
