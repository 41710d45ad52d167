/*
 * Checks clsINI, a store of sections and name=value entries, against fixed byte strings. Each test
 * loads text through loadFileText or FileName, then reads it back through lookups, counts or
 * fileText. The loading rows compare the rebuilt layout, so they fix which lines survive parsing
 * and when text is read as UTF-8 or as Windows-1251. The lookup, change and removal tests each use
 * one text that mixes letter case, duplicate names and repeated sections. The file tests work in
 * one temporary folder held by the test object and check both the bytes written and the
 * IniFileError reason when a write fails.
 */
#include "common/filetesting.h"
#include "skins/clsini.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What UpdateFile would write, with "\n" standing for each CR LF.
QByteArray layout(const clsINI &ini)
{
    // The text is wrapped in a new QByteArray, so replace edits a copy and not the store. For
    // example, "[M]\r\nA=1\r\n\r\n" becomes "[M]\nA=1\n\n".
    return QByteArray(ini.fileText()).replace("\r\n", "\n");
}

// Builds a store from raw bytes without touching the disk, so the parsing cases need no files.
clsINI loaded(const QByteArray &bytes)
{
    clsINI ini;
    ini.loadFileText(bytes);
    return ini;
}

// Value, SectionName and ValueName return this marker when nothing is found. Tests compare against
// it, not against an empty string, because an entry with no value reads as empty.
const QString missing = clsINI::missingValue();

} // namespace

class TestClsIni : public QObject
{
    Q_OBJECT

private slots:
    void loading_data();
    void loading();
    void lookups_data();
    void lookups();
    void positionsAndCounts();
    void changes();
    void removing();
    void fileRoundTrip();
    void fileThatIsNone_data();
    void fileThatIsNone();
    void unwritableFileRaises();
    void fullDiskLeavesTheFileAsItWas();
    void fileSizeLimit_data();
    void fileSizeLimit();

private:
    // One folder serves every test of the object. Tests reuse fixed file names in it, so each test
    // writes its file again before reading it.
    QTemporaryDir m_folder;
};

void TestClsIni::loading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");

    // Each row pairs raw file bytes with the layout expected after loading. Every kept section
    // ends with an empty line, and comments, blank lines and unparsable lines disappear.
    QTest::newRow("comments and blank lines")
        << QByteArray("; skin\r\n   ; indented comment\r\n\r\n[Main]\r\nA=1\r\n   \r\n")
        << QByteArray("[Main]\nA=1\n\n");
    QTest::newRow("comment after an entry keeps the spaces before it")
        << QByteArray("[M]\r\nA=red  ; the colour") << QByteArray("[M]\nA=red  \n\n");
    QTest::newRow("value holding =") << QByteArray("[M]\r\nA=b=c") << QByteArray("[M]\nA=b=c\n\n");
    QTest::newRow("empty value") << QByteArray("[M]\r\nAuthor=") << QByteArray("[M]\nAuthor=\n\n");
    QTest::newRow("= first and no = are ignored")
        << QByteArray("[M]\r\n=x\r\nA\r\nB=2") << QByteArray("[M]\nB=2\n\n");
    // Only the ends of a line are trimmed, so the spaces beside = stay in the name and in the
    // value.
    QTest::newRow("no trimming around =")
        << QByteArray("[M]\r\n  A = 1  \r\n") << QByteArray("[M]\nA = 1\n\n");
    QTest::newRow("only blanks are trimmed, tabs stay")
        << QByteArray("[M]\r\n\tA=1\t\r\n\t[X]\r\n") << QByteArray("[M]\n\tA=1\t\n\n");
    QTest::newRow("entries before the first section are ignored")
        << QByteArray("A=1\r\n[M]\r\nB=2") << QByteArray("[M]\nB=2\n\n");
    QTest::newRow("[] and [ without ] keep the current section")
        << QByteArray("[M]\r\n[]\r\nA=1\r\n[X\r\nB=2") << QByteArray("[M]\nA=1\nB=2\n\n");
    QTest::newRow("[ without ] before any section")
        << QByteArray("[X\r\nA=1\r\n[M]") << QByteArray("[M]\n\n");
    QTest::newRow("text behind ] is ignored")
        << QByteArray("[M] trailing = text\r\nA=1") << QByteArray("[M]\nA=1\n\n");
    // Cutting at ; leaves "[M" with no ], so no section starts, and A=1 is dropped as an entry
    // before any section.
    QTest::newRow("a comment cuts a header before its ]")
        << QByteArray("[M;x]\r\nA=1") << QByteArray("");
    QTest::newRow("blank section name") << QByteArray("[ ]\r\nA=1") << QByteArray("[ ]\nA=1\n\n");
    QTest::newRow("duplicates are all loaded") << QByteArray("[M]\r\nA=1\r\nA=2\r\n[m]\r\nA=3")
                                               << QByteArray("[M]\nA=1\nA=2\n\n[m]\nA=3\n\n");
    // "\n\r" counts as two line ends, and the empty line between them is dropped.
    QTest::newRow("CR, LF and CR LF all end lines")
        << QByteArray("[M]\rA=1\r\nB=2\nC=3\n\rD=4") << QByteArray("[M]\nA=1\nB=2\nC=3\nD=4\n\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("Windows-1251") << QByteArray(
        "[\xc3\xeb\xe0\xe2\xed\xe0\xff]\r\n\xc8\xec\xff=\xd2\xe5\xf1\xf2 \xb9\x31")
                                  << QByteArray("[Главная]\nИмя=Тест №1\n\n");
    QTest::newRow("UTF-8 with a byte order mark")
        << QByteArray("\xef\xbb\xbf[Главная]\r\nИмя=Тест") << QByteArray("[Главная]\nИмя=Тест\n\n");
    // One byte that is no UTF-8 makes the whole file Windows-1251.
    QTest::newRow("mixed bytes read as Windows-1251")
        << QByteArray("[M]\r\nA=\xd0\xa2\r\nB=\xd2") << QByteArray("[M]\nA=Рў\nB=Т\n\n");
}

