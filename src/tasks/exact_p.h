#pragma once

// The exact arithmetic of typed tasks. GiNaC stays inside this folder: its
// types appear in its private headers and sources only, and what leaves the
// folder is text.

#include "core/numbertext.h"

#include <ginac/ginac.h>

#include <QString>
#include <QStringView>

#include <vector>

namespace exact {

using GiNaC::ex;
using GiNaC::numeric;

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

// Numbers and polynomials as a textbook writes them.

// "16", "3,5", "−1/3", "1E-400": a finite decimal as a decimal, another
// fraction reduced.
QString numberText(const numeric &value);
// "²", "¹⁰", "⁻¹".
QString superscript(long long power);

struct Monomial {
    numeric coefficient;
    int power;
};
using Terms = std::vector<Monomial>;

// The terms of an expanded polynomial in the unknown, highest power first.
Terms termsOf(const ex &polynomial);
// "x² − 4x", "3x − 3 − 2x − 8"; "0" for no terms.
QString termsText(const Terms &terms, const QString &name = QStringLiteral("x"));
QString polynomialText(const ex &polynomial, const QString &name = QStringLiteral("x"));
// A polynomial as one factor of a product: "x", "x²", "(x − 4)".
QString factorText(const ex &polynomial, const QString &name = QStringLiteral("x"));

struct Factor {
    ex polynomial;
    int power;
};
// The factors of a product as GiNaC's factor() gives it, each with its
// power, in GiNaC's order; the numbers among them are multiplied into
// content.
std::vector<Factor> factorsOfProduct(const ex &factored, numeric &content);
// "2x(x − 3)", "(x − 1)²", "−(x + 2)".
QString productText(const numeric &coefficient, const std::vector<Factor> &factors,
    const QString &name = QStringLiteral("x"));

// The coefficients of a polynomial, the one of x^k at k; none for 0.
std::vector<numeric> coefficientsOf(const ex &polynomial);
// The content of coefficients, signed as the last (leading) one: dividing by
// it leaves whole, coprime coefficients and a positive leading one.
numeric contentOf(const std::vector<numeric> &coefficients);
ex polynomialOf(const std::vector<numeric> &coefficients);

// An exact root p + q√m, m a whole number above 1 without small square
// factors (m = 1 and q = 0 for a rational one).
struct Surd {
    numeric p;
    numeric q = 0;
    numeric m = 1;

    static Surd rational(const numeric &value) { return { value, 0, 1 }; }
    bool isRational() const { return q.is_zero(); }
    ex value() const;
};

// The sign of a + b√m, exactly.
int signOf(const numeric &a, const numeric &b, const numeric &m);
// −1, 0 or 1 as left is below, equal to or above right.
int compare(const Surd &left, const Surd &right);
// √n = k√m with the square factors that trial division finds taken out.
void takeOutSquares(const numeric &n, numeric &k, numeric &m);
// The roots of a·x² + b·x + c with D = b² − 4ac > 0, the smaller first.
std::vector<Surd> quadraticRoots(const numeric &a, const numeric &b, const numeric &c);

// "2", "3,5", "(5 − √13)/2", "2√3", "−√5/2"; with spacedSlash "(5 − √13) / 2".
QString surdText(const Surd &root, bool spacedSlash = false);
// "≈ 0,697": rounded to three decimals, exactly.
QString approximateText(const Surd &root);
// ⌊p + q√m⌋, exactly.
numeric floorOf(const Surd &value);
// Where the root lies on a drawing; infinite beyond a double's range.
double drawingValue(const Surd &root);

} // namespace exact
