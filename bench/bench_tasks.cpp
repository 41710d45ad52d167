// The task typed as printed, in the real window «Задание как в учебнике»:
// from a click on «Решить» to the answer shown and painted. Targets: a
// median of at most 10 ms for the worked examples (of systems too) and a
// quartic with a rational root; at most 1 s for every hostile input (100 000 characters,
// brackets 10 000 deep, x^100000, 1E-400 and 1E+400 coefficients, a
// product of 50 factors). All the exact arithmetic runs on this one thread,
// as in the program.
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_tasks --benchmark_repetitions=9 \
//       --benchmark_report_aggregates_only=true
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

QString product(const QString &relation)
{
    QString text;
    for (int i = 1; i <= 50; ++i)
        text += QStringLiteral("(x − %1)").arg(i);
    return text + relation;
}

struct Task {
    const char *name;
    QString text;
};

const std::vector<Task> &tasks()
{
    static const std::vector<Task> all = {
        // The worked examples and a quartic with a rational root: 10 ms.
        { "linear with brackets", QStringLiteral("3(x − 1) − 2(x + 4) = 5") },
        { "common factor", QStringLiteral("x² = 4x") },
        { "fraction equal to zero", QStringLiteral("(x² − 9)/(x − 3) = 0") },
        { "rational inequality", QStringLiteral("(x − 2)/(x + 3) ≥ 0") },
        { "quartic with a rational root", QStringLiteral("x^4 - x^3 - 7x^2 + x + 6 = 0") },
        // The worked systems: 10 ms.
        { "system: line and circle", QStringLiteral("{x + y = 5; x² + y² = 13}") },
        { "system of inequalities", QStringLiteral("{2x − 4 > 0; 3 − x ≥ −1}") },
        // Hostile input: 1 s.
        { "100 000 characters", QStringLiteral("x+").repeated(49990) + QStringLiteral("1 = 0") },
        { "brackets 10 000 deep",
            QStringLiteral("(").repeated(10000) + QStringLiteral("x")
                + QStringLiteral(")").repeated(10000) + QStringLiteral(" = 1") },
        { "x^100000", QStringLiteral("x^100000 = 2") },
        { "1E-400 coefficients", QStringLiteral("1E-400x² + 1E-400x − 2E-400 = 0") },
        { "1E+400 coefficients", QStringLiteral("1E+400x² − 1E+400x − 2E+400 > 0") },
        { "product of 50 factors, equation", product(QStringLiteral(" = 0")) },
        { "product of 50 factors, inequality", product(QStringLiteral(" > 0")) },
        { "product of 50 factors, not zero", product(QStringLiteral(" = 5")) },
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
