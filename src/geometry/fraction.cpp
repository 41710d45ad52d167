#include "geometry/fraction.h"

#include "core/checked.h"
#include "core/numbertext.h"
#include "core/runtimeerror.h"

#include <cmath>

namespace {

bool isWhole(double value)
{
    return std::isfinite(value) && std::trunc(value) == value;
}

// Euclid on whole doubles. fmod is exact, so this is the true greatest
// common divisor even far beyond 2 to the power 53, in a few hundred steps
// at most.
double greatestCommonDivisor(double a, double b)
{
    a = std::fabs(a);
    b = std::fabs(b);
    while (b != 0) {
        const double rest = std::fmod(a, b);
        a = b;
        b = rest;
    }
    return a;
}

void reduce(MixedNumber &result)
{
    double &R = result.numerator;
    double &Q = result.denominator;
    if (R >= 2 && isWhole(R) && isWhole(Q)) {
        // Both divisions are exact: the quotients' odd parts are no larger
        // than those of R and Q.
        const double divisor = greatestCommonDivisor(R, Q);
        R /= divisor;
        Q /= divisor;
    }
    if (R == 0)
        Q = 0;
}

enum class Operation { Sum, Product };

FractionOutcome shownResult(const MixedNumber &result)
{
    FractionOutcome outcome;
    outcome.answer = QString();
    // A whole number is written as one: "1", not "1 0/0", which reads as
    // undefined.
    if (result.numerator == 0)
        outcome.written.result = FractionTexts { numberText(result.whole), QString(), QString() };
    else
        outcome.written.result = FractionTexts { numberText(result.whole),
            numberText(result.numerator), numberText(result.denominator) };
    return outcome;
}

FractionOutcome zeroDenominator(int box)
{
    FractionOutcome outcome;
    outcome.answer = QStringLiteral("Знаменатель не может быть равен нулю!");
    outcome.written.wrongBox = box;
    return outcome;
}

FractionOutcome answer(Operation operation, double A, double B, double C, double D)
{
    if (B == 0)
        return zeroDenominator(1);
    if (D == 0)
        return zeroDenominator(3);
    try {
        Checked N;
        Checked S;
        if (operation == Operation::Product) {
            N = Checked(C) * A;
            S = Checked(D) * B;
        } else if (B == D) {
            N = Checked(A) + C;
            S = B;
        } else {
            N = Checked(C) * B + Checked(D) * A;
            S = Checked(D) * B;
        }
        // Denominators too small for a double multiply to 0; there is no
        // fraction left to show.
        if (S == 0)
            return FractionFailure(ErrorClass::TypeMismatch);
        MixedNumber result;
        FractionResultStep(N.value(), S.value(), result);
        return shownResult(result);
    } catch (const RuntimeError &error) {
        return FractionFailure(error.errorClass());
    }
}

} // namespace

void FractionResultStep(double N, double S, MixedNumber &result)
{
    const bool negative = N != 0 && (N < 0) != (S < 0);
    const double size = std::fabs(N);
    const double part = std::fabs(S);
    if (size > part) {
        result.whole = std::trunc((Checked(size) / part).value());
        result.numerator = (Checked(size) - Checked(result.whole) * part).value();
        result.denominator = part;
    } else if (size < part) {
        result.whole = 0;
        result.numerator = size;
        result.denominator = part;
    } else {
        result.whole = 1;
        result.numerator = 0;
        result.denominator = 0;
    }
    reduce(result);
    if (negative) {
        if (result.whole != 0)
            result.whole = -result.whole;
        else
            result.numerator = -result.numerator;
    }
}

FractionOutcome FractionSum(double A, double B, double C, double D)
{
    return answer(Operation::Sum, A, B, C, D);
}

FractionOutcome FractionProduct(double A, double B, double C, double D)
{
    return answer(Operation::Product, A, B, C, D);
}

FractionOutcome FractionFailure(ErrorClass error)
{
    // Only a number beyond the range is too large; anything else the boxes
    // hold cannot be used.
    return failedOutcome<FractionWritten>(error,
        { { tooLargeAnswer(ShowButton::Keeps),
              wrongInputAnswer(ErrorClass::TypeMismatch, ShowButton::Keeps),
              wrongInputAnswer(ErrorClass::DivisionByZero, ShowButton::Keeps),
              wrongInputAnswer(ErrorClass::InvalidArgument, ShowButton::Keeps) },
            ShowButton::Keeps });
}
