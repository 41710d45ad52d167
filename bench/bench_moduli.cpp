// Equations and inequalities with moduli typed as printed, in the real
// window «Задание как в учебнике»: from a click on «Решить» to the answer
// shown and painted. Targets: a median of at most 10 ms for the worked
// example of each form, at most 1 s for a sum of ten moduli and for the
// most moduli taken. All the exact arithmetic runs on this one thread, as
// in the program.
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_moduli
//       --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
// (one command line).
#include "taskwindowbench.h"

namespace {

using Task = TypedTask;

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

} // namespace

int main(int argc, char *argv[])
{
    return runTaskWindowBenchmarks(argc, argv, tasks());
}
