#include "skins/skinfile.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "core/skinstate.h"
#include "skins/clsini.h"

#include <algorithm>

namespace {

const QString pictures = QStringLiteral("Pictures");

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

bool ReadSkinFile(const QString &path, SkinState &state)
{
    clsINI ini;
    ini.FileName(path);
    if (ini.Refused())
        return false;
    const QString folder = SkinFolder(path);

    QString *const fields[] = { &state.imgMain, &state.imgSubMain, &state.imgFon, &state.a1,
        &state.i1, &state.s1, &state.a2, &state.i2, &state.s2, &state.a3, &state.i3, &state.s3 };
    const char *const keys[] = { "imgMain", "imgSubMain", "imgFon", "a1", "i1", "s1", "a2", "i2",
        "s2", "a3", "i3", "s3" };
    for (int index = 0; index < 12; ++index)
        *fields[index] = ini.Value(pictures, QLatin1String(keys[index]));

    readColor(ini, QStringLiteral("ForeColor"), state.ForeColor);
    readColor(ini, QStringLiteral("BackColor"), state.BackColor);

    // An empty value stays empty: it removes the picture.
    for (QString *field : fields) {
        if (!field->isEmpty())
            field->prepend(folder);
    }
    return true;
}
