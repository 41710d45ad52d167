#include "maths/written_p.h"

#include "maths/polynomial_p.h"
#include "maths/rootofx_p.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace exact {

namespace {

// Powers of x above this are no school task, and their expansion would take
// too long.
constexpr long long highestPower = 1000;
// Numbers of more binary digits than this are not computed.
constexpr long long longestNumber = 200000;
// A product of more factors with the unknown than this is no school task:
// a product equal to zero is solved factor by factor and each root checked
// in the whole product, work growing with the square of their number
// (a thousand brackets took seconds).
constexpr std::size_t mostFactors = 100;
// The work of adding the numbers of a sum, in squared binary digits of the
// common denominators: 1/2 + 1/3 + … comes to it after some 1500 fractions
// (10 000 characters, solved in 0,05 s and its solution shown in 0,3 s; a
// sum of 16 000 such fractions took 18 s to solve, and an answer of
// thousands of digits takes the longer to show the more it has).
constexpr double mostFractionWork = 1.5e9;

const QChar minusSign(0x2212);

long long saturated(long long value)
{
    return std::min(value, 1LL << 40);
}

// √ of a number whose value its radicand holds, as a root of its own; a
// root under it is not taken.
ex rootOfNumber(const Written &root)
{
    const ex radicand = root.parts.front().value.expand();
    if (!GiNaC::is_a<numeric>(radicand) || !GiNaC::ex_to<numeric>(radicand).is_rational())
        throw refusalFor(Unsolved::RootUnderRootOfNumber);
    if (GiNaC::ex_to<numeric>(radicand).is_negative()) {
        Written shown = root;
        shown.text = QStringLiteral("√");
        throw negativeUnderRoot(writtenText(shown));
    }
    return rootOfX(radicand);
}

} // namespace

bool Written::isZeroNumber() const
{
    return kind == Kind::Number && exactNumber(typedFromFormula(text)).is_zero();
}

std::vector<WrittenTerm> termsOfSide(const Written &side)
{
    std::vector<WrittenTerm> terms;
    if (side.kind == Written::Kind::Sum) {
        for (std::size_t i = 0; i < side.parts.size(); ++i)
            terms.push_back({ &side.parts[i], side.subtracted[i] });
    } else if (side.kind == Written::Kind::Negative) {
        terms.push_back({ &side.parts.front(), true });
    } else {
        terms.push_back({ &side, false });
    }
    return terms;
}

