/*
 * Solves a system of two linear equations in two unknowns by Cramer's rule. SystemAnswer first
 * tests whether the equations are proportional. It then computes the main determinant T and, when
 * T ≠ 0, TX, TY and the quotients X and Y, writing each number as soon as it is computed.
 * storeSystemAnswer copies only the written numbers into the values the form keeps, so numbers not
 * reached keep those of an earlier solve. SystemSteps formats the kept values as text without
 * computing anything.
 */
#include "solvers/system.h"

#include "core/checked.h"

namespace {

// The separator of the steps text, which is split on it at the end.
const QString crlf = QStringLiteral("\r\n");

// Both listed error classes disable «Показать решение», and an overflow reads as wrong input.
const ErrorAnswers errorAnswers {
    { wrongInputAnswer(ErrorClass::TypeMismatch, ShowButton::Disabled),
        { ErrorClass::Overflow, QStringLiteral("Неверный ввод данных"), ShowButton::Disabled } },
    ShowButton::Keeps,
};

// Whether the two equations are multiples of each other. A quotient of zero
// by zero says nothing about proportion and is left out; a non-zero number
// divided by zero (DivisionByZero) ends the test with "not proportional". An
// Overflow is raised to the caller.
bool proportional(double A, double B, double C, double A1, double B1, double C1)
{
    const std::pair<double, double> pairs[] = { { A, A1 }, { B, B1 }, { B, B1 }, { C, C1 } };
    std::optional<double> quotients[4];
    try {
        for (int i = 0; i < 4; ++i) {
            const auto [numerator, denominator] = pairs[i];
            // A pair of 0 and 0 is skipped rather than divided, which leaves its slot empty; for
            // example, A = 0 and A1 = 0 test only the other pairs.
            if (numerator == 0.0 && denominator == 0.0)
                continue;
            quotients[i] = (Checked(numerator) / denominator).value();
        }
    } catch (const RuntimeError &error) {
        if (error.errorClass() != ErrorClass::DivisionByZero)
            throw;
        return false;
    }
    // A / A1 = B / B1 and B / B1 = C / C1, among the quotients that exist.
    std::optional<double> first;
    // For example, 2x + 4y = 6 and x + 2y = 3 give the quotients 2, 2, 2, 2, so the equations are
    // proportional. When every pair is 0 and 0, no quotient exists and the result is true.
    for (const std::optional<double> &quotient : quotients) {
        if (!quotient)
            continue;
        if (!first)
            first = quotient;
        else if (*quotient != *first)
            return false;
    }
    return true;
}

} // namespace

SystemOutcome SystemAnswer(double A, double B, double C, double A1, double B1, double C1)
{
    SystemOutcome outcome;
    // The button stays disabled unless the solve reaches X and Y, so the infinite and no-solution
    // answers leave it off.
    outcome.show = ShowButton::Disabled;
    SystemWritten &written = outcome.written;
    try {
        // Proportionality is tested first. A system with T = 0 whose equations are multiples gets
        // the infinite answer; only a non-proportional one with T = 0 gets no solution.
        if (proportional(A, B, C, A1, B1, C1)) {
            outcome.answer = QStringLiteral("Система имеет бесконечное множество решений");
            return outcome;
        }
        // T = B1·A − A1·B is the main determinant. For example, x + y = 3 and x − y = 1 give T =
        // (−1)·1 − 1·1 = −2.
        const Checked T = Checked(B1) * A - Checked(A1) * B;
        written.T = T.value();
        if (T == 0.0) {
            outcome.answer = QStringLiteral("Система решений не имеет");
            return outcome;
        }
        const Checked TX = Checked(C) * B1 - Checked(C1) * B;
        written.TX = TX.value();
        const Checked TY = Checked(C1) * A - Checked(A1) * C;
        written.TY = TY.value();
        // Continuing the example, TX = 3·(−1) − 1·1 = −4 and TY = 1·1 − 1·3 = −2, so X = 2 and Y =
        // 1.
        const Checked X = TX / T;
        written.X = X.value();
        const Checked Y = TY / T;
        written.Y = Y.value();
        outcome.answer
            = QStringLiteral("X = ") + numberText(X) + QStringLiteral(" Y = ") + numberText(Y);
        outcome.show = ShowButton::Enabled;
    } catch (const RuntimeError &error) {
        // The handler gets written as filled so far, so the numbers computed before the failing
        // step go along with the error answer.
        return failedOutcome(error.errorClass(), errorAnswers, written);
    }
    return outcome;
}

