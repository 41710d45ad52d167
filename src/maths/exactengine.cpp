/*
 * Exposes the engine's entry points through one C-linkage table of function pointers. Its first
 * field is sizeof(ExactEngine), and the two CheckAnswer overloads are told apart by casts.
 */
#include "maths/exactengine.h"

// Built into the engine's library only, beside the engine itself.
extern "C" const ExactEngine *solvikaExactEngine()
{
    // Being static, the table lives as long as the library, so the returned pointer stays valid.
    static const ExactEngine engine = { sizeof(ExactEngine), &SolveTask,
        [](const TaskSolution &solution) { return solution.steps(); },
        [](const TaskSolution &solution) { return solution.check(); }, &ShownSolution,
        &TaskNotReadSentence, &NumberLineAnswer, &PolynomialFromTyped,
        static_cast<AnswerVerdict (*)(QStringView, QStringView)>(&CheckAnswer),
        static_cast<AnswerVerdict (*)(const TaskSolution &, QStringView)>(&CheckAnswer),
        &ExactKeyPoints, &ExactMeetings };
    return &engine;
}
