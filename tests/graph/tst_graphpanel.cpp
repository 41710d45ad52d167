/*
 * Exercises the graph window's exploring panel through its own widgets and a scripted test
 * harness. Each test gets a fresh set of forms from init and drops it in cleanup. It types
 * formulas and scales into the boxes, presses draw, and reads back the drawing surface's pixels,
 * its placed dots and texts, the rows of the points list, and the messages and answers of the
 * scripted dialogs. The helpers at the top find the surface, read a colour at a point of the
 * scale, collect the list rows and send wheel events. A few tests build a standalone Drawing to
 * check where texts are placed without the window.
 */
#include "common/uitesting.h"
#include "core/numbertext.h"
#include "core/settingsstore.h"
#include "graph/ui/drawingexport.h"
#include "graph/ui/frmgraph.h"
#include "graph/ui/valuestablewindow.h"
#include "windows/appearance.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLineF>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Every pixel and mark check goes through the child control named "picDraw", looked up as a
// DrawingSurface.
DrawingSurface *area(const frmGraph *graph)
{
    return control<DrawingSurface>(graph, "picDraw");
}

// The colour of the drawn lines at a point of the drawing's scale.
QColor pixelAt(const frmGraph *graph, double x, double y)
{
    // pixelOf maps a point of the scale to a pixel position; rounding picks the nearest pixel, so
    // the colour is read on the line drawn through that point.
    const QPointF pixel = area(graph)->pixelOf(x, y);
    return area(graph)->picture().pixelColor(qRound(pixel.x()), qRound(pixel.y()));
}

QStringList listed(const frmGraph *graph)
{
    // Rows are gathered in list order, so a whole list can be compared with QCOMPARE in one step.
    QStringList lines;
    const auto *list = control<QListWidget>(graph, "lstPoints");
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

void turnWheel(QWidget *widget, int notches)
{
    // The wheel turns at the widget's centre; wheelZoomsAboutThePointer sends its own event when
    // the position matters.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // In Qt's angle units one notch is 120, and positive means away from the user; the tests show
    // +1 zooming in, so 12 becomes 9,6. No pixel delta, buttons or modifiers are given, and the
    // direction is not inverted.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously, so the scale boxes can be read right after the call.
    QApplication::sendEvent(widget, &wheel);
}

} // namespace

// A Qt Test class. Each private slot is a test function; a slot ending in _data supplies rows to
// the function of the same name, and init and cleanup run around every test function and every
// data row.
class TestGraphPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void panelOpensAndCloses();
    void closedPanelLeavesTheDrawingAsBefore();
    void severalGraphsInTheirColours();
    void unreadableExtraFormulaIsSaid();
    void pointTooLargeEndsOnlyItsGraph();
    void keyPointsListed_data();
    void keyPointsListed();
    void valueAtX_data();
    void valueAtX();
    void wheelZoomsAndCtrl0Returns();
    void wheelZoomsAboutThePointer();
    void axisNumbersReadOff_data();
    void axisNumbersReadOff();
    void onePointOneLabel();
    void labelsKeepOffTheCurves();
    void crowdedPointsKeepTheirTexts();
    void textsBesideTheirOwnPoints_data();
    void textsBesideTheirOwnPoints();
    void listTakesThePanel();
    void savedWithMarks_data();
    void savedWithMarks();
    void legendSaysWhatIsDrawn();
    void printedPageSaysWhatItShows();
    void marksStayInsideAndApart();
    void scaleThatEndsTheDrawingLeavesNoMarks();
    void graphColorsChosenAndKept();
    void valuesTableTakesTheDrawnGraphs();

private:
    // Opens the panel if needed, fills the formula boxes and draws.
    void draw(const QString &main, const QStringList &extra = {});

    // Owns the forms, the settings and the scripted dialogs; it is rebuilt for every test, so
    // answers and settings never carry over from one test to the next.
    std::unique_ptr<TestForms> m_test;
    // Not owning: it points into m_test's forms and is stale after unloadAll, which is why
    // graphColorsChosenAndKept fetches it again.
    frmGraph *m_graph = nullptr;
};

void TestGraphPanel::init()
{
    m_test = std::make_unique<TestForms>();
    // The graph form is taken from the harness's forms, so its dialogs and settings are the
    // scripted ones.
    m_graph = m_test->forms.form<frmGraph>();
}

void TestGraphPanel::cleanup()
{
    // Forms are unloaded first, and the deferred deletions run while the harness still exists;
    // only then is the harness destroyed.
    m_test->forms.unloadAll();
    processDeferredDeletes();
    m_test.reset();
}

// With the panel open: the main formula and the others in boxes 2, 3, ...
void TestGraphPanel::draw(const QString &main, const QStringList &extra)
{
    // The panel is opened only when it is closed. Its extra formula boxes count only while it is
    // open: closedPanelLeavesTheDrawingAsBefore shows the marks going once it is hidden.
    if (!m_graph->isExploring())
        m_graph->cmdExplore_Click();
    control<QLineEdit>(m_graph, "txtFormula")->setText(main);
    // Boxes 1 to graphCount − 1 are named txtFormula_1, txtFormula_2 and so on, and extra[0] goes
    // to txtFormula_1, that is graph 2. A box with no formula given is cleared, so formulas from
    // an earlier call never stay.
    for (int i = 1; i < frmGraph::graphCount; ++i) {
        control<QLineEdit>(m_graph, qPrintable(QStringLiteral("txtFormula_%1").arg(i)))
            ->setText(i - 1 < extra.size() ? extra[i - 1] : QString());
    }
    m_graph->cmdDraw_Click();
    // QVERIFY in a void helper only returns from draw on failure; Qt Test records it, and the
    // calling test keeps running.
    QVERIFY(!m_graph->isDrawing());
}

