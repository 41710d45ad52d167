#pragma once

#include <QStringList>

struct TaskSolution;

// The steps as the solution says them, the answer last: what the pupil reads
// in the task window's list.
QStringList stepsAndAnswer(const TaskSolution &solution);
