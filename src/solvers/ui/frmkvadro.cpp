#include "solvers/ui/frmkvadro.h"

#include "app/activelabel.h"
#include "app/appearance.h"
#include "app/formtext.h"
#include "core/numbertext.h"
#include "graph/equationformula.h"
#include "graph/ui/frmgraph.h"
#include "solvers/quadratic.h"

namespace {

// The height that brings the solution list into view.
constexpr int shownSolutionTwips = 4545;

} // namespace

frmKvadro::frmKvadro(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());
    lblInfo = { ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3, ui.lblInfo_4, ui.lblInfo_5,
        ui.lblInfo_6, ui.lblInfo_7 };

    Members members;
    members.titlePicture = ui.imgMain;
    members.links = { ui.cmdGraph };
    members.zeroBoxes = { ui.txtA, ui.txtB, ui.txtC };
    members.clearTargets = { ui.txtA, ui.txtB, ui.txtC, ui.lblMath };
    members.clearButton = ui.cmdClear;
    members.closeButton = ui.cmdExit;
    members.defaultButton = ui.cmdMath;
    members.cancelButton = ui.cmdExit;
    setMembers(members);

    // Captions are laid out once the installed fonts are in place.
    for (QLabel *caption : lblInfo)
        widenToText(caption);
    placeExponent(ui.lblInfo_2, ui.lblInfo_1, QStringLiteral("Ax"));

    connect(ui.cmdMath, &QPushButton::clicked, this, &frmKvadro::cmdMath_Click);
    connect(ui.cmdShow, &QPushButton::clicked, this, &frmKvadro::cmdShow_Click);
    connect(ui.cmdGraph, &ActiveLabel::clicked, this, &frmKvadro::cmdGraph_Click);
}

SkinRows frmKvadro::skinRows() const
{
    return SkinRows().textColor({ ui.cmdGraph, ui.lblMath }).textColor(lblInfo);
}

void frmKvadro::cmdMath_Click()
{
    QuadraticOutcome outcome;
    try {
        // Each number is kept as soon as it is read.
        m_A = NumberFromText(ui.txtA->text());
        m_B = NumberFromText(ui.txtB->text());
        m_C = NumberFromText(ui.txtC->text());
        outcome = QuadraticAnswer(m_A, m_B, m_C);
    } catch (const RuntimeError &error) {
        outcome = QuadraticFailure(error.errorClass());
    }
    if (outcome.D)
        m_D = *outcome.D;
    if (outcome.answer)
        ui.lblMath->setText(*outcome.answer);
    if (outcome.handlerPartRuns)
        ui.cmdShow->setEnabled(true);
}

void frmKvadro::cmdShow_Click()
{
    ui.lstShow->clear();
    ui.lstShow->addItems(QuadraticSteps(m_A, m_B, m_C, m_D).lines);
    const int shown = pixelsFromTwips(shownSolutionTwips);
    if (height() < shown)
        setFixedSize(width(), shown);
}

void frmKvadro::cmdGraph_Click()
{
    // The equation as last solved, not as the boxes hold it now.
    frmGraph::showGraphOf(forms(), QuadraticFormula(m_A, m_B, m_C));
}
