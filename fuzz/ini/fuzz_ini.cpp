// Feeds arbitrary bytes to the INI store as a file's content, then checks
// that every section and entry can be found by its name and that what the
// store writes reads back the same.

#include "skins/clsini.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

// Values lose the blanks that stood before a comment when they are read
// back; nothing else may change.
QByteArray withoutTrailingBlanks(const QByteArray &text)
{
    QByteArray result;
    for (const QByteArray &line : text.split('\n')) {
        QByteArray trimmed = line;
        if (trimmed.endsWith('\r'))
            trimmed.chop(1);
        while (trimmed.endsWith(' '))
            trimmed.chop(1);
        result += trimmed + '\n';
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    clsINI ini;
    ini.loadFileText(bytes);

    for (qint32 section = 1; section <= ini.SectionsCount(); ++section) {
        const QString name = ini.SectionName(section);
        if (!ini.SectionExists(name))
            std::abort();
        const qint32 count = ini.ValuesCount(name);
        for (qint32 value = 1; value <= count; ++value) {
            const QString valueName = ini.ValueName(name, value);
            if (!ini.ValueExists(name, valueName)
                || ini.Value(name, valueName) == clsINI::missingValue())
                std::abort();
        }
        if (ini.ValueName(name, count + 1) != clsINI::missingValue())
            std::abort();
    }

    const QByteArray written = ini.fileText();
    clsINI reread;
    reread.loadFileText(written);
    if (withoutTrailingBlanks(reread.fileText()) != withoutTrailingBlanks(written))
        std::abort();
    return 0;
}
