#pragma once

#include "solution/ui/exerciseform.h"

#include <QImage>
#include <QList>

#include <functional>

struct SolutionSteps;
struct SolveAnswer;
enum class ErrorClass : int;
class AnswerCheck;
class QListWidget;
class QPushButton;

// What the three equation windows share besides the exercise window: the
// coefficient boxes, the solution list that the window grows to show, and
// the graph of the equation as last solved. Each window gives its solver,
// its solution and its formula.
class EquationForm : public ExerciseForm
{
    Q_OBJECT

public:
    struct Controls {
        QLabel *imgMain;
        QList<QLineEdit *> boxes; // the coefficients, from txtA on
        QLabel *lblMath;
        QListWidget *solution;
        QPushButton *cmdMath, *cmdShow, *cmdClear, *cmdExit;
        ActiveLabel *cmdGraph;
    };

    // What is the window's own, worked from the stored numbers.
    struct Equation {
        // The solve for the coefficients just read; stores what it wrote.
        std::function<SolveAnswer()> solve;
        // The answer to an error while the boxes are read.
        std::function<SolveAnswer(ErrorClass)> failure;
        std::function<SolutionSteps()> steps;
        // The left-hand side as a formula in x.
        std::function<QString()> formula;
        // How many boxes, from the first, a solve reads; every box when unset.
        std::function<int()> boxesRead;
        // A drawing that goes with the solution on paper; none when unset.
        std::function<QImage()> figure;
        // Takes away what the window shows of the last solve besides the
        // short answer and the list; none when unset.
        std::function<void()> forget;
        // The equation the boxes hold now, as a task is typed ("x² − 3x + 2 =
        // 0"), for checking the pupil's own answer; raises RuntimeError for a
        // box that holds no number. Unset: the window has no «Мой ответ:».
        std::function<QString()> task;
    };

    explicit EquationForm(FormRegistry &forms);

    // The numbers of the last solve, which the solution and the graph use
    // rather than the boxes' current texts; each is kept as soon as it is
    // read.
    double A() const { return number(0); }
    double B() const { return number(1); }

    SkinRows skinRows() const override;

public slots:
    void cmdGraph_Click();

protected:
    // shownSolutionTwips is the height that brings the solution list into
    // view.
    void setUpEquation(const Controls &controls, const Equation &equation, int shownSolutionTwips);

    double coefficient(int index) const { return number(index); }

    // A polynomial in x of the coefficients as typed, the highest power's
    // first, read exactly: "x² − 3x + 2"; raises RuntimeError for a text
    // that is no number.
    static QString typedPolynomial(const QStringList &coefficients);

    AnswerCheck *answerCheck() const { return m_check; }

private:
    // «Мой ответ:» under the designed controls, the window grown for it.
    void addAnswerCheck(const Controls &controls, const std::function<QString()> &task);

    ActiveLabel *m_cmdGraph = nullptr;
    AnswerCheck *m_check = nullptr;
    std::function<QString()> m_formula;
    QList<QLabel *> m_captions; // lblInfo_0, lblInfo_1, …
};
