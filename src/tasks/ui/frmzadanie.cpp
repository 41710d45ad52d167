#include "tasks/ui/frmzadanie.h"

#include "graph/ui/frmgraph.h"
#include "solution/solution.h"
#include "solution/ui/answercheck.h"
#include "solution/ui/exercisetext.h"
#include "solution/ui/numberlinepainter.h"
#include "windows/activelabel.h"
#include "windows/formtext.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>

namespace {

// What the keys under the line type: what a keyboard lacks.
const QString keyTexts[]
    = { QStringLiteral("²"), QStringLiteral("≤"), QStringLiteral("≥"), QStringLiteral("−") };

// Each further line of a system moves what lies under the lines this far.
constexpr int lineStep = 32;
// The lines of a system stand right of the brace.
constexpr int braceWidth = 18;
// «Мой ответ:» stands under the number line.
constexpr int answerCheckY = 246;

} // namespace

frmZadanie::frmZadanie(FormRegistry &forms)
    : ExerciseForm(forms)
{
    ui.setupUi(this);
    setFixedSize(size());
    m_designHeight = height();
    m_lines = { ui.txtTask, ui.txtTask_1, ui.txtTask_2 };
    m_lineGeometry = ui.txtTask->geometry();
    m_check = new AnswerCheck(this);
    m_check->setGeometry(
        m_lineGeometry.x(), answerCheckY, m_lineGeometry.width(), AnswerCheck::fullHeight);
    m_check->setTask([this] { return taskText(); });
    m_check->setSolution([this]() -> const TaskSolution * {
        return m_solution && m_solvedText == taskText() ? &*m_solution : nullptr;
    });
    // What lies under the line moves down when a system takes more lines.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->y() > m_lineGeometry.bottom() && !m_lines.contains(child))
            m_below.append({ child, child->y() });
    }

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
        const QString problem = solveLines();
        if (!problem.isEmpty()) {
            answer.answer = problem;
        } else {
            answer.answer = m_solution->answer;
            answer.show = ShowButton::Enabled;
            if (!m_solution->systemLines.empty())
                ui.picNumberLine->setSystem(m_solution->systemLines, *m_solution->line);
            else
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
        // A hint shows the solution up to its latest line.
        if (m_solution)
            steps.lines = ShownSolution(*m_solution, m_hintCount);
        return steps;
    };
    exercise.exercise = [this] {
        if (!m_solution || m_solution->answer.isEmpty())
            return SolutionText();
        SolutionText text = ExerciseText(this)
                                .line(QStringLiteral("Задание: ") + m_solvedText)
                                .lines(ShownSolution(*m_solution))
                                .text();
        // Black on white, as on paper.
        const NumberLinePainter paper { Qt::black, Qt::white, Qt::darkGray };
        if (!m_solution->systemLines.empty())
            text.figure = paper.picture(m_solution->systemLines, *m_solution->line, QSize(460, 74));
        else if (m_solution->line)
            text.figure = paper.picture(*m_solution->line, QSize(460, 74));
        return text;
    };
    // «Показать решение» shows the solution whole, after any hints.
    connect(ui.cmdShow, &QPushButton::clicked, this, [this] { m_hintCount = -1; });
    setUpExercise(controls, members, exercise);

    ui.lstShow->setWordWrap(true);
    ui.lstShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widenToText(ui.lblInfo_0);
    widenToText(ui.lblInfo_1);

    connect(ui.cmdGraph, &ActiveLabel::clicked, this, &frmZadanie::cmdGraph_Click);
    ui.cmdGraph->setKeyboardReachable(true);
    setTabOrder(ui.cmdExit, ui.cmdGraph);
    connect(ui.cmdClear, &QPushButton::clicked, this, &frmZadanie::cmdClear_Click);
    connect(ui.cmdHint, &QPushButton::clicked, this, &frmZadanie::cmdHint_Click);
    setTabOrder(ui.cmdMath, m_check->line());
    setTabOrder(m_check->line(), m_check->button());
    setTabOrder(m_check->button(), ui.cmdShow);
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
    // solved: the first change of a line takes them away.
    for (QLineEdit *line : m_lines) {
        connect(line, &QLineEdit::textChanged, this, [this] {
            if (taskText() != m_solvedText)
                clearAnswer();
            m_check->clearVerdict();
        });
    }
    connect(ui.chkSystem, &QCheckBox::toggled, this, &frmZadanie::chkSystem_Click);
    connect(ui.cmdAdd, &QPushButton::clicked, this, &frmZadanie::cmdAdd_Click);
}

SkinRows frmZadanie::skinRows() const
{
    return SkinRows().textColor({ ui.lblInfo_0, ui.lblInfo_1, ui.lblMath, ui.cmdGraph, ui.chkSystem,
        ui.picNumberLine, m_check->caption(), m_check->verdict() });
}

void frmZadanie::forgetSolution()
{
    m_solution.reset();
    m_solvedText.clear();
    m_hintCount = -1;
    ui.picNumberLine->setLine(std::nullopt);
    ui.lstShow->clear();
}

void frmZadanie::clearAnswer()
{
    ui.lblMath->clear();
    ui.cmdShow->setEnabled(false);
    forgetSolution();
    setFixedSize(width(), shownHeight());
}

int frmZadanie::shownHeight() const
{
    return m_designHeight + lineStep * (m_shownLines - 1);
}

