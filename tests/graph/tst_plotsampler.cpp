/*
 * Drives PlotSampler over formulas and ranges and checks the points it produces, where and why it
 * stops (PlotEnd), and where it stores NaN gaps. It then checks that KeepVisiblePoints thins
 * points per pixel column, and that sampling leaves the upper halves of the vector registers
 * unused. Each data-driven test fills a table in its _data slot, and its paired slot reads one row
 * through QFETCH. Samplers are drained by repeated small sample calls. initTestCase runs first and
 * sets the Russian locale, which the comma decimals in the formulas rely on.
 */
#include "core/vectorstate.h"
#include "graph/plotsampler.h"
#include "graph/visiblepoints.h"

#include <QtTest>

#include <cmath>
#include <vector>

// Registers PlotEnd with the meta-type system so QTest::addColumn<PlotEnd> can hold it in a data
// table.
Q_DECLARE_METATYPE(PlotEnd)

class TestPlotSampler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void points_data();
    void points();
    void rootsReachTheirEnds_data();
    void rootsReachTheirEnds();
    void visiblePoints_data();
    void visiblePoints();
    void clearsUpperVectorState();
};

void TestPlotSampler::initTestCase()
{
    // With the Russian default locale a comma is the decimal separator, as in x^0,5 and 1/(x-0,55)
    // below.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestPlotSampler::points_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("lastX");
    QTest::addColumn<double>("lastY");
    QTest::addColumn<PlotEnd>("end");
    QTest::addColumn<QList<int>>("gaps"); // points whose y is not a number

    // gaps defaults to empty: most rows expect no NaN point.
    const auto row = [](const char *name, const char *formula, double x1, double x2, double step,
                         int size, double lastX, double lastY, PlotEnd end, QList<int> gaps = {}) {
        QTest::newRow(name) << QString::fromLatin1(formula) << x1 << x2 << step << size << lastX
                            << lastY << end << gaps;
    };
    // The step is added to the previous x: the last x lies a little off 9,98.
    row("default range", "x^2", -10, 10, 0.09, 223, 9.98, 99.6004, PlotEnd::LastX);
    row("last x reached exactly", "2*x", -1, 1, 0.5, 5, 1, 2, PlotEnd::LastX);
    row("downwards", "x", 1, -1, -0.5, 5, -1, -1, PlotEnd::LastX);
    // A step pointing away from x2, or x1 already past x2, gives no points at all, yet the end is
    // still LastX.
    row("step away from the last x", "x", -10, 10, -1, 0, 0, 0, PlotEnd::LastX);
    row("first x beyond the last", "x", 5, 1, 1, 0, 0, 0, PlotEnd::LastX);
    // Samples are −1, −0.5 and 0. The infinite y at 0 stops drawing with Overflow and is not
    // stored, unlike a NaN, which is kept as a gap.
    row("infinite y at 0", "1/x", -1, 1, 0.5, 2, -0.5, -2, PlotEnd::Overflow);
    // 0/0 is NaN: it is stored at index 2 and sampling goes on to 1.
    row("y not a number at 0", "x/x", -1, 1, 0.5, 5, 1, 1, PlotEnd::LastX, { 2 });
    // sqrt(−1) and sqrt(−0.5) give the gaps at 0 and 1; x^0,5 must behave the same.
    row("square root of negatives", "sqrt(x)", -1, 1, 0.5, 5, 1, 1, PlotEnd::LastX, { 0, 1 });
    row("power one half of negatives", "x^0,5", -1, 1, 0.5, 5, 1, 1, PlotEnd::LastX, { 0, 1 });
    // A pole between two points lifts the pen; a steep or jumping but
    // finite stretch stays joined.
    row("pole of 1/x between points", "1/x", -1, 1, 0.3, 8, 0.8, 1.25, PlotEnd::LastX, { 4 });
    // The poles near ±1.571 lie between −2 and −1.5 and between 1.5 and 2. That makes 9 samples
    // plus 2 gaps, at indices 1 and 9.
    row("poles of tg", "tg(x)", -2, 2, 0.5, 11, 2, std::tan(2.0), PlotEnd::LastX, { 1, 9 });
    // The pole at 0.55 lies between the samples 0.5 and 0.75, so the gap sits at index 3 among 5
    // samples.
    row("pole of a sum", "1/(x-0,55)+1", 0, 1, 0.25, 6, 1, 1 / 0.45 + 1, PlotEnd::LastX, { 3 });
    // y changes sign between 0.9 and 1.2 without a pole, so the 7 samples get no gap.
    row("steep power through zero", "x^9-1", 0, 2, 0.3, 7, 1.8, std::pow(1.8, 9) - 1,
        PlotEnd::LastX);
    row("narrow parabola", "100x^2-1", -1, 1, 0.25, 9, 1, 99, PlotEnd::LastX);
    // Samples every 4 see sin change sign between points, yet the 6 points stay joined.
    row("sine seen coarsely", "sin(x)", -10, 10, 4, 6, 10, std::sin(10.0), PlotEnd::LastX);
    // x/abs(x) jumps from −1 to 1 between −0.1 and 0.2 without passing through a pole; its 7
    // points stay joined.
    row("jump without a pole", "x/abs(x)", -1, 1, 0.3, 7, 0.8, 1, PlotEnd::LastX);
    // 1e308 + 1e308 overflows to infinity, so only the first point is drawn and the end is
    // Overflow.
    row("next x overflows", "1", 1e308, 1.7e308, 1e308, 1, 1e308, 1, PlotEnd::Overflow);
    // 2^53 + 1 is 2^53 again: x stops changing and the drawing ends there.
    row("x stops changing", "1", 9007199254740990.0, 1e99, 1, 3, 9007199254740992.0, 1,
        PlotEnd::LastX);
}

