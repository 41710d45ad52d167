#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Every line the program gives for one input of the golden table, in the
// table's form: "name<tab>value…", texts escaped, numbers as GoldenNumber
// writes them, yes and no as 1 and 0. This is the one file that calls the
// solver, the answer check, the inequality window's solver and the graph's
// formula reader: when their interfaces change, only this file follows them,
// and the table proves that nothing the pupil sees has changed.

// "task": SolveTask, and ShownSolution of what it gives.
QStringList RecordTask(const QString &task);
// "answer": CheckAnswer.
QStringList RecordAnswer(const QString &task, const QString &answer);
// "inequality": SolveInequality and InequalityTask of the coefficients typed
// in the boxes; sign is ">", "≥", "<" or "≤".
QStringList RecordInequality(
    bool quadratic, const QString &a, const QString &b, const QString &c, const QString &sign);
// "formula": ReadFormula, and Calculate at each x.
QStringList RecordFormula(const QString &formula, const std::vector<double> &xs);
// "keypoints": ExactKeyPoints.
QStringList RecordKeyPoints(const QString &formula, double x1, double x2);
// "meetings": ExactMeetings.
QStringList RecordMeetings(const QString &first, const QString &second, double x1, double x2);

// The lines of an input read back from the table, by its kind; a single line
// "unknown<tab>…" for a kind or fields that none of the above takes.
QStringList RecordOutputs(const QString &kind, const QStringList &fields);