void TestClsIni::loading()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    QCOMPARE(layout(loaded(file)), expected);
}

void TestClsIni::lookups_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Rows search one fixed text. Section and entry names match without regard to case, for
    // Cyrillic as well as Latin, but spaces must match exactly.
    QTest::newRow("letter case does not matter") << "main"
                                                 << "SKINNAME"
                                                 << "Лето";
    QTest::newRow("entry without value") << "Main"
                                         << "Author"
                                         << "";
    QTest::newRow("missing entry") << "Main"
                                   << "Mail" << missing;
    QTest::newRow("missing section") << "Pictures"
                                     << "imgMain" << missing;
    QTest::newRow("Cyrillic names in any case") << "ГЛАВНАЯ"
                                                << "имя"
                                                << "Осень";
    QTest::newRow("trailing space differs") << "Main "
                                            << "SkinName" << missing;
    QTest::newRow("first of two entries") << "Main"
                                          << "Twice"
                                          << "1";
    // Only the first section of a name is searched.
    QTest::newRow("entry in a later section of the same name") << "Main"
                                                               << "Later" << missing;
}

void TestClsIni::lookups()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // [главная] matches "ГЛАВНАЯ" only because case is ignored. [MAIN] repeats Main, so the last
    // row shows that a lookup stops at the first matching section.
    const clsINI ini = loaded("[Main]\r\nSkinName=Лето\r\nAuthor=\r\nTwice=1\r\nTwice=2\r\n"
                              "[главная]\r\nИМЯ=Осень\r\n[MAIN]\r\nLater=x\r\n");
    QCOMPARE(ini.Value(section, name), expected);
    // ValueExists must agree with Value: it is true exactly when Value returned something other
    // than the marker, and that includes the empty value of Author.
    QCOMPARE(ini.ValueExists(section, name), expected != missing);
}

void TestClsIni::positionsAndCounts()
{
    // Sections are counted by position from 1. [main] is a separate third section even though its
    // name matches Main.
    const clsINI ini = loaded("[Main]\r\nA=1\r\nB=2\r\n[Empty]\r\n[main]\r\nC=3");
    QCOMPARE(ini.SectionsCount(), 3);
    QCOMPARE(ini.SectionName(1), QStringLiteral("Main"));
    QCOMPARE(ini.SectionName(3), QStringLiteral("main"));
    QCOMPARE(ini.SectionName(0), missing);
    QCOMPARE(ini.SectionName(4), missing);
    // ValuesCount uses the first section that matches MAIN, so it counts A and B but not C. It
    // gives 0 for an empty section and -1 for an absent one.
    QCOMPARE(ini.ValuesCount(QStringLiteral("MAIN")), 2);
    QCOMPARE(ini.ValuesCount(QStringLiteral("Empty")), 0);
    QCOMPARE(ini.ValuesCount(QStringLiteral("None")), -1);
    QCOMPARE(ini.ValueName(QStringLiteral("Main"), 2), QStringLiteral("B"));
    QCOMPARE(ini.ValueName(QStringLiteral("Main"), 0), missing);
    QCOMPARE(ini.ValueName(QStringLiteral("Main"), 3), missing);
    QCOMPARE(ini.ValueName(QStringLiteral("None"), 1), missing);
    QVERIFY(ini.SectionExists(QStringLiteral("empty")));
    QVERIFY(!ini.SectionExists(QStringLiteral("None")));
}

