#pragma once

#include <QString>

// The program's own addresses, named wherever the program shows or opens them.
namespace ProgramInfo {

inline const QString webAddress = QStringLiteral("http://www.solvika.ru");
inline const QString webAddressWithoutScheme = QStringLiteral("www.solvika.ru");
inline const QString mailAddress = QStringLiteral("tarnavin@solvika.ru");
inline const QString mailSubject = QStringLiteral("Программа Solvika");
inline const QString skinCatalogue = webAddress + QStringLiteral("/soft/zuzuvora/direredi.htm");

inline QString mailLink(const QString &subject = mailSubject)
{
    return QStringLiteral("mailto:") + mailAddress + QStringLiteral("?Subject=") + subject;
}

} // namespace ProgramInfo
