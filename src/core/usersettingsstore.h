#pragma once

#include "core/settingsstore.h"

#include <QDateTime>
#include <QString>

#include <memory>

class QSettings;

// The settings in the user's INI file of the application "Solvika".
//
// The file stays parsed in memory between operations and is read again only
// when it changed on disk; every change is written at once, so two running
// copies of the program see each other's settings. A file that cannot be
// read as INI text, and anything at the path that is not a plain file (a
// folder, a pipe, a device), is left exactly as it is: reading gives the
// defaults and changes are not written, until a readable file is there.
// Skin names are keys and may hold "/" or "\", which the file format takes
// for subsections: such characters are stored escaped.
class UserSettingsStore : public SettingsStore
{
public:
    // The file in the user's configuration folder.
    UserSettingsStore();
    // A file of the caller's choosing (tests use a temporary folder).
    explicit UserSettingsStore(const QString &filePath);
    ~UserSettingsStore() override;

    QString GetSetting(const QString &section, const QString &key,
        const QString &defaultValue = QString()) const override;
    void SaveSetting(const QString &section, const QString &key, const QString &value) override;
    void SaveSettings(const QString &section, const Entries &values) override;
    void DeleteSetting(const QString &section, const QString &key) override;
    Entries GetAllSettings(const QString &section) const override;

    QString fileName() const { return m_fileName; }

    // Whether the file is missing or readable; when not, nothing is written.
    bool isReadable() const;

private:
    // What the file was when it was last judged.
    struct FileStamp {
        qint64 size = -1;
        QDateTime modified;
        QDateTime changed;
        bool operator==(const FileStamp &other) const;
    };
    static FileStamp stampOf(const QString &fileName);

    // The parsed file, or nullptr when it must be left alone.
    QSettings *openFile() const;
    void write(QSettings &settings) const;

    QString m_fileName;
    mutable std::unique_ptr<QSettings> m_settings;
    mutable FileStamp m_judged;
    mutable bool m_readable = false;
    mutable bool m_judgedOnce = false;
};
