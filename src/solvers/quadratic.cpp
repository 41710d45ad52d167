#include "solvers/quadratic.h"

#include "core/checked.h"
#include "core/numbertext.h"
#include "solvers/discriminant.h"

namespace {

QString T(Checked value)
{
    return TextFromNumber(value.value());
}

// The two roots, each recomputed from the coefficients.
struct Roots {
    Checked x1;
    Checked x2;
};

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
    QuadraticOutcome outcome;
    outcome.error = error;
    switch (error) {
    case ErrorClass::Overflow:
        outcome.answer = QStringLiteral("Введены слишком большие данные!");
        break;
    case ErrorClass::TypeMismatch:
        outcome.answer = QStringLiteral("Ошибка ввода данных!");
        break;
    default:
        break;
    }
    return outcome;
}

QuadraticOutcome QuadraticAnswer(double a, double b, double c)
{
    const Checked A(a), B(b), C(c);
    QuadraticOutcome outcome;
    try {
        const Checked D = discriminant(A, B, C);
        outcome.D = D.value();
        if (allZero(A, B, C)) {
            outcome.answer = QStringLiteral("Уравнение имеет бесконечное множество решений");
            outcome.handlerPartRuns = false;
            return outcome;
        }
        // Without the square term there is no parabola and no discriminant
        // to speak of: no root is computed.
        if (A == 0) {
            outcome.answer = QStringLiteral("Уравнение не является квадратным: A = 0");
            return outcome;
        }
        if (D < 0) {
            outcome.answer = QStringLiteral("Результат: корней нет. Дискриминант равен ") + T(D);
        } else if (D == 0) {
            const Checked x = -B / (A + A);
            outcome.answer = QStringLiteral("Результат: Дискриминант равен ") + T(D)
                + QStringLiteral(". X1= ") + T(x);
        } else {
            const Roots roots = twoRoots(A, B, C);
            outcome.answer = QStringLiteral("Результат: Дискриминант равен ") + T(D)
                + QStringLiteral(". X1 = ") + T(roots.x1) + QStringLiteral(", X2 = ") + T(roots.x2);
        }
    } catch (const RuntimeError &error) {
        QuadraticOutcome failed = QuadraticFailure(error.errorClass());
        failed.D = outcome.D;
        return failed;
    }
    return outcome;
}

SolutionSteps QuadraticSteps(double a, double b, double c, double d)
{
    const Checked A(a), B(b), C(c), D(d);
    SolutionSteps steps;
    QStringList &lines = steps.lines;
    lines << QStringLiteral("Решить уравнение: ") + T(A) + QStringLiteral(" * X2 + ") + T(B)
            + QStringLiteral(" * X + ") + T(C) + QStringLiteral(" = 0");
    if (A == 0 && !allZero(A, B, C)) {
        lines << QStringLiteral("Т.к. A = 0, уравнение не является квадратным");
        return steps;
    }
    lines << QStringLiteral("D = ") + T(B) + QStringLiteral("^2 - 4 * ") + T(A)
            + QStringLiteral(" * ") + T(C) + QStringLiteral(" = ") + T(D);
    try {
        if (D < 0) {
            lines << QStringLiteral("Т.к. D < 0, следовательно уравнение решений не имеет")
                  << QStringLiteral("Ответ: уравнение решений не имеет");
        } else if (D == 0 && B != 0) {
            lines << QStringLiteral(
                "Т.к. D = 0, b >< 0, следовательно уравнение имеет одно решение");
            const Checked x = -B / (A + A);
            lines << QStringLiteral("X1 = ") + T(x) << QStringLiteral("Ответ: X1 = ") + T(x);
        } else if (D == 0 && A == 0) {
            // 0 = 0: every number is a root.
            lines << QStringLiteral("Т.к. D = 0  и b = 0, следовательноe уравнение имеет "
                                    "бесконечное множество корней")
                  << QStringLiteral("Ответ: уравнение имеет бесконечное множество корней");
        } else if (D == 0) {
            // A·x² = 0 has the single root 0.
            lines << QStringLiteral("Т.к. D = 0, следовательно уравнение имеет одно решение");
            const Checked x = -B / (A + A);
            lines << QStringLiteral("X1 = ") + T(x) << QStringLiteral("Ответ: X1 = ") + T(x);
        } else {
            lines << QStringLiteral("Т.к. D > 0, следовательноe уравнение имеет два корня");
            const Roots roots = twoRoots(A, B, C);
            const QString both
                = QStringLiteral("X1 = ") + T(roots.x1) + QStringLiteral(", X2 = ") + T(roots.x2);
            lines << both << QStringLiteral("Ответ: ") + both;
        }
    } catch (const RuntimeError &error) {
        // Only numbers left by a solve that stopped with an error get here:
        // too large for the roots, or a discriminant stored for other
        // coefficients than those read since.
        steps.error = error.errorClass();
        lines << (steps.error == ErrorClass::Overflow
                ? QStringLiteral("Введены слишком большие данные!")
                : QStringLiteral("Ошибка ввода данных!"));
    }
    return steps;
}
