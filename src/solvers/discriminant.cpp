/*
 * Holds the shared first steps of the quadratic and biquadratic solves: the checked discriminant,
 * the all-zero test and the text line that shows D. openSolve writes D and settles the answers
 * that need no roots before a solver's own lambda runs.
 */
#include "solvers/discriminant.h"

Checked discriminant(Checked A, Checked B, Checked C)
{
    const Checked squareOfB = B * B;
    const Checked fourA = A * 4;
    const Checked fourAC = fourA * C;
    return squareOfB - fourAC;
}

bool allZero(Checked A, Checked B, Checked C)
{
    return A == 0 && B == 0 && C == 0;
}

QString DiscriminantLine(Checked A, Checked B, Checked C, Checked D)
{
    const QString squared
        = B < 0 ? QStringLiteral("(") + numberText(B) + QStringLiteral(")") : numberText(B);
    return QStringLiteral("D = ") + squared + QStringLiteral("^2 - 4 * ") + numberText(A)
        + QStringLiteral(" * ") + numberText(C) + QStringLiteral(" = ") + numberText(D);
}

std::optional<Checked> openSolve(Checked A, Checked B, Checked C, SolveAnswer &answer,
    std::optional<double> &writtenD, const SecondDegreeAnswers &answers)
{
    answer.show = ShowButton::Enabled;
    const Checked D = discriminant(A, B, C);
    // D is written before the all-zero and A = 0 tests, so even those answers leave a discriminant
    // computed from the current coefficients.
    writtenD = D.value();
    if (allZero(A, B, C)) {
        answer.answer = QStringLiteral("Уравнение имеет бесконечное множество решений");
        answer.show = ShowButton::Keeps;
        return std::nullopt;
    }
    if (A == 0) {
        answer.answer = answers.notOfDegree;
        answer.focus = answers.notOfDegreeFocus;
        return std::nullopt;
    }
    return D;
}
