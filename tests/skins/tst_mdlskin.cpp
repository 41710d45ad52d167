/*
 * Tests the skin loader: how applying a .vkn file sets colours and pictures on every skinned
 * window, what a partial or bad skin keeps or removes, the skin chosen at start-up, the background
 * read ahead on a second thread, registration in the user store, the menu's look and the bitmap
 * reader. Every picture is filled with a single colour, so its top-left pixel shows which file
 * reached which control. initTestCase writes the full and partial skins once into a shared
 * temporary folder. Each test builds its own TestForms, so skin state starts from the standard
 * look every time.
 */
#include "app/frmmain.h"
#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"
#include "core/usersettingsstore.h"
#include "skins/ui/mdlskin.h"
#include "windows/activelabel.h"
#include "windows/appearance.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A null picture gives an invalid QColor, which the read-ahead test expects for a background that
// did not load.
QColor pictureColor(const QPixmap &picture)
{
    return picture.isNull() ? QColor() : picture.toImage().pixelColor(0, 0);
}

QColor pictureColor(const QLabel *label)
{
    return pictureColor(label->pixmap());
}

QColor textColor(const QWidget *control)
{
    return control->palette().color(QPalette::WindowText);
}

// red comes from BackColor=255 and skyBlue from ForeColor=&HEBCE87: the low byte is red, so 0x87,
// 0xCE, 0xEB.
const QColor red(255, 0, 0);
const QColor skyBlue(0x87, 0xCE, 0xEB);

} // namespace

class TestMdlSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void colorsAndPicturesReachTheWindows();
    void everyWindowTakesTheSkin_data();
    void everyWindowTakesTheSkin();
    void missingKeyKeepsAndEmptyValueRemoves();
    void missingFileColoursWithSkinState();
    void badInputIsSkipped_data();
    void badInputIsSkipped();
    void chosenSkinAtStartUp();
    void backgroundReadAhead_data();
    void backgroundReadAhead();
    void registerAndListInTheUserStore();
    void menuTakesTheSkin_data();
    void menuTakesTheSkin();
    void bitmapsReadAsTheGeneralReaderReadsThem_data();
    void bitmapsReadAsTheGeneralReaderReadsThem();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // The file format follows the extension, and the QVERIFY leaves only this helper when the save
    // fails.
    void writePicture(const QString &name, const QColor &color, QSize size = QSize(20, 20));
    QString fullSkin() const { return m_folder.filePath(QStringLiteral("Летний скин/Лето.vkn")); }

    QTemporaryDir m_folder;
};

QString TestMdlSkin::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_folder.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void TestMdlSkin::writePicture(const QString &name, const QColor &color, QSize size)
{
    const QString path = m_folder.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path));
}

void TestMdlSkin::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // A skin made on Windows: "\" before subfolders, Windows-1251 text.
    writePicture(QStringLiteral("Летний скин/title.png"), QColor(1, 2, 3), QSize(500, 15));
    writePicture(QStringLiteral("Летний скин/sub.bmp"), QColor(4, 5, 6), QSize(100, 40));
    writePicture(QStringLiteral("Летний скин/fon.png"), QColor(0, 0, 255), QSize(40, 30));
    const char *const buttons[] = { "a1", "a2", "a3", "i1", "i2", "i3", "s1", "s2", "s3" };
    // Button i gets colour (10 + i, 20, 30), so a1 is (10, 20, 30) and s3, at index 8, is (18, 20,
    // 30).
    for (int index = 0; index < 9; ++index)
        writePicture(QStringLiteral("Летний скин/кнопки/%1.png").arg(QLatin1String(buttons[index])),
            QColor(10 + index, 20, 30));
    // The name and the button subfolder are raw bytes, not UTF-8, and each button path uses "\"
    // before the file name, yet the pictures are expected to load.
    QByteArray skin = "[Main]\r\nSkinName=\xcb\xe5\xf2\xee\r\n[Pictures]\r\n"
                      "imgMain=title.png\r\nimgSubMain=sub.bmp\r\nimgFon=fon.png\r\n";
    for (const char *button : buttons)
        skin += QByteArray(button) + "=\xea\xed\xee\xef\xea\xe8\\" + button + ".png\r\n";
    // ForeColor is hex with red in the low byte; BackColor is a plain decimal number.
    skin += "ForeColor=&HEBCE87\r\nBackColor=255\r\n";
    writeFile(QStringLiteral("Летний скин/Лето.vkn"), skin);

    // Empty values for imgMain and imgFon, a1 pointing at the s3 picture, and no other keys or
    // colours.
    writeFile(QStringLiteral("Летний скин/partial.vkn"),
        "[Pictures]\r\nimgMain=\r\nimgFon=\r\na1=\xea\xed\xee\xef\xea\xe8\\s3.png\r\n");
}

