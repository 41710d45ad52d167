#pragma once

#include <QString>

#include <cstdint>

// An exact fraction p/q in lowest terms with q > 0, for solutions whose
// roots and answers must be exact. A result that does not fit raises
// ErrorClass::Overflow, a division by zero ErrorClass::DivisionByZero.
class Rational
{
public:
    constexpr Rational(std::int64_t whole = 0) // NOLINT: implicit on purpose
        : m_numerator(whole)
    {
    }
    // p/q reduced; raises for q = 0.
    Rational(std::int64_t numerator, std::int64_t denominator);

    // The number a pupil typed: a double read from a box is taken as the
    // shortest decimal that reads back as it (0,1 is 1/10, not the binary
    // value nearest to it).
    static Rational fromTyped(double value);

    std::int64_t numerator() const { return m_numerator; }
    std::int64_t denominator() const { return m_denominator; }
    bool isWhole() const { return m_denominator == 1; }
    int sign() const { return (m_numerator > 0) - (m_numerator < 0); }
    double toDouble() const { return double(m_numerator) / double(m_denominator); }

    friend Rational operator+(Rational a, Rational b);
    friend Rational operator-(Rational a, Rational b);
    friend Rational operator*(Rational a, Rational b);
    friend Rational operator/(Rational a, Rational b);
    friend Rational operator-(Rational a);

    friend bool operator==(Rational a, Rational b)
    {
        return a.m_numerator == b.m_numerator && a.m_denominator == b.m_denominator;
    }
    friend bool operator!=(Rational a, Rational b) { return !(a == b); }
    friend bool operator<(Rational a, Rational b);

private:
    static Rational reduced(__int128 numerator, __int128 denominator);

    std::int64_t m_numerator = 0;
    std::int64_t m_denominator = 1;
};
