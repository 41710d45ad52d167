#pragma once

#include "solvers/system.h"
#include "windows/form.h"

#include "ui_frmsystem.h"

// The system of two linear equations, solved by Cramer's rule, with the
// full solution in the detailed-solution window.
class frmSystem : public Form
{
    Q_OBJECT

public:
    explicit frmSystem(FormRegistry &forms);

    SkinRows skinRows() const override;

    // The numbers of the last Solve, from which the solution is explained.
    const SystemValues &values() const { return m_values; }

public slots:
    void cmdMath_Click();
    void cmdShow_Click();

private:
    Ui::frmSystem ui;

    SystemValues m_values;
};
