/*
 * Checks how a skin draft is written to a skin folder and read back, with ReadSkinFile, the reader
 * the program's windows use, as the judge of what was written. Most tests take sampleDraft, whose
 * small pictures live in the sources folder of the one temporary folder the test object keeps,
 * write it to a .vkn path, and compare the file's text, the state ReadSkinFile gives and what
 * ReadSkinDraft reads back. Failure paths run WriteSkinDraft with a SkinSaving whose writer runs
 * out of room, or on a small disk, and require the skin folder to stay byte for byte as it was.
 * Pictures that cannot be taken are judged through SkinSaving's pictureProblem and reported in its
 * leftOut list.
 */
#include "common/filetesting.h"
#include "core/skinstate.h"
#include "core/wholefilewriter.h"
#include "skins/clsini.h"
#include "skins/skinfile.h"
#include "skinwright/skindraft.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Makes the parent folders first; true only when the file opened and every byte was written, so a
// short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every file of a folder with its bytes, to see that nothing changed.
QMap<QString, QByteArray> folderContents(const QString &path)
{
    // Only the folder's own files, hidden ones included, so a stray file left by a broken write
    // shows up as a difference; subfolders are not looked into.
    QMap<QString, QByteArray> contents;
    const QDir folder(path);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        contents.insert(name, fileContents(folder.filePath(name)));
    return contents;
}

// The test's pictures are files that begin with "picture".
QString notAPicture(const QString &source, const QByteArray &bytes)
{
    // Used as SkinSaving's pictureProblem: an empty string accepts the source, any other text is
    // the reason it is left out; sampleDraft's files, such as "picture 3", pass, while the text of
    // notes.png does not.
    return bytes.startsWith("picture") ? QString() : QStringLiteral("не картинка: ") + source;
}

} // namespace

class TestSkinDraft : public QObject
{
    Q_OBJECT

private slots:
    void roundTripThroughTheSkinRules();
    void picturesThatAreSourcesOfEachOther();
    void reading_data();
    void reading();
    void refused_data();
    void refused();
    void failedWriteKeepsTheSkin_data();
    void failedWriteKeepsTheSkin();
    void fullDiskKeepsTheSkin();
    void picturesLeftOut_data();
    void picturesLeftOut();
    void folderName_data();
    void folderName();

private:
    SkinDraft sampleDraft();
    // One folder for the whole test object, not one per test function: sampleDraft's sources and
    // the extra entries picturesLeftOut adds there outlive each test.
    QTemporaryDir m_folder;
};

// Writes one file per picture key into sources, named by index and holding "picture <index>"; e.g.
// index 9 gets p9.png with "picture 9", which the round trip later finds as the a3 picture. The
// files are rewritten on each call.
SkinDraft TestSkinDraft::sampleDraft()
{
    SkinDraft draft;
    draft.SkinName = QStringLiteral("Морской бриз");
    draft.Author = QStringLiteral("Аня Петрова");
    draft.HomePage = QStringLiteral("http://example.ru/скины");
    draft.Mail = QStringLiteral("anya@example.ru");
    draft.BackColor = 0x804020;
    draft.ForeColor = 0x10E0F0;
    const QString sources = m_folder.filePath(QStringLiteral("sources"));
    for (int index = 0; index < skinPictureCount; ++index) {
        // imgFon stays without a picture.
        if (index == 2)
            continue;
        const QString path = sources + QStringLiteral("/p%1.png").arg(index);
        writeFile(path, QByteArray("picture ") + QByteArray::number(index));
        draft.pictures[index] = path;
    }
    return draft;
}

