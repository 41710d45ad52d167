#pragma once

#include <QByteArray>
#include <QString>

// A file or folder that the process making it holds (a lock that ends with
// the process, however it ends) for as long as it works with it, so that one
// a killed process left behind, which nobody holds, is told from one in use
// and removed. Its name is a prefix, eight hexadecimal digits and a suffix
// (".Solvika.skins." "0123abcd" ".new").
class HeldEntry
{
public:
    enum class Kind { File, Folder };

    HeldEntry() = default;
    // Removes the entry (a folder with all it holds) unless it was kept,
    // then lets it go.
    ~HeldEntry();
    HeldEntry(const HeldEntry &) = delete;
    HeldEntry &operator=(const HeldEntry &) = delete;

    // Makes a new entry in folder and holds it; false, with errno telling
    // why, when it cannot be made.
    bool make(Kind kind, const QString &folder, const QString &prefix, const QString &suffix);

    // The entry's path, in the file system's encoding.
    const QByteArray &path() const { return m_path; }
    // A file's descriptor, open for writing (a folder's, open for reading).
    int descriptor() const { return m_descriptor; }
    // The entry is not to be removed (it took the place of another file);
    // it is held until this goes.
    void keep() { m_keep = true; }

private:
    QByteArray m_path;
    int m_descriptor = -1;
    Kind m_kind = Kind::File;
    bool m_keep = false;
};

// Removes the entries of folder named as HeldEntry names them with this
// prefix and suffix that no running process holds: those left behind by a
// process that ended before it could remove them.
void RemoveLeftEntries(const QString &folder, const QString &prefix, const QString &suffix);