void TestMdlSkin::colorsAndPicturesReachTheWindows()
{
    TestForms env;
    mdlSkin::ApplySkin(env.forms, fullSkin());

    frmMain *main = env.forms.loaded<frmMain>();
    QVERIFY(main);
    // ApplySkin loads windows hidden.
    QVERIFY(!main->isVisible()); // a skin shows no window
    auto *imgMain = control<QLabel>(main, "imgMain");
    auto *imgSubMain = control<QLabel>(main, "imgSubMain");
    auto *lblStatus = control<QLabel>(main, "lblStatus");
    auto *lblTime = control<QLabel>(main, "lblTime");
    auto *txtInfo = control<QPlainTextEdit>(main, "txtInfo");
    auto *pict = control<QWidget>(main, "pict");
    auto *a1 = control<QLabel>(main, "a1");
    auto *s3 = control<QLabel>(main, "s3");
    auto *imgWS = control<ActiveLabel>(main, "imgWS");
    auto *imgHelp = control<ActiveLabel>(main, "imgHelp");
    auto *imgEnd = control<ActiveLabel>(main, "imgEnd");
    QCOMPARE(main->backColor(), red);
    QCOMPARE(pictureColor(main->backgroundPicture()), QColor(0, 0, 255));
    QCOMPARE(pictureColor(imgMain), QColor(1, 2, 3));
    QCOMPARE(pictureColor(imgSubMain), QColor(4, 5, 6));
    QCOMPARE(textColor(lblStatus), skyBlue);
    QCOMPARE(textColor(lblTime), skyBlue);
    QCOMPARE(txtInfo->palette().color(QPalette::Base), red);
    QCOMPARE(txtInfo->palette().color(QPalette::Text), skyBlue);
    QCOMPARE(pict->palette().color(QPalette::Window), red);
    QCOMPARE(pictureColor(a1), QColor(10, 20, 30));
    QCOMPARE(pictureColor(s3), QColor(18, 20, 30));
    // These three take the a1, a2 and a3 pictures, whose red values are 10, 11 and 12.
    QCOMPARE(pictureColor(imgWS), QColor(10, 20, 30));
    QCOMPARE(pictureColor(imgHelp), QColor(11, 20, 30));
    QCOMPARE(pictureColor(imgEnd), QColor(12, 20, 30));

    const SkinState &state = env.forms.skinState();
    // The state keeps the raw numbers from the file, not converted colours.
    QCOMPARE(state.ForeColor, 0xEBCE87);
    QCOMPARE(state.BackColor, 0xFF);
}

