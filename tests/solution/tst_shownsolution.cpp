/*
 * Checks how the solution on view follows the answer in each exercise window. cmdMath computes,
 * cmdShow shows the solution and cmdClear clears, with the inputs typed into the boxes named in
 * boxNames. addWindows fills both data tables. Each row holds a window name and two input sets,
 * and for the four list rows the two sets give different answers. solutionList finds the window's
 * list under either of its two names. It gives null for the windows that show their solution in
 * the detailed-solution window instead, and only clearTakesTheAnswerAway gets those rows.
 */
#include "common/uitesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// A solution in view belongs to the answer above it, in every exercise
// window with "Показать решение": a solve fills an open list again, Clear
// takes the answer, the list and the button away until the next answer.

namespace {

// The i-th text goes into the i-th name, so a row with two texts fills only txtA and txtB. A row
// may hold at most six texts.
const char *const boxNames[] = { "txtA", "txtB", "txtC", "txtA1", "txtB1", "txtC1" };

void type(QWidget *window, const QStringList &texts)
{
    for (int index = 0; index < texts.size(); ++index)
        control<QLineEdit>(window, boxNames[index])->setText(texts[index]);
}

QListWidget *solutionList(QWidget *window)
{
    // lstShow is tried first and lstResult second. The result is null when the window has neither.
    if (auto *list = window->findChild<QListWidget *>(QStringLiteral("lstShow")))
        return list;
    return window->findChild<QListWidget *>(QStringLiteral("lstResult"));
}

QStringList lines(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

class TestShownSolution : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void solveFillsTheOpenListAgain_data();
    void solveFillsTheOpenListAgain();
    void clearTakesTheAnswerAway_data();
    void clearTakesTheAnswerAway();

private:
    void addWindows(bool withListOnly);

    std::unique_ptr<TestForms> m_test;
};

void TestShownSolution::init()
{
    m_test = std::make_unique<TestForms>();
}

void TestShownSolution::cleanup()
{
    // The windows are unloaded and their pending deletions run while the forms environment still
    // exists, before it is destroyed.
    m_test->forms.unloadAll();
    processDeferredDeletes();
    m_test.reset();
}

void TestShownSolution::addWindows(bool withListOnly)
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");

    QTest::newRow("quadratic") << "frmKvadro" << QStringList { "1", "-3", "2" }
                               << QStringList { "1", "2", "1" };
    QTest::newRow("linear") << "frmLinee" << QStringList { "2", "-4" } << QStringList { "3", "6" };
    QTest::newRow("biquadratic") << "frmBikvadro" << QStringList { "1", "-5", "4" }
                                 << QStringList { "1", "0", "-16" };
    QTest::newRow("inequality") << "frmNeravenstvo" << QStringList { "1", "-5", "6" }
                                << QStringList { "-1", "0", "4" };
    // True keeps only the four windows with a list, because solveFillsTheOpenListAgain uses the
    // list without a null check.
    if (withListOnly)
        return;
    // These show their solution in the detailed-solution window.
    QTest::newRow("system") << "frmSystem" << QStringList { "1", "1", "3", "1", "-1", "1" }
                            << QStringList { "2", "1", "5", "1", "-1", "1" };
    QTest::newRow("pythagoras") << "frmPifagor" << QStringList { "3", "4" }
                                << QStringList { "5", "12" };
}

void TestShownSolution::solveFillsTheOpenListAgain_data()
{
    addWindows(true);
}

void TestShownSolution::solveFillsTheOpenListAgain()
{
    QFETCH(QString, window);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);

    Form *form = openForm(m_test->forms, window);
    form->show();
    // Waiting until the window is exposed makes the geometry checked later the shown one.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QListWidget *list = solutionList(form);
    type(form, first);
    control<QPushButton>(form, "cmdMath")->click();
    control<QPushButton>(form, "cmdShow")->click();
    // The list as cmdShow filled it for the first answer.
    const QStringList firstLines = lines(list);
    QVERIFY(!firstLines.isEmpty());

    type(form, second);
    control<QPushButton>(form, "cmdMath")->click();
    const QStringList refilled = lines(list);
    // The second inputs give another answer, for linear X = 2 and then X = -2. A list left
    // unchanged would still show the old solution.
    QVERIFY(refilled != firstLines);
    // After refilling, the list still ends inside the window.
    QVERIFY(list->geometry().bottom() < form->height());
    // What "Показать решение" gives for the new answer, and nothing else.
    control<QPushButton>(form, "cmdShow")->click();
    QCOMPARE(refilled, lines(list));
}

void TestShownSolution::clearTakesTheAnswerAway_data()
{
    addWindows(false);
}

void TestShownSolution::clearTakesTheAnswerAway()
{
    QFETCH(QString, window);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);

    Form *form = openForm(m_test->forms, window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Taken before any answer, so it is the designed height.
    const int designHeight = form->height();
    QListWidget *list = solutionList(form);
    auto *cmdShow = control<QPushButton>(form, "cmdShow");
    type(form, first);
    control<QPushButton>(form, "cmdMath")->click();
    // Only windows with a list get cmdShow here. In the others it opens the detailed-solution
    // window modally, and no handler is set to close it.
    if (list)
        cmdShow->click();

    control<QPushButton>(form, "cmdClear")->click();
    QCOMPARE(control<QLabel>(form, "lblMath")->text(), QString());
    QVERIFY(!cmdShow->isEnabled());
    if (list) {
        QCOMPARE(list->count(), 0);
        QCOMPARE(form->height(), designHeight);
        // The emptied list is also left out of the Tab order.
        QVERIFY(!(list->focusPolicy() & Qt::TabFocus));
    }

    // The next answer brings the button back; the list waits for it.
    type(form, second);
    control<QPushButton>(form, "cmdMath")->click();
    QVERIFY(!control<QLabel>(form, "lblMath")->text().isEmpty());
    QVERIFY(cmdShow->isEnabled());
    // The window stays at its designed height until cmdShow is clicked again.
    QCOMPARE(form->height(), designHeight);
}

SOLVIKA_TEST_MAIN(TestShownSolution)
#include "tst_shownsolution.moc"
