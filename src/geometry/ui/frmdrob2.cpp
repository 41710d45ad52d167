#include "geometry/ui/frmdrob2.h"

frmDrob2::frmDrob2(FormRegistry &forms)
    : FractionForm(forms)
{
    ui.setupUi(this);
    setFixedSize(size());
    setUpFraction({ ui.imgMain, ui.txtA, ui.txtB, ui.txtC, ui.txtD, ui.txtO, ui.txtO1, ui.txtO2,
                      ui.cmdMath, ui.cmdClear, ui.cmdExit },
        &FractionProduct);
}