void TestMdlSkin::everyWindowTakesTheSkin_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("textColored");

    // Adds lblInfo_0 through lblInfo_last, so last = 8 gives nine labels.
    const auto withInfo = [](QStringList names, int last) {
        for (int index = 0; index <= last; ++index)
            names.append(QStringLiteral("lblInfo_%1").arg(index));
        return names;
    };
    QTest::newRow("frmBikvadro") << "frmBikvadro" << withInfo({ "cmdGraph", "lblMath" }, 8);
    QTest::newRow("frmDrob") << "frmDrob" << withInfo({}, 4);
    QTest::newRow("frmDrob2") << "frmDrob2" << withInfo({}, 4);
    QTest::newRow("frmGraph") << "frmGraph" << withInfo({}, 11);
    QTest::newRow("frmKvadro") << "frmKvadro" << withInfo({ "cmdGraph", "lblMath" }, 7);
    QTest::newRow("frmLinee") << "frmLinee" << withInfo({ "cmdGraph", "lblMath" }, 4);
    QTest::newRow("frmMain") << "frmMain" << QStringList { "lblStatus", "lblTime" };
    QTest::newRow("frmPifagor") << "frmPifagor"
                                << withInfo({ "lblDano1", "lblDano2", "lblMath", "chkPif1",
                                                "chkPif2", "fmDano" },
                                       1);
    QTest::newRow("frmPloshad") << "frmPloshad"
                                << withInfo({ "o1", "o2", "o3", "s1", "s2", "ram_0", "ram_1",
                                                "lblMath", "m1", "m2", "m3" },
                                       0);
    QTest::newRow("frmSkin") << "frmSkin" << withInfo({}, 3);
    QTest::newRow("frmSystem") << "frmSystem" << withInfo({ "lblMath" }, 10);
    QTest::newRow("frmResult") << "frmResult" << withInfo({}, 0);
    QTest::newRow("frmNeravenstvo")
        << "frmNeravenstvo"
        << withInfo({ "cmdGraph", "lblMath", "optLinear", "optQuadratic", "picNumberLine" }, 5);
    QTest::newRow("frmZadanie") << "frmZadanie"
                                << withInfo(
                                       { "cmdGraph", "lblMath", "chkSystem", "picNumberLine" }, 1);
}

void TestMdlSkin::everyWindowTakesTheSkin()
{
    QFETCH(QString, window);
    QFETCH(QStringList, textColored);
    TestForms env;
    mdlSkin::ApplySkin(env.forms, fullSkin());

    Form *form = nullptr;
    for (Form *loaded : env.forms.loadedForms()) {
        if (loaded->objectName() == window)
            form = loaded;
    }
    QVERIFY(form);
    QVERIFY(!form->isVisible());
    QCOMPARE(env.forms.loadedForms().size(), 14); // the menu and the about window take no skin
    QCOMPARE(form->backColor(), red);
    QCOMPARE(pictureColor(form->backgroundPicture()), QColor(0, 0, 255));
    QCOMPARE(pictureColor(form->titlePicture()), QColor(1, 2, 3));
    for (const QString &name : textColored) {
        auto *control = form->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY2(textColor(control) == skyBlue, qPrintable(name));
    }
    // Frames and switches take the background colour too.
    for (const char *name : { "Frame1", "chkPif1", "fmDano", "ram_1", "o3", "s2" }) {
        auto *control = form->findChild<QWidget *>(QLatin1String(name));
        if (control && !qobject_cast<QLabel *>(control)) { // not a picture of the main window
            QVERIFY2(control->palette().color(QPalette::Window) == red, name);
            QVERIFY2(control->autoFillBackground(), name);
        }
    }
}

void TestMdlSkin::missingKeyKeepsAndEmptyValueRemoves()
{
    TestForms env;
    mdlSkin::ApplySkin(env.forms, fullSkin());
    // The partial skin is applied over the full one: empty values clear imgMain and the
    // background, absent keys keep imgSubMain and a2, and a1 with imgWS takes the s3 colour (18,
    // 20, 30).
    mdlSkin::ApplySkin(env.forms, m_folder.filePath(QStringLiteral("Летний скин/partial.vkn")));

    frmMain *window = env.forms.loaded<frmMain>();
    auto *imgMain = control<QLabel>(window, "imgMain");
    auto *imgSubMain = control<QLabel>(window, "imgSubMain");
    auto *a1 = control<QLabel>(window, "a1");
    auto *imgWS = control<ActiveLabel>(window, "imgWS");
    auto *a2 = control<QLabel>(window, "a2");
    QVERIFY(imgMain->pixmap().isNull());
    QVERIFY(env.forms.loaded<frmMain>()->backgroundPicture().isNull());
    QCOMPARE(pictureColor(imgSubMain), QColor(4, 5, 6));
    QCOMPARE(pictureColor(a1), QColor(18, 20, 30));
    QCOMPARE(pictureColor(imgWS), QColor(18, 20, 30));
    QCOMPARE(pictureColor(a2), QColor(11, 20, 30));
    QCOMPARE(env.forms.loaded<frmMain>()->backColor(), red); // colours as before
}

