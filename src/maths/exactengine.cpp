#include "maths/exactengine.h"

// Built into the engine's library only, beside the engine itself.
extern "C" const ExactEngine *solvikaExactEngine()
{
    static const ExactEngine engine = { sizeof(ExactEngine), &SolveTask, &ShownSolution,
        &PolynomialFromTyped, &CheckAnswer, &ExactKeyPoints, &ExactMeetings };
    return &engine;
}
