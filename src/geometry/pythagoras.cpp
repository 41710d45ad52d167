/*
 * Solves the Pythagorean theorem for the second leg or the hypotenuse, choosing the answer text
 * and the state of the show button. PythagorasAnswer computes with Checked, so an overflow or a
 * failing root becomes a RuntimeError. failedOutcome turns that error into an answer from
 * errorAnswers and keeps what was written so far. PythagorasSteps builds the solution text from
 * the typed texts and the numbers, joins its lines with CRLF and splits them on it at the end.
 */
#include "geometry/pythagoras.h"

#include "core/checked.h"

namespace {

// Ends each line of the solution text; PythagorasSteps splits on it again.
const QString crlf = QStringLiteral("\r\n");

// An InvalidArgument, which the root of a negative difference raises, is answered as a leg longer
// than the hypotenuse; each listed class also disables the button.
const ErrorAnswers errorAnswers {
    {
        { ErrorClass::InvalidArgument,
            QStringLiteral("Ошибка: Катет не может быть больше гипотенузы!"),
            ShowButton::Disabled },
        tooLargeAnswer(ShowButton::Disabled),
        wrongInputAnswer(ErrorClass::TypeMismatch, ShowButton::Disabled),
    },
    ShowButton::Keeps,
};

} // namespace

PythagorasOutcome PythagorasAnswer(PythagorasMode mode, double a, double b)
{
    PythagorasOutcome outcome;
    // The button stays disabled unless a result is found.
    outcome.show = ShowButton::Disabled;
    try {
        if (mode == PythagorasMode::LegAndHypotenuse) {
            // The root comes before the sign test: a leg longer than the
            // hypotenuse is reported whatever the signs.
            const Checked d = Checked(b) * b - Checked(a) * a;
            const Checked c = sqrt(d);
            outcome.written.c = c.value();
            // With a = 3 and b = 5, d = 16 and c = 4, and the button is enabled. With a = b = 5, c
            // = 0, so the answer is that a leg cannot equal the hypotenuse. With a = −3 and b = 5,
            // c = 4 is still written, but the sign message is the answer.
            if (a <= 0 || b <= 0) {
                outcome.answer
                    = QStringLiteral("Стороны треугольника не могут быть меньше или равными нулю");
            } else if (c > 0.0) {
                outcome.answer
                    = QStringLiteral("Результат: Второй катет равен ") + numberText(c.value());
                outcome.show = ShowButton::Enabled;
            } else {
                outcome.answer = QStringLiteral("Ошибка: Катет не может быть равен гипотенузе!");
            }
        } else {
            // The sign test comes first here; returning leaves written.c as it was by default,
            // with the button disabled.
            if (a <= 0 || b <= 0) {
                outcome.answer
                    = QStringLiteral("Стороны треугольника не могут быть меньше или равны нулю");
                return outcome;
            }
            const Checked c = sqrt(Checked(a) * a + Checked(b) * b);
            outcome.written.c = c.value();
            outcome.answer = QStringLiteral("Результат: Гипотенуза равна ") + numberText(c.value());
            outcome.show = ShowButton::Enabled;
        }
    } catch (const RuntimeError &error) {
        // The written values set before the throw go with the failure.
        return failedOutcome(error.errorClass(), errorAnswers, outcome.written);
    }
    return outcome;
}

PythagorasOutcome PythagorasFailure(ErrorClass error)
{
    return failedOutcome<PythagorasWritten>(error, errorAnswers);
}

// a, b and c are the numbers solved with; textA and textB are the boxes' texts as typed, shown in
// the given part.
SolutionSteps PythagorasSteps(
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
        // In this mode b is the hypotenuse AC and a is the leg AB.
        text += QStringLiteral("Т.к. AC = ") + numberText(b) + QStringLiteral(", AB = ")
            + numberText(a) + QStringLiteral(" =>") + crlf;
        text += QStringLiteral("BC =") + numberText(c) + crlf;
        text += QStringLiteral("Ответ: BC =") + numberText(c) + crlf;
    } else {
        text += QStringLiteral("AC равен квадратному корню из AB ^ 2 + BC ^ 2.") + crlf;
        text += QStringLiteral("Т.к. AB = ") + numberText(a) + QStringLiteral(", BC = ")
            + numberText(b) + QStringLiteral(" =>") + crlf;
        text += QStringLiteral("AC =") + numberText(c) + crlf;
        text += QStringLiteral("Ответ: AC =") + numberText(c) + crlf;
    }
    text += QStringLiteral("Условные обозначения: ^ - возведение в степень");
    // The last line has no CRLF, so the list ends with it; each doubled CRLF gives an empty line
    // in the list.
    return { text.split(crlf) };
}
