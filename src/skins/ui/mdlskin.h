#pragma once

#include <QString>

#include <QtGlobal>

class FormRegistry;
class QListWidget;
class QPixmap;
class QWidget;
class SettingsStore;

// Skins: applying a skin file to every window, registering skin files and
// listing them. The values of the skin applied last stay in the registry's
// SkinState for the run.
namespace mdlSkin {

// Reads the skin file into SkinState and gives each window of the program
// (created hidden where it is not loaded yet) the skin's colours and
// pictures. Every step that fails is skipped: a missing file still colours
// the windows with what SkinState holds; a file too large to be read whole
// changes nothing. Shows nothing and reports nothing.
void ApplySkin(FormRegistry &forms, const QString &path);

// Registers the skin file under the name its file gives and appends that
// name to the list. The name is not looked for first.
void RegisterSkin(SettingsStore &settings, const QString &path, QListWidget *lstSkins);

// Appends the name of every registered skin file to the list, as each file
// states it; a file that is gone gives an item without text. A failing
// settings store ends the filling without a message.
void LoadSkinList(SettingsStore &settings, QListWidget *lstSkins);

// Appends a skin name to the list. The item shows the name up to a
// character of code 0 (a file without a name shows an item without text)
// and keeps the whole name for looking up its skin file.
void appendSkinName(QListWidget *lstSkins, const QString &name);

// Loads a skin picture: an empty path gives no picture (true, picture
// null); a path that does not name a readable picture of a sensible size
// gives false and leaves the picture alone. "\" and "/" both separate folders.
bool LoadSkinPicture(const QString &path, QPixmap &picture);

// The text colour or the background colour (&H00BBGGRR) of a control, the
// way a skin sets it (setControlTextColor, setControlBackColor).
void setTextColor(QWidget *control, qint32 color);
void setBackColor(QWidget *control, qint32 color);

} // namespace mdlSkin
