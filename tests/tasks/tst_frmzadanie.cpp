/*
 * Tests the task window, which reads a typed school task, solves it and shows the answer, the
 * steps, a number line, a graph and an answer check. All of it is driven through widgets found by
 * object name. init opens a fresh window in a new TestForms before each test and cleanup unloads
 * it, so tests share no state. solve types into txtTask and presses cmdMath, answer reads lblMath,
 * and listed reads the step list lstShow. Most tests put the window into a state, make one change
 * and check what that change clears or keeps. Tests that need real focus, layout or key handling
 * show the window first and hide it at the end.
 */
#include "app/frmmenu.h"
#include "common/uitesting.h"
#include "core/numbertext.h"
#include "graph/ui/drawingsurface.h"
#include "graph/ui/frmgraph.h"
#include "solution/ui/answercheck.h"
#include "solution/ui/numberlineview.h"
#include "solution/ui/solutionview.h"
#include "tasks/ui/frmzadanie.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QtTest>

#include <cmath>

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
    void aLongMessageIsShownWhole();
    void aStepWrapsBetweenWordsOnly_data();
    void aStepWrapsBetweenWordsOnly();
    void aLongerPasteIsSaidNotCut();
    void keysTypeWhatTheKeyboardLacks();
    void squareKeyTypesWhatIsMeant_data();
    void squareKeyTypesWhatIsMeant();
    void keysTypeIntoTheLineLastTypedIn();
    void clearEmptiesTheLine();
    void graphOfBothSides();
    void graphHoldsEveryListedPoint_data();
    void graphHoldsEveryListedPoint();
    void systemOnTwoAndThreeLines();
    void copiesTheTaskTheStepsAndTheNumberLine();
    void copiesASystemLineByLine_data();
    void copiesASystemLineByLine();
    void enterSolves();
    void checksThePupilsAnswer_data();
    void checksThePupilsAnswer();
    void enterInTheAnswerChecksWithoutSolving();
    void unreadableAnswerSelectsTheBadPiece_data();
    void unreadableAnswerSelectsTheBadPiece();
    void hintsShowTheSolutionStepByStep();
    void hintAfterTheWholeSolutionKeepsIt();
    void everyTabStopIsInView();
    void menuLinkOpensTheWindowAndEscCloses();

private:
    void solve(const QString &task);
    QString answer() const { return control<QLabel>(m_window, "lblMath")->text(); }
    QStringList listed() const;

    // Recreated by init and reset by cleanup, so each test starts with fresh forms.
    std::unique_ptr<TestForms> m_test;
    // The window that init opens from m_test's forms; it is not valid once cleanup has run.
    Form *m_window = nullptr;
};

void TestFrmZadanie::init()
{
    m_test = std::make_unique<TestForms>();
    // The window is opened by its registered name rather than by type.
    m_window = openForm(m_test->forms, QStringLiteral("frmZadanie"));
}

void TestFrmZadanie::cleanup()
{
    // Forms are unloaded and pending deferred deletions are processed while m_test still exists;
    // m_test is reset last.
    m_test->forms.unloadAll();
    processDeferredDeletes();
    m_test.reset();
}

void TestFrmZadanie::solve(const QString &task)
{
    // setText alone does not solve the task; the click on cmdMath does.
    control<QLineEdit>(m_window, "txtTask")->setText(task);
    control<QPushButton>(m_window, "cmdMath")->click();
}

QStringList TestFrmZadanie::listed() const
{
    // Item texts are returned top to bottom; the list is empty once the steps have been put away.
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
    // The number line holds the points −3 and 2, hence 2.
    QTest::newRow("inequality with its number line")
        << QStringLiteral("(x-2)/(x+3)>=0") << QStringLiteral("Ответ: x ∈ (−∞; −3) ∪ [2; +∞)") << 2;
    QTest::newRow("system of equations on one line")
        << QStringLiteral("{x + y = 5; x² + y² = 13}") << QStringLiteral("Ответ: (2; 3), (3; 2)")
        << -1;
    // The two inequalities give x > 2 and x ≤ 4, and their common part has the two end points 2
    // and 4.
    QTest::newRow("system of inequalities: the common part")
        << QStringLiteral("2x − 4 > 0; 3 − x ≥ −1") << QStringLiteral("Ответ: x ∈ (2; 4]") << 2;
    QTest::newRow("progression") << QStringLiteral("a₁ = 3, d = 4, найдите a₁₀")
                                 << QStringLiteral("Ответ: 39") << -1;
    QTest::newRow("value of an expression")
        << QStringLiteral("Найдите значение выражения: (1/2 + 3/4) : 5/8")
        << QStringLiteral("Ответ: 2") << -1;
    QTest::newRow("value at a letter's value")
        << QStringLiteral("(a² − 9)/(a + 3) при a = −2,5") << QStringLiteral("Ответ: −5,5") << -1;
}

