/*
 * Builds the Pythagoras window. The constructor gives ExerciseForm the two input boxes and a solve
 * lambda that runs PythagorasAnswer in the mode the radio buttons pick. It also passes the failure
 * outcome, the worked steps and the exercise text. The side found is kept in m_c, so the steps and
 * c() can show it after Solve. The two radio slots change the second prompt and return focus to
 * the first box.
 */
#include "geometry/ui/frmpifagor.h"

#include "solution/ui/exercisetext.h"
#include "windows/formregistry.h"
#include "windows/formtext.h"

frmPifagor::frmPifagor(FormRegistry &forms)
    : ExerciseForm(forms)
{
    ui.setupUi(this);
    setFixedSize(size());

    Controls controls;
    controls.imgMain = ui.imgMain;
    controls.boxes = { ui.txtA, ui.txtB };
    controls.lblMath = ui.lblMath;
    controls.cmdMath = ui.cmdMath;
    controls.cmdShow = ui.cmdShow;

    Exercise exercise;
    exercise.solve = [this](const QList<double> &numbers) {
        const PythagorasOutcome outcome = PythagorasAnswer(mode(), numbers[0], numbers[1]);
        // When the outcome has no side, m_c keeps its previous value, so a failed solve leaves the
        // last computed side for the steps.
        m_c = outcome.written.c.value_or(m_c);
        return outcome;
    };
    exercise.failure = PythagorasFailure;
    exercise.steps = [this] {
        // The given lines use the box texts as they are now, while a() and b() are the numbers of
        // the last Solve. The two differ if the boxes were edited since.
        return PythagorasSteps(mode(), ui.txtA->text(), ui.txtB->text(), a(), b(), m_c);
    };
    exercise.exercise = [this] {
        // An empty lblMath means nothing has been solved yet, so there is no exercise text.
        if (ui.lblMath->text().isEmpty())
            return SolutionText();
        return ExerciseText(this)
            .option(ui.chkPif1->isChecked() ? ui.chkPif1 : ui.chkPif2)
            .given(ui.lblDano1, ui.txtA)
            .given(ui.lblDano2, ui.txtB)
            .lines(ui.lblMath->text())
            .text();
    };
    setUpExercise(controls,
        Members::solving(
            ui.imgMain, controls.boxes, ui.lblMath, ui.cmdMath, ui.cmdClear, ui.cmdExit),
        exercise);

    // Captions are laid out once the installed fonts are in place.
    for (QLabel *caption : { ui.lblInfo_0, ui.lblDano1, ui.lblDano2 })
        widenToText(caption);

    connect(ui.chkPif1, &QRadioButton::clicked, this, &frmPifagor::chkPif1_Click);
    connect(ui.chkPif2, &QRadioButton::clicked, this, &frmPifagor::chkPif2_Click);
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
    // Any state other than chkPif1 checked counts as two legs.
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
