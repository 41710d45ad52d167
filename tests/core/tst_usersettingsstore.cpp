#include "common/filetesting.h"
#include "core/runtimeerror.h"
#include "core/skinregistry.h"
#include "core/usersettingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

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
constexpr int writerKeys = 5;

QString writerKey(int round)
{
    return QStringLiteral("Key %1").arg(round % writerKeys);
}

void runWriter(const QString &fileName, const QString &copy)
{
    UserSettingsStore store(fileName);
    for (int round = 0; round < writerRounds; ++round)
        store.SaveSetting(copy, writerKey(round), QString::number(round));
}

} // namespace

class TestUserSettingsStore : public QObject
{
    Q_OBJECT

private slots:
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

private:
    std::unique_ptr<QTemporaryDir> m_folder;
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
    QVERIFY(store.skins().skins().isEmpty());
    QVERIFY(store.skins().path(QStringLiteral("Зима")).isEmpty());
    // Reading writes nothing.
    QVERIFY(!QFile::exists(m_fileName));
    QVERIFY(!QFile::exists(store.skins().fileName()));
}

void TestUserSettingsStore::namesIgnoreCase_data()
{
    QTest::addColumn<QString>("savedSection");
    QTest::addColumn<QString>("savedKey");
    QTest::addColumn<QString>("readSection");
    QTest::addColumn<QString>("readKey");
    const auto row = [](const char *name, const char *savedSection, const char *savedKey,
                         const char *readSection, const char *readKey) {
        QTest::newRow(name) << QString::fromUtf8(savedSection) << QString::fromUtf8(savedKey)
                            << QString::fromUtf8(readSection) << QString::fromUtf8(readKey);
    };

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
    QCOMPARE(file.allKeys(),
        QStringList { QString(savedSection).replace(QLatin1Char('\\'), QLatin1Char('/'))
            + QLatin1Char('/') + savedKey });
    QCOMPARE(file.value(file.allKeys().constFirst()).toString(), QStringLiteral("2"));
}

void TestUserSettingsStore::valuesKeepTheirBlanks()
{
    UserSettingsStore store(m_fileName);
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 16777215"));
    store.SaveSetting(Settings::options, Settings::skinName, QStringLiteral(" Зима "));
    UserSettingsStore reread(m_fileName);
    QCOMPARE(reread.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 16777215"));
    QCOMPARE(reread.GetSetting(Settings::options, Settings::skinName), QStringLiteral(" Зима "));
}

void TestUserSettingsStore::deletingWhatIsMissingRaises()
{
    UserSettingsStore store(m_fileName);
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    store.SaveSetting(Settings::options, QStringLiteral("Other"), QStringLiteral("1"));
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    QVERIFY(raisesInvalidArgument(store, Settings::graph, QStringLiteral("Other")));
}

void TestUserSettingsStore::deleteRemovesTheKey()
{
    UserSettingsStore store(m_fileName);
    store.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
    store.DeleteSetting(QStringLiteral("OPTIONS"), QStringLiteral("skinname"));
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName, Settings::standardSkin),
        Settings::standardSkin);
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
}

void TestUserSettingsStore::saveReachesTheFileAtOnce()
{
    UserSettingsStore store(m_fileName);
    store.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral(" 0"));
    QVERIFY(fileContents(m_fileName).contains("TableShow"));

    // Another copy of the program changes the file: the store sees it.
    {
        QSettings other(m_fileName, QSettings::IniFormat);
        other.setValue(QStringLiteral("Options/Graph/TableShow"), QStringLiteral(" 1"));
    }
    QCOMPARE(store.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 1"));
}

