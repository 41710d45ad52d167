#include "core/usersettingsstore.h"

#include "core/deferredtermination.h"
#include "core/earlierskins.h"
#include "core/heldentry.h"
#include "core/runtimeerror.h"
#include "core/wholefilewriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace {

QString childPath(const QString &group, const QString &name)
{
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

// The names right under a group, as QSettings lists them.
QStringList children(QSettings &settings, const QString &group, bool groups)
{
    if (!group.isEmpty())
        settings.beginGroup(group);
    const QStringList names = groups ? settings.childGroups() : settings.childKeys();
    if (!group.isEmpty())
        settings.endGroup();
    return names;
}

QString matching(const QStringList &names, const QString &wanted)
{
    for (const QString &name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

// The stored spellings of a section ("Options/Graph", "options/graph"), each
// level matched without regard to case; QSettings keeps groups that differ
// in case apart.
QStringList storedGroups(QSettings &settings, const QString &section)
{
    QStringList groups { QString() };
    const QStringList levels = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &level : levels) {
        QStringList found;
        for (const QString &group : std::as_const(groups)) {
            for (const QString &child : children(settings, group, true)) {
                if (child.compare(level, Qt::CaseInsensitive) == 0)
                    found.append(childPath(group, child));
            }
        }
        groups = found;
    }
    return groups;
}

QString writtenGroup(const QString &section)
{
    return section.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// The path a key is stored under, its section and name matched without
// regard to case; empty when it is missing. The spelling the program writes
// is found at once.
QString storedPath(QSettings &settings, const QString &section, const QString &key)
{
    const QString written = childPath(writtenGroup(section), key);
    if (settings.contains(written))
        return written;
    for (const QString &group : storedGroups(settings, section)) {
        const QString found = matching(children(settings, group, false), key);
        if (!found.isEmpty())
            return childPath(group, found);
    }
    return QString();
}

// Every path a key is stored under, in every spelling of its section and
// name; the one storedPath finds first.
QStringList storedPaths(QSettings &settings, const QString &section, const QString &key)
{
    QStringList paths;
    const QString first = storedPath(settings, section, key);
    if (first.isEmpty())
        return paths;
    paths.append(first);
    for (const QString &group : storedGroups(settings, section)) {
        for (const QString &name : children(settings, group, false)) {
            const QString path = childPath(group, name);
            if (name.compare(key, Qt::CaseInsensitive) == 0 && path != first)
                paths.append(path);
        }
    }
    return paths;
}

// Saves the key under the spelling it is read by, and no other.
void saveKey(QSettings &settings, const QString &section, const QString &key, const QString &value)
{
    QStringList paths = storedPaths(settings, section, key);
    if (paths.isEmpty()) {
        const QStringList groups = storedGroups(settings, section);
        paths.append(childPath(groups.isEmpty() ? writtenGroup(section) : groups.first(), key));
    }
    for (qsizetype i = 1; i < paths.size(); ++i)
        settings.remove(paths[i]);
    settings.setValue(paths.first(), value);
}

// How long a save waits for another copy of the program to finish writing.
constexpr int lockWaitMs = 5000;

QString skinListBeside(const QString &settingsFile)
{
    const QFileInfo info(settingsFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".skins"));
}

// The folder of each copy QSettings reads, in the temporary folder.
const QString copyPrefix = QStringLiteral("Solvika-settings-");

// The names in the temporary folder of "Solvika-" and six characters, the
// folders of earlier versions' copies (a file so named is passed over when
// its entries are listed). The temporary folder may hold thousands of
// entries: they are read as the system lists them, unsorted, and only the
// names so formed are looked at further.
QStringList earlierCopyFolders(const QString &temporary)
{
    static const QByteArray prefix = QByteArrayLiteral("solvika-");
    QStringList found;
#ifdef Q_OS_UNIX
    DIR *listing = ::opendir(QFile::encodeName(temporary).constData());
    if (!listing)
        return found;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name.size() == prefix.size() + 6 && name.first(prefix.size()).toLower() == prefix)
            found.append(QFile::decodeName(name));
    }
    ::closedir(listing);
#else
    found = QDir(temporary).entryList({ QStringLiteral("Solvika-??????") },
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSort);
#endif
    return found;
}

