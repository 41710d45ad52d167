/*
 * Tests that RegisterShippedSkins fills a settings store's skin list from the skins folder on the
 * first start and leaves it alone on later ones. Cases within one run use a MemorySettingsStore.
 * Cases that span several starts reopen a UserSettingsStore on an ini file in a temporary folder.
 * The full-disk case runs this same binary again with a flag, so main hands it to
 * firstStartOnAFullDisk, and the parent then reads what that child left in the file.
 */
#include "common/filetesting.h"
#include "core/memorysettingsstore.h"
#include "core/settingsstore.h"
#include "core/usersettingsstore.h"
#include "skins/shippedskins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>

// The skins that come with the program appear in the skin list on the first
// start, and only then.
class TestShippedSkinList : public QObject
{
    Q_OBJECT

private slots:
    void firstStartRegistersEverySkin();
    void laterStartsKeepTheUsersList();
    void registeredNameKeepsItsFile();
    void firstFileOfANameIsRegistered();
    void firstStartOnAFullDiskLosesNoSkin();
    void listThatIsGoneTakesThemAgain();
};

namespace {

const QString skinsFolder = QStringLiteral(SOLVIKA_SKINS_DIR);

// Sorted, so comparisons do not depend on the order in which skins were added.
QStringList registeredNames(SettingsStore &settings)
{
    QStringList names;
    for (const auto &entry : settings.skins().skins())
        names << entry.name;
    names.sort();
    return names;
}

// The first start on a full disk: the skin list cannot be written; room comes
// back, the next change of a setting is written, and the session's end
// stops the program by SIGTERM.
[[noreturn]] void firstStartOnAFullDisk(const QString &settingsFile)
{
    // The disk starts with no room, so the skin list that RegisterShippedSkins writes cannot reach
    // the file.
    FullDiskWriter disk(0);
    UserSettingsStore settings(settingsFile, &disk);
    RegisterShippedSkins(settings, skinsFolder);
    // With room back (1 << 30 bytes), the SaveSetting below is written, and the parent checks it
    // as proof that the file exists.
    disk.setRoom(1 << 30);
    settings.SaveSetting(Settings::graph, Settings::lines, QStringLiteral(" 255"));
    // The child must end as a crash and not by a normal exit, which is what the parent's CrashExit
    // check expects; abort only runs if raise returns.
    std::raise(SIGTERM);
    std::abort();
}

} // namespace

void TestShippedSkinList::firstStartRegistersEverySkin()
{
    MemorySettingsStore settings;
    RegisterShippedSkins(settings, skinsFolder);

    // Exactly three shipped skins, and each registered path must be an existing file with the .vkn
    // suffix.
    QCOMPARE(registeredNames(settings),
        QStringList({ QStringLiteral("Высокий контраст"), QStringLiteral("Осень"),
            QStringLiteral("Светлый") }));
    for (const auto &entry : settings.skins().skins()) {
        const QFileInfo file(entry.path);
        QVERIFY2(file.isFile(), qPrintable(entry.path));
        QCOMPARE(file.suffix(), QStringLiteral("vkn"));
    }
}

void TestShippedSkinList::laterStartsKeepTheUsersList()
{
    MemorySettingsStore settings;
    RegisterShippedSkins(settings, skinsFolder);
    settings.skins().remove(QStringLiteral("Осень"));

    // The second call must not bring back the removed skin, because the list already exists.
    RegisterShippedSkins(settings, skinsFolder);

    QCOMPARE(registeredNames(settings),
        QStringList({ QStringLiteral("Высокий контраст"), QStringLiteral("Светлый") }));
}

