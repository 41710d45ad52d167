// The settings store over a large settings file (many registered skins):
// the time to the first painted main window, a grid click in the graph
// window (which saves the window's four keys), and the store's own reading
// and saving, with the four keys saved together and one by one.
// Run: bench_settings --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "app/appearance.h"
#include "app/formregistry.h"
#include "app/shellservice.h"
#include "core/settingsstore.h"
#include "core/usersettingsstore.h"
#include "graph/ui/frmgraph.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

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
}

const SettingsStore::Entries graphKeys(int round)
{
    return { { Settings::lines, QStringLiteral(" %1").arg(round % 2 ? 16777215 : 255) },
        { Settings::backColor, QStringLiteral(" 0") },
        { Settings::table, QStringLiteral(" 49152") },
        { Settings::tableShow, QStringLiteral(" %1").arg(round % 2) } };
}

void first_window(benchmark::State &state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QByteArray path = largeFile.toLocal8Bit();
    for (auto _ : state) {
        char program[] = STARTUP_PROBE;
        char mode[] = "main";
        char *arguments[] = { program, mode, const_cast<char *>(path.constData()), nullptr };
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) != 0
            || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the probe failed");
            return;
        }
    }
}

void grid_click(benchmark::State &state)
{
    DesktopShellService shell;
    UserSettingsStore settings(largeFile);
    FormRegistry forms(shell, settings);
    frmGraph *graph = forms.form<frmGraph>();
    graph->findChild<QLineEdit *>(QStringLiteral("txtFormula"))
        ->setText(QStringLiteral("x^2-3*x+2"));
    graph->show();
    auto *grid = graph->findChild<QAbstractButton *>(QStringLiteral("optSet"));
    for (auto _ : state) {
        grid->click();
        QCoreApplication::processEvents();
    }
    graph->hide();
}

void read_key(benchmark::State &state)
{
    UserSettingsStore settings(largeFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.GetSetting(Settings::graph, Settings::tableShow));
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

BENCHMARK(first_window)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(grid_click)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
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
