#include "app/frmabout.h"

#include "windows/activelabel.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"
#include "windows/programinfo.h"
#include "windows/standardpicture.h"

#include <QMouseEvent>
#include <QTimer>

namespace {

// Sizes of the scrolling panel and its text, in twips.
constexpr double frame1Height = 1815;
constexpr double frame2Height = 3075;
constexpr double frame2StartTop = 1800;
constexpr double scrollStep = 10;
constexpr int scrollInterval = 40; // milliseconds

constexpr quint32 aboutBackColor = 0x404040;
constexpr quint32 captionColor = 0xE0E0E0;
constexpr quint32 linkColor = 0xFFC0C0;
constexpr quint32 versionColor = 0x808080;

} // namespace

QString frmAbout::licenseText()
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Универсальная программа по математике: решение уравнений, различные "
                          "вычисления и многое другое. ")
        + crlf + crlf + QStringLiteral("Автором программы является Тарнавин ") + crlf
        + QStringLiteral(" ") + crlf
        + QStringLiteral(" Автор благодарит всех тех, кто помогал советами, находил ошибки, "
                         "рисовал скины, тех, кто участвовал в развитии программы и конечно же "
                         "всех пользователей. ")
        + crlf
        + QStringLiteral(" Отдельно спасибо Остапу Грачёву (за полезные советы) и Василине "
                         "Тарасюк (за скины) ")
        + crlf + crlf + QStringLiteral("По вопросам и предложениям, пишите: ")
        + ProgramInfo::mailAddress + QStringLiteral(" ") + crlf
        + QStringLiteral(" Посещайте сайт программы: ") + ProgramInfo::webAddressWithoutScheme
        + crlf + crlf + QStringLiteral("Успехов в учёбе!");
}

frmAbout::frmAbout(FormRegistry &forms)
    : Form(forms, Frame::Captioned)
    , m_frame2Top(frame2StartTop)
{
    ui.setupUi(this);
    setFixedSize(size());

    // This window keeps its own look whatever the skin.
    setBackColor(colorFromBgr(aboutBackColor));
    setControlBackColor(ui.Frame1, aboutBackColor);
    setControlBackColor(ui.Frame2, aboutBackColor);
    ui.imgMain->setPixmap(standardPicture(QStringLiteral("pictures/title")));
    ui.Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/logo.png")));

    ui.lblLicense->setText(
        QString(licenseText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setControlTextColor(ui.lblLicense, 0xFFFFFF);
    setControlTextColor(ui.Label1, captionColor);
    setControlTextColor(ui.Label3, captionColor);
    setControlTextColor(ui.Label5, captionColor);
    setControlTextColor(ui.Label2, versionColor);
    setControlTextColor(ui.lblMail, linkColor);
    setControlTextColor(ui.lblWeb, linkColor);
    ui.Label2->setText(QStringLiteral("Версия ") + ProgramInfo::version());
    ui.lblMail->setText(ProgramInfo::mailAddress);
    ui.lblWeb->setText(ProgramInfo::webAddress);

    Members members;
    members.links = { ui.lblWeb, ui.lblMail };
    members.closeButton = ui.cmdOK;
    setMembers(members);

    // Labels without a width of their own are as wide as their text.
    for (QLabel *label : { ui.Label1, ui.Label3, ui.Label5, static_cast<QLabel *>(ui.lblMail),
             static_cast<QLabel *>(ui.lblWeb) }) {
        const int height = label->height();
        label->adjustSize();
        label->resize(label->width(), height);
    }

    // With the fonts of some desktops the text needs a little more room than
    // the design gives it: the panel then grows so that no line is cut, while
    // the scrolling keeps to the design's height and so to its pace.
    const int textHeight = ui.lblLicense->heightForWidth(ui.lblLicense->width());
    if (textHeight > ui.lblLicense->height()) {
        ui.lblLicense->resize(ui.lblLicense->width(), textHeight);
        ui.Frame2->resize(ui.Frame2->width(), ui.lblLicense->y() + textHeight);
    }

    // These take the link underline away when the pointer moves over them;
    // the picture, the version and the author's name leave it as it is.
    for (QWidget *widget : { static_cast<QWidget *>(ui.Frame1), static_cast<QWidget *>(ui.Label1),
             static_cast<QWidget *>(ui.Label3), static_cast<QWidget *>(ui.lblLicense),
             static_cast<QWidget *>(ui.cmdOK) }) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }

    connect(ui.lblWeb, &ActiveLabel::clicked, this, &frmAbout::lblWeb_Click);
    connect(ui.lblMail, &ActiveLabel::clicked, this, &frmAbout::lblMail_Click);

    // The text scrolls as long as the window is loaded, shown or not.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tmrLicense"));
    m_timer->setInterval(scrollInterval);
    connect(m_timer, &QTimer::timeout, this, &frmAbout::tmrLicense_Timer);
    m_timer->start();
}

void frmAbout::tmrLicense_Timer()
{
    m_frame2Top -= scrollStep;
    // Once the whole text has passed out at the top, it comes in again from
    // just below the lower edge of the panel.
    if (float(m_frame2Top) <= -float(frame2Height))
        m_frame2Top = frame1Height;
    ui.Frame2->move(0, pixelsFromTwips(m_frame2Top));
}

void frmAbout::lblWeb_Click()
{
    openAddress(ProgramInfo::webAddress);
}

void frmAbout::lblMail_Click()
{
    openAddress(ProgramInfo::mailLink());
}

void frmAbout::removeLinkUnderlines()
{
    ui.lblWeb->setUnderlined(false);
    ui.lblMail->setUnderlined(false);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the controls that take the underline away.
    if (event->type() == QEvent::MouseMove)
        removeLinkUnderlines();
    return Form::eventFilter(watched, event);
}

void frmAbout::mousePressEvent(QMouseEvent *event)
{
    // Moved by its title bar only: the background does not drag.
    event->accept();
}