void TestMdlSkin::missingFileColoursWithSkinState()
{
    TestForms env;
    // Captured before applying, so the picture can be checked as unchanged.
    const QImage title = control<QLabel>(env.forms.form<frmMain>(), "imgMain")->pixmap().toImage();
    mdlSkin::ApplySkin(env.forms, m_folder.filePath(QStringLiteral("нет такого.vkn")));
    const frmMain *main = env.forms.loaded<frmMain>();
    // The first skin of a run without colours keeps the standard look:
    // white text on dark grey, never black on black.
    QCOMPARE(main->backColor(), colorFromBgr(formBackColor));
    QCOMPARE(textColor(control<QLabel>(main, "lblStatus")), QColor(Qt::white));
    QCOMPARE(control<QLabel>(main, "imgMain")->pixmap().toImage(), title);
}

void TestMdlSkin::badInputIsSkipped_data()
{
    QTest::addColumn<QString>("skin");

    QTest::newRow("missing file") << m_folder.filePath(QStringLiteral("missing.vkn"));
    QTest::newRow("empty path") << QString();
    QTest::newRow("folder") << m_folder.path();
    QTest::newRow("empty file") << writeFile(QStringLiteral("bad/empty.vkn"), QByteArray());
    // 64 KiB of bytes computed from each index, so the file is not text.
    QByteArray binary(65536, '\0');
    for (int index = 0; index < binary.size(); ++index)
        binary[index] = char((index * 7919) % 251);
    QTest::newRow("binary file") << writeFile(QStringLiteral("bad/binary.vkn"), binary);
    QByteArray huge = "[Pictures]\r\nForeColor=1\r\n";
    // A valid header and key followed by 50 MiB of filler.
    huge += QByteArray(50 * 1024 * 1024, 'x');
    QTest::newRow("50 MB file") << writeFile(QStringLiteral("bad/huge.vkn"), huge);

    // Starts with the PNG signature but has no image data after it.
    writeFile(QStringLiteral("bad/corrupt.png"), "\x89PNG\r\n\x1a\nthis is no picture");
    // A bitmap header that claims 40000 x 40000 pixels.
    QByteArray bitmap("BM");
    const auto put32 = [&bitmap](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            bitmap += char((value >> shift) & 0xFF);
    };
    // File size, reserved, pixel data offset 54 and info header size 40, then width and height of
    // 40000.
    put32(54 + 16);
    put32(0);
    put32(54);
    put32(40);
    put32(40000);
    put32(40000);
    // Planes 1 and bit depth 24 packed into one 32-bit write, then six zero fields and only 16
    // bytes of pixels.
    put32(1 | (24 << 16));
    for (int index = 0; index < 6; ++index)
        put32(0);
    bitmap += QByteArray(16, '\xff');
    writeFile(QStringLiteral("bad/huge.bmp"), bitmap);
    QDir().mkpath(m_folder.filePath(QStringLiteral("bad/folder.png")));
    // Each key points at a different bad source: a folder, a missing file, a corrupt PNG, the
    // oversized bitmap, a non-picture, a path leaving the folder through "..\" and a device file.
    QTest::newRow("bad pictures") << writeFile(QStringLiteral("bad/pictures.vkn"),
        "[Pictures]\r\nimgMain=folder.png\r\nimgSubMain=missing.png\r\n"
        "imgFon=corrupt.png\r\na1=huge.bmp\r\na2=huge.vkn\r\n"
        "a3=..\\bad\\corrupt.png\r\ni1=/dev/zero\r\n");
}

