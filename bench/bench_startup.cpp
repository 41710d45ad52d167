// Time from process start to the first painted window, and the peak memory
// of the process, for the program's main window and for a bare Qt window.
// Run: bench_startup --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
//
// first_windows runs a bare window (a program of Qt's widgets alone), the
// skin editor, the program on its first start (the shipped skins
// registered), on a later start, on a later start with 150,000 registered
// skins and a skin chosen, the skin editor until the preview of the window it
// shows first is drawn (its rows of pictures and every tab made), and the bare
// window inside the program's binary (which pays for loading and setting up
// the program's libraries), in turn, round after round (in an order shuffled
// each round), so that all of them meet the same load of the machine. It gives the median of each
// and the ratios to the bare window, each the median of the ratios within a round (targets: the
// editor 1.5, the program's first start 1.15, the later start 1.1, the later start with 150,000
// skins 1.2, the editor's complete preview 2), and the peak memory of each (the first start's at
// most 3 MB over the bare window's). After the results it prints where each start's time goes,
// phase by phase, from the marks the probes take (see probemarks.h):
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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <stdlib.h>
#include <time.h>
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
    std::string file(const std::string &name) { return m_path + "/" + name; }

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

// Runs the probe once; returns its peak resident memory in kilobytes, and the
// processor time it used in ms where asked.
long runProbe(const char *mode, const char *probe, const std::string &settings,
    const std::string &more = std::string(), double *processor = nullptr)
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
    if (processor) {
        const auto milliseconds
            = [](const timeval &time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
        *processor = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    }
    return usage.ru_maxrss;
}

void startup(benchmark::State &state, const char *mode, const char *program)
{
    state.SetLabel(choosePlatform());
    ScratchFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    long peak = 0;
    for (auto _ : state) {
        const long memory = runProbe(mode, program, folder.freshSettings("Solvika"));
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

double quartile(std::vector<double> values, int which)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * which / 4)];
}

// Where a probe's start goes: the marks it took (see probemarks.h), each
// phase ending at its mark, from the spawn to the end of the process.
// Each phase's time on the clock and the processor time the probe took in it.
struct Phases {
    std::vector<std::string> names;
    std::map<std::string, std::vector<double>> milliseconds;
    std::map<std::string, std::vector<double>> processorMilliseconds;
};

const char *phaseTitle(const std::string &mark)
{
    static const std::map<std::string, const char *> titles = {
        { "loaded", "exec, loading and relocating the libraries" },
        { "libraries", "static set-up of the libraries" },
        { "main", "static set-up of the program's own code" },
        { "application", "QApplication" },
        { "look", "the program's look and Qt's translation" },
        { "settings", "settings and the registry of windows" },
        { "window", "making the window (and its skin)" },
        { "shown", "show()" },
        { "first painted", "to the editor's first paint" },
        { "painted", "to the first paint of the window measured" },
        { "ended", "painting it" },
        { "exited", "ending the process" },
    };
    const auto found = titles.find(mark);
    return found == titles.end() ? mark.c_str() : found->second;
}

// The probes' phases by probe, in the order first met.
std::vector<std::pair<std::string, Phases>> &phasesByProbe()
{
    static std::vector<std::pair<std::string, Phases>> phases;
    return phases;
}

void addPhases(const std::string &probe, const std::string &marksFile, double spawned, double ended,
    double processorEnded)
{
    auto &all = phasesByProbe();
    auto found = std::find_if(
        all.begin(), all.end(), [&probe](const auto &entry) { return entry.first == probe; });
    if (found == all.end()) {
        all.push_back({ probe, Phases() });
        found = all.end() - 1;
    }
    Phases &phases = found->second;
    std::FILE *in = std::fopen(marksFile.c_str(), "r");
    if (!in)
        return;
    char name[64];
    long long nanoseconds = 0;
    long long processorNanoseconds = 0;
    double previous = spawned;
    // Before the first mark the process has used the processor from its start.
    double previousProcessor = 0;
    while (
        std::fscanf(in, " %63[^0-9] %lld %lld", name, &nanoseconds, &processorNanoseconds) == 3) {
        std::string mark = name;
        mark.erase(mark.find_last_not_of(' ') + 1);
        const double at = double(nanoseconds) / 1e6;
        const double used = double(processorNanoseconds) / 1e6;
        if (std::find(phases.names.begin(), phases.names.end(), mark) == phases.names.end())
            phases.names.push_back(mark);
        phases.milliseconds[mark].push_back(at - previous);
        phases.processorMilliseconds[mark].push_back(used - previousProcessor);
        previous = at;
        previousProcessor = used;
    }
    std::fclose(in);
    std::remove(marksFile.c_str());
    if (std::find(phases.names.begin(), phases.names.end(), "exited") == phases.names.end())
        phases.names.push_back("exited");
    phases.milliseconds["exited"].push_back(ended - previous);
    phases.processorMilliseconds["exited"].push_back(processorEnded - previousProcessor);
}

