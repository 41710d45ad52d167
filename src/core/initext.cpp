#include "core/initext.h"

#include <QHash>
#include <QSet>

#include <array>
#include <utility>

namespace IniText {

namespace {

constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One line of the text as QSettings splits it: blanks and line ends before
// it are skipped, and so are lines that start with ";"; a ";" outside quotes
// ends the line, quotes go on across line ends, and "\" takes the next
// character (with a whole line end) as it is. equals is the place of the
// first "=" outside quotes within the line, or -1.
//
// A line that runs to the end of the text may leave it open, so that a line
// written after it would become part of it: quotes still open, a "\" with
// nothing behind it, or a "\" that took a lone "\r" (a "\n" behind it would
// make one line end of the two). closing gives what closes such a line
// without changing what it reads as.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
    // The line's text ends with a "\r" taken by a "\": a "\n" written
    // right behind it would be taken too.
    bool endsWithEscapedReturn = false;
    QByteArray closing;
};

// The characters that mean something within a line.
constexpr std::array<bool, 256> specialCharacters = [] {
    std::array<bool, 256> special {};
    for (const char c : { '\n', '\r', '"', ';', '=', '\\' })
        special[uchar(c)] = true;
    return special;
}();

bool isSpecial(char c)
{
    return specialCharacters[uchar(c)];
}

bool nextLine(QByteArrayView data, qsizetype &pos, Line &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    qsizetype equals = -1;
    qsizetype start = pos;
    while (start < size && isBlank(data[start]))
        ++start;
    qsizetype i = start;
    bool loneEscape = false;
    qsizetype escapedReturnEnd = -1;
    while (i < size) {
        if (!isSpecial(data[i])) {
            ++i;
            continue;
        }
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && equals < 0)
                equals = i - 1;
        } else if (isLineEnd(c)) {
            if (i == start + 1)
                ++start;
            else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                const char next = i < size ? data[i] : '\0';
                if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                    ++i;
                else if (escaped == '\r')
                    escapedReturnEnd = i;
            } else {
                loneEscape = true;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && !isLineEnd(data[i]))
                    ++i;
                while (i < size && isBlank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = { start, i, equals >= start ? equals : -1, escapedReturnEnd == i, QByteArray() };
    if (i == size) {
        // An escaped blank is read as nothing; a second "\r" is a line end
        // of its own; a closing quote adds nothing to a value.
        if (loneEscape)
            line.closing += ' ';
        else if (line.endsWithEscapedReturn && !inQuotes)
            line.closing += '\r';
        if (inQuotes)
            line.closing += '"';
    }
    return i > start;
}

// Where the line's text ends on its last row: a comment after it belongs to
// the line.
qsizetype rowEnd(QByteArrayView data, const Line &line)
{
    qsizetype end = line.end;
    if (end < data.size() && data[end] == ';') {
        while (end < data.size() && !isLineEnd(data[end]))
            ++end;
    }
    return end;
}

// Past the line end at pos, if one is there ("\r\n" counts as one).
qsizetype pastLineEnd(QByteArrayView data, qsizetype pos)
{
    if (pos < data.size() && data[pos] == '\r') {
        ++pos;
        if (pos < data.size() && data[pos] == '\n')
            ++pos;
    } else if (pos < data.size() && data[pos] == '\n') {
        ++pos;
    }
    return pos;
}

// Reads the digits of a %XX or %UXXXX escape as QSettings does; besides hex
// digits that reading takes blanks around them, a sign and a "0x".
bool escapedCode(QStringView digits, char16_t &code)
{
    code = 0;
    bool plain = true;
    for (const QChar digit : digits) {
        const int value = hexValue(digit.unicode());
        plain = plain && value >= 0;
        code = char16_t(code * 16 + value);
    }
    if (plain)
        return true;
    bool ok = false;
    code = digits.toUShort(&ok, 16);
    return ok;
}

// A section or key name as QSettings reads it from the file.
QString unescapedName(QByteArrayView raw)
{
    const QString text = QString::fromUtf8(raw);
    const qsizetype size = text.size();
    QString name;
    name.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            name += QLatin1Char('/');
            ++i;
        } else if (c != QLatin1Char('%') || i == size - 1) {
            name += c;
            ++i;
        } else {
            qsizetype first = i + 1;
            qsizetype digits = 2;
            if (text[first] == QLatin1Char('U')) {
                ++first;
                digits = 4;
            }
            char16_t code = 0;
            if (first + digits > size || !escapedCode(QStringView(text).sliced(first, digits), code)) {
                name += QLatin1Char('%');
                ++i;
            } else {
                name += QChar(code);
                i = first + digits;
            }
        }
    }
    return name;
}

