/*
 * Tests the graph window frmGraph through controls found by object name and through TestForms
 * doubles. Those doubles record messages, warnings, questions and colour, file and print requests,
 * answer from queued replies, and hold the stored settings. init builds fresh doubles and a graph
 * window for every test, and cleanup unloads the forms and runs deferred deletes before dropping
 * them. Drawings are judged by reading pixels of the DrawingSurface picture at user coordinates.
 * Drawings longer than a slice keep running after the click and are driven here by runSlice,
 * stopped by Esc, or stopped by closing.
 */
#include "app/frmmenu.h"
#include "common/filetesting.h"
#include "common/uitesting.h"
#include "core/numbertext.h"
#include "graph/ui/drawingexport.h"
#include "graph/ui/frmgraph.h"
#include "graph/ui/plotjob.h"
#include "windows/appearance.h"

#include <QClipboard>
#include <QPainter>
#include <QProgressBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// A pixel of the drawing in the user coordinates of the default scale
// (x from -12 to 12, y from -4 to 4 on 480 by 384 pixels).
QColor pixelAt(const frmGraph *graph, double x, double y)
{
    // With the default scale, user (3, 1) maps to pixel (240 + 3·20, 192 − 1·48) = (300, 144).
    const QPointF pixel = control<DrawingSurface>(graph, "picDraw")->pixelOf(x, y);
    return control<DrawingSurface>(graph, "picDraw")
        ->picture()
        .pixelColor(qRound(pixel.x()), qRound(pixel.y()));
}

// True only when every pixel equals the colour, so a single drawn pixel of any other colour fails
// it.
bool isBlank(const QImage &picture, const QColor &color)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != color)
                return false;
        }
    }
    return true;
}

// Stops at the first match in the column. One dot is enough to find a dotted grid line.
bool columnHolds(const QImage &picture, int column, const QColor &color)
{
    for (int y = 0; y < picture.height(); ++y) {
        if (picture.pixelColor(column, y) == color)
            return true;
    }
    return false;
}

} // namespace

class TestFrmGraph : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controls();
    void emptyBoxIsReported_data();
    void emptyBoxIsReported();
    void stepThatLeavesXDrawsNothing_data();
    void stepThatLeavesXDrawsNothing();
    void drawsWhileHidden();
    void drawingEnds_data();
    void drawingEnds();
    void boxThatIsNoNumberIsNamed_data();
    void boxThatIsNoNumberIsNamed();
    void notANumberLiftsThePen_data();
    void notANumberLiftsThePen();
    void formulaAsAPupilWritesIt_data();
    void formulaAsAPupilWritesIt();
    void unreadableFormulaIsSaid_data();
    void unreadableFormulaIsSaid();
    void gridLiesOverTheGraph();
    void uncheckingRedrawsWithoutGrid();
    void colorsPersistThroughReload();
    void colorButtons_data();
    void colorButtons();
    void savesBitmap();
    void savedParabolaMatchesReference();
    void savesPngAndSvg_data();
    void savesPngAndSvg();
    void completedNameIsAskedBeforeReplacing();
    void extensionAloneIsNoName();
    void fullDiskLeavesThePictureAsItWas_data();
    void fullDiskLeavesThePictureAsItWas();
    void copyLeavesTextBoxesTheirOwn_data();
    void copyLeavesTextBoxesTheirOwn();
    void printsThroughDialog();
    void coordinatesUnderPointer_data();
    void coordinatesUnderPointer();
    void unreadableStoredColorKeepsDesignColor();
    void newClickReplacesRunningDrawing();
    void hidingStopsDrawing();
    void endlessDrawingStaysStoppable();
    void longDrawingShowsItsProgress();
    void menuLinkOpensWindow();

private:
    // Rebuilt in init, so each test gets its own dialogs, settings and forms.
    std::unique_ptr<TestForms> m_test;
    // Belongs to the current TestForms. A test that unloads it must fetch the new window before
    // cleanup uses it.
    frmGraph *m_graph = nullptr;
};

void TestFrmGraph::init()
{
    m_test = std::make_unique<TestForms>();
    m_graph = m_test->forms.form<frmGraph>();
}

void TestFrmGraph::cleanup()
{
    // The forms go first and their deferred deletes are run, so no window outlives the doubles it
    // talks to when reset destroys them.
    m_test->forms.unloadAll();
    processDeferredDeletes();
    m_test.reset();
}

void TestFrmGraph::controls()
{
    auto *lblInfo_0 = control<QLabel>(m_graph, "lblInfo_0");
    auto *lblY = control<QLabel>(m_graph, "lblY");
    auto *txtFormula = control<QLineEdit>(m_graph, "txtFormula");
    auto *cmdDraw = control<QPushButton>(m_graph, "cmdDraw");
    auto *cmdClose = control<QPushButton>(m_graph, "cmdClose");
    auto *cmdSave = control<QPushButton>(m_graph, "cmdSave");
    auto *optSet = control<QPushButton>(m_graph, "optSet");
    auto *picDraw = control<DrawingSurface>(m_graph, "picDraw");
    QCOMPARE(lblInfo_0->text(), QStringLiteral("Построение графиков"));
    QCOMPARE(lblY->text(), QStringLiteral("y ="));
    QCOMPARE(txtFormula->text(), QString());
    QVERIFY(txtFormula->font().bold());
    // The expected default text and maximum length of each number box.
    const struct {
        const char *name;
        const char *text;
        int maxLength;
    } boxes[] = { { "txtMX", "12", 3 }, { "txtMY", "4", 3 }, { "txtLineWidth", "2", 1 },
        { "txtX1", "-10", 4 }, { "txtX2", "10", 4 }, { "txtX3", "0,09", 5 } };
    for (const auto &box : boxes) {
        QCOMPARE(control<QLineEdit>(m_graph, box.name)->text(), QString::fromUtf8(box.text));
        QCOMPARE(control<QLineEdit>(m_graph, box.name)->maxLength(), box.maxLength);
    }
    QCOMPARE(cmdDraw->text(), QStringLiteral("&Строить"));
    QCOMPARE(cmdClose->text(), QStringLiteral("&Закрыть"));
    QCOMPARE(cmdSave->toolTip(), QStringLiteral("Сохранить график как рисунок"));
    QCOMPARE(optSet->text(), QStringLiteral("Показывать сетку"));
    // A first run: white lines on black, a green grid, shown.
    QCOMPARE(m_graph->lineColor(), colorFromBgr(0xFFFFFF));
    QCOMPARE(m_graph->drawColor(), colorFromBgr(0x000000));
    QCOMPARE(m_graph->tableColor(), colorFromBgr(0x00C000));
    QVERIFY(optSet->isChecked());
    // Before any drawing the picture is filled with the background colour only.
    QVERIFY(isBlank(picDraw->picture(), Qt::black));
}

