#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "graph/ui/frmgraph.h"
#include "solution/ui/answercheck.h"
#include "solution/ui/numberlineview.h"
#include "tasks/ui/frmzadanie.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

class TestFrmZadanie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void solvesWhatIsTyped_data();
    void solvesWhatIsTyped();
    void showsTheStepsInAGrownWindow();
    void aChangedLineTakesTheAnswerAway();
    void unreadableTaskSelectsTheBadPiece();
    void refusalSaysWhy();
    void keysTypeWhatTheKeyboardLacks();
    void clearEmptiesTheLine();
    void graphOfBothSides();
    void systemOnTwoAndThreeLines();
    void copiesTheTaskTheStepsAndTheNumberLine();
    void enterSolves();
    void checksThePupilsAnswer_data();
    void checksThePupilsAnswer();
    void enterInTheAnswerChecksWithoutSolving();
    void unreadableAnswerSelectsTheBadPiece();
    void hintsShowTheSolutionStepByStep();
    void menuLinkOpensTheWindowAndEscCloses();

private:
    void solve(const QString &task);
    QString answer() const { return control<QLabel>(m_window, "lblMath")->text(); }
    QStringList listed() const;

    std::unique_ptr<TestForms> m_test;
    Form *m_window = nullptr;
};

void TestFrmZadanie::init()
{
    m_test = std::make_unique<TestForms>();
    m_window = openForm(m_test->forms, QStringLiteral("frmZadanie"));
}

void TestFrmZadanie::cleanup()
{
    m_test->forms.unloadAll();
    processDeferredDeletes();
    m_test.reset();
}

void TestFrmZadanie::solve(const QString &task)
{
    control<QLineEdit>(m_window, "txtTask")->setText(task);
    control<QPushButton>(m_window, "cmdMath")->click();
}

QStringList TestFrmZadanie::listed() const
{
    QListWidget *list = control<QListWidget>(m_window, "lstShow");
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

void TestFrmZadanie::solvesWhatIsTyped_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("points");

    // -1: no number line.
    QTest::newRow("equation") << QStringLiteral("3(x − 1) − 2(x + 4) = 5")
                              << QStringLiteral("Ответ: x = 16") << -1;
    QTest::newRow("inequality with its number line")
        << QStringLiteral("(x-2)/(x+3)>=0") << QStringLiteral("Ответ: x ∈ (−∞; −3) ∪ [2; +∞)") << 2;
    QTest::newRow("system of equations on one line")
        << QStringLiteral("{x + y = 5; x² + y² = 13}") << QStringLiteral("Ответ: (2; 3), (3; 2)")
        << -1;
    QTest::newRow("system of inequalities: the common part")
        << QStringLiteral("2x − 4 > 0; 3 − x ≥ −1") << QStringLiteral("Ответ: x ∈ (2; 4]") << 2;
}

void TestFrmZadanie::solvesWhatIsTyped()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(int, points);
    solve(task);
    QCOMPARE(this->answer(), answer);
    QVERIFY(control<QPushButton>(m_window, "cmdShow")->isEnabled());
    const auto &line = control<NumberLineView>(m_window, "picNumberLine")->line();
    QCOMPARE(line.has_value(), points >= 0);
    if (line)
        QCOMPARE(int(line->points.size()), points);
}

void TestFrmZadanie::showsTheStepsInAGrownWindow()
{
    const int designHeight = m_window->height();
    solve(QStringLiteral("x² = 4x"));
    control<QPushButton>(m_window, "cmdShow")->click();
    QCOMPARE(
        listed().first(), QStringLiteral("Перенесём все слагаемые в левую часть: x² − 4x = 0."));
    QCOMPARE(listed().last(), QStringLiteral("Ответ: x₁ = 0; x₂ = 4"));
    QVERIFY(m_window->height() > designHeight);

    // Solving again keeps the open list, with the same steps once.
    const QStringList steps = listed();
    control<QPushButton>(m_window, "cmdMath")->click();
    QCOMPARE(listed(), steps);
    QVERIFY(m_window->height() > designHeight);
}

