/*
 * Checks the graph that the equation windows frmKvadro, frmLinee and frmBikvadro open. The formula
 * classes are first compared as plain text. Then a solver window is opened, given coefficients and
 * solved through its own buttons. Its cmdGraph_Click must fill txtFormula, draw before the graph
 * window is shown modally, and report nothing. whenModal supplies the callback that inspects the
 * modal graph window and closes it, so each invoke returns. Each test ends by unloading all forms
 * and running deferred deletes.
 */
#include "common/uitesting.h"
#include "graph/equationformula.h"
#include "graph/formulavalue.h"
#include "graph/ui/frmgraph.h"
#include "solvers/ui/frmkvadro.h"

#include <QtTest>

namespace {

// Types each given text into txtA, txtB, txtC in that order and clicks cmdMath. An empty list
// clicks without touching the boxes, and two texts leave txtC alone, as the linear window needs.
void solve(Form *window, const QStringList &texts)
{
    const char *names[] = { "txtA", "txtB", "txtC" };
    for (int i = 0; i < texts.size(); ++i)
        window->findChild<QLineEdit *>(QLatin1String(names[i]))->setText(texts[i]);
    // The click runs the window's solve, which stores the equation the graph is built from later.
    window->findChild<QPushButton *>(QStringLiteral("cmdMath"))->click();
}

QColor pixelAt(const frmGraph *graph, double x, double y)
{
    // pixelOf turns user coordinates into fractional pixels, and rounding picks the nearest pixel
    // of the picture.
    const QPointF pixel = control<DrawingSurface>(graph, "picDraw")->pixelOf(x, y);
    return control<DrawingSurface>(graph, "picDraw")
        ->picture()
        .pixelColor(qRound(pixel.x()), qRound(pixel.y()));
}

} // namespace

class TestEquationGraphs : public QObject
{
    Q_OBJECT

private slots:
    void formulas_data();
    void formulas();
    void graphOfSolvedEquation_data();
    void graphOfSolvedEquation();
    void emptyGraphBoxStillShowsWindow();
    void drawingMatchesReference_data();
    void drawingMatchesReference();
};

void TestEquationGraphs::formulas_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("expected");

    // Before any solve every coefficient is 0, yet each formula keeps all its terms.
    QTest::newRow("quadratic before a solve")
        << QuadraticFormula(0, 0, 0) << "0 * (x ^ 2) + 0 * x + 0";
    QTest::newRow("linear before a solve") << LinearFormula(0, 0) << "0 * x + 0";
    QTest::newRow("biquadratic before a solve")
        << BiquadraticFormula(0, 0, 0) << "0 * (x ^ 4) + 0 * (x ^ 2) + 0";
    // A negative coefficient is written after a plus, with no simplification.
    QTest::newRow("negative coefficient")
        << QuadraticFormula(1, -3, 2) << "1 * (x ^ 2) + -3 * x + 2";
    // Decimals appear with a comma, as the pupil types them.
    QTest::newRow("fraction") << LinearFormula(0.5, -1.25) << "0,5 * x + -1,25";
    QTest::newRow("biquadratic") << BiquadraticFormula(1, -5, 4)
                                 << "1 * (x ^ 4) + -5 * (x ^ 2) + 4";
}

void TestEquationGraphs::formulas()
{
    QFETCH(QString, formula);
    QFETCH(QString, expected);
    QCOMPARE(formula, expected);
}

void TestEquationGraphs::graphOfSolvedEquation_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QList<QPointF>>("points");

    // Each point lies on the curve: 1,5² − 3·1,5 + 2 = 2,25 − 4,5 + 2 = −0,25, and x = 1 and x = 2
    // are the roots.
    QTest::newRow("quadratic 1, -3, 2")
        << "frmKvadro" << QStringList { "1", "-3", "2" } << "1 * (x ^ 2) + -3 * x + 2"
        << QList<QPointF> { { 1, 0 }, { 2, 0 }, { 0, 2 }, { 1.5, -0.25 } };
    // 0,5·2 − 1 = 0 and 0,5·(−2) − 1 = −2.
    QTest::newRow("linear 0,5, -1") << "frmLinee" << QStringList { "0,5", "-1" } << "0,5 * x + -1"
                                    << QList<QPointF> { { 2, 0 }, { -2, -2 } };
    // x = −2 gives 16 − 20 + 4 = 0, and x = 0 gives the constant 4.
    QTest::newRow("biquadratic 1, -5, 4")
        << "frmBikvadro" << QStringList { "1", "-5", "4" } << "1 * (x ^ 4) + -5 * (x ^ 2) + 4"
        << QList<QPointF> { { 1, 0 }, { -2, 0 }, { 0, 4 } };
    // With y = 0 the expected white points lie on the x axis itself.
    QTest::newRow("before any solve")
        << "frmLinee" << QStringList {} << "0 * x + 0" << QList<QPointF> { { -5, 0 }, { 5, 0 } };
}

