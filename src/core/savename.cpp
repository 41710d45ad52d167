#include "core/savename.h"

namespace {

// The extension of the name among the suffixes, with its dot; empty when
// it ends in none of them.
QString knownExtension(const QString &fileName, const QStringList &suffixes)
{
    for (const QString &suffix : suffixes) {
        const QString extension = QLatin1Char('.') + suffix;
        if (fileName.endsWith(extension, Qt::CaseInsensitive))
            return fileName.right(extension.size());
    }
    return QString();
}

} // namespace

SaveName completeSaveName(const QString &chosen, const QStringList &suffixes, int type)
{
    SaveName result;
    const QString path = chosen.trimmed();
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    QString fileName = path.mid(nameStart);
    // "graph." is "graph.png", as a name typed without the dot would be.
    while (fileName.endsWith(QLatin1Char('.')))
        fileName.chop(1);
    if (fileName.isEmpty() || suffixes.isEmpty())
        return result;
    const QString wanted = QLatin1Char('.') + suffixes.value(type, suffixes.first());

    const QString extension = knownExtension(fileName, suffixes);
    if (extension.compare(wanted, Qt::CaseInsensitive) != 0) {
        fileName.chop(extension.size());
        // "graph.png.bmp" as PNG is "graph.png".
        if (!fileName.endsWith(wanted, Qt::CaseInsensitive))
            fileName += wanted;
    }
    if (knownExtension(fileName, suffixes).size() == fileName.size()) {
        result.path = path;
        result.onlyExtension = true;
        return result;
    }
    result.path = path.left(nameStart) + fileName;
    return result;
}
