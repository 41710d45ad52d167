#include "solvers/ui/equationform.h"

#include "core/numbertext.h"
#include "graph/ui/frmgraph.h"
#include "solution/solution.h"
#include "solution/ui/answerview.h"
#include "solution/ui/exercisetext.h"
#include "solution/ui/solutionview.h"
#include "windows/activelabel.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"
#include "windows/formtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

EquationForm::EquationForm(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
}

void EquationForm::setUpEquation(
    const Controls &controls, const Equation &equation, int shownSolutionTwips)
{
    m_controls = controls;
    m_equation = equation;
    m_coefficients = QList<double>(controls.boxes.size(), 0.0);
    m_shownSolutionTwips = shownSolutionTwips;

    Members members = Members::solving(controls.imgMain, controls.boxes, controls.lblMath,
        controls.cmdMath, controls.cmdClear, controls.cmdExit);
    members.links = { controls.cmdGraph };
    setMembers(members);

    for (int index = 0;; ++index) {
        auto *caption = findChild<QLabel *>(QStringLiteral("lblInfo_%1").arg(index));
        if (!caption)
            break;
        m_captions << caption;
    }
    // Captions are laid out once the installed fonts are in place.
    for (QLabel *caption : m_captions)
        widenToText(caption);

    auto *actions = new SolutionActions(this, forms().dialogs(), [this] { return exercise(); });
    actions->addSurface(controls.lblMath);
    actions->addSurface(controls.solution);

    connect(controls.cmdMath, &QPushButton::clicked, this, &EquationForm::cmdMath_Click);
    connect(controls.cmdShow, &QPushButton::clicked, this, &EquationForm::cmdShow_Click);
    connect(controls.cmdGraph, &ActiveLabel::clicked, this, &EquationForm::cmdGraph_Click);
}

SkinRows EquationForm::skinRows() const
{
    SkinRows rows;
    rows.textColor({ m_controls.cmdGraph, m_controls.lblMath });
    for (QLabel *caption : m_captions)
        rows.textColor({ caption });
    return rows;
}

void EquationForm::cmdMath_Click()
{
    SolveAnswer answer;
    try {
        // Each number is kept as soon as it is read.
        for (int index = 0; index < m_controls.boxes.size(); ++index)
            m_coefficients[index] = NumberFromText(m_controls.boxes[index]->text());
        answer = m_equation.solve();
    } catch (const RuntimeError &error) {
        answer = m_equation.failure(error.errorClass());
    }
    showAnswer(answer, m_controls.lblMath, m_controls.cmdShow, m_controls.boxes.first());
}

void EquationForm::cmdShow_Click()
{
    showSolution();
}

void EquationForm::showSolution()
{
    m_controls.solution->clear();
    m_controls.solution->addItems(m_equation.steps());
    showWholeList(this, m_controls.solution, pixelsFromTwips(m_shownSolutionTwips));
}

SolutionText EquationForm::exercise() const
{
    if (m_controls.lblMath->text().isEmpty())
        return {};
    // The solution's first line restates the equation, its last is the answer.
    return ExerciseText(this).lines(m_equation.steps()).text();
}

void EquationForm::cmdGraph_Click()
{
    // The equation as last solved, not as the boxes hold it now.
    frmGraph::showGraphOf(forms(), m_equation.formula());
}
