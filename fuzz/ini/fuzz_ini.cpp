// Feeds arbitrary bytes to the INI store as a file's content, then checks
// that every section and entry can be found by its name and that what the
// store writes reads back the same.

#include "skins/clsini.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Values lose the blanks that stood before a comment when they are read
// back; nothing else may change.
QByteArray withoutTrailingBlanks(const QByteArray &text)
{
    QByteArray result;
    result.reserve(text.size());
    for (const char byte : text) {
        if (byte == '\r') {
            while (result.endsWith(' '))
                result.chop(1);
        }
        result += byte;
    }
    return result;
}

} // namespace

// Each input frees tens of kilobytes of small texts. AddressSanitizer keeps
// freed memory aside (256 MB by default) to catch late uses, and what comes
// back from there serves only its own size of block; as the fuzzer lets the
// inputs grow, more and more sizes hold such memory and the process grows
// for the whole run without a leak. A use after free shows within one input,
// so a few megabytes of quarantine lose nothing and keep a long run flat.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=4";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    clsINI ini;
    ini.loadFileText(bytes);

    // Lookups scan the store, so only the first sections are checked: the
    // run stays linear in the input.
    const qint32 checked = std::min(ini.SectionsCount(), qint32(8));
    for (qint32 section = 1; section <= checked; ++section) {
        const QString name = ini.SectionName(section);
        if (!ini.SectionExists(name))
            std::abort();
        const qint32 count = ini.ValuesCount(name);
        for (qint32 value = 1; value <= std::min(count, qint32(8)); ++value) {
            const QString valueName = ini.ValueName(name, value);
            // A value may itself be the missing-value text (one byte 0).
            if (!ini.ValueExists(name, valueName))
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
