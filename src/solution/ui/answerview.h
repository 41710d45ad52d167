#pragma once

struct SolveAnswer;
class QAbstractButton;
class QLabel;
class QWidget;

// Shows what a solve answered: the short answer in lblMath (a window without
// one shows its result itself), the state of
// "Показать решение" (a window without one passes none) and the focus sent
// back to the first box, before or after the answer as the solve says.
void showAnswer(
    const SolveAnswer &answer, QLabel *lblMath, QAbstractButton *cmdShow, QWidget *firstBox);
