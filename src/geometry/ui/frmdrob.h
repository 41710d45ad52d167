#pragma once

#include "geometry/ui/fractionform.h"

// Sum of two fractions; a difference is entered with a negative numerator.
class frmDrob : public FractionForm
{
    Q_OBJECT

public:
    explicit frmDrob(FormRegistry &forms);
};
