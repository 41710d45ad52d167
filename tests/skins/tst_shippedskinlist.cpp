#include "common/memorysettingsstore.h"
#include "core/settingsstore.h"
#include "skins/shippedskins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
};

namespace {

const QString skinsFolder = QStringLiteral(SOLVIKA_SKINS_DIR);

QStringList registeredNames(SettingsStore &settings)
{
    QStringList names;
    for (const auto &entry : settings.skins().skins())
        names << entry.name;
    names.sort();
    return names;
}

} // namespace

void TestShippedSkinList::firstStartRegistersEverySkin()
{
    MemorySettingsStore settings;
    RegisterShippedSkins(settings, skinsFolder);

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

    RegisterShippedSkins(settings, skinsFolder);

    QCOMPARE(registeredNames(settings),
        QStringList({ QStringLiteral("Высокий контраст"), QStringLiteral("Светлый") }));
}

void TestShippedSkinList::registeredNameKeepsItsFile()
{
    MemorySettingsStore settings;
    settings.skins().add(QStringLiteral("Осень"), QStringLiteral("/home/my/autumn.vkn"));

    RegisterShippedSkins(settings, skinsFolder);

    QCOMPARE(settings.skins().path(QStringLiteral("Осень")), QStringLiteral("/home/my/autumn.vkn"));
    QCOMPARE(registeredNames(settings).size(), 3);
}

void TestShippedSkinList::firstFileOfANameIsRegistered()
{
    QTemporaryDir folder;
    const auto skinFile = [&](const char *file, const char *name) {
        QFile skin(folder.filePath(QString::fromLatin1(file)));
        QVERIFY(skin.open(QIODevice::WriteOnly));
        skin.write(QByteArray("[Main]\nSkinName=") + name + "\n");
    };
    skinFile("a.vkn", "Зима");
    skinFile("b.vkn", "ЗИМА");
    MemorySettingsStore settings;

    RegisterShippedSkins(settings, folder.path());

    QCOMPARE(settings.skins().skins(),
        SkinRegistry::Skins(
            { { QStringLiteral("Зима"), folder.filePath(QStringLiteral("a.vkn")) } }));
}

QTEST_GUILESS_MAIN(TestShippedSkinList)
#include "tst_shippedskinlist.moc"