void TestGraphPanel::panelOpensAndCloses()
{
    m_graph->show();
    // Waiting for the window to become active gives real sizes and frame geometry to the checks
    // below.
    QVERIFY(QTest::qWaitForWindowActive(m_graph));
    // The window's size without the panel; hiding the panel must give back exactly this size.
    const QSize design = m_graph->size();
    auto *cmdExplore = control<QPushButton>(m_graph, "cmdExplore");
    auto *cmdHide = control<QPushButton>(m_graph, "cmdHide");
    auto *panel = control<QWidget>(m_graph, "fraExplore");
    QCOMPARE(cmdExplore->text(), QStringLiteral("&Исследовать »"));
    QCOMPARE(cmdHide->text(), QStringLiteral("« С&крыть"));
    QVERIFY(!panel->isVisible());

    cmdExplore->click();
    const QRect screen = m_graph->screen()->availableGeometry();
    // The width the window frame adds, its left and right borders together, taken from the
    // difference between frame and client width.
    const int frame = m_graph->frameGeometry().width() - m_graph->width();
    QVERIFY(panel->isVisible());
    QCOMPARE(m_graph->height(), design.height());
    // The window widens by the panel's width but no more than the screen allows with its frame.
    // For example, design width 600, panel 300, screen 800 and frame 16 give min(900, 784) = 784.
    QCOMPARE(m_graph->width(), std::min(design.width() + panel->width(), screen.width() - frame));
    // Besides being narrowed, the window is kept with its frame inside the screen's available
    // area.
    QVERIFY(m_graph->frameGeometry().right() <= screen.right());
    QVERIFY(m_graph->frameGeometry().left() >= screen.left());

    cmdHide->click();
    QVERIFY(!panel->isVisible());
    QCOMPARE(m_graph->size(), design);

    // Ctrl+I opens and closes it too.
    QTest::keyClick(m_graph, Qt::Key_I, Qt::ControlModifier);
    // isExploring follows the key press at once, without a draw.
    QVERIFY(m_graph->isExploring());
    QTest::keyClick(m_graph, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(!m_graph->isExploring());
    QCOMPARE(m_graph->size(), design);
}

// Open, several graphs with their marks, then closed: the drawing and the
// saved picture are those of the window without the panel.
void TestGraphPanel::closedPanelLeavesTheDrawingAsBefore()
{
    // Three graphs, so the closed-panel picture differs from the open one through graphs 2 and 3
    // and their marks.
    draw(QStringLiteral("x^2"), { QStringLiteral("x"), QStringLiteral("-x+1") });
    QVERIFY(area(m_graph)->hasMarks());
    // Hiding the panel takes the marks off at once, without a new draw.
    m_graph->cmdHide_Click();
    QVERIFY(!area(m_graph)->hasMarks());

    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("parabola"));
    // The scripted save dialog answers with the name without an extension; saving adds ".bmp".
    m_test->dialogs.fileAnswers = { name };
    control<QPushButton>(m_graph, "cmdSave")->click();
    const QImage saved
        = QImage(name + QStringLiteral(".bmp"), "BMP").convertToFormat(QImage::Format_RGB32);
    // SOLVIKA_GRAPH_REFERENCE names a stored PNG that the saved picture must match pixel for
    // pixel, so any change to the plain drawing needs a new reference image.
    const QImage expected = QImage(QStringLiteral(SOLVIKA_GRAPH_REFERENCE), "PNG")
                                .convertToFormat(QImage::Format_RGB32);
    // A missing or unreadable reference gives a null image and fails here rather than in the
    // comparison.
    QVERIFY(!expected.isNull());
    QCOMPARE(saved, expected);

    // Opened again, the drawing takes the panel's graphs back.
    m_graph->cmdExplore_Click();
    // No draw is called: reopening the panel alone brings back all three graphs.
    QCOMPARE(int(m_graph->drawnGraphs().size()), 3);
    QVERIFY(area(m_graph)->hasMarks());
}

void TestGraphPanel::severalGraphsInTheirColours()
{
    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    // chkShow_3 belongs to the fourth graph, the "-2" below, whose pixel must then stay drawColor.
    control<QCheckBox>(m_graph, "chkShow_3")->setChecked(false);
    // Five formulas for five constant lines; the fifth box is empty and gives no graph.
    draw(QStringLiteral("1"), { "-1", "2", "-2", "" });
    // Graph 1 is drawn in lineColor and graph k + 1 in graphColor(k).
    QCOMPARE(pixelAt(m_graph, 5, 1), m_graph->lineColor());
    QCOMPARE(pixelAt(m_graph, 5, -1), m_graph->graphColor(1));
    QCOMPARE(pixelAt(m_graph, 5, 2), m_graph->graphColor(2));
    QCOMPARE(pixelAt(m_graph, 5, -2), m_graph->drawColor()); // switched off
    // Only three are drawn: the switched-off graph and the empty box are left out. number counts
    // from 1, so the last drawn graph, "2", is 3.
    QCOMPARE(int(m_graph->drawnGraphs().size()), 3);
    QCOMPARE(m_graph->drawnGraphs().back().number, 3);

    // The default colours are apart and readable on the default background.
    for (int i = 0; i < frmGraph::graphCount; ++i) {
        // Each default colour must be lighter than the middle, differ from every earlier one and
        // from tableColor, the grid's colour that axisNumbersReadOff looks for.
        QVERIFY(m_graph->graphColor(i).lightnessF() > 0.5);
        for (int k = 0; k < i; ++k)
            QVERIFY(m_graph->graphColor(i) != m_graph->graphColor(k));
        QVERIFY(m_graph->graphColor(i) != m_graph->tableColor());
    }
    // None of this brings up a message dialog.
    QVERIFY(m_test->dialogs.messages.isEmpty());
}

// An extra formula that cannot be read is said; its graph and its points
// go, the other graphs are drawn.
void TestGraphPanel::unreadableExtraFormulaIsSaid()
{
    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    draw(QStringLiteral("1"), { QStringLiteral("2"), QStringLiteral("-3") });
    // Before the unreadable formula, graph 3 (y = −3) is drawn in graphColor(2) and has its
    // heading in the list.
    QCOMPARE(pixelAt(m_graph, 1, -3), m_graph->graphColor(2));
    QVERIFY(listed(m_graph).join('\n').contains(QStringLiteral("График 3")));
    auto *box = control<QLineEdit>(m_graph, "txtFormula_2");
    // Shown and active, so the hint's visibility and the focus can be checked.
    m_graph->show();
    QVERIFY(QTest::qWaitForWindowActive(m_graph));
    // "2*sinx" cannot be read; graphs 1 and 2 stay readable.
    draw(QStringLiteral("1"), { QStringLiteral("2"), QStringLiteral("2*sinx") });
    auto *hint = control<QLabel>(m_graph, "lblFormulaHint");
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(),
        QStringLiteral("Не удалось прочитать формулу 3: «sinx». "
                       "Напишите sin x или sin(x)"));
    // The unreadable part is selected in its box and the box has the focus, so typing replaces
    // just that part.
    QCOMPARE(box->selectedText(), QStringLiteral("sinx"));
    QCOMPARE(QApplication::focusWidget(), box);
    // The failed graph's line is gone and its pixel is the background drawColor, while the other
    // two graphs keep their colours.
    QCOMPARE(pixelAt(m_graph, 1, -3), m_graph->drawColor());
    QCOMPARE(pixelAt(m_graph, 1, 2), m_graph->graphColor(1));
    QCOMPARE(pixelAt(m_graph, 1, 1), m_graph->lineColor());
    QVERIFY(!listed(m_graph).join('\n').contains(QStringLiteral("График 3")));
    QVERIFY(listed(m_graph).join('\n').contains(QStringLiteral("График 2")));
    // Editing the box hides the hint at once, before any new draw.
    box->setText(QStringLiteral("2*x"));
    QVERIFY(!hint->isVisible());
}

