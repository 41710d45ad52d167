/*
 * Keeps each setting as one entry in a list, found by a linear search that ignores case in both
 * section and key. Saving overwrites the entry it finds or appends a new one, so no two entries
 * match and the list keeps the order of first saves.
 */
#include "core/memorysettingsstore.h"

#include "core/runtimeerror.h"

int MemorySettingsStore::find(const QString &section, const QString &key) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].section.compare(section, Qt::CaseInsensitive) == 0
            && m_entries[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString MemorySettingsStore::GetSetting(
    const QString &section, const QString &key, const QString &defaultValue) const
{
    const int index = find(section, key);
    return index < 0 ? defaultValue : m_entries[index].value;
}

void MemorySettingsStore::SaveSetting(
    const QString &section, const QString &key, const QString &value)
{
    const int index = find(section, key);
    // A key that differs only in case updates the old entry, which keeps its first spelling.
    if (index < 0)
        m_entries.append({ section, key, value });
    else
        m_entries[index].value = value;
}

void MemorySettingsStore::DeleteSetting(const QString &section, const QString &key)
{
    const int index = find(section, key);
    // Deleting a setting that was never saved raises InvalidArgument rather than doing nothing.
    if (index < 0)
        throw RuntimeError(ErrorClass::InvalidArgument);
    m_entries.removeAt(index);
}

SettingsStore::Entries MemorySettingsStore::GetAllSettings(const QString &section) const
{
    Entries entries;
    for (const Entry &entry : m_entries) {
        if (entry.section.compare(section, Qt::CaseInsensitive) == 0)
            entries.append({ entry.key, entry.value });
    }
    return entries;
}
