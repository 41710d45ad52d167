#pragma once

#include <QChar>

// A character in lower case; the letters of formulas are mostly ASCII,
// which needs no look-up in the Unicode tables.
inline QChar lowered(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= 'A' && u <= 'Z') ? QChar(char16_t(u + ('a' - 'A'))) : c;
    return c.toLower();
}
