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
#include <QTimer>

#include <limits>

namespace {

// What the keys under the line type: what a keyboard lacks.
const QString keyTexts[]
    = { QStringLiteral("²"), QStringLiteral("≤"), QStringLiteral("≥"), QStringLiteral("−") };

// Where the cursor follows one of these, the «x²» key types only the square:
// a letter, a digit, a closing bracket.
bool takesSquare(QChar before)
{
    return before.isLetter() || before.isDigit() || before == QLatin1Char(')')
        || before == QLatin1Char(']');
}

// A power is not squared again by the key: x²² is no notation.
bool isPower(QChar before)
{
    return QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹").contains(before);
}

// The lines of a system as the pupil typed them, one by one: split at the
// ";" outside brackets, the braces around them taken away. A single line
// for a task that is no system.
QStringList systemLinesOf(const QString &text)
{
    QString inside = text.trimmed();
    if (inside.startsWith(QLatin1Char('{')) && inside.endsWith(QLatin1Char('}')))
        inside = inside.mid(1, inside.size() - 2);
    QStringList lines;
    int depth = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < inside.size(); ++i) {
        const QChar c = inside[i];
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (c == QLatin1Char(';') && depth == 0) {
            lines << inside.mid(from, i - from).trimmed();
            from = i + 1;
        }
    }
    lines << inside.mid(from).trimmed();
    return lines;
}

// "200 000": a count with its thousands apart, as a textbook prints it.
QString formatted(int count)
{
    QString digits = QString::number(count);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(' '));
    return digits;
}

// A curve of the second degree in y (a circle) comes to the graph as its two
// halves, written alike but for the sign before the root.
bool halvesOfOneCurve(const QString &first, const QString &second)
{
    const QString root = QStringLiteral("sqrt(");
    const qsizetype at = first.indexOf(root);
    if (at < 0)
        return false;
    if (at == 0)
        return second == QStringLiteral("−") + first;
    const QString before = first.left(at);
    return before.endsWith(QStringLiteral("+ "))
        && second == before.left(before.size() - 2) + QStringLiteral("− ") + first.mid(at);
}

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
    m_answerHeight = ui.lblMath->height();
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
        // A system is written as one: a line of it under another.
        const QStringList taskLines = systemLinesOf(m_solvedText);
        ExerciseText gathered(this);
        if (taskLines.size() > 1) {
            gathered.line(QStringLiteral("Задание — система:"));
            for (const QString &line : taskLines)
                gathered.line(QStringLiteral("    ") + line);
        } else {
            gathered.line(QStringLiteral("Задание: ") + m_solvedText);
        }
        SolutionText text = gathered.lines(ShownSolution(*m_solution)).text();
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
    connect(ui.cmdClear, &QPushButton::clicked, this, &frmZadanie::cmdClear_Click);
    connect(ui.cmdHint, &QPushButton::clicked, this, &frmZadanie::cmdHint_Click);
    // The keys are reached by Tab; a click leaves the focus in the line.
    QWidget *previous = ui.txtTask_2;
    setTabOrder(ui.txtTask, ui.txtTask_1);
    setTabOrder(ui.txtTask_1, ui.txtTask_2);
    for (int index = 0; index < 4; ++index) {
        auto *key = findChild<QPushButton *>(QStringLiteral("cmdKey_%1").arg(index));
        key->setFocusPolicy(Qt::TabFocus);
        connect(key, &QPushButton::clicked, this, [this, index] { cmdKey_Click(index); });
        setTabOrder(previous, key);
        previous = key;
    }
    setTabOrder(previous, ui.chkSystem);
    setTabOrder(ui.chkSystem, ui.cmdAdd);
    setTabOrder(ui.cmdAdd, ui.cmdMath);
    setTabOrder(ui.cmdMath, m_check->line());
    setTabOrder(m_check->line(), m_check->button());
    setTabOrder(m_check->button(), ui.cmdShow);
    setTabOrder(ui.cmdShow, ui.cmdHint);
    setTabOrder(ui.cmdHint, ui.cmdClear);
    setTabOrder(ui.cmdClear, ui.cmdExit);
    setTabOrder(ui.cmdExit, ui.cmdGraph);
    m_typedLine = ui.txtTask;
    for (QLineEdit *line : m_lines)
        line->installEventFilter(this);
    // A line holds as many characters as the form gives it; a longer text
    // pasted is not cut silently: it is taken back, and the answer's place
    // says why. The line itself takes any length, so that every way of
    // pasting comes here.
    for (QLineEdit *line : m_lines) {
        const int longest = line->maxLength();
        line->setMaxLength(std::numeric_limits<int>::max());
        connect(line, &QLineEdit::textEdited, this, [this, line, longest] {
            if (line->text().size() <= longest)
                return;
            // Once the line has finished its edit (and the change has put the
            // last answer away).
            QTimer::singleShot(0, this, [this, line, longest] {
                if (line->text().size() <= longest)
                    return;
                line->undo();
                if (line->text().size() > longest)
                    line->setText(line->text().left(longest));
                ui.lblMath->setText(QStringLiteral("В строке не больше ") + formatted(longest)
                    + QStringLiteral(" знаков: вставленный текст длиннее, он не вставлен."));
            });
        });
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
    forgetSolution();
    dropAnswer();
    placeLines();
}

