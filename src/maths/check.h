#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

struct TaskSolution;

// A pupil's answer to a typed task compared with the exact one. The verdict
// says what is wrong and why, computed from the task (a substitution, the
// sign on a stretch, the domain), and never gives the right answer away.
struct AnswerVerdict {
    bool right = false;
    // Each thing that is wrong, a sentence without a full stop:
    // "Не хватает корней: 1", "Лишний корень: 3 — при x = 3 знаменатель
    // обращается в нуль".
    QStringList reasons;

    // What could not be read in the answer, in the words that follow "Не
    // удалось прочитать ответ: ", and the piece of the answer it is about.
    QString readingError;
    qsizetype errorPosition = 0;
    qsizetype errorLength = 0;

    // The task itself has no answer to compare with: the whole sentence
    // ("Не удалось прочитать задание: …", "Это задание пока не решается: …").
    QString taskProblem;
};

// Checks the pupil's answer to a task as SolveTask reads it: roots ("2; 3",
// "x₁ = 2, x₂ = 3", "(5 − √13)/2"), intervals and inequalities ("(−∞; −3) ∪
// [2; +∞)", "2 < x ≤ 4", "x ≠ 3"), pairs for a system of equations, and the
// words for no roots and for every x.
AnswerVerdict CheckAnswer(QStringView task, QStringView answer);
// The same for a task the window has solved already.
AnswerVerdict CheckAnswer(const TaskSolution &solution, QStringView answer);
