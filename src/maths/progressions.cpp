/*
 * Solves one progression question from a parsed reading. Solver::solve checks the reading, and
 * readGiven turns each given d, q and term into an exact number. Then exactly one of fromFormula,
 * fromRecurrence, fromListed or fromTerms finds the progression (kind, a₁, d or q) and hands it to
 * answer, which records the explanation steps and the value. The Solver's m_kind, m_step and
 * m_terms are filled by solve and readGiven before the from… method runs, and that method reads
 * and may narrow them. Values go through checkSize or checkedPower, so an answer longer than
 * longestAnswer digits throws a refusal instead of being kept. formulaAt and recurrenceAt give
 * other callers the same formula evaluation.
 */
#include "maths/progression_p.h"

#include "maths/task_p.h"

#include <algorithm>
#include <cmath>
#include <functional>

// Arithmetic and geometric progressions by the textbook's formulas: the
// progression found from what is given (a₁ and d, two terms, a formula of
// the n-th term, a recurrence, the first terms listed), then the term, the
// sum, the difference or the ratio asked, every number exact.

namespace exact {

namespace {

using Asked = ProgressionReading::Asked;

// No answer is written with more digits than this.
constexpr double longestAnswer = 10000;
// Terms of a recurrence up to this number are written out one by one.
constexpr int writtenOutUpTo = 10;

using Progression = FoundProgression;

bool geometric(ProgressionKind kind)
{
    return kind == ProgressionKind::Geometric;
}

// Gives the index stored in each step's which: 1 for geometric, 0 for arithmetic or a kind still
// unknown.
int whichOf(ProgressionKind kind)
{
    return geometric(kind) ? 1 : 0;
}

QString indexText(const numeric &index)
{
    QString text;
    // Each ASCII digit is shifted by its offset from ₀ to its subscript, so 12 becomes ₁₂; signs,
    // slashes and other characters are kept as they are.
    for (const QChar c : numberText(index))
        text += c.isDigit() ? QChar(u'₀' + (c.unicode() - u'0')) : c;
    return text;
}

// Decimal digits a number is written with, near enough to hold answers to
// the limit.
double digitsOf(const numeric &value)
{
    // Parts shorter than 1000 bits are measured by log10 of their double value, with max(1.0, …)
    // so that 0 and 1 count as no digits. Longer parts are measured as bit length × log10 2, which
    // avoids overflowing to_double.
    const auto digits = [](const numeric &whole) {
        const numeric size = GiNaC::abs(whole);
        return size.int_length() < 1000 ? std::log10(std::max(1.0, size.to_double()))
                                        : double(size.int_length()) * std::log10(2.0);
    };
    // A fraction counts its numerator's and denominator's digits together: 123/45 gives about 2.09
    // + 1.65 = 3.74.
    return digits(value.numer()) + digits(value.denom());
}

void checkSize(const numeric &value)
{
    if (digitsOf(value) > longestAnswer)
        throw refusalFor(Unsolved::AnswerTooLong);
}

// base^exponent for a whole exponent ≥ 0, refused before it is computed
// when the result would be too long.
numeric checkedPower(const numeric &base, const numeric &exponent)
{
    const numeric size = GiNaC::abs(base);
    // Bases 0, 1 and −1 never grow, so they skip the estimate. Otherwise the result is estimated
    // at the base's digits times the exponent: 10³ is estimated at 1 × 3 = 3, and an estimate past
    // longestAnswer throws before pow runs.
    if (!size.is_zero() && size != 1 && digitsOf(base) * exponent.to_double() > longestAnswer)
        throw refusalFor(Unsolved::AnswerTooLong);
    return GiNaC::pow(base, exponent);
}

} // namespace

numeric givenNumber(const GivenTerm &given)
{
    // The excluded-domain list filled by evaluate is not used. A value with an unknown, or one
    // that does not expand to a single numeric, is refused with the given text in the message.
    Written written = given.written;
    std::vector<Excluded> domain;
    evaluate(written, domain);
    if (written.hasUnknown)
        throw letterInGivenValue(given.text);
    const ex value = written.value.expand();
    if (!GiNaC::is_a<numeric>(value))
        throw givenValueNotExact(given.text);
    return GiNaC::ex_to<numeric>(value);
}

namespace {

// The formula of the n-th term with n as the unknown; letters other than n
// are refused.
Written formulaTree(const GivenTerm &given, const QString &name)
{
    Written tree = given.written;
    // Walks the tree depth first. The letter n becomes the unknown, while any other letter, or an
    // unknown already set by parsing, stops the walk with the whole formula text in the error.
    std::function<void(Written &)> mark = [&](Written &part) {
        if (part.kind == Written::Kind::Letter && part.text == u"n") {
            part.kind = Written::Kind::Unknown;
        } else if (part.kind == Written::Kind::Unknown || part.kind == Written::Kind::Letter) {
            throw otherLetterInFormula(name + QStringLiteral("ₙ = ") + given.text, part.text);
        }
        for (Written &inner : part.parts)
            mark(inner);
    };
    mark(tree);
    return tree;
}

// The formula's value: at n when it is given, else with n as the unknown.
ex formulaValue(const Written &part, const std::optional<numeric> &n)
{
    using Kind = Written::Kind;
    // Builds the value recursively over the tree; only the kinds handled below give a value, and
    // every other kind ends at the FormulaNotExact refusal.
    switch (part.kind) {
    case Kind::Number:
        return exactNumber(typedFromFormula(part.text));
    case Kind::Unknown:
        return n ? ex(*n) : ex(unknown());
    case Kind::Sum: {
        ex sum = 0;
        for (std::size_t i = 0; i < part.parts.size(); ++i) {
            const ex value = formulaValue(part.parts[i], n);
            // subtracted[i] marks a part written with a minus, so 5 − n at n = 2 adds 5 and −2 to
            // give 3.
            sum += part.subtracted[i] ? -value : value;
        }
        return sum;
    }
    case Kind::Product: {
        ex product = 1;
        for (const Written &inner : part.parts)
            product *= formulaValue(inner, n);
        return product;
    }
    case Kind::Negative:
        return -formulaValue(part.parts.front(), n);
    case Kind::Quotient: {
        const ex top = formulaValue(part.parts[0], n);
        // The denominator is expanded before the zero test so that forms such as n − n are caught.
        // When n is given, the error names that term number.
        const ex bottom = formulaValue(part.parts[1], n).expand();
        if (bottom.is_zero())
            throw n ? formulaDividesByZeroAt(numberText(*n))
                    : progressionFault(ProgressionFault::DivisionByZeroInFormula);
        return top / bottom;
    }
    case Kind::Power: {
        const ex base = formulaValue(part.parts[0], n).expand();
        const ex exponent = formulaValue(part.parts[1], n).expand();
        // With both sides numeric, only whole exponents are allowed, and 0 to a zero or negative
        // power is refused. A negative exponent is computed as 1 over the positive power, because
        // checkedPower needs an exponent ≥ 0: 2⁻³ becomes 1/8.
        if (GiNaC::is_a<numeric>(base) && GiNaC::is_a<numeric>(exponent)) {
            const numeric b = GiNaC::ex_to<numeric>(base);
            const numeric e = GiNaC::ex_to<numeric>(exponent);
            if (!e.is_integer())
                throw refusalFor(Unsolved::FractionalPowerInFormula);
            if (b.is_zero() && !e.is_pos_integer())
                throw progressionFault(ProgressionFault::DivisionByZeroInFormula);
            return e.is_negative() ? 1 / checkedPower(b, -e) : checkedPower(b, e);
        }
        // While n is still symbolic, a numeric exponent must be whole and at most 100 in size (as
        // in n²), or the base must be a number (as in 2ⁿ). A symbolic base with a symbolic
        // exponent, as in nⁿ, is refused.
        if (GiNaC::is_a<numeric>(exponent)) {
            const numeric e = GiNaC::ex_to<numeric>(exponent);
            if (!e.is_integer() || GiNaC::abs(e) > 100)
                throw refusalFor(Unsolved::PowerTooComplex);
        } else if (!GiNaC::is_a<numeric>(base)) {
            throw refusalFor(Unsolved::PowerTooComplex);
        }
        return GiNaC::pow(base, exponent);
    }
    case Kind::Letter:
    case Kind::Constant:
    case Kind::Function:
    case Kind::Remainder:
        break;
    }
    throw refusalFor(Unsolved::FormulaNotExact);
}

// The formula with the term's number put in, its powers with n worked out
// first: "3 · 2ⁿ⁻¹" at n = 5 is "3 · 2⁴".
QString formulaTextAt(const Written &tree, const numeric &n)
{
    // Builds a number node. A negative value becomes a Negative node around its absolute value, so
    // writtenText places the sign.
    const auto number = [](const numeric &value) {
        Written written;
        written.kind = Written::Kind::Number;
        written.text = numberText(GiNaC::abs(value));
        if (!value.is_negative())
            return written;
        Written negative;
        negative.kind = Written::Kind::Negative;
        negative.parts = { written };
        return negative;
    };
    // True when the unknown occurs anywhere inside the part.
    const std::function<bool(const Written &)> withN = [&withN](const Written &part) {
        return part.kind == Written::Kind::Unknown
            || std::any_of(part.parts.begin(), part.parts.end(), withN);
    };
    std::function<void(Written &)> put = [&](Written &part) {
        if (part.kind == Written::Kind::Unknown) {
            part = number(n);
            return;
        }
        // An exponent that contains n is replaced by its computed value before n is put in
        // elsewhere, so 2ⁿ⁻¹ at n = 5 shows 2⁴, not 2⁵⁻¹. Bases, and exponents without n, keep
        // their written form with n replaced.
        if (part.kind == Written::Kind::Power && withN(part.parts[1])) {
            const ex exponent = formulaValue(part.parts[1], n).expand();
            if (GiNaC::is_a<numeric>(exponent))
                part.parts[1] = number(GiNaC::ex_to<numeric>(exponent));
        }
        for (Written &inner : part.parts)
            put(inner);
    };
    // Works on a copy so the caller's tree keeps the unknown for later calls.
    Written copy = tree;
    put(copy);
    return writtenText(copy);
}

// Holds one solution in progress: the reading, the task being filled, and the name, kind, d or q
// and terms collected so far. solve is its one public method.
class Solver
{
public:
    Solver(const ProgressionReading &reading, SolvedTask &solved)
        : m_reading(reading)
        , m_solved(solved)
    {
    }

