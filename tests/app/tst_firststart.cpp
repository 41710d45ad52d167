// The program's start makes only what its first window shows: the exact
// engine, with the libraries it stands on, is loaded once the window is on
// the screen, and the first task solved after the start is answered as any
// later one. The font configuration is read beside the application's start,
// as the program reads it.
#include "app/frmmain.h"
#include "common/uitesting.h"
#include "windows/appearance.h"
#include "windows/fontpreload.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Whether this process has mapped a library whose file name starts with
// name; false with the reason in skip where its memory map cannot be read.
bool mapped(const char *name, QString &skip)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        skip = QStringLiteral("/proc/self/maps cannot be read");
        return false;
    }
    return maps.readAll().contains(QByteArray("/") + name);
}

} // namespace

class TestFirstStart : public QObject
{
    Q_OBJECT

private slots:
    void engineIsLoadedOnceTheWindowIsShown();
    void fontsReadBesideTheStartAreTheDesigns();
};

void TestFirstStart::engineIsLoadedOnceTheWindowIsShown()
{
    QString skip;
    const bool atFirst = mapped("libsolvika_exact", skip);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    QVERIFY(!atFirst);

    // The main window is made without the engine and the libraries it
    // stands on.
    TestForms env;
    frmMain *main = env.forms.form<frmMain>();
    QVERIFY2(!mapped("libsolvika_exact", skip), "making the main window loaded the exact engine");
    QVERIFY2(!mapped("libginac", skip), "making the main window loaded GiNaC");

    // Once the window is on the screen the engine is loaded, ahead of the
    // pupil's first task, which it answers as any later one.
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTRY_VERIFY(mapped("libsolvika_exact", skip));
    Form *tasks = openForm(env.forms, QStringLiteral("frmZadanie"));
    control<QLineEdit>(tasks, "txtTask")->setText(QStringLiteral("x² − 5x + 6 = 0"));
    control<QPushButton>(tasks, "cmdMath")->click();
    QCOMPARE(control<QLabel>(tasks, "lblMath")->text(), QStringLiteral("Ответ: x₁ = 2; x₂ = 3"));
}

void TestFirstStart::fontsReadBesideTheStartAreTheDesigns()
{
    // The configuration read on the second thread is the one Qt lays text
    // out with: the design's families are found, and a window's text is
    // drawn in the one it names.
    const QString arial = installedFamily(QStringLiteral("Arial"));
    QVERIFY(QFontDatabase::families().contains(arial));
    TestForms env;
    frmMain *main = env.forms.form<frmMain>();
    QCOMPARE(QFontInfo(main->font()).family(), installedFamily(QStringLiteral("MS Sans Serif")));
}

int main(int argc, char *argv[])
{
    FontConfigurationPreload fonts;
    QApplication app(argc, argv);
    fonts.wait();
    prepareTestApplication(app);
    TestFirstStart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_firststart.moc"
