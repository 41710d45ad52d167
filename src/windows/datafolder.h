#pragma once

class QString;

// Where a file or folder of the program's data (help, sample skins) is, by
// its path relative to the data folder: beside the program (the build tree,
// an unpacked copy), in the installation the program runs from
// (bin/../share/solvika), or else in the data folder it was built for,
// whether or not the path is there.
QString dataPath(const QString &relative);
