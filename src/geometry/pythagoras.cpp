#include "geometry/pythagoras.h"

#include "core/checked.h"
#include "core/numbertext.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

QString T(double value)
{
    return TextFromNumber(value);
}

} // namespace

PythagorasAnswerResult PythagorasAnswer(PythagorasMode mode, double a, double b)
{
    PythagorasAnswerResult result;
    try {
        if (mode == PythagorasMode::LegAndHypotenuse) {
            // The root comes before the sign test: a leg longer than the
            // hypotenuse is reported whatever the signs.
            const Checked d = Checked(b) * b - Checked(a) * a;
            const Checked c = sqrt(d);
            result.c = c.value();
            if (a <= 0 || b <= 0) {
                result.text
                    = QStringLiteral("Стороны треугольника не могут быть меньше или равными нулю");
            } else if (c > 0.0) {
                result.text = QStringLiteral("Результат: Второй катет равен ") + T(c.value());
                result.showEnabled = true;
            } else {
                result.text = QStringLiteral("Ошибка: Катет не может быть равен гипотенузе!");
            }
        } else {
            if (a <= 0 || b <= 0) {
                result.text
                    = QStringLiteral("Стороны треугольника не могут быть меньше или равны нулю");
                return result;
            }
            const Checked c = sqrt(Checked(a) * a + Checked(b) * b);
            result.c = c.value();
            result.text = QStringLiteral("Результат: Гипотенуза равна ") + T(c.value());
            result.showEnabled = true;
        }
    } catch (const RuntimeError &error) {
        const std::optional<PythagorasAnswerResult> failure = PythagorasFailure(error.errorClass());
        if (!failure)
            throw;
        result.text = failure->text;
        result.showEnabled = false;
    }
    return result;
}

std::optional<PythagorasAnswerResult> PythagorasFailure(ErrorClass error)
{
    PythagorasAnswerResult result;
    switch (error) {
    case ErrorClass::InvalidArgument:
        result.text = QStringLiteral("Ошибка: Катет не может быть больше гипотенузы!");
        return result;
    case ErrorClass::Overflow:
        result.text = QStringLiteral("Введены слишком большие данные!");
        return result;
    case ErrorClass::TypeMismatch:
        result.text = QStringLiteral("Ошибка ввода данных!");
        return result;
    default:
        return std::nullopt;
    }
}

QString PythagorasSteps(
    PythagorasMode mode, const QString &textA, const QString &textB, double a, double b, double c)
{
    const QString rule = QStringLiteral("_______________");
    QString text;
    text += QStringLiteral("Дано:") + crlf;
    text += QStringLiteral("ABC - прямоугольный треугольник") + crlf;
    if (mode == PythagorasMode::LegAndHypotenuse) {
        text += QStringLiteral("AB - катет") + crlf;
        // The second letter is the Cyrillic "С".
        text += QStringLiteral("A\u0421 - гипотенуза") + crlf;
        text += QStringLiteral("AB = ") + textA + crlf;
        text += QStringLiteral("AC = ") + textB + crlf;
        text += rule + crlf;
        text += QStringLiteral("BC - ?") + crlf + crlf;
    } else {
        text += QStringLiteral("AB - 1-ый катет") + crlf;
        text += QStringLiteral("BC - 2-ой катет") + crlf;
        text += QStringLiteral("AC - гипотенуза") + crlf;
        text += QStringLiteral("AB = ") + textA + crlf;
        text += QStringLiteral("BC = ") + textB + crlf;
        text += rule + crlf;
        text += QStringLiteral("AC - ?") + crlf + crlf;
    }
    text += QStringLiteral("Решение:") + crlf;
    text += QStringLiteral("Решим эту задачу используя теорему Пифагора:") + crlf;
    // "ВС" at the end of the relation is written in Cyrillic letters.
    text += QStringLiteral("Т.к AC ^ 2 = AB ^ 2 + \u0412\u0421 ^ 2 =>") + crlf;
    if (mode == PythagorasMode::LegAndHypotenuse) {
        text += QStringLiteral("BC ^ 2 = AC ^ 2 - AB ^ 2 =>") + crlf;
        text += QStringLiteral("BC равен квадратному корню из AC ^ 2 - AB ^ 2.") + crlf;
        text += QStringLiteral("Т.к. AC = ") + T(b) + QStringLiteral(", AB = ") + T(a)
            + QStringLiteral(" =>") + crlf;
        text += QStringLiteral("BC =") + T(c) + crlf;
        text += QStringLiteral("Ответ: BC =") + T(c) + crlf;
    } else {
        text += QStringLiteral("AC равен квадратному корню из AB ^ 2 + BC ^ 2.") + crlf;
        text += QStringLiteral("Т.к. AB = ") + T(a) + QStringLiteral(", BC = ") + T(b)
            + QStringLiteral(" =>") + crlf;
        text += QStringLiteral("AC =") + T(c) + crlf;
        text += QStringLiteral("Ответ: AC =") + T(c) + crlf;
    }
    text += QStringLiteral("Условные обозначения: ^ - возведение в степень");
    return text;
}
