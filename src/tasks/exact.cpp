/*
 * Exact arithmetic on GiNaC rationals and on surds p + q√m, and the texts the solutions show for
 * them. Typed numbers become exact numerics. numberText writes a rational as a decimal when its
 * denominator has no prime factors but 2 and 5, and as a fraction otherwise. Polynomials in the
 * shared symbol x are read into coefficients and terms and written back as sums and products.
 * Roots from quadraticRoots are ordered, floored, rounded and written exactly; only drawingValue
 * turns one into a double.
 */
#include "tasks/exact_p.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace exact {

namespace {

// The typographic minus that negative numbers, terms and roots are written with.
const QChar minusSign(0x2212);

// Digits of a whole number, without its sign.
QString wholeDigits(const numeric &whole)
{
    std::ostringstream stream;
    stream << GiNaC::abs(whole);
    return QString::fromStdString(stream.str());
}

QString wholeText(const numeric &whole)
{
    return whole.is_negative() ? minusSign + wholeDigits(whole) : wholeDigits(whole);
}

// Floor of n / d for whole numbers, d > 0.
numeric floorDivision(const numeric &n, const numeric &d)
{
    numeric remainder;
    // iquo truncates toward zero, so a negative n with a remainder needs one less: −7 / 2 gives
    // −3, corrected to −4.
    numeric quotient = GiNaC::iquo(n, d, remainder);
    if (!remainder.is_zero() && n.is_negative())
        quotient -= 1;
    return quotient;
}

bool isSquare(const numeric &n)
{
    if (n.is_negative())
        return false;
    const numeric root = GiNaC::isqrt(n);
    return root * root == n;
}

// A finite decimal m·10^e with m not ending in 0, when value is one.
// How many times base divides n (n ≠ 0), taken out of n: by the largest
// powers of base first, so that a number of tens of thousands of digits
// takes a few dozen divisions, not one a digit.
long long takeOutPowers(numeric &n, long base)
{
    long long count = 0;
    // No power of base above n divides it: start below the number's size.
    long long step = 1;
    // int_length counts the bits of |n|; with base 2, 5 or 10, no larger exponent can divide n, so
    // step starts at the largest power of two within that count.
    while (step * 2 <= GiNaC::abs(n).int_length())
        step *= 2;
    // Powers are tried from the top, building the count like a binary number: n = 1000 (10 bits)
    // fails at 2⁸ and 2⁴, takes 2² and 2¹, and returns 3, leaving 125.
    for (; step >= 1; step /= 2) {
        const numeric power = numeric(base).power(numeric(step));
        while (GiNaC::irem(n, power).is_zero()) {
            n = n / power;
            count += step;
        }
    }
    return count;
}

bool asDecimal(const numeric &value, numeric &mantissa, long long &exponent)
{
    numeric denominator = value.denom();
    // Only the 2s and 5s of a denominator can be cleared by a power of ten; anything left means
    // there is no finite decimal.
    const long long twos = takeOutPowers(denominator, 2);
    const long long fives = takeOutPowers(denominator, 5);
    if (denominator != 1)
        return false;
    // 3/40 has 40 = 2³·5, so places is 3, mantissa 75 and exponent −3, giving 0.075. Trailing
    // zeros then move into the exponent, so 300 gives mantissa 3 and exponent 2.
    const long long places = std::max(twos, fives);
    mantissa = value * numeric(10).power(numeric(places));
    exponent = -places;
    if (mantissa.is_zero())
        return true;
    exponent += takeOutPowers(mantissa, 10);
    return true;
}

} // namespace

const GiNaC::symbol &unknown()
{
    // One static symbol serves every call: GiNaC tells symbols apart by object, not by name, so
    // separately made x symbols would not combine.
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
    digits = first == std::string::npos ? std::string("0") : digits.substr(first);
    numeric value(digits.c_str());
    // A negative exponent leaves an exact rational: digits 125 with exponent −2 give 5/4.
    if (number.exponent != 0)
        value *= GiNaC::pow(numeric(10), numeric(number.exponent));
    return number.negative ? -value : value;
}

