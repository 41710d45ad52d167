#pragma once

#include "geometry/ui/fractionform.h"

// Product of two fractions; a quotient is entered with the second fraction upside down.
class frmDrob2 : public FractionForm
{
    Q_OBJECT

public:
    explicit frmDrob2(FormRegistry &forms);
};
