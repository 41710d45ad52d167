#pragma once

#include <QList>

class Form;
class FormRegistry;
struct QMetaObject;

// One window of the program: how the registry creates and finds it, which
// link of the functions menu opens it, and where it stands when every window
// is unloaded and when a skin is applied to every window.
struct WindowEntry {
    const QMetaObject *type;
    Form *(*form)(FormRegistry &forms);         // created on first use
    Form *(*loaded)(const FormRegistry &forms); // nullptr when not loaded
    int menuLink;
    int unloadPlace;
    int skinPlace;
};

// The list of the program's windows. A new window is one entry in
// windowlist.cpp; the functions menu, unloading every window and applying a
// skin all follow it.
namespace WindowList {

inline constexpr int noMenuLink = -1;
// The window takes no skin from the skin list (it may style itself).
inline constexpr int noSkin = -1;
// Unloaded after every other window, also those the list does not know.
inline constexpr int unloadedLast = 1000;

const QList<WindowEntry> &all();
QList<WindowEntry> inUnloadOrder();
// Only the windows that take a skin.
QList<WindowEntry> inSkinOrder();
// The window a link of the functions menu opens, or nullptr.
const WindowEntry *atMenuLink(int link);

} // namespace WindowList
