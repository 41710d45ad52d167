#pragma once

#include <QByteArray>
#include <QList>
#include <QStandardPaths>
#include <QString>

#include <functional>

class CdlgEx;
class DialogService;
class SettingsStore;
class QWidget;

// One type of file a save dialog offers.
struct SavedFileType {
    QString description; // "Рисунок в формате PNG"
    QString suffix;      // "png", without the dot
};

// One kind of file the program saves (the graph's pictures, the solutions).
struct SavedFileKind {
    // Where the folder and the type of the last save of this kind are kept.
    QString settingsSection;
    // The user's folder for such files, where the first dialog opens.
    QStandardPaths::StandardLocation place = QStandardPaths::DocumentsLocation;
    QList<SavedFileType> types; // in the order the dialog lists them
    QString title;              // of the dialog; empty: the desktop's own
    QString proposedName;       // without extension; empty: none
    // The start of the message when the file cannot be written, followed by
    // ": " and the reason.
    QString failure;
};

// The save dialog of one kind of file over a window's dialog object. The
// dialog opens where the user can write: with the choice made last in the
// window, else in the folder of the last save of its kind, else in the
// user's folder for such files, else at home; the type saved last is offered
// first. The file is written whole under the name the chosen type completes,
// after asking before an existing file is replaced; a file that cannot be
// written is reported with the reason, and the choice stays for another try.
class SaveDialog
{
public:
    SaveDialog(
        CdlgEx &files, DialogService &dialogs, SettingsStore &settings, const SavedFileKind &kind);

    // Shows the dialog and writes what bytesOf gives for the chosen type
    // (an index into the kind's types; empty bytes: nothing could be made).
    // True when the file was written.
    bool save(QWidget *owner, const std::function<QByteArray(int type)> &bytesOf);

    // The folder of the first dialog: the last one saved into while it can
    // be written to, else the user's folder of the kind, else home.
    QString startFolder() const;
    // The index of the type saved last; the first type when none was.
    int startType() const;

private:
    // Asks for the file until a name is given that may be written; the path
    // with the index of its type, or an empty path when the user cancelled.
    QString choose(QWidget *owner, int &type);

    CdlgEx &m_files;
    DialogService &m_dialogs;
    SettingsStore &m_settings;
    const SavedFileKind &m_kind;
};
