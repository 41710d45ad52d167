/*
 * Returns the version text that the build defines as SOLVIKA_VERSION.
 */
#include "windows/programinfo.h"

QString ProgramInfo::version()
{
    return QStringLiteral(SOLVIKA_VERSION);
}
