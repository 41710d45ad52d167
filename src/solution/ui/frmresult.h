#pragma once

#include "windows/form.h"

#include "ui_frmresult.h"

struct SolutionSteps;

// The detailed-solution window: a long solution text written by another
// window, shown modally.
class frmResult : public Form
{
    Q_OBJECT

public:
    explicit frmResult(FormRegistry &forms);

    SkinRows skinRows() const override;

    // Replaces the whole text (lines ended by CR LF) and shows the window
    // modally; returns when it is closed. The text is copied, printed and
    // saved under the title of the exercise it explains (the window's own
    // title when none is given).
    void showSolution(const QString &text, const QString &exercise = QString());
    // The same with the lines of a solution.
    void showSolution(const SolutionSteps &steps, const QString &exercise = QString());

private:
    void fitText();

    Ui::frmResult ui;
    int m_designHeight = 0;
    int m_textBelow = 0;        // from the text box to the window's bottom
    int m_buttonFromBottom = 0; // from cmdExit's top to the window's bottom
    QString m_exercise;
};
