/*
 * Gives the interface its out-of-line destructor and makes the desktop version show Qt's standard
 * information box.
 */
#include "graph/ui/messageboxes.h"

#include <QMessageBox>

MessageBoxes::~MessageBoxes() = default;

void DesktopMessageBoxes::information(QWidget *owner, const QString &title, const QString &text)
{
    QMessageBox::information(owner, title, text);
}
