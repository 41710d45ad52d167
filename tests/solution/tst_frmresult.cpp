/*
 * Drives the solution window frmResult through showSolution, which keeps it open as a modal
 * window. Each test therefore registers a whenModal callback before the call. The callback reads
 * what the window shows and clicks cmdExit so that showSolution returns, and the values it
 * captures are checked afterwards. The tests cover the text shown and its replacement, the height
 * the window opens at compared with its designed height and the screen, and which exercise window
 * each frmMenu::openLink number opens. init gives every test and data row a fresh TestForms, and
 * cleanup drops it.
 */
#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "solution/ui/frmresult.h"

#include <QScreen>
#include <QScrollBar>
#include <QtTest>

class TestFrmResult : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheWholeTextAndReplacesIt();
    void opensHighEnoughForItsText_data();
    void opensHighEnoughForItsText();
    void menuLinksOpenTheirWindows_data();
    void menuLinksOpenTheirWindows();

private:
    std::unique_ptr<TestForms> m_env;
};

void TestFrmResult::init()
{
    m_env = std::make_unique<TestForms>();
}

void TestFrmResult::cleanup()
{
    m_env.reset();
}

void TestFrmResult::showsTheWholeTextAndReplacesIt()
{
    frmResult *window = m_env->forms.form<frmResult>();
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("Строка %1").arg(i);

    QString shown;
    int scrollRange = 0;
    // The callback runs while the window is open, so it reads the box and its scroll range then.
    // Clicking cmdExit is what lets showSolution return.
    whenModal([&](QWidget *modal) {
        shown = control<QPlainTextEdit>(window, "txtResult")->toPlainText();
        scrollRange = control<QPlainTextEdit>(window, "txtResult")->verticalScrollBar()->maximum();
        QCOMPARE(modal, window);
        control<QPushButton>(window, "cmdExit")->click();
    });
    window->showSolution(lines.join(QStringLiteral("\r\n")));
    // CRLF line breaks arrive as plain LF, so "Строка 1\r\nСтрока 2" shows as "Строка 1\nСтрока
    // 2".
    QCOMPARE(shown, lines.join(QLatin1Char('\n')));
    QVERIFY(scrollRange > 0); // a long text scrolls
    QVERIFY(!window->isVisible());

    // The same window is shown again, and the box must hold only the new answer, not the 60 lines
    // before it.
    whenModal([&](QWidget *) {
        shown = control<QPlainTextEdit>(window, "txtResult")->toPlainText();
        control<QPushButton>(window, "cmdExit")->click();
    });
    window->showSolution(QStringLiteral("Ответ: X = 2\r\n"));
    QCOMPARE(shown, QStringLiteral("Ответ: X = 2\n"));
}

void TestFrmResult::opensHighEnoughForItsText_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("grows");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("short: the designed height") << 3 << false << false;
    QTest::newRow("longer: grows to show it all") << 22 << true << false;
    QTest::newRow("beyond the screen: as high as it may be, scrolling") << 200 << true << true;
    // A negative count means this row first shows a 200-line text and then opens with three lines.
    // The designed height must come back after the window has grown.
    QTest::newRow("short after a long one: the designed height again") << -3 << false << false;
}

void TestFrmResult::opensHighEnoughForItsText()
{
    QFETCH(int, lineCount);
    QFETCH(bool, grows);
    QFETCH(bool, scrolls);

    frmResult *window = m_env->forms.form<frmResult>();
    // Read before any show in this row. Because init recreates the forms, this is the designed
    // height.
    const int designHeight = window->height();
    // Each row starts from fresh forms, so the "after a long one" row makes its own 200-line show
    // here before the short one.
    if (lineCount < 0) {
        whenModal([&](QWidget *) { control<QPushButton>(window, "cmdExit")->click(); });
        window->showSolution(QStringLiteral("1\r\n").repeated(200));
        lineCount = -lineCount;
    }
    QStringList lines;
    for (int i = 1; i <= lineCount; ++i)
        lines << QStringLiteral("Строка %1").arg(i);
    int height = 0;
    int scrollRange = 0;
    QRect button;
    whenModal([&](QWidget *) {
        height = window->height();
        auto *box = control<QPlainTextEdit>(window, "txtResult");
        scrollRange = box->verticalScrollBar()->maximum();
        button = control<QPushButton>(window, "cmdExit")->geometry();
        control<QPushButton>(window, "cmdExit")->click();
    });
    window->showSolution(lines.join(QStringLiteral("\r\n")));

    QCOMPARE(height > designHeight, grows);
    // However long the text, the window never grows past the screen's available height; 200 lines
    // must scroll instead.
    QVERIFY(height <= window->screen()->availableGeometry().height());
    QCOMPARE(scrollRange > 0, scrolls);
    // The exit button must stay inside the window at every height.
    QVERIFY(button.bottom() < height);
}

void TestFrmResult::menuLinksOpenTheirWindows_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<QString>("window");

    QTest::newRow("system") << 3 << "frmSystem";
    QTest::newRow("addition") << 4 << "frmDrob";
    QTest::newRow("multiplication") << 5 << "frmDrob2";
    QTest::newRow("Pythagorean theorem") << 7 << "frmPifagor";
    QTest::newRow("areas") << 8 << "frmPloshad";
}

void TestFrmResult::menuLinksOpenTheirWindows()
{
    QFETCH(int, link);
    QFETCH(QString, window);

    QString opened;
    whenModal([&](QWidget *modal) {
        opened = modal->objectName();
        // Only the window's object name matters; hiding it lets openLink return.
        modal->hide();
    });
    frmMenu::openLink(m_env->forms, link);
    QCOMPARE(opened, window);
}

SOLVIKA_TEST_MAIN(TestFrmResult)
#include "tst_frmresult.moc"
