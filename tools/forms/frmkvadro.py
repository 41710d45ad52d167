"""Writes src/solvers/ui/frmkvadro.ui from the quadratic equation window's twip layout."""
from exercise import *

# Focusable controls are created in tab order: the first one takes the focus
# when the window is first shown. Labels come after the title picture so
# that they are drawn over it, and each superscript after its line.
children = [
    title_picture(7260),
    box("txtA", 90, 1140, 2175, 435),
    box("txtB", 2490, 1140, 2175, 435),
    box("txtC", 4860, 1140, 2235, 435),
    solve_button(90, 1620, 7035, 375),
    button("cmdClear", "Очистить", 2820, 2700, 2205, 375),
    button("cmdExit", "&Закрыть", 5100, 2700, 2055, 375),
    answer_label(90, 2040, 7035, 615),
    list_box("lstShow", 120, 3180, 6975, 1035),
    button("cmdShow", "&Показать решение", 90, 2700, 2655, 375, enabled=False),
    link("cmdGraph", "Построить график", 5460, 300, 1665, 195),
    label("lblInfo_0", "Решение квадратных уравнений", 2175, 0, 2895, 195, face(SANS, 8.25, bold=True)),
    label("lblInfo_1", "Квадратное уравнение имеет вид: Ax + Bx + C = 0", 60, 300, 4110, 210,
          face(ARIAL, 8.25, bold=True)),
    label("lblInfo_2", "2", 3240, 240, 60, 150, face(ARIAL, 6)),
    label("lblInfo_3", "Введите A, B, C:", 60, 540, 1365, 225, face(ARIAL, 9, bold=True)),
    label("lblInfo_4", "Введите A:", 60, 900, 825, 195),
    label("lblInfo_5", "Введите B:", 2520, 900, 825, 195),
    label("lblInfo_6", "Введите C:", 4860, 900, 825, 195),
    label("lblInfo_7", "* - знак умножения; / - знак деления; ^ - возведение в степень; >< - не равно",
          780, 4260, 5880, 195),
]

tabs = ["txtA", "txtB", "txtC", "cmdMath", "cmdClear", "cmdExit", "lstShow", "cmdShow"]
write_form("src/solvers/ui/frmkvadro.ui", "frmKvadro", 7245, 3180, children, tabs)