void TestSkinDraft::roundTripThroughTheSkinRules()
{
    const SkinDraft draft = sampleDraft();
    // The skin's folder does not exist yet, so an empty error here also means WriteSkinDraft made
    // it.
    const QString path = m_folder.filePath(QStringLiteral("Морской бриз/Морской бриз.vkn"));
    QCOMPARE(WriteSkinDraft(draft, path), QString());

    // The windows' rules see the same colours and pictures next to the file.
    SkinState state;
    QVERIFY(ReadSkinFile(path, state));
    QCOMPARE(state.BackColor, draft.BackColor);
    QCOMPARE(state.ForeColor, draft.ForeColor);
    // The skipped imgFon was written with an empty value, which the windows' reader gives as an
    // empty name; a missing key reads differently, as picturesLeftOut shows.
    QCOMPARE(state.imgFon, QString());
    // Index 9 is the a3 key: its picture must have been copied next to the skin file with the
    // bytes sampleDraft gave it.
    QFile copied(state.a3);
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QByteArray("picture 9"));
    QCOMPARE(QFileInfo(state.a3).path(), QFileInfo(path).path());

    // Relative names, UTF-8 with CR LF, both sections.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("[Main]\r\nSkinName=Морской бриз\r\n"));
    // Each picture is named after its key, not its source file: p0.png is saved as imgMain.png.
    QVERIFY(text.contains("\r\n[Pictures]\r\nimgMain=imgMain.png\r\n"));
    QVERIFY(text.contains("\r\nimgFon=\r\n"));
    QVERIFY(!text.contains('\\'));

    // And the editor reads back what it wrote.
    SkinDraft read;
    // An empty string is success; the default draft is the base whose values the keys absent from
    // the file would keep.
    QCOMPARE(ReadSkinDraft(path, SkinDraft(), read), QString());
    QCOMPARE(read.SkinName, draft.SkinName);
    QCOMPARE(read.Author, draft.Author);
    QCOMPARE(read.HomePage, draft.HomePage);
    QCOMPARE(read.Mail, draft.Mail);
    QCOMPARE(read.BackColor, draft.BackColor);
    QCOMPARE(read.ForeColor, draft.ForeColor);
    QCOMPARE(read.pictures[2], QString());
    // Names in the file are relative; reading makes them full paths in the skin's folder.
    QCOMPARE(read.pictures[0], QFileInfo(path).path() + QStringLiteral("/imgMain.png"));
}

// Saving a skin into its own folder, where a picture of one key is the file
// another key is written to.
void TestSkinDraft::picturesThatAreSourcesOfEachOther()
{
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("a1.png")), "first");
    writeFile(folder.filePath(QStringLiteral("i1.png")), "second");
    SkinDraft draft;
    draft.SkinName = QStringLiteral("Обмен");
    draft.pictures[3] = folder.filePath(QStringLiteral("i1.png")); // a1
    draft.pictures[4] = folder.filePath(QStringLiteral("a1.png")); // i1
    // The a1 picture comes from i1.png and the i1 picture from a1.png, in the very folder written
    // to; the swapped contents checked next hold only if every source is read before any target is
    // written.
    QCOMPARE(WriteSkinDraft(draft, folder.filePath(QStringLiteral("skin.vkn"))), QString());
    QFile a1(folder.filePath(QStringLiteral("a1.png")));
    QFile i1(folder.filePath(QStringLiteral("i1.png")));
    QVERIFY(a1.open(QIODevice::ReadOnly) && i1.open(QIODevice::ReadOnly));
    QCOMPARE(a1.readAll(), QByteArray("second"));
    QCOMPARE(i1.readAll(), QByteArray("first"));
}

void TestSkinDraft::reading_data()
{
    QTest::addColumn<QByteArray>("pictures");
    QTest::addColumn<QString>("expectedTitle"); // relative to the skin folder; "base" keeps it
    QTest::addColumn<qint32>("expectedBack");

    // &HFF& reads as the colour 0xFF, and the backslash reads as a folder separator.
    QTest::newRow("a subfolder with a backslash")
        << QByteArray("imgMain=pics\\title.png\r\nBackColor=&HFF&\r\n") << "pics/title.png"
        << qint32(0xFF);
    QTest::newRow("an empty value removes the picture")
        << QByteArray("imgMain=\r\nBackColor=255\r\n") << "" << qint32(0xFF);
    // An empty BackColor gives 0xFFFFFF rather than the base's 0x123456, while an unreadable
    // colour such as "red" keeps the base.
    QTest::newRow("a missing key keeps the picture")
        << QByteArray("BackColor=\r\n") << "base" << qint32(0xFFFFFF);
    QTest::newRow("a file that is not there keeps the picture, a bad colour keeps the colour")
        << QByteArray("imgMain=gone.png\r\nBackColor=red\r\n") << "base" << qint32(0x123456);
}

