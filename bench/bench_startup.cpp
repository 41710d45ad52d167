// Time from process start to the first painted window, and the peak memory
// of the process, for the program's main window and for a bare Qt window.
// Run: bench_startup --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

extern char **environ;

namespace {

// Runs the probe once; returns its peak resident memory in kilobytes.
long runProbe(const char *mode)
{
    char program[] = STARTUP_PROBE;
    char *arguments[] = { program, const_cast<char *>(mode), nullptr };
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) != 0)
        return -1;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void startup(benchmark::State &state, const char *mode)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    long peak = 0;
    for (auto _ : state) {
        const long memory = runProbe(mode);
        if (memory < 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        peak = std::max(peak, memory);
    }
    state.counters["peak_MB"] = double(peak) / 1024.0;
}

} // namespace

BENCHMARK_CAPTURE(startup, main_window, "main")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(startup, main_window_untranslated, "untranslated")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(startup, bare_window, "bare")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_MAIN();
