#pragma once

#include <QString>

struct SkinState;

// The folder part of a skin file's path, up to and including its last "\" or
// "/"; empty when there is none. Skin files made on Windows use "\".
QString SkinFolder(const QString &path);

// The name the skin file states (entry SkinName of section "Main"): the
// name it is registered and listed under. A file without one, or one that
// cannot be read, gives the missing-value text.
QString SkinNameInFile(const QString &path);

// Reads the skin file into the state: the twelve picture values, each with
// the folder put in front unless it is empty (so a missing key gives a path
// that names no picture), and the two colours. An empty colour is white; one
// that is not a whole number leaves the colour as it was. A file that is too
// large to be read whole leaves the state alone and gives false.
bool ReadSkinFile(const QString &path, SkinState &state);
