#pragma once

#include <QStringList>

struct TaskSolution;

// The steps as the solution says them, the answer last: what the pupil reads
// in the task window's list.
QStringList stepsAndAnswer(const TaskSolution &solution);

// Solves task and compares its answer line with answer, once the task is
// read and not refused; a difference fails the test that calls it.
void compareAnswer(const QString &task, const QString &answer);