// 1/x reaches x = 0 exactly: its drawing ends there, the graphs after it
// are drawn all the same, and the message comes once.
void TestGraphPanel::pointTooLargeEndsOnlyItsGraph()
{
    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    // From −1 to 1 in steps of 0,5 the points are −1, −0,5, 0, 0,5 and 1, so 1/x is evaluated at x
    // = 0 exactly.
    control<QLineEdit>(m_graph, "txtX1")->setText(QStringLiteral("-1"));
    control<QLineEdit>(m_graph, "txtX2")->setText(QStringLiteral("1"));
    control<QLineEdit>(m_graph, "txtX3")->setText(QStringLiteral("0,5"));
    draw(QStringLiteral("2"), { QStringLiteral("1/x"), QStringLiteral("-2") });
    // One message although the graph fails at one point; the graphs after it are drawn without
    // another.
    QCOMPARE(m_test->dialogs.messages.size(), 1);
    QCOMPARE(
        m_test->dialogs.messages.first().text, QStringLiteral("Введены слишком большие данные!"));
    QCOMPARE(pixelAt(m_graph, 0.5, 2), m_graph->lineColor());
    QCOMPARE(pixelAt(m_graph, 0.5, -2), m_graph->graphColor(2));
    QCOMPARE(pixelAt(m_graph, -1, -1), m_graph->graphColor(1)); // 1/x before x = 0
}

void TestGraphPanel::keyPointsListed_data()
{
    // formulas: the main one first, then the extra boxes; switchedOff: names of check boxes
    // unchecked before drawing; lines: the expected list rows in order.
    QTest::addColumn<QStringList>("formulas");
    QTest::addColumn<QStringList>("switchedOff");
    QTest::addColumn<QStringList>("lines");

    // Rows under a graph's heading start with three spaces; meeting rows do not.
    const QString indent = QStringLiteral("   ");
    // The formulas use ASCII hyphens while the list writes minus signs as U+2212. A vertex on the
    // y axis shares one row with the crossing of that axis.
    QTest::newRow("parabola") << QStringList { "x^2-4" } << QStringList()
                              << QStringList { "График 1: y = x^2-4",
                                     indent + "Нули: x = −2; x = 2",
                                     indent + "Вершина (минимум) и пересечение с осью Y: (0; −4)" };
    QTest::newRow("parabola downwards")
        << QStringList { "-x^2+2x+3" } << QStringList()
        << QStringList { "График 1: y = -x^2+2x+3", indent + "Нули: x = −1; x = 3",
               indent + "Пересечение с осью Y: (0; 3)", indent + "Вершина (максимум): (1; 4)" };
    // A polynomial's points come exactly, as a textbook writes them.
    QTest::newRow("exact zeros") << QStringList { "x^2-2x-7" } << QStringList()
                                 << QStringList { "График 1: y = x^2-2x-7",
                                        indent + "Нули: x = 1 − 2√2; x = 1 + 2√2",
                                        indent + "Пересечение с осью Y: (0; −7)",
                                        indent + "Вершина (минимум): (1; −8)" };
    // With zeros, crossing and vertex switched off, only headings and the meeting row remain; the
    // meeting points are written in closed form.
    QTest::newRow("exact meetings")
        << QStringList { "x^2", "x+1" } << QStringList { "chkZeros", "chkAxisY", "chkExtrema" }
        << QStringList { "График 1: y = x^2", "График 2: y = x+1",
               "Пересечения графиков 1 и 2: ((1 − √5)/2; (3 − √5)/2), ((1 + √5)/2; (3 + √5)/2)" };
    // Its values underflow to 0 on |x| < 0,47, but it is zero at 0 alone.
    QTest::newRow("x^1000") << QStringList { "x^1000" } << QStringList { "chkAxisY", "chkExtrema" }
                            << QStringList { "График 1: y = x^1000", indent + "Нули: x = 0" };
    QTest::newRow("a function: found on its values")
        << QStringList { "abs(x)-2" } << QStringList()
        << QStringList { "График 1: y = abs(x)-2", indent + "Нули: x = −2; x = 2",
               indent + "Вершина (минимум) и пересечение с осью Y: (0; −2)" };
    QTest::newRow("hyperbola: no zero through the pole, no crossing of the y axis")
        << QStringList { "1/x" } << QStringList()
        << QStringList { "График 1: y = 1/x", indent + "Нули: нет" };
    QTest::newRow("zero everywhere, said in words")
        << QStringList { "0" } << QStringList { "chkAxisY", "chkExtrema" }
        << QStringList { "График 1: y = 0", indent + "Нули: при всех x от −10 до 10" };
    QTest::newRow("parabola and line meet")
        << QStringList { "x^2", "2x+3" } << QStringList { "chkZeros", "chkAxisY", "chkExtrema" }
        << QStringList { "График 1: y = x^2", "График 2: y = 2x+3",
               "Пересечения графиков 1 и 2: (−1; 1), (3; 9)" };
    QTest::newRow("parallel lines, meetings only")
        << QStringList { "2x+1", "2x-1" } << QStringList { "chkZeros", "chkAxisY", "chkExtrema" }
        << QStringList { "График 1: y = 2x+1", "График 2: y = 2x-1",
               "Графики 1 и 2 не пересекаются" };
    QTest::newRow("meetings switched off")
        << QStringList { "x", "-x" } << QStringList { "chkMeetings", "chkAxisY", "chkExtrema" }
        << QStringList { "График 1: y = x", indent + "Нули: x = 0", "График 2: y = -x",
               indent + "Нули: x = 0" };
}

