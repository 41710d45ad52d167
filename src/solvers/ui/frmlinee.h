#pragma once

#include "solvers/ui/equationform.h"

#include "ui_frmlinee.h"

// The linear equation window: a·x + b = 0 with the short answer and the
// solution step by step.
class frmLinee : public EquationForm
{
    Q_OBJECT

public:
    explicit frmLinee(FormRegistry &forms);

    // The last root computed.
    double X() const { return m_X; }

private:
    Ui::frmLinee ui;

    double m_X = 0;
};
