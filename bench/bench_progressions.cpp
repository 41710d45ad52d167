// Progression tasks typed as a pupil writes the «Дано», in the real window
// «Задание как в учебнике»: from a click on «Решить» to the answer shown and
// painted. Targets: a median of at most 10 ms for the worked examples, at
// most 1 s for every bad input (a term's number of a billion, an answer too
// long to write, a ratio of zero, another letter in the formula, a
// contradiction, too little given, a text of 100 000 characters). All the
// exact arithmetic runs on this one thread, as in the program.
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_progressions \
//       --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "app/formlist.h"
#include "core/usersettingsstore.h"
#include "windows/appearance.h"
#include "windows/form.h"
#include "windows/formregistry.h"
#include "windows/shellservice.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

struct Task {
    const char *name;
    QString text;
};

const std::vector<Task> &tasks()
{
    static const std::vector<Task> all = {
        // The worked examples and a few more forms: 10 ms.
        { "term", QStringLiteral("a₁ = 3, d = 4, найдите a₁₀") },
        { "sum in words", QStringLiteral("b₁ = 2, q = 3, найдите сумму первых пяти членов") },
        { "two terms", QStringLiteral("арифметическая прогрессия: a₃ = 7, a₇ = 19, найдите a₁₅") },
        { "two ratios", QStringLiteral("b₂ = 4, b₄ = 36, геометрическая прогрессия, найдите b₅") },
        { "terms listed", QStringLiteral("(aₙ): −6; −2; 2; … найдите S₂₀") },
        { "formula", QStringLiteral("bₙ = 3 · 2ⁿ⁻¹, найдите S₄") },
        { "recurrence", QStringLiteral("a₁ = 5, aₙ₊₁ = aₙ − 3, найдите a₁₀") },
        // Bad input: 1 s.
        { "index of a billion", QStringLiteral("a₁ = 3, d = 4, найдите a₁₀₀₀₀₀₀₀₀₀") },
        { "answer too long", QStringLiteral("b₁ = 3, q = 2, найдите b₁₀₀₀₀₀₀₀₀₀") },
        { "sum too long", QStringLiteral("b₁ = 1, q = 1/3, найдите S₁₀₀₀₀₀₀₀₀₀") },
        { "formula too long", QStringLiteral("aₙ = 2^(2^(2^n)), найдите S₁₀") },
        { "ratio zero", QStringLiteral("b₁ = 3, q = 0, найдите b₅") },
        { "another letter", QStringLiteral("aₙ = 2k − 5, найдите a₁₀") },
        { "contradiction", QStringLiteral("a₁ = 3, a₁ = 4, d = 2, найдите a₅") },
        { "too little given", QStringLiteral("d = 4, найдите a₁₀") },
        { "100 000 characters",
            QStringLiteral("a₁ = 3, d = 4") + QStringLiteral(", d = 4").repeated(14000)
                + QStringLiteral(", найдите a₁₀") },
    };
    return all;
}

struct Window {
    QTemporaryDir settingsFolder;
    DesktopShellService shell;
    UserSettingsStore settings { settingsFolder.filePath(QStringLiteral("Solvika.ini")) };
    FormRegistry forms { FormList::all(), shell, settings };
    Form *task = nullptr;
};

std::unique_ptr<Window> window;

Form *shownWindow()
{
    if (!window) {
        window = std::make_unique<Window>();
        window->task = window->forms.form(QStringLiteral("frmZadanie"));
        window->task->show();
        if (!QTest::qWaitForWindowExposed(window->task))
            qWarning("the task window was not exposed");
    }
    return window->task;
}

void Solve(benchmark::State &state)
{
    const Task &task = tasks()[std::size_t(state.range(0))];
    Form *form = shownWindow();
    auto *line = form->findChild<QLineEdit *>(QStringLiteral("txtTask"));
    auto *solve = form->findChild<QPushButton *>(QStringLiteral("cmdMath"));
    auto *answer = form->findChild<QLabel *>(QStringLiteral("lblMath"));
    for (auto _ : state) {
        state.PauseTiming();
        line->setText(task.text);
        QApplication::processEvents();
        state.ResumeTiming();
        solve->click();
        answer->repaint();
    }
    state.SetLabel(std::string(task.name) + ": " + answer->text().left(60).toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    applyAppearance(app);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    benchmark::RegisterBenchmark("Solve", Solve)
        ->DenseRange(0, int(tasks().size()) - 1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