    void solve();

private:
    Step &add(Steps &steps, Move move)
    {
        // Every step is stamped with the letter and kind index as they stand at that moment, so
        // steps added before the kind is settled carry the kind m_kind held then.
        Step &step = steps.add(move);
        step.letter = m_name;
        step.which = whichOf(m_kind);
        return step;
    }
    // The kind, from the words, d or q and the question.
    void decideKind(ProgressionKind kind, KindSource source, const QString &formula = QString());
    // A difference asked of a geometric progression, a ratio of an
    // arithmetic one.
    void checkAsked(ProgressionKind kind) const;
    // The question needs the first term: a term or a sum is asked.
    bool termOrSum() const
    {
        return m_reading.asked == Asked::Term || m_reading.asked == Asked::Sum;
    }
    void readGiven();
    numeric termAt(const Progression &p, const numeric &n) const;
    numeric sumOf(const Progression &p, const numeric &n) const;

    void fromFormula();
    void fromRecurrence();
    void fromListed();
    void fromTerms();
    // The question answered for a progression found; a₁ given as it is, not
    // found.
    void answer(const Progression &p, Steps &steps, bool firstGiven,
        const std::optional<numeric> &knownLast = std::nullopt);
    void checkTerms(const Progression &p) const;
    void addAnswer(const Progression &p, const numeric &value);

