#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a file, empty when it cannot be read.
QByteArray fileContents(const QString &fileName);

// Writes the bytes as the whole file; a file that cannot be written fails
// the running test.
void writeFileContents(const QString &fileName, const QByteArray &bytes);