void TestFrmZadanie::solvesWhatIsTyped()
{
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(int, points);
    solve(task);
    QCOMPARE(this->answer(), answer);
    // Show is on after each of these solves, whether or not there is a number line.
    QVERIFY(control<QPushButton>(m_window, "cmdShow")->isEnabled());
    const auto &line = control<NumberLineView>(m_window, "picNumberLine")->line();
    // -1 in the points column means no number line; any other value is its point count.
    QCOMPARE(line.has_value(), points >= 0);
    if (line)
        QCOMPARE(int(line->points.size()), points);
}

void TestFrmZadanie::showsTheStepsInAGrownWindow()
{
    // Taken before solving, as the height the window has with no steps listed.
    const int designHeight = m_window->height();
    solve(QStringLiteral("x² = 4x"));
    control<QPushButton>(m_window, "cmdShow")->click();
    QCOMPARE(
        listed().first(), QStringLiteral("Перенесём все слагаемые в левую часть: x² − 4x = 0."));
    QCOMPARE(listed().last(), QStringLiteral("Ответ: x₁ = 0; x₂ = 4"));
    // Listing the steps makes the window taller than its design height.
    QVERIFY(m_window->height() > designHeight);

    // Solving again keeps the open list, with the same steps once.
    const QStringList steps = listed();
    // A second Solve with the list open must not append the steps again.
    control<QPushButton>(m_window, "cmdMath")->click();
    QCOMPARE(listed(), steps);
    QVERIFY(m_window->height() > designHeight);
}

void TestFrmZadanie::aChangedLineTakesTheAnswerAway()
{
    const int designHeight = m_window->height();
    solve(QStringLiteral("x² − 5x + 6 > 0"));
    control<QPushButton>(m_window, "cmdShow")->click();
    // insert counts as an edit of the line, so everything the last solve produced goes: the
    // answer, Show, the list, the number line and the extra height.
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
    // A successful solve comes first, so the checks show that the failed read turns Show off.
    solve(QStringLiteral("2sinx = 1"));
    QCOMPARE(answer(),
        QStringLiteral("Не удалось прочитать задание: «sinx». Напишите sin x или sin(x)"));
    QLineEdit *line = control<QLineEdit>(m_window, "txtTask");
    // The piece named in the message is selected in the line, so it can be retyped at once.
    QCOMPARE(line->selectedText(), QStringLiteral("sinx"));
    QVERIFY(!control<QPushButton>(m_window, "cmdShow")->isEnabled());

    // The way to write a power goes under the message.
    solve(QStringLiteral("x2 − 4 = 0"));
    QCOMPARE(answer(),
        QStringLiteral("Не удалось прочитать задание: между «x» и «2» нет знака\nЕсли это x², "
                       "напишите x^2 или x²"));
    // Here the selection is the "2" after "x", where a sign is missing.
    QCOMPARE(line->selectedText(), QStringLiteral("2"));

    // An empty line gets a prompt with an example rather than a read error.
    solve(QString());
    QCOMPARE(answer(), QStringLiteral("Введите задание, например: 3(x − 1) = 2x + 5"));
}

void TestFrmZadanie::refusalSaysWhy()
{
    solve(QStringLiteral("x² = 4x"));
    // The task is read, but the sin function is not handled, so the message says why and no steps
    // or number line are offered.
    solve(QStringLiteral("sin(x) = 0,5"));
    QCOMPARE(answer(), QStringLiteral("Это задание пока не решается: в нём есть функция sin."));
    QVERIFY(!control<QPushButton>(m_window, "cmdShow")->isEnabled());
    QVERIFY(!control<NumberLineView>(m_window, "picNumberLine")->line());
}

void TestFrmZadanie::aLongMessageIsShownWhole()
{
    // The window is shown so the label has real widths and heights to compare.
    m_window->show();
    auto *label = control<QLabel>(m_window, "lblMath");
    // This is the label height before any solve, which holds two lines.
    const int twoLines = label->height();
    // Three lines of a refusal: the label takes the empty number line's room.
    solve(QStringLiteral("x^4 + 12345x^3 - 67890x^2 + 13579x - 24680 = 0"));
    // Layout changes arrive as posted events; sending them first lets the heights below be
    // measured after the label has grown.
    QCoreApplication::sendPostedEvents();
    QVERIFY(answer().contains(QStringLiteral("другие способы")));
    QVERIFY(label->height() > twoLines);
    // heightForWidth is the height the text needs at the label's width, so no line may be cut off
    // or left only to the tooltip.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QVERIFY(label->toolTip().isEmpty());
    // An inequality's answer keeps its two lines above its number line.
    solve(QStringLiteral("(x − 2)/(x + 3) ≥ 0"));
    QCoreApplication::sendPostedEvents();
    QVERIFY(control<NumberLineView>(m_window, "picNumberLine")->line());
    // With a number line present, the label returns to its two-line height.
    QCOMPARE(label->height(), twoLines);
}

