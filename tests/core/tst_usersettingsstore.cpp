/*
 * Tests how UserSettingsStore reads, saves and deletes keys of an INI settings file and how it
 * handles unparseable files, pipes, folders and full disks. It also tests how the store moves
 * skins kept in the settings file into the SkinRegistry list beside it, and what the store leaves
 * in the temporary folder when a run ends by a signal. init gives each test, and each data row, a
 * fresh QTemporaryDir holding the settings path. The executable is also its own helper program.
 * main checks for a mode flag and runs a writer, a reading loop or a signalled run instead of the
 * tests. Tests start it through QProcess and judge how it ended and what it left behind.
 */
#include "common/filetesting.h"
#include "core/deferredtermination.h"
#include "core/runtimeerror.h"
#include "core/skinregistry.h"
#include "core/usersettingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Deletes the key and reports whether the store threw a RuntimeError of class InvalidArgument. A
// RuntimeError of another class gives false, and so does a delete that succeeds, so true means the
// key was not there. As a probe it removes the key if present, and exceptions of other types end
// the test.
bool raisesInvalidArgument(UserSettingsStore &store, const QString &section, const QString &key)
{
    try {
        store.DeleteSetting(section, key);
    } catch (const RuntimeError &error) {
        return error.errorClass() == ErrorClass::InvalidArgument;
    }
    return false;
}

// Each copy of the program in the two-copies test saves a few keys of its
// own section again and again.
constexpr int writerRounds = 40;
// With 40 rounds and 5 keys each key is written 8 times. The last 5 rounds, 35 to 39, hold the
// final values of Key 0 to Key 4, which twoProcessesLoseNothing checks.
constexpr int writerKeys = 5;

// Cycles by round modulo writerKeys: rounds 2, 7, 12 and 37 all give "Key 2".
QString writerKey(int round)
{
    return QStringLiteral("Key %1").arg(round % writerKeys);
}

// One store makes 40 separate saves under the section named by copy, so they can fall between the
// saves of other copies of the program working on the same file.
void runWriter(const QString &fileName, const QString &copy)
{
    UserSettingsStore store(fileName);
    for (int round = 0; round < writerRounds; ++round)
        store.SaveSetting(copy, writerKey(round), QString::number(round));
}

// A run of the program that reads and saves its settings and is ended by a
// signal, as when the desktop session ends.
[[noreturn]] void runAndEndBySignal(const QString &fileName, int signal)
{
    UserSettingsStore store(fileName);
    store.GetSetting(Settings::options, Settings::skinName);
    // The parent expects to find this value in the file after the child has died, so the save must
    // have reached the file before the signal.
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    store.GetSetting(Settings::graph, Settings::lines);
    // Raised after the last read. The parent then expects the temporary folder to be empty and the
    // exit to be a crash.
    std::raise(signal);
    // If the signal does not end the process, abort does, so the function never returns into the
    // test runner.
    std::abort();
}

// Reads the settings again and again, each time by a new store, as starts
// of the program do, until a signal ends it; says "reading" once it began.
[[noreturn]] void runReading(const QString &fileName)
{
    // Written through a QFile on stdout and flushed at once, because the parent waits for this
    // line with waitForReadyRead before it starts timing its signal.
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    out.write("reading\n");
    out.flush();
    // Each pass makes and drops a whole store, so the signal may fall while a store is made, reads
    // or is destroyed.
    for (;;) {
        UserSettingsStore store(fileName);
        store.GetSetting(Settings::options, Settings::skinName);
    }
}

// A signal that comes while its ending is deferred: the program goes on
// (it writes the marker file), and ends by the signal once the deferral does.
[[noreturn]] void runSignalWhileDeferred(const QString &marker, int signal)
{
    {
        const DeferredTermination deferred;
        // raise delivers the signal before it returns, so without the deferral the process would
        // end here and the marker would never be written.
        std::raise(signal);
        writeFileContents(marker, "went on");
    }
    // Reached only if leaving the deferral did not end the process. The parent tells the two
    // endings apart by the exit code, which must equal the signal number.
    std::abort();
}

// The temporary folder of this process, pointed at folder while it lives.
class TemporaryFolder
{
public:
    // Saves the current TMPDIR, makes the folder and any missing parents, then points TMPDIR at
    // it. Temporary files of this process, and of children started while the object lives, then go
    // to that folder.
    explicit TemporaryFolder(const QString &folder)
        : m_before(qgetenv("TMPDIR"))
    {
        QDir().mkpath(folder);
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    // Puts back the value read at construction, so later tests do not see this test's folder.
    ~TemporaryFolder() { qputenv("TMPDIR", m_before); }

private:
    QByteArray m_before;
};

// Lists every entry but . and .., hidden and system ones included, sorted by name. A test can then
// compare against an exact list, and any leftover, dot-named or not, fails it.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Last changed a day ago.
void makeOld(const QString &path)
{
    // Sets both access and modification time to 86400 seconds before now. QCOMPARE returns only
    // from this helper, so a failed utimes marks the test failed while the caller goes on.
    const time_t yesterday = time(nullptr) - 24 * 3600;
    const timeval times[2] = { { yesterday, 0 }, { yesterday, 0 } };
    QCOMPARE(::utimes(QFile::encodeName(path).constData(), times), 0);
}

} // namespace

class TestUserSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. Assigning a new QTemporaryDir destroys the
    // previous one, which removes its folder and everything in it.
    void init();

    void defaults_data();
    void defaults();
    void namesIgnoreCase_data();
    void namesIgnoreCase();
    void valuesKeepTheirBlanks();
    void deletingWhatIsMissingRaises();
    void deleteRemovesTheKey();
    void saveReachesTheFileAtOnce();
    void unreadableFileIsKept();
    void unparseableFileIsNeverWritten_data();
    void unparseableFileIsNeverWritten();
    void severalKeysAreSavedTogether();
    void onlyPlainFilesAreOpened();
    void twoCopiesKeepEachOthersKeys();
    void valueThatCannotBeWrittenHoldsForTheRun();
    void skinsOfAnEarlierVersionMoveToTheSkinList_data();
    void skinsOfAnEarlierVersionMoveToTheSkinList();
    void skinsStayWhereTheyAreUntilTheListCanBeWritten();
    void fullDiskLeavesTheFilesAsTheyWere();
    void twoProcessesLoseNothing();
    void valuesStayWhileEventsAreHandled();
    void runEndedBySignalLeavesNoCopy_data();
    void runEndedBySignalLeavesNoCopy();
    // Reuse the SIGTERM, SIGINT and SIGHUP rows, so all three signal tests run for the same
    // signals.
    void signalWaitsForTheDeferral_data() { runEndedBySignalLeavesNoCopy_data(); }
    void signalWaitsForTheDeferral();
    void signalWhileReadingLeavesNoCopy_data() { runEndedBySignalLeavesNoCopy_data(); }
    void signalWhileReadingLeavesNoCopy();
    void copiesOfEndedRunsAreRemoved();
    void temporaryFilesOfKilledWritesAreRemoved();
    void deletedKeyIsGoneInEverySpelling();
    void savedKeyKeepsOneSpelling();
    void skinsLeftOutAreNoted();
    void chosenSkinIsFoundWithoutTheList();

private:
    // Held by pointer so init can replace it with a new folder for every test.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Path of Solvika.ini in the current folder. The file does not exist until a test or a save
    // makes it.
    QString m_fileName;
};

void TestUserSettingsStore::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_fileName = m_folder->filePath(QStringLiteral("Solvika.ini"));
}

void TestUserSettingsStore::defaults_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultValue");

    // Each row gives a section, a key and the default a fresh store must return when no file
    // exists.
    QTest::newRow("skin name") << Settings::options << Settings::skinName << Settings::standardSkin;
    QTest::newRow("lines") << Settings::graph << Settings::lines << Settings::linesDefault;
    QTest::newRow("back colour") << Settings::graph << Settings::backColor
                                 << Settings::backColorDefault;
    QTest::newRow("table") << Settings::graph << Settings::table << Settings::tableDefault;
    QTest::newRow("table show") << Settings::graph << Settings::tableShow
                                << Settings::tableShowDefault;
}

void TestUserSettingsStore::defaults()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, defaultValue);

    UserSettingsStore store(m_fileName);
    QCOMPARE(store.GetSetting(section, key, defaultValue), defaultValue);
    // With neither file present, no skins are listed and a lookup by name gives an empty path.
    QVERIFY(store.skins().skins().isEmpty());
    QVERIFY(store.skins().path(QStringLiteral("Зима")).isEmpty());
    // Reading writes nothing.
    QVERIFY(!QFile::exists(m_fileName));
    // The list's file name comes from the store's own registry, so the check holds wherever the
    // store puts the list.
    QVERIFY(!QFile::exists(store.skins().fileName()));
}

void TestUserSettingsStore::namesIgnoreCase_data()
{
    QTest::addColumn<QString>("savedSection");
    QTest::addColumn<QString>("savedKey");
    QTest::addColumn<QString>("readSection");
    QTest::addColumn<QString>("readKey");
    // Builds QString columns from UTF-8 literals so the Cyrillic names keep their letters.
    const auto row = [](const char *name, const char *savedSection, const char *savedKey,
                         const char *readSection, const char *readKey) {
        QTest::newRow(name) << QString::fromUtf8(savedSection) << QString::fromUtf8(savedKey)
                            << QString::fromUtf8(readSection) << QString::fromUtf8(readKey);
    };

    // A backslash nests sections. Saved and read names differ only in letter case.
    row("Latin", "Options\\Graph", "Lines", "OPTIONS\\graph", "lINES");
    row("Cyrillic key", "Options", "Зимний Лес", "options", "зИМНИЙ лЕС");
    row("Cyrillic section", "Настройки", "Ключ", "НАСТРОЙКИ", "ключ");
}

void TestUserSettingsStore::namesIgnoreCase()
{
    QFETCH(QString, savedSection);
    QFETCH(QString, savedKey);
    QFETCH(QString, readSection);
    QFETCH(QString, readKey);

    UserSettingsStore store(m_fileName);
    store.SaveSetting(savedSection, savedKey, QStringLiteral("1"));
    QCOMPARE(
        store.GetSetting(readSection, readKey, QStringLiteral("missing")), QStringLiteral("1"));

    // Saving under another spelling replaces the value, it adds no key.
    store.SaveSetting(readSection, readKey, QStringLiteral("2"));
    QSettings file(m_fileName, QSettings::IniFormat);
    // QSettings reports nesting with '/', so "Options\Graph" with "Lines" must appear as the
    // single key "Options/Graph/Lines". It keeps the spelling of the first save.
    QCOMPARE(file.allKeys(),
        QStringList { QString(savedSection).replace(QLatin1Char('\\'), QLatin1Char('/'))
            + QLatin1Char('/') + savedKey });
    // The one key holds the second save's value, so the other spelling reached the same entry.
    QCOMPARE(file.value(file.allKeys().constFirst()).toString(), QStringLiteral("2"));
}

