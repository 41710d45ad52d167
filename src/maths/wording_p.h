#pragma once

// The one place where the solver's sentences are made: the steps, the
// answer, the refusal, the check lines and the answer check's reasons,
// worded from the exact data when they are shown.

#include "maths/task_p.h"
#include "maths/wording.h"

#include <memory>

namespace exact {

struct Reason;

// The solution for a window: the answer, the lines and the reasons worded
// now; the steps and the check worded when they are shown.
TaskSolution worded(std::shared_ptr<const SolvedTask> solved, const WordingForm &form);

// The steps of a solution, at most limit lines of them when limit is not
// negative.
QStringList wordedSteps(const SolvedTask &solved, const WordingForm &form, qsizetype limit = -1);
// "Проверка: при x = 2: 2² − 5 · 2 + 6 = 0 — верно", one a root or a pair.
QStringList checkLines(const SolvedTask &solved, const WordingForm &form);

// What the answer check says: the task that gives nothing to compare with,
// an answer that could not be checked, and what is wrong with one.
QString taskProblemSentence(const SolvedTask &solved);
QString uncheckedAnswerSentence();
QStringList reasonSentences(const std::vector<Reason> &reasons, const SolvedTask &solved);

// Why the task is not solved, the whole sentence: "Это задание пока не
// решается: " and the reason, or what makes it senseless.
QString refusalSentence(const SolvedTask &solved);

} // namespace exact
