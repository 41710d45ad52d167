/*
 * Records each start attempt; only installed programs succeed, and only their arguments are kept.
 */
#include "common/fakeshellservice.h"

bool FakeShellService::startProgram(const QString &program, const QStringList &arguments)
{
    startAttempts.append(program);
    if (!installed.contains(program))
        return false;
    startedArguments.append(arguments);
    return true;
}