// Either ',' or '.' is the decimal point, and the digits after it lower the exponent: "2,5E+3"
// gives digits 25 and exponent 2. Any other character, a leading sign included, ends the number;
// the E value is capped at 1,000,000.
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

QString numberText(const numeric &value)
{
    numeric mantissa;
    long long exponent = 0;
    // With no finite decimal, the value is written as a fraction with the sign on the numerator,
    // as −1/3.
    if (!asDecimal(value, mantissa, exponent))
        return wholeText(value.numer()) + QLatin1Char('/') + wholeDigits(value.denom());
    const QString point = QLocale().decimalPoint();
    const QString sign = value.is_negative() ? QString(minusSign) : QString();
    const QString digits = wholeDigits(mantissa);
    // Long runs of zeros go into the exponent form the program writes large
    // numbers in ("1E+400").
    constexpr qsizetype longest = 40;
    // The length is counted without the sign. For a negative exponent a digit stands before the
    // point and the point itself counts: 0.075 (digits 75, exponent −3) measures max(2, 4) + 1 =
    // 5.
    const qsizetype plainLength = exponent >= 0
        ? digits.size() + exponent
        : std::max<qsizetype>(digits.size(), -exponent + 1) + 1;
    if (plainLength <= longest || mantissa.is_zero()) {
        if (exponent >= 0)
            return sign + digits + QString(exponent, QLatin1Char('0'));
        const qsizetype places = -exponent;
        // Too few digits get one more zero than the places need, so 75 with three places pads to
        // 0075 and reads 0.075.
        const QString padded = digits.size() > places
            ? digits
            : QString(places - digits.size() + 1, QLatin1Char('0')) + digits;
        return sign + padded.left(padded.size() - places) + point + padded.right(places);
    }
    // Mantissa 123 with exponent −50 has power −48 and reads 1.23E-48; a one-digit power is
    // padded, as in E+05.
    const long long power = exponent + digits.size() - 1;
    QString text = sign + digits.left(1);
    if (digits.size() > 1)
        text += point + digits.mid(1);
    const QString powerDigits = QString::number(std::llabs(power));
    return text + QLatin1Char('E') + (power < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + (powerDigits.size() < 2 ? QStringLiteral("0") : QString()) + powerDigits;
}

QString superscript(long long power)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    for (const QChar c : QString::number(std::llabs(power)))
        text += QChar(digits[c.unicode() - '0']);
    return power < 0 ? QChar(0x207B) + text : text;
}

std::vector<numeric> coefficientsOf(const ex &polynomial)
{
    // Expanding first lets coeff see each power's total: (x + 1)² gives 1, 2, 1 at indices 0, 1,
    // 2, and zero gives an empty vector.
    const ex expanded = polynomial.expand();
    const GiNaC::symbol &x = unknown();
    std::vector<numeric> coefficients;
    if (expanded.is_zero())
        return coefficients;
    const int degree = expanded.degree(x);
    coefficients.resize(std::size_t(degree) + 1);
    for (int k = 0; k <= degree; ++k) {
        const ex c = expanded.coeff(x, k);
        // A coefficient that is not a number, such as y in x·y, ends the reading with a Refusal.
        if (!GiNaC::is_a<numeric>(c))
            throw Refusal { QStringLiteral("в нём есть выражение, которое не многочлен") };
        coefficients[std::size_t(k)] = GiNaC::ex_to<numeric>(c);
    }
    return coefficients;
}

// The content is the gcd of the numerators over the lcm of the denominators, signed like the
// highest coefficient: 3/2 − 9/4·x gives −3/4, which divides it into −2 + 3x.
numeric contentOf(const std::vector<numeric> &coefficients)
{
    numeric common = 0;
    numeric denominators = 1;
    for (const numeric &c : coefficients) {
        common = GiNaC::gcd(common, c.numer());
        denominators = GiNaC::lcm(denominators, c.denom());
    }
    const numeric content = common / denominators;
    return coefficients.back().is_negative() ? -content : content;
}

