/*
 * Converts between number texts and doubles by hand rather than through QLocale's parsing.
 * scanNumber splits a trimmed text into an ASCII sign-and-digits mantissa and a saturated
 * exponent; NumberFromText hands these to std::from_chars, and TypedNumberFromText keeps them as
 * exact digits. formatNumber rounds a double to 15 significant digits through std::to_chars and
 * lays them out in fixed or exponent form; TextFromNumber, TextbookNumber and SignedText differ
 * only in separator and sign. WholeFromText reads "&H" text itself and otherwise rounds a
 * NumberFromText result into a 16- or 32-bit range. Every failure leaves through raise as a
 * RuntimeError.
 */
#include "core/numbertext.h"

#include "core/runtimeerror.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Only space and tab count as blanks; a line feed or other white space stays in the text and makes
// it no number.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// True when three digits start at the given index and no fourth follows. In "1 0000" the group is
// refused, so the scan stops at the blank and the text fails.
bool isDigitGroup(QStringView text, qsizetype at)
{
    if (at + 3 > text.size())
        return false;
    for (qsizetype i = at; i < at + 3; ++i) {
        if (!isDigit(text[i]))
            return false;
    }
    return at + 3 == text.size() || !isDigit(text[at + 3]);
}

[[noreturn]] void raise(ErrorClass errorClass)
{
    throw RuntimeError(errorClass);
}

// The pieces of a number text, normalised to ASCII for std::from_chars.
struct ScannedNumber {
    std::string mantissa;   // digits with an optional '.', sign in front
    long long exponent = 0; // saturated
    bool exponentPresent = false;
    std::string exponentText;
};

ScannedNumber scanNumber(QStringView text, const QLocale &locale)
{
    // Both separators are matched as whole strings, however many characters they hold.
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();

    ScannedNumber scanned;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only a minus is kept, because from_chars takes no leading '+'.
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            scanned.mantissa.push_back('-');
        ++i;
    }

    int digitCount = 0;
    bool seenSeparator = false;
    while (i < n) {
        const QChar c = text[i];
        if (isDigit(c)) {
            scanned.mantissa.push_back(char(c.unicode()));
            ++digitCount;
            ++i;
        } else if (!seenSeparator && !decimal.isEmpty() && text.mid(i).startsWith(decimal)) {
            scanned.mantissa.push_back('.');
            seenSeparator = true;
            i += decimal.size();
        } else if (!seenSeparator && !group.isEmpty() && digitCount > 0 && isDigit(text[i - 1])
            && text.mid(i).startsWith(group) && isDigitGroup(text, i + group.size())) {
            // A digit-group separator only before a group of three digits of
            // the whole part ("1 000"), so "0,5" is no number where the
            // comma separates groups.
            i += group.size();
        } else {
            break;
        }
    }
    // Texts such as "-", "." or "E5" have no digit before the exponent and are no number.
    if (digitCount == 0)
        raise(ErrorClass::TypeMismatch);

    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            negative = text[i] == QLatin1Char('-');
            ++i;
        }
        int exponentDigits = 0;
        long long exponent = 0;
        while (i < n && isDigit(text[i])) {
            // From 10^9 on, further digits are counted but not added, so a long exponent cannot
            // overflow; the capped value is still far beyond a double or the 10000 limit.
            if (exponent < 1000000000LL)
                exponent = exponent * 10 + (text[i].unicode() - '0');
            ++exponentDigits;
            ++i;
        }
        // "1E" or "1E+" is a mismatch, not a plain 1.
        if (exponentDigits == 0)
            raise(ErrorClass::TypeMismatch);
        scanned.exponent = negative ? -exponent : exponent;
        scanned.exponentPresent = true;
    }
    // Any character left over, such as a unit or a second sign, fails the whole text.
    if (i != n)
        raise(ErrorClass::TypeMismatch);
    return scanned;
}

