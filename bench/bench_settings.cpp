// The settings store over a large settings file (many registered skins):
// the time to the first painted main window, opening the graph window
// (which reads its keys) and a grid click in it (which saves them; the
// slowest click is a counter), and the store's own reading and saving,
// with the four keys saved together and one by one.
// Run: bench_settings --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "app/formlist.h"
#include "core/initext.h"
#include "core/settingsstore.h"
#include "core/usersettingsstore.h"
#include "graph/ui/frmgraph.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"
#include "windows/shellservice.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

extern char **environ;

namespace {

QTemporaryDir *folder = nullptr;
QString largeFile;

// About 10 MB: the program's own keys and a hundred and fifty thousand
// registered skins.
void writeLargeSettings()
{
    largeFile = folder->filePath(QStringLiteral("Solvika.ini"));
    QSettings settings(largeFile, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Options/SkinName"), QStringLiteral("Стандартный"));
    for (int skin = 0; QFileInfo(largeFile).size() < 10 * 1024 * 1024; ++skin) {
        for (int batch = 0; batch < 10000; ++batch, ++skin) {
            const QString name = QStringLiteral("Скин %1").arg(skin, 6, 10, QLatin1Char('0'));
            settings.setValue(QStringLiteral("Options/Skins/") + name,
                QStringLiteral("/home/pupil/skins/") + name + QStringLiteral("/skin.vkn"));
        }
        settings.sync();
    }
    settings.setValue(QStringLiteral("Options/Graph/TableShow"), QStringLiteral(" 1"));
    settings.sync();
    QFile::copy(largeFile, largeFile + QStringLiteral(".orig"));
}

const SettingsStore::Entries graphKeys(int round)
{
    return { { Settings::lines, QStringLiteral(" %1").arg(round % 2 ? 16777215 : 255) },
        { Settings::backColor, QStringLiteral(" 0") },
        { Settings::table, QStringLiteral(" 49152") },
        { Settings::tableShow, QStringLiteral(" %1").arg(round % 2) } };
}

// Each run starts from the file as written: the first click adds the keys
// the file lacks.
void restoreLargeSettings()
{
    QFile::remove(largeFile);
    QFile::copy(largeFile + QStringLiteral(".orig"), largeFile);
}

// Starts the program on the large file and waits for its first painted window.
bool startProgram()
{
    const QByteArray path = largeFile.toLocal8Bit();
    char program[] = STARTUP_PROBE;
    char mode[] = "main";
    char *arguments[] = { program, mode, const_cast<char *>(path.constData()), nullptr };
    pid_t pid = 0;
    int status = 0;
    return posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) == 0
        && waitpid(pid, &status, 0) >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A start on the file as an earlier version left it registers the shipped
// skins; a later start finds them registered.
void first_window(benchmark::State &state, bool firstStart)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    restoreLargeSettings();
    if (!firstStart && !startProgram()) {
        state.SkipWithError("the probe failed");
        return;
    }
    for (auto _ : state) {
        if (firstStart) {
            state.PauseTiming();
            restoreLargeSettings();
            state.ResumeTiming();
        }
        if (!startProgram()) {
            state.SkipWithError("the probe failed");
            return;
        }
    }
}

// A program that has shown its main window: the skin name has been read.
struct StartedProgram {
    DesktopShellService shell;
    UserSettingsStore settings { largeFile };
    FormRegistry forms { FormList::all(), shell, settings };
    StartedProgram() { settings.GetSetting(Settings::options, Settings::skinName); }
};

void open_graph(benchmark::State &state)
{
    restoreLargeSettings();
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<StartedProgram>();
        state.ResumeTiming();
        program->forms.form<frmGraph>()->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}

void grid_click(benchmark::State &state)
{
    restoreLargeSettings();
    StartedProgram program;
    frmGraph *graph = program.forms.form<frmGraph>();
    graph->findChild<QLineEdit *>(QStringLiteral("txtFormula"))
        ->setText(QStringLiteral("x^2-3*x+2"));
    graph->show();
    QCoreApplication::processEvents();
    auto *grid = graph->findChild<QAbstractButton *>(QStringLiteral("optSet"));
    double slowest = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        grid->click();
        QCoreApplication::processEvents();
        slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
    }
    state.counters["slowest_ms"] = slowest;
    graph->hide();
}

void read_key(benchmark::State &state)
{
    UserSettingsStore settings(largeFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.GetSetting(Settings::graph, Settings::tableShow));
}

// The store's part of a save in memory: the new text of the file.
void change_text(benchmark::State &state)
{
    QFile file(largeFile + QStringLiteral(".orig"));
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    int round = 0;
    for (auto _ : state) {
        QList<IniText::Change> changes;
        for (const auto &[key, value] : graphKeys(++round))
            changes.append({ QStringLiteral("Options/Graph/") + key, value });
        benchmark::DoNotOptimize(IniText::changed(text, changes));
    }
}

void save_four_keys(benchmark::State &state, bool together)
{
    UserSettingsStore settings(largeFile);
    int round = 0;
    for (auto _ : state) {
        const SettingsStore::Entries keys = graphKeys(++round);
        if (together) {
            settings.SaveSettings(Settings::graph, keys);
        } else {
            for (const auto &[key, value] : keys)
                settings.SaveSetting(Settings::graph, key, value);
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(first_window, first_start, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(first_window, later_start, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(open_graph)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(grid_click)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(change_text)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(read_key)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(save_four_keys, together, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(save_four_keys, one_by_one, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

int main(int argc, char *argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    QApplication::setQuitOnLastWindowClosed(false);
    applyAppearance(app);
    QTemporaryDir scratch;
    folder = &scratch;
    writeLargeSettings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
