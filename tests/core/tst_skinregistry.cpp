/*
 * Tests SkinRegistry, which keeps skin names and their file paths in a list file of its own, reads
 * it on construction and writes each change back at once. Names are looked up regardless of letter
 * case, and registering a name again replaces its path in place. Text that is not a valid list, or
 * a path that is not a plain file, makes the registry unreadable: its changes then stay in memory,
 * and hasUnsavedChanges reports them. Several registries share one file without losing each
 * other's entries, including separate processes started through main's --writer mode. namesInFiles
 * reads a skin file only when the registry cannot already know its name.
 */
#include "common/filetesting.h"
#include "core/filestamp.h"
#include "core/runtimeerror.h"
#include "core/skinregistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// True only when remove raises InvalidArgument. A removal that succeeds, or a different error
// class, gives false.
bool raisesInvalidArgument(SkinRegistry &skins, const QString &name)
{
    try {
        skins.remove(name);
    } catch (const RuntimeError &error) {
        return error.errorClass() == ErrorClass::InvalidArgument;
    }
    return false;
}

// How many rounds each copy of the program writes in the two-copies test;
// each round registers one of a few names anew.
constexpr int writerRounds = 60;
// Sixty rounds over seven names register each name eight or nine times, so later registrations
// must replace earlier paths.
constexpr int writerNames = 7;

// The round cycles through the names: copy a in round 9 gets a2.
QString writerName(const QString &copy, int round)
{
    return copy + QString::number(round % writerNames);
}

// Every round has its own path, such as /a/9.vkn, so the last registration of each name can be
// told apart from earlier ones.
QString writerPath(const QString &copy, int round)
{
    return QStringLiteral("/%1/%2.vkn").arg(copy).arg(round);
}

// The second copy of the program in the two-copies test.
int runWriter(const QString &fileName, const QString &copy)
{
    // Exits with 1 if the registry still holds unsaved changes after all the rounds, which the
    // caller checks for 0.
    SkinRegistry skins(fileName);
    for (int round = 0; round < writerRounds; ++round)
        skins.add(writerName(copy, round), writerPath(copy, round));
    return skins.hasUnsavedChanges() ? 1 : 0;
}

} // namespace

class TestSkinRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void namesAndPathsReadBackAsWritten_data();
    void namesAndPathsReadBackAsWritten();
    void aNameRegisteredAgainGetsTheNewPath();
    void listThatIsNoSkinListIsKept_data();
    void listThatIsNoSkinListIsKept();
    void onlyPlainFilesAreOpened();
    void twoCopiesKeepEachOthersSkins();
    void twoProcessesLoseNothing();
    void skinFilesAreReadOnlyWhenTheyChange();
    void movedSkinsAreNamedByTheirRegistration();

private:
    // Recreated by init before each test function, so every test starts in an empty folder with no
    // list file.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_fileName;
};

void TestSkinRegistry::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_fileName = m_folder->filePath(QStringLiteral("Solvika.skins"));
}

void TestSkinRegistry::namesAndPathsReadBackAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    // The blanks at the ends of the name and the path must survive the round trip through the
    // file.
    QTest::newRow("Cyrillic, blanks at the ends")
        << QStringLiteral("  Зимний лес ") << QStringLiteral("/home/u/скины/зима.vkn ");
    QTest::newRow("slashes of both kinds")
        << QStringLiteral("Осень/Зима\\2") << QStringLiteral("C:\\skins\\a.vkn");
    // Tabs and line ends separate the list's fields and entries.
    QTest::newRow("tab, line ends")
        << QStringLiteral("a\tb\nc\r") << QStringLiteral("/x/\ty\n.vkn");
    QTest::newRow("text that looks escaped")
        << QStringLiteral("\\t\\n\\\\") << QStringLiteral("/p\\0");
    QTest::newRow("character of code 0") << QString(QChar(u'\0')) << QStringLiteral("/zero.vkn");
}

