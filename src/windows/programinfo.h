#pragma once

#include <QString>

// The program's own addresses, named wherever the program shows or opens them.
namespace ProgramInfo {

inline const QString webAddress = QStringLiteral("http://www.solvika.ru");
inline const QString webAddressWithoutScheme = QStringLiteral("www.solvika.ru");
inline const QString mailAddress = QStringLiteral("tarnavin@solvika.ru");
inline const QString mailSubject = QStringLiteral("Программа Solvika");
inline const QString skinCatalogue = webAddress + QStringLiteral("/soft/zuzuvora/direredi.htm");

// The program's version, as the build names it (project(VERSION)).
QString version();

// A link that opens a new mail to address with subject.
inline QString mailLink(const QString &address, const QString &subject)
{
    return QStringLiteral("mailto:") + address + QStringLiteral("?Subject=") + subject;
}

// A mail to the program's author.
inline QString mailLink(const QString &subject = mailSubject)
{
    return mailLink(mailAddress, subject);
}

} // namespace ProgramInfo
