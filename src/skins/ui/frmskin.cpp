/*
 * Runs the skin-choice window: a list whose row 0 is always the standard skin and whose later rows
 * mirror m_listedSkins, the registry's skins as last listed, so row r stands for m_listedSkins[r -
 * 1]. The registry is listed lazily, on the first show or on the first use of a button or the
 * list, and afterwards refreshSkinList compares the registry with m_listedSkins and rebuilds the
 * rows only when they differ, keeping the selection by name. A file watcher on the skin list file
 * and its folder, and the window becoming active, start that refresh. Selecting a row shows the
 * skin's author and site from its file; the buttons apply, add, remove, create or fetch skins.
 */
#include "skins/ui/frmskin.h"

#include "core/settingsstore.h"
#include "core/skinregistry.h"
#include "skins/clsini.h"
#include "skins/skinfile.h"
#include "skins/ui/mdlskin.h"
#include "windows/activelabel.h"
#include "windows/cdlgex.h"
#include "windows/datafolder.h"
#include "windows/dialogservice.h"
#include "windows/formregistry.h"
#include "windows/programinfo.h"
#include "windows/shellservice.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSignalBlocker>

#include "core/runtimeerror.h"

namespace {

const QString mainSection = QStringLiteral("Main");

// What the desktop receives of a text: everything before its first
// character of code 0.
QString platformText(const QString &text)
{
    // Cuts at U+0000, so the missing-value text shows as nothing.
    const qsizetype end = text.indexOf(QChar(u'\0'));
    return end < 0 ? text : text.left(end);
}

} // namespace

QString shippedSkinsFolder()
{
    const QString folder = dataPath(QStringLiteral("skins"));
    // Without a skins data folder, the program's own folder is offered.
    return QFileInfo(folder).isDir() ? folder : QCoreApplication::applicationDirPath();
}

