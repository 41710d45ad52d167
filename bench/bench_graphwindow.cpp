// The graph window on screen: the time to compute the points of a drawing
// alone, beside the time from a click on "Строить" to the end of the
// drawing in the real, shown window. Three drawings: the default one (223
// points), 20 001 points (step 0,001) and about a million points of a sine
// across 480 pixel columns, whose painting costs what the columns hold.
// Run it on the offscreen platform and under Xvfb:
//   QT_QPA_PLATFORM=offscreen bench_graphwindow --benchmark_repetitions=5
//   xvfb-run -a -s '-screen 0 1024x768x24' bench_graphwindow --benchmark_repetitions=5
#include "app/formlist.h"
#include "core/numbertext.h"
#include "core/usersettingsstore.h"
#include "graph/plotsampler.h"
#include "graph/ui/drawingsurface.h"
#include "graph/ui/frmgraph.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"
#include "windows/shellservice.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

struct Drawing {
    const char *formula;
    const char *scale; // MX
    const char *x1;
    const char *x2;
    const char *step;
};

const Drawing drawings[] = {
    { "x^2", "12", "-10", "10", "0,09" },
    { "x^2", "12", "-10", "10", "0,001" },
    { "3*sin(6*x/999)", "999", "-999", "999", "0,002" },
};

struct Window {
    QTemporaryDir settingsFolder;
    DesktopShellService shell;
    UserSettingsStore settings { settingsFolder.filePath(QStringLiteral("Solvika.ini")) };
    FormRegistry forms { FormList::all(), shell, settings };
    frmGraph *graph = nullptr;
};

std::unique_ptr<Window> window;

frmGraph *shownGraph(const Drawing &drawing)
{
    if (!window) {
        window = std::make_unique<Window>();
        window->graph = window->forms.form<frmGraph>();
        window->graph->show();
        if (!QTest::qWaitForWindowExposed(window->graph))
            qWarning("the graph window was not exposed");
    }
    frmGraph *graph = window->graph;
    const auto set = [graph](const char *box, const char *text) {
        graph->findChild<QLineEdit *>(QLatin1String(box))->setText(QString::fromUtf8(text));
    };
    set("txtFormula", drawing.formula);
    set("txtMX", drawing.scale);
    set("txtX1", drawing.x1);
    set("txtX2", drawing.x2);
    set("txtX3", drawing.step);
    QApplication::processEvents();
    return graph;
}

// The points alone, as the window computes them.
void Compute(benchmark::State &state)
{
    const Drawing &drawing = drawings[state.range(0)];
    const auto number = [](const char *text) { return NumberFromText(QString::fromUtf8(text)); };
    const Calculate formula(QString::fromUtf8(drawing.formula));
    std::vector<PlotPoint> points;
    for (auto _ : state) {
        points.clear();
        PlotSampler sampler(formula, number(drawing.x1), number(drawing.x2), number(drawing.step));
        while (!sampler.atEnd())
            sampler.sample(points, 4096);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetLabel(std::to_string(points.size()) + " points");
}

// From the click to the drawing finished and painted on screen.
void Draw(benchmark::State &state)
{
    frmGraph *graph = shownGraph(drawings[state.range(0)]);
    for (auto _ : state) {
        QTest::mouseClick(
            graph->findChild<QPushButton *>(QStringLiteral("cmdDraw")), Qt::LeftButton);
        while (graph->isDrawing())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        graph->findChild<DrawingSurface *>(QStringLiteral("picDraw"))->repaint();
        QApplication::sync();
    }
}

} // namespace

BENCHMARK(Compute)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Draw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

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
