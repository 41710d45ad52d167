/*
 * Checks CdlgEx, a dialog object whose properties are set before a Show call and read back after
 * it. It runs against a FakeDialogService that records each file and colour request and hands out
 * queued answers in turn. Filter strings of bar-separated description and pattern pairs are
 * expected to become Qt name filters, and FilterIndex is expected to count from one. An empty
 * InitDir is expected to open the program's folder. A cancelled or empty answer must leave
 * FileName, FileTitle and RGBResult unchanged, or raise DialogCancelled when CancelError is set.
 */
#include "common/uitesting.h"
#include "windows/cdlgex.h"

#include <QCoreApplication>
#include <QtTest>

class TestCdlgEx : public QObject
{
    Q_OBJECT

private slots:
    void nameFilters_data();
    void nameFilters();
    void filterIndexSelectsType_data();
    void filterIndexSelectsType();
    void fileDialogOpensInFolder_data();
    void fileDialogOpensInFolder();
    void fileDialogProposesLastName();
    void cancelChangesNothing();
    void cancelErrorRaises();
    void colorDialog();
};

void TestCdlgEx::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("two pairs") << "A|*.a|B|*.b" << QStringList { "A (*.a)", "B (*.b)" };
    QTest::newRow("picture file") << "Рисунок в формате BMP|*.bmp"
                                  << QStringList { "Рисунок в формате BMP (*.bmp)" };
    // Semicolon-separated patterns are expected to be joined by spaces inside one pair of
    // brackets.
    QTest::newRow("several patterns")
        << "Pictures|*.bmp;*.gif" << QStringList { "Pictures (*.bmp *.gif)" };
    // A description without a pattern lists every file.
    QTest::newRow("no bar") << "A" << QStringList { "A (*)" };
    // Items are read two at a time, so a trailing description without its pattern gets the
    // catch-all pattern, just as a lone one does.
    QTest::newRow("last pattern missing") << "A|*.a|B" << QStringList { "A (*.a)", "B (*)" };
    // An empty filter yields no name filters at all, not one catch-all entry.
    QTest::newRow("empty") << "" << QStringList {};
}

void TestCdlgEx::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(CdlgEx::nameFilters(filter), expected);
}

void TestCdlgEx::filterIndexSelectsType_data()
{
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<int>("selected");

    // FilterIndex counts from one while the recorded selectedFilter counts from zero; any index
    // outside 1..count selects the first filter instead of failing.
    QTest::newRow("1 is the first") << 1 << 0;
    QTest::newRow("2 is the second") << 2 << 1;
    QTest::newRow("0 falls back to the first") << 0 << 0;
    QTest::newRow("beyond the list falls back to the first") << 3 << 0;
}

void TestCdlgEx::filterIndexSelectsType()
{
    QFETCH(int, filterIndex);
    QFETCH(int, selected);
    FakeDialogService dialogs;
    CdlgEx dialog(dialogs);
    dialog.Filter = QStringLiteral("A|*.a|B|*.b");
    dialog.FilterIndex = filterIndex;
    dialog.ShowOpen();
    QCOMPARE(dialogs.openRequests.size(), 1);
    QCOMPARE(dialogs.openRequests[0].selectedFilter, selected);
    // Both filters reach the dialog whichever one is selected.
    QCOMPARE(dialogs.openRequests[0].nameFilters.size(), 2);
}

void TestCdlgEx::fileDialogOpensInFolder_data()
{
    QTest::addColumn<QString>("initDir");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty: the program's folder") << "" << QCoreApplication::applicationDirPath();
    QTest::newRow("given folder") << "/tmp/skins"
                                  << "/tmp/skins";
}

void TestCdlgEx::fileDialogOpensInFolder()
{
    QFETCH(QString, initDir);
    QFETCH(QString, expected);
    FakeDialogService dialogs;
    CdlgEx dialog(dialogs);
    dialog.InitDir = initDir;
    dialog.ShowSave();
    dialog.ShowOpen();
    // value(0) gives a default request when none was recorded, so a missing call fails the
    // comparison instead of indexing out of range.
    QCOMPARE(dialogs.saveRequests.value(0).directory, expected);
    QCOMPARE(dialogs.openRequests.value(0).directory, expected);
}

