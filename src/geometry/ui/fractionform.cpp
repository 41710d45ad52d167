/*
 * Builds the shared window for both fraction operations. The constructor wires the four input
 * boxes, the result boxes and the buttons into ExerciseForm through setUpExercise. It hands over
 * lambdas that run the operation's solver, its failure outcome and the exercise text. Every solve
 * or failure passes through shown, which fills the three result boxes, sets m_solved and moves
 * focus to a box marked as wrong. exercise reads m_solved to decide whether there is anything to
 * describe, and Clear resets it.
 */
#include "geometry/ui/fractionform.h"

#include "solution/ui/exercisetext.h"
#include "windows/formregistry.h"
#include "windows/formtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

FractionForm::FractionForm(FormRegistry &forms, const Operation &operation)
    : ExerciseForm(forms)
{
    // The form keeps the name the window is given here.
    setObjectName(operation.id);
    ui.setupUi(this);
    ui.lblInfo_0->setGeometry(operation.titlePlace);
    ui.lblInfo_0->setText(operation.title);
    ui.lblInfo_3->setText(operation.sign);
    // The size the generated layout gave the window becomes its fixed size, so setupUi must run
    // before this.
    setFixedSize(size());

    Members members;
    members.titlePicture = ui.imgMain;
    members.zeroBoxes = { ui.txtA, ui.txtB, ui.txtC, ui.txtD };
    members.clearTargets
        = { ui.txtA, ui.txtB, ui.txtC, ui.txtD, ui.txtO, ui.txtO1, ui.txtO2, ui.lblMath };
    members.clearButton = ui.cmdClear;
    members.closeButton = ui.cmdExit;
    members.defaultButton = ui.cmdMath;

    Controls controls;
    controls.imgMain = ui.imgMain;
    controls.boxes = { ui.txtA, ui.txtB, ui.txtC, ui.txtD };
    controls.lblMath = ui.lblMath;
    controls.cmdMath = ui.cmdMath;
    controls.surfaces = { ui.txtO, ui.txtO1, ui.txtO2 };

    Exercise exercise;
    // The solver pointer is captured by value, so the lambda does not need operation to outlive
    // the constructor. The numbers arrive in box order A, B, C, D: first numerator, first
    // denominator, second numerator, second denominator.
    exercise.solve = [this, solve = operation.solve](const QList<double> &numbers) {
        return shown(solve(numbers[0], numbers[1], numbers[2], numbers[3]));
    };
    exercise.failure = [this](ErrorClass error) { return shown(FractionFailure(error)); };
    exercise.exercise = [this] { return this->exercise(); };
    setUpExercise(controls, members, exercise);

    // Every label whose object name starts with lblInfo_ is widened to its text, including the
    // title and sign the operation set above.
    for (QLabel *caption : findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblInfo_"))))
        widenToText(caption);

    connect(ui.cmdClear, &QPushButton::clicked, this, [this] { m_solved = false; });
}

SkinRows FractionForm::skinRows() const
{
    return SkinRows()
        .textColor({ ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3, ui.lblInfo_4 })
        .textColor({ ui.lblMath });
}

SolutionText FractionForm::exercise() const
{
    // Before a successful solve, or after Clear, m_solved is false and there is nothing to
    // describe.
    if (!m_solved)
        return {};
    const auto fraction = [](const QLineEdit *numerator, const QLineEdit *denominator) {
        return numerator->text() + QLatin1Char('/') + denominator->text();
    };
    // Suppose 1, 2, 1 and 3 are typed and the sign is "+". The first given line then reads "1/2 +
    // 1/3". The second line is the whole part, a space, then numerator/denominator from the result
    // boxes.
    return ExerciseText(this)
        .given(ui.lblInfo_1,
            fraction(ui.txtA, ui.txtB) + QLatin1Char(' ') + ui.lblInfo_3->text() + QLatin1Char(' ')
                + fraction(ui.txtC, ui.txtD))
        .given(ui.lblInfo_2, ui.txtO->text() + QLatin1Char(' ') + fraction(ui.txtO1, ui.txtO2))
        .text();
}

SolveAnswer FractionForm::shown(const FractionOutcome &outcome)
{
    const std::optional<FractionTexts> &result = outcome.written.result;
    // Fractions without an answer leave no result of earlier ones beside
    // them: the boxes are emptied and the message says what is wrong.
    m_solved = result.has_value();
    ui.txtO->setText(result ? result->whole : QString());
    ui.txtO1->setText(result ? result->numerator : QString());
    ui.txtO2->setText(result ? result->denominator : QString());
    QLineEdit *const boxes[] = { ui.txtA, ui.txtB, ui.txtC, ui.txtD };
    // The zero denominator stays in view where the pupil is sent.
    if (outcome.written.wrongBox >= 0)
        focusKeepingText(boxes[outcome.written.wrongBox]);
    // The outcome goes back to ExerciseForm unchanged, as the SolveAnswer.
    return outcome;
}