// Each box that must not be empty, with its message. Both scale boxes share one message, and both
// x limits share another.
void TestFrmGraph::emptyBoxIsReported_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    const auto row = [](const char *name, const char *box, const char *message) {
        QTest::newRow(name) << QString::fromUtf8(box) << QString::fromUtf8(message);
    };

    row("MX", "txtMX", "Вы забыли ввести масштаб!");
    row("MY", "txtMY", "Вы забыли ввести масштаб!");
    row("line width", "txtLineWidth", "Вы забыли ввести толщину линии!");
    row("X1", "txtX1", "Вы забыли ввести значение пределов Х!");
    row("X2", "txtX2", "Вы забыли ввести значение пределов Х!");
    row("step", "txtX3", "Вы забыли ввести шаг!");
    row("formula", "txtFormula", "Вы забыли ввести уравнение!");
}

void TestFrmGraph::emptyBoxIsReported()
{
    QFETCH(QString, box);
    QFETCH(QString, message);

    // Checking focus needs an active window, since focusWidget only follows focus in the active
    // one.
    m_graph->show();
    QVERIFY(QTest::qWaitForWindowActive(m_graph));
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x"));
    // A valid first drawing gives a picture that the failed draw must leave untouched.
    m_graph->cmdDraw_Click();
    const QImage drawn = control<DrawingSurface>(m_graph, "picDraw")->picture();

    auto *emptied = m_graph->findChild<QLineEdit *>(box);
    emptied->clear();
    // Focus is moved away first, so the check below shows that the failed draw put it into the
    // emptied box.
    control<QPushButton>(m_graph, "cmdDraw")->setFocus();
    // Cleared so that the count below sees only the failed draw's message.
    m_test->dialogs.messages.clear();
    m_graph->cmdDraw_Click();

    QCOMPARE(m_test->dialogs.messages.size(), 1);
    QCOMPARE(m_test->dialogs.messages.first().title, QStringLiteral("Информация!"));
    QCOMPARE(m_test->dialogs.messages.first().text, message);
    QCOMPARE(QApplication::focusWidget(), emptied);
    QCOMPARE(control<DrawingSurface>(m_graph, "picDraw")->picture(), drawn); // nothing cleared
}

void TestFrmGraph::stepThatLeavesXDrawsNothing_data()
{
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("message");

    // A zero step has its own message. Steps too small to change x share the other one.
    const QString tooSmall = QStringLiteral("Шаг слишком мал: x не изменяется");
    QTest::newRow("zero") << "-10"
                          << "0,0" << QStringLiteral("Шаг не может быть равен нулю!");
    // -10 + 1E-17 is -10 again: the drawing would never end.
    QTest::newRow("below the precision of x") << "-10"
                                              << "1E-17" << tooSmall;
    QTest::newRow("far below") << "-10"
                               << "1E-99" << tooSmall;
    // Doubles near 1E16 lie 2 apart, so a step of 1 is as lost there as 1E-17 is at −10.
    QTest::newRow("at a huge first x") << "1E16"
                                       << "1" << tooSmall;
}

void TestFrmGraph::stepThatLeavesXDrawsNothing()
{
    QFETCH(QString, x1);
    QFETCH(QString, step);
    QFETCH(QString, message);

    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x"));
    control<QLineEdit>(m_graph, "txtX1")->setText(x1);
    control<QLineEdit>(m_graph, "txtX3")->setText(step);
    m_graph->cmdDraw_Click();
    QCOMPARE(m_test->dialogs.messages.size(), 1);
    QCOMPARE(m_test->dialogs.messages.first().title, QStringLiteral("Информация!"));
    QCOMPARE(m_test->dialogs.messages.first().text, message);
    // The check comes before anything is drawn: the picture stays all black, without even the
    // axes.
    QVERIFY(isBlank(control<DrawingSurface>(m_graph, "picDraw")->picture(), Qt::black));
}

// The window is never shown, yet the click draws into its picture at once.
void TestFrmGraph::drawsWhileHidden()
{
    // The grid is drawn over the graph, so it is turned off to keep the checked pixels white.
    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x^2"));
    QVERIFY(!m_graph->isVisible());
    m_graph->cmdDraw_Click();
    QVERIFY(m_test->dialogs.messages.isEmpty());
    QCOMPARE(pixelAt(m_graph, 0, 0), QColor(Qt::white));       // the axes cross
    QCOMPARE(pixelAt(m_graph, -6, 0), QColor(Qt::white));      // x axis
    QCOMPARE(pixelAt(m_graph, -1.5, 2.25), QColor(Qt::white)); // on the parabola
    // (1,5; 0,5) is off the curve, whose value there is 2,25.
    QCOMPARE(pixelAt(m_graph, 1.5, 0.5), QColor(Qt::black));   // beside it
}

// Each row sets one box and names how the drawing must end. It states whether the overflow message
// appears and whether anything, the axes at least, was drawn.
void TestFrmGraph::drawingEnds_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("overflowMessage");
    QTest::addColumn<bool>("axesDrawn");

    const auto row = [](const char *name, const char *formula, const char *box, const char *text,
                         bool overflowMessage, bool axesDrawn) {
        QTest::newRow(name) << QString::fromUtf8(formula) << QString::fromUtf8(box)
                            << QString::fromUtf8(text) << overflowMessage << axesDrawn;
    };
    // X runs from -1 to 1 unless the row changes it.
    row("1/x through 0", "1/x", "txtX3", "0,5", true, true);
    // From −1 to 1 with step 0,5 the points are −1, −0,5, 0, 0,5 and 1, so x = 0 is reached
    // exactly. There 1/x brings the overflow message, while 0/0 only leaves a gap.
    row("x/x through 0 leaves a gap", "x/x", "txtX3", "0,5", false, true);
    row("huge y", "x*1E300", "txtX3", "0,5", true, true);
    // From −1 a step of −1 moves away from X2 = 1. The drawing ends with the axes and no message.
    row("step away from X2", "x", "txtX3", "-1", false, true);
    row("X1 beyond X2", "x", "txtX1", "5", false, true);
    // A scale of 0 leaves the picture all black, with no axes either.
    row("scale of 0", "x", "txtMX", "0", false, false);
    row("line width 0", "x", "txtLineWidth", "0", false, true);
    // Line widths of 0 and 9 still draw and report nothing.
    row("line width 9", "x", "txtLineWidth", "9", false, true);
}

