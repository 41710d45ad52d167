#pragma once

// Numbers, polynomials, products and roots written as a textbook writes
// them.

#include "maths/factoring_p.h"
#include "maths/polynomial_p.h"
#include "maths/radicals_p.h"
#include "maths/surd_p.h"

#include <QString>

#include <vector>

namespace exact {

struct Expressed;

// "16", "3,5", "−1/3", "1E-400": a finite decimal as a decimal, another
// fraction reduced.
QString numberText(const numeric &value);
// "5/4", "−1/3", "12": a rational number as a reduced fraction, a whole
// number with all its digits.
QString fractionText(const numeric &value);
// The value of a numeric expression: "5√2", "2 − √3", "(1 + √5)/2"; its
// rational numbers as fractionText, or as decimals where decimals is set
// and they are finite.
QString rootSumText(const RootSum &value, bool decimals);
// A number as a factor of a product: a negative one in brackets.
QString bracketedIfNegative(const numeric &value);
// "²", "¹⁰", "⁻¹".
QString superscript(long long power);
// "₁", "₁₂".
QString subscript(std::size_t number);

// "x² − 4x", "3x − 3 − 2x − 8"; "0" for no terms.
QString termsText(const Terms &terms, const QString &name = QStringLiteral("x"));
QString polynomialText(const ex &polynomial, const QString &name = QStringLiteral("x"));
// A polynomial as one factor of a product: "x", "x²", "(x − 4)".
QString factorText(const ex &polynomial, const QString &name = QStringLiteral("x"));
// "2x(x − 3)", "(x − 1)²", "−(x + 2)".
QString productText(const numeric &coefficient, const std::vector<Factor> &factors,
    const QString &name = QStringLiteral("x"));

// "2", "3,5", "(5 − √13)/2", "2√3", "−√5/2"; with spacedSlash "(5 − √13) / 2".
QString surdText(const Surd &root, bool spacedSlash = false);
// The sign of the root of a power: √, ∛, ∜, ⁵√.
QString rootSign(int index);
// "≈ 0,697": rounded to three decimals, exactly.
QString approximateText(const Surd &root);
// "(x − 2)", "(x + √5)", "(x − (5 − √13)/2)".
QString rootFactorText(const Surd &root, bool spacedSlash = false);

// An unknown of a system expressed through the other, without "v =":
// "5 − x", "2x + 3", the number first where the letter would take a minus
// in front.
QString expressedText(const Expressed &expressed);
// The same with a value written in place of the letter: "5 − 2",
// "5 − (−1)", "2 · 3".
QString expressedTextAt(const Expressed &expressed, const QString &value, bool bracketed);
// What takes the place of the expressed letter in a side: bracketed unless
// it is a single letter.
QString substitutionText(const Expressed &expressed);

} // namespace exact
