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
// The sentence that says it, made in wording.cpp.
QString progressionSlipSentence(const ProgressionAnswer &answer, ProgressionSlip slip);

// A pupil's answer to a progression task checked: "39", "a₁₀ = 39", "3 или
// −3".
AnswerVerdict progressionVerdict(const SolvedTask &solved, QStringView answer);

} // namespace exact
