#include "windows/cdlgex.h"

#include "core/bgrcolor.h"
#include "windows/dialogservice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

namespace {

// The colour dialog starts from RGBResult only with this bit of flags.
constexpr qint32 colorFromResultFlag = 0x1;
constexpr int customColorCount = 16;

} // namespace

const char *DialogCancelled::what() const noexcept
{
    return "The dialog was cancelled";
}

CdlgEx::CdlgEx(DialogService &dialogs)
    : m_dialogs(dialogs)
{
}

QStringList CdlgEx::nameFilters(const QString &filter)
{
    if (filter.isEmpty())
        return {};
    const QStringList items = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int index = 0; index < items.size(); index += 2) {
        const QString &description = items[index];
        // Patterns are separated by ";" in the Filter text, by blanks in a
        // name filter. A description without a pattern lists every file.
        QString patterns = items.value(index + 1)
                               .split(QLatin1Char(';'), Qt::SkipEmptyParts)
                               .join(QLatin1Char(' '))
                               .trimmed();
        if (patterns.isEmpty())
            patterns = QStringLiteral("*");
        filters.append(description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

bool CdlgEx::ShowOpen()
{
    return showFileDialog(FileDialog::Open);
}

bool CdlgEx::ShowSave()
{
    return showFileDialog(FileDialog::Save);
}

bool CdlgEx::showFileDialog(FileDialog kind)
{
    FileDialogRequest request;
    request.owner = hOwner;
    request.title = DialogTitle;
    request.nameFilters = nameFilters(Filter);
    request.selectedFilter
        = FilterIndex >= 1 && FilterIndex <= request.nameFilters.size() ? FilterIndex - 1 : 0;
    request.directory = InitDir.isEmpty() ? QCoreApplication::applicationDirPath() : InitDir;
    request.fileName = FileName;
    request.defaultSuffix = DefaultExt;
    request.confirmOverwrite = OverwritePrompt;

    std::optional<SavedFileChoice> chosen;
    if (kind == FileDialog::Open) {
        if (const std::optional<QString> path = m_dialogs.openFile(request))
            chosen = SavedFileChoice { *path, request.selectedFilter };
    } else {
        chosen = m_dialogs.saveFileOfType(request);
    }
    if (!chosen || chosen->path.isEmpty())
        return cancelled();
    FileName = chosen->path;
    FileTitle = QFileInfo(chosen->path).fileName();
    // The file type chosen in the dialog is offered first the next time.
    if (kind == FileDialog::Save && !request.nameFilters.isEmpty())
        FilterIndex = chosen->filter + 1;
    return true;
}

bool CdlgEx::ShowColor()
{
    ColorDialogRequest request;
    request.owner = hOwner;
    request.initial = (flags & colorFromResultFlag) ? QColor::fromRgb(rgbFromBgr(RGBResult))
                                                    : QColor(Qt::black);
    // The custom colours are white at every opening; what the user adds to
    // them is not kept.
    for (int index = 0; index < customColorCount; ++index)
        request.customColors.append(QColor(Qt::white));

    const std::optional<QColor> chosen = m_dialogs.chooseColor(request);
    if (!chosen || !chosen->isValid())
        return cancelled();
    RGBResult = bgrFromRgb(chosen->rgb());
    return true;
}

bool CdlgEx::cancelled()
{
    if (CancelError)
        throw DialogCancelled();
    return false;
}