    // Both references are held, not owned; solveProgression keeps them alive by using the Solver
    // only as a temporary.
    const ProgressionReading &m_reading;
    SolvedTask &m_solved;
    ProgressionAnswer &answerOf() { return m_solved.progression; }

    QString m_name;
    ProgressionKind m_kind = ProgressionKind::Unknown;
    // d or q when the reading gives one, empty otherwise.
    std::optional<numeric> m_step;
    // The terms given, by number; the first listed are a₁, a₂, ….
    std::vector<std::pair<numeric, numeric>> m_terms;
};

void Solver::decideKind(ProgressionKind kind, KindSource source, const QString &formula)
{
    // A kind once set may be repeated but never changed. The first source to decide wins, and a
    // later different kind throws with both kinds named.
    if (m_kind != ProgressionKind::Unknown && m_kind != kind)
        throw kindContradiction(source, kind, m_kind, formula);
    m_kind = kind;
}

void Solver::checkAsked(ProgressionKind kind) const
{
    if (m_reading.asked == Asked::Difference && kind == ProgressionKind::Geometric)
        throw progressionFault(ProgressionFault::DifferenceOfGeometric);
    if (m_reading.asked == Asked::Ratio && kind == ProgressionKind::Arithmetic)
        throw progressionFault(ProgressionFault::RatioOfArithmetic);
}

void Solver::readGiven()
{
    // All values given for one letter must agree: d = 2 given twice passes, while d = 2 and d = 3
    // throws. Returns empty when none is given.
    const auto same = [](const std::vector<GivenTerm> &values, const QString &letter) {
        std::optional<numeric> found;
        for (const GivenTerm &given : values) {
            const numeric value = givenNumber(given);
            if (found && *found != value)
                throw twoValues(letter, numberText(*found), numberText(value));
            found = value;
        }
        return found;
    };
    const std::optional<numeric> d = same(m_reading.differences, QStringLiteral("d"));
    const std::optional<numeric> q = same(m_reading.ratios, QStringLiteral("q"));
    if (d && q)
        throw progressionFault(ProgressionFault::DifferenceAndRatio);
    if (d) {
        decideKind(ProgressionKind::Arithmetic, KindSource::DifferenceGiven);
        m_step = d;
    }
    if (q) {
        decideKind(ProgressionKind::Geometric, KindSource::RatioGiven);
        // q = 0 is refused only after the kind has been fixed as geometric.
        if (q->is_zero())
            throw progressionFault(ProgressionFault::ZeroRatio);
        m_step = q;
    }
    // Listed terms get numbers 1, 2, 3, … in order and go into m_terms first; fromListed depends
    // on this order.
    for (std::size_t i = 0; i < m_reading.listed.size(); ++i)
        m_terms.emplace_back(numeric(int(i + 1)), givenNumber(m_reading.listed[i]));
    for (const ProgressionReading::Term &term : m_reading.terms) {
        const numeric value = givenNumber(term.value);
        // A numbered term is checked against every earlier term with the same number, listed or
        // not. An equal duplicate is still appended, and fromTerms later keeps only one per
        // number.
        for (const auto &[index, known] : m_terms) {
            if (index == term.index && known != value)
                throw twoValues(m_name + indexText(index), numberText(known), numberText(value));
        }
        m_terms.emplace_back(term.index, value);
    }
}

numeric Solver::termAt(const Progression &p, const numeric &n) const
{
    // aₙ = a₁ + (n − 1)d or bₙ = b₁·qⁿ⁻¹; for example b₁ = 3, q = 2, n = 5 gives 3·16 = 48.
    const numeric value
        = geometric(p.kind) ? p.first * checkedPower(p.step, n - 1) : p.first + (n - 1) * p.step;
    checkSize(value);
    return value;
}

numeric Solver::sumOf(const Progression &p, const numeric &n) const
{
    numeric value;
    // Arithmetic: Sₙ = (2a₁ + (n − 1)d)·n/2, so a₁ = 1, d = 2, n = 3 gives 6·3/2 = 9. Geometric
    // with q = 1 is n·b₁, which avoids dividing by q − 1 = 0. Otherwise it is b₁(qⁿ − 1)/(q − 1),
    // so b₁ = 3, q = 2, n = 4 gives 3·15/1 = 45.
    if (!geometric(p.kind))
        value = (2 * p.first + (n - 1) * p.step) * n / 2;
    else if (p.step == 1)
        value = n * p.first;
    else
        value = p.first * (checkedPower(p.step, n) - 1) / (p.step - 1);
    checkSize(value);
    return value;
}

void Solver::checkTerms(const Progression &p) const
{
    // Every given term, listed or numbered, must fit the progression found. The first mismatch
    // throws with a₁, the step, and the expected and given values.
    for (const auto &[index, value] : m_terms) {
        const numeric expected = termAt(p, index);
        if (expected != value)
            throw termContradiction(m_name + QStringLiteral("₁ = ") + numberText(p.first),
                geometric(p.kind), numberText(p.step), m_name + indexText(index),
                numberText(expected), numberText(value));
    }
}

void Solver::addAnswer(const Progression &p, const numeric &value)
{
    ProgressionAnswer &answer = answerOf();
    // Each value is kept once, with the progression that gave it at the same position in found.
    // Two ratios that give the same term add only one answer.
    if (std::find(answer.values.begin(), answer.values.end(), value) == answer.values.end()) {
        answer.values.push_back(value);
        answer.found.push_back(p);
    }
    // What a pupil gets who takes the term or the count one off.
    const numeric &n = m_reading.askedIndex;
    // Off-by-one values for n ± 1 are best effort: a refusal for size is caught and ignored, and n
    // − 1 is skipped at n = 1. For a term asked at n = 5 they are a₆ and a₄.
    try {
        if (m_reading.asked == Asked::Term) {
            answer.shifted.push_back(termAt(p, n + 1));
            if (n > 1)
                answer.shifted.push_back(termAt(p, n - 1));
        } else if (m_reading.asked == Asked::Sum) {
            answer.shifted.push_back(sumOf(p, n + 1));
            if (n > 1)
                answer.shifted.push_back(sumOf(p, n - 1));
        }
    } catch (const Refusal &) {
    }
}

void Solver::answer(
    const Progression &p, Steps &steps, bool firstGiven, const std::optional<numeric> &knownLast)
{
    // n is the index asked, used for a term or a sum.
    const numeric &n = m_reading.askedIndex;
    switch (m_reading.asked) {
    case Asked::Difference:
    case Asked::Ratio:
        checkAsked(p.kind);
        addAnswer(p, p.step);
        return;
    case Asked::Term: {
        const numeric value = termAt(p, n);
        const bool given = std::any_of(
            m_terms.begin(), m_terms.end(), [&n](const auto &term) { return term.first == n; });
        // No step is written when n is 1 or that term was given, since the value is then at hand.
        // Otherwise the steps either state the rule and apply it, when a₁ was known from the
        // start, or go straight from an a₁ found earlier. A geometric progression also carries the
        // computed qⁿ⁻¹ as a fifth number.
        if (n != 1 && !given) {
            if (firstGiven) {
                add(steps, Move::NthTermRule);
                Step &at = add(steps, Move::NthTermAt);
                at.numbers = { p.first, p.step, n, value };
                if (geometric(p.kind))
                    at.numbers.push_back(checkedPower(p.step, n - 1));
            } else {
                Step &at = add(steps, Move::TermFromFirst);
                at.numbers = { p.first, p.step, n, value };
                if (geometric(p.kind))
                    at.numbers.push_back(checkedPower(p.step, n - 1));
            }
        }
        addAnswer(p, value);
        return;
    }
    case Asked::Sum: {
        const numeric value = sumOf(p, n);
        // geometricOne marks the q = 1 form. throughLast marks the arithmetic form that uses the
        // known last term; in that form the second number is aₙ in place of d.
        const bool geometricOne = geometric(p.kind) && p.step == 1;
        const bool throughLast = !geometric(p.kind) && knownLast.has_value();
        Step &rule = add(steps, Move::SumRule);
        rule.turns = throughLast;
        rule.holds = geometricOne;
        Step &at = add(steps, Move::SumAt);
        at.turns = throughLast;
        at.holds = geometricOne;
        at.numbers = { p.first, throughLast ? *knownLast : p.step, n, value };
        // Geometric sums other than q = 1 also carry qⁿ.
        if (geometric(p.kind) && !geometricOne)
            at.numbers.push_back(checkedPower(p.step, n));
        addAnswer(p, value);
        return;
    }
    case Asked::Nothing:
        break;
    }
}

void Solver::fromFormula()
{
    // Reached only when the reading holds a formula, which solve checks.
    const GivenTerm &given = *m_reading.formula;
    const Written tree = formulaTree(given, m_name);
    Steps &steps = m_solved.steps;
    // Evaluates aₙ at one n, refuses a non-numeric or oversized result, and records a step showing
    // the formula with n put in.
    const auto at = [&](const numeric &n) {
        const ex value = formulaValue(tree, n).expand();
        if (!GiNaC::is_a<numeric>(value))
            throw refusalFor(Unsolved::NthTermNotExact);
        const numeric number = GiNaC::ex_to<numeric>(value);
        checkSize(number);
        Step &step = add(steps, Move::FormulaAt);
        step.parts = { Expression::written(formulaTextAt(tree, n)) };
        step.numbers = { n, number };
        return number;
    };
    // A term asked needs only this one evaluation; no kind is decided and no off-by-one values are
    // added.
    if (m_reading.asked == Asked::Term) {
        answerOf().values = { at(m_reading.askedIndex) };
        return;
    }
    // The kind from the formula: a linear one is arithmetic, one whose next
    // term is the same multiple of the term before is geometric.
    const ex f = formulaValue(tree, std::nullopt).expand();
    const GiNaC::symbol &n = unknown();
    ProgressionKind kind = ProgressionKind::Unknown;
    // 3n − 1 has degree 1 and is arithmetic, and a constant falls here too, with d = 0. 3·2ⁿ⁻¹ is
    // not a polynomial, but f(n+1)/f(n) normalizes to the number 2, so it is geometric. n² gives
    // (n+1)²/n², which is not a number, so it is refused.
    if (f.is_polynomial(n) && f.degree(n) <= 1) {
        kind = ProgressionKind::Arithmetic;
    } else if (!f.is_zero()) {
        const ex ratio = GiNaC::normal(f.subs(n == n + 1).expand() / f);
        if (GiNaC::is_a<numeric>(ratio))
            kind = ProgressionKind::Geometric;
    }
    if (kind == ProgressionKind::Unknown)
        throw noProgressionFormula(m_name + QStringLiteral("ₙ = ") + given.text, false);
    decideKind(kind, KindSource::Formula, m_name + QStringLiteral("ₙ = ") + given.text);
    Progression p;
    p.kind = kind;
    p.first = at(1);
    // For an arithmetic sum, d comes from a₂ − a₁ without a step for a₂. aₙ is evaluated, with its
    // own step, to serve as the known last term.
    if (m_reading.asked == Asked::Sum && !geometric(kind)) {
        p.step = GiNaC::ex_to<numeric>(formulaValue(tree, numeric(2)).expand()) - p.first;
        const numeric last = m_reading.askedIndex == 1 ? p.first : at(m_reading.askedIndex);
        answer(p, steps, true, last);
        return;
    }
    const numeric second = at(2);
    // Otherwise d or q comes from the first two terms: a₁ = 3 and a₂ = 6 give d = 3, or q = 2.
    p.step = geometric(kind) ? second / p.first : second - p.first;
    Step &step = add(steps, Move::StepFromFirstTwo);
    step.numbers = { p.first, second, p.step };
    answer(p, steps, true);
}

void Solver::fromRecurrence()
{
    const GivenTerm &given = *m_reading.recurrence;
    // The recurrence is read as an expression in the unknown standing for aₙ. It must be linear,
    // k·aₙ + c, with numeric k and c.
    Written written = given.written;
    std::vector<Excluded> domain;
    evaluate(written, domain);
    const ex value = written.value.expand();
    const GiNaC::symbol &x = unknown();
    if (!value.is_polynomial(x) || value.degree(x) > 1)
        throw noProgressionFormula(given.text, true);
    const ex k = value.coeff(x, 1);
    const ex c = value.coeff(x, 0);
    if (!GiNaC::is_a<numeric>(k) || !GiNaC::is_a<numeric>(c))
        throw refusalFor(Unsolved::RecurrenceNotExact);
    const numeric factor = GiNaC::ex_to<numeric>(k);
    const numeric shift = GiNaC::ex_to<numeric>(c);
    ProgressionKind kind = ProgressionKind::Unknown;
    numeric step;
    // k = 1 gives an arithmetic step c, except aₙ₊₁ = aₙ when the kind is already geometric, which
    // is read as q = 1. c = 0 with k ≠ 0 gives the ratio k. Anything else, such as 2aₙ + 1 or
    // 0·aₙ, is not a progression.
    if (factor == 1 && !(shift.is_zero() && geometric(m_kind))) {
        kind = ProgressionKind::Arithmetic;
        step = shift;
    } else if (shift.is_zero() && !factor.is_zero()) {
        kind = ProgressionKind::Geometric;
        step = factor;
    } else {
        throw noProgressionFormula(m_name + QStringLiteral("ₙ₊₁ = ") + given.text, true);
    }
    decideKind(kind, KindSource::Recurrence);
    // A d or q given as well must equal the one from the recurrence.
    if (m_step && *m_step != step)
        throw stepContradiction(true, geometric(kind), numberText(step), numberText(*m_step));
    Steps &steps = m_solved.steps;
    add(steps, Move::RecurrenceDecidesKind).numbers = { step };
    if (m_terms.empty())
        throw firstTermNeeded(m_name);
    // From the term of the smallest number given.
    auto known = std::min_element(m_terms.begin(), m_terms.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    const numeric &n = m_reading.askedIndex;
    // A term at most writtenOutUpTo and past the first known term is generated one by one. For a₁
    // = 2 and aₙ₊₁ = aₙ + 3, asking for a₄ writes 5, 8, 11.
    if (m_reading.asked == Asked::Term && n > known->first && n <= writtenOutUpTo) {
        Step &out = add(steps, Move::TermsWrittenOut);
        out.numbers = { step, known->first, known->second };
        numeric term = known->second;
        for (numeric i = known->first + 1; i <= n; i += 1) {
            term = geometric(kind) ? term * step : term + step;
            out.numbers.push_back(term);
        }
        // a₁ is still worked out, so the other given terms can be checked and the off-by-one
        // values computed.
        Progression p { kind, 0, step };
        p.first = geometric(kind) ? known->second / checkedPower(step, known->first - 1)
                                  : known->second - (known->first - 1) * step;
        checkTerms(p);
        addAnswer(p, term);
        return;
    }
    Progression p { kind, known->second, step };
    if (known->first != 1) {
        // Going back from a later term divides by a power of q, so q = 0 is refused here.
        if (geometric(kind) && step.is_zero())
            throw progressionFault(ProgressionFault::ZeroRatio);
        p.first = geometric(kind) ? known->second / checkedPower(step, known->first - 1)
                                  : known->second - (known->first - 1) * step;
        // The step that works out a₁ is shown only when the question uses a₁.
        if (termOrSum())
            add(steps, Move::FirstFromTerm).numbers
                = { known->first, known->second, step, p.first };
    }
    checkTerms(p);
    answer(p, steps, known->first == 1);
}

void Solver::fromListed()
{
    std::vector<numeric> listed;
    // Takes the consecutive listed terms a₁, a₂, … from the front of m_terms. The size check keeps
    // a numbered term that happens to follow, such as a₄ given after three listed, out of the
    // list.
    for (const auto &[index, value] : m_terms) {
        if (index == numeric(int(listed.size() + 1)) && listed.size() < m_reading.listed.size())
            listed.push_back(value);
    }
    if (listed.size() < 2)
        throw progressionFault(ProgressionFault::TooFewListed);
    const numeric difference = listed[1] - listed[0];
    bool arithmetic = true;
    // Both kinds are tested at once, and any zero term rules out geometric. 2, 4, 8 has ratio 2
    // throughout but differences 2 and 4, so only geometricToo stays true.
    bool geometricToo = !listed[0].is_zero();
    numeric ratio = geometricToo ? listed[1] / listed[0] : numeric(0);
    for (std::size_t i = 1; i < listed.size(); ++i) {
        arithmetic = arithmetic && listed[i] - listed[i - 1] == difference;
        geometricToo = geometricToo && !listed[i].is_zero() && listed[i] / listed[i - 1] == ratio;
    }
    ProgressionKind kind = m_kind;
    if (kind == ProgressionKind::Unknown) {
        // Two terms such as 2, 4 fit both d = 2 and q = 2, so without a stated kind they are
        // refused. With three or more, arithmetic is preferred when both fit, as for 5, 5, 5.
        if (listed.size() == 2 && arithmetic && geometricToo)
            throw progressionFault(ProgressionFault::TwoTermsUnclear);
        kind = arithmetic  ? ProgressionKind::Arithmetic
            : geometricToo ? ProgressionKind::Geometric
                           : ProgressionKind::Unknown;
    }
    // A kind stated elsewhere must also fit the list.
    if (kind == ProgressionKind::Unknown || (geometric(kind) && !geometricToo)
        || (!geometric(kind) && !arithmetic)) {
        QStringList items;
        for (const numeric &value : listed)
            items << numberText(value);
        throw notAProgression(items, kind);
    }
    m_kind = kind;
    Progression p { kind, listed[0], geometric(kind) ? ratio : difference };
    if (m_step && *m_step != p.step)
        throw stepContradiction(false, geometric(kind), numberText(p.step), numberText(*m_step));
    Steps &steps = m_solved.steps;
    // More than two terms record the step and the whole list; two terms are recorded like a step
    // found from a₁ and a₂.
    Step &step = add(steps, listed.size() > 2 ? Move::TermsDecideKind : Move::StepFromFirstTwo);
    if (listed.size() > 2) {
        step.numbers = { p.step };
        step.numbers.insert(step.numbers.end(), listed.begin(), listed.end());
    } else {
        step.numbers = { listed[0], listed[1], p.step };
    }
    checkTerms(p);
    answer(p, steps, true);
}

// ⌊ᵏ√n⌋ for a whole n ≥ 0, by Newton's steps in whole numbers.
numeric wholeRootFloor(const numeric &n, int k)
{
    if (n < 2)
        return n;
    // Starts from 2^(bits/k + 1), which is above the root, and repeats y = ((k − 1)x + ⌊n/xᵏ⁻¹⌋)
    // div k while y falls. For n = 10, k = 2: the bit length is 4, so x = 8, then 4, then 3, and
    // the next y is 3 again, giving 3.
    numeric x = numeric(2).power(numeric(n.int_length() / k + 1));
    for (;;) {
        const numeric y = GiNaC::iquo((k - 1) * x + GiNaC::iquo(n, x.power(k - 1)), numeric(k));
        if (y >= x)
            return x;
        x = y;
    }
}

// A whole number r with r^k = value, or none.
std::optional<numeric> wholeRoot(const numeric &value, int k)
{
    const numeric size = GiNaC::abs(value);
    const numeric root = wholeRootFloor(size, k);
    // An even root of a negative value has no whole answer; an odd root takes the sign back, so −8
    // with k = 3 gives −2.
    if (root.power(k) != size || (value.is_negative() && k % 2 == 0))
        return std::nullopt;
    return value.is_negative() ? -root : root;
}

// A rational r with r^k = value, or none.
std::optional<numeric> rationalRoot(const numeric &value, int k)
{
    // Numerator and denominator are rooted separately, since a reduced fraction is a k-th power
    // only when both are: 8/27 with k = 3 gives 2/3.
    const std::optional<numeric> top = wholeRoot(value.numer(), k);
    const std::optional<numeric> bottom = wholeRoot(value.denom(), k);
    if (!top || !bottom)
        return std::nullopt;
    return *top / *bottom;
}

void Solver::fromTerms()
{
    // Without a stated kind, a question for d or q decides it; a term or a sum asked from bare
    // terms cannot, and is refused.
    if (m_kind == ProgressionKind::Unknown) {
        if (m_reading.asked == Asked::Difference)
            m_kind = ProgressionKind::Arithmetic;
        else if (m_reading.asked == Asked::Ratio)
            m_kind = ProgressionKind::Geometric;
        else
            throw progressionFault(ProgressionFault::KindNotSaid);
    }
    // The letter defaults to b for geometric and a for arithmetic when none was read.
    if (m_name.isEmpty())
        m_name = geometric(m_kind) ? QStringLiteral("b") : QStringLiteral("a");
    const bool geometricKind = geometric(m_kind);
    if (geometricKind) {
        for (const auto &[index, value] : m_terms) {
            if (value.is_zero())
                throw zeroTermOfGeometric(m_name + indexText(index));
        }
    }
    // The terms of different numbers, in the order given.
    std::vector<std::pair<numeric, numeric>> distinct;
    // Keeps the first term of each number; duplicates were already checked to be equal in
    // readGiven.
    for (const auto &term : m_terms) {
        if (std::none_of(distinct.begin(), distinct.end(),
                [&term](const auto &known) { return known.first == term.first; }))
            distinct.push_back(term);
    }
    Steps &steps = m_solved.steps;
    // With d or q given, one term is enough, and a₁ is worked back from the lowest-numbered term:
    // a₃ = 7 with d = 2 gives a₁ = 3.
    if (m_step) {
        if (distinct.empty())
            throw onlyStepGiven(geometricKind, numberText(*m_step));
        const auto known = std::min_element(distinct.begin(), distinct.end(),
            [](const auto &a, const auto &b) { return a.first < b.first; });
        Progression p { m_kind, known->second, *m_step };
        if (known->first != 1) {
            p.first = geometricKind ? known->second / checkedPower(p.step, known->first - 1)
                                    : known->second - (known->first - 1) * p.step;
            if (termOrSum())
                add(steps, Move::FirstFromTerm).numbers
                    = { known->first, known->second, p.step, p.first };
        }
        checkTerms(p);
        answer(p, steps, known->first == 1);
        return;
    }
    if (distinct.size() < 2) {
        if (distinct.empty())
            throw twoTermsNeeded(geometricKind);
        throw onlyTermGiven(
            geometricKind, m_name + indexText(distinct[0].first), numberText(distinct[0].second));
    }
    // Without a step, the first two distinct terms decide it, ordered by number; any further terms
    // are only checked afterwards.
    std::pair<numeric, numeric> low = distinct[0];
    std::pair<numeric, numeric> high = distinct[1];
    if (high.first < low.first)
        std::swap(low, high);
    const numeric gap = high.first - low.first;
    Step &two = add(steps, Move::StepFromTwoTerms);
    two.numbers = { low.first, high.first, low.second, high.second };
    std::vector<numeric> steppings;
    if (!geometricKind) {
        // d = (a_high − a_low)/gap, so a₂ = 5 and a₆ = 17 give d = 12/4 = 3.
        steppings.push_back((high.second - low.second) / gap);
    } else {
        // q^gap = b_high/b_low, and q is its rational gap-th root: b₂ = 6 and b₅ = 48 give q³ = 8,
        // so q = 2. Gaps above 1000 are refused.
        if (gap > 1000)
            throw refusalFor(Unsolved::TermsTooFarApart);
        const int k = gap.to_int();
        const numeric power = high.second / low.second;
        // An even gap with a negative quotient has no real q.
        if (k % 2 == 0 && power.is_negative())
            throw evenPowerNegative(k, numberText(power));
        const std::optional<numeric> root = rationalRoot(power, k);
        if (!root)
            throw ratioNotAFraction(k, numberText(power));
        // An even gap gives two ratios, ±root, so b₁ = 3 and b₃ = 12 give q = 2 or q = −2. An odd
        // gap keeps the single signed root.
        steppings.push_back(GiNaC::abs(*root));
        if (k % 2 == 0)
            steppings.push_back(-GiNaC::abs(*root));
        else
            steppings.back() = *root;
    }
    two.numbers.insert(two.numbers.end(), steppings.begin(), steppings.end());
    if (steppings.size() > 1)
        add(steps, Move::TwoRatios).numbers = steppings;
    // With two ratios, each one is solved in its own branch of steps, nested under a ForRatio step
    // that names it.
    for (const numeric &stepping : steppings) {
        Progression p { m_kind, low.second, stepping };
        Steps branch;
        Steps &into = steppings.size() > 1 ? branch : steps;
        if (low.first != 1) {
            p.first = geometricKind ? low.second / checkedPower(stepping, low.first - 1)
                                    : low.second - (low.first - 1) * stepping;
            if (termOrSum())
                add(into, Move::FirstFromTerm).numbers
                    = { low.first, low.second, stepping, p.first };
        }
        checkTerms(p);
        answer(p, into, false);
        if (!branch.empty()) {
            Step &each = add(steps, Move::ForRatio);
            each.numbers = { stepping };
            each.substeps = branch.list();
        }
    }
}

void Solver::solve()
{
    const ProgressionReading &reading = m_reading;
    // More than one sequence name is refused, and the kind read from the words sets m_kind before
    // any given value is read.
    if (reading.names.size() > 1)
        throw twoSequences(reading.names);
    m_name = reading.names.value(0);
    m_kind = reading.kind;
    // Exactly one question must be asked, and a given sum is refused.
    if (reading.questions == 0)
        throw progressionFault(ProgressionFault::NothingAsked);
    if (reading.questions > 1)
        throw refusalFor(Unsolved::MoreThanOneQuestion);
    if (reading.sumGiven)
        throw refusalFor(Unsolved::SumGiven);
    // A formula, recurrence or list without a letter uses a; bare terms wait for fromTerms, which
    // picks the letter by kind.
    if (m_name.isEmpty() && (reading.formula || reading.recurrence || !reading.listed.empty()))
        m_name = QStringLiteral("a");
    readGiven();
    // Checks the question against the stated kind early; answer checks it again once the kind is
    // known.
    checkAsked(m_kind);
    // The first given form wins: formula, then recurrence, then list, then single terms.
    if (reading.formula)
        fromFormula();
    else if (reading.recurrence)
        fromRecurrence();
    else if (!reading.listed.empty())
        fromListed();
    else
        fromTerms();
    ProgressionAnswer &answer = answerOf();
    answer.name = m_name.isEmpty() ? QStringLiteral("a") : m_name;
    answer.kind = m_kind;
    answer.asked = reading.asked;
    // Off-by-one values equal to a real answer are dropped, as in a constant progression where a₄
    // = a₅.
    for (const numeric &value : answer.values) {
        answer.shifted.erase(
            std::remove(answer.shifted.begin(), answer.shifted.end(), value), answer.shifted.end());
    }
}

} // namespace

// The formula's value at n for other callers, with the same refusals as in solving.
ex formulaAt(const GivenTerm &formula, const QString &name, const numeric &n)
{
    return formulaValue(formulaTree(formula, name), n).expand();
}

// Puts the previous term in for the unknown without checking that the recurrence is linear, so the
// result may stay symbolic.
ex recurrenceAt(const GivenTerm &recurrence, const numeric &previous)
{
    Written written = recurrence.written;
    std::vector<Excluded> domain;
    evaluate(written, domain);
    return written.value.subs(unknown() == previous).expand();
}

void solveProgression(const ProgressionReading &reading, SolvedTask &solved)
{
    // The task is marked as a progression before solving, so the kind is set even when solve
    // throws.
    solved.kind = SolvedTask::Kind::Progression;
    Solver(reading, solved).solve();
}

} // namespace exact
