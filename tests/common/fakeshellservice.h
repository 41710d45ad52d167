#pragma once

#include "windows/shellservice.h"

#include <QStringList>

// Records what the program asks of the desktop; starts nothing.
class FakeShellService : public ShellService
{
public:
    bool openAddress(const QString &address) override
    {
        addresses.append(address);
        return opensAddresses;
    }
    bool startProgram(const QString &program, const QStringList &arguments = {}) override;
    void endProgram() override { ++endRequests; }

    QStringList addresses;
    bool opensAddresses = true; // false: the desktop has no program for them
    QStringList startAttempts;  // every program the code tried to start
    QStringList installed;      // programs that start successfully
    QList<QStringList> startedArguments;
    int endRequests = 0;
};
