#include "solvers/ui/equationform.h"

#include "graph/ui/frmgraph.h"
#include "maths/task.h"
#include "solution/solution.h"
#include "solution/ui/answercheck.h"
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

    if (equation.task)
        addAnswerCheck(controls, equation.task);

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
    // The answer beside the boxes is the answer to what they hold: the
    // pupil's first change takes it away with its solution.
    for (QLineEdit *box : controls.boxes)
        connect(box, &QLineEdit::textEdited, this, [this] { dropAnswer(); });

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
    setTabOrder(
        m_check ? m_check->button() : static_cast<QWidget *>(controls.cmdExit), controls.cmdGraph);
}

void EquationForm::addAnswerCheck(const Controls &controls, const std::function<QString()> &task)
{
    // The row goes under everything the window was designed with; what
    // lies below the window's edge (the solution list) moves down with it.
    const int designHeight = height();
    const int margin = controls.lblMath->x();
    const int grown = AnswerCheck::windowGrowth;
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->y() >= designHeight)
            child->move(child->x(), child->y() + grown);
    }
    m_check = new AnswerCheck(this);
    m_check->setGeometry(margin, designHeight + 2, width() - 2 * margin, AnswerCheck::fullHeight);
    m_check->setTask(task);
    // An equation's answer is its roots.
    m_check->setExample(QStringLiteral("2; 3"));
    setFixedSize(width(), designHeight + grown);
    // The verdict belongs to what the boxes held when it was given.
    for (QLineEdit *box : controls.boxes)
        connect(box, &QLineEdit::textChanged, m_check, &AnswerCheck::clearVerdict);
    connect(controls.cmdClear, &QPushButton::clicked, m_check->line(), &QLineEdit::clear);
    setTabOrder(controls.cmdExit, m_check->line());
    setTabOrder(m_check->line(), m_check->button());
}

QString EquationForm::typedPolynomial(const QStringList &coefficients)
{
    std::vector<TypedNumber> typed;
    for (const QString &text : coefficients)
        typed.push_back(TypedNumberFromText(text));
    return PolynomialFromTyped(typed);
}

SkinRows EquationForm::skinRows() const
{
    SkinRows rows;
    rows.textColor({ m_cmdGraph, controls().lblMath });
    if (m_check)
        rows.textColor({ m_check->caption(), m_check->verdict() });
    for (QLabel *caption : m_captions)
        rows.textColor({ caption });
    return rows;
}

void EquationForm::cmdGraph_Click()
{
    // The equation as last solved, not as the boxes hold it now.
    frmGraph::showGraphOf(forms(), m_formula());
}
