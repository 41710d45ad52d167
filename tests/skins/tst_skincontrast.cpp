#include "app/frmmain.h"
#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"
#include "skins/clsini.h"
#include "skins/ui/skincontrast.h"

#include <QDir>
#include <QtTest>

#include <cmath>

namespace {

// The contrast ratio as the readability rules define it, worked out from
// scratch for every colour.
double ruleRatio(const QColor &a, const QColor &b)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&channel](const QColor &color) {
        return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green())
            + 0.0722 * channel(color.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Every text of every window stays readable under each shipped skin: the
// text colour against what lies behind the text.
class TestSkinContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void texts_data();
    void texts();
};

void TestSkinContrast::ratio_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("back");
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("the same grey") << QColor(0x60, 0x60, 0x60) << QColor(0x60, 0x60, 0x60);
    // Channel 10 lies just above the bend of the curve (0.03928 of 255 is 10.02).
    QTest::newRow("at the bend") << QColor(10, 11, 9) << QColor(0, 0, 1);
    QTest::newRow("grey on darker grey") << QColor(0x60, 0x60, 0x60) << QColor(0x35, 0x35, 0x35);
    // Near the 4.5:1 line that decides which texts are listed.
    QTest::newRow("near the line") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white);
    QTest::newRow("orange on navy") << QColor(0xF0, 0x90, 0x20) << QColor(0x10, 0x20, 0x60);
    QTest::newRow("pure channels") << QColor(Qt::red) << QColor(Qt::green);
}

// Each channel's light is taken from a table worked out once; the ratios and
// so the verdicts are those of the rule.
void TestSkinContrast::ratio()
{
    QFETCH(QColor, text);
    QFETCH(QColor, back);
    QCOMPARE(ContrastRatio(text, back), ruleRatio(text, back));
    QCOMPARE(ContrastRatio(back, text), ruleRatio(text, back));
    for (int value = 0; value < 256; ++value) {
        const QColor grey(value, value, value);
        QCOMPARE(ContrastRatio(grey, back), ruleRatio(grey, back));
    }
}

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
