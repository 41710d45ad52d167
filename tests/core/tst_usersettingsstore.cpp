#include "core/runtimeerror.h"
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

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void write(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

bool raisesInvalidArgument(UserSettingsStore &store, const QString &section, const QString &key)
{
    try {
        store.DeleteSetting(section, key);
    } catch (const RuntimeError &error) {
        return error.errorClass() == ErrorClass::InvalidArgument;
    }
    return false;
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
    void slashesInKeysAreNoSubsections_data();
    void slashesInKeysAreNoSubsections();
    void deletingWhatIsMissingRaises();
    void deleteRemovesTheKey();
    void saveReachesTheFileAtOnce();
    void unreadableFileIsKept();
    void unparseableFileIsNeverWritten_data();
    void unparseableFileIsNeverWritten();
    void severalKeysAreSavedTogether();
    void onlyPlainFilesAreOpened();
    void savingKeepsTheRestOfTheFile();
    void twoCopiesKeepEachOthersKeys();
    void valueThatCannotBeWrittenHoldsForTheRun();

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
    QTest::newRow("registered skin") << Settings::skins << QStringLiteral("Зима") << QString();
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
    QVERIFY(store.GetAllSettings(section).isEmpty());
    QVERIFY(!QFile::exists(m_fileName)); // reading writes nothing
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
    row("Cyrillic key", "Options\\Skins", "Зимний Лес", "options\\skins", "зИМНИЙ лЕС");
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
    const SettingsStore::Entries entries = store.GetAllSettings(savedSection);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().first, savedKey);
    QCOMPARE(entries.first().second, QStringLiteral("2"));
}

void TestUserSettingsStore::valuesKeepTheirBlanks()
{
    UserSettingsStore store(m_fileName);
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 16777215"));
    store.SaveSetting(
        Settings::skins, QStringLiteral("Зима"), QStringLiteral("/home/u/skins/зима.vkn"));
    UserSettingsStore reread(m_fileName);
    QCOMPARE(reread.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 16777215"));
    QCOMPARE(reread.GetSetting(Settings::skins, QStringLiteral("Зима")),
        QStringLiteral("/home/u/skins/зима.vkn"));
}

void TestUserSettingsStore::slashesInKeysAreNoSubsections_data()
{
    QTest::addColumn<QString>("key");

    QTest::newRow("slash") << "Осень/Зима";
    QTest::newRow("backslash") << "Осень\\Зима";
    QTest::newRow("both, leading") << "/a\\b/";
    QTest::newRow("escape-like text") << "100%2F";
}

void TestUserSettingsStore::slashesInKeysAreNoSubsections()
{
    QFETCH(QString, key);

    UserSettingsStore store(m_fileName);
    store.SaveSetting(Settings::skins, key, QStringLiteral("path"));
    store.SaveSetting(Settings::skins, QStringLiteral("Plain"), QStringLiteral("other"));

    const SettingsStore::Entries entries = store.GetAllSettings(Settings::skins);
    QCOMPARE(entries.size(), 2);
    QVERIFY(entries.contains(qMakePair(key, QStringLiteral("path"))));
    QCOMPARE(store.GetSetting(Settings::skins, key), QStringLiteral("path"));
    QVERIFY(store.GetAllSettings(Settings::skins + QStringLiteral("\\Осень")).isEmpty());

    store.DeleteSetting(Settings::skins, key);
    QCOMPARE(store.GetAllSettings(Settings::skins).size(), 1);
}

void TestUserSettingsStore::deletingWhatIsMissingRaises()
{
    UserSettingsStore store(m_fileName);
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    store.SaveSetting(Settings::options, QStringLiteral("Other"), QStringLiteral("1"));
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    QVERIFY(raisesInvalidArgument(store, Settings::skins, QStringLiteral("Other")));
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
    QVERIFY(contents(m_fileName).contains("TableShow"));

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
    write(m_fileName, broken);

    UserSettingsStore store(m_fileName);
    QVERIFY(!store.isReadable());
    QCOMPARE(store.GetSetting(Settings::graph, Settings::lines, Settings::linesDefault),
        Settings::linesDefault);
    QVERIFY(store.GetAllSettings(Settings::graph).isEmpty());
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 65280"));
    QVERIFY(raisesInvalidArgument(store, Settings::options, Settings::skinName));
    QCOMPARE(contents(m_fileName), broken);

    // Mended by hand: the store reads and writes it again.
    write(m_fileName, "[Options]\nSkinName=Winter\n");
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
    junk += "\n[Options\n"; // whatever the bytes, this line does not parse
    QTest::newRow("random bytes") << junk;
    QTest::newRow("byte-order mark alone on its line")
        << QByteArray("\xEF\xBB\xBF\n[Options]\nSkinName=Зима\n");
}

void TestUserSettingsStore::unparseableFileIsNeverWritten()
{
    QFETCH(QByteArray, bytes);
    write(m_fileName, bytes);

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
    QCOMPARE(contents(m_fileName), bytes);

    // A second store in the same run, after the first one has read it.
    UserSettingsStore later(m_fileName);
    later.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
    QCOMPARE(contents(m_fileName), bytes);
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
    SettingsStore::Entries saved = UserSettingsStore(m_fileName).GetAllSettings(Settings::graph);
    std::sort(saved.begin(), saved.end());
    SettingsStore::Entries expected = graph;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(saved, expected);
    QCOMPARE(store.GetSetting(Settings::options, Settings::skinName), QStringLiteral("Зима"));
}

void TestUserSettingsStore::onlyPlainFilesAreOpened()
{
    // A pipe would make opening wait for a writer that never comes.
    QCOMPARE(::mkfifo(QFile::encodeName(m_fileName).constData(), 0600), 0);
    UserSettingsStore store(m_fileName);
    QVERIFY(!store.isReadable());
    QCOMPARE(store.GetSetting(Settings::graph, Settings::lines, Settings::linesDefault),
        Settings::linesDefault);
    QVERIFY(store.GetAllSettings(Settings::skins).isEmpty());
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    QVERIFY(!QFileInfo(m_fileName).isFile());

    // A folder at the path is left alone too.
    const QString folder = m_folder->filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir().mkdir(folder));
    UserSettingsStore inFolder(folder);
    inFolder.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QDir(folder).isEmpty());
}