void TestFrmZadanie::aStepWrapsBetweenWordsOnly_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<int>("line");
    // The step as drawn, "_" for a space that does not break.
    QTest::addColumn<QString>("drawn");

    // Converts the UTF-8 literals to QString so the Cyrillic text and math signs compare as
    // written.
    const auto row = [](const char *name, const char *task, int line, const char *drawn) {
        QTest::newRow(name) << QString::fromUtf8(task) << line << QString::fromUtf8(drawn);
    };
    // Only the space after "скобки:" may break; every space inside the formula is drawn as a
    // no-break space.
    row("a step's formula", "3(x − 1) − 2(x + 4) = 5", 0, "Раскроем скобки: 3x_−_3_−_2x_−_8_=_5.");
    row("words between formulas break", "x² = 4x", 2,
        "Произведение равно нулю, когда хотя бы один из множителей равен нулю: x_=_0 или "
        "x_−_4_=_0.");
    row("roots apart", "x² = 4x", 3, "x₁_=_0, x₂_=_4.");
    row("the discriminant", "x² − 5x + 6 = 0", 0, "D_=_b²_−_4ac_=_(−5)²_−_4_·_1_·_6_=_1.");
    row("the check", "x² = 4x", 4, "Проверка: при x_=_0: 0²_=_4_·_0; 0_=_0 — верно");
    row("the dash stays a place to break", "x² = 4x", 5,
        "Проверка: при x_=_4: 4²_=_4_·_4; 16_=_16 — верно");
    row("a value's actions", "(1/2 + 3/4) : 5/8", 1, "2) 5/4_:_5/8_=_5/4_·_8/5_=_2.");
    row("brackets and a fraction bar", "(a² − 9)/(a + 3) при a = −2,5", 1,
        "Сократим дробь на a_+_3 (при a_=_−2,5 это выражение не равно нулю): "
        "(a_−_3)(a_+_3)/(a_+_3)_=_a_−_3.");
}

// The list keeps the steps as written; as it draws them, a line breaks
// only at a space between words, never inside a formula.
void TestFrmZadanie::aStepWrapsBetweenWordsOnly()
{
    QFETCH(QString, task);
    QFETCH(int, line);
    QFETCH(QString, drawn);
    solve(task);
    control<QPushButton>(m_window, "cmdShow")->click();
    const QString step = listed().value(line);
    // The list itself holds neither U+00A0 (no-break space) nor U+2060 (word joiner); only
    // drawnStep adds them.
    QVERIFY(!step.contains(QChar(0x00A0)) && !step.contains(QChar(0x2060)));
    const QString shown = drawnStep(step);
    // Line mode finds every place the drawn text may wrap.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
    // toNextBoundary gives −1 after the last boundary, and a boundary at shown.size() is the end
    // of the text, so both end the loop; each inner break must come right after an ordinary space.
    for (qsizetype at = breaks.toNextBoundary(); at >= 0 && at < shown.size();
         at = breaks.toNextBoundary())
        QCOMPARE(shown.at(at - 1), QLatin1Char(' '));
    // Word joiners are dropped and no-break spaces are shown as "_", so the expected text marks
    // where breaking is barred.
    QCOMPARE(QString(shown).remove(QChar(0x2060)).replace(QChar(0x00A0), QLatin1Char('_')), drawn);
}

void TestFrmZadanie::aLongerPasteIsSaidNotCut()
{
    QLineEdit *line = control<QLineEdit>(m_window, "txtTask");
    line->setText(QStringLiteral("2x = 1"));
    line->setFocus();
    // Moves the cursor to the end with no selection, so a paste would be appended.
    line->end(false);
    // 200 001 characters: one more than the line holds.
    const QString longer = QStringLiteral(" + 0x").repeated(40000) + QLatin1Char('1');
    QGuiApplication::clipboard()->setText(longer);
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    // QTRY_COMPARE retries until its timeout, since the message may appear after the key event has
    // been handled.
    QTRY_COMPARE(answer(),
        QStringLiteral("В строке не больше 200 000 знаков: вставленный текст длиннее, он не "
                       "вставлен."));
    // The paste is refused whole, and the earlier text stays as it was.
    QCOMPARE(line->text(), QStringLiteral("2x = 1"));

    // What fits is pasted whole.
    line->clear();
    // 199995 characters plus " = 1" make 199999, under the limit, so the paste goes into the
    // emptied line unchanged.
    QGuiApplication::clipboard()->setText(longer.left(199995) + QStringLiteral(" = 1"));
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(line->text().size(), 199999);
    control<QPushButton>(m_window, "cmdMath")->click();
    // The long task only has to be read; whether it is solved or refused does not matter here.
    QVERIFY(answer().startsWith(QStringLiteral("Ответ: "))
        || answer().startsWith(QStringLiteral("Это задание")));
}

