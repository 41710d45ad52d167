#pragma once

// The forms in which the solver's sentences are written, as the windows
// choose them. Every sentence itself is made in wording.cpp.

#include <QString>

struct WordingForm {
    // A fraction with a root written with spaces around its slash:
    // "(5 − √13) / 2", as the inequality window has always written it.
    bool spacedSlashes = false;
    // The solution opens by naming the task: "Решим неравенство x² − 4 > 0
    // методом интервалов.", "Решим неравенство 2x − 4 > 0.".
    bool namingTheTask = false;
    // The task was asked as a quadratic whose a is zero, and the solution
    // opens by saying so.
    bool zeroLeadingCoefficient = false;
};

// "Не удалось прочитать задание: " and what could not be read.
QString TaskNotReadSentence(const QString &error);
