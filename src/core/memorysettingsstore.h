#pragma once

#include "core/settingsstore.h"
#include "core/skinregistry.h"

// Settings held in memory for the run only (the skin editor's preview, the
// window tests), by the rules of the user's settings store.
class MemorySettingsStore : public SettingsStore
{
public:
    QString GetSetting(const QString &section, const QString &key,
        const QString &defaultValue = QString()) const override;
    void SaveSetting(const QString &section, const QString &key, const QString &value) override;
    void DeleteSetting(const QString &section, const QString &key) override;
    SkinRegistry &skins() override { return m_skins; }

    // Every key and value of the section, in the order they were saved.
    Entries GetAllSettings(const QString &section) const;

private:
    struct Entry {
        QString section;
        QString key;
        QString value;
    };
    int find(const QString &section, const QString &key) const;
    QList<Entry> m_entries;
    SkinRegistry m_skins; // no file: kept for the run only
};
