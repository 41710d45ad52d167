// The settings and the skin list with a hundred and fifty thousand
// registered skins, a skin chosen: the time to the first painted main window
// (on the start that moves the skins out of an earlier version's 12 MB
// settings file, on a first start that registers the shipped skins, on a
// later start), opening the graph window (which reads its keys) and a grid
// click in it (which saves them; the slowest click is a counter), opening
// the skin manager when every registered file exists (the first opening
// after the move looks at every file and writes down its size and time,
// later ones only look at them), and the store's reading and saving. The
// move and the first opening stay under a second each.
// Run: bench_settings --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "app/formlist.h"
#include "core/settingsstore.h"
#include "core/skinregistry.h"
#include "core/usersettingsstore.h"
#include "graph/ui/frmgraph.h"
#include "skins/ui/frmskin.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"
#include "windows/shellservice.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

extern char **environ;

namespace {

constexpr int registeredSkins = 150000;

QTemporaryDir *folder = nullptr;
// The settings file as an earlier version left it, with every skin in it.
QString earlierFile;
// The settings file and skin list of this version (skins moved out).
QString currentFile;

QString skinName(int skin)
{
    return QStringLiteral("Скин %1").arg(skin, 6, 10, QLatin1Char('0'));
}

// The skin list beside a settings file.
QString moved(const QString &settingsFile)
{
    return QFileInfo(settingsFile).dir().filePath(QStringLiteral("Solvika.skins"));
}

// A skin file for every registered skin, and the shipped autumn skin chosen.
void writeLargeSettings()
{
    const QDir skins(folder->filePath(QStringLiteral("skins")));
    QDir().mkpath(skins.path());
    const QString chosen = QFileInfo(QStringLiteral(STARTUP_PROBE))
                               .dir()
                               .filePath(QStringLiteral("skins/autumn/autumn.vkn"));

    earlierFile = folder->filePath(QStringLiteral("earlier/Solvika.ini"));
    QSettings settings(earlierFile, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Options/SkinName"), QStringLiteral("Осень"));
    settings.setValue(QStringLiteral("Options/Skins/Осень"), chosen);
    for (int skin = 0; skin < registeredSkins; ++skin) {
        const QString path = skins.filePath(QStringLiteral("%1.vkn").arg(skin));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("[Main]\r\nSkinName=" + skinName(skin).toUtf8() + "\r\nAuthor=Bench\r\n");
        settings.setValue(QStringLiteral("Options/Skins/") + skinName(skin), path);
    }
    settings.setValue(QStringLiteral("Options/Graph/TableShow"), QStringLiteral(" 1"));
    settings.sync();
    QFile::copy(earlierFile, earlierFile + QStringLiteral(".orig"));

    // This version's files: the earlier file with its skins moved over once.
    currentFile = folder->filePath(QStringLiteral("current/Solvika.ini"));
    QDir().mkpath(QFileInfo(currentFile).path());
    QFile::copy(earlierFile, currentFile);
    {
        UserSettingsStore moved(currentFile);
        moved.isReadable();
    }
    for (const QString &file : { currentFile, moved(currentFile) })
        QFile::copy(file, file + QStringLiteral(".orig"));
    // The skin files on the disk before any start is timed: the first
    // write that waits for the disk would wait for them too.
    ::sync();
}

// Each run starts from the files as written, on the disk as they would be
// after an earlier run.
void restore(const QString &settingsFile)
{
    for (const QString &file : { settingsFile, moved(settingsFile) }) {
        QFile::remove(file);
        QFile::copy(file + QStringLiteral(".orig"), file);
    }
    ::sync();
}

const SettingsStore::Entries graphKeys(int round)
{
    return { { Settings::lines, QStringLiteral(" %1").arg(round % 2 ? 16777215 : 255) },
        { Settings::backColor, QStringLiteral(" 0") },
        { Settings::table, QStringLiteral(" 49152") },
        { Settings::tableShow, QStringLiteral(" %1").arg(round % 2) } };
}

// Starts the program on a settings file and waits for its first painted window.
bool startProgram(const QString &settingsFile)
{
    const QByteArray path = settingsFile.toLocal8Bit();
    char program[] = STARTUP_PROBE;
    char mode[] = "main";
    char *arguments[] = { program, mode, const_cast<char *>(path.constData()), nullptr };
    pid_t pid = 0;
    int status = 0;
    return posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) == 0
        && waitpid(pid, &status, 0) >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

enum class Start { MovingSkins, First, Later };

// Moving the skins happens once, on the first start of this version; a
// first start registers the shipped skins; a later start finds them
// registered.
void first_window(benchmark::State &state, Start start)
{
    const QString settingsFile = start == Start::MovingSkins ? earlierFile : currentFile;
    restore(settingsFile);
    if (start == Start::MovingSkins)
        QFile::remove(moved(earlierFile));
    if (start == Start::Later && !startProgram(settingsFile)) {
        state.SkipWithError("the probe failed");
        return;
    }
    for (auto _ : state) {
        if (start != Start::Later) {
            state.PauseTiming();
            restore(settingsFile);
            if (start == Start::MovingSkins)
                QFile::remove(moved(earlierFile));
            state.ResumeTiming();
        }
        if (!startProgram(settingsFile)) {
            state.SkipWithError("the probe failed");
            return;
        }
    }
}

// A program that has shown its main window: the skin name has been read.
struct StartedProgram {
    DesktopShellService shell;
    UserSettingsStore settings { currentFile };
    FormRegistry forms { FormList::all(), shell, settings };
    StartedProgram() { settings.GetSetting(Settings::options, Settings::skinName); }
};

void open_graph(benchmark::State &state)
{
    restore(currentFile);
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
    restore(currentFile);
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

// The skin manager shown with its list filled; the first opening after the
// skins were moved learns every skin file's size and time (the names come
// from the moved keys), later openings only compare them.
void open_skin_manager(benchmark::State &state, bool first)
{
    restore(currentFile);
    if (!first) {
        StartedProgram program;
        program.forms.form<frmSkin>()->show();
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (first)
            restore(currentFile);
        auto program = std::make_unique<StartedProgram>();
        state.ResumeTiming();
        frmSkin *manager = program->forms.form<frmSkin>();
        manager->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (manager->findChild<QListWidget *>(QStringLiteral("lstSkins"))->count()
            != registeredSkins + 2) {
            state.SkipWithError("the list is not filled");
            return;
        }
        program.reset();
        state.ResumeTiming();
    }
}

void read_key(benchmark::State &state)
{
    restore(currentFile);
    UserSettingsStore settings(currentFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.GetSetting(Settings::graph, Settings::tableShow));
}

void save_four_keys(benchmark::State &state, bool together)
{
    restore(currentFile);
    UserSettingsStore settings(currentFile);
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

// Registering one more skin writes the whole list.
void register_skin(benchmark::State &state)
{
    restore(currentFile);
    UserSettingsStore settings(currentFile);
    int round = 0;
    for (auto _ : state)
        settings.skins().add(QStringLiteral("Ещё один"), QStringLiteral("/%1.vkn").arg(++round));
}

} // namespace

BENCHMARK_CAPTURE(first_window, moving_skins, Start::MovingSkins)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(first_window, first_start, Start::First)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(first_window, later_start, Start::Later)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(open_graph)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(grid_click)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(open_skin_manager, first_opening, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(open_skin_manager, later_opening, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(read_key)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(save_four_keys, together, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(save_four_keys, one_by_one, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(register_skin)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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
