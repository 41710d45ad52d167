#include "graph/calculate.h"
#include "graph/keypoints.h"

#include <QtTest>

#include <cfenv>
#include <cmath>

namespace {

GraphFunction read(const QString &formula)
{
    const Calculate calculate(formula);
    return [calculate](double x) { return calculate.valueAt(x); };
}

bool near(double actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-9;
}

QString pointsText(const std::vector<GraphPoint> &points)
{
    QStringList texts;
    for (const GraphPoint &point : points)
        texts << QStringLiteral("(%1; %2)").arg(point.x, 0, 'g', 17).arg(point.y, 0, 'g', 17);
    return texts.join(QStringLiteral(", "));
}

void compare(const std::vector<GraphPoint> &actual, const QList<QPointF> &expected)
{
    QVERIFY2(actual.size() == std::size_t(expected.size()), qPrintable(pointsText(actual)));
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(near(actual[std::size_t(i)].x, expected[i].x())
                && near(actual[std::size_t(i)].y, expected[i].y()),
            qPrintable(pointsText(actual)));
    }
}

} // namespace

class TestKeyPoints : public QObject
{
    Q_OBJECT

private slots:
    void keyPoints_data();
    void keyPoints();
    void onlyTruePoints_data();
    void onlyTruePoints();
    void onlyTrueMeetings_data();
    void onlyTrueMeetings();
    void rootFinder_data();
    void rootFinder();
    void lines_data();
    void lines();
    void intersections_data();
    void intersections();
    void numbers_data();
    void numbers();
    void longListsAreCut();
};

void TestKeyPoints::keyPoints_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<QList<double>>("zeros");
    QTest::addColumn<QList<QPointF>>("minima");
    QTest::addColumn<QList<QPointF>>("maxima");

    const double pi = M_PI;
    QTest::newRow("parabola") << "x^2-4" << -10.0 << 10.0 << QList<double> { -2, 2 }
                              << QList<QPointF> { { 0, -4 } } << QList<QPointF> {};
    QTest::newRow("parabola downwards") << "-x^2+2x+3" << -10.0 << 10.0 << QList<double> { -1, 3 }
                                        << QList<QPointF> {} << QList<QPointF> { { 1, 4 } };
    QTest::newRow("cube: a zero, no vertex") << "(x-1)^3" << -10.0 << 10.0 << QList<double> { 1 }
                                             << QList<QPointF> {} << QList<QPointF> {};
    QTest::newRow("sine") << "sin(x)" << -10.0 << 10.0
                          << QList<double> { -3 * pi, -2 * pi, -pi, 0, pi, 2 * pi, 3 * pi }
                          << QList<QPointF> { { -2.5 * pi, -1 }, { -0.5 * pi, -1 },
                                 { 1.5 * pi, -1 } }
                          << QList<QPointF> { { -1.5 * pi, 1 }, { 0.5 * pi, 1 }, { 2.5 * pi, 1 } };
    QTest::newRow("hyperbola: no zero across the pole")
        << "1/x" << -10.0 << 10.0 << QList<double> {} << QList<QPointF> {} << QList<QPointF> {};
    QTest::newRow("tangent: zeros, none at the poles")
        << "tg(x)" << -10.0 << 10.0
        << QList<double> { -3 * pi, -2 * pi, -pi, 0, pi, 2 * pi, 3 * pi } << QList<QPointF> {}
        << QList<QPointF> {};
    QTest::newRow("corner") << "abs(x)-2" << -10.0 << 10.0 << QList<double> { -2, 2 }
                            << QList<QPointF> { { 0, -2 } } << QList<QPointF> {};
    // The vertex lies between two samples and touches the axis.
    QTest::newRow("touching zero") << "x^2" << -9.99 << 10.01 << QList<double> { 0 }
                                   << QList<QPointF> { { 0, 0 } } << QList<QPointF> {};
    QTest::newRow("zeros between samples")
        << "x^2-2" << -9.99 << 10.01 << QList<double> { -std::sqrt(2.0), std::sqrt(2.0) }
        << QList<QPointF> { { 0, -2 } } << QList<QPointF> {};
}

