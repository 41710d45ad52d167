#pragma once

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