void TestFrmZadanie::aChangedLineTakesTheAnswerAway()
{
    const int designHeight = m_window->height();
    solve(QStringLiteral("x² − 5x + 6 > 0"));
    control<QPushButton>(m_window, "cmdShow")->click();
    control<QLineEdit>(m_window, "txtTask")->insert(QStringLiteral("1"));
    QCOMPARE(answer(), QString());
    QVERIFY(!control<QPushButton>(m_window, "cmdShow")->isEnabled());
    QVERIFY(listed().isEmpty());
    QVERIFY(!control<NumberLineView>(m_window, "picNumberLine")->line());
    QCOMPARE(m_window->height(), designHeight);
}

void TestFrmZadanie::unreadableTaskSelectsTheBadPiece()
{
    solve(QStringLiteral("x² = 4x"));
    solve(QStringLiteral("2sinx = 1"));
    QCOMPARE(answer(),
        QStringLiteral("Не удалось прочитать задание: «sinx». Напишите sin x или sin(x)"));
    QLineEdit *line = control<QLineEdit>(m_window, "txtTask");
    QCOMPARE(line->selectedText(), QStringLiteral("sinx"));
    QVERIFY(!control<QPushButton>(m_window, "cmdShow")->isEnabled());

    solve(QString());
    QCOMPARE(answer(), QStringLiteral("Введите задание, например: 3(x − 1) = 2x + 5"));
}

void TestFrmZadanie::refusalSaysWhy()
{
    solve(QStringLiteral("x² = 4x"));
    solve(QStringLiteral("sin(x) = 0,5"));
    QCOMPARE(answer(), QStringLiteral("Это задание пока не решается: в нём есть функция sin."));
    QVERIFY(!control<QPushButton>(m_window, "cmdShow")->isEnabled());
    QVERIFY(!control<NumberLineView>(m_window, "picNumberLine")->line());
}

void TestFrmZadanie::keysTypeWhatTheKeyboardLacks()
{
    QLineEdit *line = control<QLineEdit>(m_window, "txtTask");
    line->setText(QStringLiteral("x 0"));
    line->setCursorPosition(1);
    control<QPushButton>(m_window, "cmdKey_0")->click();
    control<QPushButton>(m_window, "cmdKey_3")->click();
    line->insert(QStringLiteral("4x "));
    control<QPushButton>(m_window, "cmdKey_2")->click();
    QCOMPARE(line->text(), QStringLiteral("x²−4x ≥ 0"));
    solve(line->text());
    QCOMPARE(answer(), QStringLiteral("Ответ: x ∈ (−∞; 0] ∪ [4; +∞)"));
}

void TestFrmZadanie::clearEmptiesTheLine()
{
    solve(QStringLiteral("x² = 4x"));
    control<QPushButton>(m_window, "cmdClear")->click();
    QCOMPARE(control<QLineEdit>(m_window, "txtTask")->text(), QString());
    QCOMPARE(answer(), QString());
    QVERIFY(!control<QPushButton>(m_window, "cmdShow")->isEnabled());
}

void TestFrmZadanie::graphOfBothSides()
{
    control<QLineEdit>(m_window, "txtTask")->setText(QStringLiteral("0,5x^2 − x = 1"));
    frmGraph *graph = m_test->forms.form<frmGraph>();
    bool shown = false;
    whenModal([&](QWidget *modal) {
        shown = modal == graph;
        graph->cmdClose_Click();
    });
    QMetaObject::invokeMethod(m_window, "cmdGraph_Click");
    QVERIFY(shown);
    // As the pupil typed them, with the panel open and meetings marked.
    QCOMPARE(control<QLineEdit>(graph, "txtFormula")->text(), QStringLiteral("0,5x^2 − x"));
    QCOMPARE(control<QLineEdit>(graph, "txtFormula_1")->text(), QStringLiteral("1"));
    QCOMPARE(control<QLineEdit>(graph, "txtFormula_2")->text(), QString());
    QVERIFY(control<QCheckBox>(graph, "chkMeetings")->isChecked());
    QVERIFY(control<QWidget>(graph, "fraExplore")->isVisibleTo(graph));
}

