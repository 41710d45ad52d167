// The arithmetic of a plot inside the program's process and outside it: the
// same 20 001 points (x from -10 to 10 by 0,001) computed as a drawing
// computes them, first in the plain process and then after the GUI
// application object is made and a picture is filled, as the window's
// painting does. The GUI library's picture fill leaves the upper halves of
// the vector registers in use (see src/core/vectorstate.h), which on many
// x86 processors slows the program's baseline code down next to the C
// library's vector-encoded pow, sin and fma.
//   Plain/<formula>     the points before any GUI object exists;
//   InGui/<formula>     the same points as the sampler computes them, after;
//   InGuiRaw/<formula>  the formula's values alone in the same process,
//                       without the sampler clearing the vector state: what
//                       the state costs on this processor.
// The target: InGui at most 1,2 times Plain for each formula (the ratios are
// printed at the end, from the medians). Release build:
//   cmake --build build/bench --target bench_guiplot
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_guiplot --benchmark_repetitions=9
//       --benchmark_report_aggregates_only=true
//   (one command line)
#include "core/vectorstate.h"
#include "graph/calculate.h"
#include "graph/plotsampler.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double x1 = -10;
constexpr double x2 = 10;
constexpr double step = 0.001;

// Milliseconds per plot of every run, by benchmark name.
std::map<std::string, std::vector<double>> runs;

int arguments = 1;
char programName[] = "bench_guiplot";
char *argumentList[] = { programName, nullptr };
std::unique_ptr<QGuiApplication> application;

// What the window's painting does between two computations.
void paint()
{
    static QImage picture(640, 480, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
}

// The benchmarks run in the order they are registered, each with all its
// repetitions: the plain ones first, then the first one in the GUI process
// makes the application object and fills a picture, as the window's
// painting does.
void enterGui(const char *phase)
{
    if (application || std::string(phase).rfind("InGui", 0) != 0)
        return;
    application = std::make_unique<QGuiApplication>(arguments, argumentList);
    paint();
    std::printf("After the GUI object and a picture fill the upper vector state is %s.\n",
        UpperVectorStateInUse() ? "in use" : "clear (or this processor cannot tell)");
}

void record(const std::string &name, double total, benchmark::IterationCount iterations)
{
    runs[name].push_back(total / double(iterations));
}

void Plot(benchmark::State &state, const char *formulaText, const char *phase)
{
    enterGui(phase);
    const Calculate formula(QString::fromUtf8(formulaText));
    std::vector<PlotPoint> points;
    points.reserve(20002);
    double total = 0;
    for (auto _ : state) {
        if (application)
            paint();
        const auto start = std::chrono::steady_clock::now();
        points.clear();
        PlotSampler sampler(formula, x1, x2, step);
        while (!sampler.atEnd())
            sampler.sample(points, 4096);
        benchmark::DoNotOptimize(points.data());
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    record(std::string(phase) + "/" + formulaText, total, state.iterations());
}

// The values alone, without the sampler, so nothing clears the state.
void Raw(benchmark::State &state, const char *formulaText, const char *phase)
{
    enterGui(phase);
    const Calculate formula(QString::fromUtf8(formulaText));
    std::vector<double> values(20001);
    double total = 0;
    bool inUse = false;
    for (auto _ : state) {
        if (application)
            paint();
        inUse = UpperVectorStateInUse();
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = formula.Evaluate(x1 + double(i) * step);
        benchmark::DoNotOptimize(values.data());
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    state.counters["vector_state_in_use"] = inUse ? 1 : 0;
    record(std::string(phase) + "/" + formulaText, total, state.iterations());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

const char *const formulas[] = { "x^2-4", "sin(x)*x^2,5" };

} // namespace

BENCHMARK_CAPTURE(Plot, Plain_square, "x^2-4", "Plain")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plot, Plain_sine, "sin(x)*x^2,5", "Plain")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Raw, PlainRaw_square, "x^2-4", "PlainRaw")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Raw, PlainRaw_sine, "sin(x)*x^2,5", "PlainRaw")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plot, InGui_square, "x^2-4", "InGui")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plot, InGui_sine, "sin(x)*x^2,5", "InGui")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Raw, InGuiRaw_square, "x^2-4", "InGuiRaw")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Raw, InGuiRaw_sine, "sin(x)*x^2,5", "InGuiRaw")->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nMedians of the runs, ms per plot of 20 001 points (target: InGui / Plain "
                "at most 1,2):\n");
    for (const char *formula : formulas) {
        const std::string name(formula);
        if (!runs.count("Plain/" + name))
            continue;
        const double plain = median(runs["Plain/" + name]);
        const double inGui = median(runs["InGui/" + name]);
        const double plainRaw = median(runs["PlainRaw/" + name]);
        const double inGuiRaw = median(runs["InGuiRaw/" + name]);
        std::printf("  %-14s Plain %.3f  InGui %.3f  ratio %.2f   (values alone: plain %.3f, "
                    "in the GUI process without clearing %.3f, ratio %.2f)\n",
            formula, plain, inGui, plain > 0 ? inGui / plain : 0, plainRaw, inGuiRaw,
            plainRaw > 0 ? inGuiRaw / plainRaw : 0);
    }
    // Before the statics of Qt go.
    application.reset();
    return 0;
}
