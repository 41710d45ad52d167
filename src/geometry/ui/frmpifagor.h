#pragma once

#include "geometry/pythagoras.h"
#include "solution/ui/exerciseform.h"

#include "ui_frmpifagor.h"

// The third side of a right triangle by the Pythagorean theorem, with the
// worked solution in the detailed-solution window.
class frmPifagor : public ExerciseForm
{
    Q_OBJECT

public:
    explicit frmPifagor(FormRegistry &forms);

    SkinRows skinRows() const override;

    // The numbers of the last Solve: the two sides read and the side found.
    double a() const { return number(0); }
    double b() const { return number(1); }
    double c() const { return m_c; }

public slots:
    void chkPif1_Click();
    void chkPif2_Click();

private:
    Ui::frmPifagor ui;

    PythagorasMode mode() const;

    double m_c = 0;
};
