#pragma once

// The window «Задание как в учебнике» driven as a pupil drives it, shared by
// the benchmarks of the kinds it solves: a task typed into the line, then
// from a click on «Решить» to the answer shown and painted; an answer typed
// into «Мой ответ», then from «Проверить» to the verdict painted.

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
#include <string>
#include <vector>

struct TypedTask {
    const char *name;
    QString text;
};

struct TypedAnswer {
    const char *name;
    QString task;
    QString answer;
};

namespace taskwindowbench {

// The task window over settings of its own, shown once for all the runs.
struct Window {
    QTemporaryDir settingsFolder;
    DesktopShellService shell;
    UserSettingsStore settings { settingsFolder.filePath(QStringLiteral("Solvika.ini")) };
    FormRegistry forms { FormList::all(), shell, settings };
    Form *task = nullptr;
};

inline std::unique_ptr<Window> &window()
{
    static std::unique_ptr<Window> made;
    return made;
}

inline Form *shownWindow()
{
    std::unique_ptr<Window> &made = window();
    if (!made) {
        made = std::make_unique<Window>();
        made->task = made->forms.form(QStringLiteral("frmZadanie"));
        made->task->show();
        if (!QTest::qWaitForWindowExposed(made->task))
            qWarning("the task window was not exposed");
    }
    return made->task;
}

// Types the text into the line untimed, then times the click and the paint
// of what it shows.
inline void timeClick(benchmark::State &state, const char *lineName, const QString &text,
    const char *buttonName, const char *shownName, const char *name)
{
    Form *form = shownWindow();
    auto *line = form->findChild<QLineEdit *>(QLatin1String(lineName));
    auto *button = form->findChild<QPushButton *>(QLatin1String(buttonName));
    auto *shown = form->findChild<QLabel *>(QLatin1String(shownName));
    for (auto _ : state) {
        state.PauseTiming();
        line->setText(text);
        QApplication::processEvents();
        state.ResumeTiming();
        button->click();
        shown->repaint();
    }
    state.SetLabel(std::string(name) + ": " + shown->text().left(60).toStdString());
}

} // namespace taskwindowbench

// Runs «Решить» on each task and «Проверить» on each answer, one benchmark
// a row, in the program's look and a Russian locale.
inline int runTaskWindowBenchmarks(int argc, char *argv[], const std::vector<TypedTask> &tasks,
    const std::vector<TypedAnswer> &answers = {})
{
    using namespace taskwindowbench;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    applyAppearance(app);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    benchmark::RegisterBenchmark("Solve",
        [&tasks](benchmark::State &state) {
            const TypedTask &task = tasks[std::size_t(state.range(0))];
            timeClick(state, "txtTask", task.text, "cmdMath", "lblMath", task.name);
        })
        ->DenseRange(0, int(tasks.size()) - 1)
        ->Unit(benchmark::kMillisecond);
    if (!answers.empty()) {
        benchmark::RegisterBenchmark("Check",
            [&answers](benchmark::State &state) {
                const TypedAnswer &answer = answers[std::size_t(state.range(0))];
                shownWindow()
                    ->findChild<QLineEdit *>(QStringLiteral("txtTask"))
                    ->setText(answer.task);
                timeClick(state, "txtAnswer", answer.answer, "cmdCheck", "lblVerdict", answer.name);
            })
            ->DenseRange(0, int(answers.size()) - 1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window().reset();
    return 0;
}
