/*
 * Keeps an INI file in memory as an ordered list of sections, each with an ordered list of
 * entries, and stores every name beside its upper-case key so that lookups compare keys in a
 * linear scan and stop at the first match. FileName empties the store and, for an ordinary file no
 * larger than largestFile, hands its bytes to loadFileText, which decodes them and feeds each line
 * to loadLine together with the index of the current section. The public operations find positions
 * through sectionIndex and valueIndex and add through appendSection and appendValue, which keep
 * each key in step with its name. fileText renders the store, and UpdateFile writes it through
 * WholeFileWriter unless the load was refused.
 */
#include "skins/clsini.h"

#include "core/wholefilewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Windows-1251 from 0x80 to 0xFF; 0x98 is unassigned.
// clang-format off
const char16_t windows1251[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

QString textFromBytes(const QByteArray &bytes)
{
    // Stateless: a sequence cut off at the end of the file is an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The whole file is decoded at once; hasError is set by any invalid sequence anywhere in it,
    // and then the UTF-8 result is dropped.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Each byte becomes exactly one UTF-16 unit, so the result is sized to the byte count: a byte
    // below 0x80 is its own code, and any other byte reads the table at code - 0x80, so byte 0xC0
    // reads entry 64.
    QString converted(bytes.size(), Qt::Uninitialized);
    QChar *out = converted.data();
    for (const char byte : bytes) {
        // The cast keeps bytes above 0x7F from turning negative where char is signed, which would
        // index before the table.
        const auto code = static_cast<unsigned char>(byte);
        *out++ = code < 0x80 ? QChar(char16_t(code)) : QChar(windows1251[code - 0x80]);
    }
    return converted;
}

} // namespace

// Two indexes close in from both ends over U+0020 only; "  a b " gives first 2 and last 5, so "a
// b". A text of spaces alone ends with first equal to last and gives an empty text.
QString TrimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// The reason is also kept on its own, so reason() returns it without the file name and prefix that
// the message carries.
IniFileError::IniFileError(const QString &fileName, const QString &reason)
    : std::runtime_error(
        "Cannot write the file " + fileName.toStdString() + ": " + reason.toStdString())
    , m_reason(reason)
{
}

// The argument is upper-cased once and compared with stored keys, so "main" finds "[Main]"; when a
// file held the same section twice, only the first is found. Gives -1 when there is none.
int clsINI::sectionIndex(const QString &Section) const
{
    const QString key = Section.toUpper();
    for (int index = 0; index < m_sections.size(); ++index) {
        if (m_sections[index].key == key)
            return index;
    }
    return -1;
}

// The same first-match lookup among the entries of one section; it needs no other state, so it is
// static.
int clsINI::valueIndex(const IniSection &section, const QString &ValueName)
{
    const QString key = ValueName.toUpper();
    for (int index = 0; index < section.Values.size(); ++index) {
        if (section.Values[index].key == key)
            return index;
    }
    return -1;
}

// Nothing is checked here: a duplicate name is appended as given, so callers that must avoid
// duplicates test first, while loadLine keeps every header as the file has it.
void clsINI::appendSection(const QString &Section)
{
    m_sections.append({ Section, {}, Section.toUpper() });
}

void clsINI::appendValue(IniSection &section, const QString &ValueName, const QString &value)
{
    section.Values.append({ ValueName, value, ValueName.toUpper() });
}

// Only the first match goes; a later duplicate of the same name then becomes the one found.
bool clsINI::RemoveSection(const QString &Section)
{
    const int index = sectionIndex(Section);
    if (index < 0)
        return false;
    m_sections.removeAt(index);
    return true;
}

bool clsINI::SectionExists(const QString &Section) const
{
    return sectionIndex(Section) >= 0;
}

bool clsINI::ValueExists(const QString &Section, const QString &ValueName) const
{
    const int index = sectionIndex(Section);
    return index >= 0 && valueIndex(m_sections[index], ValueName) >= 0;
}

// Index counts from 1, so Index 1 reads the first entry; 0, a negative index, one beyond the count
// or an unknown section all give missingValue.
QString clsINI::ValueName(const QString &Section, qint32 Index) const
{
    const int index = sectionIndex(Section);
    if (index < 0 || Index < 1 || Index > m_sections[index].Values.size())
        return missingValue();
    return m_sections[index].Values[Index - 1].Name;
}

bool clsINI::RemoveValue(const QString &Section, const QString &ValueName)
{
    const int index = sectionIndex(Section);
    if (index < 0)
        return false;
    const int value = valueIndex(m_sections[index], ValueName);
    if (value < 0)
        return false;
    m_sections[index].Values.removeAt(value);
    return true;
}

// A missing section is created, and then the entry is always appended to it. The result is false,
// with nothing changed, only when the section already holds the entry.
bool clsINI::AddValue(const QString &Section, const QString &ValueName, const QString &lValue)
{
    int index = sectionIndex(Section);
    if (index < 0) {
        appendSection(Section);
        // The appended section is the last one, so its index is the size minus one.
        index = int(m_sections.size()) - 1;
    }
    IniSection &section = m_sections[index];
    if (valueIndex(section, ValueName) >= 0)
        return false;
    appendValue(section, ValueName, lValue);
    return true;
}

// -1 tells an unknown section apart from one that has no entries.
qint32 clsINI::ValuesCount(const QString &Section) const
{
    const int index = sectionIndex(Section);
    return index < 0 ? -1 : qint32(m_sections[index].Values.size());
}