void TestGraphPanel::keyPointsListed()
{
    QFETCH(QStringList, formulas);
    QFETCH(QStringList, switchedOff);
    QFETCH(QStringList, lines);

    // Switches are set before drawing, so the first list already leaves those rows out.
    for (const QString &name : switchedOff)
        control<QCheckBox>(m_graph, qPrintable(name))->setChecked(false);
    draw(formulas.first(), formulas.mid(1));
    QCOMPARE(listed(m_graph), lines);

    // The points listed are marked; a switch changes both at once.
    if (!switchedOff.contains(QStringLiteral("chkZeros")) && lines.size() > 1
        && lines[1].contains(QStringLiteral("x = "))) {
        // Reached only when the second row lists zeros as "x = ...": the "1/x" row ("нет") and the
        // "0" row ("при всех x ...") have no "x = " and skip this.
        const std::size_t marked = area(m_graph)->marks().dots().size();
        QVERIFY(marked > 0);
        // Unchecking the switch updates both the marks and the list at once, without a new draw.
        control<QCheckBox>(m_graph, "chkZeros")->setChecked(false);
        QVERIFY(area(m_graph)->marks().dots().size() < marked);
        QVERIFY(!listed(m_graph).join('\n').contains(QStringLiteral("Нули")));
    }
}

void TestGraphPanel::valueAtX_data()
{
    // x is typed into txtValueX; value is the expected text of lblValue; dots is how many dots are
    // marked then.
    QTest::addColumn<QStringList>("formulas");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("dots");

    // x² − 4 at −1,5 is 2,25 − 4 = −1,75, written with the U+2212 minus.
    QTest::newRow("parabola") << QStringList { "x^2-4" } << "-1,5"
                              << "y = −1,75" << 1;
    // At the pole the value is undefined and nothing is marked.
    QTest::newRow("at a pole") << QStringList { "1/x" } << "0"
                               << "не определено" << 0;
    // Several graphs give one part per graph, separated by semicolons, and one dot on each graph.
    QTest::newRow("two graphs") << QStringList { "x", "x^2" } << "2"
                                << "график 1: y = 2; график 2: y = 4" << 2;
    // Text that is not a number asks for a number; an empty box leaves the label empty. Neither
    // marks a dot.
    QTest::newRow("not a number") << QStringList { "x" } << "два"
                                  << "Введите число." << 0;
    QTest::newRow("empty") << QStringList { "x" } << ""
                           << "" << 0;
}

void TestGraphPanel::valueAtX()
{
    QFETCH(QStringList, formulas);
    QFETCH(QString, x);
    QFETCH(QString, value);
    QFETCH(int, dots);

    // Only the point asked for is marked.
    for (const char *name : { "chkZeros", "chkAxisY", "chkExtrema", "chkMeetings" })
        control<QCheckBox>(m_graph, name)->setChecked(false);
    draw(formulas.first(), formulas.mid(1));
    // Typing into the box updates the label and the dots without a new draw.
    control<QLineEdit>(m_graph, "txtValueX")->setText(x);
    QCOMPARE(control<QLabel>(m_graph, "lblValue")->text(), value);
    QCOMPARE(int(area(m_graph)->marks().dots().size()), dots);
}

