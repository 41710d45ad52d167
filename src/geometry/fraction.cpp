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
    outcome.written.result = FractionTexts { numberText(result.whole), numberText(result.numerator),
        numberText(result.denominator) };
    return outcome;
}

FractionOutcome answer(Operation operation, double A, double B, double C, double D)
{
    MixedNumber result;
    try {
        if (B == 0 || D == 0)
            return {};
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
        FractionResultStep(N.value(), S.value(), result);
    } catch (const RuntimeError &) {
        // The boxes show the result as far as it was reached.
    }
    return shownResult(result);
}

} // namespace

void FractionResultStep(double N, double S, MixedNumber &result)
{
    if (N > S) {
        result.whole = std::trunc((Checked(N) / S).value());
        result.numerator = (Checked(N) - Checked(result.whole) * S).value();
        result.denominator = S;
    } else if (N < S) {
        result.whole = 0;
        result.numerator = N;
        result.denominator = S;
    } else {
        result.whole = 1;
        result.numerator = 0;
        result.denominator = 0;
    }
    reduce(result);
}

FractionOutcome FractionSum(double A, double B, double C, double D)
{
    return answer(Operation::Sum, A, B, C, D);
}

FractionOutcome FractionProduct(double A, double B, double C, double D)
{
    return answer(Operation::Product, A, B, C, D);
}

FractionOutcome FractionFailure(ErrorClass)
{
    // Nothing was reached: the result is 0, 0, 0.
    return shownResult(MixedNumber());
}
