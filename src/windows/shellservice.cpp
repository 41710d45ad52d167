/*
 * Handles the shell requests through QDesktopServices, QProcess and QCoreApplication, and adds a
 * helper that tries known calculators in turn.
 */
#include "windows/shellservice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

ShellService::~ShellService() = default;

bool DesktopShellService::openAddress(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

bool DesktopShellService::startProgram(const QString &program, const QStringList &arguments)
{
    // A name without a slash is searched for on PATH; a name with a slash is used as given.
    const QString path
        = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, arguments);
}

void DesktopShellService::endProgram()
{
    QCoreApplication::exit(0);
}

void startCalculator(ShellService &shell)
{
    static const char *const calculators[] = {
        "gnome-calculator",
        "kcalc",
        "galculator",
        "qalculate-gtk",
        "speedcrunch",
        "xcalc",
    };
    // Stops at the first calculator that starts; when none starts, nothing is reported.
    for (const char *calculator : calculators) {
        if (shell.startProgram(QString::fromLatin1(calculator)))
            return;
    }
}
