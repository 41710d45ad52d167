#include "core/heldentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr int digitCount = 8;

QByteArray entryName(const QString &prefix, const QString &suffix)
{
    return QFile::encodeName(prefix
        + QStringLiteral("%1").arg(
            QRandomGenerator::global()->generate(), digitCount, 16, QLatin1Char('0'))
        + suffix);
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool namedAsHeld(const QByteArray &name, const QByteArray &prefix, const QByteArray &suffix)
{
    if (name.size() != prefix.size() + digitCount + suffix.size() || !name.startsWith(prefix)
        || !name.endsWith(suffix))
        return false;
    for (qsizetype i = prefix.size(); i < prefix.size() + digitCount; ++i) {
        if (!isHexDigit(name[i]))
            return false;
    }
    return true;
}

#ifdef Q_OS_UNIX
// Whether the path still names the file open at descriptor: an entry whose
// name was taken by another file meanwhile is not the one held.
bool stillNamed(const QByteArray &path, int descriptor)
{
    struct stat named {
    };
    struct stat open {
    };
    return ::lstat(path.constData(), &named) == 0 && ::fstat(descriptor, &open) == 0
        && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}
#endif

void removeEntry(const QByteArray &path, bool folder)
{
    if (folder)
        QDir(QFile::decodeName(path)).removeRecursively();
    else
        QFile::remove(QFile::decodeName(path));
}

} // namespace

HeldEntry::~HeldEntry()
{
    if (!m_keep && !m_path.isEmpty())
        removeEntry(m_path, m_kind == Kind::Folder);
#ifdef Q_OS_UNIX
    // Letting the descriptor go lets the entry go.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
#endif
}

bool HeldEntry::make(Kind kind, const QString &folder, const QString &prefix, const QString &suffix)
{
    m_kind = kind;
    const QByteArray place = QFile::encodeName(folder) + '/';
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray path = place + entryName(prefix, suffix);
#ifdef Q_OS_UNIX
        int descriptor = -1;
        if (kind == Kind::File) {
            descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } else if (::mkdir(path.constData(), 0700) == 0) {
            descriptor = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (descriptor < 0 && errno == ENOENT)
                continue; // taken away at once as left behind: another name
        }
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // Between making the entry and holding it, another process may have
        // taken it for one left behind and removed it: then another name. On
        // a file system that keeps no locks it serves unheld (and nothing
        // there is ever taken for left behind).
        const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        if ((!held && errno == EWOULDBLOCK) || (held && !stillNamed(path, descriptor))) {
            ::close(descriptor);
            continue;
        }
        m_descriptor = descriptor;
#else
        const QString name = QFile::decodeName(path);
        if (kind == Kind::File) {
            QFile file(name);
            if (file.exists() || !file.open(QIODevice::NewOnly))
                continue;
        } else if (QFileInfo::exists(name) || !QDir().mkdir(name)) {
            continue;
        }
#endif
        m_path = path;
        return true;
    }
#ifdef Q_OS_UNIX
    errno = EEXIST;
#endif
    return false;
}

void RemoveLeftEntries(const QString &folder, const QString &prefix, const QString &suffix)
{
#ifdef Q_OS_UNIX
    const QByteArray place = QFile::encodeName(folder);
    const QByteArray wantedPrefix = QFile::encodeName(prefix);
    const QByteArray wantedSuffix = QFile::encodeName(suffix);
    DIR *listing = ::opendir(place.constData());
    if (!listing)
        return;
    QList<QByteArray> found;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (namedAsHeld(name, wantedPrefix, wantedSuffix))
            found.append(place + '/' + name);
    }
    ::closedir(listing);
    for (const QByteArray &path : std::as_const(found)) {
        const int descriptor
            = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat status {
        };
        // Only a plain file or a folder of this user that nobody holds.
        if (::fstat(descriptor, &status) == 0
            && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) && status.st_uid == ::geteuid()
            && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && stillNamed(path, descriptor))
            removeEntry(path, S_ISDIR(status.st_mode));
        ::close(descriptor);
    }
#else
    Q_UNUSED(folder)
    Q_UNUSED(prefix)
    Q_UNUSED(suffix)
#endif
}
