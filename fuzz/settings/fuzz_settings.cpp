// Sets or removes one key in arbitrary settings text and checks what
// QSettings reads from the result: the text still reads without error, the
// key has its new value (or is gone) and every other key keeps its value.
// The input: one byte (even: set, odd: remove), the key's path and a line
// end, the value and a line end, then the file's text.

#include "core/initext.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// QSettings keeps one parsed copy per file name, and a file rewritten within
// one tick at the same size is not read again: every text gets a new name.
QString freshFile(const QByteArray &text)
{
    static QTemporaryDir folder;
    static int files = 0;
    const QString fileName = folder.filePath(QStringLiteral("%1.ini").arg(++files));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        std::abort();
    return fileName;
}

struct Read {
    QSettings::Status status;
    QStringList keys;
    QVariantMap values;
};

Read readBack(const QByteArray &text)
{
    const QString fileName = freshFile(text);
    Read read;
    {
        QSettings settings(fileName, QSettings::IniFormat);
        read.keys = settings.allKeys();
        for (const QString &key : std::as_const(read.keys))
            read.values.insert(key, settings.value(key));
        read.status = settings.status();
    }
    QFile::remove(fileName);
    return read;
}

// A path as QSettings looks it up: no empty levels.
QString normalized(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

QByteArray nextLine(QByteArrayView &data)
{
    const qsizetype end = data.indexOf('\n');
    const QByteArray line = (end < 0 ? data : data.first(end)).toByteArray();
    data = end < 0 ? QByteArrayView() : data.sliced(end + 1);
    return line;
}

} // namespace

// See fuzz_ini.cpp: AddressSanitizer's stack walk through Qt grows the
// process without a leak unless it reads only two frames.
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=2:quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool removing = data[0] % 2 == 1;
    QByteArrayView rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    // A path as the settings store makes them.
    const QString path = normalized(QString::fromUtf8(nextLine(rest)));
    const QString value = QString::fromUtf8(nextLine(rest));
    const QByteArray text = rest.toByteArray();
    if (path.isEmpty() || !IniText::parses(text))
        return 0;

    const Read before = readBack(text);
    if (before.status != QSettings::NoError)
        std::abort(); // the check of the text and QSettings disagree
    const std::optional<QString> changedValue
        = removing ? std::nullopt : std::optional<QString>(value);
    const QByteArray changed = IniText::changed(text, { { path, changedValue } });
    if (!IniText::parses(changed))
        std::abort();
    const Read after = readBack(changed);
    if (after.status != QSettings::NoError)
        std::abort();

    // A key the file spells with an empty level ("a//b", "a/") is looked up
    // under another name; only the ones reachable by their names count.
    for (const QString &key : before.keys) {
        if (key != path && key == normalized(key)
            && after.values.value(key) != before.values.value(key))
            std::abort();
    }
    for (const QString &key : after.keys) {
        if (key != path && !before.values.contains(key))
            std::abort();
    }
    if (removing ? after.values.contains(path)
                 : after.values.value(path) != QVariant(value))
        std::abort();
    return 0;
}