void TestGraphPanel::wheelZoomsAndCtrl0Returns()
{
    m_graph->show();
    QVERIFY(QTest::qWaitForWindowActive(m_graph));
    draw(QStringLiteral("x"));
    auto *txtMX = control<QLineEdit>(m_graph, "txtMX");
    auto *txtMY = control<QLineEdit>(m_graph, "txtMY");
    DrawingSurface *surface = area(m_graph);

    // One notch in multiplies both scales by 0,8: 12 becomes 9,6 and 4 becomes 3,2.
    turnWheel(surface, 1);
    QCOMPARE(txtMX->text(), QStringLiteral("9,6"));
    QCOMPARE(txtMY->text(), QStringLiteral("3,2"));
    // Redrawn to the new range: its right edge is x = 9,6.
    QCOMPARE(surface->pixelOf(9.6, 0).x(), double(surface->width()));
    // Two notches out from there divide by 0,8 twice: 9,6 becomes 12 and then 15, and 3,2 becomes
    // 4 and then 5.
    turnWheel(surface, -2);
    QCOMPARE(txtMX->text(), QStringLiteral("15"));
    QCOMPARE(txtMY->text(), QStringLiteral("5"));

    // Ctrl+0 returns to the scale the window opened with, 12 and 4, the same as the "the default"
    // row of axisNumbersReadOff.
    QTest::keyClick(m_graph, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(txtMX->text(), QStringLiteral("12"));
    QCOMPARE(txtMY->text(), QStringLiteral("4"));
    // Back at 12, the right edge of the drawing is again x = 12 and the drawing is redrawn to that
    // range.
    QCOMPARE(surface->pixelOf(12, 0).x(), double(surface->width()));

    // A scale typed after zooming is the one Ctrl+0 keeps.
    turnWheel(surface, 1);
    // A scale typed by keystrokes after a zoom becomes the one Ctrl+0 returns to, rather than the
    // scale from before the zoom.
    txtMX->clear();
    QTest::keyClicks(txtMX, QStringLiteral("20"));
    QTest::keyClick(m_graph, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(txtMX->text(), QStringLiteral("20"));
}

// The point under the pointer stays where it is; Ctrl+0 puts the origin in
// the middle again.
void TestGraphPanel::wheelZoomsAboutThePointer()
{
    m_graph->show();
    QVERIFY(QTest::qWaitForWindowActive(m_graph));
    draw(QStringLiteral("x"));
    DrawingSurface *surface = area(m_graph);
    // The pointer is off the centre, so zooming about the centre alone would move the point under
    // it.
    const QPointF pointer(60, 50);
    // userOf maps a pixel back to the scale, the reverse of pixelOf.
    const QPointF before = surface->userOf(pointer);
    const QPointF at(pointer);
    // Two notches in: 12 × 0,8 × 0,8 = 7,68, shown as "7,7".
    QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, 2 * 120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &wheel);
    QCOMPARE(control<QLineEdit>(m_graph, "txtMX")->text(), QStringLiteral("7,7"));
    const QPointF after = surface->userOf(pointer);
    // The range moves as well as shrinks, so the scale point under the pointer is the same to 1e-9
    // in both coordinates.
    QVERIFY2(std::abs(after.x() - before.x()) < 1e-9 && std::abs(after.y() - before.y()) < 1e-9,
        qPrintable(QStringLiteral("%1; %2").arg(after.x()).arg(after.y())));

    QTest::keyClick(m_graph, Qt::Key_0, Qt::ControlModifier);
    // After Ctrl+0 the centre pixel maps to the origin again.
    QCOMPARE(
        surface->userOf(QPointF(surface->width() / 2.0, surface->height() / 2.0)), QPointF(0, 0));
}

void TestGraphPanel::axisNumbersReadOff_data()
{
    // Both values are typed into txtMX and txtMY before drawing.
    QTest::addColumn<QString>("mx");
    QTest::addColumn<QString>("my");

    QTest::newRow("the default") << "12"
                                 << "4";
    QTest::newRow("zoomed in twice") << "7,7"
                                     << "2,6";
    QTest::newRow("once 0,64 and 1,28") << "6,4"
                                        << "1,3";
    // Very unequal scales on the two axes, each way round.
    QTest::newRow("large") << "999"
                           << "0,1";
    QTest::newRow("small") << "0,1"
                           << "999";
}

// The numbers on each axis go up by one step, 1, 2 or 5 times a power of
// ten, and stand on lines of the grid.
void TestGraphPanel::axisNumbersReadOff()
{
    QFETCH(QString, mx);
    QFETCH(QString, my);
    // All key points are switched off, so the only placed texts are the axis numbers.
    for (const char *name : { "chkZeros", "chkAxisY", "chkExtrema", "chkMeetings" })
        control<QCheckBox>(m_graph, name)->setChecked(false);
    control<QLineEdit>(m_graph, "txtMX")->setText(mx);
    control<QLineEdit>(m_graph, "txtMY")->setText(my);
    draw(QStringLiteral("0")); // on the x axis, clear of the grid
    const DrawingSurface *surface = area(m_graph);

    // The texts as placed, each with its box in pixels.
    std::vector<DrawingMarks::PlacedText> texts = surface->marks().placedTexts();
    QVERIFY(!texts.empty());
    // The first text's row is taken as the x axis row: texts centred on that row count as x
    // numbers, all others as y numbers.
    const double row = texts.front().box.center().y();
    std::vector<double> along[2]; // x, then y
    for (const DrawingMarks::PlacedText &text : texts) {
        // Axis numbers use U+2212 as the minus, which is turned into '-' before NumberFromText
        // reads them.
        const double value = NumberFromText(QString(text.text).replace(QChar(0x2212), '-'));
        const bool onX = text.box.center().y() == row;
        along[onX ? 0 : 1].push_back(value);
        if (onX && value != 0) {
            // A dotted line of the grid runs through the number's column.
            const int column = qRound(surface->pixelOf(value, 0).x());
            // The rightmost line lies at x = width, one column past the picture, just as
            // pixelOf(9,6, 0) equals the width in wheelZoomsAndCtrl0Returns.
            if (column >= surface->picture().width())
                continue; // the line on the right edge is not on the picture
            bool grid = false;
            // A dotted line may skip rows, so a grid pixel in any of rows 2 to 5 near the top will
            // do.
            for (int y = 2; y < 6; ++y)
                grid = grid || surface->picture().pixelColor(column, y) == m_graph->tableColor();
            QVERIFY2(grid, qPrintable(text.text));
        }
    }
    for (std::vector<double> &values : along) {
        // At least three numbers per axis, so at least two are left after zero goes and a step can
        // be taken.
        QVERIFY(values.size() >= 3);
        std::sort(values.begin(), values.end());
        // Zero is removed, so the step comes only from the nonzero numbers.
        values.erase(std::remove(values.begin(), values.end(), 0.0), values.end());
        // A number that finds no place (beside one pushed in from the edge)
        // is left out: the step is the smallest one between two numbers.
        double step = values[1] - values[0];
        for (std::size_t i = 2; i < values.size(); ++i)
            step = std::min(step, values[i] - values[i - 1]);
        // The step divided by its power of ten. For example 0,2 has log10 −0,699, floor −1, giving
        // 2; the 1e-9 keeps an exact power such as 1000 from flooring one too low through
        // rounding.
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        QVERIFY2(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9
                || std::abs(mantissa - 5) < 1e-9,
            qPrintable(QString::number(step)));
        // Every number must be a whole count of steps within 1e-6; with a step of 2, a number of 6
        // is 3 steps.
        for (const double value : values) {
            const double steps = value / step;
            QVERIFY2(
                std::abs(steps - std::round(steps)) < 1e-6, qPrintable(QString::number(value)));
        }
    }
}

// x² − 4 has its vertex on the y axis: one dot and one text for it.
void TestGraphPanel::onePointOneLabel()
{
    // As in several tests here, optSet is unchecked before drawing.
    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    draw(QStringLiteral("x^2-4"));
    // Three dots: the zeros −2 and 2, and the vertex, which also lies on the y axis and so gets
    // one dot, not two.
    QCOMPARE(int(area(m_graph)->marks().dots().size()), 3);
    int labels = 0;
    for (const DrawingMarks::PlacedText &text : area(m_graph)->marks().placedTexts())
        labels += text.text == QStringLiteral("(0; −4)") ? 1 : 0;
    QCOMPARE(labels, 1);
}

// A text goes where it covers no curve; only where every place does, it
// lies on one.
void TestGraphPanel::labelsKeepOffTheCurves()
{
    // A standalone drawing of 200 by 120 pixels spanning x from −10 to 10 and y from −6 to 6, so
    // 10 pixels per unit.
    Drawing drawing(QSize(200, 120));
    drawing.setScale(-10, 6, 10, -6);
    // Just above the point, where its text would go first.
    drawing.moveTo(-10, 1.2);
    // A white line at y = 1,2, that is 12 pixels above the point at the origin.
    drawing.linesThrough({ { -10, 1.2 }, { 10, 1.2 } }, Qt::white);
    // A mark holds x, y, the dot's colour and its text.
    drawing.setMarks({ { 0, 0, Qt::yellow, QStringLiteral("(0; 0)") } });
    auto texts = drawing.marks().placedTexts();
    QCOMPARE(int(texts.size()), 1);
    // curvePixels holds the curves alone, non-black where one runs, so a text box must cover only
    // black (gray 0) pixels.
    const QImage &curves = drawing.curvePixels();
    const QRect box = texts.front().box.toAlignedRect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            QVERIFY(qGray(curves.pixel(x, y)) == 0);

    // Curves all round: the text is placed all the same.
    drawing.moveTo(-10, -1.2);
    // Lines at y = −1,2 and y = 0 join the first; setMarks is called again so the text is placed
    // against all three lines.
    drawing.linesThrough({ { -10, -1.2 }, { 10, -1.2 } }, Qt::white);
    drawing.moveTo(-10, 0);
    drawing.linesThrough({ { -10, 0 }, { 10, 0 } }, Qt::white);
    drawing.setMarks({ { 0, 0, Qt::yellow, QStringLiteral("(0; 0)") } });
    // Even with every place covered, the text still appears once.
    QCOMPARE(int(drawing.marks().placedTexts().size()), 1);
}

// Points close together each keep their text: where the places beside a dot
// are taken, the text goes a little farther out.
void TestGraphPanel::crowdedPointsKeepTheirTexts()
{
    // 300 by 200 pixels over 20 by 12 units, so 15 pixels per unit in x.
    Drawing drawing(QSize(300, 200));
    drawing.setScale(-10, 6, 10, -6);
    std::vector<DrawingMarks::Mark> marks;
    // Six marks 0,3 apart in x, that is 4,5 pixels, alternating between y = 0 and y = 0,3.
    for (int i = 0; i < 6; ++i)
        marks.push_back({ 0.3 * i, 0.3 * (i % 2), Qt::yellow, QStringLiteral("(%1; 0)").arg(i) });
    drawing.setMarks(marks);
    // All six texts are placed, none dropped for lack of room.
    QCOMPARE(int(drawing.marks().placedTexts().size()), 6);
}

void TestGraphPanel::textsBesideTheirOwnPoints_data()
{
    QTest::addColumn<QStringList>("formulas");
    QTest::addColumn<QString>("scale");     // X and Y; empty: as the window opens
    QTest::addColumn<QStringList>("shown"); // beside their points, off the curves
    QTest::addColumn<QStringList>("notShown");

    // The text of the line's zero went up over the parabola.
    QTest::newRow("a line's zero beside a parabola")
        << QStringList { "x^2+x-2", "2x+1" } << QStringLiteral("5 10")
        << QStringList { "(−0,5; 0)", "(−2; 0)", "(1; 0)" } << QStringList();
    // The text of (0; 0) stood nearer to (2; 0) than to its own point.
    QTest::newRow("two zeros close together")
        << QStringList { "x^2-2x", "0" } << QString() << QStringList { "(0; 0)", "(2; 0)" }
        << QStringList();
    // The line y = 0 of an inequality is the axis itself: nothing of it is
    // marked.
    QTest::newRow("the axis of an inequality")
        << QStringList { "x^2-4", "0" } << QString() << QStringList { "(−2; 0)", "(2; 0)" }
        << QStringList { "(0; 0)" };
}

// The texts of points stand nearer to their own points than to any other,
// and beside them where they cover no curve.
void TestGraphPanel::textsBesideTheirOwnPoints()
{
    QFETCH(QStringList, formulas);
    QFETCH(QString, scale);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);

    control<QPushButton>(m_graph, "optSet")->setChecked(false);
    if (!scale.isEmpty()) {
        // The scale text gives X then Y, separated by one space.
        const QStringList scales = scale.split(' ');
        control<QLineEdit>(m_graph, "txtMX")->setText(scales[0]);
        control<QLineEdit>(m_graph, "txtMY")->setText(scales[1]);
    }
    draw(formulas.first(), formulas.mid(1));
    const DrawingSurface *surface = area(m_graph);
    // The curves alone, used to check that the texts it names cover none of them.
    const QImage &curves = surface->curvePixels();
    const std::vector<QPointF> dots = surface->marks().dots();
    // Matches "(a; b)" with an optional U+2212 minus and digits with a decimal comma; closed forms
    // such as "(1 − √5)/2" and plain axis numbers do not match.
    const QRegularExpression point(QStringLiteral("^\\((−?[0-9,]+); (−?[0-9,]+)\\)$"));
    QStringList texts;
    for (const DrawingMarks::PlacedText &text : surface->marks().placedTexts()) {
        texts << text.text;
        const QRegularExpressionMatch match = point.match(text.text);
        if (!match.hasMatch())
            continue; // a number on an axis, or an exact point
        const auto number = [](QString written) {
            return NumberFromText(written.replace(QStringLiteral("−"), QStringLiteral("-")));
        };
        // own is the pixel of the point the text names.
        const QPointF own = surface->pixelOf(number(match.captured(1)), number(match.captured(2)));
        const QPointF middle = text.box.center();
        for (const QPointF &dot : dots) {
            // A dot within half a pixel of own counts as the text's own dot; for every other dot,
            // the text's centre must be strictly nearer to own.
            if (QLineF(dot, own).length() > 0.5)
                QVERIFY2(QLineF(middle, dot).length() > QLineF(middle, own).length(),
                    qPrintable(text.text));
        }
        if (!shown.contains(text.text))
            continue;
        // A text listed as shown must stand within two of its own widths of its point.
        QVERIFY2(QLineF(middle, own).length() < 2 * text.box.width(), qPrintable(text.text));
        // The box is clipped to the image, so a text at the edge is never read outside it.
        const QRect box = text.box.toAlignedRect().intersected(curves.rect());
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                QVERIFY2(qGray(curves.pixel(x, y)) == 0, qPrintable(text.text));
    }
    // Each text named as shown must be placed at all, and none named in notShown may be.
    for (const QString &text : shown)
        QVERIFY2(texts.contains(text), qPrintable(texts.join(QStringLiteral(" | "))));
    for (const QString &text : notShown)
        QVERIFY2(!texts.contains(text), qPrintable(texts.join(QStringLiteral(" | "))));
}

