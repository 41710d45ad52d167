#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <stdexcept>

// The text without the blanks at its ends; tabs and other white space stay.
QString TrimSpaces(const QString &text);

// Raised by UpdateFile when the file cannot be created or written; the
// file is then as it was.
class IniFileError : public std::runtime_error
{
public:
    IniFileError(const QString &fileName, const QString &reason);

    // Why, as a short Russian text ("Недостаточно места на диске").
    QString reason() const { return m_reason; }

private:
    QString m_reason;
};

// An INI text file held in memory: named sections of named entries with text
// values, in the order of the file. Setting FileName loads the file; the
// operations read and change the store; UpdateFile writes it all back.
//
// Names compare by their upper-case forms (Cyrillic too) and every lookup
// takes the first match. What does not exist reads as missingValue(), one
// character of code 0, which differs from an entry whose value is empty.
// Positions count from 1.
//
// Files are read as UTF-8 when they are valid UTF-8, otherwise as
// Windows-1251 (skin files from Russian Windows systems); they are written as
// UTF-8 with CR LF line ends.
class clsINI
{
public:
    static QString missingValue() { return QString(QChar(u'\0')); }

    bool RemoveSection(const QString &Section);
    bool SectionExists(const QString &Section) const;
    // False, writing nothing, without a FileName; raises IniFileError when
    // the file cannot be written, or when it is there but was refused. The
    // file is written whole or left as it was.
    bool UpdateFile();
    bool ValueExists(const QString &Section, const QString &ValueName) const;
    QString ValueName(const QString &Section, qint32 Index) const;
    bool RemoveValue(const QString &Section, const QString &ValueName);
    bool AddValue(
        const QString &Section, const QString &ValueName, const QString &lValue = QString());
    // -1 when there is no such section.
    qint32 ValuesCount(const QString &Section) const;
    // Sets the entry, adding the section or the entry at the end as needed.
    void Value(const QString &Section, const QString &ValueName, const QString &vData);
    QString Value(const QString &Section, const QString &ValueName) const;
    QString SectionName(qint32 Index) const;
    bool AddSection(const QString &Section);
    qint32 SectionsCount() const { return qint32(m_sections.size()); }
    // Empties the store, then loads the file when it is an ordinary one.
    void FileName(const QString &vData);
    QString FileName() const { return m_fileName; }
    // A file larger than largestFile, or one whose reading failed, is read
    // not at all: the store stays empty and the file is never written over.
    bool Refused() const { return m_refused; }

    // The bytes UpdateFile writes.
    QByteArray fileText() const;
    // Replaces the sections with those of INI text given as a file's bytes;
    // FileName stays.
    void loadFileText(const QByteArray &bytes);

    // The largest file that is read: a skin file has a few dozen lines, and
    // a stranger's huge file must not take the program's memory.
    static constexpr qint64 largestFile = 1024 * 1024;

private:
    struct IniValue {
        QString Name;
        QString Value;
        QString key; // Name in upper case
    };
    struct IniSection {
        QString Name;
        QList<IniValue> Values;
        QString key;
    };

    int sectionIndex(const QString &Section) const;
    static int valueIndex(const IniSection &section, const QString &ValueName);
    void appendSection(const QString &Section);
    static void appendValue(IniSection &section, const QString &ValueName, const QString &value);
    void loadLine(QStringView line, int &current);

    QString m_fileName;
    QList<IniSection> m_sections;
    bool m_refused = false;
};
