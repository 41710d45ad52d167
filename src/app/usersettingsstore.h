#pragma once

#include "app/settingsstore.h"

#include <QSettings>

// The settings in the user's INI file of the application "Solvika".
class UserSettingsStore : public SettingsStore
{
public:
    // The file in the user's configuration folder.
    UserSettingsStore();
    // A file of the caller's choosing (tests use a temporary folder).
    explicit UserSettingsStore(const QString &filePath);

    QString GetSetting(const QString &section, const QString &key,
        const QString &defaultValue = QString()) const override;
    void SaveSetting(const QString &section, const QString &key, const QString &value) override;
    void DeleteSetting(const QString &section, const QString &key) override;
    Entries GetAllSettings(const QString &section) const override;

    QString fileName() const { return m_settings.fileName(); }

private:
    // The stored spelling of a section path, each level matched without
    // regard to case; empty when a level is missing.
    QString storedGroup(const QString &section) const;
    QString storedKey(const QString &group, const QString &key) const;

    mutable QSettings m_settings;
};
