/*
 * Builds what windows share when they answer: number texts through TextFromNumber, the two common
 * error answers, and the lookup that turns an error class into a SolveAnswer.
 */
#include "solution/solution.h"

#include "core/checked.h"
#include "core/numbertext.h"

QString numberText(double value)
{
    return TextFromNumber(value);
}

QString numberText(Checked value)
{
    return TextFromNumber(value.value());
}

ErrorAnswer tooLargeAnswer(ShowButton show)
{
    return { ErrorClass::Overflow, QStringLiteral("Введены слишком большие данные!"), show };
}

ErrorAnswer wrongInputAnswer(ErrorClass error, ShowButton show)
{
    return { error, QStringLiteral("Ошибка ввода данных!"), show };
}

SolveAnswer answerToError(ErrorClass error, const ErrorAnswers &answers)
{
    // The first listed answer for the error wins; with none listed, answer stays empty so the old
    // short answer is kept, focus stays, and show is otherShow.
    SolveAnswer answer;
    answer.error = error;
    answer.show = answers.otherShow;
    for (const ErrorAnswer &known : answers.known) {
        if (known.error == error) {
            answer.answer = known.answer;
            answer.show = known.show;
            answer.focus = known.focus;
            break;
        }
    }
    return answer;
}
