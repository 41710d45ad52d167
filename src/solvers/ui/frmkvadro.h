#pragma once

#include "solvers/ui/equationform.h"

#include "ui_frmkvadro.h"

// The quadratic equation window: A·x² + B·x + C = 0 with the discriminant,
// the short answer and the solution step by step.
class frmKvadro : public EquationForm
{
    Q_OBJECT

public:
    explicit frmKvadro(FormRegistry &forms);

    double C() const { return coefficient(2); }
    double D() const { return m_D; }

private:
    Ui::frmKvadro ui;
    double m_D = 0;
};
