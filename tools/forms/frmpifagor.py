"""Writes src/geometry/ui/frmpifagor.ui from the Pythagorean window's twip layout."""
from controls import *

# Focusable controls are created in tab order; the window widens captions
# that its installed font draws wider than designed.
children = [
    title_picture(6855),
    title("lblInfo_0", "Решение задач по теореме Пифагора", 1732, 3390),
    frame("fmDano", "Что известно?", 120, 360, 3375, 975, [
        option("chkPif1", "&Известен один катет и гипотенуза", 120, 240, 3015, checked=True),
        option("chkPif2", "И&звестно два катета", 120, 600, 3015),
    ]),
    wrapped("lblInfo_1", "Программа находит стороны прямоугольного треугольника по теореме "
            "Пифагора: Квадрат гипотенузы равен сумме квадратов катетов.", 3660, 420, 3150, 840),
    label("lblDano1", "Введите 1-ый катет:", 120, 1560, 1530, 195),
    label("lblDano2", "Введите гипотенузу:", 3480, 1560, 1560, 195),
    input_box("txtA", 120, 1800, 3255),
    input_box("txtB", 3480, 1800, 3255),
    solve_button(120, 2280, 6615, 375),
    button("cmdClear", "&Очистить", 120, 3480, 2115, 375),
    button("cmdExit", "&Закрыть", 4560, 3480, 2175, 375),
    button("cmdShow", "&Показать решение", 2340, 3480, 2115, 375, enabled=False),
    answer_label(120, 2760, 6615, 615),
]

write_form("src/geometry/ui/frmpifagor.ui", "frmPifagor", 6855, 3975, children,
           ["chkPif1", "chkPif2", "txtA", "txtB", "cmdMath", "cmdClear", "cmdExit", "cmdShow"])
