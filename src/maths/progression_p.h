#pragma once

// A progression task as a pupil writes its «Дано» and question: "a₁ = 3,
// d = 4, найдите a₁₀", "b₂ = 4; b₄ = 36; найдите q", "(aₙ): −6; −2; 2; …
// найдите S₂₀". The reader takes the text apart (progressionreader.cpp),
// the method finds the answer with the textbook's formulas and records
// the steps (progressions.cpp).

#include "maths/check.h"
#include "maths/written_p.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace exact {

struct SolvedTask;

enum class ProgressionKind : std::uint8_t { Unknown, Arithmetic, Geometric };

// A value of the «Дано» as written, and where it stands in the text.
struct GivenTerm {
    Written written;
    QString text;
    qsizetype position = 0;
};

struct ProgressionReading {
    // The letter of the progression: "a" in a₁, aₙ; each letter met, in
    // order, so that two progressions in one task can be told.
    QStringList names;
    // Said in words: «арифметическая прогрессия».
    ProgressionKind kind = ProgressionKind::Unknown;

    // "a₃ = 7": the term's number, as a whole number, and its value.
    struct Term {
        numeric index;
        GivenTerm value;
    };
    std::vector<Term> terms;
    std::vector<GivenTerm> differences; // d = …
    std::vector<GivenTerm> ratios;      // q = …
    // "aₙ = 2n − 5": the right side with n as the unknown.
    std::optional<GivenTerm> formula;
    // "aₙ₊₁ = 3aₙ": the right side with aₙ as the unknown.
    std::optional<GivenTerm> recurrence;
    // "(aₙ): −6; −2; 2; …": the first terms in order.
    std::vector<GivenTerm> listed;
    // "S₅ = 40": a sum is given.
    bool sumGiven = false;

    enum class Asked : std::uint8_t { Nothing, Term, Sum, Difference, Ratio };
    Asked asked = Asked::Nothing;
    numeric askedIndex; // the term's number, or how many terms are summed
    int questions = 0;

    // What could not be read, and the piece of the text it is about.
    QString error;
    qsizetype errorPosition = 0;
    qsizetype errorLength = 0;
};

// The task read as a progression task; none when the text is not one (no
// question, word or term of a progression in it), so that it is read as an
// equation.
std::optional<ProgressionReading> readProgression(QStringView text);

// A progression found: its kind, first term, and d or q.
struct FoundProgression {
    ProgressionKind kind = ProgressionKind::Unknown;
    numeric first;
    numeric step;
};

// The answer of a progression task: one value, or two where the ratio may
// be either of two numbers; and the values a pupil gets who shifts the
// term's number by one (aₙ = a₁ + nd, the sum of n ± 1 terms).
struct ProgressionAnswer {
    QString name;
    ProgressionKind kind = ProgressionKind::Unknown;
    ProgressionReading::Asked asked = ProgressionReading::Asked::Nothing;
    std::vector<numeric> values;
    // The progression each value belongs to.
    std::vector<FoundProgression> found;
    std::vector<numeric> shifted;
};

// A number of the «Дано», exactly; refused when it has a letter or is not
// a number.
numeric givenNumber(const GivenTerm &given);
// The formula of the n-th term of the progression called name at n.
ex formulaAt(const GivenTerm &formula, const QString &name, const numeric &n);
// The right side of a recurrence with aₙ put in.
ex recurrenceAt(const GivenTerm &recurrence, const numeric &previous);

// The answer found holds by the conditions as typed: each progression
// found, worked out term by term, gives every term, difference, ratio,
// formula and recurrence of the «Дано», and the value asked.
bool progressionConfirmed(const SolvedTask &solved);

// Solves the task read into solved, its kind Progression; throws Refusal
// or Senseless for what cannot be answered.
void solveProgression(const ProgressionReading &reading, SolvedTask &solved);

// What the answer check finds in a pupil's answer to a progression task.
enum class ProgressionSlip : std::uint8_t {
    None,         // right
    Wrong,        // no more can be said
    ShiftedIndex, // the term of the number one off
    ShiftedCount, // the sum of one term more or fewer
    OneOfTwo,     // one of the two answers only
};
// What a progression task says that cannot be, in whole sentences made in
// wording.cpp. Formulas and terms come written («aₙ = 2n + k», «a₃»), numbers
// as text.
enum class ProgressionFault : std::uint8_t {
    DivisionByZeroInFormula,
    DifferenceOfGeometric, // d asked of a geometric progression
    RatioOfArithmetic,     // q asked of an arithmetic one
    DifferenceAndRatio,    // both given
    ZeroRatio,
    TooFewListed,
    TwoTermsUnclear,
    KindNotSaid,
    NothingAsked,
};
Senseless progressionFault(ProgressionFault fault);
// «В формуле aₙ = 2n + k есть буква k, а номер члена обозначают буквой n.»
Senseless otherLetterInFormula(const QString &formula, const QString &letter);
// «При n = 3 в формуле n-го члена получается деление на нуль.»
Senseless formulaDividesByZeroAt(const QString &n);
// What decided the kind of a progression before the conditions met.
enum class KindSource : std::uint8_t { DifferenceGiven, RatioGiven, Formula, Recurrence };
// «Условия противоречат друг другу: дан знаменатель q, а прогрессия
// арифметическая.»; the formula with Formula, of the kind given.
Senseless kindContradiction(KindSource source, ProgressionKind given, ProgressionKind decided,
    const QString &formula = QString());
// «Условия противоречат друг другу: d = 2 и d = 3.»
Senseless twoValues(const QString &named, const QString &first, const QString &second);
// «Условия противоречат друг другу: при a₁ = 1 и d = 2 получается a₃ = 5, а дано 6.»
Senseless termContradiction(const QString &first, bool geometricKind, const QString &step,
    const QString &term, const QString &expected, const QString &given);
// «Формула aₙ = n² задаёт не …» or «Рекуррентная формула … задаёт не …».
Senseless noProgressionFormula(const QString &formula, bool recurrence);
// «Условия противоречат друг другу: по рекуррентной формуле d = 2, а дано 3.»;
// by the listed terms where not by the recurrence.
Senseless stepContradiction(
    bool byRecurrence, bool geometricKind, const QString &found, const QString &given);
// «Не хватает данных: рекуррентная формула задаёт прогрессию вместе с её
// первым членом, напишите, например, a₁ = 2.»
Senseless firstTermNeeded(const QString &name);
// «Числа 1; 2; 4 не образуют арифметической прогрессии.»
Senseless notAProgression(const QStringList &numbers, ProgressionKind kind);
// «Члены геометрической прогрессии не равны нулю, а дано a₂ = 0.»
Senseless zeroTermOfGeometric(const QString &term);
// What is too little given: only the step, or nothing, or only one term.
Senseless onlyStepGiven(bool geometricKind, const QString &step);
Senseless twoTermsNeeded(bool geometricKind);
Senseless onlyTermGiven(bool geometricKind, const QString &term, const QString &value);
// «Условия противоречат друг другу: q² = −4, а чётная степень числа не бывает отрицательной.»
Senseless evenPowerNegative(int power, const QString &value);
// «В условии две последовательности, a и b: напишите члены одной прогрессии одной буквой.»
Senseless twoSequences(const QStringList &names);

// The sentence that says it, made in wording.cpp.
QString progressionSlipSentence(const ProgressionAnswer &answer, ProgressionSlip slip);

// A pupil's answer to a progression task checked: "39", "a₁₀ = 39", "3 или
// −3".
AnswerVerdict progressionVerdict(const SolvedTask &solved, QStringView answer);

} // namespace exact
