/*
 * Drives the system window through its line edits and buttons as a user would, and checks
 * behaviour that depends on the order of calls. The Show button and the answer label follow only
 * the latest Solve or Clear. A read that fails part way keeps the numbers stored from before. Show
 * opens the result window with the same steps SystemSteps builds from the window's stored values.
 * Each test makes its own TestForms and takes the window from its forms.
 */
#include "common/uitesting.h"
#include "solution/ui/frmresult.h"
#include "solvers/system.h"
#include "solvers/ui/frmsystem.h"
#include "windows/formregistry.h"

#include <QtTest>

namespace {

// Types the six coefficients, first equation first, and presses Solve.
void solveSystem(frmSystem *window, const QStringList &texts)
{
    // These are the object names of the six boxes in the order A, B, C, A1, B1, C1; texts needs at
    // least six entries.
    const char *const boxes[] = { "txtA", "txtB", "txtC", "txtA1", "txtB1", "txtC1" };
    for (int i = 0; i < 6; ++i)
        control<QLineEdit>(window, boxes[i])->setText(texts[i]);
    control<QPushButton>(window, "cmdMath")->click();
}

} // namespace

class TestSystemWindow : public QObject
{
    Q_OBJECT

private slots:
    void showFollowsTheLastSolve();
    void failedReadKeepsLaterStoredNumbers();
    void solutionGoesToResultWindow();
};

void TestSystemWindow::showFollowsTheLastSolve()
{
    TestForms env;
    frmSystem *window = env.forms.form<frmSystem>();
    QVERIFY(!control<QPushButton>(window, "cmdShow")->isEnabled());

    const auto solve = [window](const QStringList &texts) { solveSystem(window, texts); };

    solve({ "1", "1", "3", "1", "-1", "1" });
    QCOMPARE(control<QLabel>(window, "lblMath")->text(), QStringLiteral("X = 2 Y = 1"));
    QVERIFY(control<QPushButton>(window, "cmdShow")->isEnabled());

    // "abc" cannot be read as a number, so the type-mismatch message replaces the previous answer
    // and Show is turned off.
    solve({ "1", "abc", "3", "1", "-1", "1" });
    QCOMPARE(control<QLabel>(window, "lblMath")->text(), QStringLiteral("Ошибка ввода данных!"));
    QVERIFY(!control<QPushButton>(window, "cmdShow")->isEnabled());

    solve({ "1", "1", "3", "1", "-1", "1" });
    QVERIFY(control<QPushButton>(window, "cmdShow")->isEnabled());
    // 1E400 is past double range, so reading it reports an overflow with the invalid-input
    // message.
    solve({ "1", "1", "1E400", "1", "-1", "1" });
    QCOMPARE(control<QLabel>(window, "lblMath")->text(), QStringLiteral("Неверный ввод данных"));
    QVERIFY(!control<QPushButton>(window, "cmdShow")->isEnabled());

    // A good solve comes first, so the checks below show that an infinite-solutions result turns
    // off a Show button that was on.
    solve({ "1", "1", "3", "1", "-1", "1" });
    solve({ "2", "4", "6", "1", "2", "3" });
    QCOMPARE(control<QLabel>(window, "lblMath")->text(),
        QStringLiteral("Система имеет бесконечное множество решений"));
    QVERIFY(!control<QPushButton>(window, "cmdShow")->isEnabled());

    // Clear takes the answer and its solution away; the stored numbers stay.
    solve({ "1", "1", "3", "1", "-1", "1" });
    control<QPushButton>(window, "cmdClear")->click();
    QVERIFY(!control<QPushButton>(window, "cmdShow")->isEnabled());
    QCOMPARE(control<QLabel>(window, "lblMath")->text(), QString());
    // X from the earlier solve, 2, is still stored after Clear.
    QCOMPARE(window->values().X, 2.0);
}

void TestSystemWindow::failedReadKeepsLaterStoredNumbers()
{
    TestForms env;
    frmSystem *window = env.forms.form<frmSystem>();
    solveSystem(window, { "1", "1", "3", "1", "-1", "1" });

    // A is read before B, so when B fails A already holds 5, while B, T and X keep 1, −2 and 2
    // from the first solve.
    control<QLineEdit>(window, "txtA")->setText(QStringLiteral("5"));
    control<QLineEdit>(window, "txtB")->setText(QStringLiteral("x"));
    control<QPushButton>(window, "cmdMath")->click();
    const SystemValues &values = window->values();
    QCOMPARE(values.A, 5.0); // read before the failing box
    QCOMPARE(values.B, 1.0);
    QCOMPARE(values.T, -2.0);
    QCOMPARE(values.X, 2.0);
}

void TestSystemWindow::solutionGoesToResultWindow()
{
    TestForms env;
    frmSystem *window = env.forms.form<frmSystem>();
    solveSystem(window, { "1", "1", "3", "1", "-1", "1" });

    QString shown;
    // The callback gets the modal window that the Show click opens, reads its text and closes it
    // with its exit button; a failing QVERIFY inside the lambda returns only from the lambda.
    whenModal([&](QWidget *modal) {
        auto *result = qobject_cast<frmResult *>(modal);
        QVERIFY(result);
        shown = control<QPlainTextEdit>(result, "txtResult")->toPlainText();
        control<QPushButton>(result, "cmdExit")->click();
    });
    control<QPushButton>(window, "cmdShow")->click();
    // The result window shows the step lines joined by newlines, built from the values the window
    // stored on its last solve.
    QCOMPARE(shown, SystemSteps(window->values()).lines.join(QLatin1Char('\n')));
}

SOLVIKA_TEST_MAIN(TestSystemWindow)
#include "tst_systemwindow.moc"
