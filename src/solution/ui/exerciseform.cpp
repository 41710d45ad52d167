/*
 * Runs an exercise window around its Exercise callbacks. Setup records the designed geometry and
 * wires the buttons and solution actions; Solve reads the boxes into m_numbers and shows either
 * the solve's answer or its failure; Show fills the window's list or passes the steps to
 * frmResult. Growing and restoring are paired: showSolutionList sets m_solutionShown, and
 * putSolutionAway puts back the recorded height, list place and controls beneath only while it is
 * set.
 */
#include "solution/ui/exerciseform.h"

#include "core/numbertext.h"
#include "solution/solution.h"
#include "solution/ui/answerview.h"
#include "solution/ui/exercisetext.h"
#include "solution/ui/frmresult.h"
#include "solution/ui/solutionexport.h"
#include "solution/ui/solutionview.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

ExerciseForm::ExerciseForm(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
}

void ExerciseForm::setUpExercise(
    const Controls &controls, const Members &members, const Exercise &exercise)
{
    m_controls = controls;
    m_exercise = exercise;
    // Recorded before anything grows, so setUpExercise must run while the window has its designed
    // size.
    m_designHeight = height();
    if (QListWidget *list = controls.solution) {
        m_designList = list->geometry();
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Only direct children whose top is at or below the list's bottom edge are recorded;
            // QRect::bottom() is one less than y plus height, hence the +1.
            if (child != list && !child->isWindow() && child->y() >= m_designList.bottom() + 1)
                m_designBeneath.append({ child, child->pos() });
        }
    }
    m_numbers = QList<double>(controls.boxes.size(), 0.0);
    setMembers(members);

    auto *actions
        = new SolutionActions(this, forms().dialogs(), forms().settings(), m_exercise.exercise);
    if (controls.lblMath)
        actions->addSurface(controls.lblMath);
    if (controls.solution)
        actions->addSurface(controls.solution);
    for (QWidget *surface : controls.surfaces)
        actions->addSurface(surface);

    // The solution list lies below the window until it is shown: no Tab stop
    // there before.
    if (controls.solution) {
        controls.solution->setFocusPolicy(Qt::NoFocus);
        wrapAtSpacesOnly(controls.solution);
    }

    connect(controls.cmdMath, &QAbstractButton::clicked, this, &ExerciseForm::cmdMath_Click);
    if (controls.cmdShow)
        connect(controls.cmdShow, &QAbstractButton::clicked, this, &ExerciseForm::cmdShow_Click);
}

void ExerciseForm::cmdMath_Click()
{
    const int read = m_exercise.boxesRead ? m_exercise.boxesRead() : int(m_controls.boxes.size());
    SolveAnswer answer;
    bool unreadBox = false;
    try {
        // Numbers read before a bad box stay in m_numbers: with three boxes and the second bad,
        // index 0 holds the new number, 1 and 2 those of the previous solve.
        for (int index = 0; index < read; ++index) {
            // unreadBox is true only during a conversion, so after a throw it tells a bad box from
            // a failing solve.
            unreadBox = true;
            m_numbers[index] = NumberFromText(m_controls.boxes[index]->text());
            unreadBox = false;
        }
        answer = m_exercise.solve(m_numbers);
    } catch (const RuntimeError &error) {
        answer = m_exercise.failure(error.errorClass());
    }
    showAnswer(answer, m_controls.lblMath, m_controls.cmdShow, m_controls.boxes.first());
    // A box that holds no number has no solution to show.
    if (unreadBox && m_controls.cmdShow)
        m_controls.cmdShow->setEnabled(false);
    // Without its own list or a Show button there is no list to keep in step with the answer.
    if (!m_controls.solution || !m_controls.cmdShow)
        return;
    // The list in view follows the answer: the new solution, or none.
    if (!m_controls.cmdShow->isEnabled())
        putSolutionAway();
    else if (m_solutionShown)
        showSolutionList();
}

void ExerciseForm::cmdShow_Click()
{
    if (m_controls.solution)
        showSolutionList();
    else
        forms().form<frmResult>()->showSolution(
            m_exercise.steps(), ExerciseText(this).text().title);
}

void ExerciseForm::cmdClear_Click()
{
    Form::cmdClear_Click();
    dropAnswer();
}

void ExerciseForm::dropAnswer()
{
    if (m_controls.lblMath)
        m_controls.lblMath->clear();
    if (m_controls.cmdShow)
        m_controls.cmdShow->setEnabled(false);
    putSolutionAway();
    if (m_exercise.forget)
        m_exercise.forget();
}

void ExerciseForm::showSolutionList()
{
    QListWidget *list = m_controls.solution;
    list->clear();
    list->addItems(m_exercise.steps().lines);
    showWholeList(this, list, pixelsFromTwips(m_controls.shownSolutionTwips));
    list->setFocusPolicy(Qt::StrongFocus);
    m_solutionShown = true;
}

void ExerciseForm::putSolutionAway()
{
    QListWidget *list = m_controls.solution;
    if (!list)
        return;
    list->clear();
    // The focus goes to the first box before the list gives up its Tab stop.
    if (list->hasFocus() && !m_controls.boxes.isEmpty())
        m_controls.boxes.first()->setFocus();
    list->setFocusPolicy(Qt::NoFocus);
    // Emptying happens every time, but the layout is restored only after a show, so a window whose
    // list was never shown keeps its geometry.
    if (!m_solutionShown)
        return;
    m_solutionShown = false;
    setFixedSize(width(), m_designHeight);
    list->setGeometry(m_designList);
    for (const auto &[child, place] : std::as_const(m_designBeneath))
        child->move(place);
    // The hook runs after the designed places are back, so a subclass can move its controls from
    // there.
    solutionPutAway();
}