void TestFrmGraph::drawingEnds()
{
    QFETCH(QString, formula);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, overflowMessage);
    QFETCH(bool, axesDrawn);

    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    control<QLineEdit>(m_graph, "txtFormula")->setText(formula);
    control<QLineEdit>(m_graph, "txtX1")->setText(QStringLiteral("-1"));
    control<QLineEdit>(m_graph, "txtX2")->setText(QStringLiteral("1"));
    m_graph->findChild<QLineEdit *>(box)->setText(text);
    m_graph->cmdDraw_Click();

    if (overflowMessage) {
        QCOMPARE(m_test->dialogs.messages.size(), 1);
        QCOMPARE(m_test->dialogs.messages.first().title, QStringLiteral("Ошибка"));
        QCOMPARE(m_test->dialogs.messages.first().text,
            QStringLiteral("Введены слишком большие данные!"));
    } else {
        QVERIFY(m_test->dialogs.messages.isEmpty());
    }
    QCOMPARE(
        !isBlank(control<DrawingSurface>(m_graph, "picDraw")->picture(), Qt::black), axesDrawn);
    // Whatever the row, no drawing is left running afterwards.
    QVERIFY(!m_graph->isDrawing());
}

void TestFrmGraph::boxThatIsNoNumberIsNamed_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    // The third column is the caption that the message quotes for the box.
    QTest::newRow("scale") << "txtMY"
                           << "abc"
                           << "Масштаб по Y";
    QTest::newRow("line width") << "txtLineWidth"
                                << "w"
                                << "Толщина линий";
    QTest::newRow("first x") << "txtX1"
                             << "-"
                             << "X изменяется от";
    QTest::newRow("step") << "txtX3"
                          << "."
                          << "с интервалом";
}

// Nothing is cleared or drawn; the message names the box and the focus
// goes there.
void TestFrmGraph::boxThatIsNoNumberIsNamed()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, name);

    m_graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_graph));
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x"));
    // A valid first drawing of y = x, whose picture the failed draw must keep.
    m_graph->cmdDraw_Click();
    const QImage before = control<DrawingSurface>(m_graph, "picDraw")->picture();
    QLineEdit *edit = m_graph->findChild<QLineEdit *>(box);
    edit->setText(text);
    // The formula changes too, so an unchanged picture proves the second draw drew nothing.
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("-x"));
    m_graph->cmdDraw_Click();
    QCOMPARE(m_test->dialogs.messages.size(), 1);
    QCOMPARE(m_test->dialogs.messages.first().title, QStringLiteral("Ошибка"));
    QCOMPARE(m_test->dialogs.messages.first().text,
        QStringLiteral("Ошибка ввода данных! В поле «") + name
            + QStringLiteral("» должно быть число."));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(control<DrawingSurface>(m_graph, "picDraw")->picture(), before);
}

void TestFrmGraph::notANumberLiftsThePen_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QList<QPointF>>("drawn");
    QTest::addColumn<QList<QPointF>>("blank");

    // 0/0 at x = 1 between (0,5; 0,5) and (1,5; 1,5): no line across.
    QTest::newRow("gap in the middle")
        << "(x-1)/(x-1)*x"
        << "0,5" << QList<QPointF> { { 0.5, 0.5 }, { 1.5, 1.5 }, { 2, 2 } }
        << QList<QPointF> { { 1, 1 } };
    // Not a number from the first x up to 0: the right half is drawn.
    QTest::newRow("x^0,5 from -10")
        << "x^0,5"
        << "0,09" << QList<QPointF> { { 4, 2 }, { 9, 3 } } << QList<QPointF> {};
    // sqrt is read like x^0,5: nothing for negative x, then the same curve.
    QTest::newRow("sqrt from -10")
        << "sqrt(x)"
        << "0,09" << QList<QPointF> { { 4, 2 }, { 9, 3 } } << QList<QPointF> {};
    // No line across the poles of tg: the old drawing crossed y = −2 near
    // x = 1,563 and x = 4,722.
    QTest::newRow("poles of tg") << "tg(x)"
                                 << "0,09"
                                 << QList<QPointF> { { 1, std::tan(1.0) }, { -1, std::tan(-1.0) } }
                                 << QList<QPointF> { { 1.55, -2 }, { 1.56, -2 }, { 1.57, -2 },
                                        { 4.71, -2 }, { 4.72, -2 }, { 4.73, -2 } };
}

void TestFrmGraph::notANumberLiftsThePen()
{
    QFETCH(QString, formula);
    QFETCH(QString, step);
    QFETCH(QList<QPointF>, drawn);
    QFETCH(QList<QPointF>, blank);

    // The grid is off, so the checked pixels are either the curve or the background.
    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    control<QLineEdit>(m_graph, "txtFormula")->setText(formula);
    control<QLineEdit>(m_graph, "txtX3")->setText(step);
    m_graph->cmdDraw_Click();
    // A value that is not a number only lifts the pen. It raises no message.
    QVERIFY(m_test->dialogs.messages.isEmpty());
    for (const QPointF &point : drawn)
        QCOMPARE(pixelAt(m_graph, point.x(), point.y()), QColor(Qt::white));
    for (const QPointF &point : blank)
        QCOMPARE(pixelAt(m_graph, point.x(), point.y()), QColor(Qt::black));
}

// The formulas a pupil types most, drawn as the pupil means them.
void TestFrmGraph::formulaAsAPupilWritesIt_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QList<QPointF>>("drawn");
    QTest::addColumn<QList<QPointF>>("blank");

    // The minus applies after the power: −1² is −1, not 1.
    QTest::newRow("negated square opens downwards")
        << "-x^2" << QList<QPointF> { { 1, -1 }, { -1.5, -2.25 } }
        << QList<QPointF> { { 1, 1 }, { -1.5, 2.25 } };
    QTest::newRow("power before the product")
        << "2*x^2-x" << QList<QPointF> { { 1, 1 }, { 1.5, 3 } } << QList<QPointF> { { 0.5, 1 } };
    QTest::newRow("product without a sign")
        << "2x^2-4" << QList<QPointF> { { 1, -2 }, { -1, -2 } } << QList<QPointF> { { 3, 2 } };
    // The point is read as a decimal separator as well as the comma. Negative x has no value, so
    // (−4; 0,5) stays black.
    QTest::newRow("decimal point under a comma locale")
        << "x^0.5" << QList<QPointF> { { 4, 2 }, { 9, 3 } } << QList<QPointF> { { -4, 0.5 } };
}