void TestEquationGraphs::graphOfSolvedEquation()
{
    QFETCH(QString, window);
    QFETCH(QStringList, coefficients);
    QFETCH(QString, formula);
    QFETCH(QList<QPointF>, points);

    TestForms test;
    Form *equation = openForm(test.forms, window);
    // The row with no coefficients opens the graph straight away and checks the all-zero formula.
    if (!coefficients.isEmpty()) {
        solve(equation, coefficients);
        // The graph follows the stored equation, not the boxes typed since.
        solve(equation, {});
        // Typed after the last solve, this 7 must not reach the graph: the expected formula still
        // carries the solved coefficients.
        equation->findChild<QLineEdit *>(QStringLiteral("txtA"))->setText(QStringLiteral("7"));
    }

    frmGraph *graph = test.forms.form<frmGraph>();
    // With the grid off, a white pixel at a point can only be the graph or the axes.
    control<QPushButton>(graph, "optSet")->setChecked(false);
    bool drawnBeforeShown = false;
    // Runs while the graph window is modal. It records whether that window is the graph and
    // whether every point is already white, then closes it so cmdGraph_Click returns.
    whenModal([&](QWidget *modal) {
        drawnBeforeShown = modal == graph;
        for (const QPointF &point : points)
            drawnBeforeShown
                = drawnBeforeShown && pixelAt(graph, point.x(), point.y()) == Qt::white;
        graph->cmdClose_Click();
    });
    // Called by name, because Form has no cmdGraph_Click of its own.
    QMetaObject::invokeMethod(equation, "cmdGraph_Click");
    QCOMPARE(control<QLineEdit>(graph, "txtFormula")->text(), formula);
    QVERIFY(drawnBeforeShown);
    QVERIFY(test.dialogs.messages.isEmpty());
    // Closing from the callback must leave the graph window hidden once the modal run returns.
    QVERIFY(!graph->isVisible());
    test.forms.unloadAll();
    processDeferredDeletes();
}

// An empty scale box cannot draw, yet the window still opens, after exactly one message naming the
// missing scale.
void TestEquationGraphs::emptyGraphBoxStillShowsWindow()
{
    TestForms test;
    frmGraph *graph = test.forms.form<frmGraph>();
    control<QLineEdit>(graph, "txtMY")->clear();
    bool shown = false;
    whenModal([&](QWidget *modal) {
        shown = modal == graph;
        graph->cmdClose_Click();
    });
    // No solve precedes this call, so the graph starts from the quadratic window's unsolved
    // equation.
    QMetaObject::invokeMethod(test.forms.form<frmKvadro>(), "cmdGraph_Click");
    QVERIFY(shown);
    QCOMPARE(test.dialogs.messages.size(), 1);
    QCOMPARE(test.dialogs.messages.first().text, QStringLiteral("Вы забыли ввести масштаб!"));
    test.forms.unloadAll();
    processDeferredDeletes();
}

// The graph of a solved equation with the default boxes and the grid, pixel
// for pixel as its reference picture. SOLVIKA_WRITE_REFERENCE=1 writes the
// references instead, after a deliberate change of the drawing.
void TestEquationGraphs::drawingMatchesReference_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<QString>("reference");

    QTest::newRow("quadratic") << "frmKvadro" << QStringList { "1", "-3", "2" } << "kvadro";
    QTest::newRow("quadratic with decimals")
        << "frmKvadro" << QStringList { "-0,5", "1,3", "2,7" } << "kvadro-decimals";
    QTest::newRow("linear with decimals")
        << "frmLinee" << QStringList { "0,3", "-1,7" } << "linee-decimals";
    QTest::newRow("biquadratic") << "frmBikvadro" << QStringList { "1", "-5", "4" } << "bikvadro";
    QTest::newRow("biquadratic with decimals")
        << "frmBikvadro" << QStringList { "0,1", "-1,3", "2,9" } << "bikvadro-decimals";
}

void TestEquationGraphs::drawingMatchesReference()
{
    QFETCH(QString, window);
    QFETCH(QStringList, coefficients);
    QFETCH(QString, reference);

    TestForms test;
    Form *equation = openForm(test.forms, window);
    solve(equation, coefficients);
    frmGraph *graph = test.forms.form<frmGraph>();
    QImage drawn;
    // The picture is taken while the window is modal, after drawing and before the close.
    // Converting to RGB32 keeps the comparison on pixels, not on formats.
    whenModal([&](QWidget *) {
        drawn = control<DrawingSurface>(graph, "picDraw")
                    ->picture()
                    .convertToFormat(QImage::Format_RGB32);
        graph->cmdClose_Click();
    });
    QMetaObject::invokeMethod(equation, "cmdGraph_Click");
    QVERIFY(!drawn.isNull());
    const QString path
        = QStringLiteral(SOLVIKA_EQUATION_REFERENCES "/") + reference + QStringLiteral(".png");
    // In write mode the reference is saved and then read straight back, so the comparison passes
    // by construction.
    if (qEnvironmentVariableIntValue("SOLVIKA_WRITE_REFERENCE") == 1)
        QVERIFY(drawn.save(path, "PNG"));
    // A reference that is missing or cannot be read gives a null image. The message then names its
    // path.
    const QImage expected = QImage(path, "PNG").convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!expected.isNull(), qPrintable(path));
    QCOMPARE(drawn, expected);
    test.forms.unloadAll();
    processDeferredDeletes();
}

SOLVIKA_TEST_MAIN(TestEquationGraphs)
#include "tst_equationgraphs.moc"