void TestSkinDraft::reading()
{
    QFETCH(QByteArray, pictures);
    QFETCH(QString, expectedTitle);
    QFETCH(qint32, expectedBack);

    QTemporaryDir folder;
    // The picture the backslash row names; gone.png of the last row is never made.
    writeFile(folder.filePath(QStringLiteral("pics/title.png")), "title");
    const QString path = folder.filePath(QStringLiteral("skin.vkn"));
    // Windows-1251, as skin files from Russian Windows systems come.
    writeFile(
        path, QByteArray("[Main]\r\nSkinName=\xCE\xF1\xE5\xED\xFC\r\n[Pictures]\r\n") + pictures);

    SkinDraft base;
    base.BackColor = 0x123456;
    base.pictures[0] = QStringLiteral(":/base/title.png");
    SkinDraft read;
    // Every row must read without error, and the name bytes written above must decode to the name
    // compared next.
    QCOMPARE(ReadSkinDraft(path, base, read), QString());
    QCOMPARE(read.SkinName, QStringLiteral("Осень"));
    QCOMPARE(read.BackColor, expectedBack);
    // Turns the column into a path: "base" gives the base's own name, empty gives no picture,
    // anything else is taken inside the skin's folder, e.g. pics/title.png.
    const QString expected = expectedTitle == QLatin1String("base") ? base.pictures[0]
        : expectedTitle.isEmpty()                                   ? QString()
                                  : folder.filePath(expectedTitle);
    QCOMPARE(read.pictures[0], expected);
}

void TestSkinDraft::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no skin name") << QByteArray("[Pictures]\r\nBackColor=255\r\n");
    QTest::newRow("an empty skin name") << QByteArray("[Main]\r\nSkinName=  \r\n");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
    // The header plus clsINI::largestFile semicolons makes a file larger than that limit.
    QTest::newRow("huge") << (QByteArray("[Main]\r\nSkinName=Большой\r\n")
        + QByteArray(clsINI::largestFile, ';'));
}

void TestSkinDraft::refused()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_folder.filePath(QStringLiteral("refused.vkn"));
    QVERIFY(writeFile(path, bytes));
    SkinDraft draft;
    draft.SkinName = QStringLiteral("Прежний");
    const SkinDraft before = draft;
    // Reading fails with a message and leaves the target draft as it was, its name included.
    QVERIFY(!ReadSkinDraft(path, SkinDraft(), draft).isEmpty());
    QCOMPARE(draft, before);
}

void TestSkinDraft::failedWriteKeepsTheSkin_data()
{
    // The room given to FullDiskWriter; with each value the second write must end in the full-disk
    // message.
    QTest::addColumn<qint64>("room");
    QTest::newRow("full from the start") << qint64(0);
    QTest::newRow("full within the first picture") << qint64(4);
    // The pictures fit, the skin file does not.
    QTest::newRow("full after the pictures") << qint64(11 * 9 + 5);
}

void TestSkinDraft::failedWriteKeepsTheSkin()
{
    QFETCH(qint64, room);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("skin.vkn"));
    SkinDraft draft = sampleDraft();
    // A first, full save with the usual writer; its files are the state a failed save must leave
    // behind.
    QCOMPARE(WriteSkinDraft(draft, path), QString());
    const auto saved = folderContents(folder.path());

    // A new name and a new title picture, so a write that got through would change both the skin
    // file and imgMain.png.
    draft.SkinName = QStringLiteral("Другое имя");
    draft.pictures[0] = draft.pictures[1];
    FullDiskWriter writer(room);
    SkinSaving saving;
    saving.writer = &writer;
    const QString error = WriteSkinDraft(draft, path, saving);
    QVERIFY2(error.endsWith(QStringLiteral("(недостаточно места на диске)")), qPrintable(error));
    // The same files byte for byte and no extra one: nothing of the failed write stays.
    QCOMPARE(folderContents(folder.path()), saved);
}

