#include "geometry/area.h"

#include "core/checked.h"
#include "core/numbertext.h"
#include "core/programpi.h"

namespace {

constexpr double pi = programPi;
constexpr double twoPi = 2 * programPi;

} // namespace

int AreaInputCount(AreaFigure figure, AreaGiven)
{
    switch (figure) {
    case AreaFigure::RightTriangle:
        return 2;
    case AreaFigure::Trapezoid:
        return 3;
    case AreaFigure::Circle:
        return 1;
    }
    return 0;
}

AreaAnswerResult AreaAnswer(AreaFigure figure, AreaGiven given, double a, double b, double c)
{
    AreaAnswerResult result;
    try {
        switch (figure) {
        case AreaFigure::RightTriangle: {
            Checked S;
            if (given == AreaGiven::First) {
                S = Checked(b) * a / 2;
            } else {
                const Checked k = sqrt(Checked(b) * b - Checked(a) * a);
                S = k * a / 2;
            }
            result.text
                = QStringLiteral("Площадь треугольника равна: ") + TextFromNumber(S.value());
            break;
        }
        case AreaFigure::Trapezoid: {
            const Checked h = c;
            const Checked S = (Checked(b) + a) / 2 * h;
            result.text = QStringLiteral("Площадь трапеции равна: ") + TextFromNumber(S.value());
            break;
        }
        case AreaFigure::Circle: {
            Checked S;
            if (given == AreaGiven::First) {
                S = Checked(a) * a * pi;
            } else {
                const Checked q = Checked(a) / twoPi;
                S = q * q * pi;
            }
            result.text = QStringLiteral("Площадь круга равна: ") + TextFromNumber(S.value());
            break;
        }
        }
    } catch (const RuntimeError &error) {
        result.error = error.errorClass();
    }
    return result;
}

std::optional<QString> AreaFailureText(ErrorClass error)
{
    switch (error) {
    case ErrorClass::InvalidArgument:
    case ErrorClass::TypeMismatch:
        return QStringLiteral("Ошибка ввода данных!");
    case ErrorClass::Overflow:
        return QStringLiteral("Введены слишком большие данные!");
    default:
        return std::nullopt;
    }
}
