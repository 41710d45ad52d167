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

SkinRows frmDrob2::skinRows() const
{
    return SkinRows().textColor(
        { ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3, ui.lblInfo_4 });
}
