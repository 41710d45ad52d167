/*
 * Tests how several graphs are studied together and how the axes are stepped. StudyGraphs takes
 * one GraphFunction per formula, each built from a parsed Calculate by read, and returns key
 * points for each graph and a meeting for each pair. StudyLines and MeetingLine then turn these
 * into text. ZoomedScale, GridStep and RoundMultiple are checked alone on plain numbers. Each
 * _data slot fills rows that the slot of the same name fetches by column name and type.
 */
#include "graph/calculate.h"
#include "graph/graphstudy.h"
#include "graph/gridstep.h"
#include "graph/zoomscale.h"

#include <QtTest>

#include <cmath>

// StudyKinds is used as a column type and with QFETCH, which needs it registered as a metatype.
Q_DECLARE_METATYPE(StudyKinds)

namespace {

// The lambda holds its own copy of the Calculate, so the function still works after read returns.
GraphFunction read(const QString &formula)
{
    const Calculate calculate(formula);
    return [calculate](double x) { return calculate.valueAt(x); };
}

// Graphs keep the order of the formulas, so graph i pairs with numbers[i] in StudyGraphs.
std::vector<GraphFunction> readAll(const QStringList &formulas)
{
    std::vector<GraphFunction> graphs;
    for (const QString &formula : formulas)
        graphs.push_back(read(formula));
    return graphs;
}

} // namespace

class TestGraphStudy : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void meetingsAsFoundApart();
    void zoomedScale_data();
    void zoomedScale();
    void roundSteps_data();
    void roundSteps();
};

// The lines of each graph for the kinds asked for, and the meetings of
// every two graphs under the numbers the panel gives them.
void TestGraphStudy::lines_data()
{
    QTest::addColumn<QStringList>("formulas");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<StudyKinds>("kinds");
    QTest::addColumn<QStringList>("lines");

    // A default StudyKinds stands for every kind; the first row expects zero, vertex and
    // y-crossing lines from it.
    const StudyKinds all;
    StudyKinds noZeros;
    noZeros.zeros = false;
    StudyKinds onlyMeetings;
    // Zeros, y intercept and extrema are turned off, so these rows expect meeting lines only.
    onlyMeetings.zeros = onlyMeetings.yIntercept = onlyMeetings.extrema = false;

    QTest::newRow("parabola, all kinds")
        << QStringList { "x^2-4" } << QList<int> { 1 } << all
        << QStringList { "Нули: x = −2; x = 2",
               "Вершина (минимум) и пересечение с осью Y: (0; −4)" };
    QTest::newRow("no zeros asked: no line of zeros at all")
        << QStringList { "x^2-4" } << QList<int> { 1 } << noZeros
        << QStringList { "Вершина (минимум) и пересечение с осью Y: (0; −4)" };
    // Numbers 1 and 3 show that meeting lines name graphs by the panel's numbers, not by their
    // places in the list.
    QTest::newRow("parabola and line meet twice")
        << QStringList { "x^2", "2x+3" } << QList<int> { 1, 3 } << onlyMeetings
        << QStringList { "Пересечения графиков 1 и 3: (−1; 1), (3; 9)" };
    QTest::newRow("parallel lines")
        << QStringList { "2x+1", "2x-1" } << QList<int> { 2, 4 } << onlyMeetings
        << QStringList { "Графики 2 и 4 не пересекаются" };
    QTest::newRow("one formula written twice")
        << QStringList { "sin(x)", "sin x" } << QList<int> { 1, 2 } << onlyMeetings
        << QStringList { "Графики 1 и 2 совпадают" };
    QTest::newRow("the same graph in other words")
        << QStringList { "x^2", "x*x" } << QList<int> { 1, 2 } << onlyMeetings
        << QStringList { "Графики 1 и 2 совпадают" };
    QTest::newRow("one and the same on a stretch")
        << QStringList { "abs(x)", "x" } << QList<int> { 1, 2 } << onlyMeetings
        << QStringList { "Графики 1 и 2 совпадают при x от 0 до 10" };
    QTest::newRow("three graphs, every pair")
        << QStringList { "x", "-x", "1" } << QList<int> { 1, 2, 3 } << onlyMeetings
        << QStringList { "Пересечения графиков 1 и 2: (0; 0)", "Пересечения графиков 1 и 3: (1; 1)",
               "Пересечения графиков 2 и 3: (−1; 1)" };
}

void TestGraphStudy::lines()
{
    QFETCH(QStringList, formulas);
    QFETCH(QList<int>, numbers);
    QFETCH(StudyKinds, kinds);
    QFETCH(QStringList, lines);

    // The numbers are copied from a QList into the std::vector that StudyGraphs takes.
    const GraphStudy study = StudyGraphs(
        readAll(formulas), std::vector<int>(numbers.begin(), numbers.end()), -10, 10, kinds);
    QCOMPARE(int(study.points.size()), formulas.size());
    QStringList actual;
    // Each graph's own lines come first, then the meeting lines in the order of study.meetings;
    // the expected list must follow the same order.
    for (const KeyPoints &points : study.points)
        actual << StudyLines(points, kinds);
    for (const GraphMeeting &meeting : study.meetings)
        actual << MeetingLine(meeting);
    QCOMPARE(actual, lines);
}