void TestSkinRegistry::namesAndPathsReadBackAsWritten()
{
    QFETCH(QString, name);
    QFETCH(QString, path);

    SkinRegistry skins(m_fileName);
    skins.add(QStringLiteral("Первый"), QStringLiteral("/1.vkn"));
    skins.add(name, path);
    // Each add is written at once, so nothing is pending after the second one.
    QVERIFY(!skins.hasUnsavedChanges());

    SkinRegistry reread(m_fileName);
    QVERIFY(reread.isReadable());
    const SkinRegistry::Skins expected
        = { { QStringLiteral("Первый"), QStringLiteral("/1.vkn") }, { name, path } };
    QCOMPARE(reread.skins(), expected);
    // Lookup ignores letter case, including for Cyrillic names.
    QCOMPARE(reread.path(name.toUpper()), path);
    QCOMPARE(reread.path(QStringLiteral("пЕРВЫЙ")), QStringLiteral("/1.vkn"));
}

void TestSkinRegistry::aNameRegisteredAgainGetsTheNewPath()
{
    SkinRegistry skins(m_fileName);
    skins.add(QStringLiteral("Зима"), QStringLiteral("/1.vkn"));
    skins.add(QStringLiteral("Лес"), QStringLiteral("/2.vkn"));
    // Registering ЗИМА updates the first entry's path, and the entry keeps its original spelling
    // and position.
    skins.add(QStringLiteral("ЗИМА"), QStringLiteral("/3.vkn"));
    const SkinRegistry::Skins expected = { { QStringLiteral("Зима"), QStringLiteral("/3.vkn") },
        { QStringLiteral("Лес"), QStringLiteral("/2.vkn") } };
    QCOMPARE(skins.skins(), expected);
    QCOMPARE(SkinRegistry(m_fileName).skins(), expected);

    // Removal also ignores case. Removing the name again, or a name never registered, raises
    // InvalidArgument.
    skins.remove(QStringLiteral("лес"));
    QVERIFY(raisesInvalidArgument(skins, QStringLiteral("Лес")));
    QVERIFY(raisesInvalidArgument(skins, QStringLiteral("Стандартный")));
    QCOMPARE(SkinRegistry(m_fileName).skins(), SkinRegistry::Skins({ expected.first() }));
}

// A valid entry follows a header line and has five tab-separated fields, the last one empty. Each
// row breaks one rule: a foreign text, a later format number, a wrong field count, an unknown
// escape, a size that is not a number, or an empty name.
void TestSkinRegistry::listThatIsNoSkinListIsKept_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("another program's text") << QByteArray("[Options]\nSkinName=Зима\n");
    QTest::newRow("a later format") << QByteArray("Solvika skin list 2\nЗима\t/z.vkn\n");
    QTest::newRow("too few fields") << QByteArray("Solvika skin list 1\nЗима\t/z.vkn\n");
    QTest::newRow("too many fields")
        << QByteArray("Solvika skin list 1\nЗима\t/z.vkn\t-1\t0\t\t\n");
    QTest::newRow("unknown escape") << QByteArray("Solvika skin list 1\nЗи\\ма\t/z.vkn\t-1\t0\t\n");
    QTest::newRow("size that is no number")
        << QByteArray("Solvika skin list 1\nЗима\t/z.vkn\tbig\t0\t\n");
    QTest::newRow("entry without a name") << QByteArray("Solvika skin list 1\n\t/z.vkn\t-1\t0\t\n");
}

// The file is left untouched. Changes stay in memory until the file is gone, and then the next
// change writes the whole list held in memory.
void TestSkinRegistry::listThatIsNoSkinListIsKept()
{
    QFETCH(QByteArray, bytes);
    writeFileContents(m_fileName, bytes);

    SkinRegistry skins(m_fileName);
    QVERIFY(!skins.isReadable());
    QVERIFY(skins.skins().isEmpty());
    // The change holds for the run; the file stays as it is.
    skins.add(QStringLiteral("Лес"), QStringLiteral("/лес.vkn"));
    QCOMPARE(skins.path(QStringLiteral("Лес")), QStringLiteral("/лес.vkn"));
    QVERIFY(skins.hasUnsavedChanges());
    // The file's Зима entry was never taken in, so removing it raises InvalidArgument.
    QVERIFY(raisesInvalidArgument(skins, QStringLiteral("Зима")));
    QCOMPARE(fileContents(m_fileName), bytes);

    // Once the file is out of the way, the next change writes both.
    QVERIFY(QFile::remove(m_fileName));
    skins.add(QStringLiteral("Зима"), QStringLiteral("/зима.vkn"));
    QVERIFY(!skins.hasUnsavedChanges());
    const SkinRegistry::Skins expected = { { QStringLiteral("Лес"), QStringLiteral("/лес.vkn") },
        { QStringLiteral("Зима"), QStringLiteral("/зима.vkn") } };
    QCOMPARE(SkinRegistry(m_fileName).skins(), expected);
}

