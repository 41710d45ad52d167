#include "graph/calculate.h"
#include "graph/keypoints.h"

#include <QtTest>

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
    for (const double zero : points.zeros)
        found << QString::number(zero, 'g', 17);
    QVERIFY2(points.zeros.size() == std::size_t(zeros.size()), qPrintable(found.join(' ')));
    for (int i = 0; i < zeros.size(); ++i)
        QVERIFY2(near(points.zeros[std::size_t(i)], zeros[i]), qPrintable(found.join(' ')));
    QVERIFY(points.zeroStretches.empty());
    compare(points.minima, minima);
    compare(points.maxima, maxima);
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
