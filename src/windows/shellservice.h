#pragma once

#include <QString>
#include <QStringList>

// What the program asks of the desktop: open an address (a web page, a new
// mail) with the user's default program, start another program without
// waiting for it, and end the program. Windows reach it through the form registry, so tests
// can record the requests instead of starting anything.
class ShellService
{
public:
    virtual ~ShellService();

    // False when the desktop has no program for the address.
    virtual bool openAddress(const QString &address) = 0;
    // False when the program could not be started (not installed, say).
    virtual bool startProgram(const QString &program, const QStringList &arguments = {}) = 0;
    // Ends the program at once; no window's closing handling runs.
    virtual void endProgram() = 0;
};

// The desktop's own handlers: QDesktopServices and QProcess.
class DesktopShellService : public ShellService
{
public:
    bool openAddress(const QString &address) override;
    bool startProgram(const QString &program, const QStringList &arguments = {}) override;
    void endProgram() override;
};

// Starts the first calculator of the desktop that can be started; does
// nothing when none is installed.
void startCalculator(ShellService &shell);
