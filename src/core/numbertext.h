#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <string>

// The rules by which numbers travel between texts and values. Every input
// box is read with NumberFromText and every computed number is written with
// TextFromNumber, both in the user's locale (a decimal comma on Russian
// systems). Failures raise RuntimeError: TypeMismatch for a text that is not a
// number, Overflow for a number beyond the range.

// Reads a number typed by the user: blanks around it, an optional sign,
// digits with the locale's decimal separator (and its digit-group separator
// between digit groups), an optional exponent "E"/"e" with sign and digits.
double NumberFromText(const QString &text, const QLocale &locale = QLocale());

// A number exactly as typed: (−1)^negative · digits · 10^exponent, where
// digits are the decimal digits of the mantissa without its separator
// ("1,5E3" is 15 · 10²). Leading zeros stay in digits.
struct TypedNumber {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

// Reads a number by the rules of NumberFromText, but exactly: nothing goes
// through a double, so 1E-400 and 9999999999999999 stay what they are. A
// power of ten beyond ten thousand places raises Overflow.
TypedNumber TypedNumberFromText(const QString &text, const QLocale &locale = QLocale());

// Writes a number the way every result text shows it: at most 15 significant
// digits, no trailing zeros, the locale's separator, exponent form ("1E+15",
// "1,5E-07") from 1E15 upwards and below 1E-5. Non-finite values raise
// Overflow.
QString TextFromNumber(double value, const QLocale &locale = QLocale());

// The same as a textbook writes it: the real minus sign "−" in place of "-"
// (new windows write their numbers so).
QString TextbookNumber(double value, const QLocale &locale = QLocale());

enum class WholeRange {
    Long,    // 32-bit
    Integer, // 16-bit
};

// Reads a whole number from settings and skin files: decimal text rounded to
// the nearest whole number (halves to even), or hexadecimal "&H..." with an
// optional trailing "&". Beyond the range of the target raises Overflow.
std::int32_t WholeFromText(
    const QString &text, WholeRange range = WholeRange::Long, const QLocale &locale = QLocale());

// Writes a number into the settings: "." as separator in every locale, a
// leading blank unless negative, no "0" before the point (one half is " .5").
QString SignedText(double value);
