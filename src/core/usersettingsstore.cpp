#include "core/usersettingsstore.h"

#include "core/runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Earlier versions kept "/" and "\" of a skin name as "%2F" and "%5C" (and
// "%" as "%25"), as a settings key cannot hold them.
QString decodedSkinName(const QString &name)
{
    QString decoded;
    decoded.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QStringView code = QStringView(name).mid(i, 3);
        if (code.compare(u"%25", Qt::CaseInsensitive) == 0) {
            decoded += QLatin1Char('%');
            i += 2;
        } else if (code.compare(u"%2F", Qt::CaseInsensitive) == 0) {
            decoded += QLatin1Char('/');
            i += 2;
        } else if (code.compare(u"%5C", Qt::CaseInsensitive) == 0) {
            decoded += QLatin1Char('\\');
            i += 2;
        } else {
            decoded += name[i];
        }
    }
    return decoded;
}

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

// Whether the file is text that QSettings reads without a format error; a
// file holding a byte of code 0 is no settings file. Judged on a copy:
// QSettings keeps one parsed copy of a file for the whole process and
// reports a format error only to the object that happened to read it first.
bool parses(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size() || bytes.contains('\0'))
        return false;
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return false;
    const QSettings parsed(copy.fileName(), QSettings::IniFormat);
    return parsed.status() == QSettings::NoError;
}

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

QSettings *UserSettingsStore::openFile() const
{
    const FileStamp stamp = FileStamp::of(m_fileName);
    if (stamp.exists && !stamp.plainFile)
        return nullptr; // opening a pipe or a device could wait for ever
    if (m_judgedOnce && stamp == m_judged)
        return m_readable ? m_settings.get() : nullptr;

    m_judged = stamp;
    m_judgedOnce = true;
    m_readable = !stamp.exists || parses(m_fileName);
    if (!m_readable)
        return nullptr;
    if (m_settings)
        m_settings->sync(); // changed on disk: QSettings reads it again
    else
        m_settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    moveRegisteredSkins(*m_settings);
    return m_settings.get();
}

void UserSettingsStore::moveRegisteredSkins(QSettings &settings) const
{
    const QStringList groups = storedGroups(settings, QStringLiteral("Options\\Skins"));
    if (groups.isEmpty())
        return;
    SkinRegistry::Skins skins;
    for (const QString &group : groups) {
        settings.beginGroup(group);
        const QStringList keys = settings.allKeys();
        skins.reserve(skins.size() + keys.size());
        for (const QString &key : keys) {
            QStringList levels = key.split(QLatin1Char('/'));
            for (QString &level : levels)
                level = decodedSkinName(level);
            skins.append({ levels.join(QLatin1Char('/')), settings.value(key).toString() });
        }
        settings.endGroup();
    }
    // Out of the settings file only once the skin list holds them.
    if (!m_skins.addMissing(skins))
        return;
    for (const QString &group : groups)
        settings.remove(group);
    settings.sync();
    written();
}

void UserSettingsStore::written() const
{
    // What this store has just written needs no judging.
    m_judged = FileStamp::of(m_fileName);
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
    QSettings *settings = openFile();
    if (!settings)
        return; // an unreadable file is kept as the user left it
    for (const auto &[key, value] : values)
        settings->setValue(pathToSave(*settings, section, key), value);
    // Not written (a full disk, a read-only folder): QSettings keeps the
    // values for this run and writes them with the next change.
    settings->sync();
    written();
}

void UserSettingsStore::DeleteSetting(const QString &section, const QString &key)
{
    QSettings *settings = openFile();
    const QString path = settings ? storedPath(*settings, section, key) : QString();
    if (path.isEmpty())
        throw RuntimeError(ErrorClass::InvalidArgument);
    settings->remove(path);
    settings->sync();
    written();
}

SkinRegistry &UserSettingsStore::skins()
{
    openFile(); // skins of an earlier version are moved first
    return m_skins;
}