void TestFrmZadanie::systemOnTwoAndThreeLines()
{
    const int designHeight = m_window->height();
    QLineEdit *second = control<QLineEdit>(m_window, "txtTask_1");
    QLineEdit *third = control<QLineEdit>(m_window, "txtTask_2");
    QVERIFY(!second->isVisibleTo(m_window));
    control<QCheckBox>(m_window, "chkSystem")->setChecked(true);
    QVERIFY(second->isVisibleTo(m_window));
    QVERIFY(!third->isVisibleTo(m_window));
    // What lies under the lines makes room for the second one.
    QCOMPARE(m_window->height(), designHeight + 32);
    QVERIFY(control<QPushButton>(m_window, "cmdMath")->y() > second->geometry().bottom());

    control<QLineEdit>(m_window, "txtTask")->setText(QStringLiteral("x + y = 5"));
    second->setText(QStringLiteral("x² + y² = 13"));
    control<QPushButton>(m_window, "cmdMath")->click();
    QCOMPARE(answer(), QStringLiteral("Ответ: (2; 3), (3; 2)"));

    // A piece that cannot be read is selected in its own line.
    second->setText(QStringLiteral("x ^ = 2"));
    control<QPushButton>(m_window, "cmdMath")->click();
    QCOMPARE(answer(), QStringLiteral("Не удалось прочитать задание: после «^» нет числа"));
    QCOMPARE(second->selectedText(), QStringLiteral("^"));

    // A third line for a system of three inequalities.
    control<QPushButton>(m_window, "cmdAdd")->click();
    QVERIFY(third->isVisibleTo(m_window));
    control<QLineEdit>(m_window, "txtTask")->setText(QStringLiteral("x > −1"));
    second->setText(QStringLiteral("x < 4"));
    third->setText(QStringLiteral("2x + 1 > 0"));
    control<QPushButton>(m_window, "cmdMath")->click();
    QCOMPARE(answer(), QStringLiteral("Ответ: x ∈ (−0,5; 4)"));
    // A row of the number line for each inequality, on one axis.
    const auto *view = control<NumberLineView>(m_window, "picNumberLine");
    QCOMPARE(int(view->rows().size()), 3);
    QVERIFY(!view->picture().isNull());

    // Without the switch only the first line counts again.
    control<QCheckBox>(m_window, "chkSystem")->setChecked(false);
    QVERIFY(!second->isVisibleTo(m_window));
    QCOMPARE(m_window->height(), designHeight);
    QCOMPARE(answer(), QString());
    control<QPushButton>(m_window, "cmdMath")->click();
    QCOMPARE(answer(), QStringLiteral("Ответ: x ∈ (−1; +∞)"));
}

void TestFrmZadanie::copiesTheTaskTheStepsAndTheNumberLine()
{
    solve(QStringLiteral("(x − 2)/(x + 3) ≥ 0"));
    QAction *copy = nullptr;
    for (QAction *action : m_window->actions()) {
        if (action->text() == QStringLiteral("Копировать решение"))
            copy = action;
    }
    QVERIFY(copy);
    copy->trigger();
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->text().startsWith(
        QStringLiteral("Задание как в учебнике\n\nЗадание: (x − 2)/(x + 3) ≥ 0\n")));
    QVERIFY(copied->text().contains(QStringLiteral("Ответ: x ∈ (−∞; −3) ∪ [2; +∞)")));
    QVERIFY(!qvariant_cast<QImage>(copied->imageData()).isNull());
}

void TestFrmZadanie::enterSolves()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QLineEdit *line = control<QLineEdit>(m_window, "txtTask");
    line->setText(QStringLiteral("2x = 7"));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(answer(), QStringLiteral("Ответ: x = 3,5"));
    m_window->hide();
}