void TestFrmZadanie::keysTypeWhatTheKeyboardLacks()
{
    QLineEdit *line = control<QLineEdit>(m_window, "txtTask");
    line->setText(QStringLiteral("x 0"));
    // The cursor goes after "x", before " 0".
    line->setCursorPosition(1);
    // Trace: cmdKey_0 after the letter types "²" (x² 0), and cmdKey_3 types "−" (x²− 0). The
    // insert adds "4x " (x²−4x  0), and cmdKey_2 types "≥" between the two spaces, giving "x²−4x ≥
    // 0".
    control<QPushButton>(m_window, "cmdKey_0")->click();
    control<QPushButton>(m_window, "cmdKey_3")->click();
    line->insert(QStringLiteral("4x "));
    control<QPushButton>(m_window, "cmdKey_2")->click();
    QCOMPARE(line->text(), QStringLiteral("x²−4x ≥ 0"));
    solve(line->text());
    QCOMPARE(answer(), QStringLiteral("Ответ: x ∈ (−∞; 0] ∪ [4; +∞)"));
}

void TestFrmZadanie::squareKeyTypesWhatIsMeant_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("typed");

    // The square key types "x²" where no base comes before the cursor: at the start, or after a
    // space, a sign or an opening bracket.
    QTest::newRow("empty line") << "" << 0 << 1 << "x²";
    // After a letter, a digit or a closing bracket it types only "²", squaring what is already
    // there.
    QTest::newRow("after a letter") << "3x" << 2 << 1 << "3x²";
    QTest::newRow("after a digit") << "= 2" << 3 << 1 << "= 2²";
    QTest::newRow("after a closing bracket") << "(x − 1)" << 7 << 1 << "(x − 1)²";
    QTest::newRow("after a space") << "x + " << 4 << 1 << "x + x²";
    QTest::newRow("after a sign") << "2−" << 2 << 1 << "2−x²";
    QTest::newRow("after an opening bracket") << "(" << 1 << 1 << "(x²";
    // Cursor 1 is after "3", so the 3 is squared.
    QTest::newRow("in the middle") << "3 = 0" << 1 << 1 << "3² = 0";
    // A second press right after the square adds nothing more.
    QTest::newRow("pressed twice") << "" << 0 << 2 << "x²";
    QTest::newRow("pressed twice after a letter") << "y" << 1 << 2 << "y²";
}

void TestFrmZadanie::squareKeyTypesWhatIsMeant()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, presses);
    QFETCH(QString, typed);

    QLineEdit *line = control<QLineEdit>(m_window, "txtTask");
    line->setText(text);
    line->setCursorPosition(cursor);
    for (int i = 0; i < presses; ++i)
        control<QPushButton>(m_window, "cmdKey_0")->click();
    QCOMPARE(line->text(), typed);
}

// The keys type into the line last typed in, also when they are reached by
// Tab, and give the focus back to it.
void TestFrmZadanie::keysTypeIntoTheLineLastTypedIn()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The switch shows txtTask_1; a key must type into the line used last, not into txtTask.
    control<QCheckBox>(m_window, "chkSystem")->setChecked(true);
    QLineEdit *second = control<QLineEdit>(m_window, "txtTask_1");
    second->setFocus();
    QTest::keyClicks(second, QStringLiteral("x"));
    auto *key = control<QPushButton>(m_window, "cmdKey_2");
    // The focus goes onto the key itself, as Tab would put it there, and Space then presses it.
    key->setFocus();
    QTest::keyClick(key, Qt::Key_Space);
    QCOMPARE(second->text(), QStringLiteral("x≥"));
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(control<QLineEdit>(m_window, "txtTask")->text(), QString());
    m_window->hide();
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
    // The task is only typed, not solved; the graph is made from the text.
    control<QLineEdit>(m_window, "txtTask")->setText(QStringLiteral("0,5x^2 − x = 1"));
    frmGraph *graph = m_test->forms.form<frmGraph>();
    bool shown = false;
    // The graph opens modally; the callback records which window it is and closes it so
    // cmdGraph_Click returns.
    whenModal([&](QWidget *modal) {
        shown = modal == graph;
        graph->cmdClose_Click();
    });
    // invokeMethod calls the slot cmdGraph_Click by name, with no button click.
    QMetaObject::invokeMethod(m_window, "cmdGraph_Click");
    QVERIFY(shown);
    // As the pupil typed them, with the panel open and meetings marked.
    QCOMPARE(control<QLineEdit>(graph, "txtFormula")->text(), QStringLiteral("0,5x^2 − x"));
    QCOMPARE(control<QLineEdit>(graph, "txtFormula_1")->text(), QStringLiteral("1"));
    QCOMPARE(control<QLineEdit>(graph, "txtFormula_2")->text(), QString());
    QVERIFY(control<QCheckBox>(graph, "chkMeetings")->isChecked());
    QVERIFY(control<QWidget>(graph, "fraExplore")->isVisibleTo(graph));
}

