#pragma once

#include "core/skinregistry.h"

#include <QByteArray>
#include <QStringList>

// Earlier versions kept the registered skins in the settings file, one key
// of the group "Options/Skins" each: the skin's name as the key, its file as
// the value. A file that holds a hundred and fifty thousand of them takes
// QSettings over a second to read, so they are taken out of its text
// directly, the way QSettings wrote them: keys of ASCII letters, digits and
// "_-." with "%XX"/"%UXXXX" codes, "\" between levels, values of plain text.
//
// True, with text left without those lines and skins holding them in the
// order of the file, when every key of the group is written that way (a file
// without skins gives true and no skins); false, with text and skins left
// alone, when any is not: QSettings then reads them all.
bool takeEarlierSkins(QByteArray &text, SkinRegistry::Skins &skins);

// The skin name of a key of that group (levels below it joined by "/"):
// earlier versions kept "/" and "\" of a name as "%2F" and "%5C", and "%"
// as "%25", as a settings key cannot hold them.
QString earlierSkinName(const QString &key);

// The skins of an earlier version's settings as the skin list takes them:
// names written in several letter cases are one skin, the one listed last
// (its spelling and file); the name of the program's own look is no skin.
// Gives a line of text for each skin left out, saying why.
SkinRegistry::Skins MergedEarlierSkins(const SkinRegistry::Skins &skins, QStringList &leftOut);