void TestUserSettingsStore::valuesKeepTheirBlanks()
{
    UserSettingsStore store(m_fileName);
    // Leading and trailing spaces belong to the values. They must survive a write and a fresh read
    // by a second store.
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 16777215"));
    store.SaveSetting(Settings::options, Settings::skinName, QStringLiteral(" Зима "));
    UserSettingsStore reread(m_fileName);
    QCOMPARE(reread.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 16777215"));
    QCOMPARE(reread.GetSetting(Settings::options, Settings::skinName), QStringLiteral(" Зима "));
}

void TestUserSettingsStore::deletingWhatIsMissingRaises()
{
    UserSettingsStore store(m_fileName);
    // No file exists yet.
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    store.SaveSetting(Settings::options, QStringLiteral("Other"), QStringLiteral("1"));
    // The file now exists with another key in the same section, and the asked key is still
    // missing.
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    // The key name exists only in another section, so here it counts as missing.
    QVERIFY(raisesInvalidArgument(store, Settings::graph, QStringLiteral("Other")));
}

void TestUserSettingsStore::deleteRemovesTheKey()
{
    UserSettingsStore store(m_fileName);
    store.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
    // Deleted with the section in capitals and the key in lower case. The following lines check
    // that the value is gone and that a second delete raises.
    store.DeleteSetting(QStringLiteral("OPTIONS"), QStringLiteral("skinname"));
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName, Settings::standardSkin),
        Settings::standardSkin);
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
}

void TestUserSettingsStore::saveReachesTheFileAtOnce()
{
    UserSettingsStore store(m_fileName);
    store.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral(" 0"));
    // The bytes on disk hold the key right after SaveSetting, with the store still alive.
    QVERIFY(fileContents(m_fileName).contains("TableShow"));

    // Another copy of the program changes the file: the store sees it.
    {
        // QSettings writes its change when destroyed at the end of this block, before the store
        // reads again.
        QSettings other(m_fileName, QSettings::IniFormat);
        other.setValue(QStringLiteral("Options/Graph/TableShow"), QStringLiteral(" 1"));
    }
    // The store answers with the file's new value, not with the value it saved itself.
    QCOMPARE(store.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 1"));
}

void TestUserSettingsStore::unreadableFileIsKept()
{
    // The first section header has no closing bracket and the last line has no '=', so the file
    // does not parse.
    const QByteArray broken = "[Options\nSkinName=Зима\n[Options\\Graph]\nLines= 255\nstray line\n";
    writeFileContents(m_fileName, broken);

    UserSettingsStore store(m_fileName);
    QVERIFY(!store.isReadable());
    // Lines= 255 is in the file, yet the default comes back: nothing is taken from a file that
    // does not parse.
    QCOMPARE(store.GetSetting(Settings::graph, Settings::lines, Settings::linesDefault),
        Settings::linesDefault);
    // This save must leave the file alone. Its bytes are compared below.
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 65280"));
    // Deleting from an unreadable file raises, as for a missing key.
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    QCOMPARE(fileContents(m_fileName), broken);

    // Mended by hand: the store reads and writes it again.
    writeFileContents(m_fileName, "[Options]\nSkinName=Winter\n");
    // The same store judges the file anew once it has been mended.
    QVERIFY(store.isReadable());
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Winter"));
    // A save into the mended file keeps the key already there, as the next two checks show.
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 65280"));
    QCOMPARE(store.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 65280"));
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Winter"));
}

void TestUserSettingsStore::unparseableFileIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The header's missing ']' makes the whole file unparseable, though its second line looks like
    // a skin entry.
    QTest::newRow("unterminated section header")
        << QByteArray("[Options\\Skins\nЗима=/home/u/зима.vkn\n");
    QByteArray junk;
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(20261213);
    for (int i = 0; i < 4096; ++i)
        junk += char(random.bounded(256));
    // QSettings reads most bytes as some keys; a byte of code 0 tells
    // they are no text.
    QTest::newRow("random bytes") << junk;
    // Only the zero byte in the middle of the value is wrong. The rest is well formed.
    QTest::newRow("code 0 in a value") << QByteArray("[Options]\nSkinName=Зи") + '\0' + "ма\n";
}

void TestUserSettingsStore::unparseableFileIsNeverWritten()
{
    QFETCH(QByteArray, bytes);
    writeFileContents(m_fileName, bytes);

    // Whoever parses the file first takes QSettings' only report of the
    // error; the store must judge the file by itself.
    {
        QSettings first(m_fileName, QSettings::IniFormat);
        first.allKeys();
    }
    UserSettingsStore store(m_fileName);
    QVERIFY(!store.isReadable());
    // Both a single save and a grouped save are tried, and neither may write.
    store.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral(" 0"));
    store.SaveSettings(Settings::graph,
        { { Settings::lines, QStringLiteral(" 255") }, { Settings::table, QStringLiteral(" 0") } });
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    // Byte for byte as written: no save rewrote or repaired the file.
    QCOMPARE(fileContents(m_fileName), bytes);

    // A second store in the same run, after the first one has read it.
    UserSettingsStore later(m_fileName);
    // The second store must also refuse the file, though a store in this process has already
    // parsed it.
    later.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
    QCOMPARE(fileContents(m_fileName), bytes);
}

void TestUserSettingsStore::severalKeysAreSavedTogether()
{
    UserSettingsStore store(m_fileName);
    store.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
    // Four keys of one section saved by one SaveSettings call. A fresh store must find each of
    // them, and the skin name saved before in another section must survive the grouped save.
    const SettingsStore::Entries graph = { { Settings::lines, QStringLiteral(" 255") },
        { Settings::backColor, QStringLiteral(" 0") },
        { Settings::table, QStringLiteral(" 49152") },
        { Settings::tableShow, QStringLiteral(" 1") } };
    store.SaveSettings(Settings::graph, graph);
    UserSettingsStore reread(m_fileName);
    for (const auto &[key, value] : graph)
        QCOMPARE(reread.GetSetting(Settings::graph, key), value);
    QCOMPARE(reread.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Зима"));
}

void TestUserSettingsStore::onlyPlainFilesAreOpened()
{
    // A pipe would make opening wait for a writer that never comes.
    QCOMPARE(::mkfifo(QFile::encodeName(m_fileName).constData(), 0600), 0);
    UserSettingsStore store(m_fileName);
    QVERIFY(!store.isReadable());
    QCOMPARE(store.GetSetting(Settings::graph, Settings::lines, Settings::linesDefault),
        Settings::linesDefault);
    // The save neither replaces the pipe with a file nor blocks on it.
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    QVERIFY(!QFileInfo(m_fileName).isFile());
    // After the failed save, the key still counts as missing for a delete.
    QVERIFY(raisesInvalidArgument(store, Settings::graph, Settings::lines));

    // A folder at the path is left alone too.
    const QString folder = m_folder->filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir().mkdir(folder));
    // A store whose path is a folder writes nothing into that folder and leaves it a folder.
    UserSettingsStore inFolder(folder);
    inFolder.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QDir(folder).isEmpty());
}

