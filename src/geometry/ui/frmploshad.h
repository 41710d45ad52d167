#pragma once

#include "geometry/area.h"
#include "solution/ui/exerciseform.h"

#include "ui_frmploshad.h"

struct SolutionText;

// Areas of a right triangle, a trapezoid and a circle from the chosen givens.
class frmPloshad : public ExerciseForm
{
    Q_OBJECT

public:
    explicit frmPloshad(FormRegistry &forms);

    SkinRows skinRows() const override;

public slots:
    void o1_Click();
    void o2_Click();
    void o3_Click();
    void s1_Click();
    void s2_Click();

private:
    Ui::frmPloshad ui;

    AreaFigure figure() const;
    AreaGiven given() const;
    // The figure, the givens as typed and the answer, once something is
    // solved.
    SolutionText exercise() const;
};