frmSkin::frmSkin(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    // The window keeps the size the form was laid out with.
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

    // Until a skin file says otherwise, the links lead to the program's own addresses.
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
    // A current item may remain while nothing is selected, as after a removal, so both are
    // required.
    QListWidgetItem *item = ui.lstSkins->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

void frmSkin::setInfoText(int index, const QString &text)
{
    lblInfo[index]->setText(platformText(text));
    lblInfo[index]->adjustSize();
}

// Only the standard row is listed; clearing m_listed lets the next show or click list the
// registry.
void frmSkin::Form_Load()
{
    mdlSkin::appendSkinName(ui.lstSkins, Settings::standardSkin);
    m_listed = false;
    m_listedSkins.clear();
}

void frmSkin::listRegisteredSkins()
{
    if (m_listed)
        return;
    // The flag is set before listing so that the list and the watcher are set up once.
    m_listed = true;
    listSkins();
    watchSkinList();
}

void frmSkin::listSkins()
{
    SkinRegistry &skins = forms().settings().skins();
    m_listedSkins = skins.skins();
    mdlSkin::LoadSkinList(skins, ui.lstSkins);
    markSkinInUse();
}

void frmSkin::refreshSkinList()
{
    if (!m_listed || forms().settings().skins().skins() == m_listedSkins)
        return;
    // The selected row is turned into a name through the old m_listedSkins before it is replaced:
    // row 3 gives m_listedSkins[2].name, which may sit at row 2 after the rebuild.
    const int selectedRow = selectedItem() ? ui.lstSkins->row(selectedItem()) : -1;
    const QString selected = selectedRow > 0 && selectedRow <= m_listedSkins.size()
        ? m_listedSkins[selectedRow - 1].name
        : QString();
    // The blocker keeps clearing and refilling from running lstSkins_Click for each change.
    const QSignalBlocker blocker(ui.lstSkins);
    ui.lstSkins->clear();
    mdlSkin::appendSkinName(ui.lstSkins, Settings::standardSkin);
    listSkins();
    // A name that is gone gives -1, which leaves no current row.
    ui.lstSkins->setCurrentRow(selectedRow == 0 ? 0 : listedRow(selected));
}

int frmSkin::listedRow(const QString &name) const
{
    // Compared without letter case and counted from 1 to match the list rows; an empty name gives
    // -1.
    for (qsizetype i = 0; !name.isEmpty() && i < m_listedSkins.size(); ++i) {
        if (m_listedSkins[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return -1;
}

void frmSkin::watchSkinList()
{
    const QString file = forms().settings().skins().fileName();
    // One watcher serves the window; a list without a file name is not watched.
    if (file.isEmpty() || m_watcher)
        return;
    // The list is written anew as a whole, so the folder is watched too: a
    // file put in place of the old one is not the file watched before.
    m_watcher = new QFileSystemWatcher(this);
    // Only paths not yet watched are added, and the file only while it exists, as a replaced file
    // drops out of the watch.
    const auto watch = [this, file] {
        const QString folder = QFileInfo(file).absolutePath();
        if (!m_watcher->directories().contains(folder) && QFileInfo(folder).isDir())
            m_watcher->addPath(folder);
        if (!m_watcher->files().contains(file) && QFileInfo(file).isFile())
            m_watcher->addPath(file);
    };
    const auto changed = [this, watch] {
        watch();
        // A hidden window is brought up to date on its next show instead.
        if (isVisible())
            refreshSkinList();
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    watch();
}

void frmSkin::markSkinInUse()
{
    // The stored name is trimmed and compared without letter case; a name not listed gives row -1,
    // a null item, and nothing is marked.
    const QString inUse = TrimSpaces(forms().settings().GetSetting(
        Settings::options, Settings::skinName, Settings::standardSkin));
    QListWidgetItem *item = ui.lstSkins->item(
        inUse.compare(Settings::standardSkin, Qt::CaseInsensitive) == 0 ? 0 : listedRow(inUse));
    if (!item)
        return;
    QFont font = ui.lstSkins->font();
    font.setBold(true);
    item->setFont(font);
    item->setToolTip(QStringLiteral("Этот скин используется сейчас"));
}

void frmSkin::showEvent(QShowEvent *event)
{
    // Listed before the base class shows the window, so it appears already filled.
    listRegisteredSkins();
    refreshSkinList();
    Form::showEvent(event);
}

void frmSkin::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    // A skin may have been registered elsewhere while another window was used.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshSkinList();
}

void frmSkin::lstSkins_Click()
{
    listRegisteredSkins();
    const QListWidgetItem *item = selectedItem();
    if (!item)
        return;
    const QString name = skinName(item);
    // The standard skin has no file, so fixed texts are shown.
    if (name == Settings::standardSkin) {
        // The links keep what they held.
        setInfoText(2, QStringLiteral("Автор: Тарнавин"));
        setInfoText(3, QStringLiteral("Сайт: ") + ProgramInfo::webAddress);
        return;
    }
    const QString path = forms().settings().skins().path(name);
    clsINI ini;
    ini.FileName(path);
    // An entry the skin file lacks reads as the missing-value text, which setInfoText cuts away,
    // leaving only the label's prefix.
    setInfoText(2, QStringLiteral("Автор: ") + ini.Value(mainSection, QStringLiteral("Author")));
    // The link is kept as read; lblInfo_Click cuts it at U+0000 when it is opened.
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
    // The standard skin is chosen by removing the stored skin name.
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
        // A name with no registered path changes nothing but the cursor.
        if (!path.isEmpty()) {
            // Saved before the windows are unloaded, so the fresh main window finds the chosen
            // name.
            settings.SaveSetting(Settings::options, Settings::skinName, name);
            mdlSkin::ApplySkin(registry, TrimSpaces(path));
            // The fresh main window applies the chosen skin again, now to
            // freshly loaded windows; that is the look that stays. Every
            // window takes it at once, as the skin is chosen.
            UnloadAll();
            showFreshMain();
            if (registry.skinMakesEveryWindow())
                mdlSkin::MakeEveryWindow(registry);
        }
    }
    QApplication::restoreOverrideCursor();
}

void frmSkin::cmdAdd_Click()
{
    // Created on first use and reused after that.
    if (!m_dialog)
        m_dialog = std::make_unique<CdlgEx>(forms().dialogs());
    m_dialog->hOwner = this;
    m_dialog->CancelError = false;
    m_dialog->Filter = QStringLiteral("Solvika Skin File|*.vkn");
    m_dialog->InitDir = shippedSkinsFolder();
    // A cancelled dialog or an empty name leaves the list as it is.
    if (!m_dialog->ShowOpen() || m_dialog->FileName.isEmpty())
        return;
    // Listed and refreshed first, so listedRow looks at the registry as it is now.
    listRegisteredSkins();
    refreshSkinList();
    // A file that names no skin cannot be listed or chosen: it is refused.
    const QString name = SkinNameInFile(m_dialog->FileName);
    if (name == clsINI::missingValue() || TrimSpaces(name).isEmpty())
        return;
    SkinRegistry &skins = forms().settings().skins();
    mdlSkin::RegisterSkin(skins, m_dialog->FileName);
    // A skin registered before keeps its place in the list, as it will have
    // at the next opening; a new one goes last.
    const int row = listedRow(name);
    if (row > 0) {
        m_listedSkins[row - 1].path = m_dialog->FileName;
        mdlSkin::setSkinName(ui.lstSkins->item(row), name);
    } else {
        m_listedSkins.append({ name, m_dialog->FileName });
        mdlSkin::appendSkinName(ui.lstSkins, name);
    }
    refreshSkinList(); // changed elsewhere meanwhile: listed anew
    ui.lstSkins->setCurrentRow(listedRow(name));
}

// Refreshed first so the selected row matches the registry entry it names.
void frmSkin::cmdDelete_Click()
{
    listRegisteredSkins();
    refreshSkinList();
    QListWidgetItem *item = selectedItem();
    const int row = item ? ui.lstSkins->row(item) : -1;
    // The standard skin (the first row) is never removed.
    if (row < 1 || row > m_listedSkins.size())
        return;
    // The name is taken before the question, while the row still maps to it.
    const QString name = m_listedSkins[row - 1].name;
    if (!forms().dialogs().question(this, QStringLiteral("Удаление скина"),
            QStringLiteral("Удалить скин «") + item->text()
                + QStringLiteral("» из списка? Файл скина останется на диске.")))
        return;
    try {
        forms().settings().skins().remove(name);
    } catch (const RuntimeError &) {
        // Removed elsewhere meanwhile: the row goes all the same.
    }
    // The row goes from m_listedSkins and from the list together, keeping row r matched to entry r
    // - 1; the blocker keeps the removal from running lstSkins_Click.
    m_listedSkins.removeAt(row - 1);
    const QSignalBlocker blocker(ui.lstSkins);
    delete ui.lstSkins->takeItem(row);
    ui.lstSkins->setCurrentRow(-1);
    ui.lstSkins->clearSelection();
}

void frmSkin::cmdNew_Click()
{
    const QString editor = QCoreApplication::applicationDirPath() + QStringLiteral("/skinwright");
    // The editor is started only when it is an executable ordinary file in the program's folder;
    // otherwise the button does nothing.
    if (QFileInfo(editor).isExecutable() && QFileInfo(editor).isFile())
        forms().shell().startProgram(editor);
}

void frmSkin::cmdUpdate_Click()
{
    openAddress(ProgramInfo::skinCatalogue);
}

void frmSkin::lblInfo_Click(int index)
{
    // Label 3 opens the site and label 2 the mail link; each link is cut at U+0000 first.
    if (index == 3)
        openAddress(platformText(m_siteLink));
    else if (index == 2)
        openAddress(platformText(ProgramInfo::mailLink(m_mailLink, QStringLiteral("Скин"))));
}

void frmSkin::UnloadAll()
{
    forms().unloadAll();
}
