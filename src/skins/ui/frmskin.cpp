#include "skins/ui/frmskin.h"

#include "core/settingsstore.h"
#include "core/skinregistry.h"
#include "skins/clsini.h"
#include "skins/skinfile.h"
#include "skins/ui/mdlskin.h"
#include "windows/activelabel.h"
#include "windows/cdlgex.h"
#include "windows/datafolder.h"
#include "windows/formregistry.h"
#include "windows/programinfo.h"
#include "windows/shellservice.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSignalBlocker>

#include "core/runtimeerror.h"

namespace {

const QString mainSection = QStringLiteral("Main");

// What the desktop receives of a text: everything before its first
// character of code 0.
QString platformText(const QString &text)
{
    const qsizetype end = text.indexOf(QChar(u'\0'));
    return end < 0 ? text : text.left(end);
}

} // namespace

QString shippedSkinsFolder()
{
    const QString folder = dataPath(QStringLiteral("skins"));
    return QFileInfo(folder).isDir() ? folder : QCoreApplication::applicationDirPath();
}

frmSkin::frmSkin(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());
    lblInfo = { ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3 };
    // A long skin list is laid out a part at a time, so the window shows at once.
    ui.lstSkins->setLayoutMode(QListView::Batched);
    ui.lstSkins->setBatchSize(2000);

    Members members;
    members.titlePicture = ui.imgMain;
    members.closeButton = ui.cmdClose;
    members.defaultButton = ui.cmdSkin;
    setMembers(members);
    for (int index = 1; index < 4; ++index)
        lblInfo[index]->adjustSize();

    m_mailLink = ProgramInfo::mailAddress;
    m_siteLink = ProgramInfo::webAddress;

    connect(ui.lstSkins, &QListWidget::itemSelectionChanged, this, &frmSkin::lstSkins_Click);
    connect(ui.cmdSkin, &QPushButton::clicked, this, &frmSkin::cmdSkin_Click);
    connect(ui.cmdAdd, &QPushButton::clicked, this, &frmSkin::cmdAdd_Click);
    connect(ui.cmdDelete, &QPushButton::clicked, this, &frmSkin::cmdDelete_Click);
    connect(ui.cmdNew, &QPushButton::clicked, this, &frmSkin::cmdNew_Click);
    connect(ui.cmdUpdate, &QPushButton::clicked, this, &frmSkin::cmdUpdate_Click);
    connect(ui.lblInfo_2, &ActiveLabel::clicked, this, [this] { lblInfo_Click(2); });
    connect(ui.lblInfo_3, &ActiveLabel::clicked, this, [this] { lblInfo_Click(3); });
}

SkinRows frmSkin::skinRows() const
{
    return SkinRows().textColor(lblInfo);
}

frmSkin::~frmSkin() = default;

QString frmSkin::skinName(const QListWidgetItem *item)
{
    return mdlSkin::skinName(item);
}