// The power of ten of the first non-zero digit of a scanned number.
long long orderOfMagnitude(const ScannedNumber &scanned)
{
    // For mantissa "0.0025" and exponent 0: one whole digit, first non-zero digit at index 3,
    // giving 1 − 1 − 3 = −3. For "120" with exponent 5: 3 − 1 − 0 + 5 = 7.
    long long wholeDigits = 0;
    long long firstNonZero = -1;
    long long index = 0;
    bool inFraction = false;
    for (char c : scanned.mantissa) {
        if (c == '-')
            continue;
        if (c == '.') {
            inFraction = true;
            continue;
        }
        if (!inFraction)
            ++wholeDigits;
        if (firstNonZero < 0 && c != '0')
            firstNonZero = index;
        ++index;
    }
    // A mantissa of zeros alone has no non-zero digit; the far negative order keeps the caller
    // from reading it as an overflow.
    if (firstNonZero < 0)
        return std::numeric_limits<long long>::min() / 2;
    return wholeDigits - 1 - firstNonZero + scanned.exponent;
}

struct Digits {
    bool negative = false;
    std::string significant; // 1 to 15 digits, no trailing zeros
    int exponent = 0;        // power of ten of the first digit
};

// Rounds to 15 significant digits.
Digits significantDigits(double value)
{
    // Fourteen digits after the point give 15 significant digits, rounded by to_chars: 2/3 becomes
    // "6.66666666666667e-01".
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    Digits digits;
    std::size_t i = 0;
    if (text[i] == '-') {
        digits.negative = true;
        ++i;
    }
    const std::size_t e = text.find('e');
    for (; i < e; ++i) {
        if (text[i] != '.')
            digits.significant.push_back(text[i]);
    }
    // Trailing zeros go, so 100 keeps just "1". Rounding can carry: 9.999999999999999 comes back
    // as "1" with exponent 1.
    while (digits.significant.size() > 1 && digits.significant.back() == '0')
        digits.significant.pop_back();
    digits.exponent = std::atoi(text.c_str() + e + 1);
    return digits;
}

QString formatNumber(double value, const QString &separator)
{
    if (!std::isfinite(value))
        raise(ErrorClass::Overflow);
    // Negative zero compares equal to zero and is written "0" without a sign.
    if (value == 0.0)
        return QStringLiteral("0");

    const Digits digits = significantDigits(value);
    const QString significant = QString::fromLatin1(digits.significant.c_str());
    QString text;
    if (digits.negative)
        text += QLatin1Char('-');

    // Exponent form has at least two exponent digits: 1.5E-7 in a comma locale is "1,5E-07", and
    // 1E20 is "1E+20".
    if (digits.exponent >= 15 || digits.exponent < -5) {
        text += significant.at(0);
        if (significant.size() > 1)
            text += separator + significant.mid(1);
        text += QLatin1Char('E');
        text += digits.exponent < 0 ? QLatin1Char('-') : QLatin1Char('+');
        text += QStringLiteral("%1").arg(std::abs(digits.exponent), 2, 10, QLatin1Char('0'));
        return text;
    }

    if (digits.exponent >= 0) {
        const int wholeDigits = digits.exponent + 1;
        // For 1234.5 the exponent 3 gives four whole digits, so "12345" splits into "1234" and
        // "5". For 1200, "12" is padded with two zeros.
        if (significant.size() <= wholeDigits) {
            text += significant;
            text += QString(wholeDigits - significant.size(), QLatin1Char('0'));
        } else {
            text += significant.left(wholeDigits);
            text += separator;
            text += significant.mid(wholeDigits);
        }
    } else {
        // For 0.00125 the exponent is −3, so two zeros stand between "0." and "125".
        text += QLatin1Char('0');
        text += separator;
        text += QString(-digits.exponent - 1, QLatin1Char('0'));
        text += significant;
    }
    return text;
}

} // namespace

double NumberFromText(const QString &text, const QLocale &locale)
{
    const ScannedNumber scanned = scanNumber(trimBlanks(text), locale);
    // The ASCII text rebuilt here has "." and no group separators, whatever the locale, as
    // from_chars needs.
    std::string ascii = scanned.mantissa;
    if (scanned.exponentPresent) {
        ascii += 'e';
        ascii += std::to_string(scanned.exponent);
    }

    double value = 0.0;
    const char *first = ascii.data();
    const char *last = ascii.data() + ascii.size();
    const auto result = std::from_chars(first, last, value);
    // from_chars reports out of range for both too large and too small values; orderOfMagnitude
    // tells them apart. 1E400 raises Overflow, while 1E-400 reads as zero with its sign.
    if (result.ec == std::errc::result_out_of_range) {
        if (orderOfMagnitude(scanned) > 0)
            raise(ErrorClass::Overflow);
        // Too small to hold: it reads as zero.
        return scanned.mantissa.front() == '-' ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != last)
        raise(ErrorClass::TypeMismatch);
    if (!std::isfinite(value))
        raise(ErrorClass::Overflow);
    return value;
}

