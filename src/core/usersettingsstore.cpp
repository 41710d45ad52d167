#include "core/usersettingsstore.h"

#include "core/runtimeerror.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The next line of an INI text as QSettings splits it: blanks and line ends
// before it are skipped, and so are lines that start with ";"; a ";" outside
// quotes ends the line, quotes go on across line ends, and "\" takes the
// next character (with a whole line end) as it is. hasEquals tells whether
// an "=" stands outside quotes. False at the end of the text.
bool nextIniLine(QByteArrayView data, qsizetype &pos, QByteArrayView &line, bool &hasEquals)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    hasEquals = false;
    qsizetype start = pos;
    while (start < size && isBlank(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes)
                hasEquals = true;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1)
                ++start;
            else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isBlank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = data.sliced(start, i - start);
    return !line.isEmpty();
}

// Whether QSettings reads the text without a format error: every line that
// opens a section closes it with "]", every other line holds an "=".
bool parsesAsIni(QByteArrayView data)
{
    if (data.startsWith("\xEF\xBB\xBF")) {
        // Sections are found behind a byte-order mark, but the entries before
        // the first section are read with the mark in front: a mark that
        // stands alone on its line makes a line without "=".
        data = data.sliced(3);
        qsizetype first = 0;
        while (first < data.size() && (data[first] == ' ' || data[first] == '\t'))
            ++first;
        if (first == data.size() || isBlank(data[first]) || data[first] == '['
            || data[first] == ';')
            return false;
    }
    qsizetype pos = 0;
    QByteArrayView line;
    bool hasEquals = false;
    while (nextIniLine(data, pos, line, hasEquals)) {
        if (line.startsWith('[')) {
            if (!line.contains(']'))
                return false;
        } else if (!hasEquals && !line.startsWith(';')) {
            return false;
        }
    }
    return true;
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
    return size == other.size && modified == other.modified && changed == other.changed;
}

UserSettingsStore::FileStamp UserSettingsStore::stampOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return FileStamp();
    return { info.size(), info.lastModified(), info.metadataChangeTime() };
}

QSettings *UserSettingsStore::openFile() const
{
    const QFileInfo info(m_fileName);
    if (info.exists() && !info.isFile())
        return nullptr; // opening a pipe or a device could wait for ever
    const FileStamp stamp = stampOf(m_fileName);
    if (!m_judgedOnce || !(stamp == m_judged)) {
        // Judged from the bytes on disk: QSettings keeps one parsed copy of a
        // file for the whole process and reports a format error only to the
        // object that happened to read it first.
        bool readable = true;
        if (info.exists()) {
            QFile file(m_fileName);
            readable = file.open(QIODevice::ReadOnly) && parsesAsIni(file.readAll());
        }
        m_readable = readable;
        m_judged = stamp;
        m_judgedOnce = true;
    }
    if (!m_readable)
        return nullptr;
    if (m_settings)
        m_settings->sync(); // reads the file again only when it changed
    else
        m_settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    return m_settings.get();
}

void UserSettingsStore::write(QSettings &settings) const
{
    settings.sync();
    // What QSettings has just written needs no judging again.
    m_judged = stampOf(m_fileName);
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
    // The spelling the program writes is found at once; any other one needs
    // a look through every group and key.
    const QString written = newGroup(section) + QLatin1Char('/') + encodedName(key);
    if (settings->contains(written))
        return settings->value(written).toString();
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
    SaveSettings(section, { { key, value } });
}

void UserSettingsStore::SaveSettings(const QString &section, const Entries &values)
{
    QSettings *settings = openFile();
    if (!settings)
        return; // the unreadable file is kept as the user left it
    const QString writtenGroup = newGroup(section);
    QString group;
    for (const auto &[key, value] : values) {
        const QString written = writtenGroup + QLatin1Char('/') + encodedName(key);
        if (settings->contains(written)) {
            settings->setValue(written, value);
            continue;
        }
        if (group.isEmpty())
            group = storedGroup(*settings, section);
        if (group.isEmpty())
            group = writtenGroup;
        QString stored = storedKey(*settings, group, key);
        if (stored.isEmpty())
            stored = encodedName(key);
        settings->setValue(group + QLatin1Char('/') + stored, value);
    }
    write(*settings);
}

void UserSettingsStore::DeleteSetting(const QString &section, const QString &key)
{
    QSettings *settings = openFile();
    if (!settings)
        throw RuntimeError(ErrorClass::InvalidArgument);
    const QString group = storedGroup(*settings, section);
    const QString stored = group.isEmpty() ? QString() : storedKey(*settings, group, key);
    if (stored.isEmpty())
        throw RuntimeError(ErrorClass::InvalidArgument);
    settings->remove(group + QLatin1Char('/') + stored);
    write(*settings);
}

SettingsStore::Entries UserSettingsStore::GetAllSettings(const QString &section) const
{
    Entries entries;
    QSettings *settings = openFile();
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
