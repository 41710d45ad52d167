#include "core/wholefilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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
QString reason(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("Недостаточно места на диске");
#ifdef EDQUOT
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

// Removes the temporary file unless it was put in place.
class Temporary
{
public:
    ~Temporary()
    {
        if (descriptor >= 0)
            ::close(descriptor);
        if (!name.isEmpty())
            ::unlink(name.constData());
    }
    QByteArray name;
    int descriptor = -1;
};
#endif

} // namespace

WholeFileWriter::~WholeFileWriter() = default;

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
    QFileInfo info(fileName);
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    const QString target = info.absoluteFilePath();
#ifdef Q_OS_UNIX
    const QByteArray targetName = QFile::encodeName(target);
    Temporary temporary;
    for (int attempt = 0; attempt < 100 && temporary.descriptor < 0; ++attempt) {
        const QByteArray name = QFile::encodeName(info.absolutePath() + QLatin1Char('/')
            + QLatin1Char('.') + info.fileName()
            + QStringLiteral(".%1.new").arg(
                QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        temporary.descriptor
            = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temporary.descriptor >= 0)
            temporary.name = name;
        else if (errno != EEXIST)
            return reason(errno);
    }
    if (temporary.descriptor < 0)
        return reason(EEXIST);

    // The file keeps the permissions it had.
    struct stat status {
    };
    if (::stat(targetName.constData(), &status) == 0)
        ::fchmod(temporary.descriptor, status.st_mode & 07777);

    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = writeSome(temporary.descriptor, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return reason(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    if (::fsync(temporary.descriptor) != 0)
        return reason(errno);
    struct stat written {
    };
    if (::fstat(temporary.descriptor, &written) != 0)
        return reason(errno);
    if (written.st_size != bytes.size())
        return QStringLiteral("Файл записан не полностью");
    const int descriptor = temporary.descriptor;
    temporary.descriptor = -1;
    if (::close(descriptor) != 0)
        return reason(errno);
    if (::rename(temporary.name.constData(), targetName.constData()) != 0)
        return reason(errno);
    temporary.name.clear();
    return QString();
#else
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit())
        return file.errorString();
    return QString();
#endif
}
