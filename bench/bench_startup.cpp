// Time from process start to the first painted window, and the peak memory
// of the process, for the program's main window and for a bare Qt window.
// Run: bench_startup --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
//
// first_windows runs a bare window, the skin editor, the program on its
// first start (the shipped skins registered), on a later start, on a later
// start with 150,000 registered skins and a skin chosen, and the skin editor
// until the preview of the window it shows first is drawn, in turn, round
// after round, so that all of them meet the same load of the machine; it
// gives the median of each and the ratios to the bare window, each the
// median of the ratios within a round (targets: the editor 1.5, the
// program's first start 1.2, the later start with 150,000 skins 1.2, the
// editor's complete preview 2; the later start without them for comparison),
// and the peak memory of the bare window, of the start with 150,000 skins and
// of the editor's complete preview:
//   bench_startup --benchmark_filter=first_windows
// The probes show their windows where the program would: on the display when
// there is one (DISPLAY or WAYLAND_DISPLAY), else off the screen; the
// benchmark's label says which. On a machine with no display, an X server of
// its own, or off the screen by choice:
//   xvfb-run -a bench_startup --benchmark_filter=first_windows
//   QT_QPA_PLATFORM=offscreen bench_startup --benchmark_filter=first_windows
// Off the screen a bare window costs half or less of what it costs on a
// display, so the same work of the program weighs more in the ratio; there a
// window is also made active before it is first painted, so the program's
// first paint waits for its focus mark, which on a display comes after it.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

extern char **environ;

namespace {

// A folder of the benchmark's own for the probes' settings files and
// temporary files: a probe ends at its first paint without cleaning up after
// itself.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        char name[] = "/tmp/bench_startup-XXXXXX";
        if (!mkdtemp(name))
            return;
        m_path = name;
        m_oldTemporary = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        setenv("TMPDIR", name, 1);
    }
    ~ScratchFolder()
    {
        if (m_path.empty())
            return;
        if (m_oldTemporary.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_oldTemporary.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    bool ok() const { return !m_path.empty(); }

    // A settings file by that name that is not there yet, as on a first start.
    std::string freshSettings(const std::string &name)
    {
        const std::string file = m_path + "/" + name + ".ini";
        std::remove(file.c_str());
        std::remove((m_path + "/" + name + ".skins").c_str());
        return file;
    }
    // The same settings file from one run to the next.
    std::string keptSettings(const std::string &name) { return m_path + "/" + name + ".ini"; }

private:
    std::string m_path;
    std::string m_oldTemporary;
};

// Where the probes show their windows; returns the label for the results.
std::string choosePlatform()
{
    if (const char *chosen = std::getenv("QT_QPA_PLATFORM"); chosen && *chosen)
        return std::string(chosen) == "offscreen" ? "off the screen"
                                                  : std::string("platform ") + chosen;
    const char *x = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x && *x) || (wayland && *wayland))
        return "on the display";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return "off the screen";
}

