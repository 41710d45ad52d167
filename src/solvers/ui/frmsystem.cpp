#include "solvers/ui/frmsystem.h"

#include "core/numbertext.h"
#include "solution/ui/answerview.h"
#include "solution/ui/exercisetext.h"
#include "solution/ui/frmresult.h"
#include "windows/formregistry.h"
#include "windows/formtext.h"

frmSystem::frmSystem(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());

    Members members
        = Members::solving(ui.imgMain, { ui.txtA, ui.txtB, ui.txtC, ui.txtA1, ui.txtB1, ui.txtC1 },
            ui.lblMath, ui.cmdMath, ui.cmdClear, ui.cmdExit);
    // Clear empties the answer between the two equations' boxes.
    members.clearTargets = { ui.txtA, ui.txtB, ui.txtC, ui.lblMath, ui.txtA1, ui.txtB1, ui.txtC1 };
    setMembers(members);

    // Captions are laid out once the installed fonts are in place.
    for (QLabel *caption : { ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3, ui.lblInfo_4,
             ui.lblInfo_5, ui.lblInfo_6, ui.lblInfo_7, ui.lblInfo_8, ui.lblInfo_9, ui.lblInfo_10 })
        widenToText(caption);

    auto *actions = new SolutionActions(this, forms.dialogs(), [this] {
        if (ui.lblMath->text().isEmpty())
            return SolutionText();
        return ExerciseText(this)
            .given(ui.lblInfo_5, ui.txtA)
            .given(ui.lblInfo_6, ui.txtB)
            .given(ui.lblInfo_7, ui.txtC)
            .given(ui.lblInfo_8, ui.txtA1)
            .given(ui.lblInfo_9, ui.txtB1)
            .given(ui.lblInfo_10, ui.txtC1)
            .lines(ui.lblMath->text())
            .text();
    });
    actions->addSurface(ui.lblMath);

    connect(ui.cmdMath, &QPushButton::clicked, this, &frmSystem::cmdMath_Click);
    connect(ui.cmdShow, &QPushButton::clicked, this, &frmSystem::cmdShow_Click);
}

SkinRows frmSystem::skinRows() const
{
    return SkinRows()
        .textColor({ ui.lblMath })
        .textColor({ ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3, ui.lblInfo_4,
            ui.lblInfo_5, ui.lblInfo_6, ui.lblInfo_7, ui.lblInfo_8, ui.lblInfo_9, ui.lblInfo_10 });
}

void frmSystem::cmdMath_Click()
{
    SystemOutcome outcome;
    try {
        // Each number is kept as soon as it is read.
        m_values.A = NumberFromText(ui.txtA->text());
        m_values.B = NumberFromText(ui.txtB->text());
        m_values.C = NumberFromText(ui.txtC->text());
        m_values.A1 = NumberFromText(ui.txtA1->text());
        m_values.B1 = NumberFromText(ui.txtB1->text());
        m_values.C1 = NumberFromText(ui.txtC1->text());
        outcome = SystemAnswer(
            m_values.A, m_values.B, m_values.C, m_values.A1, m_values.B1, m_values.C1);
    } catch (const RuntimeError &error) {
        outcome = SystemFailure(error.errorClass());
    }
    storeSystemAnswer(outcome.written, m_values);
    showAnswer(outcome, ui.lblMath, ui.cmdShow, ui.txtA);
}

void frmSystem::cmdShow_Click()
{
    forms().form<frmResult>()->showSolution(SystemSteps(m_values));
}
