#pragma once

#include <QString>
#include <QStringList>

struct SkinState;

// The folder part of a skin file's path, up to and including its last "\" or
// "/"; empty when there is none. Skin files made on Windows use "\".
QString SkinFolder(const QString &path);

// The name the skin file states (entry SkinName of section "Main"): the
// name it is registered and listed under. A file without one, or one that
// cannot be read, gives the missing-value text.
QString SkinNameInFile(const QString &path);

// Whether a picture value of a skin file names a file inside the skin's
// folder: relative, with "\" or "/", and still inside once "..", and the
// symbolic links on the way, are followed. A picture that is not there is
// inside as far as this goes; it simply does not load.
bool IsInsideSkinFolder(const QString &folder, const QString &value);

// Reads the skin file into the state: the twelve picture values, each with
// the folder put in front unless it is empty (so a missing key gives a path
// that names no picture), and the two colours. An empty colour is white; one
// that is not a whole number leaves the colour as it was. A picture value
// that leads out of the skin's folder is taken as a missing key, and
// outside, when given, gets the value as the file writes it. A file that is
// too large to be read whole leaves the state alone and gives false.
bool ReadSkinFile(const QString &path, SkinState &state, QStringList *outside = nullptr);
