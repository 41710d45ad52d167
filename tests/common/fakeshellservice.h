#pragma once

#include "windows/shellservice.h"

#include <QStringList>

// Records what the program asks of the desktop; starts nothing.
class FakeShellService : public ShellService
{
public:
    void openDocument(const QString &path) override { documents.append(path); }
    void openAddress(const QString &address) override { addresses.append(address); }
    bool startProgram(const QString &program, const QStringList &arguments = {}) override;
    void endProgram() override { ++endRequests; }

    QStringList documents;
    QStringList addresses;
    QStringList startAttempts; // every program the code tried to start
    QStringList installed;     // programs that start successfully
    QList<QStringList> startedArguments;
    int endRequests = 0;
};