void TestFrmZadanie::checksThePupilsAnswer_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("right") << QStringLiteral("x² − 5x + 6 = 0") << QStringLiteral("x=3, x=2")
                           << QStringLiteral("Верно!");
    QTest::newRow("a root outside the domain")
        << QStringLiteral("(x² − 9)/(x − 3) = 0") << QStringLiteral("-3; 3")
        << QStringLiteral("Лишний корень: 3 — при x = 3 знаменатель обращается в нуль");
    QTest::newRow("two reasons, a line each")
        << QStringLiteral("3(x − 1) = 2x + 5") << QStringLiteral("7")
        << QStringLiteral("Не хватает корней: 1\nЛишний корень: 7 — при подстановке получается "
                          "18 = 19");
    QTest::newRow("no task") << QString() << QStringLiteral("2")
                             << QStringLiteral("Сначала запишите задание.");
    QTest::newRow("no answer") << QStringLiteral("x = 1") << QString()
                               << QStringLiteral("Запишите свой ответ, например: 2; 3");
}

void TestFrmZadanie::checksThePupilsAnswer()
{
    QFETCH(QString, task);
    QFETCH(QString, mine);
    QFETCH(QString, verdict);
    auto *check = m_window->findChild<AnswerCheck *>();
    control<QLineEdit>(m_window, "txtTask")->setText(task);
    check->line()->setText(mine);
    check->button()->click();
    QCOMPARE(check->verdictText(), verdict);
    // The check never gives the answer away.
    QCOMPARE(answer(), QString());
    QVERIFY(!control<QPushButton>(m_window, "cmdShow")->isEnabled());

    // A change of the task or of the answer takes the verdict away.
    check->line()->insert(QStringLiteral(" "));
    QCOMPARE(check->verdictText(), QString());
}

void TestFrmZadanie::enterInTheAnswerChecksWithoutSolving()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto *check = m_window->findChild<AnswerCheck *>();
    control<QLineEdit>(m_window, "txtTask")->setText(QStringLiteral("2x = 7"));
    check->line()->setText(QStringLiteral("3,5"));
    check->line()->setFocus();
    QTest::keyClick(check->line(), Qt::Key_Return);
    QCOMPARE(check->verdictText(), QStringLiteral("Верно!"));
    QCOMPARE(answer(), QString());
    m_window->hide();
}

void TestFrmZadanie::unreadableAnswerSelectsTheBadPiece()
{
    auto *check = m_window->findChild<AnswerCheck *>();
    control<QLineEdit>(m_window, "txtTask")->setText(QStringLiteral("x² = 4"));
    check->line()->setText(QStringLiteral("2; #"));
    check->button()->click();
    QCOMPARE(
        check->verdictText(), QStringLiteral("Не удалось прочитать ответ: непонятный знак «#»"));
    QCOMPARE(check->line()->selectedText(), QStringLiteral("#"));
}

void TestFrmZadanie::hintsShowTheSolutionStepByStep()
{
    const int designHeight = m_window->height();
    control<QLineEdit>(m_window, "txtTask")->setText(QStringLiteral("x² − 5x + 6 = 0"));
    const QStringList whole = ShownSolution(SolveTask(QStringLiteral("x² − 5x + 6 = 0")));
    QCOMPARE(whole.size(), 6);
    auto *hint = control<QPushButton>(m_window, "cmdHint");
    for (int shown = 1; shown <= whole.size(); ++shown) {
        hint->click();
        QCOMPARE(listed(), whole.mid(0, shown));
        // The answer only with the last step.
        QCOMPARE(answer(), QString());
    }
    QCOMPARE(listed().last(), QStringLiteral("Ответ: x₁ = 2; x₂ = 3"));
    QVERIFY(m_window->height() > designHeight);

    // «Решить», then «Показать решение» shows it whole at once.
    control<QPushButton>(m_window, "cmdMath")->click();
    control<QPushButton>(m_window, "cmdShow")->click();
    QCOMPARE(listed(), whole);
}

void TestFrmZadanie::menuLinkOpensTheWindowAndEscCloses()
{
    bool shown = false;
    whenModal([&](QWidget *modal) {
        shown = modal == m_window;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    frmMenu::openLink(m_test->forms, 11);
    QVERIFY(shown);
    QVERIFY(!m_window->isVisible());
}

SOLVIKA_TEST_MAIN(TestFrmZadanie)
#include "tst_frmzadanie.moc"
