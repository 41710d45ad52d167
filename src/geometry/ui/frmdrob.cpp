/*
 * Sets up the shared fraction form for sums, with sign "+" and FractionSum as solver.
 */
#include "geometry/ui/frmdrob.h"

frmDrob::frmDrob(FormRegistry &forms)
    : FractionForm(forms,
        { QStringLiteral("frmDrob"), QStringLiteral("Сложение / Вычитание дробей"),
            QRect(109, 0, 186, 13), QStringLiteral("+"), &FractionSum })
{
}