void TestFrmZadanie::graphHoldsEveryListedPoint_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<bool>("equalUnits");
    QTest::addColumn<QStringList>("lines"); // among those listed

    // The curves y = x² and y = 4x meet at x = 0 and x = 4, that is at (0; 0) and (4; 16).
    QTest::newRow("both roots of x² = 4x")
        << "x² = 4x" << false << QStringList { "Пересечения графиков 1 и 2: (0; 0), (4; 16)" };
    // The halves of the circle end on the axis and meet there; a circle is
    // drawn round.
    QTest::newRow("a line and a circle")
        << "{x + y = 5; x² + y² = 13}" << true
        << QStringList { "Пересечения графиков 1 и 2: (2; 3), (3; 2)",
               "   Нули: x = −3,6056; x = 3,6056",
               "Пересечения графиков 2 и 3: (−3,6056; 0), (3,6056; 0)" };
    // (±20; 400) lie far from the origin, so the scales must reach past 20 and 400.
    QTest::newRow("roots far out")
        << "x² = 400" << false
        << QStringList { "Пересечения графиков 1 и 2: (−20; 400), (20; 400)" };
}

// The graph opened from the task shows every point that its panel lists, at
// scales of 1, 2 or 5 times a power of ten.
void TestFrmZadanie::graphHoldsEveryListedPoint()
{
    QFETCH(QString, task);
    QFETCH(bool, equalUnits);
    QFETCH(QStringList, lines);

    control<QLineEdit>(m_window, "txtTask")->setText(task);
    frmGraph *graph = m_test->forms.form<frmGraph>();
    whenModal([&](QWidget *) { graph->cmdClose_Click(); });
    QMetaObject::invokeMethod(m_window, "cmdGraph_Click");
    // The checks below need a finished drawing.
    QVERIFY(!graph->isDrawing());

    QStringList listed;
    const auto *list = control<QListWidget>(graph, "lstPoints");
    for (int row = 0; row < list->count(); ++row)
        listed << list->item(row)->text();
    // On failure, the message lists what the panel does hold.
    for (const QString &line : lines)
        QVERIFY2(listed.contains(line), qPrintable(listed.join('\n')));

    const double mx = NumberFromText(control<QLineEdit>(graph, "txtMX")->text());
    const double my = NumberFromText(control<QLineEdit>(graph, "txtMY")->text());
    const auto *area = control<DrawingSurface>(graph, "picDraw");
    if (equalUnits) {
        // Equal units mean the same value per pixel on both axes; QCOMPARE compares doubles
        // fuzzily.
        QCOMPARE(mx / area->width(), my / area->height());
    } else {
        for (const double scale : { mx, my }) {
            // power is 10 raised to the scale's decade, for example scale 500 gives log10 ≈ 2,699,
            // floor 2, power 100 and leading 5. The 1e-9 stops an exact power such as 1000, whose
            // log10 may come out just under 3, from falling into the decade below.
            const double power = std::pow(10.0, std::floor(std::log10(scale) + 1e-9));
            const double leading = scale / power;
            QVERIFY2(qFuzzyCompare(leading, 1.0) || qFuzzyCompare(leading, 2.0)
                    || qFuzzyCompare(leading, 5.0),
                qPrintable(QString::number(scale)));
        }
    }
    // The x range is symmetric, from −mx to mx.
    QCOMPARE(NumberFromText(control<QLineEdit>(graph, "txtX1")->text()), -mx);
    QCOMPARE(NumberFromText(control<QLineEdit>(graph, "txtX2")->text()), mx);
    // Every marked point inside the area.
    const QRectF inside(QPointF(0, 0), QSizeF(area->size()));
    QVERIFY(!area->marks().dots().empty());
    for (const QPointF &dot : area->marks().dots())
        QVERIFY(inside.contains(dot));
    // Matches pairs "(x; y)" as the panel writes them, with U+2212 as the minus sign and a decimal
    // comma; a line without a bracketed pair, such as the zeros line, gives no match.
    QRegularExpression point(QStringLiteral("\\((−?[0-9,]+); (−?[0-9,]+)\\)"));
    for (const QString &line : std::as_const(listed)) {
        auto found = point.globalMatch(line);
        while (found.hasNext()) {
            const auto match = found.next();
            // NumberFromText is given an ASCII '-' in place of U+2212.
            const auto number = [](QString text) {
                return NumberFromText(text.replace(QStringLiteral("−"), QStringLiteral("-")));
            };
            // Each listed coordinate must lie strictly within ±mx and ±my, so it falls inside the
            // drawn range.
            QVERIFY2(std::fabs(number(match.captured(1))) < mx
                    && std::fabs(number(match.captured(2))) < my,
                qPrintable(line));
        }
    }
}