TypedNumber TypedNumberFromText(const QString &text, const QLocale &locale)
{
    constexpr long long largestExponent = 10000;
    const ScannedNumber scanned = scanNumber(trimBlanks(text), locale);
    TypedNumber number;
    long long decimals = 0;
    bool inFraction = false;
    for (const char c : scanned.mantissa) {
        if (c == '-') {
            number.negative = true;
        } else if (c == '.') {
            inFraction = true;
        } else {
            number.digits.push_back(c);
            decimals += inFraction ? 1 : 0;
        }
    }
    // The limit applies to the exponent as typed: "0.001E10000" passes and ends with exponent
    // 9997.
    if (scanned.exponent > largestExponent || scanned.exponent < -largestExponent)
        raise(ErrorClass::Overflow);
    // "-0.25" gives the digits "025", two decimals, exponent −2 and negative set.
    number.exponent = scanned.exponent - decimals;
    return number;
}

QString TextFromNumber(double value, const QLocale &locale)
{
    return formatNumber(value, locale.decimalPoint());
}

QString TextbookNumber(double value, const QLocale &locale)
{
    QString text = TextFromNumber(value, locale);
    // Every hyphen is replaced, including the one in an exponent: "1E-07" becomes "1E−07".
    text.replace(QLatin1Char('-'), QChar(0x2212));
    return text;
}

std::int32_t WholeFromText(const QString &text, WholeRange range, const QLocale &locale)
{
    const QStringView trimmed = trimBlanks(text);
    const bool isLong = range == WholeRange::Long;

    // The hexadecimal form takes no sign: "-&H10" goes down the decimal path and is a mismatch.
    if (trimmed.size() >= 2 && trimmed[0] == QLatin1Char('&')
        && (trimmed[1] == QLatin1Char('H') || trimmed[1] == QLatin1Char('h'))) {
        QStringView digits = trimmed.mid(2);
        if (digits.endsWith(QLatin1Char('&')))
            digits.chop(1);
        if (digits.isEmpty())
            raise(ErrorClass::TypeMismatch);
        // The whole text is checked for its shape before its size: a long
        // text with a stray character is a mismatch, not an overflow.
        const auto digitOf
            = [](QChar c) { return QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper()); };
        for (QChar c : digits) {
            if (digitOf(c) < 0)
                raise(ErrorClass::TypeMismatch);
        }
        // Hexadecimal text is a positive number like decimal text: "&HFFFF"
        // does not fit 16 bits and "&H80000000" does not fit 32.
        const std::uint64_t limit = isLong ? 0x7FFFFFFFull : 0x7FFFull;
        std::uint64_t value = 0;
        for (QChar c : digits) {
            // Checking after each digit stops the sum long before uint64 could overflow. For
            // Integer, "&H7FFF" gives 32767, and "&H8000" fails at its fourth digit.
            value = value * 16 + std::uint64_t(digitOf(c));
            if (value > limit)
                raise(ErrorClass::Overflow);
        }
        return std::int32_t(value);
    }

    const double number = NumberFromText(trimmed.toString(), locale);
    // 2.5 reads as 2 and 3.5 as 4; 32767.5 rounds to 32768 and is out of the Integer range.
    const double rounded = std::nearbyint(number); // halves to the even neighbour
    const double low = isLong ? -2147483648.0 : -32768.0;
    const double high = isLong ? 2147483647.0 : 32767.0;
    // The range is checked after rounding, so −32768.4 still fits Integer.
    if (!(rounded >= low && rounded <= high))
        raise(ErrorClass::Overflow);
    return std::int32_t(rounded);
}

QString SignedText(double value)
{
    // 0.5 becomes " .5", −0.25 becomes "-.25", and 0 becomes " 0".
    QString text = formatNumber(value, QStringLiteral("."));
    const bool negative = text.startsWith(QLatin1Char('-'));
    const qsizetype digitsStart = negative ? 1 : 0;
    if (text.mid(digitsStart).startsWith(QLatin1String("0.")))
        text.remove(digitsStart, 1);
    if (!negative)
        text.prepend(QLatin1Char(' '));
    return text;
}
