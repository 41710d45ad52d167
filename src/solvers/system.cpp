#include "solvers/system.h"

#include "core/checked.h"
#include "core/numbertext.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

QString T(double value)
{
    return TextFromNumber(value);
}

// Whether the two equations are multiples of each other. A quotient of zero
// by zero says nothing about proportion and is left out; a non-zero number
// divided by zero (error 11) ends the test with "not proportional". An
// overflow is raised to the caller.
bool proportional(double A, double B, double C, double A1, double B1, double C1)
{
    const std::pair<double, double> pairs[] = { { A, A1 }, { B, B1 }, { B, B1 }, { C, C1 } };
    std::optional<double> quotients[4];
    try {
        for (int i = 0; i < 4; ++i) {
            const auto [numerator, denominator] = pairs[i];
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

SystemAnswerResult SystemAnswer(double A, double B, double C, double A1, double B1, double C1)
{
    SystemAnswerResult result;
    try {
        if (proportional(A, B, C, A1, B1, C1)) {
            result.text = QStringLiteral("Система имеет бесконечное множество решений");
            return result;
        }
        const Checked T = Checked(B1) * A - Checked(A1) * B;
        result.T = T.value();
        if (T == 0.0) {
            result.text = QStringLiteral("Система решений не имеет");
            return result;
        }
        const Checked TX = Checked(C) * B1 - Checked(C1) * B;
        result.TX = TX.value();
        const Checked TY = Checked(C1) * A - Checked(A1) * C;
        result.TY = TY.value();
        const Checked X = TX / T;
        result.X = X.value();
        const Checked Y = TY / T;
        result.Y = Y.value();
        result.text
            = QStringLiteral("X = ") + ::T(X.value()) + QStringLiteral(" Y = ") + ::T(Y.value());
        result.showEnabled = true;
    } catch (const RuntimeError &error) {
        const std::optional<SystemAnswerResult> failure = SystemFailure(error.errorClass());
        if (!failure)
            throw;
        result.text = failure->text;
        result.showEnabled = failure->showEnabled;
    }
    return result;
}

std::optional<SystemAnswerResult> SystemFailure(ErrorClass error)
{
    SystemAnswerResult result;
    switch (error) {
    case ErrorClass::TypeMismatch:
        result.text = QStringLiteral("Ошибка ввода данных!");
        return result;
    case ErrorClass::Overflow:
        result.text = QStringLiteral("Неверный ввод данных");
        return result;
    default:
        return std::nullopt;
    }
}

void storeSystemAnswer(const SystemAnswerResult &result, SystemValues &values)
{
    if (result.T)
        values.T = *result.T;
    if (result.TX)
        values.TX = *result.TX;
    if (result.TY)
        values.TY = *result.TY;
    if (result.X)
        values.X = *result.X;
    if (result.Y)
        values.Y = *result.Y;
}

QString SystemSteps(const SystemValues &v)
{
    QString text;
    text += QStringLiteral("Решить систему уравнений:") + crlf + crlf;
    text += QStringLiteral(" ") + T(v.A) + QStringLiteral(" * X") + QStringLiteral(" + ") + T(v.B)
        + QStringLiteral(" * Y = ") + T(v.C) + crlf;
    text += QStringLiteral(" ") + T(v.A1) + QStringLiteral(" * X") + QStringLiteral(" + ") + T(v.B1)
        + QStringLiteral(" * Y = ") + T(v.C1) + crlf + crlf;
    text += QStringLiteral("Решение:") + crlf + crlf;
    text += QStringLiteral("Решим систему, пользуясь методом Крамера:") + crlf + crlf;
    text += QStringLiteral("1. Находим главный определитель системы:") + crlf;
    text += QStringLiteral("T = ") + T(v.A) + QStringLiteral(" * ") + T(v.B1)
        + QStringLiteral(" - ") + T(v.B) + QStringLiteral(" * ") + T(v.A1) + QStringLiteral(" = ")
        + T(v.T) + QStringLiteral(" >< 0") + crlf;
    text += QStringLiteral("2. Вычислим определитель для первого неизвестного x:") + crlf;
    text += QStringLiteral("TX = ") + T(v.C) + QStringLiteral(" * ") + T(v.B1)
        + QStringLiteral(" - ") + T(v.C1) + QStringLiteral(" * ") + T(v.B) + QStringLiteral(" = ")
        + T(v.TX) + crlf;
    text += QStringLiteral("3. Аналогично вычислим определитель для y:") + crlf;
    text += QStringLiteral("TY = ") + T(v.C1) + QStringLiteral(" * ") + T(v.A)
        + QStringLiteral(" - ") + T(v.C) + QStringLiteral(" * ") + T(v.A1) + QStringLiteral(" = ")
        + T(v.TY) + crlf;
    text += QStringLiteral("4. Находим решение системы:") + crlf;
    text += QStringLiteral("x = TX / T = ") + T(v.TX) + QStringLiteral(" / ") + T(v.T)
        + QStringLiteral(" = ") + T(v.X) + crlf;
    text += QStringLiteral("y = TY / T = ") + T(v.TY) + QStringLiteral(" / ") + T(v.T)
        + QStringLiteral(" = ") + T(v.Y) + crlf;
    text += crlf;
    text
        += QStringLiteral("Ответ: X = ") + T(v.X) + QStringLiteral("; Y = ") + T(v.Y) + crlf + crlf;
    text += QStringLiteral(
        "Условные обозначения: * - знак умножения; / - знак деления; >< - не равно");
    return text;
}
