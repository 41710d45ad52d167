/*
 * Solves a·x + b = 0. LinearAnswer settles A = 0 by comparison alone and divides only when A ≠ 0.
 * It writes the root into the outcome, so LinearSteps can show it later without arithmetic. Errors
 * raised by the division, and those raised before the solve, map through one table.
 */
#include "solvers/linear.h"

#include "core/checked.h"

namespace {

// Every error ends in the handler, which enables "Показать решение".
const ErrorAnswers errorAnswers {
    { tooLargeAnswer(ShowButton::Enabled),
        wrongInputAnswer(ErrorClass::TypeMismatch, ShowButton::Enabled) },
    ShowButton::Enabled,
};

} // namespace

LinearOutcome LinearFailure(ErrorClass error)
{
    return failedOutcome<LinearWritten>(error, errorAnswers);
}

LinearOutcome LinearAnswer(double a, double b)
{
    const Checked A(a), B(b);
    LinearOutcome outcome;
    outcome.show = ShowButton::Enabled;
    // A = 0 needs no division: b ≠ 0 gives no solution, and b = 0 gives the identity 0 = 0.
    if (A == 0 && B != 0) {
        outcome.answer = QStringLiteral("Уравнение не имеет решений");
    } else if (A == 0) {
        outcome.answer = QStringLiteral("Уравнение имеет бесконечное множество решений");
    } else {
        try {
            const Checked X = -B / A;
            // The root is stored only after the checked division succeeds, so a failing division
            // writes nothing.
            outcome.written.X = X.value();
            outcome.answer = QStringLiteral("X = ") + numberText(X.value());
        } catch (const RuntimeError &error) {
            // No root to explain: the stored one belongs to an earlier
            // equation.
            LinearOutcome failed = LinearFailure(error.errorClass());
            failed.show = ShowButton::Disabled;
            return failed;
        }
    }
    return outcome;
}

SolutionSteps LinearSteps(double A, double B, double X)
{
    QStringList lines;
    lines << QStringLiteral("Решить уравнение ") + numberText(A) + QStringLiteral(" * X + ")
            + numberText(B) + QStringLiteral(" = 0");
    // These are the same A and B tests as in LinearAnswer, in the same order, so the steps match
    // the short answer.
    if (A == 0 && B != 0) {
        lines << QStringLiteral("Т.к a = 0, b >< 0, следовательно уравнение решений не имеет")
              << QStringLiteral("Ответ: уравнение не имеет решений");
    } else if (A == 0) {
        lines << QStringLiteral("Т.к a = 0, b = 0, следовательно уравнение имеет бесконечное")
              << QStringLiteral("множество решений")
              << QStringLiteral("Ответ: уравнение имеет бесконечное множество решений");
    } else {
        // The minus stands right before the text of B, as the pupil moves B
        // across: a negative B shows two minus signs.
        const QString minus = B != 0 ? QStringLiteral("-") : QString();
        // For example, A = 2, B = 6 and the stored X = -3 give lines that move -6 across, divide
        // it by 2 and end with X = -3.
        lines << numberText(A) + QStringLiteral(" * X = ") + minus + numberText(B)
              << QStringLiteral("X = ") + minus + numberText(B) + QStringLiteral(" / ")
                + numberText(A)
              << QStringLiteral("X = ") + numberText(X)
              << QStringLiteral("Ответ: X = ") + numberText(X);
    }
    return { lines };
}
