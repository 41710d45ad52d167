// The graph window's explore panel: five formulas of 20 001 points each
// (x from -10 to 10 by 0,001) with every kind of key point, beside one
// formula's points alone.
//   OnePoints    one formula's points, as the window computes them;
//   FivePoints   the points of the five formulas;
//   FiveKeyPoints the key points of the five and their ten meetings;
//   Computing    the two together, all that is computed for the drawing;
//   OnScreen     from a click on "Строить" in the shown window with the panel
//                open to the drawing painted, its plot job driven slice by
//                slice, key points, marks and numbers on the axes included;
//   DefaultPlot  the same for the default drawing of x^2 (223 points).
// The targets: FiveKeyPoints at most 5 times OnePoints; OnScreen at most 2 times
// Computing plus 20 ms; DefaultPlot under 5 ms. Release build:
//   cmake --build build/bench --target bench_graphpanel
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_graphpanel
//       --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//   (one command line)
// and compare the medians.
#include "app/formlist.h"
#include "core/numbertext.h"
#include "core/usersettingsstore.h"
#include "graph/graphstudy.h"
#include "graph/plotsampler.h"
#include "graph/ui/drawingsurface.h"
#include "graph/ui/frmgraph.h"
#include "graph/ui/plotjob.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"
#include "windows/shellservice.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

const char *const formulas[] = { "x^2-4", "-x^2+2x+3", "sin(x)", "2x+3", "(x-1)^3" };
constexpr double x1 = -10;
constexpr double x2 = 10;
constexpr double step = 0.001;

void samplePoints(const Calculate &formula, std::vector<PlotPoint> &points)
{
    points.clear();
    PlotSampler sampler(formula, x1, x2, step);
    while (!sampler.atEnd())
        sampler.sample(points, PlotJob::pointsPerSlice);
}

std::vector<Calculate> readFormulas()
{
    std::vector<Calculate> read;
    for (const char *formula : formulas)
        read.emplace_back(QString::fromUtf8(formula));
    return read;
}

GraphStudy study(const std::vector<Calculate> &read)
{
    std::vector<GraphFunction> functions;
    for (const Calculate &formula : read)
        functions.push_back([formula](double x) { return formula.valueAt(x); });
    return StudyGraphs(functions, { 1, 2, 3, 4, 5 }, x1, x2, StudyKinds());
}

void OnePoints(benchmark::State &state)
{
    const Calculate formula(QString::fromUtf8(formulas[0]));
    std::vector<PlotPoint> points;
    for (auto _ : state) {
        samplePoints(formula, points);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetLabel(std::to_string(points.size()) + " points");
}

void FivePoints(benchmark::State &state)
{
    const std::vector<Calculate> read = readFormulas();
    std::vector<PlotPoint> points;
    for (auto _ : state) {
        for (const Calculate &formula : read) {
            samplePoints(formula, points);
            benchmark::DoNotOptimize(points.data());
        }
    }
}

void FiveKeyPoints(benchmark::State &state)
{
    const std::vector<Calculate> read = readFormulas();
    for (auto _ : state) {
        GraphStudy found = study(read);
        benchmark::DoNotOptimize(found.points.data());
    }
}

void Computing(benchmark::State &state)
{
    const std::vector<Calculate> read = readFormulas();
    std::vector<PlotPoint> points;
    for (auto _ : state) {
        for (const Calculate &formula : read) {
            samplePoints(formula, points);
            benchmark::DoNotOptimize(points.data());
        }
        GraphStudy found = study(read);
        benchmark::DoNotOptimize(found.points.data());
    }
}

struct Window {
    QTemporaryDir settingsFolder;
    DesktopShellService shell;
    UserSettingsStore settings { settingsFolder.filePath(QStringLiteral("Solvika.ini")) };
    FormRegistry forms { FormList::all(), shell, settings };
    frmGraph *graph = nullptr;
};

std::unique_ptr<Window> window;

frmGraph *exploringGraph(bool five)
{
    if (!window) {
        window = std::make_unique<Window>();
        window->graph = window->forms.form<frmGraph>();
        window->graph->show();
        if (!QTest::qWaitForWindowExposed(window->graph))
            qWarning("the graph window was not exposed");
        window->graph->cmdExplore_Click();
    }
    frmGraph *graph = window->graph;
    const auto set = [graph](const QString &box, const QString &text) {
        graph->findChild<QLineEdit *>(box)->setText(text);
    };
    set(QStringLiteral("txtFormula"),
        five ? QString::fromUtf8(formulas[0]) : QStringLiteral("x^2"));
    for (int i = 1; i < frmGraph::graphCount; ++i)
        set(QStringLiteral("txtFormula_%1").arg(i),
            five ? QString::fromUtf8(formulas[i]) : QString());
    set(QStringLiteral("txtX3"), five ? TextFromNumber(step) : TextFromNumber(0.09));
    QApplication::processEvents();
    return graph;
}

void drawAndPaint(frmGraph *graph)
{
    graph->cmdDraw_Click();
    // The job's slices one after another, without waiting for its timer.
    while (PlotJob *job = graph->drawing())
        job->runSlice();
    graph->findChild<DrawingSurface *>(QStringLiteral("picDraw"))->repaint();
    QApplication::sync();
}

void OnScreen(benchmark::State &state)
{
    frmGraph *graph = exploringGraph(true);
    for (auto _ : state)
        drawAndPaint(graph);
}

void DefaultPlot(benchmark::State &state)
{
    frmGraph *graph = exploringGraph(false);
    for (auto _ : state)
        drawAndPaint(graph);
}

} // namespace

BENCHMARK(OnePoints)->Unit(benchmark::kMillisecond);
BENCHMARK(FivePoints)->Unit(benchmark::kMillisecond);
BENCHMARK(FiveKeyPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(Computing)->Unit(benchmark::kMillisecond);
BENCHMARK(OnScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(DefaultPlot)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    applyAppearance(app);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