void TestSkinDraft::fullDiskKeepsTheSkin()
{
    const QString disk = m_folder.filePath(QStringLiteral("disk"));
    // A small disk made at disk; where it cannot be made, failure() says why and the test is
    // skipped.
    SmallDisk smallDisk(disk, "256k");
    if (!smallDisk.failure().isEmpty())
        QSKIP(qPrintable(smallDisk.failure()));
    const QString path = disk + QStringLiteral("/Морской бриз/Морской бриз.vkn");
    SkinDraft draft = sampleDraft();
    QCOMPARE(WriteSkinDraft(draft, path), QString());
    const QString skinFolder = QFileInfo(path).path();
    const auto saved = folderContents(skinFolder);

    // After fill() the changed draft cannot be saved; after makeRoom() it can, and the new name
    // reads back.
    smallDisk.fill();
    draft.SkinName = QStringLiteral("Шторм");
    draft.pictures[0] = draft.pictures[1];
    QVERIFY(WriteSkinDraft(draft, path).contains(QStringLiteral("недостаточно места")));
    QCOMPARE(folderContents(skinFolder), saved);

    smallDisk.makeRoom();
    QCOMPARE(WriteSkinDraft(draft, path), QString());
    SkinDraft read;
    QCOMPARE(ReadSkinDraft(path, SkinDraft(), read), QString());
    QCOMPARE(read.SkinName, QStringLiteral("Шторм"));
}

void TestSkinDraft::picturesLeftOut_data()
{
    QTest::addColumn<QString>("source"); // in the sources folder
    QTest::newRow("not there") << "gone.png";
    QTest::newRow("a folder") << "folder.png";
    // Opening a pipe would wait for a writer for ever.
    QTest::newRow("a pipe") << "pipe.png";
    QTest::newRow("not a picture") << "notes.png";
}

// A picture that cannot be taken is reported; the rest of the skin is saved
// and the skin file names no picture for it, so the windows keep their own.
void TestSkinDraft::picturesLeftOut()
{
    QFETCH(QString, source);
    const QString sources = m_folder.filePath(QStringLiteral("sources"));
    SkinDraft draft = sampleDraft();
    // Entries in sources that are no picture file; on later data rows they already exist, and the
    // calls' results are not checked.
    QDir(sources).mkdir(QStringLiteral("folder.png"));
    ::mkfifo(QFile::encodeName(sources + QStringLiteral("/pipe.png")).constData(), 0600);
    writeFile(sources + QStringLiteral("/notes.png"), "это текст, а не картинка");
    // Only the i1 picture, index 4, comes from the row's source; the other keys keep sampleDraft's
    // pictures.
    draft.pictures[4] = sources + QLatin1Char('/') + source;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("skin.vkn"));
    SkinSaving saving;
    saving.pictureProblem = notAPicture;
    // A picture left out does not fail the save: the error stays empty and the source is listed
    // once in leftOut.
    QCOMPARE(WriteSkinDraft(draft, path, saving), QString());
    QCOMPARE(saving.leftOut.size(), 1);
    QVERIFY2(saving.leftOut.first().contains(source), qPrintable(saving.leftOut.first()));

    const QByteArray text = fileContents(path);
    // The i1 key is dropped, not written empty, and no i1.png is copied, while a1 is saved as
    // usual.
    QVERIFY(!text.contains("i1="));
    QVERIFY(text.contains("a1=a1.png"));
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("i1.png"))));
    SkinState state;
    QVERIFY(ReadSkinFile(path, state));
    // With the key missing, the windows' reader gives the skin folder joined with
    // clsINI::missingValue(), unlike the empty imgFon of the round trip.
    QCOMPARE(state.i1, folder.path() + QLatin1Char('/') + clsINI::missingValue());
}

void TestSkinDraft::folderName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Морской бриз"
                           << "Морской бриз";
    QTest::newRow("separators") << "Осень/Зима\\2"
                                << "Осень_Зима_2";
    // ".." would name the parent folder; a hidden folder would not show.
    QTest::newRow("leading dot") << ".."
                                 << "_.";
    QTest::newRow("blanks around") << "  Лес  "
                                   << "Лес";
}

void TestSkinDraft::folderName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // In the rows, only the first dot of ".." is replaced, giving "_.", and blanks around the name
    // are dropped.
    QCOMPARE(SkinFolderName(name), expected);
}

QTEST_GUILESS_MAIN(TestSkinDraft)
#include "tst_skindraft.moc"
