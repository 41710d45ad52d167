#include "core/usersettingsstore.h"

#include "core/runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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

QString newGroup(const QString &section)
{
    QStringList levels = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (QString &level : levels)
        level = encodedName(level);
    return levels.join(QLatin1Char('/'));
}

// The path the program writes a key under.
QString writtenPath(const QString &section, const QString &key)
{
    return newGroup(section) + QLatin1Char('/') + encodedName(key);
}

// Adds a stored key to the keys of its group known by their names in one
// letter case; the first spelling of a name stays.
void rememberKey(QHash<QString, QString> &keys, const QString &key)
{
    const QString folded = decodedName(key).toCaseFolded();
    if (!keys.contains(folded))
        keys.insert(folded, key);
}

} // namespace

// The file as QSettings parsed it when it was last read, with what this
// store has written since standing over it.
class UserSettingsStore::View
{
public:
    View(QSettings &parsed, const Written &written, Spellings &spellings)
        : m_parsed(parsed)
        , m_written(written)
        , m_spellings(spellings)
    {
    }

    // The stored spelling of a section, worked out by find once.
    template<typename Find>
    QString group(const QString &section, Find find) const
    {
        const QString folded = section.toCaseFolded();
        auto known = m_spellings.groups.constFind(folded);
        if (known == m_spellings.groups.constEnd())
            known = m_spellings.groups.insert(folded, find());
        return *known;
    }

    // The stored spelling of a key of a group, empty when it has none; the
    // first of the sorted keys that reads as the name counts.
    QString key(const QString &group, const QString &name) const
    {
        auto keys = m_spellings.keys.find(group);
        if (keys == m_spellings.keys.end()) {
            keys = m_spellings.keys.insert(group, {});
            const QStringList stored = childKeys(group);
            keys->reserve(stored.size());
            for (const QString &key : stored)
                rememberKey(*keys, key);
        }
        return keys->value(name.toCaseFolded());
    }

    bool contains(const QString &path) const
    {
        const auto written = m_written.constFind(path);
        if (written != m_written.constEnd())
            return written->has_value();
        return m_parsed.contains(path);
    }

    QString value(const QString &path) const
    {
        const auto written = m_written.constFind(path);
        if (written != m_written.constEnd())
            return written->value_or(QString());
        return m_parsed.value(path).toString();
    }

    // The keys or the groups right under a group, sorted as QSettings sorts them.
    QStringList childKeys(const QString &group) const { return children(group, false); }
    QStringList childGroups(const QString &group) const { return children(group, true); }

private:
    QStringList children(const QString &group, bool groups) const
    {
        m_parsed.beginGroup(group);
        QStringList names = groups ? m_parsed.childGroups() : m_parsed.childKeys();
        m_parsed.endGroup();
        if (m_written.isEmpty())
            return names;
        const QString prefix = group.isEmpty() ? group : group + QLatin1Char('/');
        if (!groups) {
            names.removeIf([&](const QString &key) {
                const auto written = m_written.constFind(prefix + key);
                return written != m_written.constEnd() && !written->has_value();
            });
        }
        for (auto written = m_written.constBegin(); written != m_written.constEnd(); ++written) {
            if (!written->has_value() || !written.key().startsWith(prefix))
                continue;
            const QString rest = written.key().sliced(prefix.size());
            const qsizetype slash = rest.indexOf(QLatin1Char('/'));
            if (groups && slash >= 0)
                names.append(rest.first(slash));
            else if (!groups && slash < 0)
                names.append(rest);
        }
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }

    QSettings &m_parsed;
    const Written &m_written;
    Spellings &m_spellings;
};

