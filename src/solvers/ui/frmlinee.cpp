#include "solvers/ui/frmlinee.h"

#include "graph/equationformula.h"
#include "solvers/linear.h"

frmLinee::frmLinee(FormRegistry &forms)
    : EquationForm(forms)
{
    ui.setupUi(this);
    setFixedSize(size());

    Equation equation;
    equation.solve = [this] {
        const LinearOutcome outcome = LinearAnswer(A(), B());
        m_X = outcome.written.X.value_or(m_X);
        return outcome;
    };
    equation.failure = LinearFailure;
    equation.steps = [this] {
        // Nothing to explain while a box is empty.
        if (ui.txtA->text().isEmpty() || ui.txtB->text().isEmpty())
            return SolutionSteps();
        return LinearSteps(A(), B(), m_X);
    };
    equation.formula = [this] { return LinearFormula(A(), B()); };

    // Esc does nothing here: the window has no cancel button.
    // «Мой ответ:» checks the pupil's answer to what the boxes hold now.
    equation.task = [this] {
        return typedPolynomial({ ui.txtA->text(), ui.txtB->text() }) + QStringLiteral(" = 0");
    };
    setUpEquation({ ui.imgMain, { ui.txtA, ui.txtB }, ui.lblMath, ui.lstShow, ui.cmdMath,
                      ui.cmdShow, ui.cmdClear, ui.cmdExit, ui.cmdGraph },
        equation, 4215);
}
