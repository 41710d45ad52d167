/*
 * Helpers for file tests: whole-file reading and writing, running the test program as two extra
 * writer processes beside this one, a small tmpfs disk that can be filled and emptied, and a
 * writer whose room runs out. SmallDisk's fill and makeRoom share one filler file in the mounted
 * folder, and only a successful mount is undone.
 */
#include "common/filetesting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

// A missing or unreadable file gives the same empty result as an empty file.
QByteArray fileContents(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeFileContents(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // QVERIFY returns from this void function on failure, so the test fails without writing.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void runThreeWriters(const QString &fileName, const std::function<void(const QString &copy)> &work)
{
    QList<QProcess *> copies;
    // Both copies start before work runs, so all three writers overlap.
    for (const char *copy : { "a", "b" }) {
        auto *process = new QProcess(QCoreApplication::instance());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--writer"), fileName, QString::fromLatin1(copy) });
        copies.append(process);
    }
    work(QStringLiteral("c"));
    for (QProcess *process : std::as_const(copies)) {
        // Waits up to 60 seconds per copy; a copy still running fails the test.
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        delete process;
    }
}

namespace {

const QString fillerName = QStringLiteral(".filler");

} // namespace

SmallDisk::SmallDisk(const QString &folder, const char *size)
    : m_folder(folder)
{
    if (!QDir().mkpath(folder)) {
        m_failure = QStringLiteral("cannot create ") + folder;
        return;
    }
    // For example, the default "64k" gives the mount option "size=64k".
    const QByteArray options = QByteArray("size=") + size;
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData())
        != 0) {
        m_failure = QStringLiteral("a small file system cannot be mounted here: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // A failed mount left nothing mounted, so only a successful one is undone.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

QString SmallDisk::filePath(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

void SmallDisk::fill()
{
    QFile filler(filePath(fillerName));
    // Unbuffered, so each write reaches the file system and its short count shows at once; a
    // buffered write would report every byte as taken.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'f')) == 4096) { }
    // Single bytes take what is left after the last whole 4096-byte block no longer fits.
    while (filler.write("f", 1) == 1) { }
}

void SmallDisk::makeRoom()
{
    QFile::remove(filePath(fillerName));
}

qint64 FullDiskWriter::writeSome(int descriptor, const char *data, qint64 size)
{
    if (m_room == 0) {
        // With no room left, the write fails as a full disk does.
        errno = ENOSPC;
        return -1;
    }
    // Writes at most the room left: with room 10 and size 100, 10 bytes go and the next call
    // fails.
    const qint64 taken = ::write(descriptor, data, size_t(qMin(size, m_room)));
    if (taken > 0)
        m_room -= taken;
    return taken;
}
