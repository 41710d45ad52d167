#include "inequalities/ui/frmneravenstvo.h"

#include "core/runtimeerror.h"
#include "solution/solution.h"
#include "solution/ui/answercheck.h"
#include "solution/ui/numberlinepainter.h"

#include <algorithm>

frmNeravenstvo::frmNeravenstvo(FormRegistry &forms)
    : EquationForm(forms)
{
    ui.setupUi(this);
    setFixedSize(size());

    const auto failure = [this](ErrorClass error) {
        // No answer of an earlier solve stays beside input that has none.
        m_solution.reset();
        ui.picNumberLine->setLine(std::nullopt);
        return answerToError(error,
            { { tooLargeAnswer(ShowButton::Disabled),
                  wrongInputAnswer(ErrorClass::TypeMismatch, ShowButton::Disabled) },
                ShowButton::Disabled });
    };

    Equation equation;
    // The boxes are read here, exactly as typed, not through a double.
    equation.boxesRead = [] { return 0; };
    equation.solve = [this, failure]() -> SolveAnswer {
        const bool quadratic = quadraticChosen();
        try {
            m_solution = SolveInequality(quadratic, ui.txtA->text(), ui.txtB->text(),
                quadratic ? ui.txtC->text() : QString(), chosenSign());
        } catch (const RuntimeError &error) {
            return failure(error.errorClass());
        }
        ui.picNumberLine->setLine(m_solution->line);
        m_formula = m_solution->formula;
        SolveAnswer answer;
        answer.answer = m_solution->answer;
        answer.show = ShowButton::Enabled;
        return answer;
    };
    equation.failure = failure;
    equation.steps = [this] {
        SolutionSteps steps;
        if (m_solution)
            steps.lines = m_solution->steps;
        return steps;
    };
    equation.figure = [this] {
        // Black on white, as on paper.
        return m_solution ? NumberLinePainter { Qt::black, Qt::white, Qt::darkGray }.picture(
                   m_solution->line, QSize(460, 74))
                          : QImage();
    };
    equation.forget = [this] {
        m_solution.reset();
        ui.picNumberLine->setLine(std::nullopt);
    };
    // The graph is of the inequality last solved, even once its answer is
    // cleared.
    equation.formula = [this] { return m_formula.isEmpty() ? QStringLiteral("0") : m_formula; };
    // «Мой ответ:» checks the pupil's answer to what the boxes hold now.
    equation.task = [this] {
        return InequalityTask(
            quadraticChosen(), ui.txtA->text(), ui.txtB->text(), ui.txtC->text(), chosenSign());
    };
    setUpEquation({ ui.imgMain, { ui.txtA, ui.txtB, ui.txtC }, ui.lblMath, ui.lstShow, ui.cmdMath,
                      ui.cmdShow, ui.cmdClear, ui.cmdExit, ui.cmdGraph },
        equation, (ui.lstShow->geometry().bottom() + 6) * 15);

    answerCheck()->setExample(QStringLiteral("(−∞; 1] ∪ (4; +∞)"));

    // Long steps wrap inside the list instead of running past its edge.
    ui.lstShow->setWordWrap(true);
    ui.lstShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(ui.optQuadratic, &QRadioButton::toggled, answerCheck(), &AnswerCheck::clearVerdict);
    connect(ui.cboSign, &QComboBox::currentIndexChanged, answerCheck(), &AnswerCheck::clearVerdict);
    connect(ui.optQuadratic, &QRadioButton::toggled, this, &frmNeravenstvo::showKind);
    // The answer of another kind or sign does not stand beside this one.
    connect(ui.optQuadratic, &QRadioButton::toggled, this, [this] { dropAnswer(); });
    connect(ui.cboSign, &QComboBox::currentIndexChanged, this, [this] { dropAnswer(); });
    showKind();
}

SkinRows frmNeravenstvo::skinRows() const
{
    return EquationForm::skinRows().textColor({ ui.optLinear, ui.optQuadratic, ui.picNumberLine });
}

InequalitySign frmNeravenstvo::chosenSign() const
{
    static const InequalitySign signs[] = { InequalitySign::Greater, InequalitySign::GreaterOrEqual,
        InequalitySign::Less, InequalitySign::LessOrEqual };
    return signs[std::clamp(ui.cboSign->currentIndex(), 0, 3)];
}

void frmNeravenstvo::showKind()
{
    // c belongs to the quadratic kind only.
    ui.txtC->setEnabled(quadraticChosen());
    ui.lblInfo_4->setEnabled(quadraticChosen());
}
