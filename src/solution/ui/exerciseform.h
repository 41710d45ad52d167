#pragma once

#include "windows/form.h"

#include <QList>

#include <functional>

struct SolutionSteps;
struct SolutionText;
struct SolveAnswer;
enum class ErrorClass : int;
class QListWidget;

// What every exercise window shares: Solve reads the boxes into numbers
// (each kept as soon as it is read), hands them to the window's solver,
// answers a run-time error as the solver says and shows the short answer;
// "Показать решение" shows the solution of the last solve, in the window's
// own list, which the window grows to show, or in the detailed-solution
// window; the solution actions copy, print and save the exercise.
class ExerciseForm : public Form
{
    Q_OBJECT

public:
    struct Controls {
        QLabel *imgMain = nullptr;
        QList<QLineEdit *> boxes; // read from the first on
        // The short answer; a window without one shows its result itself.
        QLabel *lblMath = nullptr;
        QAbstractButton *cmdMath = nullptr;
        QAbstractButton *cmdShow = nullptr; // none: no solution to show
        // The window's own solution list; none: the detailed-solution window.
        QListWidget *solution = nullptr;
        int shownSolutionTwips = 0; // the height that brings the list into view
        // Controls besides the answer and the list that show the solution.
        QList<QWidget *> surfaces;
    };

    // What is the window's own.
    struct Exercise {
        // How many boxes, from the first, a solve reads; every box when unset.
        std::function<int()> boxesRead;
        // The solve of the numbers just read; stores what it wrote.
        std::function<SolveAnswer(const QList<double> &numbers)> solve;
        // The answer to an error while the boxes are read or solved.
        std::function<SolveAnswer(ErrorClass)> failure;
        // The solution of the last solve.
        std::function<SolutionSteps()> steps;
        // The exercise for copying, printing and saving; empty before a solve.
        std::function<SolutionText()> exercise;
    };

    explicit ExerciseForm(FormRegistry &forms);

    // The number read from a box in the last solve (0 until one is read).
    double number(int index) const { return m_numbers.at(index); }

public slots:
    void cmdMath_Click();
    void cmdShow_Click();

protected:
    // members are the window's shared behaviour (Members::solving for most).
    void setUpExercise(const Controls &controls, const Members &members, const Exercise &exercise);

    const Controls &controls() const { return m_controls; }

private:
    Controls m_controls;
    Exercise m_exercise;
    QList<double> m_numbers;
};