void TestFrmZadanie::systemOnTwoAndThreeLines()
{
    const int designHeight = m_window->height();
    QLineEdit *second = control<QLineEdit>(m_window, "txtTask_1");
    QLineEdit *third = control<QLineEdit>(m_window, "txtTask_2");
    // Before the switch is on, only the first line is shown.
    QVERIFY(!second->isVisibleTo(m_window));
    control<QCheckBox>(m_window, "chkSystem")->setChecked(true);
    QVERIFY(second->isVisibleTo(m_window));
    QVERIFY(!third->isVisibleTo(m_window));
    // What lies under the lines makes room for the second one.
    QCOMPARE(m_window->height(), designHeight + 32);
    // cmdMath moves below the second line rather than being covered by it.
    QVERIFY(control<QPushButton>(m_window, "cmdMath")->y() > second->geometry().bottom());

    control<QLineEdit>(m_window, "txtTask")->setText(QStringLiteral("x + y = 5"));
    second->setText(QStringLiteral("x² + y² = 13"));
    control<QPushButton>(m_window, "cmdMath")->click();
    QCOMPARE(answer(), QStringLiteral("Ответ: (2; 3), (3; 2)"));

    // A piece that cannot be read is selected in its own line.
    second->setText(QStringLiteral("x ^ = 2"));
    control<QPushButton>(m_window, "cmdMath")->click();
    QCOMPARE(answer(), QStringLiteral("Не удалось прочитать задание: после «^» нет числа"));
    // The selection is made in the second line, where the bad "^" is.
    QCOMPARE(second->selectedText(), QStringLiteral("^"));

    // A third line for a system of three inequalities.
    control<QPushButton>(m_window, "cmdAdd")->click();
    QVERIFY(third->isVisibleTo(m_window));
    control<QLineEdit>(m_window, "txtTask")->setText(QStringLiteral("x > −1"));
    second->setText(QStringLiteral("x < 4"));
    third->setText(QStringLiteral("2x + 1 > 0"));
    // x > −1, x < 4 and 2x + 1 > 0 (that is x > −0,5) share (−0,5; 4).
    control<QPushButton>(m_window, "cmdMath")->click();
    QCOMPARE(answer(), QStringLiteral("Ответ: x ∈ (−0,5; 4)"));
    // A row of the number line for each inequality, on one axis.
    const auto *view = control<NumberLineView>(m_window, "picNumberLine");
    // There is one row per inequality, three here.
    QCOMPARE(int(view->rows().size()), 3);
    QVERIFY(!view->picture().isNull());

    // Without the switch only the first line counts again.
    control<QCheckBox>(m_window, "chkSystem")->setChecked(false);
    QVERIFY(!second->isVisibleTo(m_window));
    QCOMPARE(m_window->height(), designHeight);
    // Turning the switch off clears the answer, and the next Solve reads txtTask alone, x > −1.
    QCOMPARE(answer(), QString());
    control<QPushButton>(m_window, "cmdMath")->click();
    QCOMPARE(answer(), QStringLiteral("Ответ: x ∈ (−1; +∞)"));
}

void TestFrmZadanie::copiesTheTaskTheStepsAndTheNumberLine()
{
    solve(QStringLiteral("(x − 2)/(x + 3) ≥ 0"));
    QAction *copy = nullptr;
    // The copy action is found by its text among the window's actions; the loop keeps the last
    // match.
    for (QAction *action : m_window->actions()) {
        if (action->text() == QStringLiteral("Копировать решение"))
            copy = action;
    }
    QVERIFY(copy);
    copy->trigger();
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    // The copy starts with a heading line, a blank line and then the task line.
    QVERIFY(copied->text().startsWith(
        QStringLiteral("Задание как в учебнике\n\nЗадание: (x − 2)/(x + 3) ≥ 0\n")));
    QVERIFY(copied->text().contains(QStringLiteral("Ответ: x ∈ (−∞; −3) ∪ [2; +∞)")));
    // The number line goes to the clipboard as an image beside the text.
    QVERIFY(!qvariant_cast<QImage>(copied->imageData()).isNull());
}

void TestFrmZadanie::copiesASystemLineByLine_data()
{
    QTest::addColumn<QStringList>("lines"); // as typed, a line each
    QTest::addColumn<QStringList>("copied");

    QTest::newRow("on two lines") << QStringList { "2x-4>0",
        "3-x>=-1" } << QStringList { "Задание — система:", "    2x-4>0", "    3-x>=-1" };
    QTest::newRow("on one line") << QStringList { "2x − 4 > 0; 3 − x ≥ −1" }
                                 << QStringList { "Задание — система:", "    2x − 4 > 0",
                                        "    3 − x ≥ −1" };
    QTest::newRow("in braces") << QStringList { "{x + y = 5; x² + y² = 13}" }
                               << QStringList { "Задание — система:", "    x + y = 5",
                                      "    x² + y² = 13" };
    QTest::newRow("no system") << QStringList { "(x + 1)(x − 2) = 0" }
                               << QStringList { "Задание: (x + 1)(x − 2) = 0" };
}

