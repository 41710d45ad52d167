#pragma once

#include "app/form.h"

#include "ui_frmkvadro.h"

#include <array>

// The quadratic equation window: A·x² + B·x + C = 0 with the discriminant,
// the short answer and the solution step by step.
class frmKvadro : public Form
{
    Q_OBJECT

public:
    explicit frmKvadro(FormRegistry &forms);

    std::array<QLabel *, 8> lblInfo;

    SkinRows skinRows() const override;

    // The numbers of the last solve, which the solution and the graph use
    // rather than the boxes' current texts.
    double A() const { return m_A; }
    double B() const { return m_B; }
    double C() const { return m_C; }
    double D() const { return m_D; }

public slots:
    void cmdMath_Click();
    void cmdShow_Click();
    void cmdGraph_Click();

private:
    Ui::frmKvadro ui;

    double m_A = 0;
    double m_B = 0;
    double m_C = 0;
    double m_D = 0;
};
