/*
 * Drives the inequality window the way a pupil would. Each test gets a fresh window from init,
 * fills in the coefficient boxes, picks a sign in the combo box and presses the solve button. It
 * then reads back the answer label, the number line, the steps list, the clipboard or the answer
 * checker. The sign order in cboSign is >, ≥, <, ≤, and both the solve helper and the data rows
 * pass signs as those indices. cleanup tears down everything init built, so no window state
 * carries from one test to the next.
 */
#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "graph/ui/frmgraph.h"
#include "inequalities/ui/frmneravenstvo.h"
#include "solution/ui/answercheck.h"
#include "solution/ui/numberlineview.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class TestFrmNeravenstvo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void solvesAtOnceWithTheNumberLine();
    void showsTheStepsInAGrownWindow();
    void linearKindLeavesCOut();
    void errorLeavesNoStaleAnswer();
    void answerGoesWithClearAndKind_data();
    void answerGoesWithClearAndKind();
    void graphOfTheLeftHandSide();
    void copiesTheNumberLineBesideTheText();
    void menuLinkOpensWindow();
    void checksThePupilsAnswer_data();
    void checksThePupilsAnswer();

private:
    // Fills txtA, txtB and txtC in that order from the given strings, so a shorter list leaves the
    // later boxes as they were, and at most three strings fit the name table. It then picks the
    // sign by index (0 >, 1 ≥, 2 <, 3 ≤) and presses cmdMath, so every answer in these tests comes
    // from one click.
    void solve(const QStringList &coefficients, int sign);

    // Holds the forms of one test; it is created in init and destroyed in cleanup.
    std::unique_ptr<TestForms> m_test;
    // The window under test, opened by name from m_test's forms in init and not used after
    // cleanup.
    Form *m_window = nullptr;
};

void TestFrmNeravenstvo::init()
{
    m_test = std::make_unique<TestForms>();
    m_window = openForm(m_test->forms, QStringLiteral("frmNeravenstvo"));
}

void TestFrmNeravenstvo::cleanup()
{
    m_test->forms.unloadAll();
    // Deletions queued while unloading run here, while the forms object still exists, and only
    // then is that object destroyed.
    processDeferredDeletes();
    m_test.reset();
}

void TestFrmNeravenstvo::solve(const QStringList &coefficients, int sign)
{
    const char *names[] = { "txtA", "txtB", "txtC" };
    for (int i = 0; i < coefficients.size(); ++i)
        m_window->findChild<QLineEdit *>(QLatin1String(names[i]))->setText(coefficients[i]);
    control<QComboBox>(m_window, "cboSign")->setCurrentIndex(sign);
    control<QPushButton>(m_window, "cmdMath")->click();
}

void TestFrmNeravenstvo::solvesAtOnceWithTheNumberLine()
{
    // x² − 5x + 6 has roots 2 and 3. With ≥ both ends belong to the answer, so both points are
    // filled, the stretch left of 2 is shaded and (2; 3) is not.
    solve({ "1", "-5", "6" }, 1); // ≥
    QCOMPARE(control<QLabel>(m_window, "lblMath")->text(),
        QStringLiteral("Ответ: x ∈ (−∞; 2] ∪ [3; +∞)"));
    QVERIFY(control<QPushButton>(m_window, "cmdShow")->isEnabled());
    const auto &line = control<NumberLineView>(m_window, "picNumberLine")->line();
    QVERIFY(line);
    QCOMPARE(int(line->points.size()), 2);
    QVERIFY(line->points[0].filled && line->points[1].filled);
    QVERIFY(line->intervals[0].shaded && !line->intervals[1].shaded);

    // Decimals are taken exactly: 0,1x² − x + 1 < 0.
    solve({ "0,1", "-1", "1" }, 2);
    // Worked: D = 1 − 4 · 0,1 · 1 = 0,6, so x = (1 ± √0,6)/0,2 = 5 ± 5√0,6 = 5 ± √15. With < the
    // answer lies between the roots.
    QCOMPARE(control<QLabel>(m_window, "lblMath")->text(),
        QStringLiteral("Ответ: x ∈ (5 − √15; 5 + √15)"));

    // Seven-digit coefficients and a number no double holds are solved as
    // typed.
    solve({ "-8637977", "0,006", "-3522957" }, 2);
    // Here D = 0,006² − 4 · 8637977 · 3522957 is negative and a < 0, so the left side is below
    // zero everywhere and < holds for any x.
    QCOMPARE(
        control<QLabel>(m_window, "lblMath")->text(), QStringLiteral("Ответ: x — любое число"));
    // Dividing through by 1E-400 leaves x² − 1 < 0, whose answer is (−1; 1).
    solve({ "1E-400", "0", "-1E-400" }, 2);
    QCOMPARE(control<QLabel>(m_window, "lblMath")->text(), QStringLiteral("Ответ: x ∈ (−1; 1)"));
}