void TestUserSettingsStore::savingKeepsTheRestOfTheFile()
{
    const QByteArray before = "; written by hand\n[Options]\nSkinName=Winter\n"
                              "Skins\\Winter=/home/u/winter.vkn ; the best one\n";
    write(m_fileName, before);
    UserSettingsStore store(m_fileName);
    store.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
    store.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    QCOMPARE(contents(m_fileName),
        QByteArray("; written by hand\n[Options]\nSkinName=\xD0\x97\xD0\xB8\xD0\xBC\xD0\xB0\n"
                   "Skins\\Winter=/home/u/winter.vkn ; the best one\nGraph\\Lines=\" 255\"\n"));

    store.DeleteSetting(Settings::skins, QStringLiteral("winter"));
    QVERIFY(!contents(m_fileName).contains("Winter="));
    QVERIFY(contents(m_fileName).startsWith("; written by hand\n"));
    QVERIFY(store.GetAllSettings(Settings::skins).isEmpty());
}

void TestUserSettingsStore::twoCopiesKeepEachOthersKeys()
{
    // Two running copies of the program, each saving its own keys.
    UserSettingsStore first(m_fileName);
    UserSettingsStore second(m_fileName);
    first.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Зима"));
    second.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    first.SaveSettings(Settings::graph,
        { { Settings::table, QStringLiteral(" 0") }, { Settings::tableShow, QStringLiteral(" 0") } });
    second.SaveSetting(Settings::skins, QStringLiteral("Зима"), QStringLiteral("/z.vkn"));
    first.DeleteSetting(Settings::skins, QStringLiteral("Зима"));

    for (UserSettingsStore *store : { &first, &second }) {
        QCOMPARE(store->GetSetting(Settings::options, Settings::skinName), QStringLiteral("Зима"));
        QCOMPARE(store->GetAllSettings(Settings::graph).size(), 3);
        QVERIFY(store->GetAllSettings(Settings::skins).isEmpty());
    }
    UserSettingsStore reread(m_fileName);
    QCOMPARE(reread.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 255"));
    QCOMPARE(reread.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 0"));
}

void TestUserSettingsStore::valueThatCannotBeWrittenHoldsForTheRun()
{
    // The settings folder cannot be made: a plain file stands in its place.
    write(m_folder->filePath(QStringLiteral("Solvika")), "not a folder");
    const QString fileName = m_folder->filePath(QStringLiteral("Solvika/Solvika.ini"));
    UserSettingsStore store(fileName);
    store.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral(" 0"));
    QVERIFY(!QFileInfo::exists(fileName));
    QCOMPARE(store.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 0"));
}

QTEST_GUILESS_MAIN(TestUserSettingsStore)
#include "tst_usersettingsstore.moc"