void TestUserSettingsStore::unreadableFileIsKept()
{
    const QByteArray broken = "[Options\nSkinName=Зима\n[Options\\Graph]\nLines= 255\nstray line\n";
    writeFileContents(m_fileName, broken);

    UserSettingsStore store(m_fileName);
    QVERIFY(!store.isReadable());
    QCOMPARE(store.GetSetting(Settings::graph, Settings::lines, Settings::linesDefault),
        Settings::linesDefault);
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 65280"));
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    QCOMPARE(fileContents(m_fileName), broken);

    // Mended by hand: the store reads and writes it again.
    writeFileContents(m_fileName, "[Options]\nSkinName=Winter\n");
    QVERIFY(store.isReadable());
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Winter"));
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 65280"));
    QCOMPARE(store.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 65280"));
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Winter"));
}

void TestUserSettingsStore::unparseableFileIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("unterminated section header")
        << QByteArray("[Options\\Skins\nЗима=/home/u/зима.vkn\n");
    QByteArray junk;
    QRandomGenerator random(20261213);
    for (int i = 0; i < 4096; ++i)
        junk += char(random.bounded(256));
    // QSettings reads most bytes as some keys; a byte of code 0 tells
    // they are no text.
    QTest::newRow("random bytes") << junk;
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
    store.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral(" 0"));
    store.SaveSettings(Settings::graph,
        { { Settings::lines, QStringLiteral(" 255") }, { Settings::table, QStringLiteral(" 0") } });
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    QCOMPARE(fileContents(m_fileName), bytes);

    // A second store in the same run, after the first one has read it.
    UserSettingsStore later(m_fileName);
    later.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
    QCOMPARE(fileContents(m_fileName), bytes);
}

void TestUserSettingsStore::severalKeysAreSavedTogether()
{
    UserSettingsStore store(m_fileName);
    store.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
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
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    QVERIFY(!QFileInfo(m_fileName).isFile());
    QVERIFY(raisesInvalidArgument(store, Settings::graph, Settings::lines));

    // A folder at the path is left alone too.
    const QString folder = m_folder->filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir().mkdir(folder));
    UserSettingsStore inFolder(folder);
    inFolder.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QDir(folder).isEmpty());
}

void TestUserSettingsStore::twoCopiesKeepEachOthersKeys()
{
    // Two running copies of the program, each saving its own keys.
    UserSettingsStore first(m_fileName);
    UserSettingsStore second(m_fileName);
    first.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
    second.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    first.SaveSettings(Settings::graph,
        { { Settings::table, QStringLiteral(" 0") },
            { Settings::tableShow, QStringLiteral(" 0") } });
    second.SaveSetting(Settings::graph, Settings::backColor, QStringLiteral(" 1"));
    first.DeleteSetting(Settings::graph, Settings::backColor);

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
    const QString fileName = m_folder->filePath(QStringLiteral("Solvika/Solvika.ini"));
    UserSettingsStore store(fileName);
    store.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral(" 0"));
    QVERIFY(!QFileInfo::exists(fileName));
    QCOMPARE(store.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 0"));
}

void TestUserSettingsStore::skinsOfAnEarlierVersionMoveToTheSkinList_data()
{
    QTest::addColumn<QByteArray>("settingsFile");
    QTest::addColumn<QStringList>("alreadyListed"); // name, path, ...
    QTest::addColumn<QStringList>("listed");        // name, path, ... in the list's order

    const QByteArray graph = "[Options]\nSkinName=Зима\n\n[Options\\Graph]\nLines=\" 255\"\n";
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
    QTest::newRow("nothing to move")
        << graph << QStringList { "Лес", "/лес.vkn" } << QStringList { "Лес", "/лес.vkn" };
}

