#pragma once

#include "core/wholefilewriter.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The bytes of a file, empty when it cannot be read.
QByteArray fileContents(const QString &fileName);

// Writes the bytes as the whole file; a file that cannot be written fails
// the running test.
void writeFileContents(const QString &fileName, const QByteArray &bytes);

// Runs work in this process while two more copies of this test program run
// with "--writer", the file name and "a" or "b"; work gets "c". Each copy
// must end with exit code 0.
void runThreeWriters(const QString &fileName, const std::function<void(const QString &copy)> &work);

// A file system of a few kilobytes mounted on a new folder for one test, so
// that writes meet a full disk; unmounted when it goes. Mounting needs the
// right to (root in a container); without it failure() says why and the
// test skips.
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
    // So many bytes more can be written from now on.
    void setRoom(qint64 room) { m_room = room; }

protected:
    qint64 writeSome(int descriptor, const char *data, qint64 size) override;

private:
    qint64 m_room;
};

class SmallDisk
{
public:
    // size as mount takes it: "64k".
    explicit SmallDisk(const QString &folder, const char *size = "64k");
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Empty when the file system is mounted.
    QString failure() const { return m_failure; }
    QString filePath(const QString &name) const;
    // Takes every free byte of the disk; makeRoom gives them back.
    void fill();
    void makeRoom();

private:
    QString m_folder;
    QString m_failure;
    bool m_mounted = false;
};
