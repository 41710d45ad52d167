#pragma once

class DialogService;
class QString;
class QWidget;
class ShellService;

// Opens a web page or a new mail with the desktop's program for it. When the
// desktop has none, a message says so and offers to copy the address (the
// plain mail address of a mail link) for the pupil to use elsewhere.
void openDesktopAddress(
    ShellService &shell, DialogService &dialogs, QWidget *owner, const QString &address);

// What the pupil is shown and can copy for address: a mail link gives its
// plain mail address, anything else stays as it is.
QString readableAddress(const QString &address);
