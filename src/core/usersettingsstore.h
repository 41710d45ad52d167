#pragma once

#include "core/filestamp.h"
#include "core/settingsstore.h"
#include "core/skinregistry.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QSettings;
class WholeFileWriter;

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
// file is read; a note beside it says which were left out.
//
// QSettings reads and writes the text in a copy of its own in the temporary
// folder that is there only while it does: SIGTERM, SIGINT and SIGHUP end
// the program only once the copy is gone, and the first reading of a run
// removes what killed runs left (a copy after SIGKILL, and what the
// temporary files of the settings and of the skin list left beside them).
class UserSettingsStore : public SettingsStore
{
public:
    // The file in the user's configuration folder.
    UserSettingsStore();
    // A file of the caller's choosing (tests use a temporary folder), and
    // the writer of it and of the skin list (tests make it fail).
    explicit UserSettingsStore(const QString &filePath, WholeFileWriter *writer = nullptr);
    ~UserSettingsStore() override;

    QString GetSetting(const QString &section, const QString &key,
        const QString &defaultValue = QString()) const override;
    void SaveSetting(const QString &section, const QString &key, const QString &value) override;
    void SaveSettings(const QString &section, const Entries &values) override;
    void DeleteSetting(const QString &section, const QString &key) override;
    SkinRegistry &skins() override;
    // Kept in the settings with the skin list's stamp, so that the start of
    // the program reads the skin list only once it changed.
    QString skinPath(const QString &name) override;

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
    // The settings of the text with the changes not written yet, read from a
    // copy that is gone again when this returns; with written, also their
    // text as QSettings writes it. nullptr when QSettings cannot read the
    // text or the copy cannot be made.
    std::unique_ptr<QSettings> parse(const QByteArray &text, QByteArray *written = nullptr) const;
    // False when the change did not reach the file.
    bool write(const Change &change) const;
    // Writes the changes not written yet over what the file holds now.
    bool commit() const;
    void moveRegisteredSkins() const;
    // Adds to the note beside the settings the skins a move left out.
    void noteSkinsLeftOut(const QStringList &lines) const;
    // What killed runs left behind: copies, temporary files beside ours.
    void removeLeftovers() const;
    WholeFileWriter &writer() const;

    QString m_fileName;
    WholeFileWriter *m_writer = nullptr;
    mutable SkinRegistry m_skins;
    // Read from a copy that is gone; never changed itself, so that it never
    // writes the copy anew.
    mutable std::unique_ptr<QSettings> m_settings;
    mutable QByteArray m_text; // the file as judged last, skins of an earlier version taken out
    mutable QList<Change> m_unsaved;
    mutable FileStamp m_judged;
    mutable bool m_readable = false;
    mutable bool m_judgedOnce = false;
};
