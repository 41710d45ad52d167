#include "core/usersettingsstore.h"

#include "core/earlierskins.h"
#include "core/runtimeerror.h"
#include "core/wholefilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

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

// The path of a key as it is stored, or as it would be written when missing.
QString pathToSave(QSettings &settings, const QString &section, const QString &key)
{
    const QString stored = storedPath(settings, section, key);
    if (!stored.isEmpty())
        return stored;
    const QStringList groups = storedGroups(settings, section);
    return childPath(groups.isEmpty() ? writtenGroup(section) : groups.first(), key);
}

// How long a save waits for another copy of the program to finish writing.
constexpr int lockWaitMs = 5000;

QString skinListBeside(const QString &settingsFile)
{
    const QFileInfo info(settingsFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".skins"));
}

} // namespace

UserSettingsStore::UserSettingsStore()
    // Where QSettings keeps the user's INI file of the application; asking a
    // QSettings object for it would read the file before it is judged.
    : UserSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Solvika/Solvika.ini"))
{
}

UserSettingsStore::UserSettingsStore(const QString &filePath)
    : m_fileName(filePath)
    , m_skins(skinListBeside(filePath))
{
}

UserSettingsStore::~UserSettingsStore() = default;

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

std::unique_ptr<QSettings> UserSettingsStore::copyOfFile() const
{
    QByteArray bytes;
    return readFile(bytes) ? copyOfText(bytes) : nullptr;
}

std::unique_ptr<QSettings> UserSettingsStore::copyOfText(const QByteArray &bytes) const
{
    // QSettings reads and edits a copy of the file: it keeps one parsed copy
    // of a file for the whole process (a new copy has a name of its own)
    // and reports a format error only to the object that read it first.
    if (!m_scratch)
        m_scratch = std::make_unique<QTemporaryDir>();
    const QString copyName = m_scratch->filePath(QStringLiteral("%1.ini").arg(++m_copies));
    QFile copy(copyName);
    if (!m_scratch->isValid() || !copy.open(QIODevice::WriteOnly)
        || copy.write(bytes) != bytes.size() || !copy.flush())
        return nullptr;
    copy.close();
    auto settings = std::make_unique<QSettings>(copyName, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError)
        return nullptr;
    return settings;
}

void UserSettingsStore::replace(std::unique_ptr<QSettings> settings) const
{
    if (m_settings)
        QFile::remove(m_settings->fileName());
    m_settings = std::move(settings);
}

QSettings *UserSettingsStore::openFile() const
{
    const FileStamp stamp = FileStamp::of(m_fileName);
    if (stamp.exists && !stamp.plainFile)
        return nullptr;
    if (m_judgedOnce && stamp == m_judged)
        return m_readable ? m_settings.get() : nullptr;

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
        if (takeEarlierSkins(rest, earlier) && !earlier.isEmpty()
            && m_skins.addMissing(earlier, stamp.modified)) {
            bytes = rest;
            skinsTaken = true;
        }
        settings = copyOfText(bytes);
    }
    m_readable = settings != nullptr;
    if (!m_readable)
        return nullptr;
    // Changes not written yet still hold over what another writer saved.
    for (const Change &change : std::as_const(m_unsaved))
        change(*settings);
    settings->sync();
    replace(std::move(settings));
    if (skinsTaken)
        write([](QSettings &) {}); // the settings without them
    moveRegisteredSkins();
    return m_settings.get();
}

bool UserSettingsStore::write(const Change &change) const
{
    m_unsaved.append(change);
    QSettings *settings = openFile();
    if (!settings)
        return false; // an unreadable file is kept as the user left it
    if (commit())
        return true;
    // The value holds for the run even when the file cannot take it.
    change(*settings);
    settings->sync();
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
    // The copy read last serves when no other writer has saved since.
    std::unique_ptr<QSettings> fresh;
    QSettings *edited = m_settings.get();
    if (!edited || FileStamp::of(m_fileName) != m_judged) {
        fresh = copyOfFile();
        if (!fresh)
            return false;
        edited = fresh.get();
    }
    for (const Change &unsaved : std::as_const(m_unsaved))
        unsaved(*edited);
    edited->sync();
    QFile copy(edited->fileName());
    if (edited->status() != QSettings::NoError || !copy.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = copy.readAll();
    // QSettings may report a write that failed for want of space as done.
    if (bytes.isEmpty() && !edited->allKeys().isEmpty())
        return false;
    if (!WholeFileWriter().write(m_fileName, bytes).isEmpty())
        return false;
    m_unsaved.clear();
    if (fresh)
        replace(std::move(fresh));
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
    // Out of the settings file only once the skin list holds them.
    if (!m_skins.addMissing(skins, m_judged.modified))
        return;
    write([](QSettings &edited) {
        for (const QString &group : storedGroups(edited, QStringLiteral("Options\\Skins")))
            edited.remove(group);
    });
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
            settings.setValue(pathToSave(settings, section, key), value);
    });
}

void UserSettingsStore::DeleteSetting(const QString &section, const QString &key)
{
    QSettings *settings = openFile();
    if (!settings || storedPath(*settings, section, key).isEmpty())
        throw RuntimeError(ErrorClass::InvalidArgument);
    write([section, key](QSettings &edited) {
        const QString path = storedPath(edited, section, key);
        if (!path.isEmpty())
            edited.remove(path);
    });
}

SkinRegistry &UserSettingsStore::skins()
{
    openFile(); // skins of an earlier version are moved first
    return m_skins;
}
