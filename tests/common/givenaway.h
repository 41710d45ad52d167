#pragma once

#include <QString>
#include <QStringList>

struct TaskSolution;

// What a verdict gives away: each number of the right answer to the task that
// a reason names as a value of x, an end of a stretch or a number of a pair
// ("x = 2", "Число 2", "Промежуток (2; +∞)", "Пара (2; 3)") although the
// pupil's answer does not hold it, one line "«reason»: 2" each. A zero of a
// denominator said as such is a fact of the task and may be named; the
// values after a substitution and counts are no values of x. The right answer
// is the one the program gives for the task; the pupil's numbers are found in
// their text as they spell them ("-2", "2.5", "sqrt(3)", "±", "2 1/3").
QStringList GivenAway(
    const TaskSolution &solved, const QString &answer, const QStringList &reasons);
QStringList GivenAway(const QString &task, const QString &answer, const QStringList &reasons);
