/*
 * Lays out the answer row above a scrolling verdict. Each check asks the window for its task and,
 * when it has one, its solution, then shows CheckAnswer's verdict as escaped HTML and keeps a
 * plain copy. Typing in the line clears the verdict, and Enter in the line runs the check without
 * reaching the window.
 */
#include "solution/ui/answercheck.h"

#include "core/runtimeerror.h"
#include "maths/check.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Pixel widths of the caption and the button; the line takes the rest of the row less a 4-pixel
// gap, 469 − 72 − 100 − 4 = 293 at the fallback width.
constexpr int captionWidth = 72;
constexpr int buttonWidth = 100;

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

AnswerCheck::AnswerCheck(QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(QStringLiteral("Мой &ответ:"), this))
    , m_line(new QLineEdit(this))
    , m_button(new QPushButton(QStringLiteral("Проверить"), this))
    , m_scroll(new QScrollArea(this))
    , m_verdict(new QLabel)
{
    setObjectName(QStringLiteral("answerCheck"));
    m_caption->setObjectName(QStringLiteral("lblAnswer"));
    m_line->setObjectName(QStringLiteral("txtAnswer"));
    m_button->setObjectName(QStringLiteral("cmdCheck"));
    m_verdict->setObjectName(QStringLiteral("lblVerdict"));
    m_caption->setBuddy(m_line);
    m_line->setPlaceholderText(QStringLiteral("например: 2; 3  или  (−∞; 1] ∪ (4; +∞)"));
    // The filter lets eventFilter see Enter before the line or the window handle it.
    m_line->installEventFilter(this);
    // Not auto-default, so focusing the button does not make it the window's default for Enter.
    m_button->setAutoDefault(false);
    m_verdict->setWordWrap(true);
    m_verdict->setTextFormat(Qt::RichText);
    m_verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The verdict scrolls where its sentences are more than its place.
    m_scroll->setWidget(m_verdict);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The three backgrounds are off so the parent's colours show through the verdict's area.
    m_scroll->viewport()->setAutoFillBackground(false);
    m_verdict->setAutoFillBackground(false);
    m_scroll->setAutoFillBackground(false);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &QPushButton::clicked, this, &AnswerCheck::check);
    connect(m_line, &QLineEdit::textChanged, this, &AnswerCheck::clearVerdict);
    // Without a parent the width falls back to 469; the height is always fullHeight, 25 + 4 + 50 =
    // 79.
    resize(parent ? parent->width() : 469, fullHeight);
    place();
}

void AnswerCheck::setExample(const QString &example)
{
    m_line->setPlaceholderText(QStringLiteral("например: ") + example);
}

void AnswerCheck::place()
{
    m_caption->setGeometry(0, 0, captionWidth, rowHeight);
    m_line->setGeometry(captionWidth, 0, width() - captionWidth - buttonWidth - 4, rowHeight);
    m_button->setGeometry(width() - buttonWidth, 0, buttonWidth, rowHeight);
    m_scroll->setGeometry(0, rowHeight + 4, width(), height() - rowHeight - 4);
}

void AnswerCheck::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

bool AnswerCheck::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the line checks the answer; the window's own Enter (its
    // «Решить») would show the answer, which the pupil did not ask for.
    if (watched == m_line && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            check();
            // Returning true consumes the key, so neither the line nor the window acts on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AnswerCheck::clearVerdict()
{
    m_verdict->clear();
    m_verdictText.clear();
}

QString AnswerCheck::verdictText() const
{
    return m_verdictText;
}

void AnswerCheck::check()
{
    QString task;
    bool numbersRead = true;
    // A RuntimeError from the task callback means a box could not be read as a number; it is
    // reported as that, not as a missing task.
    try {
        task = m_task ? m_task() : QString();
    } catch (const RuntimeError &) {
        numbersRead = false;
    }
    QStringList lines;
    QString html;
    // The cases are tried in order (unreadable boxes, no task, empty answer, then the verdict),
    // and only the first that applies is shown.
    if (!numbersRead) {
        lines << QStringLiteral("Сначала исправьте числа в полях: в них должны быть числа.");
    } else if (task.trimmed().isEmpty()) {
        lines << QStringLiteral("Сначала запишите задание.");
    } else if (m_line->text().trimmed().isEmpty()) {
        lines << QStringLiteral("Запишите свой ответ, например: 2; 3");
        m_line->setFocus();
    } else {
        // A solution the window already computed for this task is checked against directly;
        // without one, CheckAnswer works from the task text.
        const TaskSolution *solved = m_solution ? m_solution() : nullptr;
        const AnswerVerdict verdict
            = solved ? CheckAnswer(*solved, m_line->text()) : CheckAnswer(task, m_line->text());
        if (!verdict.taskProblem.isEmpty()) {
            lines << verdict.taskProblem;
        } else if (!verdict.readingError.isEmpty()) {
            lines << QStringLiteral("Не удалось прочитать ответ: ") + verdict.readingError;
            m_line->setFocus();
            // Selects the part that could not be read; a zero length still selects one character,
            // so position 3 with length 0 selects the fourth.
            m_line->setSelection(
                int(verdict.errorPosition), int(std::max<qsizetype>(1, verdict.errorLength)));
        } else if (verdict.right) {
            lines << QStringLiteral("Верно!");
            html = QStringLiteral("<span style=\"color:#1e9e3a; font-size:14pt; "
                                  "font-weight:bold\">✔</span> <b>")
                + escaped(lines.front()) + QStringLiteral("</b>");
        } else {
            lines = verdict.reasons;
        }
    }
    // Only a right answer gets its own HTML with the green mark; every other verdict is its lines,
    // each escaped, joined by <br>.
    if (html.isEmpty()) {
        QStringList escapedLines;
        for (const QString &line : std::as_const(lines))
            escapedLines << escaped(line);
        html = escapedLines.join(QStringLiteral("<br>"));
    }
    // The plain copy joins the same lines with newlines and carries no markup; verdictText returns
    // it.
    m_verdictText = lines.join(QLatin1Char('\n'));
    m_verdict->setText(html);
}