// Earlier versions kept their copies ("1.ini", "2.ini" ...) in a folder
// "Solvika-" and six letters or digits for the whole run, and nothing tells
// whether that run still goes on: such a folder is taken for left behind
// once nothing in it changed for an hour.
void removeEarlierCopies()
{
    const QDir temporary(QDir::tempPath());
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    static const QRegularExpression copyName(QStringLiteral("^[0-9]+\\.ini(\\.lock)?$"));
    const QStringList folders = earlierCopyFolders(temporary.path());
    for (const QString &name : std::as_const(folders)) {
        const QDir folder(temporary.filePath(name));
        const QFileInfoList inside
            = folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const bool onlyCopies = !inside.isEmpty()
            && std::all_of(inside.cbegin(), inside.cend(), [](const QFileInfo &file) {
                   return file.isFile() && !file.isSymLink()
                       && copyName.match(file.fileName()).hasMatch();
               });
        if (onlyCopies && QFileInfo(folder.path()).lastModified().toUTC() < longAgo
            && std::all_of(inside.cbegin(), inside.cend(), [&longAgo](const QFileInfo &file) {
                   return file.lastModified().toUTC() < longAgo;
               }))
            QDir(folder.path()).removeRecursively();
    }
}

// The note beside the settings that says which skins of an earlier version
// the skin list did not take.
QString noteBeside(const QString &settingsFile)
{
    const QFileInfo info(settingsFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".skins-not-moved.txt"));
}

// What the start of the program needs of the chosen skin: its name, the
// path registered for it and the stamp of the skin list it was read from.
const QString chosenSkinSection = QStringLiteral("Options\\ChosenSkin");
const QString chosenNameKey = QStringLiteral("Name");
const QString chosenPathKey = QStringLiteral("Path");
const QString chosenListKey = QStringLiteral("SkinList");

} // namespace

UserSettingsStore::UserSettingsStore()
    // Where QSettings keeps the user's INI file of the application; asking a
    // QSettings object for it would read the file before it is judged.
    : UserSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Solvika/Solvika.ini"))
{
}

UserSettingsStore::UserSettingsStore(const QString &filePath, WholeFileWriter *writer)
    : m_fileName(filePath)
    , m_writer(writer)
    , m_skins(skinListBeside(filePath), writer)
{
}

UserSettingsStore::~UserSettingsStore() = default;

WholeFileWriter &UserSettingsStore::writer() const
{
    static WholeFileWriter usual;
    return m_writer ? *m_writer : usual;
}

bool UserSettingsStore::readFile(QByteArray &bytes) const
{
    const FileStamp stamp = FileStamp::of(m_fileName);
    if (stamp.exists && !stamp.plainFile)
        return false; // opening a pipe or a device could wait for ever
    bytes.clear();
    if (!stamp.exists)
        return true;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    // A byte of code 0 tells a file that is no text at all.
    return bytes.size() == file.size() && !bytes.contains('\0');
}

