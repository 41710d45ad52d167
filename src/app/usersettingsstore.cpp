/*
 * Keeps settings in an INI file through QSettings, matching each section level and key name
 * without regard to case, so a setting saved under one spelling is found under another. Sections
 * name their levels with backslashes; storedGroup turns them into the slash-separated group path
 * QSettings uses, level by level in the stored spelling, and storedKey finds a key's stored
 * spelling inside that group. Reads fall back to the default when either is missing, and writes
 * reuse an existing spelling or else take the caller's.
 */
#include "app/usersettingsstore.h"

#include "app/runtimeerror.h"

UserSettingsStore::UserSettingsStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Solvika"),
        QStringLiteral("Solvika"))
{
}

UserSettingsStore::UserSettingsStore(const QString &filePath)
    : m_settings(filePath, QSettings::IniFormat)
{
}

QString UserSettingsStore::storedGroup(const QString &section) const
{
    QString path;
    // Empty levels are skipped, so "a\\\\b" or "\\a\\b" is looked up as "a\\b".
    const QStringList levels = section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &level : levels) {
        // An empty path opens the top level, so the first level is sought among the file's top
        // groups.
        m_settings.beginGroup(path);
        const QStringList groups = m_settings.childGroups();
        m_settings.endGroup();
        QString found;
        for (const QString &group : groups) {
            if (group.compare(level, Qt::CaseInsensitive) == 0) {
                found = group;
                break;
            }
        }
        if (found.isEmpty())
            return QString();
        // For "Options\\Skin" stored as "options/skin", the path grows from "options" to
        // "options/skin".
        path = path.isEmpty() ? found : path + QLatin1Char('/') + found;
    }
    return path;
}

QString UserSettingsStore::storedKey(const QString &group, const QString &key) const
{
    m_settings.beginGroup(group);
    const QStringList keys = m_settings.childKeys();
    m_settings.endGroup();
    for (const QString &stored : keys) {
        if (stored.compare(key, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return QString();
}

QString UserSettingsStore::GetSetting(
    const QString &section, const QString &key, const QString &defaultValue) const
{
    const QString group = storedGroup(section);
    if (group.isEmpty())
        return defaultValue;
    const QString stored = storedKey(group, key);
    if (stored.isEmpty())
        return defaultValue;
    return m_settings.value(group + QLatin1Char('/') + stored).toString();
}

void UserSettingsStore::SaveSetting(
    const QString &section, const QString &key, const QString &value)
{
    QString group = storedGroup(section);
    // A section not yet stored keeps the caller's spelling, with its backslashes turned into
    // slashes.
    if (group.isEmpty())
        group = QString(section).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString stored = storedKey(group, key);
    if (stored.isEmpty())
        stored = key;
    m_settings.setValue(group + QLatin1Char('/') + stored, value);
    // Writing the file at once keeps it current even if the program ends abruptly.
    m_settings.sync();
}

void UserSettingsStore::DeleteSetting(const QString &section, const QString &key)
{
    const QString group = storedGroup(section);
    const QString stored = group.isEmpty() ? QString() : storedKey(group, key);
    // Deleting a section or key that is not stored raises InvalidArgument.
    if (stored.isEmpty())
        throw RuntimeError(ErrorClass::InvalidArgument);
    m_settings.remove(group + QLatin1Char('/') + stored);
    m_settings.sync();
}

SettingsStore::Entries UserSettingsStore::GetAllSettings(const QString &section) const
{
    Entries entries;
    const QString group = storedGroup(section);
    if (group.isEmpty())
        return entries;
    m_settings.beginGroup(group);
    const QStringList keys = m_settings.childKeys();
    // Only the group's own keys, in their stored spelling; subgroups are left out.
    for (const QString &key : keys)
        entries.append({ key, m_settings.value(key).toString() });
    m_settings.endGroup();
    return entries;
}