void evaluate(Written &written, std::vector<Excluded> &domain, bool withY,
    std::vector<Excluded> *radicands, bool numberRoots)
{
    using Kind = Written::Kind;
    for (Written &part : written.parts)
        evaluate(part, domain, withY, radicands, numberRoots);
    written.hasUnknown = false;
    for (const Written &part : written.parts)
        written.hasUnknown = written.hasUnknown || part.hasUnknown;

    switch (written.kind) {
    case Kind::Number:
        written.value = exactNumber(typedFromFormula(written.text));
        written.degree = 0;
        return;
    case Kind::Unknown:
        written.value = unknown();
        written.hasUnknown = true;
        written.degree = 1;
        return;
    case Kind::Letter:
        if (withY && written.text == u"y") {
            written.value = secondUnknown();
            written.hasUnknown = true;
            written.degree = 1;
            return;
        }
        throw otherLetter(written.text, withY);
    case Kind::Constant:
        throw refusalFor(written.text == u"pi" ? Unsolved::NumberPi : Unsolved::NumberE);
    case Kind::Function:
        if (written.isModulus()) {
            written.value = modulus(written.parts.front().value);
            written.degree = written.parts.front().degree;
            return;
        }
        if ((written.text == u"sqrt" || written.text == u"√") && written.hasUnknown && radicands) {
            const Written &radicand = written.parts.front();
            requireExpandable(radicand.value);
            radicands->push_back({ writtenText(radicand), radicand.value });
            written.value = rootOfX(radicand.value.expand());
            written.degree = radicand.degree;
            return;
        }
        if ((written.text == u"sqrt" || written.text == u"√") && !written.hasUnknown
            && numberRoots) {
            written.value = rootOfNumber(written);
            written.degree = 0;
            return;
        }
        if (written.text == u"sqrt" || written.text == u"√")
            throw refusalFor(written.hasUnknown ? Unsolved::RootOfX : Unsolved::RootOfNumber);
        throw functionInTask(written.text);
    case Kind::Remainder:
        throw refusalFor(Unsolved::Remainder);
    // A sum or product is built at once from all its parts: adding them one
    // by one would copy the growing sum at each sign.
    case Kind::Sum: {
        GiNaC::exvector terms;
        terms.reserve(written.parts.size());
        long long degree = 0;
        // The numbers are added here, one by one, the work measured as it
        // goes: bringing fractions to a common denominator costs about the
        // square of its length at each one.
        numeric numbers = 0;
        double work = 0;
        for (std::size_t i = 0; i < written.parts.size(); ++i) {
            const ex term
                = written.subtracted[i] ? -written.parts[i].value : written.parts[i].value;
            degree = std::max(degree, written.parts[i].degree);
            if (!GiNaC::is_a<numeric>(term)) {
                terms.push_back(term);
                continue;
            }
            numbers += GiNaC::ex_to<numeric>(term);
            const double length = double(numbers.denom().int_length());
            work += length * length;
            if (work > mostFractionWork)
                throw refusalFor(Unsolved::SumOfFractionsTooLong);
        }
        terms.push_back(numbers);
        written.value = GiNaC::dynallocate<GiNaC::add>(terms);
        written.degree = degree;
        return;
    }
    case Kind::Product: {
        GiNaC::exvector factors;
        factors.reserve(written.parts.size());
        long long degree = 0;
        for (const Written &part : written.parts) {
            factors.push_back(part.value);
            degree = saturated(degree + part.degree);
        }
        if (std::count_if(written.parts.begin(), written.parts.end(),
                [](const Written &part) { return part.hasUnknown; })
            > std::ptrdiff_t(mostFactors))
            throw tooManyFactors(mostFactors);
        written.value = GiNaC::dynallocate<GiNaC::mul>(factors);
        written.degree = degree;
        return;
    }
    case Kind::Negative:
        written.value = -written.parts.front().value;
        written.degree = written.parts.front().degree;
        return;
    case Kind::Quotient: {
        const Written &denominator = written.parts[1];
        if (denominator.degree > highestPower)
            throw refusalFor(Unsolved::PowerTooHigh);
        if (denominator.value.expand().is_zero())
            throw divisionByZero();
        if (denominator.hasUnknown)
            domain.push_back({ writtenText(denominator), denominator.value });
        written.value = written.parts[0].value / denominator.value;
        written.degree = saturated(written.parts[0].degree + denominator.degree);
        return;
    }
    case Kind::Power:
        break;
    }

    const Written &base = written.parts[0];
    const Written &exponent = written.parts[1];
    if (exponent.hasUnknown)
        throw refusalFor(Unsolved::UnknownInExponent);
    if (!GiNaC::is_a<numeric>(exponent.value)
        || (!base.hasUnknown && !GiNaC::is_a<numeric>(base.value.expand())))
        throw refusalFor(Unsolved::PowerNotExact);
    const numeric power = GiNaC::ex_to<numeric>(exponent.value);
    if (!power.is_integer()) {
        throw refusalFor(
            base.hasUnknown ? Unsolved::FractionalPowerOfX : Unsolved::FractionalPower);
    }
    if (GiNaC::abs(power) > highestPower)
        throw refusalFor(Unsolved::PowerTooHigh);
    const long long n = power.to_long();
    if (base.hasUnknown) {
        written.degree = saturated(base.degree * std::llabs(n));
        if (written.degree > highestPower)
            throw refusalFor(Unsolved::PowerTooHigh);
        if (n < 0) {
            if (base.value.expand().is_zero())
                throw divisionByZero();
            domain.push_back({ writtenText(base), base.value });
        }
        written.value = GiNaC::pow(base.value, n);
        return;
    }
    const numeric number = GiNaC::ex_to<numeric>(base.value.expand());
    if (number.is_zero() && n < 0)
        throw divisionByZero();
    if (number.is_zero() && n == 0)
        throw zeroToTheZero();
    const long long digits = number.numer().int_length() + number.denom().int_length();
    if (digits * std::llabs(n) > longestNumber)
        throw refusalFor(Unsolved::NumberTooLarge);
    written.value = GiNaC::pow(number, power);
    written.degree = 0;
}

namespace {

// A root sign joins a factor as a letter does: 2√3, not 2 · √3.
bool startsWithLetterOrBracket(const QString &text)
{
    return !text.isEmpty()
        && (text.front().isLetter() || text.front() == QLatin1Char('(')
            || text.front() == QChar(0x221A));
}

QString bracketed(const QString &text)
{
    return QLatin1Char('(') + text + QLatin1Char(')');
}

QString numberAsTyped(const QString &text)
{
    QString shown = text;
    const QString point = QLocale().decimalPoint();
    shown.replace(QLatin1Char('.'), point);
    shown.replace(QLatin1Char(','), point);
    // ".5" is written 0,5 and "5." 5, as in a textbook.
    if (shown.startsWith(point))
        shown.prepend(QLatin1Char('0'));
    if (shown.endsWith(point))
        shown.chop(point.size());
    return shown;
}

} // namespace

QString writtenText(const Written &written, const QString &letter, const QString &letterText)
{
    return writtenText(written, { { letter, letterText } });
}

