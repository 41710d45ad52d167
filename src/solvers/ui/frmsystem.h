#pragma once

#include "solution/ui/exerciseform.h"
#include "solvers/system.h"

#include "ui_frmsystem.h"

// The system of two linear equations, solved by Cramer's rule, with the
// full solution in the detailed-solution window.
class frmSystem : public ExerciseForm
{
    Q_OBJECT

public:
    explicit frmSystem(FormRegistry &forms);

    SkinRows skinRows() const override;

    // The numbers of the last Solve, from which the solution is explained.
    const SystemValues &values() const { return m_values; }

private:
    Ui::frmSystem ui;

    SystemValues m_values;
};
