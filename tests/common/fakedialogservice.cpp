#include "common/fakedialogservice.h"

std::optional<QString> FakeDialogService::openFile(const FileDialogRequest &request)
{
    openRequests.append(request);
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
}

std::optional<QString> FakeDialogService::saveFile(const FileDialogRequest &request)
{
    saveRequests.append(request);
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
}

std::optional<QColor> FakeDialogService::chooseColor(const ColorDialogRequest &request)
{
    colorRequests.append(request);
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.takeFirst();
}

void FakeDialogService::information(QWidget *, const QString &title, const QString &text)
{
    messages.append({ title, text });
}