void TestFrmGraph::formulaAsAPupilWritesIt()
{
    QFETCH(QString, formula);
    QFETCH(QList<QPointF>, drawn);
    QFETCH(QList<QPointF>, blank);

    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    control<QLineEdit>(m_graph, "txtFormula")->setText(formula);
    m_graph->cmdDraw_Click();
    QVERIFY(m_test->dialogs.messages.isEmpty());
    // The hint stays hidden for each of these formulas, so all of them were read.
    QVERIFY(control<QLabel>(m_graph, "lblHint")->isHidden());
    for (const QPointF &point : drawn)
        QCOMPARE(pixelAt(m_graph, point.x(), point.y()), QColor(Qt::white));
    for (const QPointF &point : blank)
        QCOMPARE(pixelAt(m_graph, point.x(), point.y()), QColor(Qt::black));
}

// A formula that cannot be read is not drawn: the line under it says what
// and where until the formula is changed, the piece is selected in the box,
// and the graph of the formula before is gone, the axes left.
void TestFrmGraph::unreadableFormulaIsSaid_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("selected");

    QTest::newRow("name glued to x")
        << "2*sinx"
        << "Не удалось прочитать формулу: «sinx». Напишите sin x или sin(x)"
        << "sinx";
    QTest::newRow("bracket not closed")
        << "(x+1"
        << "Не удалось прочитать формулу: не хватает закрывающей скобки"
        << "(";
    QTest::newRow("nothing after an operator")
        << "x^2*"
        << "Не удалось прочитать формулу: после «*» нет числа"
        << "*";
    QTest::newRow("letters") << "abc"
                             << "Не удалось прочитать формулу: неизвестное слово «abc»"
                             << "abc";
}

void TestFrmGraph::unreadableFormulaIsSaid()
{
    QFETCH(QString, formula);
    QFETCH(QString, message);
    QFETCH(QString, selected);

    // Focus and selection checks below need the window shown.
    m_graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_graph));
    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    QLineEdit *box = control<QLineEdit>(m_graph, "txtFormula");
    box->setText(QStringLiteral("x"));
    m_graph->cmdDraw_Click();
    // User (2, 2) lies on y = x, the graph drawn before the unreadable formula.
    QCOMPARE(pixelAt(m_graph, 2, 2), QColor(Qt::white));

    box->setText(formula);
    m_graph->cmdDraw_Click();
    QLabel *line = control<QLabel>(m_graph, "lblHint");
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), message);
    // In the window's text size, right above the formula, whole; the
    // caption of the scales under the formula stays in view.
    QLabel *scales = control<QLabel>(m_graph, "lblInfo_4");
    // The hint uses the same point size as the scales caption.
    QCOMPARE(line->font().pointSize(), scales->font().pointSize());
    QVERIFY(scales->isVisible());
    const QRect formulaBox = control<QWidget>(m_graph, "picFormula")->geometry();
    QVERIFY(line->geometry().bottom() < formulaBox.top());
    // The label is at least as tall as its wrapped text needs at its width, so no line is cut off.
    QVERIFY(line->height() >= line->heightForWidth(line->width()));
    // Only visible direct children are checked, and imgMain is exempt. Any other widget that
    // overlaps the hint fails, and the failure names it.
    for (QWidget *other : m_graph->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != line && other->isVisible() && other->objectName() != QStringLiteral("imgMain"))
            QVERIFY2(
                !other->geometry().intersects(line->geometry()), qPrintable(other->objectName()));
    }
    QVERIFY(m_test->dialogs.messages.isEmpty());
    QVERIFY(!m_graph->isDrawing());
    // The old graph at (2, 2) is erased, while the x axis at (2, 0) stays white.
    QCOMPARE(pixelAt(m_graph, 2, 2), QColor(Qt::black));
    QCOMPARE(pixelAt(m_graph, 2, 0), QColor(Qt::white));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), selected);

    // Editing the formula alone hides the hint again; no new draw is needed.
    box->setText(QStringLiteral("x+1"));
    QVERIFY(!line->isVisible());
    QVERIFY(control<QLabel>(m_graph, "lblInfo_4")->isVisible());
}

// The formula 0 puts the graph on the x axis, so the grid has to cover it there.
void TestFrmGraph::gridLiesOverTheGraph()
{
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("0"));
    control<QPushButton>(m_graph, "optSet")->setChecked(true);
    m_graph->cmdDraw_Click();
    const QImage &picture = control<DrawingSurface>(m_graph, "picDraw")->picture();
    // The tenth of 12 is 1,2, so grid lines sit at multiples of 1,2. For example −10,8 is −9·1,2
    // and 6 is 5·1,2.
    const QColor green = colorFromBgr(0x00C000);
    // Every tenth of the range on both sides, dotted.
    for (double x : { -10.8, -1.2, 1.2, 6.0, 10.8 })
        QVERIFY2(columnHolds(picture,
                     qRound(control<DrawingSurface>(m_graph, "picDraw")->pixelOf(x, 0).x()), green),
            qPrintable(QString::number(x)));
    // Over the x axis and the graph y = 0 at x = 1.2.
    QCOMPARE(pixelAt(m_graph, 1.2, 0), green);
}

void TestFrmGraph::uncheckingRedrawsWithoutGrid()
{
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("0"));
    m_graph->cmdDraw_Click();
    const QColor green = colorFromBgr(0x00C000);
    // x = 1,2 maps to column 240 + 24 = 264.
    const int column = qRound(control<DrawingSurface>(m_graph, "picDraw")->pixelOf(1.2, 0).x());
    QVERIFY(columnHolds(control<DrawingSurface>(m_graph, "picDraw")->picture(), column, green));

    // The click both redraws without the grid and saves the choice.
    control<QPushButton>(m_graph, "optSet")->click();
    QVERIFY(!control<QPushButton>(m_graph, "optSet")->isChecked());
    QVERIFY(!columnHolds(control<DrawingSurface>(m_graph, "picDraw")->picture(), column, green));
    QCOMPARE(pixelAt(m_graph, 1.2, 0), QColor(Qt::white));
    // An unchecked grid is stored as " 0".
    QCOMPARE(
        m_test->settings.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 0"));
}

