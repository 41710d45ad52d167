/*
 * Replaces a file's content whole. On Unix it makes a held temporary file beside the target, named
 * from a dot, the file's name and ".new". It writes the file in a loop through writeSome, syncs
 * it, checks its size and renames it over the target. Elsewhere QSaveFile does the same job. The
 * result is empty on success; otherwise it is a short reason text from reason or the save file's
 * error string.
 */
#include "core/wholefilewriter.h"

#include "core/heldentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {

#ifdef Q_OS_UNIX
// Maps an errno value to the text write returns; a code without a case of its own gets a generic
// prefix and the system's strerror text in the local 8-bit encoding.
QString reason(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("Недостаточно места на диске");
#ifdef EDQUOT
    // This case exists only where the platform defines EDQUOT.
    case EDQUOT:
        return QStringLiteral("Превышена дисковая квота");
#endif
    case EACCES:
    case EPERM:
        return QStringLiteral("Нет прав на запись в папку");
    case EROFS:
        return QStringLiteral("Диск доступен только для чтения");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Папка не найдена");
    case EISDIR:
        return QStringLiteral("Под этим именем уже есть папка");
    case ENAMETOOLONG:
        return QStringLiteral("Слишком длинное имя файла");
    default:
        return QStringLiteral("Ошибка записи: %1")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}
#endif

} // namespace

WholeFileWriter::~WholeFileWriter() = default;

// On Unix this is one ::write, which may write fewer bytes than asked; the loop in write keeps
// calling until all are written.
qint64 WholeFileWriter::writeSome(int descriptor, const char *data, qint64 size)
{
#ifdef Q_OS_UNIX
    return ::write(descriptor, data, size_t(size));
#else
    Q_UNUSED(descriptor)
    Q_UNUSED(data)
    return size;
#endif
}

QString WholeFileWriter::write(const QString &fileName, const QByteArray &bytes)
{
    // A symbolic link is followed, so the temporary file is made in the target's folder and the
    // rename replaces the target, not the link.
    QFileInfo info(fileName);
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    const QString target = info.absoluteFilePath();
#ifdef Q_OS_UNIX
    const QByteArray targetName = QFile::encodeName(target);
    // The temporary file is held while it is written, so that one a killed
    // writer left behind is told from one being written, and removed.
    const QString temporaryPrefix = QLatin1Char('.') + info.fileName() + QLatin1Char('.');
    const QString temporarySuffix = QStringLiteral(".new");
    // Called with the same prefix and suffix as the new temporary file, before that file is made.
    RemoveLeftEntries(info.absolutePath(), temporaryPrefix, temporarySuffix);
    HeldEntry temporary;
    if (!temporary.make(
            HeldEntry::Kind::File, info.absolutePath(), temporaryPrefix, temporarySuffix))
        return reason(errno);
    const int descriptor = temporary.descriptor();

    // The file keeps the permissions it had.
    struct stat status {
    };
    // A target that does not exist yet fails stat, and the temporary file keeps the mode it was
    // made with.
    if (::stat(targetName.constData(), &status) == 0)
        ::fchmod(descriptor, status.st_mode & 07777);

    const char *data = bytes.constData();
    qint64 left = bytes.size();
    // Partial writes move data on and shrink left. EINTR repeats the call, and a return of 0 is
    // reported as a full disk: with 10 bytes left, a return of 0 gives the ENOSPC text.
    while (left > 0) {
        const qint64 written = writeSome(descriptor, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return reason(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    // The bytes reach the disk before the rename, so the target is never replaced by a file whose
    // content is still in flight.
    if (::fsync(descriptor) != 0)
        return reason(errno);
    struct stat written {
    };
    if (::fstat(descriptor, &written) != 0)
        return reason(errno);
    if (written.st_size != bytes.size())
        return QStringLiteral("Файл записан не полностью");
    // Renamed while still held: let go first, it could be taken for one
    // left behind and removed on its way.
    if (::rename(temporary.path().constData(), targetName.constData()) != 0)
        return reason(errno);
    // Only a successful rename reaches keep.
    temporary.keep();
    return QString();
#else
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit())
        return file.errorString();
    return QString();
#endif
}