void TestShippedSkinList::registeredNameKeepsItsFile()
{
    MemorySettingsStore settings;
    // The user has already registered this name with a path of their own; registration must keep
    // that path and still add the other two skins, for three in all.
    settings.skins().add(QStringLiteral("Осень"), QStringLiteral("/home/my/autumn.vkn"));

    RegisterShippedSkins(settings, skinsFolder);

    QCOMPARE(settings.skins().path(QStringLiteral("Осень")), QStringLiteral("/home/my/autumn.vkn"));
    QCOMPARE(registeredNames(settings).size(), 3);
}

void TestShippedSkinList::firstFileOfANameIsRegistered()
{
    QTemporaryDir folder;
    // Writes a minimal skin file that holds only its name under [Main].
    const auto skinFile = [&](const char *file, const char *name) {
        QFile skin(folder.filePath(QString::fromLatin1(file)));
        QVERIFY(skin.open(QIODevice::WriteOnly));
        skin.write(QByteArray("[Main]\nSkinName=") + name + "\n");
    };
    skinFile("a.vkn", "Зима");
    // The two names differ only in letter case; only a.vkn is expected in the list, so the name
    // from b.vkn counts as a duplicate and the first file wins.
    skinFile("b.vkn", "ЗИМА");
    MemorySettingsStore settings;

    RegisterShippedSkins(settings, folder.path());

    QCOMPARE(settings.skins().skins(),
        SkinRegistry::Skins(
            { { QStringLiteral("Зима"), folder.filePath(QStringLiteral("a.vkn")) } }));
}

void TestShippedSkinList::firstStartOnAFullDiskLosesNoSkin()
{
    QTemporaryDir folder;
    const QString settingsFile = folder.filePath(QStringLiteral("Solvika.ini"));
    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs this test binary itself; main sees the flag and starts firstStartOnAFullDisk with the
    // settings file.
    first.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--first-start-on-a-full-disk"), settingsFile });
    // Waits up to 60 seconds for the child to finish.
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);
    QCOMPARE(UserSettingsStore(settingsFile).GetSetting(Settings::graph, Settings::lines),
        QStringLiteral(" 255"));

    // The next start registers them.
    {
        // Scoped, so this store is destroyed before the file is opened again.
        UserSettingsStore settings(settingsFile);
        RegisterShippedSkins(settings, skinsFolder);
    }
    UserSettingsStore settings(settingsFile);
    QCOMPARE(registeredNames(settings),
        QStringList({ QStringLiteral("Высокий контраст"), QStringLiteral("Осень"),
            QStringLiteral("Светлый") }));
    // And only that one: a skin removed later stays removed.
    settings.skins().remove(QStringLiteral("Светлый"));
    RegisterShippedSkins(settings, skinsFolder);
    // A fresh store reads the file again, which shows that the removal was saved and that the
    // later registration left it alone.
    UserSettingsStore later(settingsFile);
    QCOMPARE(registeredNames(later),
        QStringList({ QStringLiteral("Высокий контраст"), QStringLiteral("Осень") }));
}

void TestShippedSkinList::listThatIsGoneTakesThemAgain()
{
    QTemporaryDir folder;
    const QString settingsFile = folder.filePath(QStringLiteral("Solvika.ini"));
    {
        UserSettingsStore settings(settingsFile);
        RegisterShippedSkins(settings, skinsFolder);
        // The skin list is kept in a file of its own; with that file gone, the next start must
        // register all three skins again.
        QVERIFY(QFile::remove(settings.skins().fileName()));
    }
    UserSettingsStore settings(settingsFile);
    RegisterShippedSkins(settings, skinsFolder);
    QCOMPARE(registeredNames(settings).size(), 3);
}

int main(int argc, char *argv[])
{
    // Needed before applicationFilePath can be used to start the child process.
    QCoreApplication app(argc, argv);
    // Started by firstStartOnAFullDiskLosesNoSkin as the program's first run.
    if (argc == 3 && qstrcmp(argv[1], "--first-start-on-a-full-disk") == 0)
        firstStartOnAFullDisk(QString::fromLocal8Bit(argv[2]));
    TestShippedSkinList test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_shippedskinlist.moc"