// Colours go in through setters, but the settings are written only by a control such as optSet.
void TestFrmGraph::colorsPersistThroughReload()
{
    m_graph->setLineColor(QColor(255, 0, 0));
    m_graph->setDrawColor(QColor(0, 0, 128));
    m_graph->setTableColor(QColor(1, 2, 3));
    control<QPushButton>(m_graph, "optSet")->click(); // saves the choices at once
    // Each value is red + 256·green + 65536·blue. (255, 0, 0) gives 255, (0, 0, 128) gives
    // 128·65536 = 8388608, and (1, 2, 3) gives 3·65536 + 2·256 + 1 = 197121.
    QCOMPARE(m_test->settings.GetSetting(Settings::graph, Settings::lines), QStringLiteral(" 255"));
    QCOMPARE(m_test->settings.GetSetting(Settings::graph, Settings::backColor),
        QStringLiteral(" 8388608"));
    QCOMPARE(
        m_test->settings.GetSetting(Settings::graph, Settings::table), QStringLiteral(" 197121"));
    QCOMPARE(
        m_test->settings.GetSetting(Settings::graph, Settings::tableShow), QStringLiteral(" 0"));

    // After unloading, form<frmGraph> builds a new window that reads the stored settings back.
    m_test->forms.unload(m_graph);
    processDeferredDeletes();
    frmGraph *reloaded = m_test->forms.form<frmGraph>();
    QVERIFY(reloaded != nullptr);
    QCOMPARE(reloaded->lineColor(), QColor(255, 0, 0));
    QCOMPARE(reloaded->drawColor(), QColor(0, 0, 128));
    QCOMPARE(reloaded->tableColor(), QColor(1, 2, 3));
    QVERIFY(!control<QPushButton>(reloaded, "optSet")->isChecked());
    // The reloaded picture starts cleared to the stored background colour.
    QVERIFY(isBlank(control<DrawingSurface>(reloaded, "picDraw")->picture(), QColor(0, 0, 128)));
}

// Each colour button, with the settings key it writes.
void TestFrmGraph::colorButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");

    QTest::newRow("lines") << "cmdLineColor" << Settings::lines;
    QTest::newRow("background") << "cmdDrawColor" << Settings::backColor;
    QTest::newRow("grid") << "cmdTableColor" << Settings::table;
}

void TestFrmGraph::colorButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, key);

    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("1"));
    m_graph->cmdDraw_Click();
    const QImage drawn = control<DrawingSurface>(m_graph, "picDraw")->picture();
    // Takes a snapshot of all three colours, so a change to any of them is seen.
    const auto colors = [this] {
        return QList<QColor> { m_graph->lineColor(), m_graph->drawColor(), m_graph->tableColor() };
    };
    const QList<QColor> before = colors();
    auto *pressed = m_graph->findChild<QPushButton *>(button);

    // Cancelled: nothing changes, nothing is saved.
    m_test->dialogs.colorAnswers = { std::nullopt };
    // The cancelled dialog must change no colour, leave the picture as it was and write no
    // setting.
    pressed->click();
    QCOMPARE(colors(), before);
    QCOMPARE(control<DrawingSurface>(m_graph, "picDraw")->picture(), drawn);
    // The fallback "none" comes back only when the key was never written.
    QCOMPARE(m_test->settings.GetSetting(Settings::graph, key, QStringLiteral("none")),
        QStringLiteral("none"));

    const QColor chosen(10, 20, 30);
    m_test->dialogs.colorAnswers = { chosen };
    pressed->click();
    // The dialog was asked once per click; the cancelled request counts too.
    QCOMPARE(m_test->dialogs.colorRequests.size(), 2);
    // Stored as the same signed number text that colorsPersistThroughReload checks.
    QCOMPARE(m_test->settings.GetSetting(Settings::graph, key), SignedText(bgrFromColor(chosen)));
    // Each button's colour takes effect at a different moment, checked branch by branch.
    if (button == QLatin1String("cmdLineColor")) {
        QCOMPARE(m_graph->lineColor(), chosen);
        QCOMPARE(control<DrawingSurface>(m_graph, "picDraw")->picture(),
            drawn); // the next drawing takes it
        m_graph->cmdDraw_Click();
        // The formula is 1, so (−5, 1) lies on the line, now drawn in the chosen colour.
        QCOMPARE(pixelAt(m_graph, -5, 1), chosen);
    } else if (button == QLatin1String("cmdDrawColor")) {
        QCOMPARE(m_graph->drawColor(), chosen);
        // A new background clears the picture to it at once.
        QVERIFY(isBlank(control<DrawingSurface>(m_graph, "picDraw")->picture(),
            chosen)); // the drawing is erased
    } else {
        QCOMPARE(m_graph->tableColor(), chosen);
        // The grid is off, so a new grid colour leaves the picture as it was.
        QCOMPARE(control<DrawingSurface>(m_graph, "picDraw")->picture(), drawn);
    }
}

void TestFrmGraph::savesBitmap()
{
    QTemporaryDir folder;
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x"));
    m_graph->cmdDraw_Click();

    // A cancelled dialog writes no file.
    m_test->dialogs.fileAnswers = { std::nullopt };
    control<QPushButton>(m_graph, "cmdSave")->click();
    QVERIFY(QDir(folder.path()).isEmpty());

    const QString name = folder.filePath(QStringLiteral("graph"));
    // The blanks around the name are dropped, and ".bmp" is added, since BMP is the first filter
    // and is selected by default.
    m_test->dialogs.fileAnswers = { QStringLiteral("  ") + name + QStringLiteral(" ") };
    control<QPushButton>(m_graph, "cmdSave")->click();
    QCOMPARE(m_test->dialogs.saveRequests.last().nameFilters,
        QStringList({ QStringLiteral("Рисунок в формате BMP (*.bmp)"),
            QStringLiteral("Рисунок в формате PNG (*.png)"),
            QStringLiteral("Рисунок в формате SVG (*.svg)") }));
    QCOMPARE(m_test->dialogs.saveRequests.last().selectedFilter, 0);
    QImage saved(name + QStringLiteral(".bmp"), "BMP");
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.size(), control<DrawingSurface>(m_graph, "picDraw")->size());
    // The centre pixel is where the axes cross.
    QCOMPARE(saved.pixelColor(saved.width() / 2, saved.height() / 2), QColor(Qt::white));

    // The dialog proposes the file written last; a name with ".bmp" keeps it.
    m_test->dialogs.fileAnswers = { name + QStringLiteral("2.BMP") };
    control<QPushButton>(m_graph, "cmdSave")->click();
    // The dialog proposes the file written before, with its extension added.
    QCOMPARE(m_test->dialogs.saveRequests.last().fileName, name + QStringLiteral(".bmp"));
    // An upper-case ".BMP" counts as the extension, so the name is kept as typed and no second one
    // is added.
    QVERIFY(QFile::exists(name + QStringLiteral("2.BMP")));
    QVERIFY(m_test->dialogs.messages.isEmpty());

    // A folder that cannot be written is reported with the reason.
    m_test->dialogs.fileAnswers = { folder.filePath(QStringLiteral("missing/graph")) };
    // The missing folder produces one warning that gives the reason, not a plain message.
    control<QPushButton>(m_graph, "cmdSave")->click();
    QCOMPARE(m_test->dialogs.warnings.size(), 1);
    QCOMPARE(m_test->dialogs.warnings.first().title, QStringLiteral("Ошибка"));
    QCOMPARE(m_test->dialogs.warnings.first().text,
        QStringLiteral("Не удалось сохранить рисунок: Папка не найдена"));
}