void TestUserSettingsStore::twoCopiesKeepEachOthersKeys()
{
    // Two running copies of the program, each saving its own keys.
    UserSettingsStore first(m_fileName);
    // Both stores share one file. Each save by one must keep what the other saved before, so no
    // store may write back the file as it last read it.
    UserSettingsStore second(m_fileName);
    first.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
    second.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    first.SaveSettings(Settings::graph,
        { { Settings::table, QStringLiteral(" 0") },
            { Settings::tableShow, QStringLiteral(" 0") } });
    second.SaveSetting(Settings::graph, Settings::backColor, QStringLiteral(" 1"));
    // first deletes a key that only second saved. It must find the key in the file, or the
    // uncaught exception would fail the test.
    first.DeleteSetting(Settings::graph, Settings::backColor);

    // Both stores give the same answers afterwards, whichever of them made each change.
    for (UserSettingsStore *store : { &first, &second }) {
        QCOMPARE(store->GetSetting(Settings::options, Settings::skinName), QStringLiteral("Зима"));
        QCOMPARE(store->GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 255"));
        QCOMPARE(store->GetSetting(Settings::graph, Settings::backColor, QStringLiteral("-")),
            QStringLiteral("-"));
    }
    UserSettingsStore reread(m_fileName);
    QCOMPARE(reread.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 255"));
    QCOMPARE(reread.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 0"));
}

void TestUserSettingsStore::valueThatCannotBeWrittenHoldsForTheRun()
{
    // The settings folder cannot be made: a plain file stands in its place.
    writeFileContents(m_folder->filePath(QStringLiteral("Solvika")), "not a folder");
    // The settings folder would have to be made where a file already is, so the settings file can
    // never be created.
    const QString fileName = m_folder->filePath(QStringLiteral("Solvika/Solvika.ini"));
    UserSettingsStore store(fileName);
    store.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral(" 0"));
    QVERIFY(!QFileInfo::exists(fileName));
    // The value is still given back for the rest of this store's life, though it never reached
    // disk.
    QCOMPARE(store.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 0"));
}

void TestUserSettingsStore::skinsOfAnEarlierVersionMoveToTheSkinList_data()
{
    QTest::addColumn<QByteArray>("settingsFile");
    QTest::addColumn<QStringList>("alreadyListed"); // name, path, ...
    QTest::addColumn<QStringList>("listed");        // name, path, ... in the list's order

    // Settings every row starts with. They must be left as they were after the skins move.
    const QByteArray graph = "[Options]\nSkinName=Зима\n\n[Options\\Graph]\nLines=\" 255\"\n";
    // The file lists Зима first, yet the moved list puts Весна first.
    QTest::newRow("in the order the earlier version listed them")
        << graph + "\n[Options\\Skins]\nЗима=/home/u/зима.vkn\nВесна=/home/u/весна.vkn\n"
        << QStringList()
        << QStringList { "Весна", "/home/u/весна.vkn", "Зима", "/home/u/зима.vkn" };
    // The earlier version kept "/", "\" and "%" of a name escaped.
    QTest::newRow("escaped slashes") << graph + "\n[Options\\Skins]\nA%252FB%255CC%2525=/a.vkn\n"
                                     << QStringList() << QStringList { "A/B\\C%", "/a.vkn" };
    QTest::newRow("section in other letter case, as a subsection line")
        << graph + "\n[options]\nskins\\Лес=/лес.vkn\n\n[OPTIONS\\SKINS]\nЗима=/зима.vkn\n"
        << QStringList() << QStringList { "Зима", "/зима.vkn", "Лес", "/лес.vkn" };
    // A name this version registered since is newer than the one left behind.
    QTest::newRow("a name already in the list keeps its path")
        << graph + "\n[Options\\Skins]\nЗима=/old/зима.vkn\nЛес=/лес.vkn\n"
        << QStringList { "зима", "/new/зима.vkn" }
        << QStringList { "зима", "/new/зима.vkn", "Лес", "/лес.vkn" };
    // Keys as QSettings writes them are read without it, in the order it
    // would list them.
    QTest::newRow("written by QSettings")
        << graph
            + "\n[Options]\nSkins\\%U0417%U0438%U043C%U0430=/home/u/зима.vkn\n"
              "Skins\\%U0412%U0435%U0441%U043D%U0430 = /home/u/весна.vkn\r\n"
        << QStringList()
        << QStringList { "Весна", "/home/u/весна.vkn", "Зима", "/home/u/зима.vkn" };
    // Doubled backslashes in the value are read as one, a key given twice keeps its last value,
    // and a further backslash in the key becomes '/' in the name.
    QTest::newRow("written by QSettings: a Windows path, a key written twice, a subfolder")
        << graph
            + "\n[Options]\nSkins\\A=C:\\\\Skins\\\\a.vkn\nSkins\\B=/1.vkn\n"
              "Skins\\B=/2.vkn\nSkins\\C\\D=/cd.vkn\n"
        << QStringList()
        << QStringList { "A", "C:\\Skins\\a.vkn", "B", "/2.vkn", "C/D", "/cd.vkn" };
    // What only QSettings reads right is left to it, for every skin.
    QTest::newRow("a quoted value among plain ones")
        << graph + "\n[Options]\nSkins\\A=\"/a, b.vkn\"\nSkins\\B=/b.vkn\n"
        << QStringList() << QStringList { "A", "/a, b.vkn", "B", "/b.vkn" };
    // With no skins in the settings file, the list keeps exactly what it already had.
    QTest::newRow("nothing to move")
        << graph << QStringList { "Лес", "/лес.vkn" } << QStringList { "Лес", "/лес.vkn" };
    // Names compare without regard to case: one skin, the one listed later.
    QTest::newRow("a name in two letter cases")
        << graph + "\n[Options\\Skins]\nAutumn=/old/autumn.vkn\nautumn=/new/autumn.vkn\n"
        << QStringList() << QStringList { "autumn", "/new/autumn.vkn" };
    // Same as the row above, but the kept value is quoted and holds a comma.
    QTest::newRow("a name in two letter cases, read by QSettings")
        << graph + "\n[Options\\Skins]\nAutumn=/old/autumn.vkn\nautumn=\"/new, autumn.vkn\"\n"
        << QStringList() << QStringList { "autumn", "/new, autumn.vkn" };
    // The program's own look is no skin of a file.
    QTest::newRow("the name of the standard look")
        << graph
            + "\n[Options\\Skins]\n%U0421%U0442%U0430%U043D%U0434%U0430%U0440%U0442%U043D%U044B%"
              "U0439=/std.vkn\n%U041B%U0435%U0441=/лес.vkn\n"
        << QStringList() << QStringList { "Лес", "/лес.vkn" };
}

void TestUserSettingsStore::skinsOfAnEarlierVersionMoveToTheSkinList()
{
    QFETCH(QByteArray, settingsFile);
    QFETCH(QStringList, alreadyListed);
    QFETCH(QStringList, listed);
    writeFileContents(m_fileName, settingsFile);
    // The store is expected to keep its skin list beside the settings file under this name.
    const QString listFile = m_folder->filePath(QStringLiteral("Solvika.skins"));
    {
        // The registry goes out of scope before the store is made, so the store finds these rows
        // on disk.
        SkinRegistry list(listFile);
        // alreadyListed holds name and path pairs, hence the step of 2.
        for (qsizetype i = 0; i < alreadyListed.size(); i += 2)
            list.add(alreadyListed[i], alreadyListed[i + 1]);
    }

    UserSettingsStore store(m_fileName);
    QCOMPARE(store.skins().fileName(), listFile);
    QStringList found;
    // Flattened to name, path, name, path, so it can be compared with the row's expected list in
    // order.
    for (const SkinRegistry::Skin &skin : store.skins().skins())
        found << skin.name << skin.path;
    QCOMPARE(found, listed);

    // Gone from the settings file, the other settings kept.
    QVERIFY(!fileContents(m_fileName).contains(".vkn"));
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Зима"));
    QCOMPARE(store.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 255"));
    // Moved once: a later start finds the same list.
    UserSettingsStore later(m_fileName);
    // listed has two entries per skin, so half its size is the skin count. Four entries mean two
    // skins, found both by a later store and by a registry reading the file directly.
    QCOMPARE(later.skins().skins().size(), listed.size() / 2);
    QCOMPARE(SkinRegistry(listFile).skins().size(), listed.size() / 2);
}

void TestUserSettingsStore::skinsStayWhereTheyAreUntilTheListCanBeWritten()
{
    const QByteArray settingsFile = "[Options\\Skins]\nЗима=/home/u/зима.vkn\n";
    writeFileContents(m_fileName, settingsFile);
    // Something that is not a skin list stands where the list would go.
    const QString listFile = m_folder->filePath(QStringLiteral("Solvika.skins"));
    writeFileContents(listFile, "not a skin list\n");
    {
        UserSettingsStore store(m_fileName);
        // Listed for the run all the same.
        QCOMPARE(store.skins().path(QStringLiteral("Зима")), QStringLiteral("/home/u/зима.vkn"));
        store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    }
    // The skins stay in the settings file while the list cannot be written, even after a save went
    // to that file.
    QVERIFY(fileContents(m_fileName).contains("/home/u/зима.vkn"));
    // The file standing where the list would go is left as it was.
    QCOMPARE(fileContents(listFile), QByteArray("not a skin list\n"));

    // The list removed, the next start moves the skins.
    QVERIFY(QFile::remove(listFile));
    UserSettingsStore store(m_fileName);
    QCOMPARE(store.skins().path(QStringLiteral("Зима")), QStringLiteral("/home/u/зима.vkn"));
    // Moved now: the path is gone from the settings file, while the setting saved before is kept.
    QVERIFY(!fileContents(m_fileName).contains("/home/u/зима.vkn"));
    QCOMPARE(store.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 255"));

    // An unreadable settings file gives nothing away either.
    writeFileContents(m_fileName, "[Options\\Skins\nЛес=/лес.vkn\n");
    // The missing ']' makes the file unreadable, so its skin is not listed and the file is not
    // changed.
    QVERIFY(UserSettingsStore(m_fileName).skins().path(QStringLiteral("Лес")).isEmpty());
    QCOMPARE(fileContents(m_fileName), QByteArray("[Options\\Skins\nЛес=/лес.vkn\n"));
}

void TestUserSettingsStore::fullDiskLeavesTheFilesAsTheyWere()
{
    // A non-empty failure means no small disk could be made here, and the test is skipped with
    // that text.
    SmallDisk disk(m_folder->filePath(QStringLiteral("disk")));
    if (!disk.failure().isEmpty())
        QSKIP(qPrintable(disk.failure()));
    const QString fileName = disk.filePath(QStringLiteral("Solvika.ini"));
    const QString listFile = disk.filePath(QStringLiteral("Solvika.skins"));
    {
        UserSettingsStore store(fileName);
        // Written while there is room. These files are the baselines compared against below.
        store.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral(" 1"));
        store.skins().add(QStringLiteral("Зима"), QStringLiteral("/зима.vkn"));
    }
    const QByteArray settingsBefore = fileContents(fileName);
    const QByteArray listBefore = fileContents(listFile);
    QVERIFY(settingsBefore.contains("TableShow"));

    // After fill, the saves below are expected to leave both files byte for byte as they were.
    disk.fill();

    UserSettingsStore store(fileName);
    store.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral(" 0"));
    store.skins().add(QStringLiteral("Лес"), QStringLiteral("/лес.vkn"));
    QCOMPARE(fileContents(fileName), settingsBefore);
    QCOMPARE(fileContents(listFile), listBefore);
    // The changes hold for the run.
    QCOMPARE(store.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 0"));
    QCOMPARE(store.skins().path(QStringLiteral("Лес")), QStringLiteral("/лес.vkn"));
    // The registry reports its change as not yet written.
    QVERIFY(store.skins().hasUnsavedChanges());

    // With room again, the next change writes what waited.
    disk.makeRoom();
    // This save has room again. The reread below finds the earlier TableShow change on disk as
    // well, so the waiting value was written with it.
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    store.skins().add(QStringLiteral("Осень"), QStringLiteral("/осень.vkn"));
    UserSettingsStore reread(fileName);
    QCOMPARE(reread.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 0"));
    QCOMPARE(reread.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 255"));
    // Three skins: Зима from before the disk filled, Лес kept through the full disk, and Осень
    // added now.
    QCOMPARE(reread.skins().skins().size(), 3);
}

void TestUserSettingsStore::twoProcessesLoseNothing()
{
    // Two more copies of the program writing at the same time as this one.
    runThreeWriters(m_fileName, [this](const QString &copy) { runWriter(m_fileName, copy); });
    // Stops if running the writers already failed the test, so misleading value checks do not
    // follow.
    if (QTest::currentTestFailed())
        return;

    UserSettingsStore store(m_fileName);
    for (const QString &copy : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }) {
        // Only the last writerKeys rounds are checked. Rounds 35 to 39 wrote the final values of
        // Key 0 to Key 4, so under "Key 0" each section must hold "35".
        for (int round = writerRounds - writerKeys; round < writerRounds; ++round)
            QCOMPARE(store.GetSetting(copy, writerKey(round)), QString::number(round));
    }
}

void TestUserSettingsStore::valuesStayWhileEventsAreHandled()
{
    UserSettingsStore store(m_fileName);
    store.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
    // A value that cannot be written holds for the run the same way.
    FullDiskWriter fullDisk(0);
    // This store writes through fullDisk in a folder not yet made, so its save is expected not to
    // reach disk.
    UserSettingsStore full(m_folder->filePath(QStringLiteral("full/Solvika.ini")), &fullDisk);
    full.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Лес"));
    // Runs the event loop for 50 ms, giving any timer or queued event of either store the chance
    // to change its answers.
    QTest::qWait(50);
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Зима"));
    QCOMPARE(full.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Лес"));
}

void TestUserSettingsStore::runEndedBySignalLeavesNoCopy_data()
{
    // Three signals whose default action ends a process, as when a desktop session ends.
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestUserSettingsStore::runEndedBySignalLeavesNoCopy()
{
    QFETCH(int, signal);
    const QString temporary = m_folder->filePath(QStringLiteral("tmp"));
    // The child inherits TMPDIR from this process while pointed lives, so any temporary file it
    // makes lands in this folder.
    TemporaryFolder pointed(temporary);
    writeFileContents(m_fileName, "[Options]\nSkinName=Зима\n");

    QProcess run;
    // The child's output goes to this test's own output.
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--ended-by-signal"), m_fileName, QString::number(signal) });
    // At most 60 seconds. A child that hangs fails the test.
    QVERIFY(run.waitForFinished(60000));
    // CrashExit: the child died of the signal or of the abort after it.
    QCOMPARE(run.exitStatus(), QProcess::CrashExit);

    QCOMPARE(entriesOf(temporary), QStringList());
    // The value the child saved before the signal is in the file.
    QCOMPARE(UserSettingsStore(m_fileName).GetSetting(Settings::graph, Settings::lines),
        QStringLiteral(" 255"));
    // Checked again after this process read the file, so reading here leaves nothing behind
    // either.
    QCOMPARE(entriesOf(temporary), QStringList());
}

void TestUserSettingsStore::signalWaitsForTheDeferral()
{
    QFETCH(int, signal);
    const QString marker = m_folder->filePath(QStringLiteral("went-on"));
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--signal-while-deferred"), marker, QString::number(signal) });
    QVERIFY(run.waitForFinished(60000));
    // Ended by the signal, not by the abort after the deferral.
    QCOMPARE(run.exitStatus(), QProcess::CrashExit);
    // The exit code must equal the signal number, which sets a death by this signal apart from one
    // by abort.
    QCOMPARE(run.exitCode(), signal);
    // The marker shows that the code after raise ran before the process ended.
    QCOMPARE(fileContents(marker), QByteArray("went on"));
}

void TestUserSettingsStore::signalWhileReadingLeavesNoCopy()
{
    QFETCH(int, signal);
    const QString temporary = m_folder->filePath(QStringLiteral("tmp"));
    TemporaryFolder pointed(temporary);
    // Settings long enough that a good part of each start reads them.
    QByteArray text = "[Options]\nSkinName=Зима\n[Keys]\n";
    // 20000 lines of up to 21 bytes, a few hundred kilobytes, so each start spends long enough
    // reading for a signal to land inside.
    for (int i = 0; i < 20000; ++i)
        text += "key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
    writeFileContents(m_fileName, text);

    // The signal falls at a different moment of the reading each round.
    for (int round = 0; round < 12; ++round) {
        QProcess run;
        // Only stderr is forwarded. stdout stays readable here for the child's "reading" line.
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(
            QCoreApplication::applicationFilePath(), { QStringLiteral("--reading"), m_fileName });
        // Waits for the "reading" line, so no signal is sent before the child has begun its loop.
        QVERIFY(run.waitForReadyRead(60000));
        // The delay grows by 3.7 ms a round: round 0 signals at once, round 11 after 40.7 ms. kill
        // sends the signal straight to the child's process id.
        QThread::usleep(std::uint64_t(round) * 3700);
        ::kill(pid_t(run.processId()), signal);
        // The child ends by the signal, as the CrashExit check confirms.
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitStatus(), QProcess::CrashExit);
        // Checked after every round, so a copy left by any single signal fails at once.
        QCOMPARE(entriesOf(temporary), QStringList());
    }
}

void TestUserSettingsStore::copiesOfEndedRunsAreRemoved()
{
    const QString temporary = m_folder->filePath(QStringLiteral("tmp"));
    TemporaryFolder pointed(temporary);
    const QDir dir(temporary);
    // Makes a folder under TMPDIR and writes a small settings file into it. QVERIFY here returns
    // only from the lambda.
    const auto copyIn = [&dir](const QString &folder, const QString &file) {
        QVERIFY(dir.mkpath(folder));
        writeFileContents(
            dir.filePath(folder + QLatin1Char('/') + file), "[Options]\nSkinName=Зима\n");
    };
    // A copy of a run that was killed while it read its settings; one of a
    // run reading now holds its folder.
    copyIn(QStringLiteral("Solvika-settings-0123abcd"), QStringLiteral("Solvika.ini"));
    copyIn(QStringLiteral("Solvika-settings-89abcdef"), QStringLiteral("Solvika.ini"));
    // An exclusive flock on the folder makes it look held by a running read. The store is expected
    // to leave it.
    const int held = ::open(
        QFile::encodeName(dir.filePath(QStringLiteral("Solvika-settings-89abcdef"))).constData(),
        O_RDONLY | O_DIRECTORY);
    QVERIFY(held >= 0);
    // Closes the descriptor, and with it the lock, when the test leaves, even after a failed
    // check.
    const auto letGo = qScopeGuard([held] { ::close(held); });
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    // Earlier versions kept their copies for the whole run: one untouched
    // for a day is left behind, one of a run going on now may be in use.
    copyIn(QStringLiteral("Solvika-Ab3dE6"), QStringLiteral("1.ini"));
    copyIn(QStringLiteral("Solvika-Ab3dE6"), QStringLiteral("2.ini"));
    makeOld(dir.filePath(QStringLiteral("Solvika-Ab3dE6/1.ini")));
    makeOld(dir.filePath(QStringLiteral("Solvika-Ab3dE6/2.ini")));
    // The folder is dated last, after both files were written, because writing them changed its
    // time.
    makeOld(dir.filePath(QStringLiteral("Solvika-Ab3dE6")));
    // A folder of the older naming, recently changed, so it is expected to stay.
    copyIn(QStringLiteral("Solvika-Gh7jK9"), QStringLiteral("1.ini"));
    // A folder of the same name with other files (the skin editor's work) stays.
    copyIn(QStringLiteral("Solvika-Xy1zW2"), QStringLiteral("preview.ini"));
    makeOld(dir.filePath(QStringLiteral("Solvika-Xy1zW2/preview.ini")));
    makeOld(dir.filePath(QStringLiteral("Solvika-Xy1zW2")));

    UserSettingsStore store(m_fileName);
    // m_fileName does not exist here, so the value is empty. The store is made so the test can see
    // what it removes from the temporary folder.
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName), QString());

    // Left are the recent old-style folder, the folder with other files and the locked one. The
    // unlocked settings copy and the day-old old-style folder are gone.
    QCOMPARE(entriesOf(temporary),
        QStringList({ "Solvika-Gh7jK9", "Solvika-Xy1zW2", "Solvika-settings-89abcdef" }));
}

void TestUserSettingsStore::temporaryFilesOfKilledWritesAreRemoved()
{
    writeFileContents(m_fileName, "[Options]\nSkinName=Зима\n");
    // What a write killed on its way left of the settings and of the skin list.
    const QDir dir(m_folder->path());
    // Names are a dot, the file's name, a hexadecimal part and .new. At 100000 bytes each, a
    // leftover is easy to notice.
    for (const char *left : { ".Solvika.ini.0123abcd.new", ".Solvika.skins.89abcdef.new" })
        writeFileContents(dir.filePath(QLatin1String(left)), QByteArray(100000, 'x'));

    UserSettingsStore store(m_fileName);
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Зима"));

    // Only the settings file remains. Both leftovers are deleted, the skin list's included, and
    // reading makes no list file.
    QCOMPARE(entriesOf(m_folder->path()), QStringList { QStringLiteral("Solvika.ini") });
}

void TestUserSettingsStore::deletedKeyIsGoneInEverySpelling()
{
    // Three spellings of one key spread over two sections whose names differ only in case. The
    // lower-case section also holds another key.
    writeFileContents(m_fileName,
        "[Options]\nSkinName=Зима\nskinname=Лес\n\n[options]\nSKINNAME=Осень\nLines=1\n");
    UserSettingsStore store(m_fileName);
    // A single delete is expected to remove all three spellings.
    store.DeleteSetting(Settings::options, Settings::skinName);

    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName, Settings::standardSkin),
        Settings::standardSkin);
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    // A fresh store finds none of them on disk either.
    QCOMPARE(UserSettingsStore(m_fileName)
                 .GetSetting(Settings::options, Settings::skinName, Settings::standardSkin),
        Settings::standardSkin);
    // The other key of the lower-case section survives the delete.
    QCOMPARE(store.GetSetting(Settings::options, Settings::lines), QStringLiteral("1"));
}

void TestUserSettingsStore::savedKeyKeepsOneSpelling()
{
    writeFileContents(
        m_fileName, "[Options]\nSkinName=Зима\nskinname=Лес\n\n[options]\nSKINNAME=Осень\n");
    UserSettingsStore store(m_fileName);
    // One save replaces all three spellings with a single key under the first spelling found.
    store.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Весна"));

    QSettings file(m_fileName, QSettings::IniFormat);
    // One section and one key remain, spelled as the first entry in the file.
    QCOMPARE(file.allKeys(), QStringList { QStringLiteral("Options/SkinName") });
    QCOMPARE(file.value(QStringLiteral("Options/SkinName")).toString(), QStringLiteral("Весна"));
}

void TestUserSettingsStore::skinsLeftOutAreNoted()
{
    // Two spellings of one skin and a name written in QSettings escapes. Only autumn is expected
    // to move.
    writeFileContents(m_fileName,
        "[Options]\nSkins\\Autumn=/old/autumn.vkn\nSkins\\autumn=/new/autumn.vkn\n"
        "Skins\\%U0421%U0442%U0430%U043D%U0434%U0430%U0440%U0442%U043D%U044B%U0439=/std.vkn\n");
    UserSettingsStore store(m_fileName);
    // The later spelling with its path is the one kept.
    QCOMPARE(store.skins().skins(),
        SkinRegistry::Skins({ { QStringLiteral("autumn"), QStringLiteral("/new/autumn.vkn") } }));

    // The skins left out are noted in a text file beside the settings, each with its path and the
    // reason it was not moved.
    QCOMPARE(QString::fromUtf8(
                 fileContents(m_folder->filePath(QStringLiteral("Solvika.skins-not-moved.txt")))),
        QStringLiteral("Скины, которые прежняя версия программы хранила в Solvika.ini, "
                       "перенесены в список скинов Solvika.skins, кроме этих:\n"
                       "«Autumn» (/old/autumn.vkn): это тот же скин, что «autumn» "
                       "(/new/autumn.vkn), и остался он.\n"
                       "«Стандартный» (/std.vkn): так называется обычный вид программы, "
                       "не скин.\n"));
}

void TestUserSettingsStore::chosenSkinIsFoundWithoutTheList()
{
    const QString listFile = m_folder->filePath(QStringLiteral("Solvika.skins"));
    {
        UserSettingsStore store(m_fileName);
        store.skins().add(QStringLiteral("Зима"), QStringLiteral("/зима.vkn"));
        // skinPath answers from the list just written.
        QCOMPARE(store.skinPath(QStringLiteral("Зима")), QStringLiteral("/зима.vkn"));
    }
    // A later start: the path comes from the settings, the list is not read.
    {
        UserSettingsStore later(m_fileName);
        // The path is given though the list is not read, as the next line checks.
        QCOMPARE(later.skinPath(QStringLiteral("Зима")), QStringLiteral("/зима.vkn"));
        QVERIFY(!later.skins().isRead());
        // Another skin chosen meanwhile is looked up in the list.
        QCOMPARE(later.skinPath(QStringLiteral("Лес")), QString());
        QVERIFY(later.skins().isRead());
    }
    // The list changed since by another copy of the program: read again.
    SkinRegistry(listFile).add(QStringLiteral("зима"), QStringLiteral("/другая/зима.vkn"));
    // Another registry re-added the skin in lower case with a new path. The next store must give
    // the new path, not the one it remembered.
    QCOMPARE(UserSettingsStore(m_fileName).skinPath(QStringLiteral("Зима")),
        QStringLiteral("/другая/зима.vkn"));
    // Once removed from the list, the remembered path is no longer given.
    SkinRegistry(listFile).remove(QStringLiteral("Зима"));
    QCOMPARE(UserSettingsStore(m_fileName).skinPath(QStringLiteral("Зима")), QString());
    // With no list file at all, the remembered path is not given either.
    QFile::remove(listFile);
    QCOMPARE(UserSettingsStore(m_fileName).skinPath(QStringLiteral("Зима")), QString());
}

int main(int argc, char *argv[])
{
    // Made before any helper mode runs, so the helper modes also run with a Qt application in
    // place.
    QCoreApplication app(argc, argv);
    // Started by twoProcessesLoseNothing as another copy of the program.
    if (argc == 4 && qstrcmp(argv[1], "--writer") == 0) {
        // argv[2] is the settings file and argv[3] the section this writer fills.
        runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        // Returns normally, so the parent sees a normal exit rather than a crash.
        return 0;
    }
    // Started by runEndedBySignalLeavesNoCopy as a run the signal ends.
    if (argc == 4 && qstrcmp(argv[1], "--ended-by-signal") == 0)
        runAndEndBySignal(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    // Started by signalWhileReadingLeavesNoCopy: starts that a signal ends.
    if (argc == 3 && qstrcmp(argv[1], "--reading") == 0)
        runReading(QString::fromLocal8Bit(argv[2]));
    // Started by signalWaitsForTheDeferral.
    if (argc == 4 && qstrcmp(argv[1], "--signal-while-deferred") == 0)
        runSignalWhileDeferred(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    // Reached only when no flag matched. The signal and reading modes never return, and the writer
    // mode returns above.
    TestUserSettingsStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_usersettingsstore.moc"
