/*
 * Applies a SolveAnswer to a window: the focus before or after the short answer as asked, then the
 * button's state, which Keeps leaves alone; firstBox must exist whenever the focus moves.
 */
#include "solution/ui/answerview.h"

#include "solution/solution.h"

#include <QAbstractButton>
#include <QLabel>

void showAnswer(
    const SolveAnswer &answer, QLabel *lblMath, QAbstractButton *cmdShow, QWidget *firstBox)
{
    if (answer.focus == AnswerFocus::ToFirstBoxBeforeAnswer)
        firstBox->setFocus();
    if (answer.answer && lblMath)
        lblMath->setText(*answer.answer);
    if (answer.focus == AnswerFocus::ToFirstBoxAfterAnswer)
        firstBox->setFocus();
    if (cmdShow && answer.show != ShowButton::Keeps)
        cmdShow->setEnabled(answer.show == ShowButton::Enabled);
}
