#pragma once

#include "core/filestamp.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class WholeFileWriter;

// The skins the user registered: each a name with the full path of its skin
// file, in the order they were registered. Names compare without regard to
// letter case. The list grows without bound, so it is kept in a file of its
// own beside the settings file, written whole on every change; a lock file
// keeps two running copies of the program from writing at once, and each
// reads the other's changes before writing its own. A file that is not a
// skin list (or anything at the path that is not a plain file) is left as
// it is: the list reads as empty and changes hold for the run only.
//
// Each entry also remembers the name its skin file states, with that file's
// size and time, so that listing the skins reads only the files that changed.
class SkinRegistry
{
public:
    struct Skin {
        QString name;
        QString path;
        bool operator==(const Skin &other) const
        {
            return name == other.name && path == other.path;
        }
    };
    using Skins = QList<Skin>;

    // Kept in fileName; an empty name keeps the list for the run only. The
    // file is written by writer (tests make it fail), by default the usual one.
    explicit SkinRegistry(const QString &fileName = QString(), WholeFileWriter *writer = nullptr);
    ~SkinRegistry();

    QString fileName() const { return m_fileName; }
    // Whether the file is missing or a skin list; when not, nothing is written.
    bool isReadable() const;
    // Whether a change has not reached the file (it could not be written or
    // locked); the next change tries again.
    bool hasUnsavedChanges() const { return !m_unsaved.isEmpty(); }
    // Whether a later start finds the list as it stands: the file is there
    // and no change waits to be written (a list kept for the run only always).
    bool isWritten() const;
    // Whether the file has been read in this run; looking a name up then
    // reads nothing more unless the file changed.
    bool isRead() const { return m_read; }
    // The file as it was when it was read or written last.
    const FileStamp &stamp() const { return m_stamp; }

    // The path registered under name, empty when it is not registered.
    QString path(const QString &name) const;
    Skins skins() const;

    // Registers a skin; a name registered before keeps its place and
    // spelling and gets the new path.
    void add(const QString &name, const QString &path);
    // Several skins registered with one write.
    void add(const Skins &skins);
    // Registers the skins whose names are not registered yet, with one
    // write; true when they are in the file (or nothing was needed). With
    // namesStatedUntil (nanoseconds since the epoch), each skin's file is
    // taken to state the name it is registered under as long as it was last
    // changed no later than that: listing then only looks at those files.
    bool addMissing(const Skins &skins, std::optional<qint64> namesStatedUntil = std::nullopt);
    // Raises error 5 when the name is not registered.
    void remove(const QString &name);

    // The name each registered file states, in the order of the list, read
    // by readName only for files whose size or time changed since the last
    // reading; a file that does not exist is read every time.
    QStringList namesInFiles(const std::function<QString(const QString &path)> &readName);

private:
    struct Entry {
        QString name;
        QString path;
        // The name the file stated when it had this size and time (size
        // -1: not read yet; size -2: the name registered, stated by the
        // file as long as its time is no later than this time).
        QString nameInFile;
        qint64 size = -1;
        qint64 modified = 0;
    };
    struct Change {
        enum Kind { Add, AddMissing, Remove, NameInFile } kind;
        Entry entry;
        // Where the entry of a NameInFile change stood when it was made: it
        // is looked up by name only when it no longer stands there.
        qsizetype at = -1;
    };

    // Reads the file again when it changed on disk since it was last read.
    void refresh() const;
    bool read(const QByteArray &text, QList<Entry> &entries) const;
    QByteArray text() const;
    // Looks names up through m_index from now until the next removal;
    // coming: how many more names are about to be added.
    void index(qsizetype coming = 0) const;
    qsizetype find(const QString &name) const;
    void apply(const Change &change) const;
    // Applies the changes, and writes the list under the lock with what
    // another copy of the program wrote meanwhile; false when not written.
    bool change(const QList<Change> &changes);
    bool write();

    QString m_fileName;
    WholeFileWriter *m_writer = nullptr;
    mutable QList<Entry> m_entries;
    mutable QHash<QString, qsizetype> m_index; // folded name to entry
    mutable bool m_indexed = false;
    mutable QList<Change> m_unsaved;
    mutable FileStamp m_stamp;
    mutable bool m_read = false;
    mutable bool m_readable = true;
};
