/*
 * Reads and writes the golden table as UTF-8 text: "#" comment lines first, then for each record
 * an "@" line holding the kind and fields, tab-separated and escaped, followed by its output lines
 * exactly as stored. Escaping keeps a field on one line and keeps tabs as separators only;
 * GoldenUnescaped undoes it. Numbers go through to_chars and from_chars, whose shortest form does
 * not depend on the locale and reads back to the same double.
 */
#include "golden/goldentable.h"

#include <QFile>
#include <QSaveFile>

#include <charconv>
#include <cmath>

QString GoldenEscaped(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t code = c.unicode();
        if (code == u'\\') {
            escaped += QStringLiteral("\\\\");
        } else if (code == u'\n') {
            escaped += QStringLiteral("\\n");
        } else if (code == u'\r') {
            escaped += QStringLiteral("\\r");
        } else if (code == u'\t') {
            escaped += QStringLiteral("\\t");
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            escaped += c;
            escaped += text[++i];
        } else if (code < 0x20 || code == 0x7F || c.isSurrogate()) {
            escaped += QStringLiteral("\\u")
                + QString::number(code, 16).rightJustified(4, QLatin1Char('0')).toUpper();
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::optional<QString> GoldenUnescaped(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\')) {
            plain += text[i];
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i].unicode()) {
        case u'\\':
            plain += QLatin1Char('\\');
            break;
        case u'n':
            plain += QLatin1Char('\n');
            break;
        case u'r':
            plain += QLatin1Char('\r');
            break;
        case u't':
            plain += QLatin1Char('\t');
            break;
        case u'u': {
            bool read = false;
            const uint code = text.mid(i + 1, 4).toString().toUInt(&read, 16);
            if (!read || i + 4 >= text.size())
                return std::nullopt;
            plain += QChar(char16_t(code));
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return plain;
}

// A tab inside a field is escaped first, so splitting the line on tabs gives back the same fields.
QString GoldenLine(const QStringList &fields)
{
    QStringList escaped;
    for (const QString &field : fields)
        escaped << GoldenEscaped(field);
    return escaped.join(QLatin1Char('\t'));
}

// NaN is written by hand; infinities come out of to_chars as "inf" and "-inf", which
// GoldenNumberFrom reads back. 64 bytes hold any shortest double form.
QString GoldenNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, written.ptr - buffer);
}

// The whole text must be used: "1,5", an empty text and a leading "+" all fail. toLatin1 turns
// other characters into '?', which also fails.
std::optional<double> GoldenNumberFrom(const QString &text)
{
    const QByteArray latin = text.toLatin1();
    double value = 0;
    const std::from_chars_result read
        = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    if (read.ec != std::errc() || read.ptr != latin.constData() + latin.size())
        return std::nullopt;
    return value;
}

// On failure the message goes to *error, with a line number counted from 1, so error must not be
// null. Lines starting with "#" count as comments only before the first record; after it they are
// output lines. Empty lines are skipped everywhere, so an empty output line is not kept. Output
// lines are stored raw, not unescaped.
std::optional<GoldenTable> ReadGoldenTable(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    GoldenTable table;
    GoldenRecord *record = nullptr;
    const auto fault = [&](qsizetype line, const QString &what) {
        *error = path + QLatin1Char(':') + QString::number(line + 1) + QStringLiteral(": ") + what;
        return std::nullopt;
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('#')) && !record) {
            table.comments << line.mid(1).trimmed();
            continue;
        }
        if (line.startsWith(QLatin1Char('@'))) {
            QStringList fields;
            for (const QString &field : line.mid(1).split(QLatin1Char('\t'))) {
                const std::optional<QString> plain = GoldenUnescaped(field);
                if (!plain)
                    return fault(i, QStringLiteral("a broken escape in the input"));
                fields << *plain;
            }
            // emplace_back may move earlier records, but only the pointer to the newest is ever
            // used, and it is set again here. split always gives at least one field, so takeFirst
            // has a kind to take, which is empty for a bare "@".
            record = &table.records.emplace_back();
            record->kind = fields.takeFirst();
            record->fields = fields;
            continue;
        }
        if (!record)
            return fault(i, QStringLiteral("an output line before the first record"));
        record->outputs << line;
    }
    return table;
}

// The blank line before each record only helps reading; ReadGoldenTable skips it, so writing and
// reading give back the same table.
QByteArray GoldenTableText(const GoldenTable &table)
{
    QString text;
    for (const QString &comment : table.comments)
        text += QStringLiteral("# ") + comment + QLatin1Char('\n');
    for (const GoldenRecord &record : table.records) {
        text += QLatin1Char('\n');
        text += QLatin1Char('@') + GoldenLine(QStringList { record.kind } + record.fields)
            + QLatin1Char('\n');
        for (const QString &output : record.outputs)
            text += output + QLatin1Char('\n');
    }
    return text.toUtf8();
}

bool WriteGoldenTable(const QString &path, const GoldenTable &table, QString *error)
{
    // QSaveFile replaces the file only on commit, so a failed write leaves the old table as it
    // was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(GoldenTableText(table)) < 0
        || !file.commit()) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}