namespace {

// The stored spelling of a section path ("Options/Skins"), each level
// matched without regard to case; empty when a level is missing.
QString searchedGroup(const UserSettingsStore::View &view, const QString &section)
{
    QString path;
    const QStringList levels = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &level : levels) {
        const QStringList groups = view.childGroups(path);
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

QString storedGroup(const UserSettingsStore::View &view, const QString &section)
{
    return view.group(section, [&] { return searchedGroup(view, section); });
}

// The path a key is stored under, its section and name matched without
// regard to case; empty when it is missing. The spelling the program writes
// is found at once; any other one needs a look through the groups and keys.
QString storedPath(const UserSettingsStore::View &view, const QString &section, const QString &key)
{
    const QString written = writtenPath(section, key);
    if (view.contains(written))
        return written;
    const QString group = storedGroup(view, section);
    const QString stored = group.isEmpty() ? QString() : view.key(group, key);
    return stored.isEmpty() ? QString() : group + QLatin1Char('/') + stored;
}

// The path of a key as it is stored, or as it would be written when missing.
QString pathToSave(const UserSettingsStore::View &view, const QString &section, const QString &key)
{
    const QString stored = storedPath(view, section, key);
    if (!stored.isEmpty())
        return stored;
    const QString group = storedGroup(view, section);
    return group.isEmpty() ? writtenPath(section, key)
                           : group + QLatin1Char('/') + encodedName(key);
}

} // namespace

UserSettingsStore::UserSettingsStore()
    // Where QSettings keeps the user's INI file of the application; asking a
    // QSettings object for it would read the file before it is judged.
    : m_fileName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Solvika/Solvika.ini"))
{
}

UserSettingsStore::UserSettingsStore(const QString &filePath)
    : m_fileName(filePath)
{
}

UserSettingsStore::~UserSettingsStore() = default;

bool UserSettingsStore::FileStamp::operator==(const FileStamp &other) const
{
    return exists == other.exists && size == other.size && modified == other.modified
        && changed == other.changed && device == other.device && identity == other.identity;
}

UserSettingsStore::FileStamp UserSettingsStore::stampOf(const QString &fileName)
{
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.plainFile = S_ISREG(status.st_mode);
    stamp.size = status.st_size;
    stamp.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.changed = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    stamp.device = status.st_dev;
    stamp.identity = status.st_ino;
#else
    const QFileInfo info(fileName);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.plainFile = info.isFile();
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch();
    stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
#endif
    return stamp;
}

QSettings *UserSettingsStore::openFile() const
{
    const FileStamp stamp = stampOf(m_fileName);
    if (stamp.exists && !stamp.plainFile)
        return nullptr; // opening a pipe or a device could wait for ever
    if (m_judgedOnce && stamp == m_judged)
        return m_readable ? m_settings.get() : nullptr;

    // Judged from the bytes on disk: QSettings keeps one parsed copy of a
    // file for the whole process and reports a format error only to the
    // object that happened to read it first.
    QByteArray text;
    bool readable = true;
    if (stamp.exists) {
        QFile file(m_fileName);
        readable = file.open(QIODevice::ReadOnly);
        if (readable) {
            text = file.readAll();
            readable = IniText::parses(text);
        }
    }
    m_readable = readable;
    m_judged = stamp;
    m_judgedOnce = true;
    m_written.clear();
    m_spellings = {};
    m_text = readable ? text : QByteArray();
    if (!readable)
        return nullptr;
    if (m_settings)
        m_settings->sync(); // the file changed on disk: QSettings reads it again
    else
        m_settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    return m_settings.get();
}

void UserSettingsStore::write(const std::function<QList<IniText::Change>(const View &)> &changesFor)
{
    constexpr int attempts = 3;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        QSettings *settings = openFile();
        if (!settings)
            return; // an unreadable file is kept as the user left it
        const View view(*settings, m_written, m_spellings);
        const QList<IniText::Change> changes = changesFor(view);
        if (changes.isEmpty())
            return;

        // The lock QSettings takes for writing the file, so that another
        // copy of the program never writes between our reading and writing.
        QDir().mkpath(QFileInfo(m_fileName).absolutePath());
        QLockFile lock(m_fileName + QStringLiteral(".lock"));
        lock.tryLock(2000);
        if (attempt < attempts && !(stampOf(m_fileName) == m_judged))
            continue; // written meanwhile: work the changes out on the new file

        const QByteArray text = IniText::changed(m_text, changes);
        QSaveFile file(m_fileName);
        const bool saved = file.open(QIODevice::WriteOnly) && file.write(text) == text.size()
            && file.commit();
        // Not saved (a full disk, a read-only folder): the values still hold
        // for this run, as the user chose them.
        for (const IniText::Change &change : changes) {
            // A key added or removed may add or remove a group; a key added
            // joins the known spellings of its group.
            if (change.value.has_value() != view.contains(change.path)) {
                m_spellings.groups.clear();
                const qsizetype slash = change.path.lastIndexOf(QLatin1Char('/'));
                const QString group = change.path.first(qMax<qsizetype>(slash, 0));
                const auto keys = m_spellings.keys.find(group);
                if (keys != m_spellings.keys.end()) {
                    if (change.value)
                        rememberKey(*keys, change.path.sliced(slash + 1));
                    else
                        m_spellings.keys.erase(keys);
                }
            }
            m_written.insert(change.path, change.value);
        }
        if (saved) {
            m_text = text;
            m_judged = stampOf(m_fileName); // what we have just written needs no judging
        }
        return;
    }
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
    const View view(*settings, m_written, m_spellings);
    const QString path = storedPath(view, section, key);
    return path.isEmpty() ? defaultValue : view.value(path);
}

void UserSettingsStore::SaveSetting(
    const QString &section, const QString &key, const QString &value)
{
    SaveSettings(section, { { key, value } });
}

void UserSettingsStore::SaveSettings(const QString &section, const Entries &values)
{
    write([&](const View &view) {
        QList<IniText::Change> changes;
        for (const auto &[key, value] : values)
            changes.append({ pathToSave(view, section, key), value });
        return changes;
    });
}

void UserSettingsStore::DeleteSetting(const QString &section, const QString &key)
{
    if (!openFile())
        throw RuntimeError(ErrorClass::InvalidArgument);
    write([&](const View &view) {
        const QString path = storedPath(view, section, key);
        if (path.isEmpty())
            throw RuntimeError(ErrorClass::InvalidArgument);
        return QList<IniText::Change> { { path, std::nullopt } };
    });
}

SettingsStore::Entries UserSettingsStore::GetAllSettings(const QString &section) const
{
    Entries entries;
    QSettings *settings = openFile();
    if (!settings)
        return entries;
    const View view(*settings, m_written, m_spellings);
    const QString group = storedGroup(view, section);
    if (group.isEmpty())
        return entries;
    const QStringList keys = view.childKeys(group);
    for (const QString &key : keys)
        entries.append({ decodedName(key), view.value(group + QLatin1Char('/') + key) });
    return entries;
}