void TestCdlgEx::fileDialogProposesLastName()
{
    FakeDialogService dialogs;
    CdlgEx dialog(dialogs);
    dialog.Filter = QStringLiteral("Рисунок в формате BMP|*.bmp");
    dialog.DialogTitle = QStringLiteral("Сохранить");
    // Each file dialog takes the next queued answer.
    dialogs.fileAnswers = { QStringLiteral("/home/pupil/График.bmp") };

    QVERIFY(dialog.ShowSave());
    QCOMPARE(dialog.FileName, QStringLiteral("/home/pupil/График.bmp"));
    QCOMPARE(dialog.FileTitle, QStringLiteral("График.bmp"));
    // FileName was empty before this first save, so no name is proposed.
    QVERIFY(dialogs.saveRequests[0].fileName.isEmpty());
    QCOMPARE(dialogs.saveRequests[0].title, QStringLiteral("Сохранить"));

    // The second save proposes the previous answer's full path; only the request is checked, since
    // no answer is left for it.
    dialog.ShowSave();
    QCOMPARE(dialogs.saveRequests[1].fileName, QStringLiteral("/home/pupil/График.bmp"));
    QCOMPARE(dialogs.saveRequests[1].nameFilters,
        QStringList { QStringLiteral("Рисунок в формате BMP (*.bmp)") });
}

void TestCdlgEx::cancelChangesNothing()
{
    FakeDialogService dialogs;
    CdlgEx dialog(dialogs);
    // Answers in order: a chosen path, std::nullopt for a cancelled dialog, and an empty string.
    dialogs.fileAnswers = { QStringLiteral("/skins/Лето.vkn"), std::nullopt, QString() };
    QVERIFY(dialog.ShowOpen());

    QVERIFY(!dialog.ShowOpen());
    QVERIFY(!dialog.ShowOpen()); // an empty answer is no choice either
    QCOMPARE(dialog.FileName, QStringLiteral("/skins/Лето.vkn"));
    QCOMPARE(dialog.FileTitle, QStringLiteral("Лето.vkn"));
}

void TestCdlgEx::cancelErrorRaises()
{
    FakeDialogService dialogs;
    CdlgEx dialog(dialogs);
    dialog.FileName = QStringLiteral("/a/b.bmp");
    dialog.RGBResult = 0x123456;
    dialog.CancelError = true;

    // No answers are queued, so each dialog ends without a choice; with CancelError each Show must
    // throw instead of returning false, leaving the earlier values in place.
    QVERIFY_THROWS_EXCEPTION(DialogCancelled, dialog.ShowSave());
    QVERIFY_THROWS_EXCEPTION(DialogCancelled, dialog.ShowOpen());
    QVERIFY_THROWS_EXCEPTION(DialogCancelled, dialog.ShowColor());
    QCOMPARE(dialog.FileName, QStringLiteral("/a/b.bmp"));
    QCOMPARE(dialog.RGBResult, 0x123456u);

    dialogs.colorAnswers = { QColor(255, 0, 0) };
    QVERIFY(dialog.ShowColor()); // a confirmed dialog raises nothing
}

void TestCdlgEx::colorDialog()
{
    FakeDialogService dialogs;
    CdlgEx dialog(dialogs);
    dialogs.colorAnswers = { QColor(0x10, 0x20, 0x30), std::nullopt, QColor(Qt::white) };

    QVERIFY(dialog.ShowColor());
    // Red 0x10, green 0x20 and blue 0x30 pack as 0x30 << 16 | 0x20 << 8 | 0x10 = 0x302010.
    QCOMPARE(dialog.RGBResult, 0x302010u); // &H00BBGGRR

    QVERIFY(!dialog.ShowColor());
    QCOMPARE(dialog.RGBResult, 0x302010u);

    dialog.flags = 1; // start from RGBResult
    QVERIFY(dialog.ShowColor());
    QCOMPARE(dialog.RGBResult, 0xFFFFFFu);

    QCOMPARE(dialogs.colorRequests.size(), 3);
    // Without the flag the dialog does not start from the previous choice.
    QCOMPARE(dialogs.colorRequests[1].initial, QColor(Qt::black));
    // With flags set, the dialog starts from RGBResult 0x302010, which unpacks back to red 0x10,
    // green 0x20, blue 0x30.
    QCOMPARE(dialogs.colorRequests[2].initial, QColor(0x10, 0x20, 0x30));
    // Every request, with or without the flag, carries sixteen custom colours, all white.
    for (const ColorDialogRequest &request : std::as_const(dialogs.colorRequests))
        QCOMPARE(request.customColors, QList<QColor>(16, QColor(Qt::white)));
}

SOLVIKA_TEST_MAIN(TestCdlgEx)
#include "tst_cdlgex.moc"
