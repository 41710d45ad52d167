#pragma once

#include "solvers/ui/equationform.h"

#include "ui_frmbikvadro.h"

// The biquadratic equation window: A·x⁴ + B·x² + C = 0, solved through the
// substitution t = x², with the short answer and the solution step by step.
class frmBikvadro : public EquationForm
{
    Q_OBJECT

public:
    explicit frmBikvadro(FormRegistry &forms);

    // Besides the coefficients, the last solve keeps the discriminant and
    // the roots y1, y2 of the substituted equation.
    double C() const { return coefficient(2); }
    double D() const { return m_D; }
    double y1() const { return m_y1; }
    double y2() const { return m_y2; }

private:
    Ui::frmBikvadro ui;
    double m_D = 0;
    double m_y1 = 0;
    double m_y2 = 0;
};