// The list of points goes down to the row of the value at x, and makes room
// for the value once there is one.
void TestGraphPanel::listTakesThePanel()
{
    draw(QStringLiteral("x^2-4"));
    auto *list = control<QListWidget>(m_graph, "lstPoints");
    auto *value = control<QLabel>(m_graph, "lblValue");
    auto *x = control<QLineEdit>(m_graph, "txtValueX");
    // Before any x is typed, the value label is hidden.
    QVERIFY(value->isHidden());
    // With the label hidden, the list reaches down to 3 pixels above the txtValueX box.
    QCOMPARE(list->geometry().bottom(), x->y() - 3);
    const int tall = list->height();

    // A value appears, and the list shrinks so that it ends above the label, which ends above the
    // box.
    x->setText(QStringLiteral("1"));
    QVERIFY(!value->isHidden());
    QVERIFY(list->height() < tall);
    QVERIFY(list->geometry().bottom() < value->y());
    QVERIFY(value->geometry().bottom() < x->y());
    // Clearing x gives the list its full height back.
    x->clear();
    QCOMPARE(list->height(), tall);
}

void TestGraphPanel::savedWithMarks_data()
{
    // type is the index the scripted dialog answers for the file type; suffix is the extension the
    // saved file must have.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("bmp") << 0 << "bmp";
    QTest::newRow("png") << 1 << "png";
    QTest::newRow("svg") << 2 << "svg";
}