// x^2 with the default boxes and the grid, saved as a bitmap, pixel for
// pixel as the reference picture. SOLVIKA_WRITE_REFERENCE=1 writes the
// reference instead, after a deliberate change of the drawing.
void TestFrmGraph::savedParabolaMatchesReference()
{
    QTemporaryDir folder;
    const QString reference = QStringLiteral(SOLVIKA_GRAPH_REFERENCE);
    QVERIFY(control<QPushButton>(m_graph, "optSet")->isChecked());
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x^2"));
    m_graph->cmdDraw_Click();
    const QString name = folder.filePath(QStringLiteral("parabola"));
    m_test->dialogs.fileAnswers = { name };
    control<QPushButton>(m_graph, "cmdSave")->click();
    // Converting both images to RGB32 leaves only their pixels to compare.
    const QImage saved
        = QImage(name + QStringLiteral(".bmp"), "BMP").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!saved.isNull());
    // In write mode the reference is written from this very drawing, so the comparison passes
    // trivially.
    if (qEnvironmentVariableIntValue("SOLVIKA_WRITE_REFERENCE") == 1)
        QVERIFY(saved.save(reference, "PNG"));
    const QImage expected = QImage(reference, "PNG").convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!expected.isNull(), qPrintable(reference));
    QCOMPARE(saved, expected);
}

// The same drawing read back from each file type: the picture pixel for
// pixel, the SVG as lines in the drawing's coordinates.
void TestFrmGraph::savesPngAndSvg_data()
{
    // Index 1 is PNG and 2 is SVG. The BMP filter at 0 is covered by savesBitmap.
    QTest::addColumn<int>("type"); // index into the save dialog's list
    QTest::addColumn<QString>("suffix");

    QTest::newRow("png") << 1 << "png";
    QTest::newRow("svg") << 2 << "svg";
}

void TestFrmGraph::savesPngAndSvg()
{
    QFETCH(int, type);
    QFETCH(QString, suffix);
    QTemporaryDir folder;
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x"));
    m_graph->cmdDraw_Click();
    const QImage drawn = control<DrawingSurface>(m_graph, "picDraw")->picture();

    // A Cyrillic name with blanks, given no extension.
    m_test->dialogs.fileAnswers = { folder.filePath(QStringLiteral("мой график")) };
    // The file type is chosen in the dialog, and the extension is added from that choice.
    m_test->dialogs.typeAnswers = { type };
    control<QPushButton>(m_graph, "cmdSave")->click();
    const QString path = folder.filePath(QStringLiteral("мой график.") + suffix);
    QVERIFY(QFile::exists(path));
    QVERIFY(m_test->dialogs.messages.isEmpty());

    QImage picture;
    if (suffix == QLatin1String("svg")) {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        // The view box equals the picture's size, so SVG units are pixels of the drawing.
        QCOMPARE(svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(drawn.size())));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<path") || text.contains("<line") || text.contains("<polyline"));
        // Rendering the SVG into a picture of the same size lets the pixel checks below apply to
        // both types.
        picture = QImage(drawn.size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        svg.render(&painter);
    } else {
        picture = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture, drawn.convertToFormat(QImage::Format_RGB32));
    }
    // The axes cross at the centre; the line y = x passes (1, 1) in its
    // width of 2, smoothed.
    const QSize size = drawn.size();
    QCOMPARE(picture.pixelColor(size.width() / 2, size.height() / 2), QColor(Qt::white));
    // Pixel (260, 144) is user (1, 1): (260 − 240)/20 = 1 and (192 − 144)/48 = 1. A lightness
    // above 0,7 allows for the smoothing.
    QVERIFY(picture.pixelColor(260, 144).lightnessF() > 0.7);
    // The corner lies away from the line and the axes, so it shows the background.
    QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::black));

    // The next dialog offers the type chosen last.
    m_test->dialogs.fileAnswers = { std::nullopt };
    control<QPushButton>(m_graph, "cmdSave")->click();
    // The cancelled request still records the filter offered, which must be the type used last.
    QCOMPARE(m_test->dialogs.saveRequests.last().selectedFilter, type);
}

// "keep" saved as PNG is keep.png: an existing keep.png is replaced only
// when the pupil says so.
void TestFrmGraph::completedNameIsAskedBeforeReplacing()
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("keep.png"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();

    // Declining keeps the old contents, and accepting replaces them. The question is asked in both
    // passes.
    for (const bool replace : { false, true }) {
        m_test->dialogs.fileAnswers = { folder.filePath(QStringLiteral("keep")) };
        m_test->dialogs.typeAnswers = { 1 }; // PNG
        m_test->dialogs.questionAnswer = replace;
        m_test->dialogs.questions.clear();
        control<QPushButton>(m_graph, "cmdSave")->click();
        QCOMPARE(m_test->dialogs.questions.size(), 1);
        QCOMPARE(m_test->dialogs.questions.first().text,
            QStringLiteral("Файл «keep.png» уже существует. Заменить его?"));
        QFile written(existing);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll() == "old", !replace);
    }
}

void TestFrmGraph::extensionAloneIsNoName()
{
    QTemporaryDir folder;
    // The name given is only the extension, with nothing before it.
    m_test->dialogs.fileAnswers = { folder.filePath(QStringLiteral(".bmp")) };
    control<QPushButton>(m_graph, "cmdSave")->click();
    QCOMPARE(m_test->dialogs.messages.size(), 1);
    QCOMPARE(m_test->dialogs.messages.first().text,
        QStringLiteral("Введите имя файла, а не только расширение «.bmp»."));
    // Nothing is written into the folder.
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestFrmGraph::fullDiskLeavesThePictureAsItWas_data()
{
    QTest::addColumn<int>("type"); // index into the save dialog's list

    // The enum values serve as dialog indices and match the order of the suffix list below.
    QTest::newRow("bmp") << int(DrawingExport::PictureType::Bmp);
    QTest::newRow("png") << int(DrawingExport::PictureType::Png);
    QTest::newRow("svg") << int(DrawingExport::PictureType::Svg);
}

void TestFrmGraph::fullDiskLeavesThePictureAsItWas()
{
    QFETCH(int, type);
    QTemporaryDir folder;
    SmallDisk disk(folder.filePath(QStringLiteral("disk")));
    // When the small disk cannot be prepared here, the test is skipped rather than failed.
    if (!disk.failure().isEmpty())
        QSKIP(qPrintable(disk.failure()));
    const QString path
        = disk.filePath(QStringLiteral("график.") + QStringList { "bmp", "png", "svg" }[type]);
    // An existing file is written before the disk is filled, so the replacing save runs out of
    // space.
    const QByteArray before(3000, 'p');
    writeFileContents(path, before);
    disk.fill();

    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x^2"));
    m_graph->cmdDraw_Click();
    m_test->dialogs.fileAnswers = { path };
    m_test->dialogs.typeAnswers = { type };
    // The replacement is accepted, so the save really tries to write.
    m_test->dialogs.questionAnswer = true; // replace it
    control<QPushButton>(m_graph, "cmdSave")->click();
    QCOMPARE(m_test->dialogs.questions.size(), 1);
    QCOMPARE(m_test->dialogs.warnings.size(), 1);
    QCOMPARE(m_test->dialogs.warnings.first().text,
        QStringLiteral("Не удалось сохранить рисунок: Недостаточно места на диске"));
    // The failed save leaves the old 3000 bytes exactly as they were.
    QCOMPARE(fileContents(path), before);
}

// Ctrl+C copies the drawing, unless a text box has the focus: that box
// copies its own text.
void TestFrmGraph::copyLeavesTextBoxesTheirOwn_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("copiesDrawing");

    QTest::newRow("button") << "cmdDraw" << true;
    QTest::newRow("text box") << "txtFormula" << false;
}

