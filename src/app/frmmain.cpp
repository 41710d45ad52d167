#include "app/frmmain.h"

#include "app/frmabout.h"
#include "app/frmmenu.h"
#include "core/settingsstore.h"
#include "maths/exactengine.h"
#include "skins/clsini.h"
#include "skins/shippedskins.h"
#include "skins/ui/frmskin.h"
#include "skins/ui/mdlskin.h"
#include "windows/activelabel.h"
#include "windows/appearance.h"
#include "windows/datafolder.h"
#include "windows/formregistry.h"
#include "windows/programinfo.h"
#include "windows/shellservice.h"
#include "windows/standardpicture.h"

#include <QCloseEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTime>
#include <QTimer>

namespace {

struct StatusText {
    const char *button;
    const char *text;
};

const StatusText statusTexts[] = {
    { "cmdFunctions", "Функции программы" },
    { "cmdScins", "Скины" },
    { "cmdHelp", "Справка" },
    { "cmdAbout", "О программе" },
    { "cmdWeb", "Сайт программы" },
    { "cmdMail", "E-mail автору" },
    { "cmdEnd", "Выход" },
};

} // namespace

void frmMain::showStandardPictures()
{
    const struct {
        QLabel *label;
        const char *name;
    } pictures[] = {
        { ui.imgMain, "pictures/title" },
        { ui.imgSubMain, "pictures/submain" },
        { ui.a1, "pictures/a1" },
        { ui.a2, "pictures/a2" },
        { ui.a3, "pictures/a3" },
        { ui.i1, "pictures/i1" },
        { ui.i2, "pictures/i2" },
        { ui.i3, "pictures/i3" },
        { ui.s1, "pictures/s1" },
        { ui.s2, "pictures/s2" },
        { ui.s3, "pictures/s3" },
        { ui.imgWS, "pictures/a1" },
        { ui.imgHelp, "pictures/a2" },
        { ui.imgEnd, "pictures/a3" },
    };
    for (const auto &picture : pictures)
        picture.label->setPixmap(standardPicture(QLatin1String(picture.name)));

    const struct {
        QPushButton *button;
        const char *name;
    } icons[] = {
        { ui.cmdFunctions, "icons/functions" },
        { ui.cmdScins, "icons/skins" },
        { ui.cmdHelp, "icons/help" },
        { ui.cmdAbout, "icons/about" },
        { ui.cmdWeb, "icons/web" },
        { ui.cmdMail, "icons/mail" },
        { ui.cmdEnd, "icons/exit" },
    };
    for (const auto &icon : icons)
        icon.button->setIcon(QIcon(standardPicture(QLatin1String(icon.name))));
    setWindowIcon(QIcon(standardPicture(QStringLiteral("icons/solvika"))));
}

QString frmMain::infoText()
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Solvika v.") + ProgramInfo::version()
        + QStringLiteral(" - Универсальная программа по математике: решение уравнений, различные ")
        + crlf + QStringLiteral("вычисления и многое другое.") + crlf
        + QStringLiteral("Новое в Solvika ") + ProgramInfo::version() + QStringLiteral(":") + crlf
        + QStringLiteral("+ Были исправлены найденные ошибки") + crlf
        + QStringLiteral("+ Полное решение систем уравнений (Методом Крамера)") + crlf
        + QStringLiteral("+ Полное решение задач по теореме Пифагора ") + crlf
        + QStringLiteral("+ Линейные и квадратные неравенства (метод интервалов, числовая прямая)")
        + crlf
        + QStringLiteral(
            "+ Графики: до пяти формул сразу, нули, вершины, пересечения, таблица значений")
        + crlf
        + QStringLiteral("+ Задание как в учебнике: уравнения, неравенства и системы в записи из "
                         "учебника")
        + crlf + QStringLiteral("Новые версии программы всегда можно на сайте: ")
        + ProgramInfo::webAddress + crlf
        + QStringLiteral(
            "Внимание! Огромная просьба, если вы публикуете эту программу на своем сайте или ")
        + crlf + QStringLiteral("каталоге или пишете мнение о программе напишите мне об этом ")
        + ProgramInfo::mailAddress + QStringLiteral(" ") + crlf
        + QStringLiteral("По вопросам и предложениям пишите:") + ProgramInfo::mailAddress + crlf
        + QStringLiteral("Автор программы: Тарнавин          ") + crlf;
}

