#include "common/memorysettingsstore.h"
#include "core/settingsstore.h"
#include "skins/shippedskins.h"

#include <QDir>
#include <QFileInfo>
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
};

namespace {

const QString skinsFolder = QStringLiteral(SOLVIKA_SKINS_DIR);

QStringList registeredNames(const SettingsStore &settings)
{
    QStringList names;
    for (const auto &entry : settings.GetAllSettings(Settings::skins))
        names << entry.first;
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
    for (const auto &entry : settings.GetAllSettings(Settings::skins)) {
        const QFileInfo file(entry.second);
        QVERIFY2(file.isFile(), qPrintable(entry.second));
        QCOMPARE(file.suffix(), QStringLiteral("vkn"));
    }
}

void TestShippedSkinList::laterStartsKeepTheUsersList()
{
    MemorySettingsStore settings;
    RegisterShippedSkins(settings, skinsFolder);
    settings.DeleteSetting(Settings::skins, QStringLiteral("Осень"));

    RegisterShippedSkins(settings, skinsFolder);

    QCOMPARE(registeredNames(settings),
        QStringList({ QStringLiteral("Высокий контраст"), QStringLiteral("Светлый") }));
}

void TestShippedSkinList::registeredNameKeepsItsFile()
{
    MemorySettingsStore settings;
    settings.SaveSetting(
        Settings::skins, QStringLiteral("Осень"), QStringLiteral("/home/my/autumn.vkn"));

    RegisterShippedSkins(settings, skinsFolder);

    QCOMPARE(settings.GetSetting(Settings::skins, QStringLiteral("Осень")),
        QStringLiteral("/home/my/autumn.vkn"));
    QCOMPARE(registeredNames(settings).size(), 3);
}

QTEST_GUILESS_MAIN(TestShippedSkinList)
#include "tst_shippedskinlist.moc"
