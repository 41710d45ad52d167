"""Writes src/geometry/ui/frmploshad.ui from the areas window's twip layout."""
from controls import *

# Focusable controls are created in tab order. The prompts have no designed
# width; they are given the width of the box below them.
children = [
    title_picture(6870),
    title("lblInfo_0", "Вычисление площади фигур", 2175, 2520),
    frame("ram_0", "Вычислить площадь", 120, 360, 3135, 1095, [
        option("o1", "&Прямоугольного треугольника", 120, 240, 2775, checked=True),
        option("o2", "&Трапеции", 120, 480, 1335),
        option("o3", "&Круга", 120, 720, 1335),
    ]),
    frame("ram_1", "Что известно", 3360, 360, 3375, 1095, [
        option("s1", "Два катета", 120, 240, 3135, checked=True),
        option("s2", "Катет и гипотенуза", 120, 480, 2775),
    ]),
    label("m1", "Введите 1-ый катет:", 120, 1560, 2160, 195),
    label("m2", "Введите 2-ой катет:", 2400, 1560, 2160, 195),
    label("m3", "", 4680, 1560, 2160, 195),
    input_box("txtA", 120, 1800, 2055),
    input_box("txtB", 2400, 1800, 2055),
    input_box("txtC", 4680, 1800, 2055, enabled=False),
    solve_button(120, 2280, 6615, 375),
    button("cmdClear", "&Очистить", 120, 3480, 4455, 375),
    button("cmdExit", "&Закрыть", 4680, 3480, 2055, 375),
    answer_label(120, 2760, 6615, 615),
]

write_form("src/geometry/ui/frmploshad.ui", "frmPloshad", 6870, 3945, children,
           ["o1", "o2", "o3", "s1", "s2", "txtA", "txtB", "txtC", "cmdMath", "cmdClear",
            "cmdExit"])
