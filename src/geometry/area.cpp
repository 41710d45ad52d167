/*
 * Computes the areas of three figures with Checked arithmetic, which raises RuntimeError on a step
 * beyond the range. Such an error becomes a failure outcome from one table, every entry of which
 * keeps the show button as it is.
 */
#include "geometry/area.h"

#include "core/checked.h"
#include "core/programpi.h"

namespace {

constexpr double pi = programPi;
constexpr double twoPi = 2 * programPi;

// "Показать решение" has no place here.
const ErrorAnswers errorAnswers {
    {
        wrongInputAnswer(ErrorClass::InvalidArgument, ShowButton::Keeps),
        wrongInputAnswer(ErrorClass::TypeMismatch, ShowButton::Keeps),
        tooLargeAnswer(ShowButton::Keeps),
    },
    ShowButton::Keeps,
};

} // namespace

// The given case does not change the count: both cases of the right triangle read a and b, and
// both cases of the circle read only a.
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
    // Reached only for a value outside the enum.
    return 0;
}

AreaOutcome AreaAnswer(AreaFigure figure, AreaGiven given, double a, double b, double c)
{
    AreaOutcome outcome;
    try {
        switch (figure) {
        case AreaFigure::RightTriangle: {
            Checked S;
            if (given == AreaGiven::First) {
                S = Checked(b) * a / 2;
            } else {
                // Given a leg a and a hypotenuse b, the other leg is the root of b² − a²: a = 3
                // and b = 5 give k = 4 and S = 6.
                const Checked k = sqrt(Checked(b) * b - Checked(a) * a);
                S = k * a / 2;
            }
            outcome.answer = QStringLiteral("Площадь треугольника равна: ") + numberText(S.value());
            break;
        }
        case AreaFigure::Trapezoid: {
            const Checked h = c;
            const Checked S = (Checked(b) + a) / 2 * h;
            outcome.answer = QStringLiteral("Площадь трапеции равна: ") + numberText(S.value());
            break;
        }
        case AreaFigure::Circle: {
            Checked S;
            if (given == AreaGiven::First) {
                S = Checked(a) * a * pi;
            } else {
                // Given a circumference a, the radius is a / 2π, so a = 2π gives q = 1 and S = π.
                const Checked q = Checked(a) / twoPi;
                S = q * q * pi;
            }
            outcome.answer = QStringLiteral("Площадь круга равна: ") + numberText(S.value());
            break;
        }
        }
    } catch (const RuntimeError &error) {
        // Any range or argument error from a step above is answered here, with no answer text
        // built.
        return AreaFailure(error.errorClass());
    }
    return outcome;
}

AreaOutcome AreaFailure(ErrorClass error)
{
    return failedOutcome<NothingWritten>(error, errorAnswers);
}
