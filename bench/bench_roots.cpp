// Equations and inequalities with roots of x typed into the window
// «Задание как в учебнике»: from a click on «Решить» to the answer shown and
// painted, and from «Проверить» to the verdict. Targets: a median of at most
// 10 ms for the worked examples; at most 1 s for a root equation squared
// twice with ten-digit numbers and for the other hard inputs. All the exact
// arithmetic runs on this one thread, as in the program.
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_roots --benchmark_repetitions=9 \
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

struct Task {
    const char *name;
    QString text;
};

const std::vector<Task> &tasks()
{
    static const std::vector<Task> all = {
        // The worked examples: 10 ms.
        { "root equal to an expression", QStringLiteral("√(x + 3) = x − 3") },
        { "root on both sides", QStringLiteral("x² − 3x + √(5 − x) = √(5 − x) + 18") },
        { "product with a root", QStringLiteral("(x − 5)√(3 − x) = 0") },
        { "squared twice", QStringLiteral("√(3x + 1) − √(x − 1) = 2") },
        { "extraneous by substitution", QStringLiteral("√(x + 3) − √(7 − x) = 2") },
        { "inequality by one system", QStringLiteral("√(x + 3) < x − 3") },
        { "inequality by two systems", QStringLiteral("√(x + 3) > x − 3") },
        { "root against a number", QStringLiteral("√(x − 2) ≥ 3") },
        // Hard input: 1 s.
        { "squared twice, ten digits",
            QStringLiteral("√(1234567890x + 1234567891) = √(9876543210x + 2) + 1234567890") },
        { "sum of roots, eleven digits",
            QStringLiteral("√(99999999999x + 12345678901) + √(98765432109x − 1234567890) = "
                           "1234567890") },
        { "1E+400 under the root", QStringLiteral("√(x + 1E+400) = x − 1E+400") },
        { "3000 equal roots",
            QStringLiteral("√(x + 1) + ").repeated(3000) + QStringLiteral("1 = 0") },
        { "root of x^100", QStringLiteral("√(x^100) = 2") },
        { "product of ten brackets and a root",
            QStringLiteral("(x − 1)(x − 2)(x − 3)(x − 4)(x − 5)(x − 6)(x − 7)(x − 8)(x − 9)(x − "
                           "10)√(x − 5) = 0") },
    };
    return all;
}

struct Answer {
    const char *name;
    QString task;
    QString answer;
};

const std::vector<Answer> &answers()
{
    static const std::vector<Answer> all = {
        // Answers to the worked examples: 5 ms.
        { "right", QStringLiteral("√(x + 3) = x − 3"), QStringLiteral("x = 6") },
        { "extraneous root kept", QStringLiteral("√(x + 3) = x − 3"), QStringLiteral("1; 6") },
        { "root outside the domain kept", QStringLiteral("x² − 3x + √(5 − x) = √(5 − x) + 18"),
            QStringLiteral("−3; 6") },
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

void Check(benchmark::State &state)
{
    const Answer &answer = answers()[std::size_t(state.range(0))];
    Form *form = shownWindow();
    form->findChild<QLineEdit *>(QStringLiteral("txtTask"))->setText(answer.task);
    auto *line = form->findChild<QLineEdit *>(QStringLiteral("txtAnswer"));
    auto *check = form->findChild<QPushButton *>(QStringLiteral("cmdCheck"));
    auto *verdict = form->findChild<QLabel *>(QStringLiteral("lblVerdict"));
    for (auto _ : state) {
        state.PauseTiming();
        line->setText(answer.answer);
        QApplication::processEvents();
        state.ResumeTiming();
        check->click();
        verdict->repaint();
    }
    state.SetLabel(std::string(answer.name) + ": " + verdict->text().left(60).toStdString());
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
    benchmark::RegisterBenchmark("Check", Check)
        ->DenseRange(0, int(answers().size()) - 1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
