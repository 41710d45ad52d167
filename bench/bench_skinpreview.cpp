// The skin editor's preview after one change: the skin written and applied
// to the program's windows, the previewed window looked at drawn, and every
// window's texts checked for contrast (every window made, as the editor makes
// them once it has shown the first). The editor waits 150 ms for the typing to stop;
// the update itself is to take at most 15 ms of work (the CPU column: the
// real time also counts what other programs take of the machine).
// Run: QT_QPA_PLATFORM=offscreen bench_skinpreview --benchmark_repetitions=15
//      --benchmark_report_aggregates_only=true
#include "skinwright/ui/skineditorwindow.h"
#include "skinwright/ui/skinpreview.h"
#include "windows/appearance.h"
#include "windows/qtdialogservice.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// A preview with every window made.
void makeAll(SkinPreview &preview, const SkinDraft &draft)
{
    preview.show(draft);
    while (preview.makeNextWindow()) { }
}

void previewOneChange(benchmark::State &state)
{
    QtDialogService dialogs;
    SkinPreview preview(dialogs);
    SkinDraft draft = SkinEditorWindow::standardDraft();
    makeAll(preview, draft);
    qint32 color = 0;
    for (auto _ : state) {
        // A new text colour each time, as while the user tries colours.
        draft.ForeColor = (color += 0x030507) & 0xFFFFFF;
        preview.show(draft);
        benchmark::DoNotOptimize(preview.picture(QStringLiteral("frmMain")));
        benchmark::DoNotOptimize(preview.poorContrast());
    }
}

// Each part of that update alone: writing and applying the skin, drawing the
// previewed window looked at, checking the contrast of every window's texts.
void phase(benchmark::State &state, int which)
{
    QtDialogService dialogs;
    SkinPreview preview(dialogs);
    SkinDraft draft = SkinEditorWindow::standardDraft();
    makeAll(preview, draft);
    qint32 color = 0;
    for (auto _ : state) {
        draft.ForeColor = (color += 0x030507) & 0xFFFFFF;
        if (which == 0)
            preview.show(draft);
        else if (which == 1)
            benchmark::DoNotOptimize(preview.picture(QStringLiteral("frmMain")));
        else
            benchmark::DoNotOptimize(preview.poorContrast());
    }
}

} // namespace

BENCHMARK_CAPTURE(phase, show, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(phase, views, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(phase, contrast, 2)->Unit(benchmark::kMillisecond);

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