// Whether the raw name reads as wanted. A name is compared as it is
// decoded, so that most names differ at their first character; one with
// bytes beyond ASCII is decoded whole first, as QSettings decodes it.
bool readsAs(QByteArrayView raw, QStringView wanted)
{
    const auto decodedWhole = [&] { return unescapedName(raw) == wanted; };
    const qsizetype size = raw.size();
    qsizetype matched = 0;
    qsizetype i = 0;
    while (i < size) {
        char16_t c = uchar(raw[i]);
        if (c >= 0x80)
            return decodedWhole();
        if (c == '\\') {
            c = '/';
            ++i;
        } else if (c != '%' || i == size - 1) {
            ++i;
        } else {
            qsizetype first = i + 1;
            qsizetype digits = 2;
            if (raw[first] == 'U') {
                ++first;
                digits = 4;
            }
            char16_t text[4] = {};
            for (qsizetype d = 0; d < digits && first + d < size; ++d) {
                text[d] = uchar(raw[first + d]);
                if (text[d] >= 0x80)
                    return decodedWhole();
            }
            char16_t code = 0;
            if (first + digits <= size && escapedCode(QStringView(text, digits), code)) {
                c = code;
                i = first + digits;
            } else {
                ++i;
            }
        }
        if (matched == wanted.size() || wanted[matched] != QChar(c))
            return false;
        ++matched;
    }
    return matched == wanted.size();
}

