#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The text of the user's settings file, read and changed line by line the
// way QSettings reads and writes its INI files: a file changed here reads
// back through QSettings with exactly the changed values, and every line the
// change does not touch (comments, other keys, their order and spelling)
// stays as it was.
//
// A path names a value as QSettings does: levels joined by "/", the first
// level being the file's section ("Options/Graph/Lines" is the line
// "Graph\Lines=..." under "[Options]").
namespace IniText {

// Whether QSettings reads the text without a format error: every line that
// opens a section closes it with "]", every other line holds an "=".
bool parses(QByteArrayView text);

// A name as QSettings writes it in the file: "/" becomes "\", letters,
// digits, "_", "-" and "." stay, any other character becomes %XX or %UXXXX.
QByteArray escapedName(QStringView name);

// A text value as QSettings writes it after "=": escapes for control
// characters, quotes and backslashes; quoted when it holds ";", "," or "="
// or begins or ends with a blank; a leading "@" doubled. Unlike QSettings,
// a byte-order mark and a surrogate without its pair are escaped as well,
// so that every text reads back as it was.
QByteArray escapedValue(const QString &value);

struct Change {
    QString path;
    // The new value; none removes every line of the path.
    std::optional<QString> value;
};

// The text with the changes made: a path's existing lines take the new
// value in place; a path without a line gets one at the end of its
// section's last block, or in a new section at the end of the text.
QByteArray changed(const QByteArray &text, const QList<Change> &changes);

} // namespace IniText