void TestFrmNeravenstvo::showsTheStepsInAGrownWindow()
{
    // The height before any steps are shown; showing the steps must grow the window, and the list
    // must still fit inside it.
    const int designHeight = m_window->height();
    solve({ "1", "-5", "6" }, 0);
    control<QPushButton>(m_window, "cmdShow")->click();
    QListWidget *list = control<QListWidget>(m_window, "lstShow");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    QCOMPARE(
        shown.first(), QStringLiteral("Решим неравенство x² − 5x + 6 > 0 методом интервалов."));
    QCOMPARE(shown.last(), QStringLiteral("Ответ: x ∈ (−∞; 2) ∪ (3; +∞)"));
    QVERIFY(m_window->height() > designHeight);
    QVERIFY(list->geometry().bottom() < m_window->height());
}

// With the linear kind only a and b are read, so −2x + 4 > 0 gives x < 2. The c box stays disabled
// until the quadratic kind is chosen again.
void TestFrmNeravenstvo::linearKindLeavesCOut()
{
    control<QRadioButton>(m_window, "optLinear")->setChecked(true);
    QVERIFY(!control<QLineEdit>(m_window, "txtC")->isEnabled());
    // Whatever c holds is not read.
    solve({ "-2", "4", "abc" }, 0);
    QCOMPARE(control<QLabel>(m_window, "lblMath")->text(), QStringLiteral("Ответ: x ∈ (−∞; 2)"));
    control<QRadioButton>(m_window, "optQuadratic")->setChecked(true);
    QVERIFY(control<QLineEdit>(m_window, "txtC")->isEnabled());
}

// A bad entry after a good one must clear the earlier answer: the steps button is disabled and the
// number line holds nothing.
void TestFrmNeravenstvo::errorLeavesNoStaleAnswer()
{
    solve({ "1", "-5", "6" }, 0);
    solve({ "1", "x", "6" }, 0);
    QCOMPARE(control<QLabel>(m_window, "lblMath")->text(), QStringLiteral("Ошибка ввода данных!"));
    QVERIFY(!control<QPushButton>(m_window, "cmdShow")->isEnabled());
    QVERIFY(!control<NumberLineView>(m_window, "picNumberLine")->line());

    // An exponent too large to read gives its own message rather than the general input error.
    solve({ "1E+10001", "1", "1" }, 0);
    QCOMPARE(control<QLabel>(m_window, "lblMath")->text(),
        QStringLiteral("Введены слишком большие данные!"));
}

// Each row names, by objectName, the one widget the test changes once a full solution with its
// steps is on screen.
void TestFrmNeravenstvo::answerGoesWithClearAndKind_data()
{
    QTest::addColumn<QString>("changed");
    QTest::newRow("Очистить") << "cmdClear";
    QTest::newRow("linear chosen") << "optLinear";
    QTest::newRow("a box typed in") << "txtB";
    QTest::newRow("another sign") << "cboSign";
}

// The answer, its number line and its steps go together: with Clear, and
// at once when a box, the sign or the kind of inequality is changed.
void TestFrmNeravenstvo::answerGoesWithClearAndKind()
{
    QFETCH(QString, changed);
    // The window is shown and waited on until exposed, so focus and key clicks reach a visible box
    // and its height is measured as shown.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const int designHeight = m_window->height();
    solve({ "1", "-5", "6" }, 0);
    control<QPushButton>(m_window, "cmdShow")->click();
    QVERIFY(m_window->height() > designHeight);

    QWidget *target = m_window->findChild<QWidget *>(changed);
    // cmdClear and optLinear are both buttons, so they are clicked. The sign moves from index 0
    // (>) to 2 (<). A line edit gets a "1" typed at its end by key clicks, as a pupil's keys would
    // add it.
    if (auto *button = qobject_cast<QAbstractButton *>(target)) {
        button->click();
    } else if (auto *sign = qobject_cast<QComboBox *>(target)) {
        sign->setCurrentIndex(2);
    } else {
        auto *box = qobject_cast<QLineEdit *>(target);
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, QStringLiteral("1"));
    }
    // Whatever was changed, the answer label, number line, steps button and steps list are all
    // emptied, and the window shrinks back to its design height.
    QCOMPARE(control<QLabel>(m_window, "lblMath")->text(), QString());
    QVERIFY(!control<NumberLineView>(m_window, "picNumberLine")->line());
    QVERIFY(!control<QPushButton>(m_window, "cmdShow")->isEnabled());
    QCOMPARE(control<QListWidget>(m_window, "lstShow")->count(), 0);
    QCOMPARE(m_window->height(), designHeight);
}

