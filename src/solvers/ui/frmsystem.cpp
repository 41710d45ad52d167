/*
 * Builds the window for two linear equations in two unknowns on ExerciseForm, reading six
 * coefficient boxes and solving by Cramer's rule. Both the solve and the failure path first copy
 * the numbers read into m_values, and storeSystemAnswer then adds the determinants and roots the
 * solve wrote. SystemSteps therefore explains from the last Solve rather than from the boxes'
 * current texts.
 */
#include "solvers/ui/frmsystem.h"

#include "solution/ui/exercisetext.h"
#include "windows/formregistry.h"
#include "windows/formtext.h"

frmSystem::frmSystem(FormRegistry &forms)
    : ExerciseForm(forms)
{
    ui.setupUi(this);
    setFixedSize(size());

    const QList<QLineEdit *> boxes = { ui.txtA, ui.txtB, ui.txtC, ui.txtA1, ui.txtB1, ui.txtC1 };
    Members members
        = Members::solving(ui.imgMain, boxes, ui.lblMath, ui.cmdMath, ui.cmdClear, ui.cmdExit);
    // Clear empties the answer between the two equations' boxes.
    members.clearTargets = { ui.txtA, ui.txtB, ui.txtC, ui.lblMath, ui.txtA1, ui.txtB1, ui.txtC1 };

    Controls controls;
    controls.imgMain = ui.imgMain;
    controls.boxes = boxes;
    controls.lblMath = ui.lblMath;
    controls.cmdMath = ui.cmdMath;
    controls.cmdShow = ui.cmdShow;

    // The coefficients as far as they were read: each is kept as soon as it
    // is read, also when a later box fails.
    const auto keepCoefficients = [this] {
        double *const coefficients[]
            = { &m_values.A, &m_values.B, &m_values.C, &m_values.A1, &m_values.B1, &m_values.C1 };
        for (int index = 0; index < 6; ++index)
            *coefficients[index] = number(index);
    };
    Exercise exercise;
    // The list argument goes unused: the coefficients are read through number() instead.
    exercise.solve = [this, keepCoefficients](const QList<double> &) {
        keepCoefficients();
        const SystemOutcome outcome = SystemAnswer(
            m_values.A, m_values.B, m_values.C, m_values.A1, m_values.B1, m_values.C1);
        storeSystemAnswer(outcome.written, m_values);
        return outcome;
    };
    // Copying here too keeps m_values in step with what the failed Solve read.
    exercise.failure = [keepCoefficients](ErrorClass error) {
        keepCoefficients();
        return SystemFailure(error);
    };
    exercise.steps = [this] { return SystemSteps(m_values); };
    exercise.exercise = [this] {
        // With no answer shown there is no solution to give, so the text stays empty.
        if (ui.lblMath->text().isEmpty())
            return SolutionText();
        // Each caption is paired with its box as the given data, and the answer lines follow.
        return ExerciseText(this)
            .given(ui.lblInfo_5, ui.txtA)
            .given(ui.lblInfo_6, ui.txtB)
            .given(ui.lblInfo_7, ui.txtC)
            .given(ui.lblInfo_8, ui.txtA1)
            .given(ui.lblInfo_9, ui.txtB1)
            .given(ui.lblInfo_10, ui.txtC1)
            .lines(ui.lblMath->text())
            .text();
    };
    setUpExercise(controls, members, exercise);

    // Captions are laid out once the installed fonts are in place.
    for (QLabel *caption : { ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3, ui.lblInfo_4,
             ui.lblInfo_5, ui.lblInfo_6, ui.lblInfo_7, ui.lblInfo_8, ui.lblInfo_9, ui.lblInfo_10 })
        widenToText(caption);
}

SkinRows frmSystem::skinRows() const
{
    // Two rows take the text colour: the answer, then all eleven captions.
    return SkinRows()
        .textColor({ ui.lblMath })
        .textColor({ ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3, ui.lblInfo_4,
            ui.lblInfo_5, ui.lblInfo_6, ui.lblInfo_7, ui.lblInfo_8, ui.lblInfo_9, ui.lblInfo_10 });
}
