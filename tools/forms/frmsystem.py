"""Writes src/solvers/ui/frmsystem.ui from the system window's twip layout."""
from controls import *

# Focusable controls are created in tab order; the window widens captions
# that its installed font draws wider than designed.
children = [
    title_picture(6525),
    title("lblInfo_0", "Решение системы уравнений с двумя неизвестными", 885, 4755),
    label("lblInfo_1", "Система уравнений с двумя неизвестными имеет вид:", 120, 300, 4185, 195),
    label("lblInfo_2", "Ax + By  = C", 120, 600, 870, 195),
    label("lblInfo_3", "A1x + B1y = C1", 120, 840, 1095, 195),
    label("lblInfo_4", "где Y и  X - неизвестные, а  A, B, C, A1, B1, C1 - соответствующие числа.",
          120, 1140, 5520, 195),
    label("lblInfo_5", "Введите A:", 120, 1500, 2055, 195),
    label("lblInfo_6", "Введите B:", 2280, 1500, 2055, 195),
    label("lblInfo_7", "Введите C:", 4440, 1500, 1935, 195),
    label("lblInfo_8", "Введите A1:", 120, 2280, 2055, 195),
    label("lblInfo_9", "Введите B1:", 2280, 2280, 2055, 195),
    label("lblInfo_10", "Введите C1:", 4440, 2280, 1935, 195),
    input_box("txtA", 120, 1740, 1935),
    input_box("txtB", 2280, 1740, 1935),
    input_box("txtC", 4440, 1740, 1935),
    input_box("txtA1", 120, 2520, 1935),
    input_box("txtB1", 2280, 2520, 1935),
    input_box("txtC1", 4440, 2520, 1935),
    solve_button(120, 3060, 6315, 375),
    button("cmdClear", "&Очистить", 120, 4140, 2115, 375),
    button("cmdExit", "&Закрыть", 4440, 4140, 1935, 375),
    button("cmdShow", "&Показать решение", 2280, 4140, 2115, 375, enabled=False),
    answer_label(120, 3480, 6255, 615),
]

write_form("src/solvers/ui/frmsystem.ui", "frmSystem", 6525, 4605, children,
           ["txtA", "txtB", "txtC", "txtA1", "txtB1", "txtC1", "cmdMath", "cmdClear", "cmdExit",
            "cmdShow"])
