/*
 * Opens an address through the shell service and, when that fails, asks whether to copy its
 * readable form to the clipboard; a mailto link is shown as its bare mail address.
 */
#include "windows/desktopaddress.h"

#include "windows/dialogservice.h"
#include "windows/shellservice.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

QString readableAddress(const QString &address)
{
    const QLatin1String mailScheme("mailto:");
    if (!address.startsWith(mailScheme, Qt::CaseInsensitive))
        return address;
    const QString mail = address.mid(mailScheme.size());
    // Without a '?', indexOf gives −1 and left(−1) keeps the whole string, so
    // "mailto:NAME?subject=S" and "mailto:NAME" both give NAME.
    return mail.left(mail.indexOf(QLatin1Char('?')));
}

void openDesktopAddress(
    ShellService &shell, DialogService &dialogs, QWidget *owner, const QString &address)
{
    if (shell.openAddress(address))
        return;
    const QString shown = readableAddress(address);
    // A mail link is known by readableAddress having changed it, so the message names a mail
    // program instead of a browser.
    const bool mail = shown != address;
    const QString text
        = (mail ? QStringLiteral("Не найдена почтовая программа, чтобы написать на адрес")
                : QStringLiteral("Не найден браузер, чтобы открыть адрес"))
        + QStringLiteral("\n") + shown + QStringLiteral("\n\nСкопировать адрес?");
    if (dialogs.question(owner, QStringLiteral("Solvika"), text))
        QGuiApplication::clipboard()->setText(shown);
}
