// Equations and inequalities with roots of x typed into the window
// «Задание как в учебнике»: from a click on «Решить» to the answer shown and
// painted, and from «Проверить» to the verdict. Targets: a median of at most
// 10 ms for the worked examples; at most 1 s for a root equation squared
// twice with ten-digit numbers and for the other hard inputs. All the exact
// arithmetic runs on this one thread, as in the program.
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_roots --benchmark_repetitions=9 \
//       --benchmark_report_aggregates_only=true
#include "taskwindowbench.h"

namespace {

using Task = TypedTask;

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

using Answer = TypedAnswer;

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

} // namespace

int main(int argc, char *argv[])
{
    return runTaskWindowBenchmarks(argc, argv, tasks(), answers());
}
