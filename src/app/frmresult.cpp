#include "app/frmresult.h"

frmResult::frmResult(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());

    Members members;
    members.titlePicture = ui.imgMain;
    members.closeButton = ui.cmdExit;
    setMembers(members);
}

SkinRows frmResult::skinRows() const
{
    return SkinRows().textColor({ ui.lblInfo_0 });
}

void frmResult::showSolution(const QString &text)
{
    // The box breaks lines at LF; CR LF would show the CR.
    ui.txtResult->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ui.txtResult->moveCursor(QTextCursor::Start);
    showModal();
}
