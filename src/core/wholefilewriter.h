#pragma once

#include <QByteArray>
#include <QString>

// Writes the whole new content of a file so that the file is either the new
// content or exactly what it was: the bytes go into a temporary file in the
// same folder, every write and the sync to the disk are checked and the size
// written is compared, and only then does the temporary file take the file's
// place. A symbolic link at the path keeps pointing at the file it names.
class WholeFileWriter
{
public:
    virtual ~WholeFileWriter();

    // Empty when the file holds bytes; otherwise why it could not be written,
    // as a short Russian text ("Недостаточно места на диске"), and the file
    // is left as it was.
    QString write(const QString &fileName, const QByteArray &bytes);

protected:
    // One write into the temporary file: the number of bytes written, or -1
    // with errno telling why. Tests make it fail.
    virtual qint64 writeSome(int descriptor, const char *data, qint64 size);
};
