/*
 * Runs the save steps for one kind of file over a shared CdlgEx dialog object. choose fills the
 * dialog from the kind and, on first use, sets the folder, type and proposed name. It then loops
 * until the user cancels, or gives a name that completeSaveName accepts and agrees to replace an
 * existing file. save asks the caller for the bytes of the chosen type and writes them whole. Only
 * after a successful write does it store the folder and type that startFolder and startType read.
 */
#include "windows/savedialog.h"

#include "core/savename.h"
#include "core/settingsstore.h"
#include "core/wholefilewriter.h"
#include "windows/cdlgex.h"
#include "windows/dialogservice.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString informationTitle = QStringLiteral("Информация!");
const QString errorTitle = QStringLiteral("Ошибка");

bool writableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // Empty, missing, non-directory or read-only folders are rejected, so the dialog never opens
    // where saving would fail.
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

} // namespace

SaveDialog::SaveDialog(
    CdlgEx &files, DialogService &dialogs, SettingsStore &settings, const SavedFileKind &kind)
    : m_files(files)
    , m_dialogs(dialogs)
    , m_settings(settings)
    , m_kind(kind)
{
}

QString SaveDialog::startFolder() const
{
    const QString last = m_settings.GetSetting(m_kind.settingsSection, Settings::saveFolder);
    if (writableFolder(last))
        return QDir::cleanPath(last);
    const QString place = QStandardPaths::writableLocation(m_kind.place);
    if (writableFolder(place))
        return place;
    return QDir::homePath();
}

int SaveDialog::startType() const
{
    const QString last = m_settings.GetSetting(m_kind.settingsSection, Settings::saveType);
    // Suffixes are compared without regard to case, so a stored "PNG" finds "png"; a stored suffix
    // that matches none gives the first type.
    for (int index = 0; index < m_kind.types.size(); ++index) {
        if (m_kind.types[index].suffix.compare(last, Qt::CaseInsensitive) == 0)
            return index;
    }
    return 0;
}

bool SaveDialog::save(QWidget *owner, const std::function<QByteArray(int type)> &bytesOf)
{
    int type = 0;
    const QString path = choose(owner, type);
    if (path.isEmpty())
        return false;
    // The next dialog shows what was chosen, the program's extension
    // included, whether or not the file could be written.
    m_files.FileName = path;
    m_files.InitDir = QFileInfo(path).absolutePath();

    const QByteArray bytes = bytesOf(type);
    if (bytes.isEmpty()) {
        m_dialogs.warning(owner, errorTitle, m_kind.failure + QLatin1Char('!'));
        return false;
    }
    const QString failure = WholeFileWriter().write(path, bytes);
    if (!failure.isEmpty()) {
        m_dialogs.warning(owner, errorTitle, m_kind.failure + QStringLiteral(": ") + failure);
        return false;
    }
    // Settings change only after a successful write, so a failed save keeps the previous folder
    // and type.
    m_settings.SaveSetting(m_kind.settingsSection, Settings::saveFolder, m_files.InitDir);
    m_settings.SaveSetting(m_kind.settingsSection, Settings::saveType, m_kind.types[type].suffix);
    return true;
}

QString SaveDialog::choose(QWidget *owner, int &type)
{
    QStringList filter;
    QStringList suffixes;
    for (const SavedFileType &fileType : m_kind.types) {
        // Each type adds a description and a pattern; joined with '|', they form pairs such as
        // Рисунок в формате PNG|*.png.
        filter << fileType.description << QStringLiteral("*.") + fileType.suffix;
        suffixes << fileType.suffix;
    }
    m_files.CancelError = false;
    m_files.hOwner = owner;
    m_files.DialogTitle = m_kind.title;
    m_files.Filter = filter.join(QLatin1Char('|'));
    m_files.DefaultExt.clear();
    // The program asks about the file it will really write, which may not
    // be the one the dialog would ask about.
    m_files.OverwritePrompt = false;
    if (m_files.FileName.isEmpty()) {
        // Nothing chosen in this window yet.
        type = startType();
        // FilterIndex counts from 1, so type index 0 becomes filter 1.
        m_files.FilterIndex = type + 1;
        m_files.InitDir = startFolder();
        if (!m_kind.proposedName.isEmpty())
            m_files.FileName
                = QDir(m_files.InitDir)
                      .filePath(m_kind.proposedName + QLatin1Char('.') + m_kind.types[type].suffix);
    }

    for (;;) {
        if (!m_files.ShowSave())
            return QString();
        // The filter index is clamped and turned back into a zero-based index, so any value still
        // names a type: with 3 types, 5 gives type 2 and 0 gives type 0.
        type = qBound(1, m_files.FilterIndex, int(m_kind.types.size())) - 1;
        const QString chosen = m_files.FileName;
        if (chosen.trimmed().isEmpty())
            return QString();
        m_files.InitDir = QFileInfo(chosen.trimmed()).absolutePath();
        // The name is completed for the chosen type; that completed path, not the one typed, is
        // checked for existence and returned.
        const SaveName name = completeSaveName(chosen, suffixes, type);
        if (name.onlyExtension) {
            m_dialogs.information(owner, informationTitle,
                QStringLiteral("Введите имя файла, а не только расширение «")
                    + QFileInfo(name.path).fileName() + QStringLiteral("»."));
            continue;
        }
        if (name.path.isEmpty()) {
            m_dialogs.information(owner, informationTitle, QStringLiteral("Введите имя файла."));
            continue;
        }
        // Stored so that the dialog reopens on the completed name if the loop shows it again.
        m_files.FileName = name.path;
        const QFileInfo file(name.path);
        // Declining to replace the file reopens the dialog instead of cancelling the save.
        if (file.exists() && !file.isDir()
            && !m_dialogs.question(owner, QStringLiteral("Сохранение"),
                QStringLiteral("Файл «") + file.fileName()
                    + QStringLiteral("» уже существует. Заменить его?")))
            continue;
        return name.path;
    }
}