void TestPlotSampler::points()
{
    QFETCH(QString, formula);
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, step);
    QFETCH(int, size);
    QFETCH(double, lastX);
    QFETCH(double, lastY);
    QFETCH(PlotEnd, end);
    QFETCH(QList<int>, gaps);

    PlotSampler sampler(Calculate(formula), x1, x2, step);
    std::vector<PlotPoint> points;
    // In small portions, as the window asks for them.
    while (!sampler.atEnd())
        sampler.sample(points, 7);
    // Portions of 7 make most rows span several sample calls, so the sampler must carry its
    // position between calls. end() then tells whether it stopped at the last x or by overflow.
    QCOMPARE(sampler.end(), end);
    QCOMPARE(int(points.size()), size);
    QList<int> notANumber;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The indices of NaN ys must match the gaps column exactly, order included.
        if (std::isnan(points[i].y))
            notANumber.append(int(i));
    }
    QCOMPARE(notANumber, gaps);
    // An empty run has no first or last point to check.
    if (size == 0)
        return;
    QCOMPARE(points.front().x, x1);
    // The last x is checked within 1e-9, because the step is added again and again and the result
    // drifts.
    QVERIFY2(std::abs(points.back().x - lastX) < 1e-9,
        qPrintable(QString::number(points.back().x, 'g', 17)));
    QVERIFY(std::abs(points.back().y - lastY) < 1e-9);
}

