#include "geometry/ui/fractionform.h"

#include "solution/ui/exercisetext.h"
#include "windows/formregistry.h"
#include "windows/formtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

FractionForm::FractionForm(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
}

void FractionForm::setUpFraction(const Controls &controls, Operation operation)
{
    m_controls = controls;
    m_operation = operation;

    Members members;
    members.titlePicture = controls.imgMain;
    members.zeroBoxes = { controls.txtA, controls.txtB, controls.txtC, controls.txtD };
    members.clearTargets = { controls.txtA, controls.txtB, controls.txtC, controls.txtD,
        controls.txtO, controls.txtO1, controls.txtO2 };
    members.clearButton = controls.cmdClear;
    members.closeButton = controls.cmdExit;
    members.defaultButton = controls.cmdMath;
    setMembers(members);
    for (QLabel *caption : findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblInfo_"))))
        widenToText(caption);

    auto *actions = new SolutionActions(this, forms().dialogs(), [this] { return exercise(); });
    for (QLineEdit *result : { controls.txtO, controls.txtO1, controls.txtO2 })
        actions->addSurface(result);

    connect(controls.cmdMath, &QPushButton::clicked, this, &FractionForm::cmdMath_Click);
    connect(controls.cmdClear, &QPushButton::clicked, this, [this] { m_solved = false; });
}

SolutionText FractionForm::exercise() const
{
    if (!m_solved)
        return {};
    const auto caption
        = [this](const char *name) { return findChild<QLabel *>(QLatin1String(name)); };
    const auto fraction = [](const QLineEdit *numerator, const QLineEdit *denominator) {
        return numerator->text() + QLatin1Char('/') + denominator->text();
    };
    const Controls &c = m_controls;
    return ExerciseText(this)
        .given(caption("lblInfo_1"),
            fraction(c.txtA, c.txtB) + QLatin1Char(' ') + caption("lblInfo_3")->text()
                + QLatin1Char(' ') + fraction(c.txtC, c.txtD))
        .given(caption("lblInfo_2"), c.txtO->text() + QLatin1Char(' ') + fraction(c.txtO1, c.txtO2))
        .text();
}

void FractionForm::cmdMath_Click()
{
    const FractionOutcome outcome = m_operation(m_controls.txtA->text(), m_controls.txtB->text(),
        m_controls.txtC->text(), m_controls.txtD->text());
    const std::optional<FractionTexts> &result = outcome.written.result;
    // A zero denominator leaves every box as it is; the result shown no
    // longer answers the fractions typed, so there is nothing to copy.
    m_solved = result.has_value();
    if (!result)
        return;
    m_controls.txtO->setText(result->whole);
    m_controls.txtO1->setText(result->numerator);
    m_controls.txtO2->setText(result->denominator);
}
