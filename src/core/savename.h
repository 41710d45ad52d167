#pragma once

#include <QString>
#include <QStringList>

// The file a name chosen in a save dialog is written to.
struct SaveName {
    // The name trimmed of blanks and ended by the extension of the chosen
    // type; empty when no name was given.
    QString path;
    // The name is nothing but an extension of the dialog's types (".bmp"):
    // no file is written, path holds the name as given.
    bool onlyExtension = false;
};

// The file for a name chosen with the type suffixes[type]: a name that ends
// in that extension keeps it, an extension of another of the types is
// replaced ("graph.png" as a bitmap is "graph.bmp", not "graph.png.bmp"),
// dots at the end are dropped, and any other name gets the extension added.
SaveName completeSaveName(const QString &chosen, const QStringList &suffixes, int type);