ex polynomialOf(const std::vector<numeric> &coefficients)
{
    ex sum = 0;
    for (std::size_t k = 0; k < coefficients.size(); ++k)
        sum += coefficients[k] * GiNaC::pow(unknown(), int(k));
    return sum;
}

Terms termsOf(const ex &polynomial)
{
    const std::vector<numeric> coefficients = coefficientsOf(polynomial);
    Terms terms;
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        if (!coefficients[k].is_zero())
            terms.push_back({ coefficients[k], int(k) });
    }
    return terms;
}

namespace {

QString powerText(int power, const QString &name)
{
    if (power == 0)
        return QString();
    return power == 1 ? name : name + superscript(power);
}

// One term without its sign: "4x", "x²", "x/3", "2x/3", "0,5x", "7".
QString unsignedTermText(const numeric &size, int power, const QString &name)
{
    const QString letters = powerText(power, name);
    if (letters.isEmpty())
        return numberText(size);
    numeric mantissa;
    long long exponent = 0;
    if (size == 1)
        return letters;
    if (asDecimal(size, mantissa, exponent))
        return numberText(size) + letters;
    // A fraction with no finite decimal puts the letters on top: 2/3 gives 2x/3, and 1/3 gives
    // x/3.
    const QString top = size.numer() == 1 ? letters : wholeDigits(size.numer()) + letters;
    return top + QLatin1Char('/') + wholeDigits(size.denom());
}

} // namespace

QString termsText(const Terms &terms, const QString &name)
{
    if (terms.empty())
        return QStringLiteral("0");
    QString text;
    for (const Monomial &term : terms) {
        const bool negative = term.coefficient.is_negative();
        if (text.isEmpty())
            text = negative ? QString(minusSign) : QString();
        else
            text += negative ? QStringLiteral(" − ") : QStringLiteral(" + ");
        text += unsignedTermText(GiNaC::abs(term.coefficient), term.power, name);
    }
    return text;
}

QString polynomialText(const ex &polynomial, const QString &name)
{
    return termsText(termsOf(polynomial), name);
}

QString factorText(const ex &polynomial, const QString &name)
{
    const Terms terms = termsOf(polynomial);
    if (terms.size() == 1 && terms.front().coefficient == 1)
        return powerText(terms.front().power, name);
    return QLatin1Char('(') + termsText(terms, name) + QLatin1Char(')');
}

QString productText(
    const numeric &coefficient, const std::vector<Factor> &factors, const QString &name)
{
    QString text;
    // A coefficient of −1 shows as a bare minus, and 1 is left out unless nothing follows it: 2
    // with factors (x − 1)² and x gives 2(x − 1)²x.
    if (coefficient == -1)
        text = minusSign;
    else if (coefficient != 1 || factors.empty())
        text = numberText(coefficient);
    for (const Factor &factor : factors) {
        QString piece = factorText(factor.polynomial, name);
        if (factor.power != 1) {
            // x² stays as it is; (x − 1)² and (x²)³ keep their bracket.
            if (!piece.startsWith(QLatin1Char('(')) && piece != name)
                piece = QLatin1Char('(') + piece + QLatin1Char(')');
            piece += superscript(factor.power);
        }
        text += piece;
    }
    return text;
}

ex Surd::value() const
{
    return p + q * GiNaC::sqrt(ex(m));
}

// Gives the sign of a + b√m. With no root part, or a whole root, the sign is exact at once.
int signOf(const numeric &a, const numeric &b, const numeric &m)
{
    const int sa = a.csgn();
    const int sb = b.csgn();
    if (sb == 0 || m.is_zero())
        return sa;
    if (isSquare(m))
        return (a + b * GiNaC::isqrt(m)).csgn();
    // When the signs are opposite, the larger of a² and b²m decides, so 3 − 2√2 compares 9 with 8
    // and is positive.
    if (sa == 0 || sa == sb)
        return sb;
    const numeric difference = a * a - b * b * m;
    return difference.is_positive() ? sa : sb;
}