SystemOutcome SystemFailure(ErrorClass error)
{
    return failedOutcome<SystemWritten>(error, errorAnswers);
}

void storeSystemAnswer(const SystemWritten &written, SystemValues &values)
{
    if (written.T)
        values.T = *written.T;
    if (written.TX)
        values.TX = *written.TX;
    if (written.TY)
        values.TY = *written.TY;
    if (written.X)
        values.X = *written.X;
    if (written.Y)
        values.Y = *written.Y;
}

SolutionSteps SystemSteps(const SystemValues &v)
{
    QString text;
    text += QStringLiteral("Решить систему уравнений:") + crlf + crlf;
    text += QStringLiteral(" ") + numberText(v.A) + QStringLiteral(" * X") + QStringLiteral(" + ")
        + numberText(v.B) + QStringLiteral(" * Y = ") + numberText(v.C) + crlf;
    text += QStringLiteral(" ") + numberText(v.A1) + QStringLiteral(" * X") + QStringLiteral(" + ")
        + numberText(v.B1) + QStringLiteral(" * Y = ") + numberText(v.C1) + crlf + crlf;
    text += QStringLiteral("Решение:") + crlf + crlf;
    text += QStringLiteral("Решим систему, пользуясь методом Крамера:") + crlf + crlf;
    text += QStringLiteral("1. Находим главный определитель системы:") + crlf;
    text += QStringLiteral("T = ") + numberText(v.A) + QStringLiteral(" * ") + numberText(v.B1)
        + QStringLiteral(" - ") + numberText(v.B) + QStringLiteral(" * ") + numberText(v.A1)
        + QStringLiteral(" = ") + numberText(v.T) + QStringLiteral(" >< 0") + crlf;
    text += QStringLiteral("2. Вычислим определитель для первого неизвестного x:") + crlf;
    text += QStringLiteral("TX = ") + numberText(v.C) + QStringLiteral(" * ") + numberText(v.B1)
        + QStringLiteral(" - ") + numberText(v.C1) + QStringLiteral(" * ") + numberText(v.B)
        + QStringLiteral(" = ") + numberText(v.TX) + crlf;
    text += QStringLiteral("3. Аналогично вычислим определитель для y:") + crlf;
    text += QStringLiteral("TY = ") + numberText(v.C1) + QStringLiteral(" * ") + numberText(v.A)
        + QStringLiteral(" - ") + numberText(v.C) + QStringLiteral(" * ") + numberText(v.A1)
        + QStringLiteral(" = ") + numberText(v.TY) + crlf;
    text += QStringLiteral("4. Находим решение системы:") + crlf;
    text += QStringLiteral("x = TX / T = ") + numberText(v.TX) + QStringLiteral(" / ")
        + numberText(v.T) + QStringLiteral(" = ") + numberText(v.X) + crlf;
    text += QStringLiteral("y = TY / T = ") + numberText(v.TY) + QStringLiteral(" / ")
        + numberText(v.T) + QStringLiteral(" = ") + numberText(v.Y) + crlf;
    text += crlf;
    text += QStringLiteral("Ответ: X = ") + numberText(v.X) + QStringLiteral("; Y = ")
        + numberText(v.Y) + crlf + crlf;
    text += QStringLiteral(
        "Условные обозначения: * - знак умножения; / - знак деления; >< - не равно");
    // Splitting on CRLF turns the text into list lines, and the empty pieces between doubled CRLFs
    // become blank lines.
    return { text.split(crlf) };
}
