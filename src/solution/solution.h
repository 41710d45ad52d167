#pragma once

#include "core/runtimeerror.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Checked;

// A number as every answer and every step of a solution writes it.
QString numberText(double value);
QString numberText(Checked value);

// What a solve does to "Показать решение".
enum class ShowButton {
    Keeps,    // the solve ended before the part that sets it
    Enabled,  // there is a solution to show
    Disabled, // there is none
};

// Where the focus goes when a solve shows its answer: some windows send the
// pupil back to the first box.
enum class AnswerFocus {
    Stays,
    ToFirstBoxBeforeAnswer,
    ToFirstBoxAfterAnswer,
};

// What one solve does to its window, apart from the numbers it computed.
struct SolveAnswer {
    // The new short answer; none when the old one stays.
    std::optional<QString> answer;
    ShowButton show = ShowButton::Keeps;
    AnswerFocus focus = AnswerFocus::Stays;
    // The error that stopped the solve, None when it ran to the end.
    ErrorClass error = ErrorClass::None;
};

// What one solve leaves behind: the answer and the numbers it wrote so far,
// each present once computed; the window stores them.
template <class Written> struct Outcome : SolveAnswer {
    Written written {};
};

// For a solve that stores no number.
struct NothingWritten {
};

// How a window answers one class of run-time error.
struct ErrorAnswer {
    ErrorClass error;
    QString answer;
    ShowButton show;
    AnswerFocus focus = AnswerFocus::Stays;
};

// The answers most windows give: "Введены слишком большие данные!" to a
// number beyond the range, "Ошибка ввода данных!" to input they cannot use.
ErrorAnswer tooLargeAnswer(ShowButton show);
ErrorAnswer wrongInputAnswer(ErrorClass error, ShowButton show);

// A window's answers to run-time errors; an error that is not listed leaves
// the short answer as it is and does to the button what otherShow says.
struct ErrorAnswers {
    QList<ErrorAnswer> known;
    ShowButton otherShow;
};

// The answer of a solve stopped by error (a box that is not a number, a
// number beyond the range, a failing step of the arithmetic).
SolveAnswer answerToError(ErrorClass error, const ErrorAnswers &answers);

// The same with the numbers that the solve wrote before the error.
template <class Written>
Outcome<Written> failedOutcome(
    ErrorClass error, const ErrorAnswers &answers, const Written &written = {})
{
    Outcome<Written> outcome;
    static_cast<SolveAnswer &>(outcome) = answerToError(error, answers);
    outcome.written = written;
    return outcome;
}

// The lines of a step-by-step solution. When the stored numbers cannot be
// explained to the end (they come from a solve that stopped with an error),
// error names why, and the last line tells the pupil so.
struct SolutionSteps {
    QStringList lines;
    ErrorClass error = ErrorClass::None;
};
