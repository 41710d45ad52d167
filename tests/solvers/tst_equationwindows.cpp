/*
 * Drives the three equation windows (linear, quadratic, biquadratic) as a user would, plus the
 * inequality window in one placeholder test. A fresh TestForms environment is built before each
 * row and unloaded after it. Helpers find child widgets by object name: the boxes txtA/txtB/txtC,
 * the buttons cmdMath/cmdShow/cmdClear/cmdExit, the answer label lblMath and the solution list
 * lstShow or lstResult. They also read each window's stored numbers through its own accessors.
 * Most tests type coefficients, click Math and then Show, and then check the answer text, focus,
 * the Show button, list contents and window height. Windows opened modally from the menu or the
 * graph link are handled through whenModal callbacks registered before the action that opens them.
 */
#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "solution/ui/answercheck.h"
#include "solvers/ui/frmbikvadro.h"
#include "solvers/ui/frmkvadro.h"
#include "solvers/ui/frmlinee.h"
#include "windows/activelabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

namespace {

// Returns null when the window has no such box. typeCoefficients relies on this for the linear
// window, which has no txtC.
QLineEdit *box(Form *window, const char *name)
{
    return window->findChild<QLineEdit *>(QLatin1String(name));
}

QPushButton *button(Form *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

// Every window passed here must have an lblMath label, because the result is used without a null
// check.
QString answer(Form *window)
{
    return window->findChild<QLabel *>(QStringLiteral("lblMath"))->text();
}

// The windows name their solution list differently, so lstShow is tried first and lstResult
// second.
QListWidget *solutionList(Form *window)
{
    if (auto *list = window->findChild<QListWidget *>(QStringLiteral("lstShow")))
        return list;
    return window->findChild<QListWidget *>(QStringLiteral("lstResult"));
}

QStringList listLines(Form *window)
{
    QStringList lines;
    QListWidget *list = solutionList(window);
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

// Types the coefficients into the boxes; those beyond the window's boxes
// are left out.
void typeCoefficients(Form *window, const QStringList &texts)
{
    // Texts map by position onto A, B, C. A third text for the linear window finds no box and is
    // dropped.
    const char *names[] = { "txtA", "txtB", "txtC" };
    for (int index = 0; index < texts.size(); ++index) {
        if (QLineEdit *target = box(window, names[index]))
            target->setText(texts[index]);
    }
}

// The stored numbers in the window's order (A, B, C, D, y1, y2 or A, B, X).
QList<double> stored(Form *window)
{
    // Quadratic gives A, B, C, D and linear gives A, B, X. Any other window is read as
    // biquadratic, with six numbers.
    if (auto *quadratic = qobject_cast<frmKvadro *>(window))
        return { quadratic->A(), quadratic->B(), quadratic->C(), quadratic->D() };
    if (auto *linear = qobject_cast<frmLinee *>(window))
        return { linear->A(), linear->B(), linear->X() };
    auto *biquadratic = qobject_cast<frmBikvadro *>(window);
    return { biquadratic->A(), biquadratic->B(), biquadratic->C(), biquadratic->D(),
        biquadratic->y1(), biquadratic->y2() };
}

int pixels(int twips)
{
    // Design sizes are in twips at 15 per pixel, rounded. For example, 3180 → 212 and 4545 → 303.
    return qRound(twips / 15.0);
}

} // namespace

class TestEquationWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterOnFirstShowReadsEmptyA_data();
    void enterOnFirstShowReadsEmptyA();
    void allZeroOnFreshWindow_data();
    void allZeroOnFreshWindow();
    void showShowsWholeSolution_data();
    void showShowsWholeSolution();
    void showUsesStoredValues_data();
    void showUsesStoredValues();
    void failedReadKeepsLaterValues_data();
    void failedReadKeepsLaterValues();
    void overflowLeavesNoEarlierSolution_data();
    void overflowLeavesNoEarlierSolution();
    void biquadraticMessagesSendFocusToA_data();
    void biquadraticMessagesSendFocusToA();
    void stateKeptAfterCloseAndReopen_data();
    void stateKeptAfterCloseAndReopen();
    void sharedMembers_data();
    void sharedMembers();
    void keyboardReachesTheGraphLink_data();
    void keyboardReachesTheGraphLink();
    void nothingLiesOverTheGrownList_data();
    void nothingLiesOverTheGrownList();
    void checksTheAnswerToTheBoxes_data();
    void checksTheAnswerToTheBoxes();
    void changedBoxTakesTheAnswerAway_data();
    void changedBoxTakesTheAnswerAway();
    void exampleAnswerFitsItsLine_data();
    void exampleAnswerFitsItsLine();

private:
    // Recreated by init before each row, so no form or state carries over from one row to the
    // next.
    std::unique_ptr<TestForms> m_env;
};

void TestEquationWindows::init()
{
    m_env = std::make_unique<TestForms>();
}

void TestEquationWindows::cleanup()
{
    // Forms are unloaded and their pending deletions processed before the environment itself is
    // destroyed.
    m_env->forms.unloadAll();
    processDeferredDeletes();
    m_env.reset();
}

// The biquadratic window's input-error caption has no exclamation mark, unlike the other two.
void TestEquationWindows::enterOnFirstShowReadsEmptyA_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("message");
    QTest::newRow("quadratic") << "frmKvadro"
                               << "Ошибка ввода данных!";
    QTest::newRow("linear") << "frmLinee"
                            << "Ошибка ввода данных!";
    QTest::newRow("biquadratic") << "frmBikvadro"
                                 << "Ошибка ввода данных";
}

