/*
 * Checks answers to progression tasks in two ways. progressionConfirmed reads the task text again
 * and tests each found progression against every condition and the value asked. progressionVerdict
 * reads a pupil's answer, skipping an optional "name =" at the start. It collects the distinct
 * rational numbers and compares them first with the right values and then with the shifted ones to
 * choose a slip. termOf and sumOf step one term at a time up to steppedUpTo, and past it they use
 * the closed formulas.
 */
#include "maths/answer_p.h"
#include "maths/progression_p.h"
#include "maths/task_p.h"

// A pupil's answer to a progression task: the value in any spelling, with
// or without the name before it ("a₁₀ = 39", "S₅ = 242", "q = ±3").

namespace exact {

namespace {

bool isIndexCharacter(QChar c)
{
    // Besides ASCII digits, the subscript digits U+2080–U+2089 and the "_", "{", "}" of a_{10} may
    // follow the name.
    return c.isDigit() || (c.unicode() >= 0x2080 && c.unicode() <= 0x2089) || c == QLatin1Char('_')
        || c == QLatin1Char('{') || c == QLatin1Char('}');
}

// Where the value begins: after "a₁₀ =" when the answer opens with it.
qsizetype valueStart(QStringView answer)
{
    // The skip succeeds only for a letter, its number and then "="; anything else returns 0, so
    // "39" and "3 или −3" are read whole. For "a₁₀ = 39" the value starts just after "=".
    qsizetype i = 0;
    while (i < answer.size() && answer[i].isSpace())
        ++i;
    if (i >= answer.size() || !answer[i].isLetter())
        return 0;
    ++i;
    while (i < answer.size() && isIndexCharacter(answer[i]))
        ++i;
    while (i < answer.size() && answer[i].isSpace())
        ++i;
    return i < answer.size() && answer[i] == QLatin1Char('=') ? i + 1 : 0;
}

// Terms up to this number are worked out one by one from the first;
// further ones by the formula of the n-th term.
constexpr int steppedUpTo = 1000;

bool isGeometric(const FoundProgression &p)
{
    return p.kind == ProgressionKind::Geometric;
}

numeric nextTerm(const FoundProgression &p, const numeric &term)
{
    return isGeometric(p) ? term * p.step : term + p.step;
}

numeric termOf(const FoundProgression &p, const numeric &n)
{
    // Beyond 1000 the closed formulas are used: a₁ + (n − 1)d, or a₁·qⁿ⁻¹.
    if (n > steppedUpTo)
        return isGeometric(p) ? p.first * GiNaC::pow(p.step, n - 1) : p.first + (n - 1) * p.step;
    numeric term = p.first;
    // The loop starts at k = 1, so n = 1 or less returns the first term. For a₁ = 2, d = 3 and n =
    // 3 it steps 2, 5, 8.
    for (numeric k = 1; k < n; ++k)
        term = nextTerm(p, term);
    return term;
}

numeric sumOf(const FoundProgression &p, const numeric &n)
{
    if (n > steppedUpTo) {
        if (!isGeometric(p))
            return (p.first + termOf(p, n)) * n / 2;
        // When q = 1 every term equals a₁, which gives n·a₁. Otherwise (aₙ·q − a₁)/(q − 1) is
        // a₁(qⁿ − 1)/(q − 1).
        return p.step == 1 ? p.first * n : (termOf(p, n) * p.step - p.first) / (p.step - 1);
    }
    // Small counts are summed directly: a₁ = 1, q = 2 and n = 3 give 1 + 2 + 4 = 7.
    numeric sum = 0;
    numeric term = p.first;
    for (numeric k = 1; k <= n; ++k) {
        sum += term;
        term = nextTerm(p, term);
    }
    return sum;
}

bool holdsFor(const ProgressionReading &reading, const QString &name, const FoundProgression &p,
    const numeric &value)
{
    for (const ProgressionReading::Term &term : reading.terms) {
        if (termOf(p, term.index) != givenNumber(term.value))
            return false;
    }
    for (std::size_t i = 0; i < reading.listed.size(); ++i) {
        // The listed terms are the first ones in order, so the i-th entry of the list is a_{i+1}.
        if (termOf(p, numeric(int(i + 1))) != givenNumber(reading.listed[i]))
            return false;
    }
    for (const GivenTerm &d : reading.differences) {
        // A given d rules out a geometric progression, and a given q rules out an arithmetic one.
        if (isGeometric(p) || givenNumber(d) != p.step)
            return false;
    }
    for (const GivenTerm &q : reading.ratios) {
        if (!isGeometric(p) || givenNumber(q) != p.step)
            return false;
    }
    numeric term = p.first;
    // The formula and the recurrence are compared only at n = 1, 2 and 3. The formula must give
    // aₙ, and the recurrence must take aₙ to the next term.
    for (int n = 1; n <= 3; ++n) {
        if (reading.formula && formulaAt(*reading.formula, name, n) != term)
            return false;
        const numeric next = nextTerm(p, term);
        if (reading.recurrence && recurrenceAt(*reading.recurrence, term) != next)
            return false;
        term = next;
    }
    using Asked = ProgressionReading::Asked;
    // After every condition holds, the progression must also give the value asked; Asked::Nothing
    // confirms nothing.
    switch (reading.asked) {
    case Asked::Term:
        return termOf(p, reading.askedIndex) == value;
    case Asked::Sum:
        return sumOf(p, reading.askedIndex) == value;
    case Asked::Difference:
        return !isGeometric(p) && p.step == value;
    case Asked::Ratio:
        return isGeometric(p) && p.step == value;
    case Asked::Nothing:
        break;
    }
    return false;
}

} // namespace

bool progressionConfirmed(const SolvedTask &solved)
{
    const ProgressionAnswer &answer = solved.progression;
    // The reading comes from the text again, so the check goes by the conditions as typed.
    const std::optional<ProgressionReading> reading = readProgression(solved.text);
    if (!reading || answer.values.empty())
        return false;
    // A term by the formula of the n-th term is that formula's value, whether
    // or not the formula makes a progression.
    if (answer.found.empty() && reading->formula
        && reading->asked == ProgressionReading::Asked::Term)
        return answer.values.size() == 1
            && formulaAt(*reading->formula, answer.name, reading->askedIndex) == answer.values[0];
    // Each value needs the progression that produced it.
    if (answer.found.size() != answer.values.size())
        return false;
    for (std::size_t i = 0; i < answer.values.size(); ++i) {
        if (!holdsFor(*reading, answer.name, answer.found[i], answer.values[i]))
            return false;
    }
    return true;
}

AnswerVerdict progressionVerdict(const SolvedTask &solved, QStringView answer)
{
    AnswerVerdict verdict;
    // The same start is added back to errorPosition so that the error marks the pupil's own text.
    const qsizetype start = valueStart(answer);
    const PupilAnswer pupil = readAnswer(answer.mid(start), false);
    if (!pupil.error.isEmpty()) {
        verdict.readingError = pupil.error;
        verdict.errorPosition = pupil.errorPosition + start;
        verdict.errorLength = pupil.errorLength;
        return verdict;
    }
    std::vector<numeric> given;
    // Only rational values are kept, and a repeat is dropped, so "3 или 3" counts once. An
    // irrational value returns false, which makes the answer not a set of numbers.
    const auto take = [&given](const Surd &value) {
        if (!value.isRational())
            return false;
        if (std::find(given.begin(), given.end(), value.p) == given.end())
            given.push_back(value.p);
        return true;
    };
    bool numbers = pupil.kind == PupilAnswer::Kind::Numbers;
    for (const PupilNumber &number : pupil.numbers)
        numbers = take(number.value) && numbers;
    if (pupil.kind == PupilAnswer::Kind::Set
        && std::none_of(
            pupil.set.stretchIn.begin(), pupil.set.stretchIn.end(), [](bool in) { return in; })) {
        // "x = 3 или x = −3" reads as points.
        numbers = true;
        for (std::size_t k = 0; k < pupil.set.points.size(); ++k) {
            if (pupil.set.pointIn[k])
                numbers = take(pupil.set.points[k]) && numbers;
        }
    }
    const ProgressionAnswer &right = solved.progression;
    const auto isRight = [&right](const numeric &value) {
        return std::find(right.values.begin(), right.values.end(), value) != right.values.end();
    };
    ProgressionSlip slip = ProgressionSlip::Wrong;
    // When every given value is right, the answer is None if there are as many of them as right
    // values. Otherwise it is OneOfTwo: answering only "3" for q = ±3.
    if (numbers && !given.empty() && std::all_of(given.begin(), given.end(), isRight)) {
        slip = given.size() == right.values.size() ? ProgressionSlip::None
                                                   : ProgressionSlip::OneOfTwo;
    } else if (numbers && std::any_of(given.begin(), given.end(), [&right](const numeric &value) {
                   return std::find(right.shifted.begin(), right.shifted.end(), value)
                       != right.shifted.end();
               })) {
        slip = right.asked == ProgressionReading::Asked::Sum ? ProgressionSlip::ShiftedCount
                                                             : ProgressionSlip::ShiftedIndex;
    }
    // A reason sentence is added only when the answer is not right.
    verdict.right = slip == ProgressionSlip::None;
    if (!verdict.right)
        verdict.reasons << progressionSlipSentence(right, slip);
    return verdict;
}

} // namespace exact