void TestMdlSkin::badInputIsSkipped()
{
    QFETCH(QString, skin);
    TestForms env;
    frmMain *main = env.forms.form<frmMain>();
    // Pictures captured before applying, to show that bad sources leave them as they were.
    const QImage title = control<QLabel>(main, "imgMain")->pixmap().toImage();
    const QImage sub = control<QLabel>(main, "imgSubMain")->pixmap().toImage();
    const QImage button = control<QLabel>(main, "a1")->pixmap().toImage();
    mdlSkin::ApplySkin(env.forms, skin);
    QCOMPARE(env.forms.loaded<frmMain>(), main);
    QCOMPARE(control<QLabel>(main, "imgMain")->pixmap().toImage(), title);
    QCOMPARE(control<QLabel>(main, "imgSubMain")->pixmap().toImage(), sub);
    QCOMPARE(control<QLabel>(main, "a1")->pixmap().toImage(), button);
    // i1's key points at a device file, and the control must still hold a picture.
    QCOMPARE(control<QLabel>(main, "i1")->pixmap().isNull(), false);
    QVERIFY(main->backgroundPicture().isNull());
}

void TestMdlSkin::chosenSkinAtStartUp()
{
    TestForms env;
    env.settings.skins().add(QStringLiteral("Лето"), fullSkin());
    // Blanks around the saved name are expected to be ignored when it is looked up.
    env.settings.SaveSetting(Settings::options, Settings::skinName, QStringLiteral(" Лето  "));
    frmMain *main = env.forms.form<frmMain>();
    QCOMPARE(main->backColor(), red);
    QCOMPARE(pictureColor(control<QLabel>(main, "imgMain")), QColor(1, 2, 3));
    // Read on a second thread while the window was made.
    QCOMPARE(pictureColor(main->backgroundPicture()), QColor(0, 0, 255));

    // The standard skin, blanks around it or not, applies no file.
    TestForms standard;
    standard.settings.skins().add(QStringLiteral("Лето"), fullSkin());
    standard.settings.SaveSetting(
        Settings::options, Settings::skinName, QStringLiteral("  Стандартный "));
    // The standard look's background is (53, 53, 53).
    QCOMPARE(standard.forms.form<frmMain>()->backColor(), QColor(53, 53, 53));

    // A chosen skin that is no longer registered colours with the state,
    // which starts from the standard look.
    TestForms removed;
    // Chosen but never registered in this environment, so no file is found.
    removed.settings.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Лето"));
    QCOMPARE(removed.forms.form<frmMain>()->backColor(), QColor(53, 53, 53));
    QCOMPARE(pictureColor(control<QLabel>(removed.forms.loaded<frmMain>(), "imgMain")),
        pictureColor(control<QLabel>(standard.forms.loaded<frmMain>(), "imgMain")));
}

void TestMdlSkin::backgroundReadAhead_data()
{
    // named is the skin text when the read-ahead runs, since is the text written after it finishes
    // (empty for none), applied is the skin put on, and background is the colour expected.
    QTest::addColumn<QByteArray>("named");
    QTest::addColumn<QByteArray>("since");
    QTest::addColumn<QString>("applied");
    QTest::addColumn<QColor>("background");

    writePicture(QStringLiteral("ahead/green.bmp"), Qt::green);
    writePicture(QStringLiteral("ahead/yellow.png"), Qt::yellow);
    writeFile(QStringLiteral("ahead/broken.bmp"), "BM this is no picture");
    const QString ahead = m_folder.filePath(QStringLiteral("ahead/skin.vkn"));
    const QString other
        = writeFile(QStringLiteral("ahead/other.vkn"), "[Pictures]\r\nimgFon=yellow.png\r\n");
    const QByteArray green = "[Pictures]\r\nimgFon=green.bmp\r\n";

    QTest::newRow("the same skin") << green << QByteArray() << ahead << QColor(Qt::green);
    QTest::newRow("another picture named since")
        << green << QByteArray("[Pictures]\r\nimgFon=yellow.png\r\n") << ahead
        << QColor(Qt::yellow);
    QTest::newRow("another skin put on") << green << QByteArray() << other << QColor(Qt::yellow);
    QTest::newRow("a picture that does not read")
        << QByteArray("[Pictures]\r\nimgFon=broken.bmp\r\n") << QByteArray() << ahead << QColor();
}

