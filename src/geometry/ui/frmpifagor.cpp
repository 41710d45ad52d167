#include "geometry/ui/frmpifagor.h"

#include "core/numbertext.h"
#include "solution/ui/answerview.h"
#include "solution/ui/exercisetext.h"
#include "solution/ui/frmresult.h"
#include "windows/formregistry.h"
#include "windows/formtext.h"

frmPifagor::frmPifagor(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());

    setMembers(Members::solving(
        ui.imgMain, { ui.txtA, ui.txtB }, ui.lblMath, ui.cmdMath, ui.cmdClear, ui.cmdExit));

    // Captions are laid out once the installed fonts are in place.
    for (QLabel *caption : { ui.lblInfo_0, ui.lblDano1, ui.lblDano2 })
        widenToText(caption);

    auto *actions = new SolutionActions(this, forms.dialogs(), [this] {
        if (ui.lblMath->text().isEmpty())
            return SolutionText();
        return ExerciseText(this)
            .option(ui.chkPif1->isChecked() ? ui.chkPif1 : ui.chkPif2)
            .given(ui.lblDano1, ui.txtA)
            .given(ui.lblDano2, ui.txtB)
            .lines(ui.lblMath->text())
            .text();
    });
    actions->addSurface(ui.lblMath);

    connect(ui.chkPif1, &QRadioButton::clicked, this, &frmPifagor::chkPif1_Click);
    connect(ui.chkPif2, &QRadioButton::clicked, this, &frmPifagor::chkPif2_Click);
    connect(ui.cmdMath, &QPushButton::clicked, this, &frmPifagor::cmdMath_Click);
    connect(ui.cmdShow, &QPushButton::clicked, this, &frmPifagor::cmdShow_Click);
}

SkinRows frmPifagor::skinRows() const
{
    return SkinRows()
        .textColor({ ui.lblDano1, ui.lblDano2, ui.lblMath })
        .textColor({ ui.chkPif1, ui.chkPif2 })
        .backColor({ ui.chkPif1, ui.chkPif2 })
        .textColor({ ui.lblInfo_0, ui.lblInfo_1 })
        .backThenTextColor({ ui.fmDano });
}

PythagorasMode frmPifagor::mode() const
{
    return ui.chkPif1->isChecked() ? PythagorasMode::LegAndHypotenuse : PythagorasMode::TwoLegs;
}

void frmPifagor::chkPif1_Click()
{
    ui.lblDano2->setText(QStringLiteral("Введите гипотенузу:"));
    widenToText(ui.lblDano2);
    ui.txtA->setFocus();
}

void frmPifagor::chkPif2_Click()
{
    ui.lblDano2->setText(QStringLiteral("Введите 2-ой катет:"));
    widenToText(ui.lblDano2);
    ui.txtA->setFocus();
}

void frmPifagor::cmdMath_Click()
{
    PythagorasOutcome outcome;
    try {
        m_a = NumberFromText(ui.txtA->text());
        m_b = NumberFromText(ui.txtB->text());
        outcome = PythagorasAnswer(mode(), m_a, m_b);
    } catch (const RuntimeError &error) {
        outcome = PythagorasFailure(error.errorClass());
    }
    m_c = outcome.written.c.value_or(m_c);
    showAnswer(outcome, ui.lblMath, ui.cmdShow, ui.txtA);
}

void frmPifagor::cmdShow_Click()
{
    forms().form<frmResult>()->showSolution(
        PythagorasSteps(mode(), ui.txtA->text(), ui.txtB->text(), m_a, m_b, m_c));
}