// On first show, focus is in an empty txtA while txtB holds "0". Pressing Enter then reads the
// empty A and fails.
void TestEquationWindows::enterOnFirstShowReadsEmptyA()
{
    QFETCH(QString, window);
    QFETCH(QString, message);

    Form *form = openForm(m_env->forms, window);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QLineEdit *txtA = box(form, "txtA");
    // Focus arrives through window activation events, so this waits for it rather than reading it
    // once.
    QTRY_COMPARE(QApplication::focusWidget(), txtA);
    QCOMPARE(txtA->text(), QString());
    QCOMPARE(box(form, "txtB")->text(), QStringLiteral("0"));
    QVERIFY(!button(form, "cmdShow")->isEnabled());

    QTest::keyClick(txtA, Qt::Key_Return);
    QCOMPARE(answer(form), message);
    // A box without a number has no solution to show.
    QVERIFY(!button(form, "cmdShow")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), txtA);
}

// Only the linear window offers a solution to show for 0 = 0.
void TestEquationWindows::allZeroOnFreshWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("showEnabled");
    QTest::newRow("quadratic") << "frmKvadro" << false;
    QTest::newRow("linear") << "frmLinee" << true;
    QTest::newRow("biquadratic") << "frmBikvadro" << false;
}

void TestEquationWindows::allZeroOnFreshWindow()
{
    QFETCH(QString, window);
    QFETCH(bool, showEnabled);

    Form *form = openForm(m_env->forms, window);
    button(form, "cmdMath")->click();
    QCOMPARE(answer(form), QStringLiteral("Уравнение имеет бесконечное множество решений"));
    QCOMPARE(button(form, "cmdShow")->isEnabled(), showEnabled);
}

void TestEquationWindows::showShowsWholeSolution_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("designHeight");
    QTest::addColumn<int>("shownHeight");
    QTest::newRow("quadratic") << "frmKvadro" << 3180 << 4545;
    QTest::newRow("linear") << "frmLinee" << 2955 << 4215;
    QTest::newRow("biquadratic") << "frmBikvadro" << 3450 << 4950;
}

