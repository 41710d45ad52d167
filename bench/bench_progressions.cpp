// Progression tasks typed as a pupil writes the «Дано», in the real window
// «Задание как в учебнике»: from a click on «Решить» to the answer shown and
// painted. Targets: a median of at most 10 ms for the worked examples, at
// most 1 s for every bad input (a term's number of a billion, an answer too
// long to write, a ratio of zero, another letter in the formula, a
// contradiction, too little given, a text of 100 000 characters). All the
// exact arithmetic runs on this one thread, as in the program.
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_progressions \
//       --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "taskwindowbench.h"

namespace {

using Task = TypedTask;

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

} // namespace

int main(int argc, char *argv[])
{
    return runTaskWindowBenchmarks(argc, argv, tasks());
}
