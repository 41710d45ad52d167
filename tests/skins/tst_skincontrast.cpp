#include "app/frmmain.h"
#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"
#include "skins/clsini.h"
#include "skins/ui/skincontrast.h"

#include <QDir>
#include <QtTest>

// Every text of every window stays readable under each shipped skin: the
// text colour against what lies behind the text.
class TestSkinContrast : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
};

void TestSkinContrast::texts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("least");
    QTest::newRow("standard look") << QString() << 4.5;
    const QDir folder(QStringLiteral(SOLVIKA_SKINS_DIR));
    for (const QString &skin : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir skinFolder(folder.filePath(skin));
        const QString file
            = skinFolder.filePath(skinFolder.entryList({ QStringLiteral("*.vkn") }).value(0));
        // The high-contrast skin promises more than ordinary legibility.
        QTest::newRow(qPrintable(skin)) << file << (skin == QLatin1String("contrast") ? 7.0 : 4.5);
    }
}

void TestSkinContrast::texts()
{
    QFETCH(QString, path);
    QFETCH(double, least);
    clsINI ini;
    ini.FileName(path);
    const QString name = ini.Value(QStringLiteral("Main"), QStringLiteral("SkinName"));

    TestForms env;
    if (!path.isEmpty()) {
        env.settings.skins().add(name, path);
        env.settings.SaveSetting(Settings::options, Settings::skinName, name);
    }
    // The main window's load applies the skin to every window; the standard
    // look is checked on every window that takes a skin as well.
    env.forms.form<frmMain>();
    env.forms.form<frmMenu>();
    for (const FormEntry &entry : env.forms.inSkinOrder())
        entry.form(env.forms);

    QStringList faults;
    for (Form *window : env.forms.loadedForms()) {
        for (const TextContrast &poor : PoorContrastTexts(window, least))
            faults << QStringLiteral("%1 %2 «%3»: %4")
                          .arg(poor.window, poor.control, poor.text)
                          .arg(poor.ratio, 0, 'f', 2);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

SOLVIKA_TEST_MAIN(TestSkinContrast)
#include "tst_skincontrast.moc"