// Before any show, the window is its design height plus the answer-check row, with the list placed
// below the bottom edge. Showing the solution for 1, −3, 2 makes the window at least shownHeight
// tall, no taller than the screen's available height, and keeps its width. For quadratic: 212 +
// growth at first, then at least 303.
void TestEquationWindows::showShowsWholeSolution()
{
    QFETCH(QString, window);
    QFETCH(int, designHeight);
    QFETCH(int, shownHeight);

    Form *form = openForm(m_env->forms, window);
    form->show();
    const int width = form->width();
    QCOMPARE(form->height(), pixels(designHeight) + AnswerCheck::windowGrowth);
    QListWidget *list = solutionList(form);
    QVERIFY(list->geometry().top() >= form->height());

    typeCoefficients(form, { "1", "-3", "2" });
    button(form, "cmdMath")->click();
    button(form, "cmdShow")->click();
    QVERIFY(form->height() >= pixels(shownHeight));
    QVERIFY(form->height() <= form->screen()->availableGeometry().height());
    QCOMPARE(form->width(), width);
    QVERIFY(list->geometry().bottom() < form->height());
    QVERIFY(list->count() > 0);
    // Every line is in view without scrolling, the answer last.
    QCOMPARE(list->visualItemRect(list->item(0)).top(), 0);
    QVERIFY(
        list->visualItemRect(list->item(list->count() - 1)).bottom() < list->viewport()->height());
    QVERIFY(list->item(list->count() - 1)->text().startsWith(QStringLiteral("Ответ")));

    // Clear puts the list away; the next answer shows it as tall as before.
    const int grown = form->height();
    // Clear restores the design height. The second show must reproduce the same grown height
    // exactly.
    button(form, "cmdClear")->click();
    QCOMPARE(form->height(), pixels(designHeight) + AnswerCheck::windowGrowth);
    typeCoefficients(form, { "1", "-3", "2" });
    button(form, "cmdMath")->click();
    button(form, "cmdShow")->click();
    QCOMPARE(form->height(), grown);
}

void TestEquationWindows::showUsesStoredValues_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("quadratic") << "frmKvadro"
                               << "Решить уравнение: 1 * X2 + -3 * X + 2 = 0";
    QTest::newRow("linear") << "frmLinee"
                            << "Решить уравнение 1 * X + -3 = 0";
    QTest::newRow("biquadratic") << "frmBikvadro"
                                 << "Решить уравнение 1 * X^4 + -3 * X^2 + 2 = 0";
}

// After 1, −3, 2 is solved, the boxes change to 5, 6, 7 without a new solve. Show still explains
// the stored 1, −3, 2 and does not touch the answer label.
void TestEquationWindows::showUsesStoredValues()
{
    QFETCH(QString, window);
    QFETCH(QString, firstLine);

    Form *form = openForm(m_env->forms, window);
    typeCoefficients(form, { "1", "-3", "2" });
    button(form, "cmdMath")->click();
    const QString solved = answer(form);
    typeCoefficients(form, { "5", "6", "7" });
    button(form, "cmdShow")->click();
    QCOMPARE(listLines(form).value(0), firstLine);
    QCOMPARE(answer(form), solved);
}

