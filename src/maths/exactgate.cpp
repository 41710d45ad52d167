#include "maths/exactengine.h"

#include <QString>

#include <dlfcn.h>

// The entry points of the exact engine as the program links them: the first
// call loads the engine's library (found by the program's library search
// path: beside the build's programs, in the program's own library folder once
// installed) and each call is handed on to it.

namespace {

struct LoadedEngine {
    const ExactEngine *engine = nullptr;
    QString failure;
};

LoadedEngine load()
{
    LoadedEngine loaded;
    // Loaded for the rest of the run: its static objects live as long as the program.
    void *library = dlopen(SOLVIKA_EXACT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        loaded.failure = QString::fromLocal8Bit(dlerror());
        return loaded;
    }
    const auto entry
        = reinterpret_cast<const ExactEngine *(*)()>(dlsym(library, SOLVIKA_EXACT_ENGINE_ENTRY));
    const ExactEngine *engine = entry ? entry() : nullptr;
    if (!engine || engine->size != sizeof(ExactEngine)) {
        loaded.failure
            = QStringLiteral("%1 другой версии").arg(QLatin1String(SOLVIKA_EXACT_LIBRARY));
        return loaded;
    }
    loaded.engine = engine;
    return loaded;
}

const LoadedEngine &loadedEngine()
{
    static const LoadedEngine loaded = load();
    return loaded;
}

const ExactEngine *engine()
{
    return loadedEngine().engine;
}

// What a task or an answer gets when the engine cannot be loaded: a refusal,
// never a guess.
QString missingEngine()
{
    return QStringLiteral("Задание не решено: не загружена часть программы, которая решает "
                          "задания (%1).")
        .arg(loadedEngine().failure);
}

} // namespace

TaskSolution SolveTask(QStringView text)
{
    if (const ExactEngine *exact = engine())
        return exact->solveTask(text);
    TaskSolution refused;
    refused.refusal = missingEngine();
    return refused;
}

QStringList ShownSolution(const TaskSolution &solution)
{
    // Without the engine no solution has steps to show.
    if (const ExactEngine *exact = engine())
        return exact->shownSolution(solution);
    return solution.steps;
}

QString PolynomialFromTyped(const std::vector<TypedNumber> &coefficients)
{
    if (const ExactEngine *exact = engine())
        return exact->polynomialFromTyped(coefficients);
    return QString();
}

AnswerVerdict CheckAnswer(QStringView task, QStringView answer)
{
    if (const ExactEngine *exact = engine())
        return exact->checkAnswer(task, answer);
    AnswerVerdict verdict;
    verdict.taskProblem = missingEngine();
    return verdict;
}

std::optional<ExactPoints> ExactKeyPoints(const QString &formula, double x1, double x2)
{
    // Without the engine the graph panel finds every point on the values.
    if (const ExactEngine *exact = engine())
        return exact->exactKeyPoints(formula, x1, x2);
    return std::nullopt;
}

std::optional<std::vector<GraphPoint>> ExactMeetings(
    const QString &first, const QString &second, double x1, double x2)
{
    if (const ExactEngine *exact = engine())
        return exact->exactMeetings(first, second, x1, x2);
    return std::nullopt;
}
