// The skin editor's preview after one change: the skin written and applied
// to the program's windows, the previewed windows drawn, and every window's
// texts checked for contrast. The editor waits 150 ms for the typing to stop;
// the whole update must stay well under a second after that.
// Run: QT_QPA_PLATFORM=offscreen bench_skinpreview --benchmark_repetitions=15
//      --benchmark_report_aggregates_only=true
#include "skinwright/ui/skineditorwindow.h"
#include "skinwright/ui/skinpreview.h"
#include "windows/appearance.h"
#include "windows/qtdialogservice.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void previewOneChange(benchmark::State &state)
{
    QtDialogService dialogs;
    SkinPreview preview(dialogs);
    SkinDraft draft = SkinEditorWindow::standardDraft();
    preview.show(draft);
    qint32 color = 0;
    for (auto _ : state) {
        // A new text colour each time, as while the user tries colours.
        draft.ForeColor = (color += 0x030507) & 0xFFFFFF;
        preview.show(draft);
        benchmark::DoNotOptimize(preview.views());
        benchmark::DoNotOptimize(preview.poorContrast());
    }
}

} // namespace

BENCHMARK(previewOneChange)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    applyAppearance(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
