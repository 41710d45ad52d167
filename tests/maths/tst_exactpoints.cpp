/*
 * Checks the exact key points found for a formula on a range (zeros, minima, maxima and the
 * y-intercept) and the exact meetings of two formulas on [−10, 10]. Each data row gives the
 * expected texts in the panel's format. A "?" marks a list left to the numeric search, and "none"
 * marks a formula for which no exact result comes back at all. After comparing the texts, the test
 * checks with Calculate that each zero and vertex lies on the formula's own values, within 1e-9.
 * initTestCase sets a Russian default locale first, and the expected texts write decimals with its
 * comma.
 */
#include "graph/calculate.h"
#include "graph/keypoints.h"
#include "maths/exactpoints.h"

#include <QtTest>

#include <cmath>

namespace {

// Joins the panel texts of the points with a comma and a space, so a whole list compares as one
// string. An empty list gives an empty string, which is how the rows write "no points".
QString pointsText(const std::vector<GraphPoint> &points)
{
    QStringList texts;
    for (const GraphPoint &point : points)
        texts << KeyPointText(point);
    return texts.join(QStringLiteral(", "));
}

} // namespace

// The exact points of polynomials and their ratios, as the panel lists them.
class TestExactPoints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyPoints_data();
    void keyPoints();
    void meetings_data();
    void meetings();
};

void TestExactPoints::initTestCase()
{
    // QtTest runs this before any test function, so every row is read with the comma decimals the
    // expected texts use, as in "(0,5; 0)".
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestExactPoints::keyPoints_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<QString>("zeros");  // "?": left to the search; "none": all of it
    QTest::addColumn<QString>("minima"); // "?": extrema left to the search
    QTest::addColumn<QString>("maxima");
    QTest::addColumn<QString>("yIntercept");

    QTest::newRow("roots with a square root")
        << "x^2-2x-7" << -10.0 << 10.0 << "(1 − 2√2; 0), (1 + 2√2; 0)"
        << "(1; −8)"
        << ""
        << "(0; −7)";
    // Sampling lists only one zero here: both lie between two samples.
    QTest::newRow("a huge range") << "x² − 1" << -9e9 << 9e9 << "(−1; 0), (1; 0)"
                                  << "(0; −1)"
                                  << ""
                                  << "(0; −1)";
    // Only the zero at 1 lies in [0.5, 10]. The zero at −1, the vertex at 0 and x = 0 itself fall
    // outside, so the y-intercept column is empty too.
    QTest::newRow("only what the range holds") << "x^2-1" << 0.5 << 10.0 << "(1; 0)"
                                               << ""
                                               << ""
                                               << "";
    // 6x² − 5x + 1 = (3x − 1)(2x − 1) gives zeros 1/3 and 1/2, the latter written 0,5. The vertex
    // is at x = 5/12, where the value is 25/24 − 50/24 + 24/24 = −1/24.
    QTest::newRow("fractions and decimals") << "6x^2-5x+1" << -10.0 << 10.0 << "(1/3; 0), (0,5; 0)"
                                            << "(5/12; −1/24)"
                                            << ""
                                            << "(0; 1)";
    // The values underflow to 0 on |x| < 0,47; the formula is 0 at 0 alone.
    QTest::newRow("x^1000") << "x^1000" << -10.0 << 10.0 << "(0; 0)"
                            << "(0; 0)"
                            << ""
                            << "(0; 0)";
    // The formula has no value at 0, so it has no y-intercept either.
    QTest::newRow("x^(-1000): no zero, no vertex at the pole") << "x^(-1000)" << -10.0 << 10.0 << ""
                                                               << ""
                                                               << ""
                                                               << "";
    // The pole sits at 1E-12, just right of 0, so 0 stays in the domain and the intercept is
    // 1/(−1E-12) = −10¹².
    QTest::newRow("a pole is no vertex") << "1/(x - 1E-12)" << -10.0 << 10.0 << ""
                                         << ""
                                         << ""
                                         << "(0; −1000000000000)";
    // 3 is outside the domain as written, though the ratio cancels.
    QTest::newRow("a cancelled denominator") << "(x^2-9)/(x-3)" << -10.0 << 10.0 << "(−3; 0)"
                                             << ""
                                             << ""
                                             << "(0; 3)";
    // The fraction would cancel to x − 3 with its zero at 3, but 3 makes the written denominator
    // 0. At 0 the value is 9/(−3) = −3.
    QTest::newRow("no zero where the denominator is zero") << "(x-3)^2/(x-3)" << -10.0 << 10.0 << ""
                                                           << ""
                                                           << ""
                                                           << "(0; −3)";
    // The slope is (1 − x²)/(x² + 1)², which is zero at ±1, where the values are −0,5 and 0,5.
    QTest::newRow("a vertex of a ratio") << "x/(x^2+1)" << -10.0 << 10.0 << "(0; 0)"
                                         << "(−1; −0,5)"
                                         << "(1; 0,5)"
                                         << "(0; 0)";
    // The zeros of x³ − 3x + 1 need cube roots: the search finds them.
    QTest::newRow("zeros not expressible") << "x^3-3x+1" << -10.0 << 10.0 << "?"
                                           << "(1; −1)"
                                           << "(−1; 3)"
                                           << "(0; 1)";
    // A thousand terms of hundreds of digits would hold the window up.
    QTest::newRow("a power too dense to expand") << "(x+1)^1000" << -10.0 << 10.0 << "none"
                                                 << ""
                                                 << ""
                                                 << "";
    QTest::newRow("a function") << "sin(x)" << -10.0 << 10.0 << "none"
                                << ""
                                << ""
                                << "";
    // The minimum is −1/6750000000000000000000: not 0, though its decimals
    // would round it so.
    QTest::newRow("a tiny value written as not 0")
        << "(x − 1)^2(x − 1,0000001)" << -10.0 << 10.0 << "(1; 0), (1,0000001; 0)"
        << "(15000001/15000000; −1,481E−22)"
        << "(1; 0)"
        << "(0; −1,0000001)";
    // The slope 3x² is 0 at 0 but keeps its sign on both sides, so neither list gets a point.
    QTest::newRow("a vertex where the slope touches zero is none")
        << "x^3" << -10.0 << 10.0 << "(0; 0)"
        << ""
        << ""
        << "(0; 0)";
}