QString writtenText(const Written &written, const std::vector<std::pair<QString, QString>> &letters)
{
    using Kind = Written::Kind;
    const auto shown = [&letters](const Written &part) { return writtenText(part, letters); };
    switch (written.kind) {
    case Kind::Number:
        return numberAsTyped(written.text);
    case Kind::Unknown:
    case Kind::Letter:
        for (const auto &[letter, letterText] : letters) {
            if (!letter.isEmpty() && written.text == letter)
                return letterText;
        }
        return written.text;
    case Kind::Constant:
        return written.text == u"pi" ? QStringLiteral("π") : written.text;
    case Kind::Function: {
        const Written &argument = written.parts.front();
        if (written.isModulus())
            return QLatin1Char('|') + shown(argument) + QLatin1Char('|');
        if (written.text != u"√")
            return written.text + bracketed(shown(argument));
        const bool bare = argument.kind == Kind::Number || argument.kind == Kind::Unknown
            || argument.kind == Kind::Letter || argument.kind == Kind::Constant;
        return written.text + (bare ? shown(argument) : bracketed(shown(argument)));
    }
    case Kind::Sum: {
        QString text;
        for (std::size_t i = 0; i < written.parts.size(); ++i) {
            const Written &part = written.parts[i];
            QString piece = shown(part);
            if (part.kind == Kind::Sum || (i > 0 && part.kind == Kind::Negative))
                piece = bracketed(piece);
            if (i == 0)
                text = written.subtracted[i] ? minusSign + piece : piece;
            else
                text += (written.subtracted[i] ? QStringLiteral(" − ") : QStringLiteral(" + "))
                    + piece;
        }
        return text;
    }
    case Kind::Product: {
        QString text;
        for (std::size_t i = 0; i < written.parts.size(); ++i) {
            const Written &part = written.parts[i];
            QString piece = shown(part);
            if (part.kind == Kind::Sum || part.kind == Kind::Quotient
                || (i > 0 && part.kind == Kind::Negative))
                piece = bracketed(piece);
            // A number put in place of a letter keeps its sign: 2 · (−3), while
            // a sum in brackets joins as any bracket, 2√5(−1 + √5); a letter
            // put in place of another stays apart: x · x, not xx.
            const bool letter = part.kind == Kind::Letter || part.kind == Kind::Unknown;
            const bool negativeNumber = piece.startsWith(QStringLiteral("(−"))
                && !piece.contains(QStringLiteral(" + ")) && !piece.contains(QStringLiteral(" − "));
            const bool put = letter
                && (negativeNumber
                    || (piece != part.text && !piece.isEmpty() && piece.front().isLetter()
                        && !text.isEmpty() && !text.back().isDigit()));
            if (i > 0 && (put || !startsWithLetterOrBracket(piece)))
                text += QStringLiteral(" · ");
            text += piece;
        }
        return text;
    }
    case Kind::Quotient: {
        const Written &top = written.parts[0];
        const Written &bottom = written.parts[1];
        QString numerator = shown(top);
        QString denominator = shown(bottom);
        if (top.kind == Kind::Sum || top.kind == Kind::Negative || top.kind == Kind::Quotient)
            numerator = bracketed(numerator);
        if (bottom.kind == Kind::Sum || bottom.kind == Kind::Product
            || bottom.kind == Kind::Quotient || bottom.kind == Kind::Negative)
            denominator = bracketed(denominator);
        return numerator + QLatin1Char('/') + denominator;
    }
    case Kind::Power: {
        const Written &base = written.parts[0];
        const Written &exponent = written.parts[1];
        QString text = shown(base);
        if (base.kind != Kind::Unknown && base.kind != Kind::Letter && base.kind != Kind::Function
            && !(base.kind == Kind::Number && !text.contains(QLocale().decimalPoint())))
            text = bracketed(text);
        // A whole exponent, or its negative, as a superscript: x², 10⁻³.
        const bool negative
            = exponent.kind == Kind::Negative && exponent.parts.front().kind == Kind::Number;
        const Written &digits = negative ? exponent.parts.front() : exponent;
        bool whole = digits.kind == Kind::Number && digits.text.size() <= 6;
        for (const QChar c : digits.text)
            whole = whole && c.isDigit();
        if (whole)
            return text + superscript((negative ? -1 : 1) * digits.text.toLongLong());
        return text + QStringLiteral("^") + bracketed(shown(exponent));
    }
    case Kind::Negative: {
        const Written &part = written.parts.front();
        const QString piece = shown(part);
        return minusSign
            + (part.kind == Kind::Sum || part.kind == Kind::Negative ? bracketed(piece) : piece);
    }
    case Kind::Remainder:
        return shown(written.parts[0]) + QStringLiteral(" % ") + shown(written.parts[1]);
    }
    return QString();
}

} // namespace exact