void TestKeyPoints::keyPoints()
{
    QFETCH(QString, formula);
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(QList<double>, zeros);
    QFETCH(QList<QPointF>, minima);
    QFETCH(QList<QPointF>, maxima);

    const KeyPoints points = FindKeyPoints(read(formula), x1, x2);
    QStringList found;
    for (const GraphPoint &zero : points.zeros)
        found << QString::number(zero.x, 'g', 17);
    QVERIFY2(points.zeros.size() == std::size_t(zeros.size()), qPrintable(found.join(' ')));
    for (int i = 0; i < zeros.size(); ++i)
        QVERIFY2(near(points.zeros[std::size_t(i)].x, zeros[i]), qPrintable(found.join(' ')));
    QVERIFY(points.zeroStretches.empty());
    compare(points.minima, minima);
    compare(points.maxima, maxima);
}

// Hard formulas on which a search by samples alone lists points that do not
// exist. Every point listed is checked here on the formula itself: a zero
// where the value changes sign (or is zero without underflow), a vertex
// higher or lower than the values close beside it, nothing at a pole.
void TestKeyPoints::onlyTruePoints_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<int>("zeros"); // how many there are; -1: not counted
    QTest::addColumn<int>("extrema");
    QTest::addColumn<int>("tinyStretches");

    // The values underflow to 0 on |x| < 0,47; only 0 itself is a zero.
    QTest::newRow("x^1000") << "x^1000" << -10.0 << 10.0 << 1 << 0 << 2;
    // The values underflow for |x| ≥ 2,11: no zeros at all.
    QTest::newRow("x^(-1000)") << "x^(-1000)" << -10.0 << 10.0 << 0 << 0 << 2;
    // A pole beside a sample is no vertex.
    QTest::newRow("pole next to 0") << "1/(x-1E-12)" << -10.0 << 10.0 << 0 << 0 << 0;
    QTest::newRow("even pole next to 0") << "1/(x-1E-12)^2" << -10.0 << 10.0 << 0 << 0 << 0;
    // Minima at y = 1 and maxima at y = −1 were listed between samples that
    // cannot follow the waves near 0.
    QTest::newRow("sin(1/x)") << "sin(1/x)" << -1.0 << 1.0 << -1 << -1 << 0;
    // The two zeros are closer than a sample spacing of 4,5E6.
    QTest::newRow("x² − 1 on a huge range") << "x^2-1" << -9e9 << 9e9 << 2 << 1 << 0;
    QTest::newRow("a corner") << "abs(x)-2" << -10.0 << 10.0 << 2 << 1 << 0;
    QTest::newRow("tangent") << "tg(x)" << -10.0 << 10.0 << 7 << 0 << 0;
    // A zero at 2,8E+36 was listed where the narrowing stopped short.
    QTest::newRow("sin(1/x) on a huge range") << "sin(1/x)" << -10.0 << 9e99 << -1 << -1 << 0;
}

void TestKeyPoints::onlyTruePoints()
{
    QFETCH(QString, formula);
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(int, zeros);
    QFETCH(int, extrema);
    QFETCH(int, tinyStretches);

    const GraphFunction f = read(formula);
    const KeyPoints points = FindKeyPoints(f, x1, x2);
    const QString found = KeyPointLines(points).join(QStringLiteral(" | "));
    for (const GraphPoint &zero : points.zeros) {
        const double below = f(std::nextafter(zero.x, -INFINITY));
        const double above = f(std::nextafter(zero.x, INFINITY));
        const bool changes = (below < 0 && above > 0) || (below > 0 && above < 0);
        std::feclearexcept(FE_UNDERFLOW);
        const bool exactlyZero = f(zero.x) == 0 && !std::fetestexcept(FE_UNDERFLOW);
        QVERIFY2(changes || exactlyZero, qPrintable(found));
    }
    QVERIFY2(points.zeroStretches.empty(), qPrintable(found));
    const double spacing = (x2 - x1) / keyPointSamples;
    for (const bool peak : { true, false }) {
        for (const GraphPoint &vertex : peak ? points.maxima : points.minima) {
            QCOMPARE(vertex.y, f(vertex.x));
            for (const double beside : { vertex.x - spacing / 100, vertex.x + spacing / 100 }) {
                const double y = f(beside);
                QVERIFY2(
                    std::isfinite(y) && (peak ? y <= vertex.y : y >= vertex.y), qPrintable(found));
            }
        }
    }
    if (zeros >= 0)
        QVERIFY2(int(points.zeros.size()) == zeros, qPrintable(found));
    if (extrema >= 0)
        QVERIFY2(int(points.minima.size() + points.maxima.size()) == extrema, qPrintable(found));
    QVERIFY2(int(points.tinyStretches.size()) == tinyStretches, qPrintable(found));
}