// A "none" row must give no result at all. Otherwise each list is compared only where the row
// calls it known, and the y-intercept must always be known, even when it is empty.
void TestExactPoints::keyPoints()
{
    QFETCH(QString, formula);
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(QString, zeros);
    QFETCH(QString, minima);
    QFETCH(QString, maxima);
    QFETCH(QString, yIntercept);

    const std::optional<ExactPoints> points = ExactKeyPoints(formula, x1, x2);
    if (zeros == u"none") {
        QVERIFY(!points);
        return;
    }
    QVERIFY(points);
    QCOMPARE(points->zerosKnown, zeros != u"?");
    if (points->zerosKnown)
        QCOMPARE(pointsText(points->zeros), zeros);
    // The minima column alone carries the "?" for both extrema lists.
    QCOMPARE(points->extremaKnown, minima != u"?");
    if (points->extremaKnown) {
        QCOMPARE(pointsText(points->minima), minima);
        QCOMPARE(pointsText(points->maxima), maxima);
    }
    QVERIFY(points->yInterceptKnown);
    QCOMPARE(points->yIntercept ? KeyPointText(*points->yIntercept) : QString(), yIntercept);

    // Where the drawing puts them: on the formula's own values.
    const Calculate calculate(formula);
    // The 1e-9 bound leaves room for doubles standing in for exact values such as 1 + 2√2.
    for (const GraphPoint &zero : points->zeros)
        QVERIFY(std::fabs(calculate.valueAt(zero.x)) <= 1e-9);
    // Both vertex lists are walked by pointer, so one loop checks each vertex against its own y.
    for (const auto *vertices : { &points->minima, &points->maxima }) {
        for (const GraphPoint &vertex : *vertices)
            QVERIFY(std::fabs(calculate.valueAt(vertex.x) - vertex.y) <= 1e-9);
    }
}

void TestExactPoints::meetings_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("meetings"); // "?": left to the search

    QTest::newRow("parabola and line") << "x^2"
                                       << "2x+3"
                                       << "(−1; 1), (3; 9)";
    QTest::newRow("meetings with square roots")
        << "x^2"
        << "x+1"
        << "((1 − √5)/2; (3 − √5)/2), ((1 + √5)/2; (3 + √5)/2)";
    // Parallel lines never meet, so the result is an exact empty list, not "?".
    QTest::newRow("parallel lines") << "2x+1"
                                    << "2x-3"
                                    << "";
    // 1/x = x gives x² = 1 with x ≠ 0.
    QTest::newRow("a hyperbola and a line") << "1/x"
                                            << "x"
                                            << "(−1; −1), (1; 1)";
    // The two formulas agree everywhere, and the row expects no exact list back.
    QTest::newRow("one function twice") << "x^2"
                                        << "x*x"
                                        << "?";
    QTest::newRow("a function of another kind") << "sin(x)"
                                                << "x"
                                                << "?";
}

void TestExactPoints::meetings()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, meetings);

    // A missing result must match the row's "?"; otherwise the meetings on [−10, 10] must match
    // its text.
    const std::optional<std::vector<GraphPoint>> found = ExactMeetings(first, second, -10, 10);
    QCOMPARE(bool(found), meetings != u"?");
    if (found)
        QCOMPARE(pointsText(*found), meetings);
}

QTEST_GUILESS_MAIN(TestExactPoints)
#include "tst_exactpoints.moc"