// Boxes are read in order, A first. Boxes read before the failing one are stored, and the failing
// box and later numbers keep the earlier solve's values.
void TestEquationWindows::failedReadKeepsLaterValues_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<double>>("values");

    // Each row solves 1, -3, 2 first; the failing box leaves the later
    // numbers, D and the roots as they were.
    QTest::newRow("quadratic, point under a Russian locale")
        << "frmKvadro" << QStringList { "0,5", "0.5", "1" } << "Ошибка ввода данных!"
        << QList<double> { 0.5, -3, 2, 1 };
    // A = 7 and B = 1 are stored, while C = 1E400 fails, leaving C = 2 and D = 1.
    QTest::newRow("quadratic, beyond the range")
        << "frmKvadro" << QStringList { "7", "1", "1E400" } << "Введены слишком большие данные!"
        << QList<double> { 7, 1, 2, 1 };
    // A = 4 is stored; B and X keep −3 and 3 from 1·X − 3 = 0.
    QTest::newRow("linear, letters in B") << "frmLinee" << QStringList { "4", "abc" }
                                          << "Ошибка ввода данных!" << QList<double> { 4, -3, 3 };
    QTest::newRow("linear, beyond the range")
        << "frmLinee" << QStringList { "1e400", "2" } << "Введены слишком большие данные!"
        << QList<double> { 1, -3, 3 };
    // D = 9 − 8 = 1 and y = (3 ± 1) / 2 = 2 and 1 remain from the first solve.
    QTest::newRow("biquadratic, empty C")
        << "frmBikvadro" << QStringList { "5", "6", "" } << "Ошибка ввода данных"
        << QList<double> { 5, 6, 2, 1, 2, 1 };
    QTest::newRow("biquadratic, beyond the range")
        << "frmBikvadro" << QStringList { "1e400", "6", "7" } << "Слишком большие данные"
        << QList<double> { 1, -3, 2, 1, 2, 1 };
}

// The first solve and show give a list to lose. The failing read must then leave the list empty
// and Show disabled.
void TestEquationWindows::failedReadKeepsLaterValues()
{
    QFETCH(QString, window);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QList<double>, values);

    Form *form = openForm(m_env->forms, window);
    typeCoefficients(form, { "1", "-3", "2" });
    button(form, "cmdMath")->click();
    button(form, "cmdShow")->click();
    QVERIFY(!listLines(form).isEmpty());
    typeCoefficients(form, texts);
    button(form, "cmdMath")->click();
    QCOMPARE(answer(form), message);
    QCOMPARE(stored(form), values);
    // Nothing of the earlier solve stays beside input without a number.
    QVERIFY(!button(form, "cmdShow")->isEnabled());
    QVERIFY(listLines(form).isEmpty());
}

// Each input parses, with commas as decimal points, but the arithmetic leaves double range.
void TestEquationWindows::overflowLeavesNoEarlierSolution_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");

    // Each number is read; the discriminant or the root is beyond the range.
    QTest::newRow("quadratic, B·B")
        << "frmKvadro" << QStringList { "-5", "1,7976931348623157E308", "6" }
        << "Введены слишком большие данные!";
    QTest::newRow("biquadratic, (A·4)·C")
        << "frmBikvadro" << QStringList { "-5", "0,0", "1E308" } << "Слишком большие данные";
    // The root −B / A = −1E300 / 1E-300 = −1E600 overflows.
    QTest::newRow("linear, the root")
        << "frmLinee" << QStringList { "1E-300", "1E300" } << "Введены слишком большие данные!";
}

// After 1, -3, 2 solved and shown, a solve that overflows before its
// discriminant (or root) shows no discriminant or root of that equation.
void TestEquationWindows::overflowLeavesNoEarlierSolution()
{
    QFETCH(QString, window);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);

    // The window is shown so that its height can grow with the first solution and shrink again.
    Form *form = openForm(m_env->forms, window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const int designHeight = form->height();
    typeCoefficients(form, { "1", "-3", "2" });
    button(form, "cmdMath")->click();
    button(form, "cmdShow")->click();
    QVERIFY(form->height() > designHeight);

    typeCoefficients(form, texts);
    button(form, "cmdMath")->click();
    QCOMPARE(answer(form), message);
    QVERIFY(!button(form, "cmdShow")->isEnabled());
    QVERIFY(listLines(form).isEmpty());
    // The window returns to its design height along with the emptied list.
    QCOMPARE(form->height(), designHeight);
}