// Meetings only where the difference changes sign or vanishes.
void TestKeyPoints::onlyTrueMeetings_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("x2");    // from −x2 to x2
    QTest::addColumn<int>("meetings"); // -1: not counted

    // Their difference has minima far above 0 next to values of 1E+100:
    // those minima were taken for meetings.
    QTest::newRow("x^100 and abs(x) − 2") << "x^100"
                                          << "abs(x)-2" << 10.0 << 0;
    QTest::newRow("x^100 and abs(x) + 1") << "x^100"
                                          << "abs(x)+1" << 10.0 << 2;
    QTest::newRow("sine and a line") << "sin(x)"
                                     << "x/5" << 10.0 << 3;
    // Far out the neighbouring doubles are π apart and more: tg x jumps
    // across the axis between them where 1/x is 1E−94, and no meeting is
    // there.
    QTest::newRow("tg x and 1/x on a huge range") << "tg(x)"
                                                  << "1/x" << 9e99 << -1;
}

void TestKeyPoints::onlyTrueMeetings()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, meetings);

    QFETCH(double, x2);
    const GraphFunction f = read(first);
    const GraphFunction g = read(second);
    const std::vector<GraphPoint> found = Intersections(f, g, -x2, x2);
    for (const GraphPoint &meeting : found) {
        const auto apart = [&](double x) { return f(x) - g(x); };
        const double below = apart(std::nextafter(meeting.x, -INFINITY));
        const double above = apart(std::nextafter(meeting.x, INFINITY));
        QVERIFY2((below < 0 && above > 0) || (below > 0 && above < 0) || apart(meeting.x) == 0,
            qPrintable(pointsText(found)));
        // And close to 0 beside the values of the graphs.
        QVERIFY2(std::fabs(apart(meeting.x))
                <= 1e-6 * std::max({ 1.0, std::fabs(f(meeting.x)), std::fabs(g(meeting.x)) }),
            qPrintable(pointsText(found)));
        QCOMPARE(meeting.y, f(meeting.x));
    }
    if (meetings >= 0)
        QVERIFY2(int(found.size()) == meetings, qPrintable(pointsText(found)));
}

// The root finder on fixed brackets: the zero to a unit in the last place,
// in few values of the function (halving takes about 44 on each).
void TestKeyPoints::rootFinder_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("zero");
    QTest::addColumn<int>("most");

    QTest::newRow("√2") << "x^2-2" << 1.41 << 1.415 << std::sqrt(2.0) << 8;
    QTest::newRow("−√2, bracket reversed") << "x^2-2" << -1.41 << -1.415 << -std::sqrt(2.0) << 8;
    QTest::newRow("π") << "sin(x)" << 3.1 << 3.145 << M_PI << 8;
    QTest::newRow("cube root of 3") << "x^3-3" << 1.44 << 1.445 << std::cbrt(3.0) << 8;
    QTest::newRow("ln 2") << "exp(x)-2" << 0.69 << 0.695 << std::log(2.0) << 8;
    QTest::newRow("a wide bracket") << "x^2-1" << -4.5e6 << 0.0 << -1.0 << 60;
}

void TestKeyPoints::rootFinder()
{
    QFETCH(QString, formula);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, zero);
    QFETCH(int, most);

    const GraphFunction f = read(formula);
    int evaluations = 0;
    const std::optional<double> found = SignChangeBetween(f, a, f(a), b, f(b), &evaluations);
    QVERIFY(found);
    const double ulp = std::nextafter(std::fabs(zero), INFINITY) - std::fabs(zero);
    QVERIFY2(std::fabs(*found - zero) <= ulp, qPrintable(QString::number(*found, 'g', 17)));
    QVERIFY2(evaluations <= most, qPrintable(QString::number(evaluations)));
}

