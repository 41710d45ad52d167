/*
 * Builds the biquadratic window from EquationForm. The solve keeps the discriminant and the
 * substituted roots y1, y2 that BiquadraticAnswer wrote, and the steps explain from those kept
 * values together with the coefficients of the last solve.
 */
#include "solvers/ui/frmbikvadro.h"

#include "graph/equationformula.h"
#include "solvers/biquadratic.h"
#include "windows/formtext.h"

frmBikvadro::frmBikvadro(FormRegistry &forms)
    : EquationForm(forms)
{
    ui.setupUi(this);
    setFixedSize(size());

    Equation equation;
    equation.solve = [this] {
        const BiquadraticOutcome outcome = BiquadraticAnswer(A(), B(), C());
        const BiquadraticWritten &written = outcome.written;
        // A value the solve left unwritten keeps the previous solve's number.
        m_D = written.D.value_or(m_D);
        m_y1 = written.y1.value_or(m_y1);
        m_y2 = written.y2.value_or(m_y2);
        return outcome;
    };
    equation.failure = BiquadraticFailure;
    equation.steps = [this] {
        // Nothing to explain while all boxes are empty.
        if (ui.txtA->text().isEmpty() && ui.txtB->text().isEmpty() && ui.txtC->text().isEmpty())
            return SolutionSteps();
        return BiquadraticSteps(A(), B(), C(), m_D, m_y1, m_y2);
    };
    equation.formula = [this] { return BiquadraticFormula(A(), B(), C()); };

    // «Мой ответ:» checks the pupil's answer to what the boxes hold now.
    equation.task = [this] {
        // The zeros stand for x³ and x, so the five coefficients, highest power first, read as
        // A·x⁴ + B·x² + C.
        return typedPolynomial({ ui.txtA->text(), QStringLiteral("0"), ui.txtB->text(),
                   QStringLiteral("0"), ui.txtC->text() })
            + QStringLiteral(" = 0");
    };
    setUpEquation({ ui.imgMain, { ui.txtA, ui.txtB, ui.txtC }, ui.lblMath, ui.lstResult, ui.cmdMath,
                      ui.cmdShow, ui.cmdClear, ui.cmdExit, ui.cmdGraph },
        equation, 4950);
    // Runs after setUpEquation, which has already widened each lblInfo caption to its text.
    placeExponent(ui.lblInfo_3, ui.lblInfo_1, QStringLiteral("Ax"));
    placeExponent(ui.lblInfo_2, ui.lblInfo_1, QStringLiteral("Ax + Bx"));
}
