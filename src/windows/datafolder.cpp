/*
 * Finds a data file by trying the program's folder, then ../share/solvika beside it (canonicalised
 * so the .. is gone), and otherwise returns the built-in SOLVIKA_DATA_DIR path unchecked.
 */
#include "windows/datafolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#ifndef SOLVIKA_DATA_DIR
#define SOLVIKA_DATA_DIR "/usr/share/solvika"
#endif

QString dataPath(const QString &relative)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + QLatin1Char('/') + relative;
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = programFolder + QStringLiteral("/../share/solvika/") + relative;
    if (QFileInfo::exists(installed))
        return QFileInfo(installed).canonicalFilePath();
    return QStringLiteral(SOLVIKA_DATA_DIR "/") + relative;
}
