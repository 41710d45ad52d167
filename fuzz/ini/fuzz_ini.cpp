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

// AddressSanitizer keeps the call stack of every allocation, each different
// one for good, and walks it by frame pointers: through Qt, built without
// them, the walk reads stray words, so nearly every stack is new and the
// process grows by about a kilobyte per input without a leak. Two frames
// (the allocating function and its caller) are read truly and do not grow.
// Freed memory is also kept aside (256 MB by default) to catch late uses;
// a use after free shows within one input, so a few megabytes lose nothing.
// Reproduce a finding with ASAN_OPTIONS=malloc_context_size=30 for whole
// stacks (the environment overrides these defaults).
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=2:quarantine_size_mb=16";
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
