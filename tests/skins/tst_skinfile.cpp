/*
 * Tests SkinFolder and ReadSkinFile, which read a skin file into a SkinState. Each case writes its
 * text through writeSkin into one temporary folder. It then checks that picture paths are joined
 * onto that folder and that colours are parsed as &H hex or decimal. Unreadable colours and
 * missing keys keep the earlier colour values. A file larger than clsINI::largestFile makes the
 * read fail and leaves the state as it was.
 */
#include "core/skinstate.h"
#include "skins/clsini.h"
#include "skins/skinfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSkinFile : public QObject
{
    Q_OBJECT

private slots:
    void folder_data();
    void folder();
    void pictures();
    void colors_data();
    void colors();
    void unreadableColoursKeepTheStandardLook();
    void missingFileKeepsEverything();
    void oversizedFileChangesNothing();

private:
    QString writeSkin(const QByteArray &text);
    // Lives as long as the test object, so every case writes to, and overwrites, the same file in
    // it.
    QTemporaryDir m_folder;
};

// Returns an empty string if the file cannot be opened for writing.
QString TestSkinFile::writeSkin(const QByteArray &text)
{
    const QString path = m_folder.filePath(QStringLiteral("Мой скин.vkn"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return path;
}

void TestSkinFile::folder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slashes") << "/home/pupil/skins/sea.vkn"
                             << "/home/pupil/skins/";
    QTest::newRow("backslashes") << "C:\\Skins\\sea.vkn"
                                 << "C:\\Skins\\";
    // The folder ends at the last separator of either kind, here the backslash after "old", and
    // keeps that separator.
    QTest::newRow("the last of either kind") << "/skins/old\\sea.vkn"
                                             << "/skins/old\\";
    QTest::newRow("no folder") << "sea.vkn"
                               << "";
}

void TestSkinFile::folder()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(SkinFolder(path), expected);
}

void TestSkinFile::pictures()
{
    const QString path = writeSkin("[Pictures]\r\nimgMain=title.png\r\nimgFon=\r\n"
                                   "a1=buttons\\a1.bmp\r\n");
    SkinState state;
    state.imgFon = QStringLiteral("old.png");
    ReadSkinFile(path, state);
    // The folder part joins with '/', while the value from the file is kept as written, backslash
    // included.
    const QString folder = m_folder.path() + QLatin1Char('/');
    QCOMPARE(state.imgMain, folder + QStringLiteral("title.png"));
    QCOMPARE(state.a1, folder + QStringLiteral("buttons\\a1.bmp"));
    QCOMPARE(state.imgFon, QString()); // an empty value removes the picture
    // A missing key gives a path that names no picture.
    QCOMPARE(state.imgSubMain, folder + clsINI::missingValue());
    // A missing key still yields a path: the folder followed by clsINI::missingValue().
    QCOMPARE(state.s3, folder + clsINI::missingValue());
}

void TestSkinFile::colors_data()
{
    QTest::addColumn<QByteArray>("pictures");
    QTest::addColumn<qint32>("fore");
    QTest::addColumn<qint32>("back");

    // Marks "unchanged": colors sets both colours to this value before reading.
    const qint32 before = 0x123456;
    QTest::newRow("hexadecimal and decimal")
        << QByteArray("ForeColor=&HFF\r\nBackColor=255") << 0xFF << 0xFF;
    // Leading and trailing blanks and a trailing & are ignored, so " &H00C000& " gives 0xC000.
    QTest::newRow("trailing & and blanks")
        << QByteArray("ForeColor= &H00C000& \r\nBackColor=  16777215") << 0xC000 << 0xFFFFFF;
    QTest::newRow("empty means white")
        << QByteArray("ForeColor=\r\nBackColor=   ") << 0xFFFFFF << 0xFFFFFF;
    QTest::newRow("missing keys keep the colours")
        << QByteArray("imgMain=a.png") << before << before;
    QTest::newRow("not a number keeps the colour")
        << QByteArray("ForeColor=red\r\nBackColor=&HXYZ") << before << before;
    // &H1FFFFFFFF needs 33 bits and 99999999999 exceeds 2^32, so both are rejected.
    QTest::newRow("beyond 32 bits keeps the colour")
        << QByteArray("ForeColor=&H1FFFFFFFF\r\nBackColor=99999999999") << before << before;
}

void TestSkinFile::colors()
{
    QFETCH(QByteArray, pictures);
    QFETCH(qint32, fore);
    QFETCH(qint32, back);
    SkinState state;
    state.ForeColor = state.BackColor = 0x123456;
    ReadSkinFile(writeSkin("[Pictures]\r\n" + pictures), state);
    QCOMPARE(state.ForeColor, fore);
    QCOMPARE(state.BackColor, back);
}

void TestSkinFile::unreadableColoursKeepTheStandardLook()
{
    // The first skin of a run: its colours cannot be read, so the text stays
    // white on the standard dark grey instead of black on black.
    SkinState state;
    // Unreadable colours do not make the read fail; they only keep SkinState's starting colours.
    QVERIFY(ReadSkinFile(writeSkin("[Pictures]\r\nForeColor=red\r\nBackColor=&HXYZ"), state));
    QCOMPARE(state.ForeColor, 0xFFFFFF);
    QCOMPARE(state.BackColor, 0x353535);
}

void TestSkinFile::missingFileKeepsEverything()
{
    SkinState state;
    state.ForeColor = 7;
    // Even with no file, the pictures are reset to folder plus missingValue while ForeColor keeps
    // its 7.
    ReadSkinFile(m_folder.filePath(QStringLiteral("gone.vkn")), state);
    QCOMPARE(state.ForeColor, 7);
    QCOMPARE(state.BackColor, SkinState().BackColor);
    QCOMPARE(state.imgMain, m_folder.path() + QLatin1Char('/') + clsINI::missingValue());
}

void TestSkinFile::oversizedFileChangesNothing()
{
    SkinState state;
    state.ForeColor = 7;
    state.imgMain = QStringLiteral("title.bmp");
    const QString path = writeSkin(
        "[Pictures]\r\nForeColor=1\r\nimgMain=\r\n;" + QByteArray(clsINI::largestFile, 'x'));
    QVERIFY(!ReadSkinFile(path, state));
    QCOMPARE(state.ForeColor, 7);
    QCOMPARE(state.imgMain, QStringLiteral("title.bmp"));
}

QTEST_GUILESS_MAIN(TestSkinFile)
#include "tst_skinfile.moc"