int compare(const Surd &left, const Surd &right)
{
    // Returns the sign of left − right. With a rational side or a shared m, the difference is the
    // single surd (p − p′) + (q − q′)√m.
    if (left.isRational() || right.isRational() || left.m == right.m) {
        const numeric m = left.isRational() ? right.m : left.m;
        return signOf(left.p - right.p, left.q - right.q, m);
    }
    // A + B√m₁ + C√m₂: the sign of the two roots' sum S, then of A + S by
    // comparing A² with S² = B²m₁ + C²m₂ + 2BC√(m₁m₂).
    const numeric A = left.p - right.p;
    const numeric B = left.q;
    const numeric C = -right.q;
    const numeric bSquare = B * B * left.m;
    const numeric cSquare = C * C * right.m;
    int sumSign = B.csgn() == C.csgn() ? B.csgn()
        : bSquare == cSquare           ? 0
        : bSquare > cSquare            ? B.csgn()
                                       : C.csgn();
    const int sa = A.csgn();
    if (sa == 0 || sumSign == 0 || sa == sumSign)
        return sa != 0 ? sa : sumSign;
    // A² − S² holds the root √(m₁m₂) = g√k, so signOf tells whether |A| outweighs the sum: 1 + √2
    // against √3 gives −4 + 2√6 > 0, so the result is +1.
    const numeric g = GiNaC::gcd(left.m, right.m);
    const numeric k = (left.m / g) * (right.m / g);
    const int aAbove = signOf(A * A - bSquare - cSquare, -2 * B * C * g, k);
    return aAbove > 0 ? sa : aAbove < 0 ? sumSign : 0;
}

void takeOutSquares(const numeric &n, numeric &k, numeric &m)
{
    // Each step keeps n = k²·m: a square is taken whole, and each division of m by p² multiplies k
    // by p.
    k = 1;
    m = n;
    if (isSquare(m)) {
        k = GiNaC::isqrt(m);
        m = 1;
        return;
    }
    for (long p = 2; p < 20000; ++p) {
        const numeric square = numeric(p) * p;
        if (square * p > m)
            break;
        while (GiNaC::irem(m, square).is_zero()) {
            m = m / square;
            k *= p;
        }
    }
    if (isSquare(m)) {
        k *= GiNaC::isqrt(m);
        m = 1;
    }
}

std::vector<Surd> quadraticRoots(const numeric &a, const numeric &b, const numeric &c)
{
    // √D = √(n/d²·d²)… D = P/Q, √D = √(PQ)/Q = k√m/Q.
    const numeric D = b * b - 4 * a * c;
    numeric k;
    numeric m;
    takeOutSquares(D.numer() * D.denom(), k, m);
    const numeric root = k / D.denom();
    std::vector<Surd> roots;
    // For x² − 2, D = 8 = 2²·2 gives k = 2 and m = 2, and the roots ∓√2 have p = 0 and q = ∓1.
    if (m == 1) {
        roots = { Surd::rational((-b - root) / (2 * a)), Surd::rational((-b + root) / (2 * a)) };
    } else {
        const numeric q = root / (2 * a);
        roots = { { -b / (2 * a), -GiNaC::abs(q), m }, { -b / (2 * a), GiNaC::abs(q), m } };
    }
    // The roots are returned in ascending order; with a < 0 the first rational root is the larger,
    // hence the swap.
    if (compare(roots[0], roots[1]) > 0)
        std::swap(roots[0], roots[1]);
    return roots;
}