void TestFrmNeravenstvo::graphOfTheLeftHandSide()
{
    solve({ "1", "-5", "6" }, 0);
    // The graph form comes from the same forms object that holds the window, so the modal that
    // appears can be compared with it.
    frmGraph *graph = m_test->forms.form<frmGraph>();
    bool shown = false;
    // Runs when a modal window appears: it records whether that window is the graph form, then
    // closes it with the form's own close handler.
    whenModal([&](QWidget *modal) {
        shown = modal == graph;
        graph->cmdClose_Click();
    });
    // The click handler is called by name through the meta-object system rather than through a
    // button.
    QMetaObject::invokeMethod(m_window, "cmdGraph_Click");
    QVERIFY(shown);
    // As a pupil writes it, which the graph reads as it reads a pupil.
    QCOMPARE(control<QLineEdit>(graph, "txtFormula")->text(), QStringLiteral("x² − 5x + 6"));
}

void TestFrmNeravenstvo::copiesTheNumberLineBesideTheText()
{
    solve({ "1", "-5", "6" }, 0);
    QAction *copy = nullptr;
    // The copy command is found by its visible text among the window's actions; if several match,
    // the last one wins.
    for (QAction *action : m_window->actions()) {
        if (action->text() == QStringLiteral("Копировать решение"))
            copy = action;
    }
    QVERIFY(copy);
    copy->trigger();
    // The clipboard must hold both the solution text, headed by the title line, and an image of
    // the number line.
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->text().startsWith(QStringLiteral("Решение неравенств\n")));
    QVERIFY(copied->text().contains(QStringLiteral("Ответ: x ∈ (−∞; 2) ∪ (3; +∞)")));
    const QImage figure = qvariant_cast<QImage>(copied->imageData());
    QVERIFY(!figure.isNull());
    // Black on white, as on paper.
    QCOMPARE(figure.pixelColor(0, 0), QColor(Qt::white));
}

void TestFrmNeravenstvo::menuLinkOpensWindow()
{
    bool shown = false;
    // Records whether the modal opened by the menu is this window, then closes it with Escape.
    whenModal([&](QWidget *modal) {
        shown = modal == m_window;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    // Menu link 10 opens the inequality window; once Escape closes it, the window must no longer
    // be visible.
    frmMenu::openLink(m_test->forms, 10);
    QVERIFY(shown);
    QVERIFY(!m_window->isVisible());
}

void TestFrmNeravenstvo::checksThePupilsAnswer_data()
{
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("verdict");

    // The signs in the list: >, ≥, <, ≤.
    QTest::newRow("right") << QStringList { "1", "-5", "6" } << 0 << "(-inf; 2) U (3; +inf)"
                           << QStringLiteral("Верно!");
    QTest::newRow("right as inequalities")
        << QStringList { "1", "-5", "6" } << 0 << "x < 2 или x > 3" << QStringLiteral("Верно!");
    QTest::newRow("a strict end taken")
        << QStringList { "1", "-5", "6" } << 0 << "(-∞; 2] ∪ (3; +∞)"
        << QStringLiteral("Число 2 не входит в ответ: неравенство строгое");
    // Index 3 is ≤, whose answer for x² − 5x + 6 is [2; 3]. The pupil wrote the closed outer
    // stretches instead, where the inequality is false, and that is reported as a turned sign.
    QTest::newRow("sign turned") << QStringList { "1", "-5", "6" } << 3 << "x ≤ 2; x ≥ 3"
                                 << QStringLiteral(
                                        "Знак перевёрнут: в ответ взяты промежутки, на которых "
                                        "неравенство неверно");
}

// Only the boxes and the sign are set and cmdMath is never pressed, so the check works from the
// inputs alone and the answer label stays empty.
void TestFrmNeravenstvo::checksThePupilsAnswer()
{
    QFETCH(QStringList, coefficients);
    QFETCH(int, sign);
    QFETCH(QString, mine);
    QFETCH(QString, verdict);
    const char *names[] = { "txtA", "txtB", "txtC" };
    for (int i = 0; i < coefficients.size(); ++i)
        m_window->findChild<QLineEdit *>(QLatin1String(names[i]))->setText(coefficients[i]);
    control<QComboBox>(m_window, "cboSign")->setCurrentIndex(sign);
    auto *check = m_window->findChild<AnswerCheck *>();
    check->line()->setText(mine);
    check->button()->click();
    QCOMPARE(check->verdictText(), verdict);
    QCOMPARE(control<QLabel>(m_window, "lblMath")->text(), QString());
    // Another sign is another task.
    control<QComboBox>(m_window, "cboSign")->setCurrentIndex((sign + 1) % 4);
    QCOMPARE(check->verdictText(), QString());
}

SOLVIKA_TEST_MAIN(TestFrmNeravenstvo)
#include "tst_frmneravenstvo.moc"
