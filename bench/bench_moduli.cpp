// Equations and inequalities with moduli typed as printed, in the real
// window «Задание как в учебнике»: from a click on «Решить» to the answer
// shown and painted. Targets: a median of at most 10 ms for the worked
// example of each form, at most 1 s for a sum of ten moduli and for the
// most moduli taken. All the exact arithmetic runs on this one thread, as
// in the program.
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_moduli
//       --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
// (one command line).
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

// |x − 1| + |x − 2| + … + |x − n| = n²/4 + 1.
QString sumOfModuli(int n)
{
    QStringList moduli;
    for (int k = 1; k <= n; ++k)
        moduli << QStringLiteral("|x − %1|").arg(k);
    return moduli.join(QStringLiteral(" + ")) + QStringLiteral(" = %1").arg(n * n / 4 + 1);
}

const std::vector<Task> &tasks()
{
    static const std::vector<Task> all = {
        // The worked examples of each form: 10 ms.
        { "|f| = a", QStringLiteral("|x − 3| = 5") },
        { "|f| = |g|", QStringLiteral("|2x + 1| = |x − 4|") },
        { "|f| = g", QStringLiteral("|x − 2| = 2x − 7") },
        { "t = |x|", QStringLiteral("x² − 5|x| + 6 = 0") },
        { "sum by ranges", QStringLiteral("|x − 1| + |x + 2| = 5") },
        { "nested", QStringLiteral("||x| − 1| = 2") },
        { "|f| < a", QStringLiteral("|x − 2| < 3") },
        { "|f| > a", QStringLiteral("|2x − 1| ≥ 5") },
        { "inequality by ranges", QStringLiteral("|x − 1| + |x + 2| > 5") },
        // A sum of ten moduli, answered or refused: 1 s.
        { "ten moduli",
            QStringLiteral("|x − 1| + |x − 2| + |x − 3| + |x − 4| + |x − 5| + |x − 6| + |x − 7| "
                           "+ |x − 8| + |x − 9| + |x − 10| = 25") },
        { "ten moduli, inequality",
            QStringLiteral("|x + 1| − |2x − 3| + |x² − 4| + |x − 4| + |3x + 5| + |x − 6| "
                           "+ |x − 7| + |x² − 8| + |x − 9| + |x − 10| < 40") },
        // The most moduli taken, and one more, refused.
        { "thirty moduli", sumOfModuli(30) },
        { "thirty-one moduli", sumOfModuli(31) },
        { "nested beside another", QStringLiteral("|||x| − 1| − 1| + |x| = 3") },
        { "ranges within ranges, refused",
            QStringLiteral(
                "||||||||||||||x| − 1| − 1| − 1| − 1| − 1| − 1| − 1| − 1| − 1| − 1| − 1| "
                "− 1| − 1| + |x| = 3") },
        { "ten nested",
            QStringLiteral("||||||||||x − 1| − 2| − 3| − 4| − 5| − 6| − 7| − 8| − 9| − 10| = 1") },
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