std::unique_ptr<QSettings> UserSettingsStore::parse(
    const QByteArray &text, QByteArray *written) const
{
    // QSettings reads and edits a copy of the file: it keeps one parsed copy
    // of a file for the whole process (a new copy has a path of its own) and
    // reports a format error only to the object that read it first. The
    // copy is gone once it is read and edited, so the settings handed out
    // are read afresh from the edited copy and never changed: settings
    // changed once read their file again after a while, to write it. A
    // signal that would end the program waits until the copy is gone.
    const DeferredTermination deferred;
    HeldEntry folder;
    if (!folder.make(HeldEntry::Kind::Folder, QDir::tempPath(), copyPrefix, QString()))
        return nullptr;
    const QString copyName = QFile::decodeName(folder.path()) + QStringLiteral("/Solvika.ini");
    QFile copy(copyName);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size() || !copy.flush())
        return nullptr;
    copy.close();
    if (!m_unsaved.isEmpty()) {
        // Changes not written yet hold over what the text says.
        QSettings edited(copyName, QSettings::IniFormat);
        if (edited.status() != QSettings::NoError)
            return nullptr;
        for (const Change &change : std::as_const(m_unsaved))
            change(edited);
        edited.sync();
        if (edited.status() != QSettings::NoError)
            return nullptr;
    }
    auto settings = std::make_unique<QSettings>(copyName, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError)
        return nullptr;
    if (written) {
        if (!copy.open(QIODevice::ReadOnly))
            return nullptr;
        *written = copy.readAll();
        // QSettings may report a write that failed for want of space as done.
        if (written->isEmpty() && !settings->allKeys().isEmpty())
            return nullptr;
    }
    return settings;
}

void UserSettingsStore::removeLeftovers() const
{
    const QFileInfo settings(m_fileName);
    const QFileInfo list(m_skins.fileName());
    for (const QFileInfo &file : { settings, list }) {
        RemoveLeftEntries(file.absolutePath(),
            QLatin1Char('.') + file.fileName() + QLatin1Char('.'), QStringLiteral(".new"));
    }
    RemoveLeftEntries(QDir::tempPath(), copyPrefix, QString());
    removeEarlierCopies();
}

QSettings *UserSettingsStore::openFile() const
{
    const FileStamp stamp = FileStamp::of(m_fileName);
    if (stamp.exists && !stamp.plainFile)
        return nullptr;
    if (m_judgedOnce && stamp == m_judged)
        return m_readable ? m_settings.get() : nullptr;

    if (!m_judgedOnce)
        removeLeftovers();
    m_judged = stamp;
    m_judgedOnce = true;
    QByteArray bytes;
    std::unique_ptr<QSettings> settings;
    bool skinsTaken = false;
    if (readFile(bytes)) {
        // Skins an earlier version registered here go to the skin list; the
        // settings keep them until the list holds them.
        QByteArray rest = bytes;
        SkinRegistry::Skins earlier;
        if (takeEarlierSkins(rest, earlier) && !earlier.isEmpty()) {
            QStringList leftOut;
            earlier = MergedEarlierSkins(earlier, leftOut);
            if (m_skins.addMissing(earlier, stamp.modified)) {
                bytes = rest;
                skinsTaken = true;
                noteSkinsLeftOut(leftOut);
            }
        }
        settings = parse(bytes);
    }
    m_readable = settings != nullptr;
    if (!m_readable)
        return nullptr;
    m_settings = std::move(settings);
    m_text = bytes;
    if (skinsTaken)
        write([](QSettings &) {}); // the settings without them
    moveRegisteredSkins();
    return m_settings.get();
}

bool UserSettingsStore::write(const Change &change) const
{
    m_unsaved.append(change);
    if (!openFile())
        return false; // an unreadable file is kept as the user left it
    if (commit())
        return true;
    // The value holds for the run even when the file cannot take it.
    if (std::unique_ptr<QSettings> held = parse(m_text))
        m_settings = std::move(held);
    return false;
}

bool UserSettingsStore::commit() const
{
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    // The lock QSettings takes for writing, so that no other copy of the
    // program writes between our reading and writing; a lock not had in
    // time leaves the change to the next save.
    QLockFile lock(m_fileName + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWaitMs))
        return false;
    // The text read last serves when no other writer has saved since.
    QByteArray text = m_text;
    const FileStamp stamp = FileStamp::of(m_fileName);
    if (stamp != m_judged && !readFile(text))
        return false;
    QByteArray bytes;
    std::unique_ptr<QSettings> edited = parse(text, &bytes);
    if (!edited || !writer().write(m_fileName, bytes).isEmpty())
        return false;
    m_unsaved.clear();
    m_settings = std::move(edited);
    m_text = bytes;
    m_judged = FileStamp::of(m_fileName); // what was just written needs no judging
    return true;
}

