// The task typed as printed, in the real window «Задание как в учебнике»:
// from a click on «Решить» to the answer shown and painted. Targets: a
// median of at most 10 ms for the worked examples (of systems, of values
// of expressions, of a new unknown, of powers by their roots and of roots
// of numbers as coefficients too) and a
// quartic with a rational root; at most 1 s for every hostile input (100 000 characters,
// brackets 10 000 deep, x^100000, 1E-400 and 1E+400 coefficients, a
// product of 50 factors; for a value 10⁻¹⁰⁰⁰⁰, 2^2^2^2^2, 9^9^9; a cube
// root of a number of ten thousand digits, the 99th root). All the
// exact arithmetic runs on this one thread,
// as in the program.
// «Проверить» under «Мой ответ:», from the click to the verdict painted:
// a median of at most 5 ms for answers to the worked examples, at most
// 100 ms for hostile answers (10 000 characters, 1E+400, a hundred roots,
// nonsense).
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_tasks --benchmark_repetitions=9 \
//       --benchmark_report_aggregates_only=true
#include "taskwindowbench.h"

namespace {

QString product(const QString &relation)
{
    QString text;
    for (int i = 1; i <= 50; ++i)
        text += QStringLiteral("(x − %1)").arg(i);
    return text + relation;
}

using Task = TypedTask;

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
        { "system: square of a sum", QStringLiteral("x² + y² = 25; xy = 12") },
        { "system: a pair struck", QStringLiteral("(x − 2)(y − 2) = 0; (y − 3)/(x + y − 5) = 2") },
        { "system: by u = x + y, v = xy", QStringLiteral("x² + y² + x + y = 18; xy = 6") },
        { "system: homogeneous by y = kx", QStringLiteral("x² + xy = 6; 2y² + xy = 4") },
        // The worked examples of a value: 10 ms.
        { "value of fractions", QStringLiteral("(1/2 + 3/4) : 5/8") },
        { "product of roots", QStringLiteral("√50 · √2") },
        { "standard form", QStringLiteral("2,7·10⁻³ · 4·10⁵") },
        { "square of a sum with a root", QStringLiteral("(√11 − 2)² + 4√11") },
        { "value at a letter's value", QStringLiteral("(a² − 9)/(a + 3) при a = −2,5") },
        // Roots of numbers as coefficients: 10 ms.
        { "root as a coefficient", QStringLiteral("x² + 2√3x + 3 = 0") },
        { "root as a coefficient, inequality", QStringLiteral("(x − 5)² < √7(x − 5)") },
        // A repeated expression as a new unknown, a power by its root, roots
        // under roots: 10 ms.
        { "new unknown: a repeated bracket", QStringLiteral("(x² + 3x)² − (x² + 3x) − 20 = 0") },
        { "new unknown: a fraction and its reciprocal",
            QStringLiteral("(x + 1)/x + x/(x + 1) = 5/2") },
        { "power by its root: a cube root", QStringLiteral("x³ = 5") },
        { "power by its root: a cubed bracket", QStringLiteral("(x − 1)³ = 27") },
        { "biquadratic with roots under roots", QStringLiteral("x⁴ − 10x² + 3 = 0") },
        // Hostile input: 1 s.
        { "a cube root of a huge number", QStringLiteral("x³ = 1E+9999 + 1") },
        { "the 99th root", QStringLiteral("x^99 = 2") },
        { "a bracket repeated 5000 times",
            QStringLiteral("(x² + x)² + ").repeated(5000) + QStringLiteral("1 = 0") },
        { "a repeated bracket with huge numbers",
            QStringLiteral("(x² + 1E+400x)² − (x² + 1E+400x) − 20 = 0") },
        { "value: 10⁻¹⁰⁰⁰⁰", QStringLiteral("10⁻¹⁰⁰⁰⁰") },
        { "value: tower of powers", QStringLiteral("2^2^2^2^2") },
        { "value: 9^9^9", QStringLiteral("9^9^9") },
        { "value: 100 000 characters", QStringLiteral("1+").repeated(49999) + QStringLiteral("1") },
        { "value: 100 000 characters of roots",
            QStringLiteral("√2·").repeated(33333) + QStringLiteral("1") },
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
        { "system with huge coefficients",
            QStringLiteral("1234567890123x² + 1234567890123y² = 9876543210987; "
                           "4567890123456xy = 1234567890123") },
        { "system with a denominator and huge coefficients",
            QStringLiteral("y = 98765432109876/(1234567890123x − 1); y = 9876543210x + 1") },
    };
    return all;
}

using Answer = TypedAnswer;

QString hundredRoots()
{
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QString::number(i) + QStringLiteral("; ");
    return text;
}

const std::vector<Answer> &answers()
{
    static const std::vector<Answer> all = {
        // Answers to the worked examples, right and wrong: 5 ms.
        { "linear, right", QStringLiteral("3(x − 1) − 2(x + 4) = 5"), QStringLiteral("x = 16") },
        { "linear, wrong", QStringLiteral("3(x − 1) − 2(x + 4) = 5"), QStringLiteral("15") },
        { "common factor, a root missing", QStringLiteral("x² = 4x"), QStringLiteral("4") },
        { "fraction, a root outside the domain", QStringLiteral("(x² − 9)/(x − 3) = 0"),
            QStringLiteral("-3; 3") },
        { "rational inequality, the pole taken", QStringLiteral("(x − 2)/(x + 3) ≥ 0"),
            QStringLiteral("(−∞; −3] ∪ [2; +∞)") },
        { "rational inequality, right", QStringLiteral("(x − 2)/(x + 3) ≥ 0"),
            QStringLiteral("(-inf;-3)U[2;+inf)") },
        { "system, a pair missing", QStringLiteral("{x + y = 5; x² + y² = 13}"),
            QStringLiteral("(2; 3)") },
        { "a cube root, right", QStringLiteral("x³ = 5"), QStringLiteral("x = ∛5") },
        { "roots under roots, a pair lost", QStringLiteral("x⁴ − 10x² + 3 = 0"),
            QStringLiteral("x = ±√(5 + √22)") },
        { "root as a coefficient, right", QStringLiteral("x² + 2√3x + 3 = 0"),
            QStringLiteral("-sqrt(3)") },
        // Hostile answers: 100 ms.
        { "10 000 characters", QStringLiteral("x² = 4x"), QStringLiteral("9").repeated(10000) },
        { "1E+400", QStringLiteral("x² = 4x"), QStringLiteral("1E+400; -1E+400") },
        { "a hundred roots", QStringLiteral("x² = 4x"), hundredRoots() },
        { "nonsense", QStringLiteral("(x − 2)/(x + 3) ≥ 0"), QStringLiteral(")(;;]][[{{∪∪ или и") },
    };
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    return runTaskWindowBenchmarks(argc, argv, tasks(), answers());
}
