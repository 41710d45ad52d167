/*
 * Keeps the registered skins in a tab-separated text file. The file starts with a fixed header
 * line, then holds one escaped line per entry with name, path, size, time and the name the skin
 * file stated. Reads go through refresh, which rereads the file only when its stamp differs and
 * then replays m_unsaved over it. Every edit goes through change, which applies each Change to
 * m_entries, queues it in m_unsaved and calls write. write takes a lock file, refreshes to pick up
 * another process's edits, writes the whole text and clears m_unsaved only when that succeeds.
 * Look-ups scan the list until index builds a case-folded hash, which a removal drops.
 */
#include "core/skinregistry.h"

#include "core/runtimeerror.h"
#include "core/wholefilewriter.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

// The first line of the file; a file that starts otherwise is not a skin list.
constexpr QByteArrayView header = "Solvika skin list 1";
// How long a change waits for another copy of the program to finish writing.
constexpr int lockWaitMs = 5000;
// The size of an entry whose file was not read yet, and of one whose file
// states the registered name up to the entry's time.
constexpr qint64 notRead = -1;
constexpr qint64 namedUntil = -2;

// Fields are separated by tabs and entries by line ends, so these are
// written as "\t", "\n" (and "\r", "\0", "\\").
bool needsEscape(char c)
{
    return c == '\\' || c == '\t' || c == '\n' || c == '\r' || c == '\0';
}

void appendEscaped(QByteArray &text, const QString &field)
{
    const QByteArray bytes = field.toUtf8();
    // Fast path: a field with none of the five bytes is appended as its UTF-8 bytes unchanged.
    if (std::none_of(bytes.cbegin(), bytes.cend(), needsEscape)) {
        text += bytes;
        return;
    }
    // Every byte of a multi-byte UTF-8 character is 0x80 or above, so escaping byte by byte never
    // splits a character; for example the field a<tab>b becomes the four bytes a, backslash, t, b,
    // and the tab no longer separates fields.
    for (const char c : bytes) {
        switch (c) {
        case '\\':
            text += "\\\\";
            break;
        case '\t':
            text += "\\t";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\0':
            text += "\\0";
            break;
        default:
            text += c;
        }
    }
}

void appendNumber(QByteArray &text, qint64 number)
{
    // The longest qint64, -9223372036854775808, is 20 characters, so 24 always leaves room and
    // result.ptr marks the end of the digits.
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    text.append(digits, result.ptr - digits);
}

// Inverse of appendEscaped; a false result makes read reject the whole file.
bool unescaped(QByteArrayView field, QString &out)
{
    if (!field.contains('\\')) {
        out = QString::fromUtf8(field);
        return true;
    }
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            bytes += field[i];
            continue;
        }
        // A backslash at the very end of a field cannot come from appendEscaped.
        if (++i == field.size())
            return false;
        switch (field[i]) {
        case '\\':
            bytes += '\\';
            break;
        case 't':
            bytes += '\t';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        case '0':
            bytes += '\0';
            break;
        // Any other byte after a backslash, such as the x in \x, is not one of the five escapes
        // written.
        default:
            return false;
        }
    }
    out = QString::fromUtf8(bytes);
    return true;
}

// Fails on an empty field or text that is not a number, so a line with an empty size or time
// rejects the file.
bool number(QByteArrayView field, qint64 &out)
{
    bool ok = false;
    out = field.toLongLong(&ok);
    return ok;
}

} // namespace

SkinRegistry::SkinRegistry(const QString &fileName, WholeFileWriter *writer)
    : m_fileName(fileName)
    , m_writer(writer)
{
}

SkinRegistry::~SkinRegistry()
{
    // A change that found the file locked gets one more chance.
    if (hasUnsavedChanges())
        write();
}

bool SkinRegistry::isReadable() const
{
    refresh();
    return m_readable;
}

bool SkinRegistry::isWritten() const
{
    // A registry with no file counts as written; otherwise nothing may be pending and the file
    // must exist, so a list never written yet reads as not written even when it is empty.
    return m_fileName.isEmpty() || (!hasUnsavedChanges() && FileStamp::of(m_fileName).exists);
}

void SkinRegistry::refresh() const
{
    // With no file name the entries live only in memory and are never reloaded.
    if (m_fileName.isEmpty())
        return;
    const FileStamp stamp = FileStamp::of(m_fileName);
    // Rereads only on the first call or when the stamp differs from the one last read or written.
    if (m_read && stamp == m_stamp)
        return;
    m_stamp = stamp;
    m_read = true;
    QList<Entry> entries;
    // A missing file counts as readable and empty, so the first write creates it. Something at the
    // path that is not a plain file stays unreadable, and write refuses it.
    bool readable = !stamp.exists;
    if (stamp.exists && stamp.plainFile) { // a pipe or a device is never opened
        QFile file(m_fileName);
        readable = file.open(QIODevice::ReadOnly) && read(file.readAll(), entries);
    }
    m_readable = readable;
    // read may have appended some entries before it failed, so an unreadable file leaves the list
    // empty rather than partly read.
    m_entries = readable ? std::move(entries) : QList<Entry>();
    // A reread can move entries, so the stored indices are dropped; with more than 16 pending
    // changes the hash is rebuilt before they are replayed.
    m_indexed = false;
    m_index.clear();
    // What could not be written yet still holds over the file.
    if (m_unsaved.size() > 16)
        index();
    for (const Change &change : std::as_const(m_unsaved))
        apply(change);
}

