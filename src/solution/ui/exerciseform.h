#pragma once

#include "windows/form.h"

#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>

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
//
// A solution in view always belongs to the answer above it: an open list is
// filled again by every solve, and emptied and put away (the window back to
// its height before) when the solve leaves nothing to show. Clear takes the
// whole answer away: "Показать решение" stays disabled until the next
// answer.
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
        // Takes away what the window shows of the last solve besides the
        // short answer and the list (a number line); none when unset.
        std::function<void()> forget;
    };

    explicit ExerciseForm(FormRegistry &forms);

    // The number read from a box in the last solve (0 until one is read).
    double number(int index) const { return m_numbers.at(index); }

public slots:
    void cmdMath_Click();
    void cmdShow_Click();
    void cmdClear_Click() override;

protected:
    // members are the window's shared behaviour (Members::solving for most).
    void setUpExercise(const Controls &controls, const Members &members, const Exercise &exercise);

    const Controls &controls() const { return m_controls; }

    // The answer no longer fits the window (the pupil changed a box or chose
    // another kind of exercise): the short answer, the solution and whatever
    // else shows the last solve go, and "Показать решение" waits for the
    // next answer.
    void dropAnswer();
    // The solution list has just gone below the window again, the window and
    // what stood under the list back as before it was shown; a window whose
    // controls have moved since (more lines) puts them in place here.
    virtual void solutionPutAway() { }

private:
    // The solution of the last solve into the window's list, the window
    // grown to show it.
    void showSolutionList();
    // The list emptied and below the window again.
    void putSolutionAway();

    Controls m_controls;
    Exercise m_exercise;
    QList<double> m_numbers;
    // Where the window's list and what stands under it are before the
    // list is shown, to put them back when it goes.
    int m_designHeight = 0;
    QRect m_designList;
    QList<QPair<QWidget *, QPoint>> m_designBeneath;
    bool m_solutionShown = false;
};
