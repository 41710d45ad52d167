#include "common/filetesting.h"
#include "common/smalldisk.h"
#include "core/wholefilewriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestWholeFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteLeavesTheFile_data();
    void failedWriteLeavesTheFile();
    void writtenFileKeepsItsPermissions();
    void missingFolderIsReported();
};

void TestWholeFileWriter::failedWriteLeavesTheFile_data()
{
    QTest::addColumn<qint64>("room");

    QTest::newRow("full from the start") << qint64(0);
    QTest::newRow("full after a few bytes") << qint64(5);
}

void TestWholeFileWriter::failedWriteLeavesTheFile()
{
    QFETCH(qint64, room);
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("Solvika.ini"));
    const QByteArray before = "[Options]\nSkinName=Зима\n";
    writeFileContents(fileName, before);

    FullDiskWriter writer(room);
    QCOMPARE(writer.write(fileName, QByteArray(4096, 'x')),
        QStringLiteral("Недостаточно места на диске"));
    QCOMPARE(fileContents(fileName), before);
    // No temporary file is left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("Solvika.ini") });
}

void TestWholeFileWriter::writtenFileKeepsItsPermissions()
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("Solvika.ini"));
    writeFileContents(fileName, "old");
    QCOMPARE(::chmod(QFile::encodeName(fileName).constData(), 0640), 0);
    // A link to the file keeps pointing at it.
    const QString link = folder.filePath(QStringLiteral("link.ini"));
    QVERIFY(QFile::link(fileName, link));

    QCOMPARE(WholeFileWriter().write(link, "new"), QString());
    QCOMPARE(fileContents(fileName), QByteArray("new"));
    QVERIFY(QFileInfo(link).isSymLink());
    struct stat status {
    };
    QCOMPARE(::stat(QFile::encodeName(fileName).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0640));
}

void TestWholeFileWriter::missingFolderIsReported()
{
    QTemporaryDir folder;
    QCOMPARE(WholeFileWriter().write(folder.filePath(QStringLiteral("gone/Solvika.ini")), "x"),
        QStringLiteral("Папка не найдена"));
}

QTEST_GUILESS_MAIN(TestWholeFileWriter)
#include "tst_wholefilewriter.moc"