void TestSkinRegistry::onlyPlainFilesAreOpened()
{
    // A pipe would make opening wait for a writer that never comes.
    QCOMPARE(::mkfifo(QFile::encodeName(m_fileName).constData(), 0600), 0);
    SkinRegistry skins(m_fileName);
    QVERIFY(!skins.isReadable());
    skins.add(QStringLiteral("Лес"), QStringLiteral("/лес.vkn"));
    QVERIFY(skins.hasUnsavedChanges());
    // The path is still not a regular file: the add did not replace the FIFO.
    QVERIFY(!QFileInfo(m_fileName).isFile());

    const QString folder = m_folder->filePath(QStringLiteral("folder.skins"));
    QVERIFY(QDir().mkdir(folder));
    SkinRegistry inFolder(folder);
    QVERIFY(!inFolder.isReadable());
    inFolder.add(QStringLiteral("Лес"), QStringLiteral("/лес.vkn"));
    // A folder at the list's path is not written into either.
    QVERIFY(QDir(folder).isEmpty());
}

void TestSkinRegistry::twoCopiesKeepEachOthersSkins()
{
    SkinRegistry first(m_fileName);
    SkinRegistry second(m_fileName);
    first.add(QStringLiteral("Зима"), QStringLiteral("/зима.vkn"));
    second.add(QStringLiteral("Лес"), QStringLiteral("/лес.vkn"));
    first.add(QStringLiteral("Осень"), QStringLiteral("/осень.vkn"));
    second.remove(QStringLiteral("Зима"));
    first.add(QStringLiteral("Лес"), QStringLiteral("/другой лес.vkn"));

    // Each change is merged with what the other registry wrote. The second registry's removal of
    // Зима survives the first one's later add, and the first one's new path for Лес replaces the
    // second one's.
    const SkinRegistry::Skins expected
        = { { QStringLiteral("Лес"), QStringLiteral("/другой лес.vkn") },
              { QStringLiteral("Осень"), QStringLiteral("/осень.vkn") } };
    QCOMPARE(first.skins(), expected);
    QCOMPARE(second.skins(), expected);
    QCOMPARE(SkinRegistry(m_fileName).skins(), expected);
}

void TestSkinRegistry::twoProcessesLoseNothing()
{
    // Two more copies of the program writing at the same time as this one.
    runThreeWriters(
        m_fileName, [this](const QString &copy) { QCOMPARE(runWriter(m_fileName, copy), 0); });
    if (QTest::currentTestFailed())
        return;

    SkinRegistry skins(m_fileName);
    // Seven names per copy survive, so 3 × 7 = 21 entries.
    QCOMPARE(skins.skins().size(), 3 * writerNames);
    for (const QString &copy : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }) {
        // Only rounds 53 to 59, the last seven, hold the final path of each name.
        for (int round = writerRounds - writerNames; round < writerRounds; ++round)
            QCOMPARE(skins.path(writerName(copy, round)), writerPath(copy, round));
    }
}

