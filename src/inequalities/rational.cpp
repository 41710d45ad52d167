/*
 * Exact fractions kept in 64-bit parts, with every intermediate product done in 128 bits. Each
 * result passes through reduced, which normalises the sign, divides out the gcd and then checks
 * the range. fromTyped turns a double into the decimal it prints as before making it a fraction.
 */
#include "inequalities/rational.h"

#include "core/runtimeerror.h"

#include <charconv>
#include <limits>

namespace {

// Euclid's algorithm on absolute values; gcd(0, d) is d, so 0/d reduces to 0/1.
__int128 gcd(__int128 a, __int128 b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

constexpr __int128 int64Max = std::numeric_limits<std::int64_t>::max();

} // namespace

Rational::Rational(std::int64_t numerator, std::int64_t denominator)
{
    *this = reduced(numerator, denominator);
}

Rational Rational::reduced(__int128 numerator, __int128 denominator)
{
    // 0/0 raises Overflow, and any other zero denominator raises DivisionByZero.
    if (denominator == 0)
        throw RuntimeError(numerator == 0 ? ErrorClass::Overflow : ErrorClass::DivisionByZero);
    // The sign moves to the numerator, which keeps the denominator positive for operator< and for
    // equality.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const __int128 common = gcd(numerator, denominator);
    if (common > 1) {
        numerator /= common;
        denominator /= common;
    }
    // The numerator must stay within ±int64Max, excluding the lowest int64 value, so unary minus
    // can negate it without overflow.
    if (numerator > int64Max || numerator < -int64Max || denominator > int64Max)
        throw RuntimeError(ErrorClass::Overflow);
    Rational result;
    result.m_numerator = std::int64_t(numerator);
    result.m_denominator = std::int64_t(denominator);
    return result;
}

Rational Rational::fromTyped(double value)
{
    // to_chars in scientific form without a precision writes the shortest text that reads back as
    // the same double.
    char text[64];
    const auto written
        = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    if (written.ec != std::errc())
        throw RuntimeError(ErrorClass::Overflow);
    // d.ddddde±x: the digits as a whole number, then the power of ten.
    __int128 digits = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    bool negative = false;
    const char *c = text;
    if (*c == '-') {
        negative = true;
        ++c;
    }
    // 2.5 is written "2.5e+00": digits becomes 25 and fractionDigits becomes 1.
    for (; c != written.ptr && *c != 'e'; ++c) {
        if (*c == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + (*c - '0');
        if (afterPoint)
            ++fractionDigits;
    }
    // The exponent's text ends where to_chars stopped writing.
    int written10 = 0;
    const char *exponentText = c + 1;
    if (exponentText != written.ptr && *exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, written.ptr, written10);
    // For 2.5 the exponent is 0 − 1 = −1, giving reduced(25, 10) = 5/2; 0.1 is written "1e-01" and
    // gives 1/10.
    const int exponent = written10 - fractionDigits;
    // Keeping the exponent within ±18 means the power fits in 128 bits, and so does up to 17
    // digits times it; reduced then checks the result against int64.
    if (exponent > 18 || exponent < -18)
        throw RuntimeError(ErrorClass::Overflow);
    __int128 power = 1;
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i)
        power *= 10;
    if (negative)
        digits = -digits;
    return exponent >= 0 ? reduced(digits * power, 1) : reduced(digits, power);
}

Rational operator+(Rational a, Rational b)
{
    return Rational::reduced(
        __int128(a.m_numerator) * b.m_denominator + __int128(b.m_numerator) * a.m_denominator,
        __int128(a.m_denominator) * b.m_denominator);
}

Rational operator-(Rational a, Rational b)
{
    return a + -b;
}

Rational operator-(Rational a)
{
    // No reduction is needed, because the numerator's range is symmetric.
    a.m_numerator = -a.m_numerator;
    return a;
}

Rational operator*(Rational a, Rational b)
{
    return Rational::reduced(
        __int128(a.m_numerator) * b.m_numerator, __int128(a.m_denominator) * b.m_denominator);
}

Rational operator/(Rational a, Rational b)
{
    return Rational::reduced(
        __int128(a.m_numerator) * b.m_denominator, __int128(a.m_denominator) * b.m_numerator);
}

bool operator<(Rational a, Rational b)
{
    // Cross-multiplying keeps the order only because both denominators are positive.
    return __int128(a.m_numerator) * b.m_denominator < __int128(b.m_numerator) * a.m_denominator;
}
