#pragma once

#include "maths/check.h"
#include "maths/exactpoints.h"
#include "maths/task.h"

// The exact engine is a part of the program of its own, loaded once the main
// window is on the screen, or sooner when a task is solved or checked or a
// graph's points are worked out: the libraries it stands on take longer to
// load and set up than the main window takes to make, and the first window
// needs none of them. These are its entry
// points, the functions of task.h, wording.h, check.h and exactpoints.h that
// the rest of the program calls; the functions of those headers, as the rest
// of the program links them, hand each call on through this table.
struct ExactEngine {
    // The size of the table as the engine was built, checked on loading.
    std::size_t size;
    TaskSolution (*solveTask)(QStringView text, const WordingForm &form);
    QStringList (*solutionSteps)(const TaskSolution &solution);
    QStringList (*solutionCheck)(const TaskSolution &solution);
    QStringList (*shownSolution)(const TaskSolution &solution, qsizetype lines);
    QString (*taskNotReadSentence)(const QString &error);
    QString (*numberLineAnswer)(const NumberLine &line);
    QString (*polynomialFromTyped)(const std::vector<TypedNumber> &coefficients);
    AnswerVerdict (*checkAnswer)(QStringView task, QStringView answer);
    AnswerVerdict (*checkSolvedAnswer)(const TaskSolution &solution, QStringView answer);
    std::optional<ExactPoints> (*exactKeyPoints)(const QString &formula, double x1, double x2);
    std::optional<std::vector<GraphPoint>> (*exactMeetings)(
        const QString &first, const QString &second, double x1, double x2);
};

// Loads the engine now, if it is not loaded yet, so that the first task
// solved does not wait for it; a failure to load is told by the first task.
void LoadExactEngine();

// The one name the engine's library gives out.
#define SOLVIKA_EXACT_ENGINE_ENTRY "solvikaExactEngine"
extern "C" const ExactEngine *solvikaExactEngine();