// The path prefix of the keys under a section header ("Options/", "" for
// the keys before any section and under "[General]").
QString sectionPath(QByteArrayView header)
{
    qsizetype close = header.indexOf(']');
    if (close < 0)
        close = header.size();
    const QByteArrayView name = header.first(close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
    return unescapedName(name) + QLatin1Char('/');
}

QByteArray sectionHeader(const QString &section)
{
    const QByteArray name = escapedName(section);
    if (name.isEmpty())
        return "[General]";
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return "[%General]";
    return '[' + name + ']';
}

struct Edit {
    qsizetype from;
    qsizetype to;
    QByteArray bytes;
};

QByteArray withEdits(QByteArrayView data, const QList<Edit> &edits)
{
    QByteArray result;
    result.reserve(data.size() + 256);
    qsizetype copied = 0;
    for (const Edit &edit : edits) {
        result += data.sliced(copied, edit.from - copied);
        result += edit.bytes;
        copied = edit.to;
    }
    result += data.sliced(copied);
    return result;
}

// Where a block of lines ends: the end of its last line, comment included.
struct BlockEnd {
    qsizetype at = -1;
    // A line written here must not begin with "\n" (see Line).
    bool afterEscapedReturn = false;
};

BlockEnd blockEndOf(QByteArrayView data, const Line &line)
{
    const qsizetype end = rowEnd(data, line);
    return { end, end == line.end && line.endsWithEscapedReturn };
}

struct Scan {
    // Where each section's last block ends, by the section's path prefix.
    QHash<QString, BlockEnd> blockEnds;
    // What closes the text's last line before anything is written behind it.
    QByteArray closing;
};

// Walks the key lines of the text and hands every line that holds the path
// of one of the changes to visit, with the change's place in the list.
template<typename Visit>
Scan forEachKeyLine(QByteArrayView data, const QList<Change> &changes, Visit visit)
{
    Scan scan;
    QHash<QString, BlockEnd> &blockEnds = scan.blockEnds;
    QList<qsizetype> candidates; // changes whose path lies in the current section
    QString section;
    BlockEnd blockEnd;
    const auto enterSection = [&](const QString &path) {
        section = path;
        candidates.clear();
        for (qsizetype c = 0; c < changes.size(); ++c) {
            if (changes[c].path.startsWith(section))
                candidates.append(c);
        }
    };
    enterSection(QString());
    qsizetype pos = 0;
    Line line;
    while (nextLine(data, pos, line)) {
        scan.closing = line.closing;
        const QByteArrayView text = data.sliced(line.start, line.end - line.start);
        if (text.startsWith('[')) {
            if (blockEnd.at >= 0)
                blockEnds.insert(section, blockEnd);
            enterSection(sectionPath(text));
            blockEnd = blockEndOf(data, line);
            continue;
        }
        if (line.equals < 0)
            continue;
        blockEnd = blockEndOf(data, line);
        const QByteArrayView key = data.sliced(line.start, line.equals - line.start).trimmed();
        for (const qsizetype c : std::as_const(candidates)) {
            if (readsAs(key, QStringView(changes[c].path).sliced(section.size())))
                visit(c, line);
        }
    }
    if (blockEnd.at >= 0)
        blockEnds.insert(section, blockEnd);
    return scan;
}

QByteArray withValues(QByteArrayView data, const QList<Change> &changes)
{
    QList<Edit> edits;
    QList<bool> found(changes.size(), false);
    const Scan scan = forEachKeyLine(data, changes, [&](qsizetype c, const Line &line) {
        found[c] = true;
        edits.append({ line.equals + 1, line.end, escapedValue(*changes[c].value) });
    });
    // A new value written over the last line's closes it as well.
    QByteArray closing = scan.closing;
    for (const Edit &edit : std::as_const(edits)) {
        if (edit.to == data.size())
            closing.clear();
    }

    // New keys go after the last line of their section's last block, in the
    // order given; a section the text lacks is added at its end.
    QHash<qsizetype, QByteArray> insertions;
    QList<QString> newSections;
    QHash<QString, QByteArray> newSectionLines;
    for (qsizetype c = 0; c < changes.size(); ++c) {
        if (found[c])
            continue;
        const QString &path = changes[c].path;
        const qsizetype slash = path.indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : path.first(slash);
        const QString prefix = slash < 0 ? QString() : section + QLatin1Char('/');
        const QByteArray keyLine = escapedName(QStringView(path).sliced(prefix.size())) + '='
            + escapedValue(*changes[c].value);
        const auto end = scan.blockEnds.constFind(prefix);
        if (end != scan.blockEnds.constEnd()) {
            const qsizetype at = end->at;
            QByteArray &inserted = insertions[at];
            if (at == data.size())
                inserted += std::exchange(closing, QByteArray());
            else if (inserted.isEmpty() && end->afterEscapedReturn)
                inserted += '\r'; // ends the line before a "\n" could be taken
            inserted += (data.sliced(at).startsWith("\r\n") ? "\r\n" : "\n") + keyLine;
        } else {
            if (!newSectionLines.contains(section))
                newSections.append(section);
            newSectionLines[section] += keyLine + '\n';
        }
    }
    for (auto i = insertions.constBegin(); i != insertions.constEnd(); ++i)
        edits.append({ i.key(), i.key(), i.value() });
    // A value edit ends where its line's text ends, an insertion after it.
    std::stable_sort(edits.begin(), edits.end(),
        [](const Edit &a, const Edit &b) { return a.from < b.from; });

    QByteArray result = withEdits(data, edits);
    if (!newSections.isEmpty())
        result += closing;
    for (const QString &section : std::as_const(newSections)) {
        if (!result.isEmpty()) {
            if (!isLineEnd(result.back()))
                result += '\n';
            result += '\n';
        }
        result += sectionHeader(section) + '\n' + newSectionLines.value(section);
    }
    return result;
}

QByteArray withoutKeys(QByteArrayView data, const QList<Change> &changes)
{
    QList<Edit> edits;
    forEachKeyLine(data, changes, [&](qsizetype, const Line &line) {
        if (edits.isEmpty() || edits.back().from != line.start)
            edits.append({ line.start, pastLineEnd(data, rowEnd(data, line)), QByteArray() });
    });
    return withEdits(data, edits);
}

} // namespace

