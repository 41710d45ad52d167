#pragma once

#include <QString>
#include <QtGlobal>

// The values of the skin applied last in this run: the full paths of its
// twelve pictures and its two colours (&H00BBGGRR). Until a skin is applied
// the pictures are empty and the colours those of the standard look (white
// text on dark grey), so a skin whose colours cannot be read keeps its text
// readable; a skin file that lacks a key leaves its field as it was.
struct SkinState {
    QString imgMain;
    QString imgSubMain;
    QString imgFon;
    QString a1;
    QString i1;
    QString s1;
    QString a2;
    QString i2;
    QString s2;
    QString a3;
    QString i3;
    QString s3;
    qint32 BackColor = 0x353535;
    qint32 ForeColor = 0xFFFFFF;
};
