/*
 * Helpers that read a solved task as the pupil sees it, and check an answer line.
 */
#include "common/solutiontesting.h"

#include "maths/task.h"

#include <QtTest>

QStringList stepsAndAnswer(const TaskSolution &solution)
{
    QStringList steps = solution.steps();
    // An empty answer adds no line of its own to the list.
    if (!solution.answer.isEmpty())
        steps << solution.answer;
    return steps;
}

void compareAnswer(const QString &task, const QString &answer)
{
    const TaskSolution solution = SolveTask(task);
    QCOMPARE(solution.readingError, QString());
    QCOMPARE(solution.refusal, QString());
    QCOMPARE(solution.answer, answer);
}
