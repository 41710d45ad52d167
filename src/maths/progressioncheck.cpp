#include "maths/answer_p.h"
#include "maths/progression_p.h"
#include "maths/task_p.h"

// A pupil's answer to a progression task: the value in any spelling, with
// or without the name before it ("a₁₀ = 39", "S₅ = 242", "q = ±3").

namespace exact {

namespace {

bool isIndexCharacter(QChar c)
{
    return c.isDigit() || (c.unicode() >= 0x2080 && c.unicode() <= 0x2089) || c == QLatin1Char('_')
        || c == QLatin1Char('{') || c == QLatin1Char('}');
}

// Where the value begins: after "a₁₀ =" when the answer opens with it.
qsizetype valueStart(QStringView answer)
{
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

} // namespace

AnswerVerdict progressionVerdict(const SolvedTask &solved, QStringView answer)
{
    AnswerVerdict verdict;
    const qsizetype start = valueStart(answer);
    const PupilAnswer pupil = readAnswer(answer.mid(start), false);
    if (!pupil.error.isEmpty()) {
        verdict.readingError = pupil.error;
        verdict.errorPosition = pupil.errorPosition + start;
        verdict.errorLength = pupil.errorLength;
        return verdict;
    }
    std::vector<numeric> given;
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
    verdict.right = slip == ProgressionSlip::None;
    if (!verdict.right)
        verdict.reasons << progressionSlipSentence(right, slip);
    return verdict;
}

} // namespace exact
