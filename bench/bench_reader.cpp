// The reader of school notation on long hostile texts: chains of divisions
// and runs of letters, which once took the reader time growing with the
// square of their length. The reader alone is measured on tasks in y, which
// the solver refuses as soon as the text is read (a letter other than x), and
// on formulas of the graph, to the steps ready to evaluate; the whole
// solution of the same tasks in x is measured beside them. Each at 10 000,
// 20 000, 100 000 and 200 000 characters; the fitted growth is printed last
// (Release build):
//   cmake --build build/bench --target bench_reader
//   build/bench/bench/bench_reader
// The solutions in x: only up to 20 000 characters, as the solver's own work
// grows faster than the reader's:
//   build/bench/bench/bench_reader --benchmark_filter='Solved.*/(10000|20000)$'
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

// "2xx…x = 1" of the given length.
QString letterRun(qsizetype length, const QString &letter)
{
    return QStringLiteral("2") + letter.repeated(length - 5) + QStringLiteral(" = 1");
}

void run(benchmark::State &state, const QString &task)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveTask(task));
    state.SetComplexityN(state.range(0));
}

void ReadDivisionChain(benchmark::State &state)
{
    run(state, QStringLiteral("y = ") + divisionChain(state.range(0) - 4));
}

void ReadLetterRun(benchmark::State &state)
{
    run(state, letterRun(state.range(0), QStringLiteral("y")));
}

void SolvedDivisionChain(benchmark::State &state)
{
    run(state, QStringLiteral("x = ") + divisionChain(state.range(0) - 4));
}

void SolvedLetterRun(benchmark::State &state)
{
    run(state, letterRun(state.range(0), QStringLiteral("x")));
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
    benchmark->Arg(10000)->Arg(20000)->Arg(100000)->Arg(200000);
    benchmark->Unit(benchmark::kMillisecond)->Complexity();
}

} // namespace

BENCHMARK(ReadDivisionChain)->Apply(lengths);
BENCHMARK(ReadLetterRun)->Apply(lengths);
BENCHMARK(FormulaDivisionChain)->Apply(lengths);
BENCHMARK(SolvedDivisionChain)->Apply(lengths);
BENCHMARK(SolvedLetterRun)->Apply(lengths);

BENCHMARK_MAIN();
