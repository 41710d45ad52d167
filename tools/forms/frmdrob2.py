"""Writes src/geometry/ui/frmdrob2.ui, the fraction multiplication window."""
from frmdrob import fraction_form

fraction_form("src/geometry/ui/frmdrob2.ui", "frmDrob2", "Умножение / Деление дробей", 2700, "x")
