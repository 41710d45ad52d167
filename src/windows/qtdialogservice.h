/*
 * Declares the Qt implementation of DialogService; each method shows a modal dialog over the given
 * owner and returns when the dialog closes.
 */
#pragma once

#include "windows/dialogservice.h"

// The dialogs of the desktop through QFileDialog, QColorDialog, QPrintDialog
// and QMessageBox.
class QtDialogService : public DialogService
{
public:
    std::optional<QString> openFile(const FileDialogRequest &request) override;
    std::optional<QString> saveFile(const FileDialogRequest &request) override;
    std::optional<QColor> chooseColor(const ColorDialogRequest &request) override;
    // Like saveFile, but it also returns the index of the name filter the user left selected.
    std::optional<SavedFileChoice> saveFileOfType(const FileDialogRequest &request) override;
    bool print(QPrinter &printer, QWidget *owner) override;
    void information(QWidget *owner, const QString &title, const QString &text) override;
    void warning(QWidget *owner, const QString &title, const QString &text) override;
    bool question(QWidget *owner, const QString &title, const QString &text) override;
    UnsavedAnswer askUnsaved(QWidget *owner, const QString &title, const QString &text) override;
};
