/*
 * The window for a system of two linear equations. cmdMath reads six boxes, solves, stores what
 * the solve wrote and shows the short answer; cmdShow then passes the stored values to the result
 * window as steps. m_values is the state both clicks share, so the steps describe the numbers kept
 * in it, including any computed numbers left from an earlier solve.
 */
#include "solvers/frmsystem.h"

#include "app/formregistry.h"
#include "app/frmresult.h"
#include "app/numbertext.h"
#include "app/standardpicture.h"

frmSystem::frmSystem(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());
    ui.imgMain->setPixmap(standardPicture(QStringLiteral("pictures/title")));

    Members members;
    members.titlePicture = ui.imgMain;
    members.zeroBoxes = { ui.txtA, ui.txtB, ui.txtC, ui.txtA1, ui.txtB1, ui.txtC1 };
    members.clearTargets = { ui.txtA, ui.txtB, ui.txtC, ui.lblMath, ui.txtA1, ui.txtB1, ui.txtC1 };
    members.clearButton = ui.cmdClear;
    members.closeButton = ui.cmdExit;
    members.defaultButton = ui.cmdMath;
    members.cancelButton = ui.cmdExit;
    setMembers(members);

    connect(ui.cmdMath, &QPushButton::clicked, this, &frmSystem::cmdMath_Click);
    connect(ui.cmdShow, &QPushButton::clicked, this, &frmSystem::cmdShow_Click);
}

void frmSystem::cmdMath_Click()
{
    SystemAnswerResult result;
    try {
        // Each number is kept as soon as it is read.
        m_values.A = NumberFromText(ui.txtA->text());
        m_values.B = NumberFromText(ui.txtB->text());
        m_values.C = NumberFromText(ui.txtC->text());
        m_values.A1 = NumberFromText(ui.txtA1->text());
        m_values.B1 = NumberFromText(ui.txtB1->text());
        m_values.C1 = NumberFromText(ui.txtC1->text());
        result = SystemAnswer(
            m_values.A, m_values.B, m_values.C, m_values.A1, m_values.B1, m_values.C1);
    } catch (const RuntimeError &error) {
        // A reading error also goes through SystemFailure. An empty result leaves the label, the
        // button and the stored results as they were, but the coefficients read before the failing
        // box stay updated in m_values.
        const std::optional<SystemAnswerResult> failure = SystemFailure(error.errorClass());
        if (!failure)
            return;
        result = *failure;
    }
    storeSystemAnswer(result, m_values);
    ui.lblMath->setText(result.text);
    ui.cmdShow->setEnabled(result.showEnabled);
}

void frmSystem::cmdShow_Click()
{
    forms().form<frmResult>()->showSolution(SystemSteps(m_values));
}