// Runs the probe once; returns its peak resident memory in kilobytes.
long runProbe(const char *mode, const char *probe, const std::string &settings,
    const std::string &more = std::string())
{
    std::string path = probe;
    char *program = path.data();
    std::string settingsFile = settings;
    std::string moreArgument = more;
    char *arguments[]
        = { program, const_cast<char *>(mode), settingsFile.empty() ? nullptr : settingsFile.data(),
              moreArgument.empty() ? nullptr : moreArgument.data(), nullptr };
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
    state.SetLabel(choosePlatform());
    ScratchFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    long peak = 0;
    for (auto _ : state) {
        const long memory = runProbe(mode, STARTUP_PROBE, folder.freshSettings("Solvika"));
        if (memory < 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        peak = std::max(peak, memory);
    }
    state.counters["peak_MB"] = double(peak) / 1024.0;
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void firstWindows(benchmark::State &state)
{
    state.SetLabel(choosePlatform());
    constexpr int rounds = 24;
    std::vector<double> bare;
    std::vector<double> editor;
    std::vector<double> firstStart;
    std::vector<double> laterStart;
    std::vector<double> manySkins;
    std::vector<double> editorComplete;
    long barePeak = 0;
    long editorPeak = 0;
    long manySkinsPeak = 0;
    long editorCompletePeak = 0;
    ScratchFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // A settings file that an earlier start has written.
    const std::string later = folder.keptSettings("later");
    runProbe("main", STARTUP_PROBE, later);
    // The same with 150,000 skins registered and a shipped skin chosen.
    const std::string many = folder.keptSettings("many");
    if (runProbe("fill", STARTUP_PROBE, many, "150000") < 0
        || runProbe("main", STARTUP_PROBE, many) < 0) {
        state.SkipWithError("the skins could not be registered");
        return;
    }
    const auto timed
        = [](const char *mode, const char *probe, long *peak, const std::string &settingsFile) {
              const auto start = std::chrono::steady_clock::now();
              const long memory = runProbe(mode, probe, settingsFile);
              const std::chrono::duration<double, std::milli> took
                  = std::chrono::steady_clock::now() - start;
              if (peak)
                  *peak = std::max(*peak, memory);
              return memory < 0 ? -1.0 : took.count();
          };
    // The probes take turns in a turning order, so that none of them always
    // follows the same one and meets the caches that one leaves.
    const auto runOne = [&](int which) {
        std::vector<double> *times = nullptr;
        switch (which) {
        case 0:
            times = &bare;
            times->push_back(timed("bare", STARTUP_PROBE, &barePeak, {}));
            break;
        case 1:
            times = &editor;
            times->push_back(
                timed("first", SKINWRIGHT_PROBE, &editorPeak, folder.freshSettings("editor")));
            break;
        case 2:
            // A fresh settings file each time: the shipped skins are registered.
            times = &firstStart;
            times->push_back(timed("main", STARTUP_PROBE, nullptr, folder.freshSettings("first")));
            break;
        case 3:
            times = &laterStart;
            times->push_back(timed("main", STARTUP_PROBE, nullptr, later));
            break;
        case 4:
            times = &manySkins;
            times->push_back(timed("main", STARTUP_PROBE, &manySkinsPeak, many));
            break;
        default:
            times = &editorComplete;
            times->push_back(timed("complete", SKINWRIGHT_PROBE, &editorCompletePeak,
                folder.freshSettings("complete")));
            break;
        }
        return times->back() >= 0;
    };
    constexpr int probes = 6;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (int turn = 0; turn < probes; ++turn) {
                if (!runOne((round + turn) % probes)) {
                    state.SkipWithError("a probe failed");
                    return;
                }
            }
        }
    }
    // Each ratio is the median of the ratios within a round, where the two
    // ran a few milliseconds apart and met the same load.
    const auto ratio = [&bare](const std::vector<double> &times) {
        std::vector<double> ratios;
        for (size_t round = 0; round < times.size(); ++round)
            ratios.push_back(times[round] / bare[round]);
        return median(ratios);
    };
    const auto megabytes = [](long kilobytes) { return double(kilobytes) / 1024.0; };
    state.counters["bare_ms"] = median(bare);
    state.counters["skinwright_ms"] = median(editor);
    state.counters["first_start_ms"] = median(firstStart);
    state.counters["many_skins_ms"] = median(manySkins);
    state.counters["skinwright_complete_ms"] = median(editorComplete);
    state.counters["skinwright_ratio"] = ratio(editor);
    state.counters["first_start_ratio"] = ratio(firstStart);
    state.counters["later_start_ratio"] = ratio(laterStart);
    state.counters["many_skins_ratio"] = ratio(manySkins);
    state.counters["skinwright_complete_ratio"] = ratio(editorComplete);
    state.counters["bare_peak_MB"] = megabytes(barePeak);
    state.counters["skinwright_peak_MB"] = megabytes(editorPeak);
    state.counters["many_skins_peak_MB"] = megabytes(manySkinsPeak);
    state.counters["skinwright_complete_peak_MB"] = megabytes(editorCompletePeak);
}

} // namespace

BENCHMARK(firstWindows)->Name("first_windows")->Unit(benchmark::kMillisecond)->Iterations(1);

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
