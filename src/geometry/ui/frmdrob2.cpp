/*
 * Sets up the shared fraction form for products, with sign "x" and FractionProduct as solver.
 */
#include "geometry/ui/frmdrob2.h"

frmDrob2::frmDrob2(FormRegistry &forms)
    : FractionForm(forms,
        { QStringLiteral("frmDrob2"), QStringLiteral("Умножение / Деление дробей"),
            QRect(112, 0, 180, 13), QStringLiteral("x"), &FractionProduct })
{
}
