/*
 * A tmpfs mounted over a folder makes a small disk, whose space one open filler file can take and
 * give back. FullDiskWriter fakes a full disk where no mount is possible.
 */
#include "common/smalldisk.h"

#include <QDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

qint64 FullDiskWriter::writeSome(int descriptor, const char *data, qint64 size)
{
    if (m_room == 0) {
        errno = ENOSPC;
        return -1;
    }
    // Clamps each write to the room left and counts it down; once room is zero, writes fail with
    // ENOSPC.
    const qint64 taken = ::write(descriptor, data, size_t(qMin(size, m_room)));
    if (taken > 0)
        m_room -= taken;
    return taken;
}

SmallDisk::SmallDisk(const QString &folder, const QString &size)
    : m_folder(folder)
    , m_filler(folder + QStringLiteral("/filler"))
{
    if (!QDir().mkpath(folder)) {
        m_unavailable = QStringLiteral("no folder %1").arg(folder);
        return;
    }
    const QByteArray options = "size=" + size.toLatin1();
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData())
        != 0)
        m_unavailable = QStringLiteral("a small file system cannot be mounted here: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

SmallDisk::~SmallDisk()
{
    // Closes the filler first, so no open file is left on the mount.
    m_filler.close();
    if (m_unavailable.isEmpty())
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void SmallDisk::fill()
{
    // Unbuffered, so a short write shows as soon as the disk is full.
    QVERIFY(m_filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (m_filler.write(QByteArray(4096, 'f')) == 4096) { }
    while (m_filler.write("f", 1) == 1) { }
}

void SmallDisk::makeRoom()
{
    m_filler.close();
    QVERIFY(m_filler.remove());
}
