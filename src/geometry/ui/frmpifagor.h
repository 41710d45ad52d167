#pragma once

#include "geometry/pythagoras.h"
#include "windows/form.h"

#include "ui_frmpifagor.h"

// The third side of a right triangle by the Pythagorean theorem, with the
// worked solution in the detailed-solution window.
class frmPifagor : public Form
{
    Q_OBJECT

public:
    explicit frmPifagor(FormRegistry &forms);

    SkinRows skinRows() const override;

    // The numbers of the last Solve: the two sides read and the side found.
    double a() const { return m_a; }
    double b() const { return m_b; }
    double c() const { return m_c; }

public slots:
    void chkPif1_Click();
    void chkPif2_Click();
    void cmdMath_Click();
    void cmdShow_Click();

private:
    Ui::frmPifagor ui;

    PythagorasMode mode() const;

    double m_a = 0;
    double m_b = 0;
    double m_c = 0;
};
