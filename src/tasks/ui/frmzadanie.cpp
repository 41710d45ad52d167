#include "tasks/ui/frmzadanie.h"

#include "graph/ui/frmgraph.h"
#include "inequalities/ui/numberlinepainter.h"
#include "solution/solution.h"
#include "solution/ui/exercisetext.h"
#include "windows/activelabel.h"
#include "windows/formtext.h"

#include <QListWidget>

namespace {

// What the keys under the line type: what a keyboard lacks.
const QString keyTexts[]
    = { QStringLiteral("²"), QStringLiteral("≤"), QStringLiteral("≥"), QStringLiteral("−") };

} // namespace

frmZadanie::frmZadanie(FormRegistry &forms)
    : ExerciseForm(forms)
{
    ui.setupUi(this);
    setFixedSize(size());
    m_designHeight = height();

    Members members;
    members.titlePicture = ui.imgMain;
    members.links = { ui.cmdGraph };
    members.closeButton = ui.cmdExit;
    members.defaultButton = ui.cmdMath;

    Controls controls;
    controls.imgMain = ui.imgMain;
    controls.boxes = { ui.txtTask };
    controls.lblMath = ui.lblMath;
    controls.cmdMath = ui.cmdMath;
    controls.cmdShow = ui.cmdShow;
    controls.solution = ui.lstShow;
    controls.shownSolutionTwips = (ui.lstShow->geometry().bottom() + 6) * 15;
    controls.surfaces = { ui.picNumberLine };

    Exercise exercise;
    // The line is read here, as a task, not as a number.
    exercise.boxesRead = [] { return 0; };
    exercise.solve = [this](const QList<double> &) {
        m_listWasOpen = ui.lstShow->count() > 0;
        forgetSolution();
        SolveAnswer answer;
        answer.show = ShowButton::Disabled;
        const QString text = ui.txtTask->text();
        if (text.trimmed().isEmpty()) {
            answer.answer = QStringLiteral("Введите задание, например: 3(x − 1) = 2x + 5");
            ui.txtTask->setFocus();
            return answer;
        }
        m_solution = SolveTask(text);
        m_solvedText = text;
        if (!m_solution->readingError.isEmpty()) {
            answer.answer
                = QStringLiteral("Не удалось прочитать задание: ") + m_solution->readingError;
            ui.txtTask->setFocus();
            ui.txtTask->setSelection(int(m_solution->errorPosition), int(m_solution->errorLength));
        } else if (!m_solution->refusal.isEmpty()) {
            answer.answer = m_solution->refusal;
        } else {
            answer.answer = m_solution->answer;
            answer.show = ShowButton::Enabled;
            ui.picNumberLine->setLine(m_solution->line);
        }
        return answer;
    };
    exercise.failure = [](ErrorClass error) {
        SolveAnswer answer;
        answer.error = error;
        return answer;
    };
    exercise.steps = [this] {
        SolutionSteps steps;
        if (m_solution)
            steps.lines = m_solution->steps;
        return steps;
    };
    exercise.exercise = [this] {
        if (!m_solution || m_solution->answer.isEmpty())
            return SolutionText();
        SolutionText text = ExerciseText(this)
                                .line(QStringLiteral("Задание: ") + m_solvedText)
                                .lines(m_solution->steps)
                                .text();
        if (m_solution->line)
            text.figure = NumberLinePainter { Qt::black, Qt::white, Qt::darkGray }.picture(
                *m_solution->line, QSize(460, 74));
        return text;
    };
    setUpExercise(controls, members, exercise);

    ui.lstShow->setWordWrap(true);
    ui.lstShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widenToText(ui.lblInfo_0);
    widenToText(ui.lblInfo_1);

    connect(ui.cmdGraph, &ActiveLabel::clicked, this, &frmZadanie::cmdGraph_Click);
    ui.cmdGraph->setKeyboardReachable(true);
    setTabOrder(ui.cmdExit, ui.cmdGraph);
    connect(ui.cmdClear, &QPushButton::clicked, this, &frmZadanie::cmdClear_Click);
    // An open solution shows the new one after every solve.
    connect(ui.cmdMath, &QPushButton::clicked, this, [this] {
        if (m_listWasOpen && ui.cmdShow->isEnabled())
            cmdShow_Click();
        else if (m_listWasOpen)
            setFixedSize(width(), m_designHeight);
    });
    for (int index = 0; index < 4; ++index) {
        auto *key = findChild<QPushButton *>(QStringLiteral("cmdKey_%1").arg(index));
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QPushButton::clicked, this, [this, index] { cmdKey_Click(index); });
    }
    // The answer, the steps and the number line belong to the text that was
    // solved: the first change of the line takes them away.
    connect(ui.txtTask, &QLineEdit::textChanged, this, [this] {
        if (ui.txtTask->text() != m_solvedText)
            clearAnswer();
    });
}

SkinRows frmZadanie::skinRows() const
{
    return SkinRows().textColor(
        { ui.lblInfo_0, ui.lblInfo_1, ui.lblMath, ui.cmdGraph, ui.picNumberLine });
}

void frmZadanie::forgetSolution()
{
    m_solution.reset();
    m_solvedText.clear();
    ui.picNumberLine->setLine(std::nullopt);
    ui.lstShow->clear();
}

void frmZadanie::clearAnswer()
{
    ui.lblMath->clear();
    ui.cmdShow->setEnabled(false);
    forgetSolution();
    setFixedSize(width(), m_designHeight);
}

void frmZadanie::cmdClear_Click()
{
    ui.txtTask->clear();
    clearAnswer();
    ui.txtTask->setFocus();
}

void frmZadanie::cmdKey_Click(int index)
{
    ui.txtTask->insert(keyTexts[index]);
    ui.txtTask->setFocus();
}

void frmZadanie::cmdGraph_Click()
{
    // The sides of the task as the pupil typed them; the graph of a task
    // that is not solved is offered all the same.
    const QString text = ui.txtTask->text();
    const TaskSolution reading = m_solution && m_solvedText == text ? *m_solution : SolveTask(text);
    if (!reading.readingError.isEmpty()) {
        ui.lblMath->setText(
            QStringLiteral("Не удалось прочитать задание: ") + reading.readingError);
        ui.txtTask->setFocus();
        ui.txtTask->setSelection(int(reading.errorPosition), int(reading.errorLength));
        return;
    }
    if (reading.graphFormulas.isEmpty()) {
        ui.lblMath->setText(QStringLiteral("График строится для заданий с одной буквой x."));
        return;
    }
    frmGraph::showGraphsOf(forms(), reading.graphFormulas);
}