void TestSkinRegistry::skinFilesAreReadOnlyWhenTheyChange()
{
    const QString autumn = m_folder->filePath(QStringLiteral("autumn.vkn"));
    const QString winter = m_folder->filePath(QStringLiteral("winter.vkn"));
    writeFileContents(autumn, "[Main]\nSkinName=Осень\n");
    writeFileContents(winter, "[Main]\nSkinName=Зима\n");
    QStringList read;
    // Records every file it is asked to read and returns the text after the first =. For an empty
    // or missing file it returns a single NUL character, which marks gone.vkn in the results.
    const auto readName = [&read](const QString &path) {
        read << QFileInfo(path).fileName();
        const QByteArray text = fileContents(path);
        return text.isEmpty() ? QString(QChar(u'\0'))
                              : QString::fromUtf8(text.mid(text.indexOf('=') + 1).trimmed());
    };
    {
        SkinRegistry skins(m_fileName);
        skins.add({ { QStringLiteral("Осень"), autumn }, { QStringLiteral("Зима"), winter },
            { QStringLiteral("Пропал"), m_folder->filePath(QStringLiteral("gone.vkn")) } });
        // The first call reads all three files, in the order they were registered.
        QCOMPARE(skins.namesInFiles(readName),
            QStringList(
                { QStringLiteral("Осень"), QStringLiteral("Зима"), QString(QChar(u'\0')) }));
        QCOMPARE(read, QStringList({ "autumn.vkn", "winter.vkn", "gone.vkn" }));
    }

    // A later start reads only what it cannot know: the file that is gone.
    read.clear();
    // A new registry on the same file reads only gone.vkn, so the names learned from the two
    // existing files were kept in the list file.
    SkinRegistry skins(m_fileName);
    QCOMPARE(skins.namesInFiles(readName).first(), QStringLiteral("Осень"));
    QCOMPARE(read, QStringList({ "gone.vkn" }));

    // A changed file, and a name registered with another file, are read again.
    writeFileContents(winter, "[Main]\nSkinName=Зимушка\n");
    const QString spring = m_folder->filePath(QStringLiteral("spring.vkn"));
    writeFileContents(spring, "[Main]\nSkinName=Весна\n");
    // Registering Осень with spring.vkn keeps the entry's place, so Весна now comes first.
    skins.add(QStringLiteral("Осень"), spring);
    read.clear();
    QCOMPARE(skins.namesInFiles(readName),
        QStringList({ QStringLiteral("Весна"), QStringLiteral("Зимушка"), QString(QChar(u'\0')) }));
    QCOMPARE(read, QStringList({ "spring.vkn", "winter.vkn", "gone.vkn" }));
}

void TestSkinRegistry::movedSkinsAreNamedByTheirRegistration()
{
    // Moved from an earlier version's settings, written at a known time:
    // a skin file not changed since states the name it was registered
    // under; one changed later is read.
    const QString autumn = m_folder->filePath(QStringLiteral("autumn.vkn"));
    const QString winter = m_folder->filePath(QStringLiteral("winter.vkn"));
    writeFileContents(autumn, "[Main]\nSkinName=Осень\n");
    writeFileContents(winter, "[Main]\nSkinName=Зимушка\n");
    // The autumn file's stamp stands for the time the old settings were written, so autumn counts
    // as unchanged since then.
    const qint64 settingsWritten = FileStamp::of(autumn).modified;
    QFile file(winter);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Dividing modified by 1000000 gives milliseconds for fromMSecsSinceEpoch. Winter is set 5000
    // ms after the settings time, so it counts as changed since then.
    QVERIFY(file.setFileTime(QDateTime::fromMSecsSinceEpoch(settingsWritten / 1000000 + 5000),
        QFileDevice::FileModificationTime));
    file.close();

    QStringList read;
    const auto readName = [&read](const QString &path) {
        read << QFileInfo(path).fileName();
        const QByteArray text = fileContents(path);
        return QString::fromUtf8(text.mid(text.indexOf('=') + 1).trimmed());
    };
    {
        SkinRegistry skins(m_fileName);
        // Autumn, unchanged since the settings time, takes its registered name Осень without being
        // read. Winter is read and yields Зимушка, not the registered Зима.
        QVERIFY(skins.addMissing(
            { { QStringLiteral("Осень"), autumn }, { QStringLiteral("Зима"), winter } },
            settingsWritten));
        QCOMPARE(skins.namesInFiles(readName),
            QStringList({ QStringLiteral("Осень"), QStringLiteral("Зимушка") }));
        QCOMPARE(read, QStringList({ "winter.vkn" }));
    }
    // What was learned is kept: a later start reads nothing.
    read.clear();
    // A later registry reads nothing, so the names from both files were stored in the list.
    SkinRegistry skins(m_fileName);
    QCOMPARE(skins.namesInFiles(readName),
        QStringList({ QStringLiteral("Осень"), QStringLiteral("Зимушка") }));
    QVERIFY(read.isEmpty());
}

// The same executable also serves as a writer copy. Given --writer, a list file and a copy name,
// it runs runWriter and exits with its result; otherwise it runs the tests.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Started by twoProcessesLoseNothing as another copy of the program.
    if (argc == 4 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestSkinRegistry test;
    // Records this source file's location, as the QtTest main macros do.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skinregistry.moc"