// An empty file is an empty list. Any other text must start with the header, and each later line
// needs exactly five fields and a nonempty name.
bool SkinRegistry::read(const QByteArray &text, QList<Entry> &entries) const
{
    if (text.isEmpty())
        return true;
    QByteArrayView rest(text);
    bool first = true;
    while (!rest.isEmpty()) {
        // A final newline leaves rest empty, so no empty entry is parsed; a blank line in the
        // middle has one field and fails.
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        // Accepts CRLF line ends as well.
        if (line.endsWith('\r'))
            line.chop(1);
        if (first) {
            if (line != header)
                return false;
            first = false;
            continue;
        }
        QByteArrayView fields[5];
        int count = 0;
        for (qsizetype start = 0;;) {
            const qsizetype tab = line.indexOf('\t', start);
            // A sixth field fails before it is stored, which keeps the loop inside fields[5].
            if (count == 5)
                return false;
            fields[count++] = tab < 0 ? line.sliced(start) : line.sliced(start, tab - start);
            if (tab < 0)
                break;
            start = tab + 1;
        }
        Entry entry;
        // Duplicate names are kept as read; find and index both return the first of them.
        if (count != 5 || !unescaped(fields[0], entry.name) || !unescaped(fields[1], entry.path)
            || !number(fields[2], entry.size) || !number(fields[3], entry.modified)
            || !unescaped(fields[4], entry.nameInFile) || entry.name.isEmpty())
            return false;
        entries.append(std::move(entry));
    }
    return true;
}

// Builds the whole file: the header, then for each entry its escaped name and path, its size and
// time in decimal, and its escaped stated name, separated by tabs and ended by a newline. The 160
// bytes per entry only sizes the reservation.
QByteArray SkinRegistry::text() const
{
    QByteArray text;
    text.reserve(header.size() + 1 + m_entries.size() * 160);
    text += header;
    text += '\n';
    for (const Entry &entry : std::as_const(m_entries)) {
        appendEscaped(text, entry.name);
        text += '\t';
        appendEscaped(text, entry.path);
        text += '\t';
        appendNumber(text, entry.size);
        text += '\t';
        appendNumber(text, entry.modified);
        text += '\t';
        appendEscaped(text, entry.nameInFile);
        text += '\n';
    }
    return text;
}

void SkinRegistry::index(qsizetype coming) const
{
    if (m_indexed)
        return;
    // Example: "Dark" at 0 and "dark" at 3 fold to one key; inserting 3 first and then 0 leaves 0
    // in the hash.
    m_index.clear();
    m_index.reserve(m_entries.size() + coming);
    // From the end, so that the first entry of a name counts.
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i)
        m_index.insert(m_entries[i].name.toCaseFolded(), i);
    m_indexed = true;
}