// Where a root stops having values between two points, the drawing goes on
// to the end itself, on the axis, closing in on it: no gap is left there.
void TestPlotSampler::rootsReachTheirEnds_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("step");
    QTest::addColumn<QList<QPointF>>("ends"); // the points drawn beside a gap

    // r is where 13 − x² reaches zero. Samples at −5 + 0.09k never land there, so the drawn ends
    // (±r, 0) must be added by the sampler.
    const double r = std::sqrt(13.0);
    QTest::newRow("upper half of a circle")
        << "sqrt(13-x^2)" << -5.0 << 5.0 << 0.09 << QList<QPointF> { { -r, 0 }, { r, 0 } };
    QTest::newRow("lower half") << "-sqrt(13-x^2)" << -5.0 << 5.0 << 0.09
                                << QList<QPointF> { { -r, 0 }, { r, 0 } };
    QTest::newRow("drawn from right to left")
        << "sqrt(13-x^2)" << 5.0 << -5.0 << -0.09 << QList<QPointF> { { r, 0 }, { -r, 0 } };
    // Samples at −1.03 + 0.09k pass 0 between k = 11 and k = 12, so the added end is (0, 0). For
    // 1/sqrt(1−x^2) the first and last valid samples are −0.94 and −1.03 + 22 · 0.09 = 0.95.
    QTest::newRow("root of x") << "sqrt(x)" << -1.03 << 1.0 << 0.09 << QList<QPointF> { { 0, 0 } };
    // Where the graph runs off to infinity at its end, the drawing stops at
    // the last point as before.
    QTest::newRow("one over a root") << "1/sqrt(1-x^2)" << -1.03 << 1.1 << 0.09
                                     << QList<QPointF> { { -0.94, 1 / std::sqrt(1 - 0.94 * 0.94) },
                                            { 0.95, 1 / std::sqrt(1 - 0.95 * 0.95) } };
}

void TestPlotSampler::rootsReachTheirEnds()
{
    QFETCH(QString, formula);
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, step);
    QFETCH(QList<QPointF>, ends);

    PlotSampler sampler(Calculate(formula), x1, x2, step);
    std::vector<PlotPoint> points;
    while (!sampler.atEnd())
        sampler.sample(points, 7);
    // Collects drawn points next to a NaN, in drawing order: the end of each drawn stretch that
    // borders a gap.
    QList<PlotPoint> reached;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool drawn = !std::isnan(points[i].y);
        const bool besideGap = (i > 0 && std::isnan(points[i - 1].y))
            || (i + 1 < points.size() && std::isnan(points[i + 1].y));
        if (drawn && besideGap)
            reached.append(points[i]);
    }
    QCOMPARE(reached.size(), ends.size());
    for (int i = 0; i < ends.size(); ++i) {
        QVERIFY2(std::fabs(reached[i].x - ends[i].x()) < 1e-9,
            qPrintable(QString::number(reached[i].x, 'g', 17)));
        QVERIFY2(std::fabs(reached[i].y - ends[i].y()) < 1e-6,
            qPrintable(QString::number(reached[i].y, 'g', 17)));
    }
    // Closer and closer to the end, in the order of drawing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Only consecutive drawn points are compared. dx times step being positive means x moves
        // the way the step points, so no added end falls back over earlier points.
        if (!std::isnan(points[i].y) && !std::isnan(points[i - 1].y))
            QVERIFY((points[i].x - points[i - 1].x) * step > 0);
    }
}