// explained is whether Show is enabled afterwards. Only "roots found" keeps focus off txtA.
void TestEquationWindows::biquadraticMessagesSendFocusToA_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("focusInA");
    QTest::addColumn<bool>("explained");

    // A box without a number, or a discriminant beyond the range, has no
    // solution to show.
    QTest::newRow("letters") << QStringList { "1", "abc", "1" } << "Ошибка ввода данных" << true
                             << false;
    QTest::newRow("no roots") << QStringList { "1", "1", "1" } << "Корней нет" << true << true;
    QTest::newRow("too large") << QStringList { "1", "1E200", "1" } << "Слишком большие данные"
                               << true << false;
    QTest::newRow("not biquadratic") << QStringList { "0", "2", "1" }
                                     << "Уравнение не является биквадратным: A = 0" << true << true;
    QTest::newRow("roots found") << QStringList { "1", "-5", "4" }
                                 << "Результат: X1 = -2, X2 = 2, X3 = -1, X4 = 1" << false << true;
}

void TestEquationWindows::biquadraticMessagesSendFocusToA()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(bool, focusInA);
    QFETCH(bool, explained);

    Form *form = openForm(m_env->forms, QStringLiteral("frmBikvadro"));
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    typeCoefficients(form, texts);
    QPushButton *cmdMath = button(form, "cmdMath");
    // cmdMath holds focus before the click, so a move to txtA comes from the solve itself.
    cmdMath->setFocus();
    QTest::mouseClick(cmdMath, Qt::LeftButton);
    QCOMPARE(answer(form), message);
    QCOMPARE(form->focusWidget() == box(form, "txtA"), focusInA);
    QCOMPARE(button(form, "cmdShow")->isEnabled(), explained);
}

// link is the menu item index passed to frmMenu::openLink.
void TestEquationWindows::stateKeptAfterCloseAndReopen_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("shownHeight");
    QTest::newRow("linear") << 0 << "frmLinee" << 4215;
    QTest::newRow("quadratic") << 1 << "frmKvadro" << 4545;
    QTest::newRow("biquadratic") << 2 << "frmBikvadro" << 4950;
}

void TestEquationWindows::stateKeptAfterCloseAndReopen()
{
    QFETCH(int, link);
    QFETCH(QString, window);
    QFETCH(int, shownHeight);

    // First opening from the functions menu: solve, show, change a box, close.
    Form *opened = nullptr;
    QString solved;
    QStringList lines;
    QList<double> values;
    int height = 0;
    // The callback runs while openLink shows the window modally. Its cmdExit click closes the
    // window so openLink can return.
    whenModal([&](QWidget *modal) {
        opened = qobject_cast<Form *>(modal);
        QVERIFY(opened);
        QCOMPARE(opened->objectName(), window);
        typeCoefficients(opened, { "1", "-3", "2" });
        button(opened, "cmdMath")->click();
        button(opened, "cmdShow")->click();
        // B is changed with setText after the show. The list captured after it is still non-empty,
        // so the reopen compares a window that keeps its solution beside an edited box.
        box(opened, "txtB")->setText(QStringLiteral("9"));
        solved = answer(opened);
        lines = listLines(opened);
        values = stored(opened);
        height = opened->height();
        button(opened, "cmdExit")->click();
    });
    frmMenu::openLink(m_env->forms, link);
    QVERIFY(opened);
    QVERIFY(!opened->isVisible());
    QVERIFY(!lines.isEmpty());

    // The second opening shows the same window as it was left.
    bool checked = false;
    whenModal([&](QWidget *modal) {
        // The same object comes back: the window is hidden on exit, not destroyed.
        QCOMPARE(modal, opened);
        QCOMPARE(box(opened, "txtB")->text(), QStringLiteral("9"));
        QCOMPARE(answer(opened), solved);
        QCOMPARE(listLines(opened), lines);
        QCOMPARE(stored(opened), values);
        QCOMPARE(opened->height(), height);
        QVERIFY(height >= pixels(shownHeight));
        QVERIFY(button(opened, "cmdShow")->isEnabled());
        checked = true;
        button(opened, "cmdExit")->click();
    });
    frmMenu::openLink(m_env->forms, link);
    QVERIFY(checked);
}

