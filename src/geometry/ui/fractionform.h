#pragma once

#include "geometry/fraction.h"
#include "solution/ui/exerciseform.h"

#include "ui_fractionform.h"

#include <QRect>

struct SolutionText;

// What the two fraction windows share: one form with four input boxes, three
// read-only result boxes, Solve, Clear and Close. They differ only in their
// operation: its title, its sign between the fractions and its solver.
class FractionForm : public ExerciseForm
{
    Q_OBJECT

public:
    struct Operation {
        QString id;       // the window's id, its class name
        QString title;    // lblInfo_0
        QRect titlePlace; // where lblInfo_0 stands, in pixels
        QString sign;     // lblInfo_3, between the two fractions
        FractionOutcome (*solve)(double A, double B, double C, double D);
    };

    FractionForm(FormRegistry &forms, const Operation &operation);

    SkinRows skinRows() const override;

private:
    // Writes the result that a solve gave into the result boxes.
    SolveAnswer shown(const FractionOutcome &outcome);
    // The two fractions as typed, their sign and the result, once solved.
    SolutionText exercise() const;

    Ui::FractionForm ui;
    bool m_solved = false; // until Clear
};