// Points as (x, y) pairs; the pixel column of x is its whole part.
void TestPlotSampler::visiblePoints_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QList<QPointF>>("kept");
    // NaN marks a gap, as the sampler stores it.
    const double gap = std::nan("");

    QTest::newRow("one point a column") << QList<QPointF> { { 0.5, 1 }, { 1.5, 2 }, { 2.5, 3 } }
                                        << QList<QPointF> { { 0.5, 1 }, { 1.5, 2 }, { 2.5, 3 } };
    QTest::newRow("four in a column stay") << QList<QPointF> { { 0.1, 1 }, { 0.2, 5 }, { 0.3, -5 },
        { 0.4, 2 } } << QList<QPointF> { { 0.1, 1 }, { 0.2, 5 }, { 0.3, -5 }, { 0.4, 2 } };
    // Column 0 keeps its first point (0.1, 1), highest (0.3, 9), lowest (0.5, −7) and last (0.6,
    // 0). (1.5, 2) alone fills column 1.
    QTest::newRow("first, highest, lowest, last in their order") << QList<QPointF> {
        { 0.1, 1 }, { 0.2, 3 }, { 0.3, 9 }, { 0.4, 4 }, { 0.5, -7 }, { 0.6, 0 }, { 1.5, 2 }
    } << QList<QPointF> { { 0.1, 1 }, { 0.3, 9 }, { 0.5, -7 }, { 0.6, 0 }, { 1.5, 2 } };
    // The lowest point comes before the highest here, and the kept points keep that order.
    QTest::newRow("lowest before highest")
        << QList<QPointF> { { 0.1, 0 }, { 0.2, -3 }, { 0.3, 1 }, { 0.4, 8 }, { 0.5, 2 } }
        << QList<QPointF> { { 0.1, 0 }, { 0.2, -3 }, { 0.4, 8 }, { 0.5, 2 } };
    // When the first point is also the highest and the last the lowest, only two points remain.
    QTest::newRow("extremes at the ends") << QList<QPointF> { { 0.1, 9 }, { 0.2, 3 }, { 0.3, 4 },
        { 0.4, 5 }, { 0.5, -1 } } << QList<QPointF> { { 0.1, 9 }, { 0.5, -1 } };
    // The gap splits column 0. The run 0.1–0.3 has only 3 points, so all stay; in the run 0.4–0.8,
    // the point 0.4 is first and lowest and 0.8 is last and highest.
    QTest::newRow("a gap ends the run") << QList<QPointF> { { 0.1, 1 }, { 0.2, 2 }, { 0.3, 3 },
        { 0.35, gap }, { 0.4, 4 }, { 0.5, 5 }, { 0.6, 6 }, { 0.7, 7 }, { 0.8, 8 } }
                                        << QList<QPointF> { { 0.1, 1 }, { 0.2, 2 }, { 0.3, 3 },
                                               { 0.35, gap }, { 0.4, 4 }, { 0.8, 8 } };
}

void TestPlotSampler::visiblePoints()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(QList<QPointF>, kept);
    std::vector<PlotPoint> plot;
    for (const QPointF &point : points)
        plot.push_back({ point.x(), point.y() });
    // floor maps x to its pixel column, so all x in [0, 1) share column 0.
    KeepVisiblePoints(plot, [](double x) { return std::floor(x); });
    QCOMPARE(int(plot.size()), kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        QCOMPARE(plot[std::size_t(i)].x, kept[i].x());
        // NaN never equals itself, so gaps are checked with isnan.
        if (std::isnan(kept[i].y()))
            QVERIFY(std::isnan(plot[std::size_t(i)].y));
        else
            QCOMPARE(plot[std::size_t(i)].y, kept[i].y());
    }
}

// The GUI library leaves the upper halves of the vector registers in use,
// which slows the arithmetic of the points down on many processors: the
// sampler clears them before it computes.
void TestPlotSampler::clearsUpperVectorState()
{
#if defined(__x86_64__)
    // __builtin_cpu_supports is a GCC/Clang builtin; without AVX there are no 256-bit ymm
    // registers to put in use.
    if (!__builtin_cpu_supports("avx"))
        QSKIP("this processor has no 256-bit vector registers");
    // Writes all ones into the whole 256-bit ymm0, putting its upper half in use; the clobber
    // tells the compiler that xmm0 is overwritten.
    __asm__ volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
    // If the state still reads as unused right after that write, the check cannot tell the cases
    // apart, so the test is skipped.
    if (!UpperVectorStateInUse())
        QSKIP("this processor does not tell whether the vector state is in use");
    std::vector<PlotPoint> points;
    // A temporary sampler asked for 5 points gets −1, −0.5, 0, 0.5 and 1.
    PlotSampler(Calculate(QStringLiteral("x^2")), -1, 1, 0.5).sample(points, 5);
    QCOMPARE(points.size(), std::size_t(5));
    QVERIFY(!UpperVectorStateInUse());
#else
    QSKIP("an x86 processor's vector state");
#endif
}

QTEST_GUILESS_MAIN(TestPlotSampler)
#include "tst_plotsampler.moc"