bool parses(QByteArrayView text)
{
    if (text.startsWith(byteOrderMark)) {
        // Sections are found behind a byte-order mark, but the entries before
        // the first section are read with the mark in front: a mark that
        // stands alone on its line makes a line without "=".
        text = text.sliced(byteOrderMark.size());
        qsizetype first = 0;
        while (first < text.size() && (text[first] == ' ' || text[first] == '\t'))
            ++first;
        if (first == text.size() || isBlank(text[first]) || text[first] == '['
            || text[first] == ';')
            return false;
    }
    qsizetype pos = 0;
    Line line;
    while (nextLine(text, pos, line)) {
        const QByteArrayView row = text.sliced(line.start, line.end - line.start);
        if (row.startsWith('[')) {
            if (!row.contains(']'))
                return false;
        } else if (line.equals < 0 && !row.startsWith(';')) {
            return false;
        }
    }
    return true;
}

QByteArray escapedName(QStringView name)
{
    QByteArray escaped;
    escaped.reserve(name.size() * 3 / 2);
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code == '/') {
            escaped += '\\';
        } else if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')
            || (code >= '0' && code <= '9') || code == '_' || code == '-' || code == '.') {
            escaped += char(code);
        } else if (code <= 0xFF) {
            escaped += '%' + QByteArray::number(code, 16).toUpper().rightJustified(2, '0');
        } else {
            escaped += "%U" + QByteArray::number(code, 16).toUpper().rightJustified(4, '0');
        }
    }
    return escaped;
}

QByteArray escapedValue(const QString &value)
{
    // A text that begins with "@" would be read as a typed value.
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray escaped;
    escaped.reserve(text.size() * 3 / 2 + 2);
    bool needsQuotes = false;
    // After a numeric escape a following hex digit would be read as part of it.
    bool escapeHexDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeHexDigit && hexValue(c) >= 0) {
            escaped += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0':
            escaped += "\\0";
            escapeHexDigit = true;
            break;
        case '\a':
            escaped += "\\a";
            break;
        case '\b':
            escaped += "\\b";
            break;
        case '\f':
            escaped += "\\f";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\v':
            escaped += "\\v";
            break;
        case '"':
        case '\\':
            escaped += '\\';
            escaped += char(c);
            break;
        default:
            const bool pair = text[i].isHighSurrogate() && i + 1 < text.size()
                && text[i + 1].isLowSurrogate();
            // Escaped too: a byte-order mark, which QSettings drops when it
            // reads one at the start of a run of plain characters, and a
            // surrogate without its pair, which UTF-8 cannot hold.
            if (c <= 0x1F || c == 0xFEFF || (text[i].isSurrogate() && !pair)) {
                escaped += "\\x" + QByteArray::number(c, 16);
                escapeHexDigit = true;
            } else if (c < 0x80) {
                escaped += char(c);
            } else {
                // A surrogate pair is one character in UTF-8.
                const qsizetype length = pair ? 2 : 1;
                escaped += QStringView(text).sliced(i, length).toUtf8();
                i += length - 1;
            }
        }
    }
    if (needsQuotes
        || (!escaped.isEmpty() && (escaped.front() == ' ' || escaped.back() == ' '))) {
        escaped.prepend('"');
        escaped += '"';
    }
    return escaped;
}

QByteArray changed(const QByteArray &text, const QList<Change> &changes)
{
    // The last change of a path is the one that counts.
    QList<Change> values;
    QList<Change> removals;
    QSet<QString> seen;
    for (auto change = changes.crbegin(); change != changes.crend(); ++change) {
        if (seen.contains(change->path))
            continue;
        seen.insert(change->path);
        (change->value ? values : removals).prepend(*change);
    }

    // A byte-order mark stays part of the first line: QSettings reads the
    // entries before the first section with the mark in front.
    QByteArray result = values.isEmpty() ? text : withValues(text, values);
    if (!removals.isEmpty())
        result = withoutKeys(result, removals);
    return result;
}

} // namespace IniText
