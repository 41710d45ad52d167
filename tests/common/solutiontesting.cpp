#include "common/solutiontesting.h"

#include "maths/task.h"

QStringList stepsAndAnswer(const TaskSolution &solution)
{
    QStringList steps = solution.steps();
    if (!solution.answer.isEmpty())
        steps << solution.answer;
    return steps;
}
