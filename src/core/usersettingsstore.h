#pragma once

#include "core/settingsstore.h"

#include <QString>

class QSettings;

// The settings in the user's INI file of the application "Solvika".
//
// Every operation reads the file afresh and every change is written at
// once, so two running copies of the program see each other's settings.
// A file that cannot be read as INI text is left exactly as it is: reading
// gives the defaults and changes are not written, until the file is
// readable again. Skin names are keys and may hold "/" or "\", which the
// file format takes for subsections: such characters are stored escaped.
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

    QString fileName() const { return m_fileName; }

    // Whether the file is missing or readable; when not, nothing is written.
    bool isReadable() const;

private:
    QString m_fileName;
};
