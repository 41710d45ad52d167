"""Writes src/solvers/ui/frmlinee.ui from the linear equation window's twip layout."""
from exercise import *

# Focusable controls are created in tab order: the first one takes the focus
# when the window is first shown.
children = [
    title_picture(5640),
    box("txtA", 120, 960, 2715, 435),
    box("txtB", 2940, 960, 2535, 435),
    solve_button(120, 1440, 5415, 375),
    button("cmdExit", "&Закрыть", 3840, 2520, 1695, 375),
    answer_label(120, 1920, 5415, 495),
    button("cmdClear", "Очистить", 1980, 2520, 1800, 375, tooltip="Очистить"),
    button("cmdShow", " &Показать решение", 120, 2520, 1815, 375, enabled=False),
    list_box("lstShow", 120, 3000, 5415, 840),
    link("cmdGraph", "Построить график", 3840, 300, 1665, 195),
    label("lblInfo_0", "Решение линейных уравнений", 1470, 0, 2700, 195, face(SANS, 8.25, bold=True)),
    label("lblInfo_1", "Линейное уравнение имеет вид: ax + b = 0", 120, 300, 3210, 195),
    label("lblInfo_2", "Введите A:", 120, 720, 825, 195),
    label("lblInfo_3", "Введите B:", 2940, 720, 825, 195),
    label("lblInfo_4", "* - знак умножения; / - знак деления", 1425, 3900, 2790, 195),
]

tabs = ["txtA", "txtB", "cmdMath", "cmdExit", "cmdClear", "cmdShow", "lstShow"]
write_form("src/solvers/ui/frmlinee.ui", "frmLinee", 5640, 2955, children, tabs)
