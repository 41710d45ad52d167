/*
 * Builds the quadratic window from EquationForm with the quadratic solver's callbacks; the solve
 * keeps the discriminant it wrote in m_D, and the steps explain from m_D together with the
 * coefficients of the last solve.
 */
#include "solvers/ui/frmkvadro.h"

#include "graph/equationformula.h"
#include "solvers/quadratic.h"
#include "windows/formtext.h"

frmKvadro::frmKvadro(FormRegistry &forms)
    : EquationForm(forms)
{
    ui.setupUi(this);
    setFixedSize(size());

    Equation equation;
    equation.solve = [this] {
        const QuadraticOutcome outcome = QuadraticAnswer(A(), B(), C());
        // An unwritten discriminant leaves the previous m_D in place.
        m_D = outcome.written.D.value_or(m_D);
        return outcome;
    };
    equation.failure = QuadraticFailure;
    equation.steps = [this] { return QuadraticSteps(A(), B(), C(), m_D); };
    equation.formula = [this] { return QuadraticFormula(A(), B(), C()); };

    // «Мой ответ:» checks the pupil's answer to what the boxes hold now.
    equation.task = [this] {
        // Three coefficients, highest power first, read as A·x² + B·x + C.
        return typedPolynomial({ ui.txtA->text(), ui.txtB->text(), ui.txtC->text() })
            + QStringLiteral(" = 0");
    };
    setUpEquation({ ui.imgMain, { ui.txtA, ui.txtB, ui.txtC }, ui.lblMath, ui.lstShow, ui.cmdMath,
                      ui.cmdShow, ui.cmdClear, ui.cmdExit, ui.cmdGraph },
        equation, 4545);
    placeExponent(ui.lblInfo_2, ui.lblInfo_1, QStringLiteral("Ax"));
}
