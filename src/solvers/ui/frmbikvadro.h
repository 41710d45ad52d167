#pragma once

#include "app/form.h"

#include "ui_frmbikvadro.h"

#include <array>

// The biquadratic equation window: A·x⁴ + B·x² + C = 0, solved through the
// substitution t = x², with the short answer and the solution step by step.
class frmBikvadro : public Form
{
    Q_OBJECT

public:
    explicit frmBikvadro(FormRegistry &forms);

    std::array<QLabel *, 9> lblInfo;

    SkinRows skinRows() const override;

    // The numbers of the last solve, which the solution and the graph use
    // rather than the boxes' current texts: the coefficients, the
    // discriminant and the roots y1, y2 of the substituted equation.
    double A() const { return m_A; }
    double B() const { return m_B; }
    double C() const { return m_C; }
    double D() const { return m_D; }
    double y1() const { return m_y1; }
    double y2() const { return m_y2; }

    // Writes the solution of the last solve into the list and shows it.
    void ShowResult();

public slots:
    void cmdMath_Click();
    void cmdShow_Click();
    void cmdGraph_Click();

private:
    Ui::frmBikvadro ui;

    double m_A = 0;
    double m_B = 0;
    double m_C = 0;
    double m_D = 0;
    double m_y1 = 0;
    double m_y2 = 0;
};
