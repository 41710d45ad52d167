/*
 * Registers the held modulus function and supplies the shared unknowns and the conversion of typed
 * numbers into exact GiNaC numbers. GiNaC tells symbols apart by identity, not by name, so
 * unknown() and secondUnknown() keep function-local statics, and every caller gets the same x and
 * y.
 */
#include "maths/exact_p.h"

#include <algorithm>

namespace exact {

namespace {

ex modulusEvaluated(const ex &argument)
{
    // A number is worked out to its absolute value at once. Anything else stays held, so |f|
    // remains as written.
    if (GiNaC::is_a<numeric>(argument))
        return GiNaC::abs(GiNaC::ex_to<numeric>(argument));
    return modulus(argument).hold();
}

} // namespace

REGISTER_FUNCTION(modulus, eval_func(modulusEvaluated))

const GiNaC::symbol &unknown()
{
    static const GiNaC::symbol x(std::string("x"));
    return x;
}

const GiNaC::symbol &secondUnknown()
{
    static const GiNaC::symbol y(std::string("y"));
    return y;
}

numeric exactNumber(const TypedNumber &number)
{
    std::string digits = number.digits;
    const auto first = digits.find_first_not_of('0');
    // Leading zeros are stripped, and all zeros become "0", so "0012" reads as 12.
    digits = first == std::string::npos ? std::string("0") : digits.substr(first);
    numeric value(digits.c_str());
    if (number.exponent != 0)
        value *= GiNaC::pow(numeric(10), numeric(number.exponent));
    return number.negative ? -value : value;
}

TypedNumber typedFromFormula(QStringView text)
{
    TypedNumber number;
    long long decimals = 0;
    bool inFraction = false;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            inFraction = true;
        } else if (c.isDigit()) {
            number.digits.push_back(char(c.unicode()));
            // "1,25E+3" gives digits 125, two decimals and exponent 3, so the value is 125·10¹ =
            // 1250.
            decimals += inFraction ? 1 : 0;
        } else {
            break;
        }
    }
    long long exponent = 0;
    if (i < text.size() && text[i] == QLatin1Char('E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == QLatin1Char('-');
        if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        for (; i < text.size() && text[i].isDigit(); ++i)
            exponent = std::min(exponent * 10 + (text[i].unicode() - '0'), 1000000LL);
        if (negative)
            exponent = -exponent;
    }
    number.exponent = exponent - decimals;
    return number;
}

} // namespace exact