void TestGraphPanel::savedWithMarks()
{
    QFETCH(int, type);
    QFETCH(QString, suffix);

    draw(QStringLiteral("x^2-4"));
    const DrawingSurface *surface = area(m_graph);
    QVERIFY(surface->hasMarks());
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("graph"));
    m_test->dialogs.fileAnswers = { name };
    // The dialog answers with the name and then with the type.
    m_test->dialogs.typeAnswers = { type };
    control<QPushButton>(m_graph, "cmdSave")->click();
    const QString file = name + QLatin1Char('.') + suffix;
    QVERIFY(QFile::exists(file));
    // An SVG is checked by its text: a point's text, an axis number and the legend in textbook
    // form, with "x²" and a spaced minus.
    if (suffix == QLatin1String("svg")) {
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        QVERIFY(text.contains(QStringLiteral("(−2; 0)")));
        QVERIFY(text.contains(QStringLiteral("−10")));        // a number on the axis
        QVERIFY(text.contains(QStringLiteral("y = x² − 4"))); // the legend
        return;
    }
    // The legend of the formula in a corner; the rest is the drawing with
    // its marks.
    const QImage saved = QImage(file).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = surface->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), drawn.size());
    // Where the legend goes, widened by one pixel on each side to take in its smoothed edges.
    const QRect legend = DrawingExport::legendPlace(*surface, m_graph->drawingLegend(false))
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1);
    // The legend lies in a corner, within 5 pixels of the left or right edge and of the top or
    // bottom edge.
    QVERIFY(legend.left() <= 5 || legend.right() >= saved.width() - 6);
    QVERIFY(legend.top() <= 5 || legend.bottom() >= saved.height() - 6);
    int formulaPixels = 0;
    for (int y = 0; y < saved.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x) {
            // Outside the legend the saved picture must equal the drawing with its marks exactly.
            if (!legend.contains(x, y))
                QCOMPARE(saved.pixel(x, y), drawn.pixel(x, y));
            else if (qGray(saved.pixel(x, y)) > 200) // the white of graph 1, smoothed
                ++formulaPixels;
        }
    }
    QVERIFY(formulaPixels > 20);
}

// What a saved picture and a printed page say: the formulas drawn as a
// textbook writes them, in their colours; on paper also the points listed.
// Without the panel a saved picture is the drawing alone.
void TestGraphPanel::legendSaysWhatIsDrawn()
{
    draw(QStringLiteral("x^2-4"), { QStringLiteral("2x+3") });
    // The saved picture's legend, with false, holds the graphs' texts and colours and no points;
    // the paper legend, with true, also holds the list rows.
    const DrawingLegend picture = m_graph->drawingLegend(false);
    QCOMPARE(int(picture.graphs.size()), 2);
    QCOMPARE(picture.graphs[0].text, QStringLiteral("y = x² − 4"));
    QCOMPARE(picture.graphs[0].color, m_graph->lineColor());
    QCOMPARE(picture.graphs[1].text, QStringLiteral("y = 2x + 3"));
    QCOMPARE(picture.graphs[1].color, m_graph->graphColor(1));
    QVERIFY(picture.points.isEmpty());
    // On paper the points are the list's rows, unchanged.
    QCOMPARE(m_graph->drawingLegend(true).points, listed(m_graph));

    // Without the panel the saved picture has no legend at all, while paper still names the main
    // graph.
    m_graph->cmdHide_Click();
    QVERIFY(m_graph->drawingLegend(false).isEmpty());
    QCOMPARE(int(m_graph->drawingLegend(true).graphs.size()), 1);
}