void TestMdlSkin::backgroundReadAhead()
{
    // The background read while the first window is made is taken only
    // where the skin put on still names it; else the skin's own is read.
    QFETCH(QByteArray, named);
    QFETCH(QByteArray, since);
    QFETCH(QString, applied);
    QFETCH(QColor, background);
    const QString skin = writeFile(QStringLiteral("ahead/skin.vkn"), named);

    TestForms env;
    // Starts reading the background named by the skin, and wait() blocks until that read is done,
    // so the rewrite below cannot race with it.
    mdlSkin::BackgroundAhead ahead(skin);
    ahead.wait();
    if (!since.isEmpty())
        writeFile(QStringLiteral("ahead/skin.vkn"), since);
    // Hands over the read-ahead result, which is used only if the applied skin still names the
    // same picture.
    QVERIFY(mdlSkin::ApplySkinLook(env.forms, applied, &ahead));
    QCOMPARE(pictureColor(env.forms.form<frmMain>()->backgroundPicture()), background);
}

void TestMdlSkin::registerAndListInTheUserStore()
{
    // Skin names with Cyrillic letters, blanks and slashes are kept in the
    // skin list as they are.
    const QString odd = writeFile(
        QStringLiteral("odd/Скин.vkn"), "[Main]\r\nSkinName=Моя тема / вариант \\2\r\n");
    UserSettingsStore store(m_folder.filePath(QStringLiteral("settings/Solvika.ini")));
    // Returns the name stated in the file, which becomes the registry key.
    QCOMPARE(mdlSkin::RegisterSkin(store.skins(), fullSkin()), QStringLiteral("Лето"));
    QCOMPARE(mdlSkin::RegisterSkin(store.skins(), odd), QStringLiteral("Моя тема / вариант \\2"));
    // Registering the same file again must not add a second entry; the count of 2 below checks
    // that.
    mdlSkin::RegisterSkin(store.skins(), odd); // stored once

    // A second store over the same file shows that the registration was written to disk.
    UserSettingsStore reopened(m_folder.filePath(QStringLiteral("settings/Solvika.ini")));
    QCOMPARE(reopened.skins().path(QStringLiteral("Моя тема / вариант \\2")), odd);
    QListWidget listed;
    mdlSkin::LoadSkinList(reopened.skins(), &listed);
    QCOMPARE(listed.count(), 2);
    QStringList names;
    for (int row = 0; row < listed.count(); ++row)
        names.append(listed.item(row)->text());
    // Sorted because the list order is not what this test checks.
    names.sort();
    QCOMPARE(
        names, (QStringList { QStringLiteral("Лето"), QStringLiteral("Моя тема / вариант \\2") }));
}

void TestMdlSkin::menuTakesTheSkin_data()
{
    QTest::addColumn<QString>("skinName");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("picture");

    // The standard skin has no file, so the standard colours and no background picture are
    // expected.
    QTest::newRow("standard") << "Стандартный" << QString() << QColor(53, 53, 53)
                              << QColor(Qt::white) << false;
    QTest::newRow("skin") << "Лето" << fullSkin() << red << skyBlue << true;
    // The partial skin has no colours and an empty imgFon, so the menu keeps the standard look
    // with no picture.
    QTest::newRow("skin with empty background picture")
        << "Частичный" << m_folder.filePath(QStringLiteral("Летний скин/partial.vkn"))
        << QColor(53, 53, 53) << QColor(Qt::white) << false;
}

void TestMdlSkin::menuTakesTheSkin()
{
    QFETCH(QString, skinName);
    QFETCH(QString, path);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    QFETCH(bool, picture);

    TestForms env;
    env.settings.skins().add(skinName, path);
    env.settings.SaveSetting(Settings::options, Settings::skinName, skinName);
    // The main window is made first, so the chosen skin is applied before the menu is created.
    env.forms.form<frmMain>();
    frmMenu *menu = env.forms.form<frmMenu>();
    QCOMPARE(menu->backColor(), back);
    QCOMPARE(menu->backgroundPicture().isNull(), !picture);
    QCOMPARE(textColor(menu->lblLink[0]), text);
    QCOMPARE(textColor(menu->lblLink[9]), text);
    QCOMPARE(textColor(menu->lblTree[4]), text);
}

