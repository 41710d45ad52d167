/*
 * Acts as a dialog service for tests. Every call records its request or its title and text in a
 * public list. File and colour answers come from queues the test fills beforehand, taken front
 * first, and an empty queue answers as a cancel.
 */
#include "common/fakedialogservice.h"

#include <QPrinter>

std::optional<QString> FakeDialogService::openFile(const FileDialogRequest &request)
{
    openRequests.append(request);
    // takeFirst uses up the answer, and openFile and saveFile draw from the same queue, so answers
    // go out in call order.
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

std::optional<SavedFileChoice> FakeDialogService::saveFileOfType(const FileDialogRequest &request)
{
    saveRequests.append(request);
    // Both queues are read before the cancel check, so a cancelled call still uses up a queued
    // type. With no type queued, the request's preselected filter is returned.
    const std::optional<QString> path
        = fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
    const int type = typeAnswers.isEmpty() ? request.selectedFilter : typeAnswers.takeFirst();
    if (!path)
        return std::nullopt;
    return SavedFileChoice { *path, type };
}

bool FakeDialogService::print(QPrinter &printer, QWidget *)
{
    ++printRequests;
    // An empty printTo acts as a cancelled print dialog. Otherwise the printer writes a PDF to
    // that file, so no real printer is needed.
    if (printTo.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    return true;
}

void FakeDialogService::information(QWidget *, const QString &title, const QString &text)
{
    messages.append({ title, text });
}

void FakeDialogService::warning(QWidget *, const QString &title, const QString &text)
{
    warnings.append({ title, text });
}

bool FakeDialogService::question(QWidget *, const QString &title, const QString &text)
{
    questions.append({ title, text });
    return questionAnswer;
}

UnsavedAnswer FakeDialogService::askUnsaved(QWidget *, const QString &title, const QString &text)
{
    unsavedQuestions.append({ title, text });
    return unsavedAnswer;
}