// An existing entry gets only its value replaced; its Name keeps the letter case first written.
void clsINI::Value(const QString &Section, const QString &ValueName, const QString &vData)
{
    const int index = sectionIndex(Section);
    if (index < 0) {
        appendSection(Section);
        appendValue(m_sections.last(), ValueName, vData);
        return;
    }
    IniSection &section = m_sections[index];
    const int value = valueIndex(section, ValueName);
    if (value < 0)
        appendValue(section, ValueName, vData);
    else
        section.Values[value].Value = vData;
}

// An entry whose value is empty gives an empty text, not missingValue.
QString clsINI::Value(const QString &Section, const QString &ValueName) const
{
    const int index = sectionIndex(Section);
    if (index < 0)
        return missingValue();
    const int value = valueIndex(m_sections[index], ValueName);
    return value < 0 ? missingValue() : m_sections[index].Values[value].Value;
}

// Counts from 1, as ValueName does.
QString clsINI::SectionName(qint32 Index) const
{
    if (Index < 1 || Index > m_sections.size())
        return missingValue();
    return m_sections[Index - 1].Name;
}

// False when a section of that name exists in any letter case.
bool clsINI::AddSection(const QString &Section)
{
    if (SectionExists(Section))
        return false;
    appendSection(Section);
    return true;
}

// The store and the refusal are reset before any check, so a new name never inherits what an
// earlier name loaded or refused.
void clsINI::FileName(const QString &vData)
{
    m_fileName = vData;
    m_sections.clear();
    m_refused = false;
    // A folder, a device or a hidden file counts as no file: the store stays
    // empty and keeps the name, so UpdateFile can create the file.
    if (vData.isEmpty() || vData.contains(QChar(u'\0')))
        return;
    const QFileInfo info(vData);
    if (!info.isFile() || info.isHidden())
        return;
    QFile file(vData);
    // Either case sets m_refused, which keeps UpdateFile from writing a file that was not read
    // whole.
    if (info.size() > largestFile || !file.open(QIODevice::ReadOnly)) {
        m_refused = true;
        return;
    }
    // One byte more than allowed tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(largestFile + 1);
    // A read error also refuses the file even when some bytes arrived.
    if (bytes.size() > largestFile || file.error() != QFileDevice::NoError) {
        m_refused = true;
        return;
    }
    loadFileText(bytes);
}

// current starts at -1, meaning no header has been seen yet, so entries before the first header
// are dropped.
void clsINI::loadFileText(const QByteArray &bytes)
{
    m_sections.clear();
    const QString text = textFromBytes(bytes);
    int current = -1;
    qsizetype start = 0;
    while (start < text.size()) {
        // A line ends at CR, CR LF or LF; the last line needs no line end.
        qsizetype end = start;
        while (
            end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        loadLine(QStringView(text).mid(start, end - start), current);
        // For CR LF the CR is stepped over here and the LF by the next step: in "a\r\nb" the end
        // stops at 1, moves to 2, and the next line starts at 3. A line end at the very end of the
        // text adds no empty line, as the loop stops there.
        if (end < text.size() && text[end] == QLatin1Char('\r') && end + 1 < text.size()
            && text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
}

// Only U+0020 is trimmed; tabs stay part of the line.
void clsINI::loadLine(QStringView line, int &current)
{
    while (line.startsWith(QLatin1Char(' ')))
        line = line.mid(1);
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
        return;
    // A comment is cut off; the spaces before it stay.
    const qsizetype comment = line.indexOf(QLatin1Char(';'));
    if (comment >= 0)
        line.truncate(comment);

    if (line.startsWith(QLatin1Char('['))) {
        // "[]" and a "[" without "]" are no section headers; the current
        // section stays. Text behind the "]" is ignored.
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        // close must be at least 2 so that one character lies between the brackets: "[A]" gives
        // "A", "[]" gives 1 and is skipped. The name inside is not trimmed, so "[ A ]" gives " A
        // ".
        if (close >= 2) {
            appendSection(line.mid(1, close - 1).toString());
            current = int(m_sections.size()) - 1;
        }
        return;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // equals must be at least 1 so that the name is not empty: "=x" and a line without "=" are
    // skipped. Splitting is at the first "=", so "a = b=c" gives the name "a " and the value "
    // b=c", spaces kept.
    if (current >= 0 && equals >= 1)
        appendValue(
            m_sections[current], line.left(equals).toString(), line.mid(equals + 1).toString());
}

// Every section header is followed by its entries and one blank line, all written with the names
// as stored; an empty store gives no bytes.
QByteArray clsINI::fileText() const
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    for (const IniSection &section : m_sections) {
        text += QLatin1Char('[') + section.Name + QLatin1Char(']') + lineEnd;
        for (const IniValue &value : section.Values)
            text += value.Name + QLatin1Char('=') + value.Value + lineEnd;
        text += lineEnd;
    }
    return text.toUtf8();
}

bool clsINI::UpdateFile()
{
    // Without a name nothing is written and no error is raised.
    if (m_fileName.isEmpty())
        return false;
    // What was not read cannot be written back without losing the rest.
    if (m_refused)
        throw IniFileError(m_fileName, QStringLiteral("Файл не был прочитан целиком"));
    // The writer returns an empty text on success and a reason otherwise, and that reason is
    // carried by the error.
    const QString failure = WholeFileWriter().write(m_fileName, fileText());
    if (!failure.isEmpty())
        throw IniFileError(m_fileName, failure);
    return true;
}