QString surdText(const Surd &root, bool spacedSlash)
{
    if (root.isRational())
        return numberText(root.p);
    // (A ± B√m)/C over whole numbers.
    const numeric C = GiNaC::lcm(root.p.denom(), root.q.denom());
    const numeric A = root.p * C;
    const numeric B = root.q * C;
    const QString radical = (GiNaC::abs(B) == 1 ? QString() : wholeDigits(B)) + QStringLiteral("√")
        + wholeDigits(root.m);
    const QString slash = spacedSlash ? QStringLiteral(" / ") : QStringLiteral("/");
    if (A.is_zero()) {
        const QString text = (B.is_negative() ? QString(minusSign) : QString()) + radical;
        return C == 1 ? text : text + slash + wholeDigits(C);
    }
    const QString sum = wholeText(A)
        + (B.is_negative() ? QStringLiteral(" − ") : QStringLiteral(" + ")) + radical;
    return C == 1 ? sum : QLatin1Char('(') + sum + QLatin1Char(')') + slash + wholeDigits(C);
}

numeric floorOf(const Surd &value)
{
    if (value.isRational() || isSquare(value.m)) {
        const numeric rational = value.p + value.q * GiNaC::isqrt(value.m);
        return floorDivision(rational.numer(), rational.denom());
    }
    // p = a/c: ⌊(a + w)/c⌋ with w = c·q√m irrational, and ⌊a + w⌋ = a + ⌊w⌋.
    const numeric c = GiNaC::lcm(value.p.denom(), value.q.denom());
    const numeric a = value.p * c;
    const numeric w = value.q * c;
    // w is whole, so w²m is whole too, and its isqrt is the whole part of |w|√m. For negative w
    // the floor is −root − 1, so −√2 floors to −2.
    const numeric w2m = w * w * value.m;
    const numeric root = GiNaC::isqrt(floorDivision(w2m.numer(), w2m.denom()));
    const numeric floorW = w.is_positive() ? root : -root - 1;
    return floorDivision(a + floorW, c);
}

// For √2 the floor works on 1/2 + 1000√2 and gives 1414, written ≈ 1.414 with the locale's point.
QString approximateText(const Surd &root)
{
    // round(1000·(p + q√m)) = ⌊1000p + 1/2 + 1000q√m⌋.
    const numeric rounded = floorOf({ 1000 * root.p + numeric(1, 2), 1000 * root.q, root.m });
    // Beyond fifteen whole digits three decimals say nothing: five
    // significant digits do.
    const numeric whole = GiNaC::abs(rounded);
    // digits counts the whole part beside the three thousandths. Above fifteen, scale leaves five
    // significant digits, rounded half up by ⌊(2r + s)/(2s)⌋.
    const int digits = int(wholeDigits(whole).size()) - 3;
    if (digits > 15) {
        const numeric scale = numeric(10).power(digits - 5 + 3);
        const numeric shortened = floorDivision(2 * rounded + scale, 2 * scale);
        return QStringLiteral("≈ ") + numberText(shortened * scale / 1000);
    }
    return QStringLiteral("≈ ") + numberText(rounded / 1000);
}

std::vector<Factor> factorsOfProduct(const ex &factored, numeric &content)
{
    std::vector<ex> parts;
    // A product splits into its operands, anything else is one part, and a numeric power becomes
    // the exponent: 3·(x − 1)²·x multiplies content by 3 and gives the factors (x − 1)² and x.
    if (GiNaC::is_a<GiNaC::mul>(factored)) {
        for (std::size_t i = 0; i < factored.nops(); ++i)
            parts.push_back(factored.op(i));
    } else {
        parts.push_back(factored);
    }
    std::vector<Factor> factors;
    for (const ex &part : parts) {
        ex base = part;
        int power = 1;
        if (GiNaC::is_a<GiNaC::power>(part) && GiNaC::is_a<numeric>(part.op(1))) {
            base = part.op(0);
            power = GiNaC::ex_to<numeric>(part.op(1)).to_int();
        }
        // content is multiplied here, not reset.
        if (GiNaC::is_a<numeric>(base))
            content *= GiNaC::ex_to<numeric>(base).power(power);
        else
            factors.push_back({ base, power });
    }
    return factors;
}

double drawingValue(const Surd &root)
{
    const double rational = root.p.to_double();
    if (root.isRational())
        return rational;
    return rational + root.q.to_double() * std::sqrt(root.m.to_double());
}

} // namespace exact
