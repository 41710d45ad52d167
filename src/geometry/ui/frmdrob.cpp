#include "geometry/ui/frmdrob.h"

frmDrob::frmDrob(FormRegistry &forms)
    : FractionForm(forms)
{
    ui.setupUi(this);
    setFixedSize(size());
    setUpFraction({ ui.imgMain, ui.txtA, ui.txtB, ui.txtC, ui.txtD, ui.txtO, ui.txtO1, ui.txtO2,
                      ui.cmdMath, ui.cmdClear, ui.cmdExit },
        &FractionSum);
}

SkinRows frmDrob::skinRows() const
{
    return SkinRows().textColor(
        { ui.lblInfo_0, ui.lblInfo_1, ui.lblInfo_2, ui.lblInfo_3, ui.lblInfo_4 });
}
