// Hostile tasks in the real window «Задание как в учебнике», each at 10 000,
// 100 000 and 200 000 characters (the line's limit): a chain of divisions
// "x = 1/2/2/…", a sum of fractions "1/(x − 1) + 1/(x − 2) + … = 1", a run
// of letters "2xx…x = 1", a sum "x + x + … = 1", a sum of numbers
// "x = 1/2 + 1/3 + …", a number "x² = 299…9" and
// a product of brackets "(x − 1)(x − 2)… = 0"; and numbers of thousands of digits in tasks of the
// third and fifth degree ("x⁵ + 1E+9999 = 0"). Three clicks are measured:
// «Решить» to the answer or refusal painted, «Показать решение» to the list
// painted, «Проверить» (the answer "1") to the verdict painted. Target: each
// at most 1 s; the fitted growth with the length is printed after each
// family (Release build):
//   cmake --build build/bench --target bench_hostile
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_hostile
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
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A text of about the given length, grown piece by piece.
QString grown(const QString &start, const std::function<QString(int)> &piece, const QString &end,
    qsizetype length)
{
    QString text = start;
    for (int i = 1; text.size() + end.size() < length; ++i)
        text += piece(i);
    return text + end;
}

// "x = 1/2 + 1/3 + …" of about the given length.
QString fractionSum(qsizetype length)
{
    return grown(
        QStringLiteral("x = 1/2"), [](int i) { return QStringLiteral(" + 1/%1").arg(i + 2); }, {},
        length);
}

struct Shape {
    const char *name;
    std::function<QString(qsizetype)> text;
};

const std::vector<Shape> &shapes()
{
    static const std::vector<Shape> all = {
        { "division chain",
            [](qsizetype n) {
                return grown(
                    QStringLiteral("x = 1"), [](int) { return QStringLiteral("/2"); }, {}, n);
            } },
        { "sum of fractions",
            [](qsizetype n) {
                return grown(
                    QStringLiteral("1/(x − 1)"),
                    [](int i) { return QStringLiteral(" + 1/(x − %1)").arg(i + 1); },
                    QStringLiteral(" = 1"), n);
            } },
        { "run of letters",
            [](qsizetype n) {
                return grown(
                    QStringLiteral("2"), [](int) { return QStringLiteral("x"); },
                    QStringLiteral(" = 1"), n);
            } },
        { "sum of x",
            [](qsizetype n) {
                return grown(
                    QStringLiteral("x"), [](int) { return QStringLiteral(" + x"); },
                    QStringLiteral(" = 1"), n);
            } },
        { "sum of numeric fractions", [](qsizetype n) { return fractionSum(n); } },
        { "number",
            [](qsizetype n) {
                return grown(
                    QStringLiteral("x² = 2"), [](int) { return QStringLiteral("9"); }, {}, n);
            } },
        { "product of brackets",
            [](qsizetype n) {
                return grown(
                    QString(), [](int i) { return QStringLiteral("(x − %1)").arg(i); },
                    QStringLiteral(" = 0"), n);
            } },
    };
    return all;
}

struct Task {
    const char *name;
    QString text;
};

QString brackets(int count, const QString &relation)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("(x − %1)").arg(i);
    return text + relation;
}

QString fractions(int count, bool alike)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? QStringLiteral(" + ") : QString())
            + QStringLiteral("1/(x − %1)").arg(alike ? 1 : i);
    return text + QStringLiteral(" = 1");
}

// Numbers near the reader's limit of ten thousand places, and tasks at the
// solver's caps: a product of 100 factors, a common denominator of the
// twelfth degree, 100 fractions, numbers of 990 digits in a quartic.
const std::vector<Task> &numbers()
{
    static const std::vector<Task> all = {
        { "100 brackets = 0", brackets(100, QStringLiteral(" = 0")) },
        { "100 brackets > 0", brackets(100, QStringLiteral(" > 0")) },
        { "12 fractions = 1", fractions(12, false) },
        { "100 fractions alike = 1", fractions(100, true) },
        { "x⁴ − 1E+990x³ + 1 = 0", QStringLiteral("x⁴ − 1E+990x³ + 1 = 0") },
        { "(x − 1E+990)(x − 1)(x − 2)(x − 3) = 1",
            QStringLiteral("(x − 1E+990)(x − 1)(x − 2)(x − 3) = 1") },
        { "x⁵ + 1E+9999 = 0", QStringLiteral("x⁵ + 1E+9999 = 0") },
        { "x³ − 1E+9999x + 1 = 0", QStringLiteral("x³ − 1E+9999x + 1 = 0") },
        { "x⁴ + 1E-9999x² − 1 = 0", QStringLiteral("x^4 + 1E-9999x² − 1 = 0") },
        { "x³ + 9…9 (9999 digits) = 0",
            QStringLiteral("x³ + ") + QStringLiteral("9").repeated(9999) + QStringLiteral(" = 0") },
        { "(x − 1E+9999)(x − 2)(x − 3) > 0", QStringLiteral("(x − 1E+9999)(x − 2)(x − 3) > 0") },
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

enum Click { Solve, Show, Check };

// One click on the task typed, timed from the click to the painted result.
void clicked(benchmark::State &state, const QString &text, Click click, const std::string &name)
{
    Form *form = shownWindow();
    auto *line = form->findChild<QLineEdit *>(QStringLiteral("txtTask"));
    auto *solve = form->findChild<QPushButton *>(QStringLiteral("cmdMath"));
    auto *show = form->findChild<QPushButton *>(QStringLiteral("cmdShow"));
    auto *answer = form->findChild<QLabel *>(QStringLiteral("lblMath"));
    auto *list = form->findChild<QListWidget *>(QStringLiteral("lstShow"));
    auto *pupil = form->findChild<QLineEdit *>(QStringLiteral("txtAnswer"));
    auto *check = form->findChild<QPushButton *>(QStringLiteral("cmdCheck"));
    auto *verdict = form->findChild<QLabel *>(QStringLiteral("lblVerdict"));
    for (auto _ : state) {
        state.PauseTiming();
        line->setText(QString());
        QApplication::processEvents();
        line->setText(text);
        if (click != Solve)
            solve->click();
        pupil->setText(QStringLiteral("1"));
        QApplication::processEvents();
        state.ResumeTiming();
        switch (click) {
        case Solve:
            solve->click();
            answer->repaint();
            break;
        case Show:
            if (show->isEnabled())
                show->click();
            list->repaint();
            break;
        case Check:
            check->click();
            verdict->repaint();
            break;
        }
    }
    state.SetComplexityN(text.size());
    const QString shown = click == Check ? verdict->text() : answer->text();
    state.SetLabel(name + ": " + shown.left(70).toStdString());
}

void lengths(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(10000)->Arg(100000)->Arg(200000);
    benchmark->Unit(benchmark::kMillisecond)->Complexity()->Iterations(3);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    applyAppearance(app);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const char *clicks[] = { "Solve", "Show", "Check" };
    for (const Shape &shape : shapes()) {
        for (int click = Solve; click <= Check; ++click) {
            benchmark::RegisterBenchmark((std::string(clicks[click]) + "/" + shape.name).c_str(),
                [&shape, click](benchmark::State &state) {
                    clicked(state, shape.text(state.range(0)), Click(click), shape.name);
                })
                ->Apply(lengths);
        }
    }
    for (const Task &task : numbers()) {
        for (int click = Solve; click <= Check; ++click) {
            benchmark::RegisterBenchmark((std::string(clicks[click]) + "/" + task.name).c_str(),
                [&task, click](benchmark::State &state) {
                    clicked(state, task.text, Click(click), task.name);
                })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
