#include "solution/ui/frmresult.h"

#include "solution/solution.h"
#include "solution/ui/exercisetext.h"
#include "solution/ui/solutionview.h"
#include "windows/formregistry.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>

frmResult::frmResult(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());
    m_designHeight = height();
    m_textBelow = m_designHeight - ui.txtResult->geometry().bottom() - 1;
    m_buttonFromBottom = m_designHeight - ui.cmdExit->y();

    Members members;
    members.titlePicture = ui.imgMain;
    members.closeButton = ui.cmdExit;
    setMembers(members);

    auto *actions = new SolutionActions(this, forms.dialogs(), forms.settings(), [this] {
        SolutionText text = ExerciseText(this).lines(ui.txtResult->toPlainText()).text();
        if (!m_exercise.isEmpty())
            text.title = m_exercise;
        return text;
    });
    actions->addSurface(ui.txtResult);
}

SkinRows frmResult::skinRows() const
{
    return SkinRows().textColor({ ui.lblInfo_0 });
}

void frmResult::showSolution(const QString &text, const QString &exercise)
{
    m_exercise = exercise;
    // The box breaks lines at LF; CR LF would show the CR.
    ui.txtResult->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ui.txtResult->moveCursor(QTextCursor::Start);
    fitText();
    showModal();
}

void frmResult::showSolution(const SolutionSteps &steps, const QString &exercise)
{
    showSolution(steps.lines.join(QStringLiteral("\r\n")), exercise);
}

void frmResult::fitText()
{
    // The window opens as high as its whole text needs, where the screen
    // allows; the text box and the button keep their places at the bottom.
    QPlainTextEdit *box = ui.txtResult;
    const int below = m_textBelow;
    // The text laid out as the box lays it out, at the width it has beside
    // its scroll bar.
    QTextDocument laidOut;
    laidOut.setDefaultFont(box->font());
    laidOut.setDocumentMargin(box->document()->documentMargin());
    laidOut.setPlainText(box->toPlainText());
    laidOut.setTextWidth(
        box->width() - 2 * box->frameWidth() - box->verticalScrollBar()->sizeHint().width());
    const int wanted = box->y() + qCeil(laidOut.size().height())
        + QFontMetrics(box->font()).lineSpacing() / 2 + 2 * box->frameWidth() + below;
    const int height = growWindowTo(this, wanted, m_designHeight);
    box->resize(box->width(), height - below - box->y());
    ui.cmdExit->move(ui.cmdExit->x(), height - m_buttonFromBottom);
}
