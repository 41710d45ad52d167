#pragma once

#include "core/checked.h"
#include "solution/solution.h"

#include <optional>

// What the quadratic and biquadratic solvers share about A·t² + B·t + C.

// The discriminant in the order the solvers compute it: B·B, A·4, that
// times C, the difference; each step checked.
Checked discriminant(Checked A, Checked B, Checked C);

bool allZero(Checked A, Checked B, Checked C);

// The line of a solution that computes the discriminant:
// "D = (-3)^2 - 4 * 1 * 2 = 1". A negative B stands in brackets, so that the
// square is read as a pupil reads it.
QString DiscriminantLine(Checked A, Checked B, Checked C, Checked D);

// How a solver answers what is not a root: coefficients that make no
// equation of the second degree (A = 0) and run-time errors.
struct SecondDegreeAnswers {
    QString notOfDegree;
    AnswerFocus notOfDegreeFocus;
    ErrorAnswers errors;
};

// The first steps of both solves. The discriminant is written as soon as it
// is computed; then come the answers for all three coefficients zero (the
// solve ends before its error handler, so "Показать решение" keeps its
// state) and for A = 0. Returns the discriminant, or none when the answer is
// given here.
std::optional<Checked> openSolve(Checked A, Checked B, Checked C, SolveAnswer &answer,
    std::optional<double> &writtenD, const SecondDegreeAnswers &answers);

// A whole solve: roots gives the answer from the discriminant and writes
// what it computes; a failing step gets the solver's answer to its error,
// with "Показать решение" disabled when the discriminant itself failed.
template <class Written, class Roots>
Outcome<Written> solveSecondDegree(
    Checked A, Checked B, Checked C, const SecondDegreeAnswers &answers, Roots roots)
{
    Outcome<Written> outcome;
    try {
        if (const std::optional<Checked> D
            = openSolve(A, B, C, outcome, outcome.written.D, answers))
            outcome.answer = roots(*D, outcome.written);
    } catch (const RuntimeError &error) {
        Outcome<Written> failed
            = failedOutcome(error.errorClass(), answers.errors, outcome.written);
        // Stopped before its discriminant: the one stored belongs to an
        // earlier equation, and nothing of this one can be explained.
        if (!outcome.written.D && failed.show == ShowButton::Enabled)
            failed.show = ShowButton::Disabled;
        return failed;
    }
    return outcome;
}
