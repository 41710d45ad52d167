#include "solvers/ui/equationform.h"

#include "graph/ui/frmgraph.h"
#include "solution/solution.h"
#include "solution/ui/exercisetext.h"
#include "windows/activelabel.h"
#include "windows/formregistry.h"
#include "windows/formtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

EquationForm::EquationForm(FormRegistry &forms)
    : ExerciseForm(forms)
{
}

void EquationForm::setUpEquation(
    const Controls &controls, const Equation &equation, int shownSolutionTwips)
{
    m_cmdGraph = controls.cmdGraph;
    m_formula = equation.formula;

    Members members = Members::solving(controls.imgMain, controls.boxes, controls.lblMath,
        controls.cmdMath, controls.cmdClear, controls.cmdExit);
    members.links = { controls.cmdGraph };

    ExerciseForm::Controls exerciseControls;
    exerciseControls.imgMain = controls.imgMain;
    exerciseControls.boxes = controls.boxes;
    exerciseControls.lblMath = controls.lblMath;
    exerciseControls.cmdMath = controls.cmdMath;
    exerciseControls.cmdShow = controls.cmdShow;
    exerciseControls.solution = controls.solution;
    exerciseControls.shownSolutionTwips = shownSolutionTwips;

    Exercise exercise;
    exercise.solve = [solve = equation.solve](const QList<double> &) { return solve(); };
    exercise.failure = equation.failure;
    exercise.boxesRead = equation.boxesRead;
    exercise.steps = equation.steps;
    exercise.forget = equation.forget;
    exercise.exercise
        = [this, steps = equation.steps, figure = equation.figure, lblMath = controls.lblMath] {
              // The solution that "Показать решение" gives, whether or not it is
              // shown yet; its first line restates the equation, its last is the
              // answer.
              if (lblMath->text().isEmpty())
                  return SolutionText();
              SolutionText text = ExerciseText(this).lines(steps().lines).text();
              if (figure)
                  text.figure = figure();
              return text;
          };
    setUpExercise(exerciseControls, members, exercise);

    for (int index = 0;; ++index) {
        auto *caption = findChild<QLabel *>(QStringLiteral("lblInfo_%1").arg(index));
        if (!caption)
            break;
        m_captions << caption;
    }
    // Captions are laid out once the installed fonts are in place.
    for (QLabel *caption : m_captions)
        widenToText(caption);

    connect(controls.cmdGraph, &ActiveLabel::clicked, this, &EquationForm::cmdGraph_Click);
    // The graph link is the last Tab stop of the window.
    controls.cmdGraph->setKeyboardReachable(true);
    setTabOrder(controls.cmdExit, controls.cmdGraph);
}

SkinRows EquationForm::skinRows() const
{
    SkinRows rows;
    rows.textColor({ m_cmdGraph, controls().lblMath });
    for (QLabel *caption : m_captions)
        rows.textColor({ caption });
    return rows;
}

void EquationForm::cmdGraph_Click()
{
    // The equation as last solved, not as the boxes hold it now.
    frmGraph::showGraphOf(forms(), m_formula());
}
