#include "solvers/ui/frmbikvadro.h"

#include "app/activelabel.h"
#include "app/appearance.h"
#include "app/formtext.h"
#include "core/numbertext.h"
#include "graph/equationformula.h"
#include "graph/ui/frmgraph.h"
#include "solvers/biquadratic.h"

namespace {

// The height that brings the solution list into view.
constexpr int shownSolutionTwips = 4950;

} // namespace

frmBikvadro::frmBikvadro(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());
    lblInfo = { ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3, ui.lblInfo_4, ui.lblInfo_5,
        ui.lblInfo_6, ui.lblInfo_7, ui.lblInfo_8 };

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
    placeExponent(ui.lblInfo_3, ui.lblInfo_1, QStringLiteral("Ax"));
    placeExponent(ui.lblInfo_2, ui.lblInfo_1, QStringLiteral("Ax + Bx"));

    connect(ui.cmdMath, &QPushButton::clicked, this, &frmBikvadro::cmdMath_Click);
    connect(ui.cmdShow, &QPushButton::clicked, this, &frmBikvadro::cmdShow_Click);
    connect(ui.cmdGraph, &ActiveLabel::clicked, this, &frmBikvadro::cmdGraph_Click);
}

SkinRows frmBikvadro::skinRows() const
{
    return SkinRows().textColor({ ui.cmdGraph, ui.lblMath }).textColor(lblInfo);
}

void frmBikvadro::cmdMath_Click()
{
    BiquadraticOutcome outcome;
    try {
        // Each number is kept as soon as it is read.
        m_A = NumberFromText(ui.txtA->text());
        m_B = NumberFromText(ui.txtB->text());
        m_C = NumberFromText(ui.txtC->text());
        outcome = BiquadraticAnswer(m_A, m_B, m_C);
    } catch (const RuntimeError &error) {
        outcome = BiquadraticFailure(error.errorClass());
    }
    if (outcome.D)
        m_D = *outcome.D;
    if (outcome.y1)
        m_y1 = *outcome.y1;
    if (outcome.y2)
        m_y2 = *outcome.y2;

    if (outcome.focus == BiquadraticFocus::ToTxtABeforeAnswer)
        ui.txtA->setFocus();
    if (outcome.answer)
        ui.lblMath->setText(*outcome.answer);
    if (outcome.focus == BiquadraticFocus::ToTxtAAfterAnswer)
        ui.txtA->setFocus();
    if (outcome.handlerPartRuns)
        ui.cmdShow->setEnabled(true);
}

void frmBikvadro::cmdShow_Click()
{
    ShowResult();
}

void frmBikvadro::ShowResult()
{
    ui.lstResult->clear();
    const bool allEmpty
        = ui.txtA->text().isEmpty() && ui.txtB->text().isEmpty() && ui.txtC->text().isEmpty();
    if (!allEmpty)
        ui.lstResult->addItems(BiquadraticSteps(m_A, m_B, m_C, m_D, m_y1, m_y2).lines);
    const int shown = pixelsFromTwips(shownSolutionTwips);
    if (height() < shown)
        setFixedSize(width(), shown);
}

void frmBikvadro::cmdGraph_Click()
{
    // The equation as last solved, not as the boxes hold it now.
    frmGraph::showGraphOf(forms(), BiquadraticFormula(m_A, m_B, m_C));
}