void TestClsIni::changes()
{
    clsINI ini = loaded("[Main]\r\nA=1\r\nB=2");
    // AddValue refuses a name that already exists in the section, whatever its case, and leaves
    // A=1 unchanged. Called without a value, it adds C with an empty one.
    QVERIFY(!ini.AddValue(QStringLiteral("main"), QStringLiteral("a"), QStringLiteral("new")));
    QVERIFY(ini.AddValue(QStringLiteral("Main"), QStringLiteral("C")));
    // The setting form of Value changes a matching entry in place. It appends a new entry at the
    // end of its section and creates a missing section at the end of the file, as the expected
    // layout shows.
    ini.Value(QStringLiteral("MAIN"), QStringLiteral("a"), QStringLiteral("changed"));
    ini.Value(QStringLiteral("Main"), QStringLiteral("D"), QStringLiteral("4"));
    ini.Value(QStringLiteral("Pictures"), QStringLiteral("imgFon"), QStringLiteral("fon.png"));
    QVERIFY(ini.AddValue(QStringLiteral("Extra"), QStringLiteral("E"), QStringLiteral("5")));
    // AddSection refuses a name that exists in any case, and AddValue above has already created
    // Extra.
    QVERIFY(!ini.AddSection(QStringLiteral("extra")));
    QVERIFY(ini.AddSection(QStringLiteral("Last")));
    QCOMPARE(layout(ini),
        QByteArray("[Main]\nA=changed\nB=2\nC=\nD=4\n\n[Pictures]\nimgFon=fon.png\n\n"
                   "[Extra]\nE=5\n\n[Last]\n\n"));
}

void TestClsIni::removing()
{
    // A appears twice in [M], [X] is empty and a later [m] holds C, so removal meets duplicates
    // and sections of the same name.
    clsINI ini = loaded("[M]\r\nA=1\r\nB=2\r\nA=3\r\n[X]\r\n[m]\r\nB=4\r\nC=5");
    // Only the first A is removed, so the lookup then finds A=3.
    QVERIFY(ini.RemoveValue(QStringLiteral("m"), QStringLiteral("a")));
    QCOMPARE(ini.Value(QStringLiteral("M"), QStringLiteral("A")), QStringLiteral("3"));
    QVERIFY(
        !ini.RemoveValue(QStringLiteral("M"), QStringLiteral("C"))); // later sections not searched
    QVERIFY(!ini.RemoveValue(QStringLiteral("None"), QStringLiteral("A")));
    // Only the first matching section goes. [m] then becomes the first match, so C is found under
    // M and a second removal by "m" succeeds.
    QVERIFY(ini.RemoveSection(QStringLiteral("M")));
    QCOMPARE(ini.SectionName(1), QStringLiteral("X"));
    QCOMPARE(ini.Value(QStringLiteral("M"), QStringLiteral("C")), QStringLiteral("5"));
    QVERIFY(ini.RemoveSection(QStringLiteral("m")));
    QVERIFY(!ini.RemoveSection(QStringLiteral("M")));
    QCOMPARE(ini.SectionsCount(), 1);
}

void TestClsIni::fileRoundTrip()
{
    const QString path = m_folder.filePath(QStringLiteral("Скин.vkn"));
    clsINI ini;
    QVERIFY(!ini.UpdateFile()); // no FileName yet
    // A path with no file behind it leaves the store empty instead of failing.
    ini.FileName(path);
    QCOMPARE(ini.FileName(), path);
    QCOMPARE(ini.SectionsCount(), 0);
    ini.Value(QStringLiteral("Main"), QStringLiteral("SkinName"), QStringLiteral("Зима"));
    QVERIFY(ini.UpdateFile());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // UpdateFile ends each line with CR LF and each section with an empty line.
    QCOMPARE(file.readAll(), QByteArray("[Main]\r\nSkinName=Зима\r\n\r\n"));
    // The file is still positioned at its end, so this appends. A blank line does not end a
    // section, so Lost=1 joins [Main], and the last line ends in LF alone.
    file.write(
        "; added by hand\r\n\r\nLost=1\r\n[Pictures]\r\n\r\nimgFon=a.png ; the background\n");
    file.close();

    clsINI reread;
    reread.FileName(path);
    ini.FileName(path); // discards what the store held
    // The value now comes from the file that was just read, not from the earlier store.
    QCOMPARE(ini.Value(QStringLiteral("Main"), QStringLiteral("SkinName")), QStringLiteral("Зима"));
    QVERIFY(ini.UpdateFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Comments and blank lines are gone after the rewrite, Lost=1 stays in [Main], and the spaces
    // before the cut comment remain.
    QCOMPARE(file.readAll(),
        QByteArray("[Main]\r\nSkinName=Зима\r\nLost=1\r\n\r\n[Pictures]\r\nimgFon=a.png \r\n\r\n"));
}

void TestClsIni::fileThatIsNone_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "missing.vkn";
    QTest::newRow("folder") << "folder";
    QTest::newRow("hidden") << ".hidden.vkn";
    QTest::newRow("empty name") << "";
}

