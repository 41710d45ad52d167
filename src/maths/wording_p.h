#pragma once

// The one place where the solver's sentences are made: the steps, the
// answer, the refusal and the check lines, worded from the exact data when
// they are shown.

#include "maths/task_p.h"
#include "maths/wording.h"

#include <memory>

namespace exact {

// The solution for a window: the answer, the lines and the reasons worded
// now; the steps and the check worded when they are shown.
TaskSolution worded(std::shared_ptr<const SolvedTask> solved, const WordingForm &form);

// The steps of a solution, at most limit lines of them when limit is not
// negative.
QStringList wordedSteps(const SolvedTask &solved, const WordingForm &form, qsizetype limit = -1);
// "Проверка: при x = 2: 2² − 5 · 2 + 6 = 0 — верно", one a root or a pair.
QStringList checkLines(const SolvedTask &solved, const WordingForm &form);

// Why the task is not solved, the whole sentence: "Это задание пока не
// решается: " and the reason, or what makes it senseless.
QString refusalSentence(const SolvedTask &solved);

} // namespace exact
