#include "app/frmmain.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"
#include "skins/clsini.h"
#include "windows/focusmark.h"
#include "windows/frmhelp.h"

#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The frame's own ring in an image of the frame's size: white where the
// mark is drawn.
QImage ringOf(const QSize &size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(Qt::white);
    const int t = FocusMark::thickness;
    QPainter(&mask).fillRect(QRect(QPoint(t, t), size - QSize(2 * t, 2 * t)), Qt::black);
    return mask;
}

QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isWindow() && widget->isVisible() && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus))
            stops.append(widget);
    }
    return stops;
}

// What is wrong with the mark of control, or an empty text: it must lie
// around the control, be drawn (not hidden under another control), and
// stand out at least 3:1 against what it lies on.
QString markFault(QWidget *window, QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
    QWidget *frame = FocusMark::frameIn(window);
    const QString name = window->objectName() + QLatin1Char(' ') + control->objectName();
    if (!frame)
        return name + QStringLiteral(": no mark");
    const int outset = FocusMark::thickness + FocusMark::gap;
    if (frame->parentWidget() != control->parentWidget()
        || (frame->geometry() != control->geometry().adjusted(-outset, -outset, outset, outset)
            && frame->geometry() != control->geometry().adjusted(1, 1, -1, -1)))
        return name + QStringLiteral(": the mark is not around the control");

    QWidget *parent = frame->parentWidget();
    const QRect ring = frame->geometry();
    const QRect inParent = ring.intersected(parent->rect());
    const QImage mask = ringOf(ring.size()).copy(inParent.translated(-ring.topLeft()));
    const QImage drawn = parent->grab(inParent).toImage();
    frame->hide();
    const QImage under = parent->grab(inParent).toImage();
    frame->show();

    QHash<QRgb, int> colours;
    int ringPixels = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (qGray(mask.pixel(x, y)) >= 128) {
                ++colours[drawn.pixel(x, y)];
                ++ringPixels;
            }
        }
    }
    QRgb markColour = 0;
    int most = 0;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            markColour = it.key();
        }
    }
    if (most < ringPixels * 95 / 100)
        return name + QStringLiteral(": the mark is not drawn whole");
    const double contrast = FocusMark::contrastAgainst(under, mask, QColor(markColour));
    if (contrast < 3.0)
        return name + QStringLiteral(": contrast %1").arg(contrast, 0, 'f', 2);
    return {};
}

} // namespace

// The focus mark of every control the keyboard reaches, in every window,
// under the standard look and each shipped skin.
class TestFocusMark : public QObject
{
    Q_OBJECT

private slots:
    void standingOutColour();
    void everyTabStopIsPlainlyMarked_data();
    void everyTabStopIsPlainlyMarked();
    void splitterKeepsItsPanes();
};

void TestFocusMark::standingOutColour()
{
    QImage dark(10, 10, QImage::Format_RGB32);
    dark.fill(QColor(0x35, 0x35, 0x35));
    QImage light(10, 10, QImage::Format_RGB32);
    light.fill(QColor(0xF0, 0xF0, 0xF0));
    const QList<QColor> candidates { QColor(0xFF, 0xFF, 0xFF), Qt::black };
    // The first candidate that stands out wins; the next one where it does not.
    QCOMPARE(FocusMark::standingOut(dark, candidates), QColor(Qt::white));
    QCOMPARE(FocusMark::standingOut(light, candidates), QColor(Qt::black));
    // A white dot or two under a dark ring do not turn the mark black.
    dark.setPixel(0, 0, qRgb(255, 255, 255));
    QCOMPARE(FocusMark::standingOut(dark, candidates), QColor(Qt::white));
}

void TestFocusMark::everyTabStopIsPlainlyMarked_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("standard look") << QString();
    const QDir folder(QStringLiteral(SOLVIKA_SKINS_DIR));
    for (const QString &skin : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir skinFolder(folder.filePath(skin));
        QTest::newRow(qPrintable(skin))
            << skinFolder.filePath(skinFolder.entryList({ QStringLiteral("*.vkn") }).value(0));
    }
}

void TestFocusMark::everyTabStopIsPlainlyMarked()
{
    QFETCH(QString, path);
    TestForms env;
    if (!path.isEmpty()) {
        clsINI ini;
        ini.FileName(path);
        const QString name = ini.Value(QStringLiteral("Main"), QStringLiteral("SkinName"));
        env.settings.skins().add(name, path);
        env.settings.SaveSetting(Settings::options, Settings::skinName, name);
    }
    env.forms.form<frmMain>();

    QStringList faults;
    for (const FormEntry &entry : env.forms.windows()) {
        Form *window = entry.form(env.forms);
        window->show();
        if (!QTest::qWaitForWindowActive(window)) {
            faults << entry.id() + QStringLiteral(": not shown");
            continue;
        }
        for (QWidget *control : tabStops(window)) {
            const QString fault = markFault(window, control);
            if (!fault.isEmpty())
                faults << fault;
        }
        window->hide();
        processDeferredDeletes();
    }
    env.forms.showHelp(nullptr);
    frmHelp *help = env.forms.helpWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    for (QWidget *control : tabStops(help)) {
        const QString fault = markFault(help, control);
        if (!fault.isEmpty())
            faults << fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFocusMark::splitterKeepsItsPanes()
{
    // A splitter takes every child widget it gets for a pane of its own: the
    // mark of a control in one lies in the window above it, around the
    // control, and the splitter keeps its two panes.
    QWidget window;
    auto *splitter = new QSplitter(&window);
    (new QVBoxLayout(&window))->addWidget(splitter);
    auto *left = new QLineEdit;
    auto *right = new QLineEdit;
    splitter->addWidget(left);
    splitter->addWidget(right);
    window.resize(400, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    right->setFocus(Qt::TabFocusReason);

    QCOMPARE(splitter->count(), 2);
    QWidget *frame = FocusMark::frameIn(&window);
    QVERIFY(frame);
    QCOMPARE(frame->parentWidget(), &window);
    const QRect control(right->mapTo(&window, QPoint()), right->size());
    const int outset = FocusMark::thickness + FocusMark::gap;
    QVERIFY(frame->geometry() == control.adjusted(-outset, -outset, outset, outset)
        || frame->geometry() == control.adjusted(1, 1, -1, -1));
}

SOLVIKA_TEST_MAIN(TestFocusMark)
#include "tst_focusmark.moc"