void TestEquationWindows::sharedMembers_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("quadratic") << "frmKvadro";
    QTest::newRow("linear") << "frmLinee";
    QTest::newRow("biquadratic") << "frmBikvadro";
}

// Checks behaviour shared by all three windows: hover underline on the graph link, Clear, and
// Escape.
void TestEquationWindows::sharedMembers()
{
    QFETCH(QString, window);

    Form *form = openForm(m_env->forms, window);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));

    // "Построить график" is underlined under the pointer (its click is
    // tested with the graph window).
    auto *cmdGraph = form->findChild<ActiveLabel *>(QStringLiteral("cmdGraph"));
    sendMouse(cmdGraph, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    QVERIFY(cmdGraph->isUnderlined());
    // A move to a point near the right edge at y = 90 lands on the form, outside the link.
    sendMouse(form, QEvent::MouseMove, QPoint(form->width() - 3, 90), Qt::NoButton, Qt::NoButton);
    QVERIFY(!cmdGraph->isUnderlined());

    // Clear resets the boxes and takes the answer and its solution away; the
    // stored numbers stay for the graph.
    typeCoefficients(form, { "1", "-3", "2" });
    button(form, "cmdMath")->click();
    button(form, "cmdShow")->click();
    const QList<double> values = stored(form);
    // Clear sets A and B to "0", empties the answer and list, and disables Show. It leaves the
    // stored numbers untouched.
    button(form, "cmdClear")->click();
    QCOMPARE(box(form, "txtA")->text(), QStringLiteral("0"));
    QCOMPARE(box(form, "txtB")->text(), QStringLiteral("0"));
    QCOMPARE(answer(form), QString());
    QCOMPARE(solutionList(form)->count(), 0);
    QVERIFY(!button(form, "cmdShow")->isEnabled());
    QCOMPARE(stored(form), values);

    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
}

void TestEquationWindows::keyboardReachesTheGraphLink_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("quadratic") << "frmKvadro";
    QTest::newRow("linear") << "frmLinee";
    QTest::newRow("biquadratic") << "frmBikvadro";
}

// Tab goes round the window without stopping at the solution list below it,
// and stops at the graph link, which Space opens.
void TestEquationWindows::keyboardReachesTheGraphLink()
{
    QFETCH(QString, window);
    Form *form = openForm(m_env->forms, window);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QLineEdit *txtA = box(form, "txtA");
    txtA->setFocus();
    QList<QWidget *> stops;
    // Walks the focus chain once round from txtA, collecting the widgets Tab would stop at:
    // visible, enabled, and accepting Tab focus.
    for (QWidget *next = txtA->nextInFocusChain(); next != txtA; next = next->nextInFocusChain()) {
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
            stops << next;
    }
    QVERIFY(!stops.contains(solutionList(form)));
    QWidget *link = form->findChild<QWidget *>(QStringLiteral("cmdGraph"));
    QVERIFY(stops.contains(link));

    bool graphShown = false;
    // Space on the link opens frmGraph modally, and the callback records its name and closes it
    // with Escape.
    whenModal([&](QWidget *modal) {
        graphShown = modal->objectName() == QStringLiteral("frmGraph");
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Space);
    QVERIFY(graphShown);

    typeCoefficients(form, { "1", "-3", "2" });
    button(form, "cmdMath")->click();
    button(form, "cmdShow")->click();
    // Once shown, the list does take Tab focus.
    QVERIFY(solutionList(form)->focusPolicy() & Qt::TabFocus);
}

void TestEquationWindows::nothingLiesOverTheGrownList_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("quadratic") << "frmKvadro" << QStringList { "1", "-3", "2" };
    QTest::newRow("linear") << "frmLinee" << QStringList { "2", "-4" };
    QTest::newRow("biquadratic") << "frmBikvadro" << QStringList { "1", "-5", "4" };
    QTest::newRow("biquadratic, no roots") << "frmBikvadro" << QStringList { "1", "1", "1" };
}

