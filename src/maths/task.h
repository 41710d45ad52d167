#pragma once

#include "core/numbertext.h"
#include "maths/numberline.h"
#include "maths/wording.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

// A task typed as a textbook prints it, solved in exact arithmetic by the
// textbook's own methods.

namespace exact {
struct SolvedTask;
}

struct TaskSolution {
    // Empty when the task was not read or not solved.
    QString answer; // "Ответ: x₁ = 0; x₂ = 4"
    // Under the answer of an inequality; for a system of inequalities, the
    // common part of their lines.
    std::optional<NumberLine> line;
    // A system of inequalities: the line of each inequality, in order.
    std::vector<NumberLine> systemLines;

    // What could not be read, in the words that follow "Не удалось прочитать
    // задание: ", and the piece of the text it is about.
    QString readingError;
    qsizetype errorPosition = 0;
    qsizetype errorLength = 0;

    // Why a task that was read is not solved: the whole sentence
    // ("Это задание пока не решается: …").
    QString refusal;

    // The sides of the task as typed, for the graph; empty when not read.
    QStringList graphFormulas;

    // The solution kept exact, and the form it is worded in when shown.
    std::shared_ptr<const exact::SolvedTask> exact;
    WordingForm form;

    // The solution, sentence by sentence, without the answer.
    QStringList steps() const;
    // The roots of an equation checked by substitution into the task as
    // typed: "Проверка: при x = 2: 2² − 5 · 2 + 6 = 0 — верно".
    QStringList check() const;
};

// Reads and solves an equation or inequality in x: "3(x − 1) = 2x + 5",
// "(x − 2)/(x + 3) ≥ 0", "−3 < 2x + 1 ≤ 5"; or a system, its lines
// separated by ";" and perhaps inside "{ }": inequalities in x, or two
// equations in x and y. Every answer it gives is exact; what it cannot
// solve it refuses with the reason. The form says how the texts are
// written.
TaskSolution SolveTask(QStringView text, const WordingForm &form = {});

// The solution as a window shows it: the steps, the check, the answer last;
// a hint shows only its first lines.
QStringList ShownSolution(const TaskSolution &solution, qsizetype lines = -1);

// A polynomial in x from numbers typed exactly, the highest power's
// coefficient first, written as a task reads it: "−8637977x² + 0,006x −
// 3522957", "0" when every coefficient is zero.
QString PolynomialFromTyped(const std::vector<TypedNumber> &coefficients);