void TestUserSettingsStore::skinsOfAnEarlierVersionMoveToTheSkinList()
{
    QFETCH(QByteArray, settingsFile);
    QFETCH(QStringList, alreadyListed);
    QFETCH(QStringList, listed);
    writeFileContents(m_fileName, settingsFile);
    const QString listFile = m_folder->filePath(QStringLiteral("Solvika.skins"));
    {
        SkinRegistry list(listFile);
        for (qsizetype i = 0; i < alreadyListed.size(); i += 2)
            list.add(alreadyListed[i], alreadyListed[i + 1]);
    }

    UserSettingsStore store(m_fileName);
    QCOMPARE(store.skins().fileName(), listFile);
    QStringList found;
    for (const SkinRegistry::Skin &skin : store.skins().skins())
        found << skin.name << skin.path;
    QCOMPARE(found, listed);

    // Gone from the settings file, the other settings kept.
    QVERIFY(!fileContents(m_fileName).contains(".vkn"));
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Зима"));
    QCOMPARE(store.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 255"));
    // Moved once: a later start finds the same list.
    UserSettingsStore later(m_fileName);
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
    QVERIFY(fileContents(m_fileName).contains("/home/u/зима.vkn"));
    QCOMPARE(fileContents(listFile), QByteArray("not a skin list\n"));

    // The list removed, the next start moves the skins.
    QVERIFY(QFile::remove(listFile));
    UserSettingsStore store(m_fileName);
    QCOMPARE(store.skins().path(QStringLiteral("Зима")), QStringLiteral("/home/u/зима.vkn"));
    QVERIFY(!fileContents(m_fileName).contains("/home/u/зима.vkn"));
    QCOMPARE(store.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 255"));

    // An unreadable settings file gives nothing away either.
    writeFileContents(m_fileName, "[Options\\Skins\nЛес=/лес.vkn\n");
    QVERIFY(UserSettingsStore(m_fileName).skins().path(QStringLiteral("Лес")).isEmpty());
    QCOMPARE(fileContents(m_fileName), QByteArray("[Options\\Skins\nЛес=/лес.vkn\n"));
}

void TestUserSettingsStore::fullDiskLeavesTheFilesAsTheyWere()
{
    SmallDisk disk(m_folder->filePath(QStringLiteral("disk")));
    if (!disk.failure().isEmpty())
        QSKIP(qPrintable(disk.failure()));
    const QString fileName = disk.filePath(QStringLiteral("Solvika.ini"));
    const QString listFile = disk.filePath(QStringLiteral("Solvika.skins"));
    {
        UserSettingsStore store(fileName);
        store.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral(" 1"));
        store.skins().add(QStringLiteral("Зима"), QStringLiteral("/зима.vkn"));
    }
    const QByteArray settingsBefore = fileContents(fileName);
    const QByteArray listBefore = fileContents(listFile);
    QVERIFY(settingsBefore.contains("TableShow"));

    disk.fill();

    UserSettingsStore store(fileName);
    store.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral(" 0"));
    store.skins().add(QStringLiteral("Лес"), QStringLiteral("/лес.vkn"));
    QCOMPARE(fileContents(fileName), settingsBefore);
    QCOMPARE(fileContents(listFile), listBefore);
    // The changes hold for the run.
    QCOMPARE(store.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 0"));
    QCOMPARE(store.skins().path(QStringLiteral("Лес")), QStringLiteral("/лес.vkn"));
    QVERIFY(store.skins().hasUnsavedChanges());

    // With room again, the next change writes what waited.
    disk.makeRoom();
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    store.skins().add(QStringLiteral("Осень"), QStringLiteral("/осень.vkn"));
    UserSettingsStore reread(fileName);
    QCOMPARE(reread.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 0"));
    QCOMPARE(reread.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 255"));
    QCOMPARE(reread.skins().skins().size(), 3);
}

void TestUserSettingsStore::twoProcessesLoseNothing()
{
    // Two more copies of the program writing at the same time as this one.
    runThreeWriters(m_fileName, [this](const QString &copy) { runWriter(m_fileName, copy); });
    if (QTest::currentTestFailed())
        return;

    UserSettingsStore store(m_fileName);
    for (const QString &copy : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }) {
        for (int round = writerRounds - writerKeys; round < writerRounds; ++round)
            QCOMPARE(store.GetSetting(copy, writerKey(round)), QString::number(round));
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Started by twoProcessesLoseNothing as another copy of the program.
    if (argc == 4 && qstrcmp(argv[1], "--writer") == 0) {
        runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    TestUserSettingsStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_usersettingsstore.moc"