QString frmZadanie::taskText() const
{
    if (m_shownLines == 1)
        return ui.txtTask->text();
    QStringList texts;
    for (int i = 0; i < m_shownLines; ++i)
        texts << m_lines[i]->text();
    return texts.join(QStringLiteral("; "));
}

void frmZadanie::selectInLines(qsizetype position, qsizetype length)
{
    // The lines stand in the task one after another, "; " between them.
    qsizetype start = 0;
    for (int i = 0; i < m_shownLines; ++i) {
        QLineEdit *line = m_lines[i];
        const qsizetype end = start + line->text().size();
        if (position <= end || i == m_shownLines - 1) {
            line->setFocus();
            line->setSelection(int(std::max<qsizetype>(0, position - start)), int(length));
            return;
        }
        start = end + 2;
    }
}

void frmZadanie::showLines(int count)
{
    m_shownLines = count;
    const bool system = count > 1;
    for (int i = 0; i < m_lines.size(); ++i) {
        QLineEdit *line = m_lines[i];
        line->setGeometry(m_lineGeometry.x() + (system ? braceWidth : 0),
            m_lineGeometry.y() + lineStep * i, m_lineGeometry.width() - (system ? braceWidth : 0),
            m_lineGeometry.height());
        line->setVisible(i < count);
    }
    for (const auto &[widget, designY] : std::as_const(m_below))
        widget->move(widget->x(), designY + lineStep * (count - 1));
    ui.cmdAdd->setVisible(system && count < m_lines.size());
    if (taskText() != m_solvedText)
        clearAnswer();
    setFixedSize(width(), shownHeight());
    update();
}

void frmZadanie::chkSystem_Click()
{
    showLines(ui.chkSystem->isChecked() ? 2 : 1);
    m_lines[ui.chkSystem->isChecked() ? 1 : 0]->setFocus();
}

void frmZadanie::cmdAdd_Click()
{
    showLines(3);
    ui.txtTask_2->setFocus();
}

void frmZadanie::paintEvent(QPaintEvent *event)
{
    ExerciseForm::paintEvent(event);
    if (m_shownLines < 2)
        return;
    // The brace before the lines of a system, in the colour of the texts.
    const QRect first = ui.txtTask->geometry();
    const QRect last = m_lines[m_shownLines - 1]->geometry();
    const double left = m_lineGeometry.x() + 3;
    const double right = left + braceWidth - 8;
    const double top = first.top() + 2;
    const double bottom = last.bottom() - 2;
    const double middle = (top + bottom) / 2;
    const double mid = (left + right) / 2;
    QPainterPath brace;
    brace.moveTo(right, top);
    brace.quadTo(mid, top, mid, top + 6);
    brace.lineTo(mid, middle - 6);
    brace.quadTo(mid, middle, left, middle);
    brace.quadTo(mid, middle, mid, middle + 6);
    brace.lineTo(mid, bottom - 6);
    brace.quadTo(mid, bottom, right, bottom);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ui.lblInfo_1->palette().color(QPalette::WindowText), 1.6));
    painter.drawPath(brace);
}

void frmZadanie::cmdClear_Click()
{
    for (QLineEdit *line : m_lines)
        line->clear();
    m_check->line()->clear();
    clearAnswer();
    ui.txtTask->setFocus();
}

QString frmZadanie::solveLines()
{
    const QString text = taskText();
    if (text.trimmed().isEmpty()) {
        ui.txtTask->setFocus();
        return QStringLiteral("Введите задание, например: 3(x − 1) = 2x + 5");
    }
    m_solution = SolveTask(text);
    m_solvedText = text;
    if (!m_solution->readingError.isEmpty()) {
        selectInLines(m_solution->errorPosition, m_solution->errorLength);
        return TaskNotReadSentence(m_solution->readingError);
    }
    return m_solution->refusal;
}

void frmZadanie::cmdHint_Click()
{
    // The task solved for the hints, without its answer shown.
    if (!m_solution || m_solvedText != taskText()) {
        forgetSolution();
        const QString problem = solveLines();
        if (!problem.isEmpty()) {
            ui.lblMath->setText(problem);
            return;
        }
    } else if (m_solution->answer.isEmpty()) {
        return;
    }
    const int total = int(ShownSolution(*m_solution).size());
    // A list shown whole has no next step; hints start over.
    if (m_hintCount < 0 || m_hintCount >= total)
        m_hintCount = 0;
    ++m_hintCount;
    cmdShow_Click();
    ui.lstShow->scrollToBottom();
}

void frmZadanie::cmdKey_Click(int index)
{
    // Into the line being typed in, the first one otherwise.
    QLineEdit *line = ui.txtTask;
    for (int i = 0; i < m_shownLines; ++i) {
        if (m_lines[i]->hasFocus())
            line = m_lines[i];
    }
    line->insert(keyTexts[index]);
    line->setFocus();
}

void frmZadanie::cmdGraph_Click()
{
    // The sides of the task as the pupil typed them; the graph of a task
    // that is not solved is offered all the same.
    const QString text = taskText();
    const TaskSolution reading = m_solution && m_solvedText == text ? *m_solution : SolveTask(text);
    if (!reading.readingError.isEmpty()) {
        ui.lblMath->setText(TaskNotReadSentence(reading.readingError));
        selectInLines(reading.errorPosition, reading.errorLength);
        return;
    }
    if (reading.graphFormulas.isEmpty()) {
        ui.lblMath->setText(QStringLiteral("График строится для заданий с одной буквой x."));
        return;
    }
    frmGraph::showGraphsOf(forms(), reading.graphFormulas);
}
