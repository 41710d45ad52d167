// The cost of plotting: one point of the graph window (the formula read
// once, its value at x as x's point text reads back) beside reading every
// point afresh (x written into the formula text, read by a fresh
// evaluator), and a whole default plot of 223 points without painting,
// beside muparser parsing the formula once or again at every point. Before
// measuring, the formula read once is checked to give the bits of reading
// every point afresh on every x of the default plot.
// Run: bench_graph --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include "graph/calculate.h"
#include "graph/formulavalue.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <QLocale>
#include <QString>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char *const formulas[] = { "x^2", "x^3-2*x+1", "sin(x)*x^2+3*x-1" };

// The x of the default plot: from -10 in steps of 0,09 up to 10.
std::vector<double> defaultPoints()
{
    std::vector<double> points;
    for (double x = -10; x <= 10; x += 0.09)
        points.push_back(x);
    return points;
}

void setRussianLocale()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// The graph window's point: the formula read once, evaluated at x.
void GetY(benchmark::State &state)
{
    setRussianLocale();
    const QString formula = QString::fromLatin1(formulas[state.range(0)]);
    const Calculate calculate(formula);
    const std::vector<double> points = defaultPoints();
    for (const double x : points) {
        if (!sameBits(calculate.Evaluate(x), FormulaValue(formula, x))) {
            state.SkipWithError("not the bits of reading the point afresh");
            return;
        }
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculate.Evaluate(points[next]));
        next = next + 1 == points.size() ? 0 : next + 1;
    }
    state.SetLabel(formulas[state.range(0)]);
}

// Every point read afresh with x written into the text, as it once was.
void GetYReadAfresh(benchmark::State &state)
{
    setRussianLocale();
    const QString formula = QString::fromLatin1(formulas[state.range(0)]);
    const std::vector<double> points = defaultPoints();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormulaValue(formula, points[next]));
        next = next + 1 == points.size() ? 0 : next + 1;
    }
    state.SetLabel(formulas[state.range(0)]);
}

void DefaultPlot(benchmark::State &state)
{
    setRussianLocale();
    const QString formula = QString::fromLatin1(formulas[state.range(0)]);
    for (auto _ : state) {
        // As a drawing does: read once, the step added to the previous x.
        const Calculate calculate(formula);
        double sum = 0;
        for (double x = -10; x <= 10; x += 0.09)
            sum += calculate.Evaluate(x);
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(formulas[state.range(0)]);
}

void MuParserParseOnce(benchmark::State &state)
{
    const std::vector<double> points = defaultPoints();
    double x = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.SetExpr(formulas[state.range(0)]);
    std::size_t next = 0;
    for (auto _ : state) {
        x = points[next];
        benchmark::DoNotOptimize(parser.Eval());
        next = next + 1 == points.size() ? 0 : next + 1;
    }
    state.SetLabel(formulas[state.range(0)]);
}

// The same text as GetY evaluates: x written with eleven decimals in place
// of every "x", parsed afresh for every point.
void MuParserReparse(benchmark::State &state)
{
    const std::vector<double> points = defaultPoints();
    const std::string formula = formulas[state.range(0)];
    mu::Parser parser;
    std::size_t next = 0;
    for (auto _ : state) {
        char number[64];
        const auto end = std::to_chars(
            number, number + sizeof number, points[next], std::chars_format::fixed, 11)
                             .ptr;
        const std::string value = "(" + std::string(number, end) + ")";
        std::string text;
        for (char c : formula) {
            if (c == 'x')
                text += value;
            else
                text += c;
        }
        parser.SetExpr(text);
        benchmark::DoNotOptimize(parser.Eval());
        next = next + 1 == points.size() ? 0 : next + 1;
    }
    state.SetLabel(formulas[state.range(0)]);
}

} // namespace

BENCHMARK(GetY)->DenseRange(0, 2);
BENCHMARK(GetYReadAfresh)->DenseRange(0, 2);
BENCHMARK(MuParserReparse)->DenseRange(0, 2);
BENCHMARK(MuParserParseOnce)->DenseRange(0, 2);
BENCHMARK(DefaultPlot)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