// Each probe's ratios to the bare window, round by round.
std::vector<std::pair<std::string, std::vector<double>>> &ratiosByProbe()
{
    static std::vector<std::pair<std::string, std::vector<double>>> ratios;
    return ratios;
}

void printPhases()
{
    if (!ratiosByProbe().empty()) {
        std::printf("\nRatios to the bare window (median [first quartile, third quartile] of "
                    "the rounds):\n");
        for (const auto &[probe, ratios] : ratiosByProbe())
            std::printf("  %-40s %5.3f [%5.3f, %5.3f]\n", probe.c_str(), median(ratios),
                quartile(ratios, 1), quartile(ratios, 3));
    }
    const auto &all = phasesByProbe();
    if (all.empty())
        return;
    std::printf("\nWhere the start's time goes, in ms: the median [first quartile, third "
                "quartile] on the clock, and the median of the processor time the probe used\n");
    for (const auto &[probe, phases] : all) {
        std::printf("  %s\n", probe.c_str());
        double clock = 0;
        double processor = 0;
        for (const std::string &mark : phases.names) {
            const std::vector<double> &times = phases.milliseconds.at(mark);
            const std::vector<double> &used = phases.processorMilliseconds.at(mark);
            std::printf("    %-46s %7.2f [%6.2f, %6.2f]  %6.2f\n", phaseTitle(mark), median(times),
                quartile(times, 1), quartile(times, 3), median(used));
            clock += median(times);
            processor += median(used);
        }
        std::printf("    %-46s %7.2f %17s %6.2f\n", "(the medians added up)", clock, "", processor);
    }
}

double monotonicMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void firstWindows(benchmark::State &state)
{
    state.SetLabel(choosePlatform());
    constexpr int rounds = 24;
    ScratchFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // A settings file that an earlier start has written (the probe ends
    // before its window writes one).
    const std::string later = folder.keptSettings("later");
    if (runProbe("settle", STARTUP_PROBE, later) < 0
        || runProbe("main", STARTUP_PROBE, later) < 0) {
        state.SkipWithError("the settings of a first start could not be written");
        return;
    }
    // The same with 150,000 skins registered and a shipped skin chosen.
    const std::string many = folder.keptSettings("many");
    if (runProbe("fill", STARTUP_PROBE, many, "150000") < 0
        || runProbe("main", STARTUP_PROBE, many) < 0) {
        state.SkipWithError("the skins could not be registered");
        return;
    }
    const std::string marks = folder.file("marks");
    setenv("PROBE_MARKS", marks.c_str(), 1);

    struct Probe {
        const char *name;
        const char *program;
        const char *mode;
        // Empty: no settings file; else a fresh one by that name each time,
        // or the kept one when fresh is false.
        std::string settings;
        bool fresh;
        std::vector<double> times;
        long peak;
    };
    std::vector<Probe> probes = {
        { "bare window", BARE_PROBE, "bare", {}, false, {}, 0 },
        { "skin editor", SKINWRIGHT_PROBE, "first", "editor", true, {}, 0 },
        // A fresh settings file each time: the shipped skins are registered.
        { "first start", STARTUP_PROBE, "main", "first", true, {}, 0 },
        { "later start", STARTUP_PROBE, "main", later, false, {}, 0 },
        { "later start, 150,000 skins", STARTUP_PROBE, "main", many, false, {}, 0 },
        { "skin editor's complete preview", SKINWRIGHT_PROBE, "complete", "complete", true, {}, 0 },
        { "bare window in the program's binary", STARTUP_PROBE, "bare", {}, false, {}, 0 },
    };
    const auto runOne = [&](Probe &probe) {
        const std::string settings
            = probe.fresh ? folder.freshSettings(probe.settings) : probe.settings;
        const double spawned = monotonicMilliseconds();
        double processor = 0;
        const long memory = runProbe(probe.mode, probe.program, settings, {}, &processor);
        const double ended = monotonicMilliseconds();
        if (memory < 0)
            return false;
        probe.times.push_back(ended - spawned);
        probe.peak = std::max(probe.peak, memory);
        addPhases(probe.name, marks, spawned, ended, processor);
        return true;
    };
    // The probes take turns in an order shuffled anew each round (the same
    // from run to run), so that none of them always follows the same one and
    // meets the caches that one leaves: turning one order round would keep
    // each probe behind the same one.
    std::mt19937 shuffling(20240601u);
    std::vector<size_t> order(probes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            std::shuffle(order.begin(), order.end(), shuffling);
            for (const size_t which : order) {
                if (!runOne(probes[which])) {
                    state.SkipWithError("a probe failed");
                    return;
                }
            }
        }
    }
    unsetenv("PROBE_MARKS");
    const std::vector<double> &bare = probes[0].times;
    // Each ratio is the median of the ratios within a round, where the two
    // ran a few milliseconds apart and met the same load.
    const auto roundRatios = [&bare](const std::vector<double> &times) {
        std::vector<double> ratios;
        for (size_t round = 0; round < times.size(); ++round)
            ratios.push_back(times[round] / bare[round]);
        return ratios;
    };
    const auto ratio
        = [&roundRatios](const std::vector<double> &times) { return median(roundRatios(times)); };
    for (size_t probe = 1; probe < probes.size(); ++probe) {
        const std::vector<double> ratios = roundRatios(probes[probe].times);
        auto &kept = ratiosByProbe();
        const auto found = std::find_if(kept.begin(), kept.end(),
            [&probes, probe](const auto &entry) { return entry.first == probes[probe].name; });
        if (found == kept.end())
            kept.push_back({ probes[probe].name, ratios });
        else
            found->second.insert(found->second.end(), ratios.begin(), ratios.end());
    }
    const auto megabytes = [](long kilobytes) { return double(kilobytes) / 1024.0; };
    const auto &[editor, firstStart, laterStart, manySkins, editorComplete, linkedBare]
        = std::tie(probes[1], probes[2], probes[3], probes[4], probes[5], probes[6]);
    state.counters["bare_ms"] = median(bare);
    state.counters["skinwright_ms"] = median(editor.times);
    state.counters["first_start_ms"] = median(firstStart.times);
    state.counters["many_skins_ms"] = median(manySkins.times);
    state.counters["skinwright_complete_ms"] = median(editorComplete.times);
    state.counters["skinwright_ratio"] = ratio(editor.times);
    state.counters["first_start_ratio"] = ratio(firstStart.times);
    state.counters["later_start_ratio"] = ratio(laterStart.times);
    state.counters["many_skins_ratio"] = ratio(manySkins.times);
    state.counters["skinwright_complete_ratio"] = ratio(editorComplete.times);
    state.counters["linked_bare_ratio"] = ratio(linkedBare.times);
    state.counters["bare_peak_MB"] = megabytes(probes[0].peak);
    state.counters["first_start_peak_MB"] = megabytes(firstStart.peak);
    state.counters["later_start_peak_MB"] = megabytes(laterStart.peak);
    state.counters["skinwright_peak_MB"] = megabytes(editor.peak);
    state.counters["many_skins_peak_MB"] = megabytes(manySkins.peak);
    state.counters["skinwright_complete_peak_MB"] = megabytes(editorComplete.peak);
}

} // namespace

BENCHMARK(firstWindows)->Name("first_windows")->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_CAPTURE(startup, main_window, "main", STARTUP_PROBE)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(startup, main_window_untranslated, "untranslated", STARTUP_PROBE)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(startup, bare_window, "bare", BARE_PROBE)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printPhases();
    return 0;
}
