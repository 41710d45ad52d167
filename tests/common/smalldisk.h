#pragma once

#include "core/wholefilewriter.h"

#include <QFile>
#include <QString>

// A disk that takes so many bytes of a file and then is full: the writer of
// the program with its writes made to fail, for the tests that run where no
// small file system can be mounted.
class FullDiskWriter : public WholeFileWriter
{
public:
    explicit FullDiskWriter(qint64 room)
        : m_room(room)
    {
    }

protected:
    qint64 writeSome(int descriptor, const char *data, qint64 size) override;

private:
    qint64 m_room;
};

// A small file system of its own for the tests of a full disk: a tmpfs
// mounted over an empty folder, where this process may mount one (as root,
// or in a user namespace that allows it). Unmounted when it goes.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder, const QString &size = QStringLiteral("64k"));
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Empty when the disk is mounted; otherwise why not, for the test to
    // print as it skips.
    QString unavailable() const { return m_unavailable; }

    // Takes every last byte of the disk with a file of its own, and gives
    // them back.
    void fill();
    void makeRoom();

private:
    QString m_folder;
    QString m_unavailable;
    QFile m_filler;
};