namespace {

// A 24-bit bitmap of the picture, its rows from the top when topDown (a
// negative height), cut short by truncate bytes.
QByteArray bitmapOf(const QImage &picture, bool topDown, int truncate = 0)
{
    // Rows padded to a multiple of four bytes: width 3 gives 9 + 3 = 12, and width 721 gives 2163
    // + 3 = 2166, then 2164.
    const int stride = (picture.width() * 3 + 3) / 4 * 4;
    QByteArray bytes("BM");
    const auto put = [&bytes](quint32 value, int size) {
        for (int shift = 0; shift < 8 * size; shift += 8)
            bytes += char((value >> shift) & 0xFF);
    };
    // The header is 54 bytes: a 14-byte file header and a 40-byte info header.
    put(quint32(54 + stride * picture.height()), 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(quint32(picture.width()), 4);
    // A negative height, written as its two's-complement bits, marks rows stored from the top.
    put(quint32(topDown ? -picture.height() : picture.height()), 4);
    put(1, 2);
    put(24, 2);
    for (int index = 0; index < 6; ++index)
        put(0, 4);
    for (int row = 0; row < picture.height(); ++row) {
        // Bottom-up bitmaps store the last picture row first.
        const int y = topDown ? row : picture.height() - 1 - row;
        QByteArray line(stride, '\0');
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Pixels are stored blue, green, red.
            line[3 * x] = char(qBlue(pixel));
            line[3 * x + 1] = char(qGreen(pixel));
            line[3 * x + 2] = char(qRed(pixel));
        }
        bytes += line;
    }
    // Cuts bytes off the end of the pixel data, leaving the header claiming more than the file
    // holds.
    bytes.chop(truncate);
    return bytes;
}

// Each pixel differs from its neighbours in every channel, so swapped rows or channels change the
// picture; the values wrap at 256 in wide pictures.
QImage gradient(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x + y) % 256));
    }
    return picture;
}

} // namespace

void TestMdlSkin::bitmapsReadAsTheGeneralReaderReadsThem_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QImage>("expected"); // null: not a picture

    // 1x1 and 3x5 need row padding; 721x541 is large enough to wrap the gradient.
    for (const QSize size : { QSize(1, 1), QSize(3, 5), QSize(721, 541) }) {
        const QImage picture = gradient(size);
        for (const bool topDown : { false, true }) {
            const QString name = QStringLiteral("bitmaps/%1x%2%3.bmp")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(topDown ? QStringLiteral("-down") : QString());
            QTest::newRow(qPrintable(name))
                << writeFile(name, bitmapOf(picture, topDown)) << picture;
        }
    }
    // What Qt itself writes.
    const QString saved = m_folder.filePath(QStringLiteral("bitmaps/saved.bmp"));
    // A bitmap saved by Qt's own writer, whose header the loader must read too.
    QVERIFY(gradient(QSize(50, 30)).save(saved));
    QTest::newRow("written by Qt") << saved << gradient(QSize(50, 30));
    // A bitmap cut short is left to the general reader, which takes none.
    QTest::newRow("cut short") << writeFile(
        QStringLiteral("bitmaps/short.bmp"), bitmapOf(gradient(QSize(40, 40)), false, 100))
                               << QImage();
}

void TestMdlSkin::bitmapsReadAsTheGeneralReaderReadsThem()
{
    QFETCH(QString, path);
    QFETCH(QImage, expected);
    QPixmap read;
    // Returns whether it loaded, and fills the pixmap on success.
    const bool loaded = mdlSkin::LoadSkinPicture(path, read);
    QImageReader reader(path);
    const QImage general = reader.read();
    if (expected.isNull()) {
        QCOMPARE(loaded, !general.isNull());
        return;
    }
    QVERIFY(loaded);
    // Both results are converted to RGB32 so that a difference in pixel format alone does not fail
    // the comparison.
    QCOMPARE(read.toImage().convertToFormat(QImage::Format_RGB32), expected);
    QCOMPARE(general.convertToFormat(QImage::Format_RGB32), expected);
}

SOLVIKA_TEST_MAIN(TestMdlSkin)
#include "tst_mdlskin.moc"