QListWidgetItem *frmSkin::selectedItem() const
{
    QListWidgetItem *item = ui.lstSkins->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

void frmSkin::setInfoText(int index, const QString &text)
{
    lblInfo[index]->setText(platformText(text));
    lblInfo[index]->adjustSize();
}

void frmSkin::Form_Load()
{
    mdlSkin::appendSkinName(ui.lstSkins, Settings::standardSkin);
    m_listed = false;
}

void frmSkin::listRegisteredSkins()
{
    if (m_listed)
        return;
    m_listed = true;
    mdlSkin::LoadSkinList(forms().settings().skins(), ui.lstSkins);
}

void frmSkin::showEvent(QShowEvent *event)
{
    listRegisteredSkins();
    Form::showEvent(event);
}

void frmSkin::lstSkins_Click()
{
    listRegisteredSkins();
    const QListWidgetItem *item = selectedItem();
    if (!item)
        return;
    const QString name = skinName(item);
    if (name == Settings::standardSkin) {
        // The links keep what they held.
        setInfoText(2, QStringLiteral("Автор: Тарнавин"));
        setInfoText(3, QStringLiteral("Сайт: ") + ProgramInfo::webAddress);
        return;
    }
    const QString path = forms().settings().skins().path(name);
    clsINI ini;
    ini.FileName(path);
    setInfoText(2, QStringLiteral("Автор: ") + ini.Value(mainSection, QStringLiteral("Author")));
    m_siteLink = ini.Value(mainSection, QStringLiteral("HomePage"));
    setInfoText(3, QStringLiteral("Сайт: ") + m_siteLink);
    m_mailLink = ini.Value(mainSection, QStringLiteral("Mail"));
}

void frmSkin::cmdSkin_Click()
{
    listRegisteredSkins();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FormRegistry &registry = forms();
    SettingsStore &settings = registry.settings();
    const QString name = skinName(selectedItem());
    const auto showFreshMain = [&registry] {
        // The main window, opened by its id: it belongs to the shell above.
        Form *main = registry.form(QStringLiteral("frmMain"));
        if (!main)
            return;
        main->show();
        main->raise();
        main->activateWindow();
    };
    if (selectedItem() && name == Settings::standardSkin) {
        try {
            settings.DeleteSetting(Settings::options, Settings::skinName);
        } catch (const RuntimeError &) {
            // Already the standard skin: the windows reload all the same.
        }
        UnloadAll();
        showFreshMain();
    } else if (selectedItem()) {
        const QString path = settings.skins().path(name);
        if (!path.isEmpty()) {
            settings.SaveSetting(Settings::options, Settings::skinName, name);
            mdlSkin::ApplySkin(registry, TrimSpaces(path));
            // The fresh main window applies the chosen skin again, now to
            // freshly loaded windows; that is the look that stays.
            UnloadAll();
            showFreshMain();
        }
    }
    QApplication::restoreOverrideCursor();
}

void frmSkin::cmdAdd_Click()
{
    if (!m_dialog)
        m_dialog = std::make_unique<CdlgEx>(forms().dialogs());
    m_dialog->hOwner = this;
    m_dialog->CancelError = false;
    m_dialog->Filter = QStringLiteral("Solvika Skin File|*.vkn");
    m_dialog->InitDir = shippedSkinsFolder();
    if (!m_dialog->ShowOpen() || m_dialog->FileName.isEmpty())
        return;
    listRegisteredSkins();
    // A file that names no skin cannot be listed or chosen: it is refused.
    const QString name = SkinNameInFile(m_dialog->FileName);
    if (name == clsINI::missingValue() || TrimSpaces(name).isEmpty())
        return;
    mdlSkin::appendSkinName(
        ui.lstSkins, mdlSkin::RegisterSkin(forms().settings().skins(), m_dialog->FileName));
}

void frmSkin::cmdDelete_Click()
{
    listRegisteredSkins();
    QListWidgetItem *item = selectedItem();
    if (!item)
        return;
    try {
        // The standard skin has no setting, so it is never removed.
        forms().settings().skins().remove(skinName(item));
    } catch (const RuntimeError &) {
        return; // listed, but without a setting: it stays
    }
    const QSignalBlocker blocker(ui.lstSkins);
    delete ui.lstSkins->takeItem(ui.lstSkins->row(item));
    ui.lstSkins->setCurrentRow(-1);
    ui.lstSkins->clearSelection();
}

void frmSkin::cmdNew_Click()
{
    const QString editor = QCoreApplication::applicationDirPath() + QStringLiteral("/skinwright");
    if (QFileInfo(editor).isExecutable() && QFileInfo(editor).isFile())
        forms().shell().startProgram(editor);
}

void frmSkin::cmdUpdate_Click()
{
    openAddress(ProgramInfo::skinCatalogue);
}

void frmSkin::lblInfo_Click(int index)
{
    if (index == 3)
        openAddress(platformText(m_siteLink));
    else if (index == 2)
        openAddress(platformText(ProgramInfo::mailLink(m_mailLink, QStringLiteral("Скин"))));
}

void frmSkin::UnloadAll()
{
    forms().unloadAll();
}