// A system goes to paper and the clipboard as a system: a line of it under
// another.
void TestFrmZadanie::copiesASystemLineByLine()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, copied);
    // The switch is needed only when a task is typed on more than one line.
    if (lines.size() > 1)
        control<QCheckBox>(m_window, "chkSystem")->setChecked(true);
    // Only three lines exist, so lines may hold at most three entries.
    const char *names[] = { "txtTask", "txtTask_1", "txtTask_2" };
    for (int i = 0; i < lines.size(); ++i)
        control<QLineEdit>(m_window, names[i])->setText(lines[i]);
    control<QPushButton>(m_window, "cmdMath")->click();
    QAction *copy = nullptr;
    for (QAction *action : m_window->actions()) {
        if (action->text() == QStringLiteral("Копировать решение"))
            copy = action;
    }
    QVERIFY(copy);
    copy->trigger();
    const QStringList text = QApplication::clipboard()->mimeData()->text().split('\n');
    // mid(2) skips the heading and the blank line. Each system line is then indented by four
    // spaces under the system heading, whether it was typed on separate lines, separated by ";" or
    // given in braces.
    QCOMPARE(text.mid(2, copied.size()), copied);
}

void TestFrmZadanie::enterSolves()
{
    // The window is shown so the key press goes through its normal key handling.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QLineEdit *line = control<QLineEdit>(m_window, "txtTask");
    line->setText(QStringLiteral("2x = 7"));
    // Return in the task line solves, as cmdMath does.
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(answer(), QStringLiteral("Ответ: x = 3,5"));
    m_window->hide();
}

void TestFrmZadanie::checksThePupilsAnswer_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("verdict");

    // The roots may be given in any order and with "x=" before them.
    QTest::newRow("right") << QStringLiteral("x² − 5x + 6 = 0") << QStringLiteral("x=3, x=2")
                           << QStringLiteral("Верно!");
    QTest::newRow("a root outside the domain")
        << QStringLiteral("(x² − 9)/(x − 3) = 0") << QStringLiteral("-3; 3")
        << QStringLiteral("Лишний корень: 3 — при x = 3 знаменатель обращается в нуль");
    // 3(x − 1) = 2x + 5 gives x = 8; for 7 the left side is 3*6 = 18 and the right side is 2*7 + 5
    // = 19.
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
    // The answer check widget is found by its type.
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
    // Return in the answer line checks the answer only; the task is not solved.
    QTest::keyClick(check->line(), Qt::Key_Return);
    QCOMPARE(check->verdictText(), QStringLiteral("Верно!"));
    QCOMPARE(answer(), QString());
    m_window->hide();
}

void TestFrmZadanie::unreadableAnswerSelectsTheBadPiece_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("selected");

    QTest::newRow("unknown sign") << QStringLiteral("x² = 4") << QStringLiteral("2; #")
                                  << QStringLiteral(
                                         "Не удалось прочитать ответ: непонятный знак «#»")
                                  << QStringLiteral("#");
    // The selection covers the whole piece "2x₂".
    QTest::newRow("number glued to x")
        << QStringLiteral("x² − 5x + 6 = 0") << QStringLiteral("x₁ = 3; 2x₂ = 2")
        << QStringLiteral("Не удалось прочитать ответ: перед x стоит число: в ответе пишут x = …")
        << QStringLiteral("2x₂");
}

void TestFrmZadanie::unreadableAnswerSelectsTheBadPiece()
{
    QFETCH(QString, task);
    QFETCH(QString, mine);
    QFETCH(QString, verdict);
    QFETCH(QString, selected);
    auto *check = m_window->findChild<AnswerCheck *>();
    control<QLineEdit>(m_window, "txtTask")->setText(task);
    check->line()->setText(mine);
    check->button()->click();
    QCOMPARE(check->verdictText(), verdict);
    QCOMPARE(check->line()->selectedText(), selected);
}

