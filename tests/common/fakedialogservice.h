#pragma once

#include "windows/dialogservice.h"

#include <QList>

#include <optional>

// Answers the program's dialogs from a script instead of showing them, and
// records what each dialog and message box was asked to show. An unscripted
// dialog is cancelled.
class FakeDialogService : public DialogService
{
public:
    std::optional<QString> openFile(const FileDialogRequest &request) override;
    std::optional<QString> saveFile(const FileDialogRequest &request) override;
    std::optional<QColor> chooseColor(const ColorDialogRequest &request) override;
    std::optional<SavedFileChoice> saveFileOfType(const FileDialogRequest &request) override;
    // Accepts when printTo names a file: the printer then writes a PDF there.
    bool print(QPrinter &printer, QWidget *owner) override;
    void information(QWidget *owner, const QString &title, const QString &text) override;
    void warning(QWidget *owner, const QString &title, const QString &text) override;
    bool question(QWidget *owner, const QString &title, const QString &text) override;
    UnsavedAnswer askUnsaved(QWidget *owner, const QString &title, const QString &text) override;

    struct Message {
        QString title;
        QString text;
    };

    // The answers of the coming dialogs, first in first out; nullopt cancels.
    QList<std::optional<QString>> fileAnswers;
    QList<std::optional<QColor>> colorAnswers;
    // The file type chosen in the coming save dialogs; missing: the proposed one.
    QList<int> typeAnswers;
    QString printTo;
    int printRequests = 0;
    // The answer of every coming question, and of every question about
    // unsaved changes.
    bool questionAnswer = false;
    UnsavedAnswer unsavedAnswer = UnsavedAnswer::Cancel;

    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;
    QList<ColorDialogRequest> colorRequests;
    QList<Message> messages; // information boxes
    QList<Message> warnings;
    QList<Message> questions;
    QList<Message> unsavedQuestions;
};
