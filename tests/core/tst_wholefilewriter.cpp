/*
 * Checks WholeFileWriter::write, which returns an empty string on success and a message naming the
 * reason otherwise. One test gives FullDiskWriter too little room. It expects the old contents to
 * survive, with no temporary file beside them. Another writes through a symbolic link and expects
 * the target to change while the link and the target's permission bits stay. A third plants files
 * named like the writer's temporary files and expects only the unlocked ones of the exact pattern
 * to be removed. The last maps three bad targets to their messages.
 */
#include "common/filetesting.h"
#include "core/wholefilewriter.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <sys/file.h>
#include <sys/stat.h>

class TestWholeFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteLeavesTheFile_data();
    void failedWriteLeavesTheFile();
    void writtenFileKeepsItsPermissions();
    void temporaryFilesLeftBehindAreRemoved();
    void reasonIsNamed_data();
    void reasonIsNamed();
};

void TestWholeFileWriter::failedWriteLeavesTheFile_data()
{
    // Both rows give far less room than the 4096 bytes written, so the write must fail, either
    // before any byte lands or partway through.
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
    // Known contents are written first so the check below can prove that a failed write changed
    // nothing.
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
    // A distinct mode is set before the write; the stat at the end expects the same 0640
    // afterwards.
    QCOMPARE(::chmod(QFile::encodeName(fileName).constData(), 0640), 0);
    // A link to the file keeps pointing at it.
    const QString link = folder.filePath(QStringLiteral("link.ini"));
    QVERIFY(QFile::link(fileName, link));

    QCOMPARE(WholeFileWriter().write(link, "new"), QString());
    QCOMPARE(fileContents(fileName), QByteArray("new"));
    // The link is still a link, so the new bytes reached the target rather than a regular file
    // taking the link's place.
    QVERIFY(QFileInfo(link).isSymLink());
    struct stat status {
    };
    QCOMPARE(::stat(QFile::encodeName(fileName).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0640));
}

void TestWholeFileWriter::temporaryFilesLeftBehindAreRemoved()
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString fileName = dir.filePath(QStringLiteral("Solvika.skins"));
    // Left by a writer killed while writing, by one writing now (it holds
    // its file), and files of other names.
    const QStringList left = { ".Solvika.skins.0123abcd.new", ".Solvika.skins.89ABCDEF.new" };
    const QString writing = QStringLiteral(".Solvika.skins.0000beef.new");
    // Each of these breaks that pattern once: a word instead of hex digits, .old, another target's
    // name, no leading dot, seven digits.
    const QStringList others = { ".Solvika.skins.backup.new", ".Solvika.skins.0123abcd.old",
        ".Solvika.ini.0123abcd.new", "Solvika.skins.0123abcd.new", ".Solvika.skins.0123abc.new" };
    for (const QString &name : left + others + QStringList { writing })
        writeFileContents(dir.filePath(name), QByteArray(1000, 'x'));
    // The lock is taken with LOCK_NB, so it fails at once rather than waits. The scope guard
    // closes the descriptor, and with it the lock, when the test returns.
    const int held = ::open(QFile::encodeName(dir.filePath(writing)).constData(), O_RDONLY);
    QVERIFY(held >= 0);
    const auto letGo = qScopeGuard([held] { ::close(held); });
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);

    QCOMPARE(WholeFileWriter().write(fileName, "Solvika skin list 1\n"), QString());

    // Both lists are sorted by name, so the comparison does not depend on directory order.
    QStringList expected = others + QStringList { writing, QStringLiteral("Solvika.skins") };
    expected.sort();
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void TestWholeFileWriter::reasonIsNamed_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing folder") << "gone/Solvika.ini"
                                    << "Папка не найдена";
    QTest::newRow("folder under the name") << "folder"
                                           << "Под этим именем уже есть папка";
    QTest::newRow("read-only folder") << "read-only/Solvika.ini"
                                      << "Нет прав на запись в папку";
}

void TestWholeFileWriter::reasonIsNamed()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("folder"));
    QDir(folder.path()).mkdir(QStringLiteral("read-only"));
    const QByteArray readOnly = QFile::encodeName(folder.filePath(QStringLiteral("read-only")));
    // Mode 0555 takes write permission from the folder for the read-only row; the guard restores
    // 0755 however the test ends.
    QCOMPARE(::chmod(readOnly.constData(), 0555), 0);
    const auto writable = qScopeGuard([&] { ::chmod(readOnly.constData(), 0755); });
    // The superuser ignores the mode bits, so that row could not fail as expected; the guard above
    // still runs on the skip.
    if (place.startsWith(QLatin1String("read-only")) && ::geteuid() == 0)
        QSKIP("the superuser may write into any folder");

    QCOMPARE(WholeFileWriter().write(folder.filePath(place), "x"), reason);
}

QTEST_GUILESS_MAIN(TestWholeFileWriter)
#include "tst_wholefilewriter.moc"