void TestFrmZadanie::hintsShowTheSolutionStepByStep()
{
    const int designHeight = m_window->height();
    control<QLineEdit>(m_window, "txtTask")->setText(QStringLiteral("x² − 5x + 6 = 0"));
    // This is the full list the window would show, built from the same solver outside the window;
    // it has six steps.
    const QStringList whole = ShownSolution(SolveTask(QStringLiteral("x² − 5x + 6 = 0")));
    QCOMPARE(whole.size(), 6);
    auto *hint = control<QPushButton>(m_window, "cmdHint");
    auto *show = control<QPushButton>(m_window, "cmdShow");
    for (int shown = 1; shown <= whole.size(); ++shown) {
        // Each hint adds one step to the list.
        hint->click();
        QCOMPARE(listed(), whole.mid(0, shown));
        // The whole solution is there to be shown at any step.
        QVERIFY(show->isEnabled());
        // The answer comes with the last step, as «Решить» gives it.
        QCOMPARE(
            answer(), shown < whole.size() ? QString() : QStringLiteral("Ответ: x₁ = 2; x₂ = 3"));
    }
    QVERIFY(m_window->height() > designHeight);

    // Past the last step the list stays whole, and the answer line says so.
    hint->click();
    QCOMPARE(listed(), whole);
    // After the last step, a second line of the answer says the solution is shown in full.
    QCOMPARE(answer(), QStringLiteral("Ответ: x₁ = 2; x₂ = 3\nРешение показано полностью"));

    // «Решить», then «Показать решение» shows it whole at once.
    control<QPushButton>(m_window, "cmdMath")->click();
    show->click();
    QCOMPARE(listed(), whole);
}

// A hint with the whole solution in view (after «Показать решение») does not
// start it over.
void TestFrmZadanie::hintAfterTheWholeSolutionKeepsIt()
{
    solve(QStringLiteral("x² − 5x + 6 > 0"));
    control<QPushButton>(m_window, "cmdShow")->click();
    const QStringList whole = listed();
    // More than two steps, so a restart from the first step would show as a shorter list.
    QVERIFY(whole.size() > 2);
    control<QPushButton>(m_window, "cmdHint")->click();
    QCOMPARE(listed(), whole);
    QCOMPARE(answer(), QStringLiteral("Ответ: x ∈ (−∞; 2) ∪ (3; +∞)\nРешение показано полностью"));
    QVERIFY(control<NumberLineView>(m_window, "picNumberLine")->line());

    // Hints from the first step once the list is put away by a change.
    control<QLineEdit>(m_window, "txtTask")->setText(QStringLiteral("x² − 5x + 6 < 0"));
    // setText changes the task, so the list goes.
    QVERIFY(listed().isEmpty());
    control<QPushButton>(m_window, "cmdHint")->click();
    QCOMPARE(listed().size(), 1);
    QCOMPARE(answer(), QString());
}

// Tab goes only to what the pupil sees: not to the solution list below the
// window's edge, nor to a line of a system that is not shown; it reaches
// the keys under the line.
void TestFrmZadanie::everyTabStopIsInView()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    control<QLineEdit>(m_window, "txtTask")->setFocus();
    // Follows Tab from the focused widget for at most 40 stops, so the walk always ends. It stops
    // early with "unseen" and the widget's name when focus reaches a widget that is hidden or
    // whose centre lies outside the window.
    const auto walk = [this] {
        QStringList names;
        for (int i = 0; i < 40; ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus)
                break;
            // The focus widget's rectangle in window coordinates, used for the centre test.
            const QRect inWindow(focus->mapTo(m_window, QPoint(0, 0)), focus->size());
            if (!focus->isVisible() || !m_window->rect().contains(inWindow.center()))
                return QStringList { QStringLiteral("unseen ") + focus->objectName() };
            names << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        return names;
    };
    // With the solution shown and then put away by a change of the task.
    solve(QStringLiteral("x² = 4x"));
    control<QPushButton>(m_window, "cmdShow")->click();
    // The change puts the list away below the window's edge, where Tab must not reach it.
    control<QLineEdit>(m_window, "txtTask")->insert(QStringLiteral(" "));
    // Focus goes back to the task line as the start of the walk.
    control<QLineEdit>(m_window, "txtTask")->setFocus();
    const QStringList stops = walk();
    QVERIFY2(!stops.join(' ').contains(QStringLiteral("unseen")), qPrintable(stops.join(' ')));
    QVERIFY(!stops.contains(QStringLiteral("lstShow")));
    for (const char *key : { "cmdKey_0", "cmdKey_1", "cmdKey_2", "cmdKey_3" })
        QVERIFY2(stops.contains(QLatin1String(key)), qPrintable(stops.join(' ')));
    m_window->hide();
}

void TestFrmZadanie::menuLinkOpensTheWindowAndEscCloses()
{
    bool shown = false;
    whenModal([&](QWidget *modal) {
        shown = modal == m_window;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    // Link 11 opens this window modally; the callback sees it and presses Escape, which closes it
    // so openLink returns.
    frmMenu::openLink(m_test->forms, 11);
    QVERIFY(shown);
    QVERIFY(!m_window->isVisible());
}

SOLVIKA_TEST_MAIN(TestFrmZadanie)
#include "tst_frmzadanie.moc"