// On paper: margins of 15 mm at least, the drawing at the top, under it the
// legend of the formulas on the drawing's background and the points in
// black.
void TestGraphPanel::printedPageSaysWhatItShows()
{
    draw(QStringLiteral("x^2-4"), { QStringLiteral("2x+3") });
    const DrawingLegend legend = m_graph->drawingLegend(true);
    const DrawingSurface *surface = area(m_graph);

    // The PDF is written into memory; margins of 5 mm are asked for, and print must widen them to
    // the least it allows.
    QByteArray pdf;
    QBuffer file(&pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QPdfWriter writer(&file);
    writer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    QVERIFY(DrawingExport::print(*surface, writer, legend));
    const QMarginsF margins = writer.pageLayout().margins(QPageLayout::Millimeter);
    // Each of the four margins must reach leastMarginMillimetres.
    for (const double margin : { margins.left(), margins.top(), margins.right(), margins.bottom() })
        QVERIFY(margin >= DrawingExport::leastMarginMillimetres - 1e-6);

    QImage page(700, 1000, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // The page is painted onto a plain 700 by 1000 image so its pixels can be read.
    DrawingExport::paintPage(*surface, legend, painter, QRectF(page.rect()));
    painter.end();
    // The drawing fills the width at the top; what follows it is the text.
    const int below = qRound(700.0 / surface->width() * surface->height()) + 2;
    // A pixel near the top must be the drawing's background.
    QCOMPARE(page.pixelColor(100, 20), surface->backColor());
    bool colours[2] = { false, false };
    bool black = false;
    // Below the drawing, pixels of the first two graph colours and of black must all be found
    // somewhere.
    for (int y = below; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            colours[0] = colours[0] || pixel == m_graph->lineColor();
            colours[1] = colours[1] || pixel == m_graph->graphColor(1);
            black = black || pixel == QColor(Qt::black);
        }
    }
    QVERIFY(colours[0] && colours[1] && black);
}

// Texts crowded about a few points and at the edges: each stays inside the
// area, none covers another or another's dot.
void TestGraphPanel::marksStayInsideAndApart()
{
    Drawing drawing(QSize(200, 120));
    drawing.setScale(-10, 6, 10, -6);
    // Axis numbers are placed as well, so there are more texts than dots.
    drawing.setAxisNumbers(Qt::white);
    std::vector<DrawingMarks::Mark> marks;
    // Crowds about the origin and about (3; 3), points near each corner, and (30; 0) beyond the x
    // range.
    const QPointF points[] = { { 0, 0 }, { 0.1, 0 }, { -0.1, 0.1 }, { 9.9, 5.9 }, { -9.9, -5.9 },
        { 9.9, -5.9 }, { -9.9, 5.9 }, { 3, 3 }, { 3.2, 3.1 }, { 30, 0 } };
    for (const QPointF &point : points)
        marks.push_back({ point.x(), point.y(), Qt::yellow,
            QStringLiteral("(%1; %2)").arg(point.x()).arg(point.y()) });
    drawing.setMarks(marks);

    const auto texts = drawing.marks().placedTexts();
    const auto dots = drawing.marks().dots();
    // Nine dots: the point beyond the area gets none.
    QCOMPARE(int(dots.size()), 9); // the point beyond the area is not shown
    QVERIFY(texts.size() > 9);
    // Each text must lie inside the whole picture.
    const QRectF inside(0, 0, 200, 120);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QVERIFY2(inside.contains(texts[i].box), qPrintable(texts[i].text));
        // No two text boxes may overlap, and no box may cover any dot.
        for (std::size_t k = 0; k < i; ++k)
            QVERIFY2(!texts[i].box.intersects(texts[k].box),
                qPrintable(texts[i].text + QStringLiteral(" / ") + texts[k].text));
        for (const QPointF &dot : dots)
            QVERIFY(!texts[i].box.contains(dot));
    }
}

void TestGraphPanel::scaleThatEndsTheDrawingLeavesNoMarks()
{
    draw(QStringLiteral("x^2-4"));
    QVERIFY(area(m_graph)->hasMarks());
    // A y scale of 0 leaves nothing to draw: the marks go and the list is emptied.
    control<QLineEdit>(m_graph, "txtMY")->setText(QStringLiteral("0"));
    m_graph->cmdDraw_Click();
    QVERIFY(!area(m_graph)->hasMarks());
    QCOMPARE(control<QListWidget>(m_graph, "lstPoints")->count(), 0);
}

void TestGraphPanel::graphColorsChosenAndKept()
{
    m_graph->cmdExplore_Click();
    const QColor before = m_graph->graphColor(2);
    // std::nullopt stands for a cancelled colour dialog; the colour must stay as it was.
    m_test->dialogs.colorAnswers = { std::nullopt };
    control<QPushButton>(m_graph, "cmdColor_2")->click();
    QCOMPARE(m_graph->graphColor(2), before);

    const QColor chosen(10, 200, 30);
    m_test->dialogs.colorAnswers = { chosen };
    control<QPushButton>(m_graph, "cmdColor_2")->click();
    QCOMPARE(m_graph->graphColor(2), chosen);
    // The setting key counts from 1 (graphColor(3) for box 2); the value is signed text of the
    // colour in BGR order.
    QCOMPARE(m_test->settings.GetSetting(Settings::graph, Settings::graphColor(3)),
        SignedText(bgrFromColor(chosen)));

    // Graph 1 is drawn in the line colour.
    m_test->dialogs.colorAnswers = { QColor(Qt::cyan) };
    // Box 0 is graph 1, whose colour is lineColor.
    control<QPushButton>(m_graph, "cmdColor_0")->click();
    QCOMPARE(m_graph->lineColor(), QColor(Qt::cyan));

    // The forms are unloaded and the graph form loaded again from the same settings, so the chosen
    // colours must come back; m_graph is fetched again because the old form is deleted.
    m_test->forms.unloadAll();
    processDeferredDeletes();
    m_graph = m_test->forms.form<frmGraph>();
    QCOMPARE(m_graph->graphColor(2), chosen);
    QCOMPARE(m_graph->graphColor(0), QColor(Qt::cyan));
}

void TestGraphPanel::valuesTableTakesTheDrawnGraphs()
{
    m_graph->cmdExplore_Click();
    // With nothing drawn yet, the table button only says so.
    control<QPushButton>(m_graph, "cmdTable")->click();
    QCOMPARE(m_test->dialogs.messages.size(), 1);
    QCOMPARE(m_test->dialogs.messages.first().text, QStringLiteral("Сначала постройте график."));

    draw(QStringLiteral("x^2-4"), { QStringLiteral("2x+3") });
    control<QPushButton>(m_graph, "cmdTable")->click();
    // The values table opens as a child window of the graph form.
    auto *table = m_graph->findChild<ValuesTableWindow *>();
    QVERIFY(table);
    // The titles are x followed by y with subscripts and each formula as typed.
    QCOMPARE(table->table().titles, QStringList({ "x", "y₁ = x^2-4", "y₂ = 2x+3" }));
    // The first row is at the range's start x1, with each graph's value computed there.
    const double x1 = NumberFromText(control<QLineEdit>(m_graph, "txtX1")->text());
    QCOMPARE(table->table().xs.front(), x1);
    QCOMPARE(table->table().values.front()[0], x1 * x1 - 4);
    QCOMPARE(table->table().values.front()[1], 2 * x1 + 3);
    // Both the panel and the table have their own part of the help.
    QCOMPARE(m_test->forms.helpSection(table), QStringLiteral("graph-explore"));
    QCOMPARE(m_test->forms.helpSection(control<QLineEdit>(m_graph, "txtFormula_1")),
        QStringLiteral("graph-explore"));
    QCOMPARE(m_test->forms.helpSection(control<QLineEdit>(m_graph, "txtFormula")),
        QStringLiteral("graph"));
}

// SOLVIKA_TEST_MAIN runs this test class; the .moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
SOLVIKA_TEST_MAIN(TestGraphPanel)
#include "tst_graphpanel.moc"
