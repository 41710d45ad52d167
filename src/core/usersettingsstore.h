#pragma once

#include "core/initext.h"
#include "core/settingsstore.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSettings;

// The settings in the user's INI file of the application "Solvika".
//
// The file stays parsed in memory between operations and is read again only
// when it changed on disk; every change is written at once, so two running
// copies of the program see each other's settings. A change rewrites only
// the lines of the keys it changes, so saving stays quick in a large file
// and the rest of the file (comments, order, spelling) stays as it was. A file that cannot be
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

    // The settings as read through this store (defined beside it).
    class View;

private:
    // What the file was when it was last judged: a rewritten file is a new
    // file at the path, so its identity tells a change within one tick too.
    struct FileStamp {
        bool exists = false;
        bool plainFile = false;
        qint64 size = -1;
        qint64 modified = 0;
        qint64 changed = 0;
        quint64 device = 0;
        quint64 identity = 0;
        bool operator==(const FileStamp &other) const;
    };
    static FileStamp stampOf(const QString &fileName);

    // The values this store has written since the file was last read (none:
    // removed); they stand over what QSettings parsed then.
    using Written = QHash<QString, std::optional<QString>>;
    // The stored spellings looked up since the file was read, by names
    // folded to one letter case: looking through every group or every key
    // of a group takes long in a large file, so each is done once.
    struct Spellings {
        // Section ("options\skins") to its stored group, empty when missing.
        QHash<QString, QString> groups;
        // Stored group to its keys: decoded key name to the stored key.
        QHash<QString, QHash<QString, QString>> keys;
    };

    // The parsed file, or nullptr when it must be left alone.
    QSettings *openFile() const;
    // Writes the changes worked out on the current file; a file changed on
    // disk meanwhile is read again and the changes worked out anew.
    void write(const std::function<QList<IniText::Change>(const View &)> &changesFor);

    QString m_fileName;
    mutable std::unique_ptr<QSettings> m_settings;
    mutable QByteArray m_text; // the file's bytes as last read or written
    mutable Written m_written;
    mutable Spellings m_spellings;
    mutable FileStamp m_judged;
    mutable bool m_readable = false;
    mutable bool m_judgedOnce = false;
};
