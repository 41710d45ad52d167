/*
 * Shows the editor's warnings and questions in QMessageBox boxes, each under the editor's caption,
 * and turns the buttons pressed into the EditorMessages answers.
 */
#include "skinwright/ui/editormessages.h"

#include <QMessageBox>

namespace {

const QString caption = QStringLiteral("SkinWright");

} // namespace

EditorMessages::~EditorMessages() = default;

void DesktopEditorMessages::warn(QWidget *owner, const QString &text)
{
    QMessageBox::warning(owner, caption, text);
}

bool DesktopEditorMessages::confirm(QWidget *owner, const QString &question)
{
    // No is the default button, so pressing Enter alone does not confirm.
    return QMessageBox::question(
               owner, caption, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

EditorMessages::Unsaved DesktopEditorMessages::askUnsaved(QWidget *owner)
{
    const QMessageBox::StandardButton answer = QMessageBox::question(owner, caption,
        QStringLiteral("Скин изменён. Сохранить изменения?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return Unsaved::Save;
    if (answer == QMessageBox::Discard)
        return Unsaved::Discard;
    // Any answer other than Save or Discard, including a box closed without a button, gives
    // Cancel.
    return Unsaved::Cancel;
}