void frmZadanie::solutionPutAway()
{
    placeLines();
}

bool frmZadanie::eventFilter(QObject *watched, QEvent *event)
{
    // The lines are watched for the keys alone: they hold no "0".
    for (QLineEdit *line : std::as_const(m_lines)) {
        if (watched != line)
            continue;
        if (event->type() == QEvent::FocusIn)
            m_typedLine = line;
        return false;
    }
    return ExerciseForm::eventFilter(watched, event);
}

void frmZadanie::showSolved()
{
    ui.lblMath->setText(m_solution->answer);
    if (!m_solution->systemLines.empty())
        ui.picNumberLine->setSystem(m_solution->systemLines, *m_solution->line);
    else
        ui.picNumberLine->setLine(m_solution->line);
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
    if (!m_typedLine || m_typedLine->isHidden())
        m_typedLine = ui.txtTask;
    ui.cmdAdd->setVisible(system && count < m_lines.size());
    if (taskText() != m_solvedText)
        clearAnswer();
    placeLines();
    update();
}

void frmZadanie::placeLines()
{
    const int shift = lineStep * (m_shownLines - 1);
    for (const auto &[widget, designY] : std::as_const(m_below)) {
        // The solution list, when shown, has the window grown around it.
        if (widget == ui.lstShow && ui.lstShow->count() > 0)
            continue;
        widget->move(widget->x(), designY + shift);
    }
    if (ui.lstShow->count() == 0)
        setFixedSize(width(), shownHeight());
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

bool frmZadanie::event(QEvent *event)
{
    // A label whose text changed asks its window to lay it out again.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        fitAnswer();
    return ExerciseForm::event(event);
}

void frmZadanie::fitAnswer()
{
    QLabel *answer = ui.lblMath;
    const NumberLineView *line = ui.picNumberLine;
    const bool lineDrawn = line->line().has_value() || !line->rows().empty();
    const int room = lineDrawn ? m_answerHeight : line->geometry().bottom() + 1 - answer->y();
    const int needed = answer->heightForWidth(answer->width());
    const int height = std::max(m_answerHeight, std::min(needed, room));
    if (answer->height() != height)
        answer->resize(answer->width(), height);
    if (height > m_answerHeight)
        answer->raise();
    // What does not fit even so is read whole in the tooltip.
    answer->setToolTip(needed > room ? answer->text() : QString());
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
        clearAnswer();
        const QString problem = solveLines();
        if (!problem.isEmpty()) {
            ui.lblMath->setText(problem);
            return;
        }
    } else if (m_solution->answer.isEmpty()) {
        return;
    }
    const int total = int(ShownSolution(*m_solution).size());
    // The whole solution in view has no next step: it stays, and the
    // answer line says so.
    if (ui.lstShow->count() > 0 && (m_hintCount < 0 || m_hintCount >= total)) {
        showSolved();
        ui.lblMath->setText(
            m_solution->answer + QLatin1Char('\n') + QStringLiteral("Решение показано полностью"));
        return;
    }
    m_hintCount = std::max(m_hintCount, 0) + 1;
    ui.cmdShow->setEnabled(true);
    cmdShow_Click();
    if (m_hintCount >= total)
        showSolved();
    ui.lstShow->scrollToBottom();
}

void frmZadanie::cmdKey_Click(int index)
{
    QLineEdit *line = m_typedLine && !m_typedLine->isHidden() ? m_typedLine : ui.txtTask;
    QString typed = keyTexts[index];
    if (index == 0) {
        const int at = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        const QChar before = at > 0 ? line->text().at(at - 1) : QChar();
        if (isPower(before))
            typed.clear();
        else if (!takesSquare(before))
            typed.prepend(QLatin1Char('x'));
    }
    if (!typed.isEmpty())
        line->insert(typed);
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
    // A circle of a system is drawn round: a unit as long on both axes.
    const QStringList &formulas = reading.graphFormulas;
    bool halves = false;
    for (qsizetype i = 0; i + 1 < formulas.size(); ++i)
        halves = halves || halvesOfOneCurve(formulas[i], formulas[i + 1]);
    frmGraph::showGraphsOf(forms(), formulas, halves);
}