// The values kept from each graph's own search give the same meetings as a
// search of the two graphs on their own.
void TestGraphStudy::meetingsAsFoundApart()
{
    const QStringList formulas { "sin(x)", "x/5", "tg(x)" };
    const GraphStudy study = StudyGraphs(readAll(formulas), { 1, 2, 3 }, -10, 10, StudyKinds());
    QCOMPARE(int(study.meetings.size()), 3);
    // pair walks the pairs as (0,1), (0,2), (1,2), so meetings are expected in that order; three
    // formulas give the three meetings checked above.
    int pair = 0;
    for (int i = 0; i < formulas.size(); ++i) {
        for (int k = i + 1; k < formulas.size(); ++k, ++pair) {
            // Intersections is run here on freshly read functions, with nothing kept from the
            // study.
            const std::vector<GraphPoint> apart
                = Intersections(read(formulas[i]), read(formulas[k]), -10, 10);
            const std::vector<GraphPoint> &together = study.meetings[std::size_t(pair)].points;
            QCOMPARE(together.size(), apart.size());
            for (std::size_t n = 0; n < apart.size(); ++n) {
                QCOMPARE(together[n].x, apart[n].x);
                QCOMPARE(together[n].y, apart[n].y);
            }
        }
    }
}

void TestGraphStudy::zoomedScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("in");
    QTest::addColumn<double>("expected"); // 0: no further step

    // For example, 12 zoomed in gives 12 × 0.8 = 9.6, and 4 gives 3.2.
    QTest::newRow("the default x range in") << 12.0 << true << 9.6;
    QTest::newRow("the default y range in") << 4.0 << true << 3.2;
    // 9.6 × 0.8 = 7.68, which is expected as 7.7 at one decimal.
    QTest::newRow("tenths round to what the box holds") << 9.6 << true << 7.7;
    QTest::newRow("ten in") << 10.0 << true << 8.0;
    QTest::newRow("out past ten to whole numbers") << 9.9 << false << 12.0;
    QTest::newRow("a quarter below the last digit still moves") << 0.2 << true << 0.1;
    QTest::newRow("out from the smallest") << 0.1 << false << 0.2;
    QTest::newRow("the smallest") << 0.1 << true << 0.0;
    QTest::newRow("near the largest") << 900.0 << false << 999.0;
    QTest::newRow("the largest") << 999.0 << false << 0.0;
    QTest::newRow("a negative scale is left alone") << -12.0 << true << 0.0;
    QTest::newRow("zero is left alone") << 0.0 << false << 0.0;
}

void TestGraphStudy::zoomedScale()
{
    QFETCH(double, scale);
    QFETCH(bool, in);
    QFETCH(double, expected);

    const std::optional<double> next = ZoomedScale(scale, in);
    // Because 0 marks "no further step", no row can expect a real result of 0.
    if (expected == 0) {
        QVERIFY(!next);
        return;
    }
    QVERIFY(next);
    QCOMPARE(*next, expected);
}

// The steps of the grid and of the numbers on the axes: 1, 2 or 5 times a
// power of ten, whatever the range.
void TestGraphStudy::roundSteps_data()
{
    QTest::addColumn<double>("span");    // the visible range of an axis
    QTest::addColumn<double>("grid");    // GridStep of it
    QTest::addColumn<double>("least");   // the step the numbers need at least
    QTest::addColumn<double>("numbers"); // RoundMultiple of the grid step

    // A span of 24 gives a grid of 2; the numbers need at least 2, and 2 is already a multiple of
    // it.
    QTest::newRow("MX = 12") << 24.0 << 2.0 << 2.0 << 2.0;
    // Grid 0.5 with at least 0.6: the multiples 0.5 × 2 = 1 is the first round step reaching 0.6.
    QTest::newRow("MY = 4") << 8.0 << 0.5 << 0.6 << 1.0;
    QTest::newRow("MX = 6,4, once 0,64") << 12.8 << 1.0 << 1.5 << 2.0;
    QTest::newRow("MY = 1,28 zoomed, once 0,128") << 2.56 << 0.2 << 0.3 << 1.0;
    QTest::newRow("MX = 999") << 1998.0 << 100.0 << 150.0 << 200.0;
    QTest::newRow("MX = 0,1") << 0.2 << 0.01 << 0.01 << 0.01;
    // Grid 2 with at least 3: 5 is no multiple of 2 and 4 is not 1, 2 or 5 times a power of ten,
    // so 10 is taken.
    QTest::newRow("a step of 2 numbered by 10, not 5") << 30.0 << 2.0 << 3.0 << 10.0;
    // The span is computed, so it may not be exactly 2 in the last bits; GridStep must still give
    // 0.1.
    QTest::newRow("rounding of a tenth stays a tenth") << 0.3 * 20 / 3 << 0.1 << 0.1 << 0.1;
    QTest::newRow("a power of ten itself") << 20.0 << 1.0 << 1.0 << 1.0;
    // A span of 0 still gives a grid step of 1, and a least step of 0 leaves that 1 as it is.
    QTest::newRow("nothing to show") << 0.0 << 1.0 << 0.0 << 1.0;
}

void TestGraphStudy::roundSteps()
{
    QFETCH(double, span);
    QFETCH(double, grid);
    QFETCH(double, least);
    QFETCH(double, numbers);

    QCOMPARE(GridStep(span), grid);
    // RoundMultiple is given the expected grid rather than the result of GridStep, so each
    // function is checked on its own.
    QCOMPARE(RoundMultiple(grid, least), numbers);
}

// Runs the slots with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestGraphStudy)
#include "tst_graphstudy.moc"
