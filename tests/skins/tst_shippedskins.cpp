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
    void titleButtonsOnTheTopBand_data();
    void titleButtonsOnTheTopBand();
    void laterStartMakesTheOtherWindowsAfterTheFirstPaint();
};

namespace {

// How far apart two colours are, summed over red, green and blue.
int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

} // namespace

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

void TestShippedSkins::titleButtonsOnTheTopBand_data()
{
    skin_data();
    QTest::newRow("standard") << QString();
}

// A window's top band is the picture imgSubMain; the buttons over it must
// stand on the band itself, not on the window's background below or beside
// it (the colour of the picture's lower-left corner, which every band picture
// leaves outside the band).
void TestShippedSkins::titleButtonsOnTheTopBand()
{
    QFETCH(QString, path);
    TestForms env;
    if (!path.isEmpty())
        mdlSkin::ApplySkin(env.forms, path);
    else
        env.forms.form<frmMain>();
    int checked = 0;
    for (Form *window : env.forms.loadedForms()) {
        const auto *band = window->findChild<QLabel *>(QStringLiteral("imgSubMain"));
        if (!band || band->pixmap().isNull())
            continue;
        const QImage picture
            = band->pixmap().toImage().scaled(band->size()).convertToFormat(QImage::Format_RGB32);
        const QRgb outside = picture.pixel(0, picture.height() - 1);
        const QRgb background = window->backColor().rgb();
        for (QWidget *control :
            band->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect over = control->geometry();
            // Only what is drawn over the band (after it among the window's
            // children), not the title strip it overlaps.
            const QObjectList &stack = band->parentWidget()->children();
            if (stack.indexOf(control) <= stack.indexOf(band) || !control->isVisibleTo(window)
                || !over.intersects(band->geometry()))
                continue;
            const QString what = window->objectName() + QLatin1Char('.') + control->objectName();
            QVERIFY2(band->geometry().contains(over), qPrintable(what));
            const QRect under = over.translated(-band->pos());
            for (int y = under.top(); y <= under.bottom(); ++y) {
                for (int x = under.left(); x <= under.right(); ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    QVERIFY2(distance(pixel, outside) > 48 && distance(pixel, background) > 48,
                        qPrintable(QStringLiteral("%1 at %2,%3").arg(what).arg(x).arg(y)));
                }
            }
            ++checked;
        }
    }
    // The main window's three buttons at least.
    QVERIFY(checked >= 3);
}

void TestShippedSkins::laterStartMakesTheOtherWindowsAfterTheFirstPaint()
{
    const QString path
        = QDir(QStringLiteral(SOLVIKA_SKINS_DIR)).filePath(QStringLiteral("autumn/autumn.vkn"));
    QVERIFY(QFile::exists(path));
    TestForms env;
    env.settings.skins().add(QStringLiteral("Осень"), path);
    env.settings.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Осень"));

    // The main window is drawn in the skin at once; the other windows wait
    // until it is on the screen.
    frmMain *main = env.forms.form<frmMain>();
    QCOMPARE(env.forms.loadedForms(), QList<Form *> { main });
    const QColor skinBack = main->backColor();
    QVERIFY(skinBack != QColor(53, 53, 53));

    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // Then every window is made, hidden, in the skin's colour.
    QTRY_VERIFY(env.forms.loadedForms().size() > 10);
    QVERIFY(env.forms.loaded<frmKvadro>());
    QCOMPARE(env.forms.loaded<frmKvadro>()->backColor(), skinBack);
    QVERIFY(!env.forms.loaded<frmKvadro>()->isVisible());
}

SOLVIKA_TEST_MAIN(TestShippedSkins)
#include "tst_shippedskins.moc"