void TestFrmGraph::copyLeavesTextBoxesTheirOwn()
{
    QFETCH(QString, focus);
    QFETCH(bool, copiesDrawing);
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x^2"));
    m_graph->cmdDraw_Click();
    m_graph->show();
    QVERIFY(QTest::qWaitForWindowActive(m_graph));
    // Known text is put on the clipboard first, so neither branch can pass on what was there
    // before.
    QApplication::clipboard()->setText(QStringLiteral("before"));

    auto *target = m_graph->findChild<QWidget *>(focus);
    target->setFocus();
    // The whole formula is selected, so Ctrl+C in the box copies all of it.
    if (auto *box = qobject_cast<QLineEdit *>(target))
        box->selectAll();
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);

    if (copiesDrawing) {
        QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            control<DrawingSurface>(m_graph, "picDraw")
                ->picture()
                .convertToFormat(QImage::Format_RGB32));
    } else {
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x^2"));
        // No image may be placed on the clipboard alongside the box's text.
        QVERIFY(QApplication::clipboard()->image().isNull());
    }
}

void TestFrmGraph::printsThroughDialog()
{
    QTemporaryDir folder;
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x"));
    m_graph->cmdDraw_Click();

    // Cancelled: nothing is printed.
    m_graph->printDrawing();
    // The print dialog was asked once, even though that request ended without printing.
    QCOMPARE(m_test->dialogs.printRequests, 1);

    const QString path = folder.filePath(QStringLiteral("график.pdf"));
    // With a target path given, the dialog double prints into that file.
    m_test->dialogs.printTo = path;
    m_graph->printDrawing();
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Every PDF file begins with the bytes %PDF.
    QVERIFY(pdf.read(4) == "%PDF");
    QVERIFY(m_test->dialogs.messages.isEmpty());
}

// The default scale shows x from -12 to 12 and y from 4 to -4 on 480 by
// 384 pixels: 20 pixels to one x, 48 to one y.
void TestFrmGraph::coordinatesUnderPointer_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("centre") << QPointF(240, 192) << "ru_RU"
                            << "x = 0,00; y = 0,00";
    // x = (300 − 240)/20 = 3, and y = (192 − 100)/48 = 1,916…, shown as 1,92.
    QTest::newRow("upper right") << QPointF(300, 100) << "ru_RU"
                                 << "x = 3,00; y = 1,92";
    // (0 − 240)/20 = −12 and (192 − 383)/48 = −3,979…, shown as −3,98. The minus shown is U+2212.
    QTest::newRow("lower left, real minus") << QPointF(0, 383) << "ru_RU"
                                            << "x = \u221212,00; y = \u22123,98";
    // -0.0025 and -0.0042 round to zero and show no sign.
    QTest::newRow("just left of and below the axes") << QPointF(239.95, 192.2) << "ru_RU"
                                                     << "x = 0,00; y = 0,00";
    // The same point under en_US uses a decimal point.
    QTest::newRow("decimal point locale") << QPointF(300, 100) << "en_US"
                                          << "x = 3.00; y = 1.92";
}

void TestFrmGraph::coordinatesUnderPointer()
{
    QFETCH(QPointF, pointer);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // The default locale is restored right after the move, so later tests see the one they started
    // with.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    auto *picDraw = control<DrawingSurface>(m_graph, "picDraw");
    auto *label = control<QLabel>(m_graph, "lblCoordinates");

    // A move with no button pressed is enough to update the label.
    QMouseEvent move(QEvent::MouseMove, pointer, picDraw->mapToGlobal(pointer), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picDraw, &move);
    QLocale::setDefault(before);
    QCOMPARE(label->text(), expected);

    // Leaving the area empties the label.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(picDraw, &leave);
    QVERIFY(label->text().isEmpty());
}

void TestFrmGraph::unreadableStoredColorKeepsDesignColor()
{
    // The window is unloaded first, so the next form<frmGraph> builds a new one that reads the
    // settings saved below.
    m_test->forms.unload(m_graph);
    processDeferredDeletes();
    m_test->settings.SaveSetting(Settings::graph, Settings::lines, QStringLiteral("красный"));
    m_test->settings.SaveSetting(Settings::graph, Settings::table, QStringLiteral(" 255"));
    m_test->settings.SaveSetting(Settings::graph, Settings::tableShow, QStringLiteral("7"));
    frmGraph *graph = m_test->forms.form<frmGraph>();
    // "красный" cannot be read as a number, so the line colour keeps its design value, white.
    QCOMPARE(graph->lineColor(), QColor(Qt::white));
    // " 255" is read back as red, as colorsPersistThroughReload stores it.
    QCOMPARE(graph->tableColor(), QColor(255, 0, 0));
    // The stored text "7" leaves the grid unchecked.
    QVERIFY(!control<QPushButton>(graph, "optSet")->isChecked());
}

void TestFrmGraph::newClickReplacesRunningDrawing()
{
    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("3"));
    control<QLineEdit>(m_graph, "txtX3")->setText(QStringLiteral("0,001"));
    // The click draws a first slice and leaves the rest running.
    m_graph->cmdDraw_Click();
    QVERIFY(m_graph->isDrawing()); // 20 001 points: more than one slice
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("-3"));
    // The second click starts over while the first drawing is still running.
    m_graph->cmdDraw_Click();
    // The slices are run by hand until the drawing ends, instead of waiting for its timer.
    while (m_graph->isDrawing())
        m_graph->drawing()->runSlice();
    // Only the second drawing is in the picture.
    QCOMPARE(pixelAt(m_graph, 0.5, -3), QColor(Qt::white));
    // Even the first drawing's first slice, around x = −9, is gone from the picture.
    QCOMPARE(pixelAt(m_graph, -9, 3), QColor(Qt::black));
}

