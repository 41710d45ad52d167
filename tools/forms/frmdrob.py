"""Writes src/geometry/ui/frmdrob.ui, the fraction addition window.

The window reads as A/B + C/D = W R/Q: each fraction is its numerator box
over a bar over its denominator box, the whole part W sits at mid height in
front of the result fraction. The multiplication window (frmdrob2.py) is the
same with "x" for "+".
"""
from controls import *

BOX_WIDTH = 1215
NUMERATOR_TOP = 660
DENOMINATOR_TOP = 1200
MIDDLE_TOP = (NUMERATOR_TOP + DENOMINATOR_TOP) // 2
WIDTH = 6060


def sign(name, text, left):
    return widget("QLabel", name, geometry(left, MIDDLE_TOP, 480, 405), string_prop("text", text),
                  face(TIMES, 18, bold=True), raw_prop("alignment", "<set>Qt::AlignCenter</set>"))


def bar(name, left):
    return widget("QFrame", name, geometry(left, NUMERATOR_TOP + 450, BOX_WIDTH, 90),
                  raw_prop("frameShape", "<enum>QFrame::HLine</enum>"),
                  raw_prop("frameShadow", "<enum>QFrame::Plain</enum>"),
                  raw_prop("lineWidth", "<number>2</number>"))


def fraction_form(file, cls_name, caption, caption_width, operator):
    columns = {"first": 120, "sign": 1380, "second": 1905, "equals": 3165,
               "whole": 3690, "result": 4725}
    children = [
        title_picture(WIDTH),
        title("lblInfo_0", caption, (WIDTH - caption_width) // 2, caption_width),
        label("lblInfo_1", "Введите данные:", 120, 360, 2800, 195),
        label("lblInfo_2", "Результат:", columns["whole"], 360, 2250, 195),
        bar("bar1", columns["first"]),
        bar("bar2", columns["second"]),
        bar("bar3", columns["result"]),
        sign("lblInfo_3", operator, columns["sign"]),
        sign("lblInfo_4", "=", columns["equals"]),
        input_box("txtA", columns["first"], NUMERATOR_TOP, BOX_WIDTH),
        input_box("txtB", columns["first"], DENOMINATOR_TOP, BOX_WIDTH),
        input_box("txtC", columns["second"], NUMERATOR_TOP, BOX_WIDTH),
        input_box("txtD", columns["second"], DENOMINATOR_TOP, BOX_WIDTH),
        solve_button(120, 1860, WIDTH - 240, 375),
        button("cmdClear", "&Очистить", 120, 2340, 2850, 375),
        button("cmdExit", "&Закрыть", 3090, 2340, 2850, 375),
        result_box("txtO", columns["whole"], MIDDLE_TOP, 900),
        result_box("txtO1", columns["result"], NUMERATOR_TOP, BOX_WIDTH),
        result_box("txtO2", columns["result"], DENOMINATOR_TOP, BOX_WIDTH),
    ]
    write_form(file, cls_name, WIDTH, 2835, children,
               ["txtA", "txtB", "txtC", "txtD", "cmdMath", "cmdClear", "cmdExit"])


if __name__ == "__main__":
    fraction_form("src/geometry/ui/frmdrob.ui", "frmDrob", "Сложение / Вычитание дробей", 2790, "+")
