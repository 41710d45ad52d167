#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <exception>

class DialogService;
class QWidget;

// Raised by a show operation that the user cancelled while CancelError is set.
class DialogCancelled : public std::exception
{
public:
    const char *what() const noexcept override;
};

// The common dialogs of one window: the caller sets properties, calls a show
// operation and reads the outcome back from the properties. Properties keep
// their values between calls, so a file dialog opens with the name chosen
// last. A cancelled dialog changes no property.
class CdlgEx
{
public:
    explicit CdlgEx(DialogService &dialogs);

    bool CancelError = false; // a cancelled dialog raises DialogCancelled
    QWidget *hOwner = nullptr;
    qint32 flags = 0;
    QString DialogTitle; // empty: the desktop's own caption
    QString DefaultExt;
    QString FileName;            // full path; also proposed when a file dialog opens
    QString FileTitle;           // the chosen file's name without its folder
    QString Filter;              // "Description|*.a|Description|*.b;*.c"
    qint32 FilterIndex = 0;      // 1 selects the first pair of Filter; ShowSave sets the chosen one
    QString InitDir;             // empty: the program's folder
    quint32 RGBResult = 0;       // &H00BBGGRR
    bool OverwritePrompt = true; // the save dialog asks before an existing file is chosen

    // Each returns true when the user confirmed the dialog.
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();

    // The file types of a Filter text in the form the file dialogs take.
    static QStringList nameFilters(const QString &filter);

private:
    enum class FileDialog { Open, Save };
    bool showFileDialog(FileDialog kind);
    bool cancelled();

    DialogService &m_dialogs;
};
