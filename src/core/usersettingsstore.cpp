#include "core/usersettingsstore.h"

#include "core/runtimeerror.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <memory>

namespace {

// "/" and "\" separate groups in the file, so a level of a section or a key
// keeps them as "%2F" and "%5C"; "%" itself becomes "%25".
QString encodedName(const QString &name)
{
    QString encoded;
    encoded.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('%'))
            encoded += QLatin1String("%25");
        else if (c == QLatin1Char('/'))
            encoded += QLatin1String("%2F");
        else if (c == QLatin1Char('\\'))
            encoded += QLatin1String("%5C");
        else
            encoded += c;
    }
    return encoded;
}

QString decodedName(const QString &name)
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

bool sameName(const QString &stored, const QString &wanted)
{
    return decodedName(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The stored spelling of a section path ("Options/Skins"), each level
// matched without regard to case; empty when a level is missing.
QString storedGroup(QSettings &settings, const QString &section)
{
    QString path;
    const QStringList levels = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &level : levels) {
        settings.beginGroup(path);
        const QStringList groups = settings.childGroups();
        settings.endGroup();
        QString found;
        for (const QString &group : groups) {
            if (sameName(group, level)) {
                found = group;
                break;
            }
        }
        if (found.isEmpty())
            return QString();
        path = path.isEmpty() ? found : path + QLatin1Char('/') + found;
    }
    return path;
}

QString newGroup(const QString &section)
{
    QStringList levels = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (QString &level : levels)
        level = encodedName(level);
    return levels.join(QLatin1Char('/'));
}

QString storedKey(QSettings &settings, const QString &group, const QString &key)
{
    settings.beginGroup(group);
    const QStringList keys = settings.childKeys();
    settings.endGroup();
    for (const QString &stored : keys) {
        if (sameName(stored, key))
            return stored;
    }
    return QString();
}

struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileStamp &other) const
    {
        return size == other.size && modified == other.modified;
    }
};

FileStamp stampOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return FileStamp();
    return { info.size(), info.lastModified() };
}

// Files found unreadable, as they were then. The file format keeps a parsed
// file in memory for the whole process and only reads it again when it
// changes on disk, reporting the failure only at that first reading; so the
// failure is remembered here until the file changes.
QHash<QString, FileStamp> &unreadableFiles()
{
    static QHash<QString, FileStamp> files;
    return files;
}

// The file opened for one operation, or nullptr when it cannot be read.
std::unique_ptr<QSettings> openFile(const QString &fileName)
{
    const FileStamp stamp = stampOf(fileName);
    auto settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    QHash<QString, FileStamp> &unreadable = unreadableFiles();
    if (settings->status() != QSettings::NoError) {
        unreadable.insert(fileName, stamp);
        return nullptr;
    }
    const auto known = unreadable.constFind(fileName);
    if (known != unreadable.constEnd()) {
        if (*known == stamp)
            return nullptr;
        unreadable.erase(known);
    }
    return settings;
}

} // namespace

UserSettingsStore::UserSettingsStore()
    : m_fileName(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Solvika"),
        QStringLiteral("Solvika"))
                     .fileName())
{
}

UserSettingsStore::UserSettingsStore(const QString &filePath)
    : m_fileName(filePath)
{
}

bool UserSettingsStore::isReadable() const
{
    return openFile(m_fileName) != nullptr;
}

QString UserSettingsStore::GetSetting(
    const QString &section, const QString &key, const QString &defaultValue) const
{
    const auto settings = openFile(m_fileName);
    if (!settings)
        return defaultValue;
    const QString group = storedGroup(*settings, section);
    if (group.isEmpty())
        return defaultValue;
    const QString stored = storedKey(*settings, group, key);
    if (stored.isEmpty())
        return defaultValue;
    return settings->value(group + QLatin1Char('/') + stored).toString();
}

void UserSettingsStore::SaveSetting(
    const QString &section, const QString &key, const QString &value)
{
    const auto settings = openFile(m_fileName);
    if (!settings)
        return; // the unreadable file is kept as the user left it
    QString group = storedGroup(*settings, section);
    if (group.isEmpty())
        group = newGroup(section);
    QString stored = storedKey(*settings, group, key);
    if (stored.isEmpty())
        stored = encodedName(key);
    settings->setValue(group + QLatin1Char('/') + stored, value);
    settings->sync();
}

void UserSettingsStore::DeleteSetting(const QString &section, const QString &key)
{
    const auto settings = openFile(m_fileName);
    if (!settings)
        throw RuntimeError(ErrorClass::InvalidArgument);
    const QString group = storedGroup(*settings, section);
    const QString stored = group.isEmpty() ? QString() : storedKey(*settings, group, key);
    if (stored.isEmpty())
        throw RuntimeError(ErrorClass::InvalidArgument);
    settings->remove(group + QLatin1Char('/') + stored);
    settings->sync();
}

SettingsStore::Entries UserSettingsStore::GetAllSettings(const QString &section) const
{
    Entries entries;
    const auto settings = openFile(m_fileName);
    if (!settings)
        return entries;
    const QString group = storedGroup(*settings, section);
    if (group.isEmpty())
        return entries;
    settings->beginGroup(group);
    const QStringList keys = settings->childKeys();
    for (const QString &key : keys)
        entries.append({ decodedName(key), settings->value(key).toString() });
    settings->endGroup();
    return entries;
}