void TestKeyPoints::lines_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("lines");

    // The vertex on the y axis is one point, said once.
    QTest::newRow("parabola") << "x^2-4"
                              << QStringList { "Нули: x = −2; x = 2",
                                     "Вершина (минимум) и пересечение с осью Y: (0; −4)" };
    QTest::newRow("vertex beside the y axis")
        << "-x^2+2x+3"
        << QStringList { "Нули: x = −1; x = 3", "Пересечение с осью Y: (0; 3)",
               "Вершина (максимум): (1; 4)" };
    QTest::newRow("no zeros, no crossing with the axis") << "1/x" << QStringList { "Нули: нет" };
    QTest::newRow("zero everywhere")
        << "0" << QStringList { "Нули: при всех x от −10 до 10", "Пересечение с осью Y: (0; 0)" };
    QTest::newRow("several extrema")
        << "x^3-3x"
        << QStringList { "Нули: x = −1,7321; x = 0; x = 1,7321", "Пересечение с осью Y: (0; 0)",
               "Минимум: (1; −2)", "Максимум: (−1; 2)" };
    // Where the formula stops having values, the graph ends on the axis:
    // zeros between samples, none of them a change of sign.
    QTest::newRow("half of a circle ends on the axis")
        << "sqrt(13-x^2)"
        << QStringList { "Нули: x = −3,6056; x = 3,6056",
               "Вершина (максимум) и пересечение с осью Y: (0; 3,6056)" };
    QTest::newRow("a root ends above the axis")
        << "sqrt(x)+1" << QStringList { "Нули: нет", "Пересечение с осью Y: (0; 1)" };
    // Too close to the axis to tell: no "нет", and no zero either.
    QTest::newRow("a root ends just above the axis")
        << "sqrt(x)+0,000001" << QStringList { "Пересечение с осью Y: (0; 1E−06)" };
    // No value at 0 alone: a gap, not an end on the axis.
    QTest::newRow("a gap of one point") << "x^2/x" << QStringList { "Нули: нет" };
    // A value that is not 0 is not written as 0.
    QTest::newRow("a tiny crossing with the axis")
        << "1E-11*(x+5)" << QStringList { "Нули: x = −5", "Пересечение с осью Y: (0; 5E−11)" };
    // atn(1/x) is π/2 at 0 only through a division by zero.
    QTest::newRow("no value at 0: no crossing") << "atn(1/x)" << QStringList { "Нули: нет" };
}

void TestKeyPoints::lines()
{
    QFETCH(QString, formula);
    QFETCH(QStringList, lines);
    QCOMPARE(KeyPointLines(FindKeyPoints(read(formula), -10, 10)), lines);
}

void TestKeyPoints::intersections_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QString>("line");

    QTest::newRow("parabola and line") << "x^2"
                                       << "2x+3" << QList<QPointF> { { -1, 1 }, { 3, 9 } }
                                       << "Пересечения графиков 1 и 2: (−1; 1), (3; 9)";
    QTest::newRow("parallel lines")
        << "2x+1"
        << "2x-3" << QList<QPointF> {} << "Графики 1 и 2 не пересекаются";
    // The two halves of a circle meet where both end, on the axis.
    const double r = std::sqrt(13.0);
    QTest::newRow("halves of a circle") << "sqrt(13-x^2)"
                                        << "-sqrt(13-x^2)" << QList<QPointF> { { -r, 0 }, { r, 0 } }
                                        << "Пересечения графиков 1 и 2: (−3,6056; 0), (3,6056; 0)";
    QTest::newRow("a half of a circle and the axis")
        << "0"
        << "sqrt(13-x^2)" << QList<QPointF> { { -r, 0 }, { r, 0 } }
        << "Пересечения графиков 1 и 2: (−3,6056; 0), (3,6056; 0)";
}

void TestKeyPoints::intersections()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<QPointF>, points);
    QFETCH(QString, line);

    const std::vector<GraphPoint> found = Intersections(read(first), read(second), -10, 10);
    compare(found, points);
    QCOMPARE(IntersectionLine(1, 2, found), line);
}

void TestKeyPoints::numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 2.0 << "2";
    QTest::newRow("negative, real minus") << -1.5 << "−1,5";
    QTest::newRow("four decimals") << 123.456789 << "123,4568";
    QTest::newRow("below 1: four digits from the first") << 0.954548455 << "0,9545";
    QTest::newRow("leading zeros do not count") << 0.0095454829 << "0,009545";
    QTest::newRow("the noise of the search") << 0.999999999983702 << "1";
    QTest::newRow("trailing zeros dropped") << 0.5000001 << "0,5";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("large") << 1e20 << "1E+20";
    QTest::newRow("small") << -1.23456e-7 << "−1,235E−07";
    QTest::newRow("noise of the search about 0") << 1.2e-11 << "0";
}

void TestKeyPoints::numbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(KeyPointNumber(value), text);
}

void TestKeyPoints::longListsAreCut()
{
    const KeyPoints points = FindKeyPoints(read(QStringLiteral("sin(10x)")), -10, 10);
    QCOMPARE(int(points.zeros.size()), 63);
    const QString zeros = KeyPointLines(points).first();
    QVERIFY(zeros.endsWith(QStringLiteral(" и ещё 13")));
    QCOMPARE(zeros.count(QStringLiteral("x = ")), 50);
}

QTEST_GUILESS_MAIN(TestKeyPoints)
#include "tst_keypoints.moc"
