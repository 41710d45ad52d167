/*
 * Implements the dialog service with Qt's modal dialogs. Open, save and save-by-type share one
 * runner: it builds a QFileDialog from the request and returns the chosen path together with the
 * index of the chosen name filter. Open and save drop that index. The colour dialog first loads
 * the request's custom colours, and the message boxes turn their buttons into a boolean or an
 * UnsavedAnswer.
 */
#include "windows/qtdialogservice.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

std::optional<SavedFileChoice> runFileDialog(
    const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(request.owner, request.title, request.directory);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving accepts any name.
    dialog.setFileMode(
        mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.nameFilters.isEmpty()) {
        dialog.setNameFilters(request.nameFilters);
        // value() gives an empty string for an index outside the list instead of reading past it.
        dialog.selectNameFilter(request.nameFilters.value(request.selectedFilter));
    }
    // The option is inverted: the dialog asks before overwriting only when the request asks for
    // it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    // The selected filter is mapped back to its index in the request; when it is not found, index
    // 0 is reported.
    const int filter = request.nameFilters.indexOf(dialog.selectedNameFilter());
    return SavedFileChoice { chosen.first(), filter < 0 ? 0 : filter };
}

std::optional<QString> pathOf(const std::optional<SavedFileChoice> &choice)
{
    if (!choice)
        return std::nullopt;
    return choice->path;
}

} // namespace

std::optional<QString> QtDialogService::openFile(const FileDialogRequest &request)
{
    return pathOf(runFileDialog(request, QFileDialog::AcceptOpen));
}

std::optional<QString> QtDialogService::saveFile(const FileDialogRequest &request)
{
    return pathOf(runFileDialog(request, QFileDialog::AcceptSave));
}

std::optional<SavedFileChoice> QtDialogService::saveFileOfType(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

bool QtDialogService::print(QPrinter &printer, QWidget *owner)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QColor> QtDialogService::chooseColor(const ColorDialogRequest &request)
{
    // Copies at most as many colours as the dialog has custom slots; these slots are static, so
    // every QColorDialog in the process shares them.
    for (int index = 0; index < request.customColors.size() && index < QColorDialog::customCount();
         ++index)
        QColorDialog::setCustomColor(index, request.customColors[index]);
    QColorDialog dialog(request.initial, request.owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

void QtDialogService::information(QWidget *owner, const QString &title, const QString &text)
{
    QMessageBox::information(owner, title, text);
}

void QtDialogService::warning(QWidget *owner, const QString &title, const QString &text)
{
    QMessageBox::warning(owner, title, text);
}

bool QtDialogService::question(QWidget *owner, const QString &title, const QString &text)
{
    // No is the default button, so pressing Enter declines.
    return QMessageBox::question(
               owner, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

UnsavedAnswer QtDialogService::askUnsaved(QWidget *owner, const QString &title, const QString &text)
{
    const QMessageBox::StandardButton answer = QMessageBox::question(owner, title, text,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return UnsavedAnswer::Save;
    if (answer == QMessageBox::Discard)
        return UnsavedAnswer::Discard;
    return UnsavedAnswer::Cancel;
}