void TestFrmGraph::hidingStopsDrawing()
{
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("1"));
    control<QLineEdit>(m_graph, "txtX3")->setText(QStringLiteral("0,001"));
    m_graph->show();
    // The window is shown first, so the later close has something to hide.
    m_graph->cmdDraw_Click();
    QVERIFY(m_graph->isDrawing());
    m_graph->cmdClose_Click();
    QVERIFY(!m_graph->isDrawing());
    // The wait lets queued timer events run, so a leftover timer would draw now.
    QTest::qWait(1); // the timer of the stopped drawing does not fire
    // Stopped after its first slice: no line at x = 5, no grid drawn afterwards.
    QCOMPARE(pixelAt(m_graph, 5, 1), QColor(Qt::black));
    // Column x = 6 is pixel 360. Without a grid line there, the grid was not drawn after the stop.
    QVERIFY(!columnHolds(control<DrawingSurface>(m_graph, "picDraw")->picture(),
        qRound(control<DrawingSurface>(m_graph, "picDraw")->pixelOf(6, 0).x()),
        colorFromBgr(0x00C000)));

    // Unloading in the middle: nothing runs on the deleted window.
    QPointer<frmGraph> graph(m_graph);
    // The QPointer becomes null when the window is deleted, which the check below relies on.
    graph->show();
    graph->cmdDraw_Click();
    QVERIFY(graph->isDrawing());
    m_test->forms.unload(m_graph);
    processDeferredDeletes();
    // The unloaded window is deleted by the deferred deletes while it was drawing.
    QVERIFY(!graph);
    // The current window is fetched again, so cleanup works on a live one.
    m_graph = m_test->forms.form<frmGraph>();
}

void TestFrmGraph::endlessDrawingStaysStoppable()
{
    // -10 grows by its last bit each time: about 10^16 points, no question
    // asked; its progress shows under the drawing area, and Esc stops it
    // with the window still open, the grid drawn over what was drawn.
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x"));
    // 1E-15 is more than half the spacing of doubles near 10, so each step still moves x.
    control<QLineEdit>(m_graph, "txtX3")->setText(QStringLiteral("1E-15"));
    m_graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_graph));
    m_graph->cmdDraw_Click();
    QProgressBar *progress = control<QProgressBar>(m_graph, "prgDrawing");
    QVERIFY(progress->isVisible());
    // runSlice returns false for each of ten slices, so the drawing is not finished.
    for (int slice = 0; slice < 10; ++slice)
        QVERIFY(!m_graph->drawing()->runSlice());
    // Esc stops the drawing and hides the progress bar. The window stays open.
    QTest::keyClick(m_graph, Qt::Key_Escape);
    QVERIFY(!m_graph->isDrawing());
    QVERIFY(m_graph->isVisible());
    QVERIFY(!progress->isVisible());
    // The grid line at x = 6 shows the grid was drawn after the stop.
    QVERIFY(columnHolds(control<DrawingSurface>(m_graph, "picDraw")->picture(),
        qRound(control<DrawingSurface>(m_graph, "picDraw")->pixelOf(6, 0).x()),
        colorFromBgr(0x00C000)));
    QVERIFY(m_test->dialogs.messages.isEmpty());

    // Closing stops it too.
    m_graph->cmdDraw_Click();
    // A new click starts the endless drawing again, so the close below has one to stop.
    QVERIFY(m_graph->isDrawing());
    m_graph->cmdClose_Click();
    QVERIFY(!m_graph->isDrawing());
}

// A step of 1E-10: 2·10¹¹ points. The line under the area fills slice by
// slice, the area counts the points; Esc leaves a word where the drawing
// stopped, until the next drawing.
void TestFrmGraph::longDrawingShowsItsProgress()
{
    control<QLineEdit>(m_graph, "txtFormula")->setText(QStringLiteral("x"));
    // From −10 to 10 with step 1E-10 there are 20/1E-10 + 1 = 200000000001 points.
    control<QLineEdit>(m_graph, "txtX3")->setText(QStringLiteral("1E-10"));
    m_graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_graph));
    m_graph->cmdDraw_Click();
    QProgressBar *progress = control<QProgressBar>(m_graph, "prgDrawing");
    QLabel *note = control<QLabel>(m_graph, "lblDrawing");
    QVERIFY(progress->isVisible());
    QVERIFY(note->isVisible());
    // Right after the click the note counts 4096 points, so the click itself computes a first
    // slice of that many. Both counts are formatted in the current locale.
    QCOMPARE(note->text(),
        QStringLiteral("Вычислено %1 из %2 точек; Esc — остановить")
            .arg(QLocale().toString(4096LL), QLocale().toString(200000000001LL)));
    for (int slice = 0; slice < 10; ++slice) {
        const int before = progress->value();
        const QString counted = note->text();
        QVERIFY(!m_graph->drawing()->runSlice());
        // Each slice must move the bar on and change the count shown.
        QVERIFY(progress->value() > before);
        QVERIFY(note->text() != counted);
    }
    // On the area, at its foot.
    const QRect area = control<DrawingSurface>(m_graph, "picDraw")->geometry();
    // The note lies inside the drawing area's geometry.
    QVERIFY(area.contains(note->geometry()));

    QTest::keyClick(m_graph, Qt::Key_Escape);
    QVERIFY(!m_graph->isDrawing());
    QVERIFY(!progress->isVisible());
    QVERIFY(note->isVisible());
    // After Esc the progress bar is gone, but the note stays with the word that the drawing was
    // stopped.
    QCOMPARE(note->text(), QStringLiteral("Построение остановлено"));

    control<QLineEdit>(m_graph, "txtX3")->setText(QStringLiteral("0,1"));
    m_graph->cmdDraw_Click();
    // The next drawing, with 201 points, hides the note.
    QVERIFY(!note->isVisible());
}

void TestFrmGraph::menuLinkOpensWindow()
{
    bool shown = false;
    // The callback checks that the modal window is this graph window, then closes it so openLink
    // returns.
    whenModal([&](QWidget *modal) {
        shown = modal == m_graph;
        m_graph->cmdClose_Click();
    });
    frmMenu::openLink(m_test->forms, 9);
    QVERIFY(shown);
}

SOLVIKA_TEST_MAIN(TestFrmGraph)
#include "tst_frmgraph.moc"
