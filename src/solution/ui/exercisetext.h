#pragma once

#include "solution/ui/solutionexport.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// Gathers an exercise line by line as a window shows it, for the solution
// actions: the window's title, the data as typed, the solution, the answer.
class ExerciseText
{
public:
    // The title is the window's caption lblInfo_0, without a closing colon.
    explicit ExerciseText(const QWidget *window);

    // The prompt and what its box holds: "Введите A: 2".
    ExerciseText &given(const QLabel *prompt, const QLineEdit *box);
    ExerciseText &given(const QLabel *prompt, const QString &value);
    // The caption of the chosen option, without its access key marker.
    ExerciseText &option(const QAbstractButton *chosen);
    ExerciseText &line(const QString &text);
    // Every line of a text as shown; empty lines at its end are left out.
    ExerciseText &lines(const QString &text);
    ExerciseText &lines(const QStringList &texts);

    const SolutionText &text() const { return m_text; }

private:
    SolutionText m_text;
};
