#include "geometry/ui/fractionform.h"

#include "app/formtext.h"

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

    connect(controls.cmdMath, &QPushButton::clicked, this, &FractionForm::cmdMath_Click);
}

void FractionForm::cmdMath_Click()
{
    const FractionOutcome outcome = m_operation(m_controls.txtA->text(), m_controls.txtB->text(),
        m_controls.txtC->text(), m_controls.txtD->text());
    const std::optional<FractionTexts> &result = outcome.written.result;
    // A zero denominator leaves every box as it is.
    if (!result)
        return;
    m_controls.txtO->setText(result->whole);
    m_controls.txtO1->setText(result->numerator);
    m_controls.txtO2->setText(result->denominator);
}
