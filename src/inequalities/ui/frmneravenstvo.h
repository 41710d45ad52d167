#pragma once

#include "inequalities/inequality.h"
#include "solvers/ui/equationform.h"

#include "ui_frmneravenstvo.h"

#include <optional>

// The inequality window: a·x + b or a·x² + b·x + c compared with 0, the
// answer at once with its number line, the solution step by step by the
// interval method, and the graph of the left-hand side.
class frmNeravenstvo : public EquationForm
{
    Q_OBJECT

public:
    explicit frmNeravenstvo(FormRegistry &forms);

    SkinRows skinRows() const override;

private:
    Ui::frmNeravenstvo ui;

    bool quadraticChosen() const { return ui.optQuadratic->isChecked(); }
    InequalitySign chosenSign() const;
    void showKind();

    // The solution of the last solve.
    std::optional<InequalitySolution> m_solution;
    // The left-hand side last solved, for the graph.
    QString m_formula;
};