void TestClsIni::fileThatIsNone()
{
    QFETCH(QString, name);
    // Each row gets a real folder and a hidden file that holds a valid section. FileName must
    // still treat the missing file, the folder, the dotted name and the empty path as no file.
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("folder")));
    QFile hidden(m_folder.filePath(QStringLiteral(".hidden.vkn")));
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    hidden.write("[Main]\r\nSkinName=x\r\n");
    hidden.close();

    const QString path = name.isEmpty() ? QString() : m_folder.filePath(name);
    // The store starts with one section, so the check below shows that FileName clears it even
    // when nothing can be read.
    clsINI ini = loaded("[Old]");
    ini.FileName(path);
    QCOMPARE(ini.SectionsCount(), 0);
    // FileName keeps the path as given, even when it names nothing readable.
    QCOMPARE(ini.FileName(), path);
}

void TestClsIni::unwritableFileRaises()
{
    clsINI ini;
    // "no folder" is never created, so the write fails. UpdateFile must raise IniFileError here;
    // if it does not, reason stays empty and the comparison fails.
    ini.FileName(m_folder.filePath(QStringLiteral("no folder/skin.vkn")));
    ini.AddSection(QStringLiteral("Main"));
    QString reason;
    try {
        ini.UpdateFile();
    } catch (const IniFileError &error) {
        reason = error.reason();
    }
    QCOMPARE(reason, QStringLiteral("Папка не найдена"));
}

void TestClsIni::fullDiskLeavesTheFileAsItWas()
{
    // SmallDisk makes a small filesystem inside the folder. When one cannot be made, the test is
    // skipped with the reason.
    SmallDisk disk(m_folder.filePath(QStringLiteral("disk")));
    if (!disk.failure().isEmpty())
        QSKIP(qPrintable(disk.failure()));
    const QString path = disk.filePath(QStringLiteral("Зима.vkn"));
    const QByteArray before = "[Main]\r\nSkinName=Зима\r\n\r\n";
    writeFileContents(path, before);
    // After fill no more bytes fit, and the 5000-character Author value makes the new text larger
    // than the old.
    disk.fill();

    clsINI ini;
    ini.FileName(path);
    ini.Value(QStringLiteral("Main"), QStringLiteral("Author"), QString(5000, QLatin1Char('a')));
    QString reason;
    try {
        ini.UpdateFile();
    } catch (const IniFileError &error) {
        reason = error.reason();
    }
    QCOMPARE(reason, QStringLiteral("Недостаточно места на диске"));
    // A failed write must leave the earlier bytes whole, not a shortened file.
    QCOMPARE(fileContents(path), before);

    disk.makeRoom();
    // The same store, still holding its change, writes successfully once room is made.
    QVERIFY(ini.UpdateFile());
    QVERIFY(fileContents(path).contains("Author=aaaa"));
}

void TestClsIni::fileSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");

    // largestFile is the largest size that is read in full. One byte more makes FileName refuse
    // the file.
    QTest::newRow("at the limit") << clsINI::largestFile << true;
    QTest::newRow("one byte over") << clsINI::largestFile + 1 << false;
    QTest::newRow("far over") << 8 * clsINI::largestFile << false;
}

void TestClsIni::fileSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    const QString path = m_folder.filePath(QStringLiteral("sized.vkn"));
    QByteArray text("[Main]\r\nSkinName=Big\r\n;");
    // The header is 23 bytes, so size minus 25 x's follow it, then CR LF, and the file is exactly
    // size bytes. The ; turns the padding into a comment that parsing drops.
    text += QByteArray(size - text.size() - 2, 'x') + "\r\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    clsINI ini;
    ini.FileName(path);
    // Refused reports an oversized file. Its sections are then not loaded, so Main is not found.
    QCOMPARE(ini.Refused(), !read);
    QCOMPARE(ini.SectionExists(QStringLiteral("Main")), read);
    ini.Value(QStringLiteral("Main"), QStringLiteral("Author"), QStringLiteral("Me"));
    if (read) {
        QVERIFY(ini.UpdateFile());
    } else {
        // A file read in part is never written back.
        QVERIFY_THROWS_EXCEPTION(IniFileError, ini.UpdateFile());
        // After the refused write the file on disk still holds its original bytes.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
    }
}

QTEST_GUILESS_MAIN(TestClsIni)
#include "tst_clsini.moc"
