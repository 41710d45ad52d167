#include "maths/exactengine.h"

#include <QString>

#include <dlfcn.h>

#include <string>
#include <vector>

// The entry points of the exact engine as the program links them: the first
// call loads the engine's library (found by the program's library search
// path: beside the build's programs, in the program's own library folder once
// installed) and each call is handed on to it.

namespace {

struct LoadedEngine {
    const ExactEngine *engine = nullptr;
    QString failure;
};

// Opens the library by its name as the loader finds the program's own
// libraries: the program's library search path. A library that stands
// between the program and the loader (a sanitizer's) makes the loader search
// by its own path instead, so the program's folders are tried after it by
// their full names.
void *openLibrary(QString &failure)
{
    // Loaded for the rest of the run: its static objects live as long as the program.
    const int mode = RTLD_NOW | RTLD_LOCAL;
    if (void *library = dlopen(SOLVIKA_EXACT_LIBRARY, mode))
        return library;
    failure = QString::fromLocal8Bit(dlerror());
    void *program = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size {};
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return nullptr;
    std::vector<char> buffer(size.dls_size);
    auto *folders = reinterpret_cast<Dl_serinfo *>(buffer.data());
    *folders = size;
    if (dlinfo(program, RTLD_DI_SERINFO, folders) != 0)
        return nullptr;
    for (unsigned int folder = 0; folder < folders->dls_cnt; ++folder) {
        const std::string path
            = std::string(folders->dls_serpath[folder].dls_name) + "/" + SOLVIKA_EXACT_LIBRARY;
        if (void *library = dlopen(path.c_str(), mode))
            return library;
    }
    return nullptr;
}

LoadedEngine load()
{
    LoadedEngine loaded;
    void *library = openLibrary(loaded.failure);
    if (!library)
        return loaded;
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

void LoadExactEngine()
{
    loadedEngine();
}

TaskSolution SolveTask(QStringView text, const WordingForm &form)
{
    if (const ExactEngine *exact = engine())
        return exact->solveTask(text, form);
    TaskSolution refused;
    refused.refusal = missingEngine();
    return refused;
}

// Without the engine no solution has steps, a check or sentences to show.
QStringList TaskSolution::steps() const
{
    const ExactEngine *exact = this->exact ? engine() : nullptr;
    return exact ? exact->solutionSteps(*this) : QStringList();
}

QStringList TaskSolution::check() const
{
    const ExactEngine *exact = this->exact ? engine() : nullptr;
    return exact ? exact->solutionCheck(*this) : QStringList();
}

QStringList ShownSolution(const TaskSolution &solution, qsizetype lines)
{
    if (const ExactEngine *exact = engine())
        return exact->shownSolution(solution, lines);
    return QStringList();
}

QString TaskNotReadSentence(const QString &error)
{
    if (const ExactEngine *exact = engine())
        return exact->taskNotReadSentence(error);
    return error;
}

QString NumberLineAnswer(const NumberLine &line)
{
    if (const ExactEngine *exact = engine())
        return exact->numberLineAnswer(line);
    return QString();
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

AnswerVerdict CheckAnswer(const TaskSolution &solution, QStringView answer)
{
    if (const ExactEngine *exact = engine())
        return exact->checkSolvedAnswer(solution, answer);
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