frmMain::frmMain(FormRegistry &forms)
    : Form(forms, Frame::None)
{
    findChosenSkin();
    ui.setupUi(this);
    setFixedSize(size());
    showStandardPictures();
    // The task bar shows the program as an ordinary window.
    setWindowFlags((windowFlags() & ~Qt::Dialog) | Qt::Window);

    Members members;
    members.titlePicture = ui.imgMain;
    members.dragHandles = { ui.imgSubMain };
    setMembers(members);
    ui.imgSubMain->setScaledContents(true);

    setControlBackColor(ui.txtInfo, formBackColor);
    setControlTextColor(ui.txtInfo, 0xFFFFFF);

    m_titleButtons = {
        { ui.imgWS, ui.a1, ui.i1, ui.s1 },
        { ui.imgHelp, ui.a2, ui.i2, ui.s2 },
        { ui.imgEnd, ui.a3, ui.i3, ui.s3 },
    };
    for (int index = 0; index < m_titleButtons.size(); ++index) {
        ActiveLabel *button = m_titleButtons[index].button;
        connect(button, &ActiveLabel::pressed, this, [this, index] { titleButtonPressed(index); });
        connect(button, &ActiveLabel::moved, this,
            [this, index](Qt::MouseButtons buttons) { titleButtonMoved(index, buttons); });
    }

    connect(ui.cmdFunctions, &QPushButton::clicked, this, &frmMain::cmdFunctions_Click);
    connect(ui.cmdScins, &QPushButton::clicked, this, &frmMain::cmdScins_Click);
    connect(ui.cmdHelp, &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
    connect(ui.cmdAbout, &QPushButton::clicked, this, &frmMain::cmdAbout_Click);
    connect(ui.cmdWeb, &QPushButton::clicked, this, &frmMain::cmdWeb_Click);
    connect(ui.cmdMail, &QPushButton::clicked, this, &frmMain::cmdMail_Click);
    connect(ui.cmdEnd, &QPushButton::clicked, this, &frmMain::cmdEnd_Click);
    connect(ui.imgEnd, &ActiveLabel::clicked, this, &frmMain::cmdEnd_Click);
    connect(ui.imgHelp, &ActiveLabel::clicked, this, &frmMain::cmdHelp_Click);
    connect(ui.imgWS, &ActiveLabel::clicked, this, &frmMain::imgWS_Click);

    for (const StatusText &status : statusTexts) {
        if (auto *button = findChild<QPushButton *>(QLatin1String(status.button))) {
            button->setMouseTracking(true);
            button->installEventFilter(this);
        }
    }

    m_clock = new QTimer(this);
    m_clock->setObjectName(QStringLiteral("tmrTime"));
    m_clock->setInterval(100);
    connect(m_clock, &QTimer::timeout, this, &frmMain::tmrTime_Timer);
    m_clock->start();
    tmrTime_Timer();
}

SkinRows frmMain::skinRows() const
{
    // The hidden a1 to s3 hold the button pictures for the pointer; the three
    // visible buttons then show the normal ones.
    return SkinRows()
        .picture(ui.imgSubMain, &SkinState::imgSubMain)
        .textColor({ ui.lblStatus, ui.lblTime })
        .picture(ui.a1, &SkinState::a1)
        .picture(ui.a2, &SkinState::a2)
        .picture(ui.a3, &SkinState::a3)
        .picture(ui.i1, &SkinState::i1)
        .picture(ui.i2, &SkinState::i2)
        .picture(ui.i3, &SkinState::i3)
        .picture(ui.s1, &SkinState::s1)
        .picture(ui.s2, &SkinState::s2)
        .picture(ui.s3, &SkinState::s3)
        .backThenTextColor({ ui.txtInfo })
        .backColor({ ui.pict })
        .samePicture(ui.imgEnd, ui.a3)
        .samePicture(ui.imgHelp, ui.a2)
        .samePicture(ui.imgWS, ui.a1);
}

frmMain::~frmMain() = default;

void frmMain::findChosenSkin()
{
    SettingsStore &settings = forms().settings();
    const QString skinName = TrimSpaces(
        settings.GetSetting(Settings::options, Settings::skinName, Settings::standardSkin));
    if (skinName == Settings::standardSkin) {
        // Nothing to apply: registering the shipped skins (on the first start,
        // writing the skin list and the settings to the disk) waits until the
        // window is on the screen, so the first start shows as fast as any.
        m_shippedSkinsWaiting = true;
        return;
    }
    RegisterShippedSkins(settings, shippedSkinsFolder());
    m_skinChosen = true;
    m_skinPath = settings.skinPath(skinName);
    // The background, the skin's largest file, is read on a second thread
    // while the window's controls are made.
    m_backgroundAhead = std::make_unique<mdlSkin::BackgroundAhead>(m_skinPath);
}

void frmMain::Form_Load()
{
    if (!m_skinChosen)
        return;
    // A skin removed while still chosen has no path; the skin then only
    // colours the windows with what the run's skin state holds. The skin's
    // look is set now, so this window is drawn in it; the other windows are
    // made and take it once this one is on the screen, so that a start with
    // a skin shows as fast as one without.
    m_windowsWaiting = mdlSkin::ApplySkinLook(forms(), m_skinPath, m_backgroundAhead.get())
        && forms().skinMakesEveryWindow();
    m_backgroundAhead.reset();
}

void frmMain::showEvent(QShowEvent *event)
{
    fillInfoText();
    Form::showEvent(event);
}

void frmMain::fillInfoText()
{
    // The information text goes into its box once the box has its size, so
    // that it is laid out once, not again for the size it gets when shown.
    if (!ui.txtInfo->document()->isEmpty())
        return;
    // CR LF ends each line of the text; the box shows one line break for it.
    ui.txtInfo->setPlainText(
        QString(infoText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmMain::paintEvent(QPaintEvent *event)
{
    // A window drawn without being shown (the skin editor's preview) gets
    // its text before its controls are drawn.
    fillInfoText();
    Form::paintEvent(event);
    if (m_windowsWaiting) {
        m_windowsWaiting = false;
        QTimer::singleShot(0, this, [this] { mdlSkin::MakeEveryWindow(forms()); });
    }
    // The pupil's first task then finds the engine loaded: loading it takes
    // longer than making the window, which does not need it. A window drawn
    // hidden, for the skin editor's preview, leaves it to the windows that
    // solve.
    if (m_engineWaiting && isVisible()) {
        m_engineWaiting = false;
        QTimer::singleShot(0, this, [] { LoadExactEngine(); });
    }
    if (!m_shippedSkinsWaiting)
        return;
    m_shippedSkinsWaiting = false;
    QTimer::singleShot(
        0, this, [this] { RegisterShippedSkins(forms().settings(), shippedSkinsFolder()); });
}

void frmMain::cmdFunctions_Click()
{
    frmMenu *menu = forms().form<frmMenu>();
    // The menu opens on the top-left corner of the information text.
    const bool byPointer = m_functionsByPointer;
    m_functionsByPointer = false;
    menu->showAt(pos() + QPoint(ui.cmdFunctions->x(), ui.txtInfo->y()), !byPointer);
}

void frmMain::cmdScins_Click()
{
    forms().form<frmSkin>()->showModal();
}

void frmMain::cmdHelp_Click()
{
    forms().showHelp(this);
}

void frmMain::cmdAbout_Click()
{
    forms().form<frmAbout>()->showModal();
}

void frmMain::cmdWeb_Click()
{
    openAddress(ProgramInfo::webAddress);
}

void frmMain::cmdMail_Click()
{
    openAddress(ProgramInfo::mailLink());
}

void frmMain::cmdEnd_Click()
{
    forms().shell().endProgram();
}

void frmMain::imgWS_Click()
{
    showMinimized();
}

void frmMain::tmrTime_Timer()
{
    const QLocale locale;
    ui.lblTime->setText(locale.toString(QTime::currentTime(),
        locale.timeFormat(QLocale::LongFormat).remove(QLatin1Char('t')).trimmed()));
}

void frmMain::titleButtonPressed(int index)
{
    const TitleButton &button = m_titleButtons[index];
    button.button->setPixmap(button.pressed->pixmap());
}

void frmMain::titleButtonMoved(int index, Qt::MouseButtons buttons)
{
    // While the left button alone is held the pressed picture stays.
    if (buttons == Qt::LeftButton)
        return;
    for (int other = 0; other < m_titleButtons.size(); ++other) {
        const TitleButton &button = m_titleButtons[other];
        button.button->setPixmap(other == index ? button.hover->pixmap() : button.normal->pixmap());
    }
}

void frmMain::showNormalTitlePictures()
{
    for (const TitleButton &button : std::as_const(m_titleButtons))
        button.button->setPixmap(button.normal->pixmap());
}

void frmMain::backgroundMouseMove(Qt::MouseButtons buttons)
{
    showNormalTitlePictures();
    ui.lblStatus->clear();
    Form::backgroundMouseMove(buttons);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A menu opened by a click marks no link; one opened by a key marks the
    // first.
    if (watched == ui.cmdFunctions) {
        if (event->type() == QEvent::MouseButtonPress)
            m_functionsByPointer = true;
        else if (event->type() == QEvent::KeyPress)
            m_functionsByPointer = false;
    }
    if (event->type() == QEvent::MouseMove) {
        for (const StatusText &status : statusTexts) {
            if (watched->objectName() == QLatin1String(status.button)) {
                ui.lblStatus->setText(QString::fromUtf8(status.text));
                break;
            }
        }
    }
    return Form::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Closing the home window by the window manager ends the program.
    event->accept();
    forms().shell().endProgram();
}
