#pragma once

#include <QString>
#include <QtGlobal>

// What a file was when it was last looked at: a file written anew is a new
// file at its path, so its identity tells a change within one clock tick too.
struct FileStamp {
    bool exists = false;
    bool plainFile = false;
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since the epoch
    quint64 device = 0;
    quint64 identity = 0;

    bool operator==(const FileStamp &other) const;
    bool operator!=(const FileStamp &other) const { return !(*this == other); }

    // One look at the path, following symbolic links; nothing there gives a
    // stamp that does not exist.
    static FileStamp of(const QString &fileName);

    // The stamp as a line of text, to be kept and compared later.
    QString text() const;
};