// The legend of signs goes under the grown list, and the window grows for
// it, however long the solution; showing it again changes nothing.
void TestEquationWindows::nothingLiesOverTheGrownList()
{
    QFETCH(QString, window);
    QFETCH(QStringList, texts);

    Form *form = openForm(m_env->forms, window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    typeCoefficients(form, texts);
    button(form, "cmdMath")->click();
    for (int shown = 0; shown < 2; ++shown) {
        button(form, "cmdShow")->click();
        QListWidget *list = solutionList(form);
        for (QWidget *child :
            form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child == list || !child->isVisible())
                continue;
            QVERIFY2(
                !child->geometry().intersects(list->geometry()), qPrintable(child->objectName()));
            if (child->y() >= list->y())
                QVERIFY2(
                    child->geometry().bottom() < form->height(), qPrintable(child->objectName()));
        }
    }
}

// mine is typed into the answer-check line, and verdict is the text it must produce.
void TestEquationWindows::checksTheAnswerToTheBoxes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("quadratic, right") << "frmKvadro" << QStringList { "1", "-3", "2" }
                                      << "x₁ = 1; x₂ = 2" << QStringLiteral("Верно!");
    QTest::newRow("quadratic, a root missing") << "frmKvadro" << QStringList { "1", "-3", "2" }
                                               << "2" << QStringLiteral("Не хватает корней: 1");
    // x² − 2000000x = 0 has roots 0 and 2000000, which is seven digits.
    QTest::newRow("quadratic, seven digits exactly")
        << "frmKvadro" << QStringList { "1", "-2000000", "0" } << "0; 2000000"
        << QStringLiteral("Верно!");
    QTest::newRow("linear") << "frmLinee" << QStringList { "2", "-7" } << "3.5"
                            << QStringLiteral("Верно!");
    QTest::newRow("linear, a mixed number")
        << "frmLinee" << QStringList { "3", "-7" } << "2 1/3" << QStringLiteral("Верно!");
    // The decimal the window itself prints for 7/3.
    QTest::newRow("linear, the window's decimal")
        << "frmLinee" << QStringList { "3", "-7" } << "2,33333333333333"
        << QStringLiteral("Корень записан неточно: запишите его обыкновенной дробью");
    QTest::newRow("biquadratic") << "frmBikvadro" << QStringList { "1", "-5", "4" } << "±1; ±2"
                                 << QStringLiteral("Верно!");
    // X = 3 gives 81 − 45 + 4 = 40, the value quoted in the verdict.
    QTest::newRow("biquadratic, an extra root")
        << "frmBikvadro" << QStringList { "1", "-5", "4" } << "-2; -1; 1; 2; 3"
        << QStringLiteral("Лишний корень: 3 — при подстановке получается 40 = 0");
    // The check refuses to judge while a box holds no number.
    QTest::newRow("a box without a number")
        << "frmKvadro" << QStringList { "1", "abc", "2" } << "1"
        << QStringLiteral("Сначала исправьте числа в полях: в них должны быть числа.");
}

void TestEquationWindows::checksTheAnswerToTheBoxes()
{
    QFETCH(QString, window);
    QFETCH(QStringList, texts);
    QFETCH(QString, mine);
    QFETCH(QString, verdict);

    Form *form = openForm(m_env->forms, window);
    // Nothing of the designed window moved for the row under it.
    auto *check = form->findChild<AnswerCheck *>();
    QVERIFY(check);
    // The check row starts 2 px below the bottom of the design area, which ends windowGrowth above
    // the window's bottom.
    QCOMPARE(check->y(), form->height() - AnswerCheck::windowGrowth + 2);
    typeCoefficients(form, texts);
    check->line()->setText(mine);
    check->button()->click();
    QCOMPARE(check->verdictText(), verdict);
    // The answer is not given away.
    QCOMPARE(answer(form), QString());

    // Another number in a box takes the verdict away; «Очистить» the answer too.
    box(form, "txtA")->setText(QStringLiteral("5"));
    // Changing a box clears the verdict at once.
    QCOMPARE(check->verdictText(), QString());
    // Clear also empties the answer-check line.
    button(form, "cmdClear")->click();
    QCOMPARE(check->line()->text(), QString());
}