void UserSettingsStore::moveRegisteredSkins() const
{
    QSettings &settings = *m_settings;
    const QStringList groups = storedGroups(settings, QStringLiteral("Options\\Skins"));
    if (groups.isEmpty())
        return;
    SkinRegistry::Skins skins;
    for (const QString &group : groups) {
        settings.beginGroup(group);
        const QStringList keys = settings.allKeys();
        skins.reserve(skins.size() + keys.size());
        for (const QString &key : keys) {
            skins.append({ earlierSkinName(key), settings.value(key).toString() });
        }
        settings.endGroup();
    }
    QStringList leftOut;
    skins = MergedEarlierSkins(skins, leftOut);
    // Out of the settings file only once the skin list holds them.
    if (!m_skins.addMissing(skins, m_judged.modified))
        return;
    noteSkinsLeftOut(leftOut);
    write([](QSettings &edited) {
        for (const QString &group : storedGroups(edited, QStringLiteral("Options\\Skins")))
            edited.remove(group);
    });
}

void UserSettingsStore::noteSkinsLeftOut(const QStringList &lines) const
{
    if (lines.isEmpty())
        return;
    const QString note = noteBeside(m_fileName);
    QFile earlier(note);
    QByteArray text = earlier.open(QIODevice::ReadOnly) ? earlier.readAll() : QByteArray();
    if (text.isEmpty())
        text = QStringLiteral("Скины, которые прежняя версия программы хранила в %1, "
                              "перенесены в список скинов %2, кроме этих:\n")
                   .arg(QFileInfo(m_fileName).fileName(), QFileInfo(m_skins.fileName()).fileName())
                   .toUtf8();
    text += lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    writer().write(note, text);
}

bool UserSettingsStore::isReadable() const
{
    return openFile() != nullptr;
}

QString UserSettingsStore::GetSetting(
    const QString &section, const QString &key, const QString &defaultValue) const
{
    QSettings *settings = openFile();
    if (!settings)
        return defaultValue;
    const QString path = storedPath(*settings, section, key);
    return path.isEmpty() ? defaultValue : settings->value(path).toString();
}

void UserSettingsStore::SaveSetting(
    const QString &section, const QString &key, const QString &value)
{
    SaveSettings(section, { { key, value } });
}

void UserSettingsStore::SaveSettings(const QString &section, const Entries &values)
{
    write([section, values](QSettings &settings) {
        for (const auto &[key, value] : values)
            saveKey(settings, section, key, value);
    });
}

void UserSettingsStore::DeleteSetting(const QString &section, const QString &key)
{
    QSettings *settings = openFile();
    if (!settings || storedPath(*settings, section, key).isEmpty())
        throw RuntimeError(ErrorClass::InvalidArgument);
    // Every spelling of it: none is read in its place afterwards.
    write([section, key](QSettings &edited) {
        for (const QString &path : storedPaths(edited, section, key))
            edited.remove(path);
    });
}

SkinRegistry &UserSettingsStore::skins()
{
    openFile(); // skins of an earlier version are moved first
    return m_skins;
}

QString UserSettingsStore::skinPath(const QString &name)
{
    openFile(); // skins of an earlier version are moved first
    const auto kept = [this](const QString &key) { return GetSetting(chosenSkinSection, key); };
    // Until the skin list is read in this run, what the settings keep serves
    // as long as the list is the file it was read from.
    if (!m_skins.isRead() && !m_skins.hasUnsavedChanges() && kept(chosenNameKey) == name
        && kept(chosenListKey) == FileStamp::of(m_skins.fileName()).text())
        return kept(chosenPathKey);
    const QString path = m_skins.path(name);
    const QString list = m_skins.stamp().text();
    if (!m_skins.hasUnsavedChanges()
        && (kept(chosenNameKey) != name || kept(chosenPathKey) != path
            || kept(chosenListKey) != list))
        SaveSettings(chosenSkinSection,
            { { chosenNameKey, name }, { chosenPathKey, path }, { chosenListKey, list } });
    return path;
}
