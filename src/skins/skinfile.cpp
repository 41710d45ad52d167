/*
 * Reads skin files through clsINI: SkinNameInFile takes the name from section Main, and
 * ReadSkinFile copies the twelve picture entries and the two colours of section Pictures into a
 * SkinState. Each picture value is first checked with IsInsideSkinFolder and replaced by the
 * missing-value text when it leads out, and only then gets the folder from SkinFolder put in
 * front.
 */
#include "skins/skinfile.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "core/skinstate.h"
#include "skins/clsini.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString pictures = QStringLiteral("Pictures");

// Only a value of spaces or nothing counts as white; the missing-value text is not blank after
// TrimSpaces and goes to WholeFromText like any other text.
void readColor(const clsINI &ini, const QString &key, qint32 &color)
{
    const QString value = ini.Value(pictures, key);
    if (TrimSpaces(value).isEmpty()) {
        color = 0xFFFFFF;
        return;
    }
    try {
        color = WholeFromText(value);
    } catch (const RuntimeError &) {
        // Not a whole number: the colour stays as the last skin left it.
    }
}

} // namespace

// lastIndexOf gives -1 when neither separator is there, so left(0) gives an empty text;
// "C:\Skins\a.vkn" has its last "\" at 8 and gives "C:\Skins\".
QString SkinFolder(const QString &path)
{
    const qsizetype separator
        = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.left(separator + 1);
}

QString SkinNameInFile(const QString &path)
{
    clsINI ini;
    ini.FileName(path);
    return ini.Value(QStringLiteral("Main"), QStringLiteral("SkinName"));
}

bool IsInsideSkinFolder(const QString &folder, const QString &value)
{
    // Backslashes become slashes first, so both separators are judged alike by QDir.
    const QString relative = QString(value).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "/etc/passwd", "C:/boot.ini", "//server/share": a skin names its own files only.
    if (relative.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(relative)
        || (relative.size() > 1 && relative.at(1) == QLatin1Char(':')))
        return false;
    // The base is made absolute and given a trailing slash, so that a folder "skins2" does not
    // pass as being inside "skins".
    QString base = QDir::cleanPath(
        QDir(QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'))).absolutePath());
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // cleanPath folds "..": base "/s/" with "../x" gives "/x", which fails the prefix test.
    const QString full = QDir::cleanPath(base + relative);
    if (!full.startsWith(base))
        return false;
    // A link inside the folder may lead anywhere: where the file really is counts.
    const QString real = QFileInfo(full).canonicalFilePath();
    // The canonical path is empty when the file is not there; then a plain missing file passes and
    // a dangling link does not.
    if (real.isEmpty())
        return !QFileInfo(full).isSymLink();
    // The base is resolved too, so that links on the way to the folder itself do not make every
    // file look outside.
    QString realBase = QFileInfo(base).canonicalFilePath();
    if (!realBase.endsWith(QLatin1Char('/')))
        realBase += QLatin1Char('/');
    return real.startsWith(realBase);
}

bool ReadSkinFile(const QString &path, SkinState &state, QStringList *outside)
{
    clsINI ini;
    ini.FileName(path);
    // A refused file returns before the state is touched.
    if (ini.Refused())
        return false;
    const QString folder = SkinFolder(path);

    QString *const fields[] = { &state.imgMain, &state.imgSubMain, &state.imgFon, &state.a1,
        &state.i1, &state.s1, &state.a2, &state.i2, &state.s2, &state.a3, &state.i3, &state.s3 };
    const char *const keys[] = { "imgMain", "imgSubMain", "imgFon", "a1", "i1", "s1", "a2", "i2",
        "s2", "a3", "i3", "s3" };
    // fields and keys pair by position; both hold twelve entries.
    for (int index = 0; index < 12; ++index)
        *fields[index] = ini.Value(pictures, QLatin1String(keys[index]));

    readColor(ini, QStringLiteral("ForeColor"), state.ForeColor);
    readColor(ini, QStringLiteral("BackColor"), state.BackColor);

    for (QString *field : fields) {
        // A value holding U+0000 is already a missing key and is not checked.
        if (!field->isEmpty() && !field->contains(QChar(u'\0'))
            && !IsInsideSkinFolder(folder, *field)) {
            if (outside)
                outside->append(*field);
            *field = clsINI::missingValue();
        }
    }
    // An empty value stays empty: it removes the picture.
    for (QString *field : fields) {
        // The missing-value text is not empty either, so it also gets the folder in front.
        if (!field->isEmpty())
            field->prepend(folder);
    }
    return true;
}
