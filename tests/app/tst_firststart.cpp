// The program's start makes only what its first window shows: the exact
// engine, with the libraries it stands on, is loaded when a task is first
// solved, and that first solve answers as any later one.
#include "app/frmmain.h"
#include "common/uitesting.h"
#include "core/settingsstore.h"

#include <QFile>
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
    void firstSolveLoadsTheExactEngine();
};

void TestFirstStart::firstSolveLoadsTheExactEngine()
{
    QString skip;
    const bool atFirst = mapped("libsolvika_exact", skip);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    QVERIFY(!atFirst);

    // The start, up to what follows the first paint (the shipped skins
    // registered).
    TestForms env;
    frmMain *main = env.forms.form<frmMain>();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTRY_COMPARE(env.settings.GetSetting(Settings::options, QStringLiteral("ShippedSkins")),
        QStringLiteral("1"));
    QVERIFY2(!mapped("libsolvika_exact", skip), "the start loaded the exact engine");
    QVERIFY2(!mapped("libginac", skip), "the start loaded GiNaC");

    Form *tasks = openForm(env.forms, QStringLiteral("frmZadanie"));
    control<QLineEdit>(tasks, "txtTask")->setText(QStringLiteral("x² − 5x + 6 = 0"));
    control<QPushButton>(tasks, "cmdMath")->click();
    QCOMPARE(control<QLabel>(tasks, "lblMath")->text(), QStringLiteral("Ответ: x₁ = 2; x₂ = 3"));
    QVERIFY(mapped("libsolvika_exact", skip));
}

SOLVIKA_TEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
