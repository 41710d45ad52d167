#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

// What a file dialog is asked to show.
struct FileDialogRequest {
    QWidget *owner = nullptr;
    QString title;           // empty: the desktop's own caption
    QStringList nameFilters; // "Description (*.a *.b)"; empty: every file
    int selectedFilter = 0;  // index into nameFilters
    QString directory;       // the folder the dialog opens in
    QString fileName;        // proposed in the name box
    QString defaultSuffix;   // added to a name typed without one
    // A save dialog asks before an existing file is chosen; off where the
    // program asks about the file it completes the name to.
    bool confirmOverwrite = true;
};

// What a colour dialog is asked to show.
struct ColorDialogRequest {
    QWidget *owner = nullptr;
    QColor initial;
    QList<QColor> customColors;
};

// The file chosen in a save dialog and the index of the file type chosen
// with it (into the request's nameFilters).
struct SavedFileChoice {
    QString path;
    int filter = 0;
};

// What to do with changes that are not saved yet.
enum class UnsavedAnswer { Save, Discard, Cancel };

// The desktop's file and colour dialogs and its message boxes. Each call is
// modal; a dialog returns nothing when the user cancels. Windows reach it
// through the form registry, so tests script the answers instead of showing
// real dialogs.
class DialogService
{
public:
    virtual ~DialogService();

    // The full path of the chosen existing file.
    virtual std::optional<QString> openFile(const FileDialogRequest &request) = 0;
    // The full path of the file to write.
    virtual std::optional<QString> saveFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QColor> chooseColor(const ColorDialogRequest &request) = 0;
    // The file to write and the file type chosen for it.
    virtual std::optional<SavedFileChoice> saveFileOfType(const FileDialogRequest &request) = 0;
    // The desktop's print dialog; false when the user cancels. The printer
    // keeps what the user chose.
    virtual bool print(QPrinter &printer, QWidget *owner) = 0;
    // An information box: information icon, title, text, an OK button.
    virtual void information(QWidget *owner, const QString &title, const QString &text) = 0;
    // A warning box: warning icon, title, text, an OK button.
    virtual void warning(QWidget *owner, const QString &title, const QString &text) = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool question(QWidget *owner, const QString &title, const QString &text) = 0;
    // A question with Save (the default), Discard and Cancel.
    virtual UnsavedAnswer askUnsaved(QWidget *owner, const QString &title, const QString &text) = 0;
};
