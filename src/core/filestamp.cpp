/*
 * Builds a FileStamp from one stat of a path, or from QFileInfo off Unix, where device and
 * identity stay zero and the time has only millisecond precision. Stamps compare field by field,
 * and text() turns one into a line for later comparison.
 */
#include "core/filestamp.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

bool FileStamp::operator==(const FileStamp &other) const
{
    return exists == other.exists && plainFile == other.plainFile && size == other.size
        && modified == other.modified && device == other.device && identity == other.identity;
}

FileStamp FileStamp::of(const QString &fileName)
{
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat status {
    };
    // An empty name or a failed stat gives the default stamp: not existing, size -1.
    if (fileName.isEmpty() || ::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.plainFile = S_ISREG(status.st_mode);
    stamp.size = status.st_size;
    // Seconds and nanoseconds join into one count: 2 s and 5 ns give 2000000005.
    stamp.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.device = status.st_dev;
    stamp.identity = status.st_ino;
#else
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.exists())
        return stamp;
    stamp.exists = true;
    stamp.plainFile = info.isFile();
    stamp.size = info.size();
    // Milliseconds times 1000000 gives the same nanosecond unit as the Unix branch.
    stamp.modified = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return stamp;
}

QString FileStamp::text() const
{
    // Every missing file gives the same "-", whatever its other fields hold.
    if (!exists)
        return QStringLiteral("-");
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(plainFile ? 1 : 0)
        .arg(size)
        .arg(modified)
        .arg(device)
        .arg(identity);
}
