#pragma once

#include <QString>

class Form;
class FormRegistry;
struct QMetaObject;

// One window of the program: how the registry creates and finds it, what the
// user calls it, which link of the functions menu opens it, where it stands
// when every window is unloaded and when a skin is applied to every window,
// and which section of the help explains it. Its id is its class name,
// "frmKvadro".
struct FormEntry {
    static constexpr int noMenuLink = -1;
    // The window takes no skin from the skin list (it may style itself).
    static constexpr int noSkin = -1;
    // Unloaded after every other window, also those the list does not know.
    static constexpr int unloadedLast = 1000;

    const QMetaObject *type;
    Form *(*form)(FormRegistry &forms);         // created on first use
    Form *(*loaded)(const FormRegistry &forms); // nullptr when not loaded
    QString title;                              // "Квадратное уравнение"
    int menuLink;
    int unloadPlace;
    int skinPlace;
    QString helpSection; // an anchor of the help document, "quadratic"

    QString id() const;
};
