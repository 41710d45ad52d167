#pragma once

#include <QString>

class SettingsStore;

// Registers the skins that come with the program, once per settings file: on
// the first start every skin file in the shipped folder (and one folder level
// below it) is registered under the name its file gives, unless a skin of
// that name is registered already. Later starts leave the list alone, so a
// skin the user removed stays removed; a start that could not write the list
// (a full disk) is not the first, and the next one registers them again.
void RegisterShippedSkins(SettingsStore &settings, const QString &folder);
