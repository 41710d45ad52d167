#include "solvers/linear.h"

#include "core/checked.h"
#include "core/numbertext.h"

namespace {

QString T(double value)
{
    return TextFromNumber(value);
}

} // namespace

LinearOutcome LinearFailure(ErrorClass error)
{
    LinearOutcome outcome;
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

LinearOutcome LinearAnswer(double a, double b)
{
    const Checked A(a), B(b);
    LinearOutcome outcome;
    if (A == 0 && B != 0) {
        outcome.answer = QStringLiteral("Уравнение не имеет решений");
    } else if (A == 0) {
        outcome.answer = QStringLiteral("Уравнение имеет бесконечное множество решений");
    } else {
        try {
            const Checked X = -B / A;
            outcome.X = X.value();
            outcome.answer = QStringLiteral("X = ") + T(X.value());
        } catch (const RuntimeError &error) {
            return LinearFailure(error.errorClass());
        }
    }
    return outcome;
}

QStringList LinearSteps(double A, double B, double X)
{
    QStringList lines;
    lines << QStringLiteral("Решить уравнение ") + T(A) + QStringLiteral(" * X + ") + T(B)
            + QStringLiteral(" = 0");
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
        lines << T(A) + QStringLiteral(" * X = ") + minus + T(B)
              << QStringLiteral("X = ") + minus + T(B) + QStringLiteral(" / ") + T(A)
              << QStringLiteral("X = ") + T(X) << QStringLiteral("Ответ: X = ") + T(X);
    }
    return lines;
}
