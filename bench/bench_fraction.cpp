// The fraction windows' answer for small and for very large numerators: the
// reduction must stay instant however large R is (2 to the power 53 and up).
// Run: bench_fraction --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include "geometry/fraction.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLocale>

namespace {

void fractionSum(
    benchmark::State &state, const char *a, const char *b, const char *c, const char *d)
{
    const QString texts[] = { QString::fromLatin1(a), QString::fromLatin1(b),
        QString::fromLatin1(c), QString::fromLatin1(d) };
    for (auto _ : state)
        benchmark::DoNotOptimize(FractionSum(texts[0], texts[1], texts[2], texts[3]));
}

} // namespace

BENCHMARK_CAPTURE(fractionSum, small, "1", "4", "1", "4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fractionSum, prime_near_million, "999983", "1000000", "0", "1")
    ->Unit(benchmark::kMicrosecond);
// Consecutive Fibonacci numbers: the longest run of Euclid's steps.
BENCHMARK_CAPTURE(
    fractionSum, fibonacci_near_2e53, "5527939700884757", "8944394323791464", "0", "1")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fractionSum, beyond_2e53, "9007199254740994", "18014398509481984", "0", "1")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fractionSum, near_the_top, "1E307", "3E307", "0", "1")
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Numbers are typed with a decimal point here, whatever the machine's locale.
    QLocale::setDefault(QLocale::c());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
