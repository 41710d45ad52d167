// The first windows of the program and of the skin editor are drawn without
// reading a picture file: the first one read in a run loads every picture
// format the system offers, which takes longer than drawing the window.
#include "app/frmmain.h"
#include "common/uitesting.h"
#include "skinwright/ui/editorstyle.h"
#include "skinwright/ui/skineditorwindow.h"
#include "skinwright/ui/skinwright.h"
#include "windows/appearance.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Whether this process has loaded a picture format plugin; false with the
// reason in skip where the process's memory map cannot be read.
bool pictureFormatsLoaded(QString &skip)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        skip = QStringLiteral("/proc/self/maps cannot be read");
        return false;
    }
    return maps.readAll().contains("/imageformats/");
}

QImage drawn(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

} // namespace

class TestFirstWindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: any picture read before it would load the formats.
    void firstWindowsReadNoPictureFile();
    void styleIconsAreReadWhenDrawn_data();
    void styleIconsAreReadWhenDrawn();
};

void TestFirstWindows::firstWindowsReadNoPictureFile()
{
    QString skip;
    QVERIFY(!pictureFormatsLoaded(skip));
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));

    // The program's main window, as the program shows it at start.
    applyAppearance(*qApp);
    TestForms forms;
    frmMain *main = forms.forms.form<frmMain>();
    main->show();
    QVERIFY(!main->grab().isNull());
    QVERIFY2(!pictureFormatsLoaded(skip), "the main window read a picture file");

    // The skin editor's window, before the rows of pictures and the preview
    // that follow its first paint.
    QTemporaryDir folder;
    SkinWright editor(*qApp, folder.filePath(QStringLiteral("Solvika.ini")));
    editor.window().show();
    QVERIFY(!editor.window().grab().isNull());
    QVERIFY2(!pictureFormatsLoaded(skip), "the skin editor's window read a picture file");

    // Its complete window: the rows of the standard pictures and the
    // preview of the main window in the program's look, while the editor
    // keeps its own style.
    editor.window().completeWindow();
    QVERIFY(!editor.window().grab().isNull());
    QVERIFY(qobject_cast<EditorStyle *>(QApplication::style()));
    QVERIFY2(!pictureFormatsLoaded(skip), "the skin editor's complete window read a picture file");
    main->hide();
}

void TestFirstWindows::styleIconsAreReadWhenDrawn_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("arrow of a row too narrow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("arrow of a column too short") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning);
}

void TestFirstWindows::styleIconsAreReadWhenDrawn()
{
    QFETCH(int, icon);
    const auto which = QStyle::StandardPixmap(icon);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage expected = drawn(fusion->standardIcon(which));
    QVERIFY(!expected.isNull());

    QApplication::setStyle(new EditorStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    const QIcon drawnAtOnce = QApplication::style()->standardIcon(which);
    const QIcon drawnLater = QApplication::style()->standardIcon(which);
    QCOMPARE(drawn(drawnAtOnce), expected);
    // The application's style may change after the editor's style gave an
    // icon; one that was never drawn still draws.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QCOMPARE(drawn(drawnLater), expected);
}

QTEST_MAIN(TestFirstWindows)
#include "tst_firstwindows.moc"
