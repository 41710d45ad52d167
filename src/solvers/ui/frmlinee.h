#pragma once

#include "app/form.h"

#include "ui_frmlinee.h"

#include <array>

// The linear equation window: a·x + b = 0 with the short answer and the
// solution step by step.
class frmLinee : public Form
{
    Q_OBJECT

public:
    explicit frmLinee(FormRegistry &forms);

    std::array<QLabel *, 5> lblInfo;

    SkinRows skinRows() const override;

    // The numbers of the last solve, which the solution and the graph use
    // rather than the boxes' current texts. X is the last root computed.
    double A() const { return m_A; }
    double B() const { return m_B; }
    double X() const { return m_X; }

public slots:
    void cmdMath_Click();
    void cmdShow_Click();
    void cmdGraph_Click();

private:
    Ui::frmLinee ui;

    double m_A = 0;
    double m_B = 0;
    double m_X = 0;
};