void TestEquationWindows::changedBoxTakesTheAnswerAway_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("changed");
    QTest::newRow("quadratic, A") << "frmKvadro"
                                  << "txtA";
    QTest::newRow("quadratic, C") << "frmKvadro"
                                  << "txtC";
    QTest::newRow("linear, B") << "frmLinee"
                               << "txtB";
    QTest::newRow("biquadratic, B") << "frmBikvadro"
                                    << "txtB";
}

// The answer beside the boxes is the answer to what they hold: the pupil's
// first change takes it away with the open solution, at once.
void TestEquationWindows::changedBoxTakesTheAnswerAway()
{
    QFETCH(QString, window);
    QFETCH(QString, changed);

    Form *form = openForm(m_env->forms, window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const int designHeight = form->height();
    typeCoefficients(form, { "1", "-5", "4" });
    button(form, "cmdMath")->click();
    button(form, "cmdShow")->click();
    QVERIFY(!answer(form).isEmpty());
    QVERIFY(form->height() > designHeight);

    // changed is an object name, so qPrintable turns it into the char pointer box expects.
    QLineEdit *target = box(form, qPrintable(changed));
    target->setFocus();
    // Moves the cursor to the end without selecting, so the keystroke appends: "-5" becomes "-51".
    target->end(false);
    // Typed keystrokes, not setText, are what clear the answer here.
    QTest::keyClicks(target, QStringLiteral("1"));
    QCOMPARE(answer(form), QString());
    QVERIFY(!button(form, "cmdShow")->isEnabled());
    QVERIFY(listLines(form).isEmpty());
    // Clearing the answer also puts the list away and restores the design height.
    QCOMPARE(form->height(), designHeight);
    // Tab does not go to the list put away below the window.
    QCOMPARE(solutionList(form)->focusPolicy(), Qt::NoFocus);
    // The next solve answers what the boxes hold now.
    button(form, "cmdMath")->click();
    // A new solve after the change gives a fresh answer.
    QVERIFY(!answer(form).isEmpty());
    form->hide();
}

void TestEquationWindows::exampleAnswerFitsItsLine_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("example");
    QTest::newRow("quadratic") << "frmKvadro"
                               << "например: 2; 3";
    QTest::newRow("linear") << "frmLinee"
                            << "например: 2; 3";
    QTest::newRow("biquadratic") << "frmBikvadro"
                                 << "например: 2; 3";
    // The inequality window's example uses interval notation, so it is longer than the others.
    QTest::newRow("inequality") << "frmNeravenstvo"
                                << "например: (−∞; 1] ∪ (4; +∞)";
}

// «Мой ответ» shows an answer of the window's kind, whole.
void TestEquationWindows::exampleAnswerFitsItsLine()
{
    QFETCH(QString, window);
    QFETCH(QString, example);

    Form *form = openForm(m_env->forms, window);
    // Every listed window must have an AnswerCheck, because findChild's result is used directly.
    QLineEdit *line = form->findChild<AnswerCheck *>()->line();
    QCOMPARE(line->placeholderText(), example);
    QStyleOptionFrame option;
    option.initFrom(line);
    // The text area of the line edit, after the frame and style margins are taken off.
    const QRect text = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
    // The example must fit with at least 4 px to spare. On failure, the available width is
    // printed.
    QVERIFY2(line->fontMetrics().horizontalAdvance(example) < text.width() - 4,
        qPrintable(QString::number(text.width())));
}

SOLVIKA_TEST_MAIN(TestEquationWindows)
#include "tst_equationwindows.moc"
