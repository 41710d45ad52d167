"""Writes src/solvers/ui/frmbikvadro.ui from the biquadratic equation window's twip layout."""
from exercise import *

# Focusable controls are created in tab order: the first one takes the focus
# when the window is first shown. The boxes share the width left between
# their left edges.
children = [
    title_picture(7305),
    box("txtA", 120, 1320, 2295, 405),
    box("txtB", 2520, 1320, 2295, 405),
    box("txtC", 4920, 1320, 2295, 405),
    solve_button(120, 1800, 7095, 375),
    button("cmdExit", "&Закрыть", 4980, 3000, 2235, 375),
    answer_label(120, 2280, 7035, 615),
    button("cmdShow", "&Показать решение", 2520, 3000, 2415, 375, enabled=False),
    list_box("lstResult", 120, 3480, 7035, 1035),
    button("cmdClear", "Очистить", 120, 3000, 2340, 375, tooltip="Очистить"),
    link("cmdGraph", "Построить график", 5520, 360, 1665, 195),
    label("lblInfo_0", "Решение биквадратных уравнений", 2100, 0, 3105, 195, face(SANS, 8.25, bold=True)),
    label("lblInfo_1", "Биквадратное уравнение имеет вид: Ax + Bx + C = 0", 120, 360, 4320, 210,
          face(ARIAL, 8.25, bold=True)),
    label("lblInfo_3", "4", 3480, 300, 60, 150, face(ARIAL, 6)),
    label("lblInfo_2", "2", 3840, 300, 60, 150, face(ARIAL, 6)),
    label("lblInfo_4", "Введите A, B, C:", 120, 660, 1365, 225, face(ARIAL, 9, bold=True)),
    label("lblInfo_5", "Введите A:", 120, 1080, 825, 195),
    label("lblInfo_6", "Введите B:", 2520, 1080, 825, 195),
    label("lblInfo_7", "Введите C:", 4920, 1080, 825, 195),
    label("lblInfo_8", "* - знак умножения; / - знак деления; ^ - возведение в степень; >< - не равно",
          712, 4560, 5880, 195),
]

tabs = ["txtA", "txtB", "txtC", "cmdMath", "cmdExit", "cmdShow", "lstResult", "cmdClear"]
write_form("src/solvers/ui/frmbikvadro.ui", "frmBikvadro", 7305, 3450, children, tabs)
