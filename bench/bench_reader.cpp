// The reader of school notation on long hostile texts: chains of divisions
// and runs of letters that once took the reader time growing with the
// square of their length. Each is measured at 10 000, 100 000 and 200 000
// characters, from the text to the answer or refusal (a task) or to the
// steps ready to evaluate (a formula of the graph); the fitted growth is
// printed last (Release build):
//   cmake --build build/bench --target bench_reader
//   build/bench/bench/bench_reader
#include "graph/calculate.h"
#include "maths/task.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

// "1/2/2/…/2" of about the given length.
QString divisionChain(qsizetype length)
{
    return QStringLiteral("1") + QStringLiteral("/2").repeated((length - 1) / 2);
}

void TaskDivisionChain(benchmark::State &state)
{
    const QString task = QStringLiteral("x = ") + divisionChain(state.range(0) - 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveTask(task));
    state.SetComplexityN(state.range(0));
}

void TaskLetterRun(benchmark::State &state)
{
    const QString task = QStringLiteral("2") + QStringLiteral("x").repeated(state.range(0) - 5)
        + QStringLiteral(" = 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveTask(task));
    state.SetComplexityN(state.range(0));
}

void FormulaDivisionChain(benchmark::State &state)
{
    const QString formula = divisionChain(state.range(0));
    for (auto _ : state) {
        const Calculate calculate(formula);
        benchmark::DoNotOptimize(calculate.valueAt(0.0));
    }
    state.SetComplexityN(state.range(0));
}

void lengths(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(10000)->Arg(100000)->Arg(200000);
    benchmark->Unit(benchmark::kMillisecond)->Complexity();
}

} // namespace

BENCHMARK(TaskDivisionChain)->Apply(lengths);
BENCHMARK(TaskLetterRun)->Apply(lengths);
BENCHMARK(FormulaDivisionChain)->Apply(lengths);

BENCHMARK_MAIN();
