#pragma once

#include "geometry/fraction.h"
#include "windows/form.h"

struct SolutionText;
class QLineEdit;
class QPushButton;

// What the two fraction windows share: four input boxes, three read-only
// result boxes, Solve, Clear and Close. Each window gives its operation.
class FractionForm : public Form
{
    Q_OBJECT

public:
    using Operation
        = FractionOutcome (*)(const QString &, const QString &, const QString &, const QString &);

    struct Controls {
        QLabel *imgMain;
        QLineEdit *txtA, *txtB, *txtC, *txtD;
        QLineEdit *txtO, *txtO1, *txtO2;
        QPushButton *cmdMath, *cmdClear, *cmdExit;
    };

    explicit FractionForm(FormRegistry &forms);

public slots:
    void cmdMath_Click();

protected:
    void setUpFraction(const Controls &controls, Operation operation);

private:
    // The two fractions as typed, their sign and the result, once solved.
    SolutionText exercise() const;

    Controls m_controls {};
    Operation m_operation = nullptr;
    bool m_solved = false; // until Clear
};
