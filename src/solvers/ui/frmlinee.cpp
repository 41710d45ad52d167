#include "solvers/ui/frmlinee.h"

#include "app/activelabel.h"
#include "app/appearance.h"
#include "app/formtext.h"
#include "core/numbertext.h"
#include "graph/equationformula.h"
#include "graph/ui/frmgraph.h"
#include "solvers/linear.h"

namespace {

// The height that brings the solution list into view.
constexpr int shownSolutionTwips = 4215;

} // namespace

frmLinee::frmLinee(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());
    lblInfo = { ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3, ui.lblInfo_4 };

    // Esc does nothing here: the window has no cancel button.
    Members members;
    members.titlePicture = ui.imgMain;
    members.links = { ui.cmdGraph };
    members.zeroBoxes = { ui.txtA, ui.txtB };
    members.clearTargets = { ui.txtA, ui.txtB, ui.lblMath };
    members.clearButton = ui.cmdClear;
    members.closeButton = ui.cmdExit;
    members.defaultButton = ui.cmdMath;
    setMembers(members);

    // Captions are laid out once the installed fonts are in place.
    for (QLabel *caption : lblInfo)
        widenToText(caption);

    connect(ui.cmdMath, &QPushButton::clicked, this, &frmLinee::cmdMath_Click);
    connect(ui.cmdShow, &QPushButton::clicked, this, &frmLinee::cmdShow_Click);
    connect(ui.cmdGraph, &ActiveLabel::clicked, this, &frmLinee::cmdGraph_Click);
}

SkinRows frmLinee::skinRows() const
{
    return SkinRows().textColor({ ui.cmdGraph, ui.lblMath }).textColor(lblInfo);
}

void frmLinee::cmdMath_Click()
{
    LinearOutcome outcome;
    try {
        // Each number is kept as soon as it is read.
        m_A = NumberFromText(ui.txtA->text());
        m_B = NumberFromText(ui.txtB->text());
        outcome = LinearAnswer(m_A, m_B);
    } catch (const RuntimeError &error) {
        outcome = LinearFailure(error.errorClass());
    }
    if (outcome.X)
        m_X = *outcome.X;
    if (outcome.answer)
        ui.lblMath->setText(*outcome.answer);
    ui.cmdShow->setEnabled(true);
}

void frmLinee::cmdShow_Click()
{
    ui.lstShow->clear();
    if (!ui.txtA->text().isEmpty() && !ui.txtB->text().isEmpty())
        ui.lstShow->addItems(LinearSteps(m_A, m_B, m_X));
    const int shown = pixelsFromTwips(shownSolutionTwips);
    if (height() < shown)
        setFixedSize(width(), shown);
}

void frmLinee::cmdGraph_Click()
{
    // The equation as last solved, not as the boxes hold it now.
    frmGraph::showGraphOf(forms(), LinearFormula(m_A, m_B));
}
