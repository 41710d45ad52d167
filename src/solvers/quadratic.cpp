/*
 * Solves A·x² + B·x + C = 0 through the shared second-degree solve. QuadraticAnswer's lambda
 * builds the short answer from D alone or from roots recomputed from the coefficients; only D is
 * written. QuadraticSteps later rebuilds the explanation from the stored coefficients and D,
 * computing the roots again itself. It turns any error from that into a last line instead of
 * passing the error on.
 */
#include "solvers/quadratic.h"

#include "core/checked.h"
#include "solvers/discriminant.h"

namespace {

// Without the square term there is no parabola and no discriminant to speak
// of: no root is computed. Every error ends in the handler, which enables
// "Показать решение".
const SecondDegreeAnswers answers {
    QStringLiteral("Уравнение не является квадратным: A = 0"),
    AnswerFocus::Stays,
    { { tooLargeAnswer(ShowButton::Enabled),
          wrongInputAnswer(ErrorClass::TypeMismatch, ShowButton::Enabled) },
        ShowButton::Enabled },
};

// The two roots, each recomputed from the coefficients.
struct Roots {
    Checked x1;
    Checked x2;
};

// Each root computes the discriminant again rather than taking a D passed in. x1 takes −√D, so
// with A > 0 it is the smaller root. For example, A = 1, B = -3, C = 2 gives D = 1, x1 = 1 and x2
// = 2.
Roots twoRoots(Checked A, Checked B, Checked C)
{
    Roots roots;
    {
        const Checked numerator = -B - sqrt(discriminant(A, B, C));
        roots.x1 = numerator / (A + A);
    }
    {
        const Checked numerator = -B + sqrt(discriminant(A, B, C));
        roots.x2 = numerator / (A + A);
    }
    return roots;
}

} // namespace

QuadraticOutcome QuadraticFailure(ErrorClass error)
{
    return failedOutcome<QuadraticWritten>(error, answers.errors);
}

QuadraticOutcome QuadraticAnswer(double a, double b, double c)
{
    const Checked A(a), B(b), C(c);
    return solveSecondDegree<QuadraticWritten>(
        A, B, C, answers, [&](Checked D, QuadraticWritten &) {
            if (D < 0)
                return QStringLiteral("Результат: корней нет. Дискриминант равен ") + numberText(D);
            if (D == 0) {
                // With D = 0 the single root is -B/(2A). For example, A = 1, B = -4, C = 4 gives x
                // = 2.
                const Checked x = -B / (A + A);
                return QStringLiteral("Результат: Дискриминант равен ") + numberText(D)
                    + QStringLiteral(". X1= ") + numberText(x);
            }
            const Roots roots = twoRoots(A, B, C);
            return QStringLiteral("Результат: Дискриминант равен ") + numberText(D)
                + QStringLiteral(". X1 = ") + numberText(roots.x1) + QStringLiteral(", X2 = ")
                + numberText(roots.x2);
        });
}

SolutionSteps QuadraticSteps(double a, double b, double c, double d)
{
    const Checked A(a), B(b), C(c), D(d);
    SolutionSteps steps;
    QStringList &lines = steps.lines;
    lines << QStringLiteral("Решить уравнение: ") + numberText(A) + QStringLiteral(" * X2 + ")
            + numberText(B) + QStringLiteral(" * X + ") + numberText(C) + QStringLiteral(" = 0");
    // A = 0 with some non-zero coefficient was refused by the solve. All three zero fall through
    // to the branch for D = 0 and A = 0.
    if (A == 0 && !allZero(A, B, C)) {
        lines << QStringLiteral("Т.к. A = 0, уравнение не является квадратным");
        return steps;
    }
    lines << DiscriminantLine(A, B, C, D);
    try {
        if (D < 0) {
            lines << QStringLiteral("Т.к. D < 0, следовательно уравнение решений не имеет")
                  << QStringLiteral("Ответ: уравнение решений не имеет");
        } else if (D == 0 && B != 0) {
            lines << QStringLiteral(
                "Т.к. D = 0, b >< 0, следовательно уравнение имеет одно решение");
            const Checked x = -B / (A + A);
            lines << QStringLiteral("X1 = ") + numberText(x)
                  << QStringLiteral("Ответ: X1 = ") + numberText(x);
        } else if (D == 0 && A == 0) {
            // 0 = 0: every number is a root.
            lines << QStringLiteral("Т.к. D = 0  и b = 0, следовательноe уравнение имеет "
                                    "бесконечное множество корней")
                  << QStringLiteral("Ответ: уравнение имеет бесконечное множество корней");
        } else if (D == 0) {
            // A·x² = 0 has the single root 0.
            lines << QStringLiteral("Т.к. D = 0, следовательно уравнение имеет одно решение");
            const Checked x = -B / (A + A);
            lines << QStringLiteral("X1 = ") + numberText(x)
                  << QStringLiteral("Ответ: X1 = ") + numberText(x);
        } else {
            lines << QStringLiteral("Т.к. D > 0, следовательноe уравнение имеет два корня");
            // The roots come from A, B and C; the stored D only chose this branch.
            const Roots roots = twoRoots(A, B, C);
            const QString both = QStringLiteral("X1 = ") + numberText(roots.x1)
                + QStringLiteral(", X2 = ") + numberText(roots.x2);
            lines << both << QStringLiteral("Ответ: ") + both;
        }
    } catch (const RuntimeError &error) {
        // Only numbers left by a solve that stopped with an error get here:
        // too large for the roots, or a discriminant stored for other
        // coefficients than those read since.
        steps.error = error.errorClass();
        // The last line names an overflow separately; every other error class gets the input-error
        // line.
        lines << (steps.error == ErrorClass::Overflow
                ? QStringLiteral("Введены слишком большие данные!")
                : QStringLiteral("Ошибка ввода данных!"));
    }
    return steps;
}
