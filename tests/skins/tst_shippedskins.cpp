#include "app/frmmain.h"
#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"
#include "graph/ui/frmgraph.h"
#include "skins/clsini.h"
#include "skins/ui/mdlskin.h"
#include "solvers/ui/frmkvadro.h"

#include <QDir>
#include <QtTest>

// The skins that come with the program: each names all twelve pictures,
// every one of them loads, and both colours are set. With SOLVIKA_SHOTS_DIR
// set, the main window, the menu, the quadratic and the graph window are
// saved as pictures under each skin for a look.
class TestShippedSkins : public QObject
{
    Q_OBJECT

private slots:
    void skin_data();
    void skin();
};

void TestShippedSkins::skin_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(SOLVIKA_SKINS_DIR));
    const QStringList skins = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY(skins.size() >= 3);
    for (const QString &skin : skins) {
        const QDir skinFolder(folder.filePath(skin));
        const QStringList files = skinFolder.entryList({ QStringLiteral("*.vkn") }, QDir::Files);
        QCOMPARE(files.size(), 1);
        QTest::newRow(qPrintable(skin)) << skinFolder.filePath(files.first());
    }
}

void TestShippedSkins::skin()
{
    QFETCH(QString, path);
    clsINI ini;
    ini.FileName(path);
    const QString name = ini.Value(QStringLiteral("Main"), QStringLiteral("SkinName"));
    QVERIFY(name != clsINI::missingValue() && !name.isEmpty());
    const QString pictures = QStringLiteral("Pictures");
    for (const char *key : { "ForeColor", "BackColor" })
        QVERIFY2(ini.ValueExists(pictures, QLatin1String(key)), key);

    TestForms env;
    env.settings.skins().add(name, path);
    env.settings.SaveSetting(Settings::options, Settings::skinName, name);
    frmMain *main = env.forms.form<frmMain>();
    const SkinState &state = env.forms.skinState();
    for (const QString *picture :
        { &state.imgMain, &state.imgSubMain, &state.imgFon, &state.a1, &state.i1, &state.s1,
            &state.a2, &state.i2, &state.s2, &state.a3, &state.i3, &state.s3 }) {
        QPixmap loaded;
        QVERIFY2(
            mdlSkin::LoadSkinPicture(*picture, loaded) && !loaded.isNull(), qPrintable(*picture));
    }

    const QString shots = qEnvironmentVariable("SOLVIKA_SHOTS_DIR");
    if (shots.isEmpty())
        return;
    const QString prefix
        = shots + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QLatin1Char('-');
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->grab().save(prefix + QStringLiteral("main.png"));
    frmMenu *menu = env.forms.form<frmMenu>();
    menu->show();
    menu->grab().save(prefix + QStringLiteral("menu.png"));
    env.forms.unload(menu);
    for (Form *window : env.forms.loadedForms()) {
        if (window == main)
            continue;
        window->show();
        window->grab().save(prefix + window->objectName() + QStringLiteral(".png"));
        window->hide();
    }
}

SOLVIKA_TEST_MAIN(TestShippedSkins)
#include "tst_shippedskins.moc"
