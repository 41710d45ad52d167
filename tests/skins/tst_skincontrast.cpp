#include "app/frmmain.h"
#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"
#include "skins/clsini.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb rgb)
{
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
        + 0.0722 * channel(qBlue(rgb));
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The luminance of what lies behind a text: the median of the pixels of its
// rectangle, so that the strokes of the letters themselves do not count.
double backgroundLuminance(const QImage &image, const QRect &rect)
{
    std::vector<double> values;
    const QRect inside = rect.intersected(image.rect());
    values.reserve(size_t(inside.width()) * size_t(inside.height()));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            values.push_back(luminance(image.pixel(x, y)));
    }
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    // Push buttons draw their own face; switches sit on the window.
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
        button && !qobject_cast<const QPushButton *>(widget))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    return QString();
}

} // namespace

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
        env.settings.SaveSetting(Settings::skins, name, path);
        env.settings.SaveSetting(Settings::options, Settings::skinName, name);
    }
    // The main window's load applies the skin to every window.
    env.forms.form<frmMain>();
    env.forms.form<frmMenu>();

    QStringList faults;
    for (Form *window : env.forms.loadedForms()) {
        // Lines that show once a window grows (the hint under an equation
        // window's solution) are looked at in the grown window.
        const QRect used = window->childrenRect();
        window->setFixedSize(window->size().expandedTo(QSize(used.right() + 1, used.bottom() + 1)));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage image = window->grab().toImage();
        for (QWidget *control : window->findChildren<QWidget *>()) {
            const QString text = textOf(control);
            // Disabled controls are dimmed on purpose.
            if (text.trimmed().isEmpty() || !control->isVisibleTo(window)
                || !control->isEnabledTo(window))
                continue;
            const QRect rect(control->mapTo(window, QPoint(0, 0)), control->size());
            const QColor color = control->palette().color(control->foregroundRole());
            const double ratio
                = contrast(luminance(color.rgb()), backgroundLuminance(image, rect));
            if (ratio < least)
                faults << QStringLiteral("%1 %2 «%3»: %4")
                              .arg(window->objectName(), control->objectName(),
                                  text.left(30))
                              .arg(ratio, 0, 'f', 2);
        }
        window->hide();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

SOLVIKA_TEST_MAIN(TestSkinContrast)
#include "tst_skincontrast.moc"