qsizetype SkinRegistry::find(const QString &name) const
{
    if (m_indexed)
        return m_index.value(name.toCaseFolded(), -1);
    // One look-up does not pay for folding every name.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void SkinRegistry::apply(const Change &change) const
{
    // A NameInFile change keeps its recorded position while that slot still holds the same name
    // and path. Otherwise, and for every other kind, the entry is looked up by name, through the
    // hash when it is built.
    const bool stillThere = change.kind == Change::NameInFile && change.at >= 0
        && change.at < m_entries.size() && m_entries[change.at].path == change.entry.path
        && m_entries[change.at].name == change.entry.name;
    // folded is only needed for the hash look-up and for inserting a new entry into the hash.
    const QString folded = m_indexed && !stillThere ? change.entry.name.toCaseFolded() : QString();
    const qsizetype index = stillThere ? change.at
        : m_indexed                    ? m_index.value(folded, -1)
                                       : find(change.entry.name);
    switch (change.kind) {
    case Change::Add:
    case Change::AddMissing:
        if (index < 0) {
            m_entries.append(change.entry);
            if (m_indexed)
                m_index.insert(folded, m_entries.size() - 1);
        } else if (change.kind == Change::Add && m_entries[index].path != change.entry.path) {
            m_entries[index] = { m_entries[index].name, change.entry.path, QString(), notRead, 0 };
        }
        break;
    case Change::Remove:
        if (index >= 0) {
            // A removal shifts later indices, so the hash is dropped rather than patched.
            m_entries.removeAt(index);
            m_indexed = false;
            m_index.clear();
        }
        break;
    case Change::NameInFile:
        // A stated name is stored only while the entry still has the path that was read, so an Add
        // that changed the path meanwhile gets no old name.
        if (index >= 0 && m_entries[index].path == change.entry.path) {
            Entry &entry = m_entries[index];
            entry.nameInFile = change.entry.nameInFile;
            entry.size = change.entry.size;
            entry.modified = change.entry.modified;
        }
        break;
    }
}

// Refreshes first, so the changes land on the current file. Each change is queued before write, so
// a failed write keeps it for replay. Only changes looked up by name count toward building the
// index.
bool SkinRegistry::change(const QList<Change> &changes)
{
    refresh();
    // Names learned from the files are found where they stand.
    const auto lookedUp = std::count_if(changes.cbegin(), changes.cend(),
        [](const Change &change) { return change.kind != Change::NameInFile; });
    if (lookedUp > 16)
        index(lookedUp);
    for (const Change &change : changes) {
        apply(change);
        m_unsaved.append(change);
    }
    // False when write could not lock, read or write the file; the changes still hold in memory.
    return write();
}

bool SkinRegistry::write()
{
    // Without a file there is nothing to save: pending changes are dropped and the write counts as
    // done.
    if (m_fileName.isEmpty()) {
        m_unsaved.clear();
        return true;
    }
    // A file that is not a skin list is never overwritten.
    if (!isReadable())
        return false;
    // The folder must exist before the lock file can be made in it.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QLockFile lock(m_fileName + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWaitMs))
        return false;
    refresh(); // another copy may have written since: its changes stay, ours go over them
    // The file may have turned unreadable while the lock was being waited for.
    if (!m_readable)
        return false;
    WholeFileWriter usual;
    if (!(m_writer ? *m_writer : usual).write(m_fileName, text()).isEmpty())
        return false; // the changes hold for the run; the next change tries again
    m_unsaved.clear();
    // Taking the stamp after writing lets the next refresh skip rereading this process's own file.
    m_stamp = FileStamp::of(m_fileName);
    return true;
}

QString SkinRegistry::path(const QString &name) const
{
    refresh();
    const qsizetype index = find(name);
    return index < 0 ? QString() : m_entries[index].path;
}

SkinRegistry::Skins SkinRegistry::skins() const
{
    refresh();
    Skins skins;
    skins.reserve(m_entries.size());
    for (const Entry &entry : std::as_const(m_entries))
        skins.append({ entry.name, entry.path });
    return skins;
}

void SkinRegistry::add(const QString &name, const QString &path)
{
    add(Skins { { name, path } });
}

void SkinRegistry::add(const Skins &skins)
{
    QList<Change> changes;
    changes.reserve(skins.size());
    for (const Skin &skin : skins)
        changes.append({ Change::Add, { skin.name, skin.path, QString(), notRead, 0 } });
    change(changes);
}

bool SkinRegistry::addMissing(const Skins &skins, std::optional<qint64> namesStatedUntil)
{
    QList<Change> changes;
    changes.reserve(skins.size());
    for (const Skin &skin : skins) {
        // Example: with namesStatedUntil 1000, a file last changed at 900 yields its registered
        // name unread, while one changed at 1100 is read.
        changes.append({ Change::AddMissing,
            namesStatedUntil
                ? Entry { skin.name, skin.path, skin.name, namedUntil, *namesStatedUntil }
                : Entry { skin.name, skin.path, QString(), notRead, 0 } });
    }
    // Written even when every name is known: the caller relies on the file
    // holding them.
    return change(changes);
}

void SkinRegistry::remove(const QString &name)
{
    // Refreshed before the check, so a name another process added can be found and removed.
    refresh();
    if (find(name) < 0)
        throw RuntimeError(ErrorClass::InvalidArgument);
    // apply looks a Remove up by its name alone, so the other fields are not used.
    change({ { Change::Remove, { name, QString(), QString(), -1, 0 } } });
}

QStringList SkinRegistry::namesInFiles(const std::function<QString(const QString &path)> &readName)
{
    refresh();
    QStringList names;
    names.reserve(m_entries.size());
    QList<Change> learned;
    for (qsizetype at = 0; at < m_entries.size(); ++at) {
        const Entry &entry = m_entries[at];
        // Looked at before it is read: a file changed in between is read again next time.
        const FileStamp stamp = FileStamp::of(entry.path);
        // Names are recorded only for plain files; a missing or non-plain file is read by readName
        // each time and nothing is learned.
        const bool known = stamp.plainFile;
        if (known && entry.size == stamp.size && entry.modified == stamp.modified) {
            names.append(entry.nameInFile);
            continue;
        }
        // A size of namedUntil (-2) never matches a real size, so such entries reach this check. A
        // file no newer than the stated time gives the registered name, stored with its real size
        // and time, which turns the entry into an ordinary cached one.
        if (known && entry.size == namedUntil && stamp.modified <= entry.modified) {
            names.append(entry.nameInFile);
            learned.append({ Change::NameInFile,
                { entry.name, entry.path, entry.nameInFile, stamp.size, stamp.modified }, at });
            continue;
        }
        const QString name = readName(entry.path);
        names.append(name);
        if (known)
            learned.append({ Change::NameInFile,
                { entry.name, entry.path, name, stamp.size, stamp.modified }, at });
    }
    // change refreshes before applying, so an entry that another process's edits moved is found by
    // name instead of at its old position.
    if (!learned.isEmpty())
        change(learned);
    return names;
}
