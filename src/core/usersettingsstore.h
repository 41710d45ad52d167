#pragma once

#include "core/filestamp.h"
#include "core/settingsstore.h"
#include "core/skinregistry.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QSettings;
class QTemporaryDir;

// The settings in the user's INI file of the application "Solvika", read
// and written by QSettings, and the registered skins in a file of their own
// beside it ("Solvika.skins" beside "Solvika.ini").
//
// Every change is written at once, whole or not at all, under the lock that
// QSettings takes, over what another copy of the program wrote meanwhile; a
// file changed on disk is read again, so two running copies of the program
// see each other's settings. A change that cannot be written (a full disk,
// a lock held too long) holds for the run and is written with the next one. A file
// that cannot be read as INI text, and anything at the path that is not a
// plain file (a folder, a pipe, a device), is left exactly as it is: reading
// gives the defaults and changes are not written, until a readable file is
// there. Skins that earlier versions registered in the settings file
// (section "Options\Skins") are moved to the skin list the first time the
// file is read.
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
    SkinRegistry &skins() override;

    QString fileName() const { return m_fileName; }

    // Whether the file is missing or readable; when not, nothing is written.
    bool isReadable() const;

private:
    // One change, made again on whatever the file holds when it is written.
    using Change = std::function<void(QSettings &)>;

    // The settings, or nullptr when the file must be left alone.
    QSettings *openFile() const;
    // The file's text; false when it must be left alone.
    bool readFile(QByteArray &bytes) const;
    std::unique_ptr<QSettings> copyOfFile() const;
    std::unique_ptr<QSettings> copyOfText(const QByteArray &bytes) const;
    void replace(std::unique_ptr<QSettings> settings) const;
    // False when the change did not reach the file.
    bool write(const Change &change) const;
    // Writes the changes not written yet over what the file holds now.
    bool commit() const;
    void moveRegisteredSkins() const;

    QString m_fileName;
    mutable SkinRegistry m_skins;
    mutable std::unique_ptr<QTemporaryDir> m_scratch;
    mutable int m_copies = 0;
    mutable std::unique_ptr<QSettings> m_settings; // on a copy of the file
    mutable QList<Change> m_unsaved;
    mutable FileStamp m_judged;
    mutable bool m_readable = false;
    mutable bool m_judgedOnce = false;
};
