/*
 * Keeps settings in memory as a list of section, key and value entries, so window tests read and
 * write them without touching the real store.
 */
#pragma once

#include "core/settingsstore.h"

// Settings held in memory for window tests; same rules as the real store.
class MemorySettingsStore : public SettingsStore
{
public:
    QString GetSetting(const QString &section, const QString &key,
        const QString &defaultValue = QString()) const override;
    void SaveSetting(const QString &section, const QString &key, const QString &value) override;
    void DeleteSetting(const QString &section, const QString &key) override;
    Entries GetAllSettings(const QString &section) const override;

private:
    struct Entry {
        QString section;
        QString key;
        QString value;
    };
    int find(const QString &section, const QString &key) const;
    // Entries in the order they were added.
    QList<Entry> m_entries;
};
